#include "textfits.h"
#include "vaktest.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <functional>

namespace VakTest {

namespace {

// The widgets' own measures, which Qt keeps protected, reached through
// pointers to their members.
struct PushButtonMeasure : QPushButton {
    using QPushButton::initStyleOption;
};
struct CheckBoxMeasure : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioButtonMeasure : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct ToolButtonMeasure : QToolButton {
    using QToolButton::initStyleOption;
};
struct ComboBoxMeasure : QComboBox {
    using QComboBox::initStyleOption;
};
struct LineEditMeasure : QLineEdit {
    using QLineEdit::initStyleOption;
};
struct GroupBoxMeasure : QGroupBox {
    using QGroupBox::initStyleOption;
};
struct ItemViewMeasure : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};
struct HeaderMeasure : QHeaderView {
    using QHeaderView::sectionSizeFromContents;
};
struct TabBarMeasure : QTabBar {
    using QTabBar::tabSizeHint;
};
struct SpinBoxMeasure : QSpinBox {
    using QSpinBox::textFromValue;
};
struct DoubleSpinBoxMeasure : QDoubleSpinBox {
    using QDoubleSpinBox::textFromValue;
};

// A line edit keeps this much room on either side of its text, and one
// pixel for the cursor after it.
constexpr int LineEditMargin = 2;
constexpr int CursorWidth = 1;
// Space between an icon and the text beside it on a button or in a combo box.
constexpr int IconSpacing = 4;

class Checker
{
public:
    explicit Checker(QWidget *window) : window(window) {}

    QStringList cuts;

    void check(QWidget *w)
    {
        if (w != window && (w->window() != window || !w->isVisibleTo(window)))
            return;
        if (auto *l = qobject_cast<QLabel *>(w))
            label(l);
        else if (auto *b = qobject_cast<QPushButton *>(w))
            pushButton(b);
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            checkBox(c);
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            radioButton(r);
        else if (auto *t = qobject_cast<QToolButton *>(w))
            toolButton(t);
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            spinBox(s);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            lineEdit(e);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            comboBox(c);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            groupBox(g);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            header(h);
        else if (auto *v = qobject_cast<QAbstractItemView *>(w))
            itemView(v);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            tabBar(t);
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            menuBar(m);
        else if (auto *e = qobject_cast<QTextEdit *>(w))
            textEdit(e);
    }

private:
    QWidget *window;

    // The widget's class and the names of it and its named parents below the window.
    QString nameOf(const QWidget *w) const
    {
        QStringList names;
        for (const QWidget *p = w; p && p != window; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                names.prepend(p->objectName());
        return QString::fromLatin1(w->metaObject()->className()) + u' ' + names.join(u'/');
    }

    // The part of `r` (in w's coordinates) that w and its parents leave on the window.
    QRect shown(const QWidget *w, QRect r) const
    {
        r &= w->rect();
        QPoint offset;
        for (const QWidget *c = w; c != window && !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
            offset += c->pos();
            r &= c->parentWidget()->rect().translated(-offset);
        }
        return r;
    }

    // How much of `cell` (a cell or a header section, in the coordinates of
    // the view's viewport `port`) the user can see. A view that scrolls
    // across brings any part of a cell into sight: a cell is then cut only by
    // its own width, or, where the view scrolls item by item, by the width of
    // the viewport as well (the end of a cell wider than that is never
    // reached). A viewport its parents cut is measured as it is shown.
    int reachableWidth(const QAbstractItemView *v, const QWidget *port, const QRect &cell) const
    {
        const QScrollBar *bar = v->horizontalScrollBar();
        const bool scrolls = v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar
            && bar->maximum() > bar->minimum() && bar->isVisibleTo(window);
        if (!scrolls || shown(port, port->rect()) != port->rect())
            return shown(port, cell).width();
        if (v->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel)
            return cell.width();
        return qMin(cell.width(), port->width());
    }

    void cut(const QWidget *w, const char *what, const QString &text, int needs, int has,
             const char *measure = "wide")
    {
        cuts << QStringLiteral("%1 %2 \"%3\": needs %4 px %5, has %6")
                    .arg(nameOf(w), QString::fromLatin1(what), text)
                    .arg(needs)
                    .arg(QString::fromLatin1(measure))
                    .arg(qMax(has, 0));
    }

    // A text needs `needs` pixels across in `room` (w's coordinates).
    void across(const QWidget *w, const char *what, const QString &text, int needs, const QRect &room)
    {
        const int has = shown(w, room).width();
        if (needs > has)
            cut(w, what, text, needs, has);
    }

    static int textWidth(const QFontMetrics &fm, const QString &text, bool mnemonic = true)
    {
        return fm.size(mnemonic ? int(Qt::TextShowMnemonic) : 0, text).width();
    }

    void label(QLabel *l)
    {
        const QString text = l->text();
        if (text.isEmpty())
            return;
        const int m = l->margin();
        QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(u'x') / 2;
        if (indent > 0) {
            if (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))
                room.setWidth(room.width() - indent);
            else if (l->alignment() & (Qt::AlignTop | Qt::AlignBottom))
                room.setHeight(room.height() - indent);
        }
        const QRect has = shown(l, room);
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (l->wordWrap()) {
            // A wrapped label needs the height its width gives it, and room
            // for each of its words: laid out at the width it has, no word
            // may be broken inside itself or run past the edge.
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(l->font());
            if (rich)
                doc.setHtml(text);
            else
                doc.setPlainText(text);
            QTextOption wrap = doc.defaultTextOption();
            wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            doc.setDefaultTextOption(wrap);
            doc.setTextWidth(has.width());
            const int broken = brokenWords(l, &doc, has.width());
            brokenPaths(l, &doc);
            const int frame = l->height() - room.height();
            const int needsHeight = l->heightForWidth(l->width()) - frame;
            if (needsHeight > has.height())
                cut(l, "text", text, needsHeight, has.height(), "high");
            const int frameAcross = l->width() - room.width();
            const int longest = l->minimumSizeHint().width() - frameAcross;
            if (broken == 0 && longest > has.width())
                cut(l, "text", text, longest, has.width());
            return;
        }
        QSize needs;
        if (rich) {
            // The label's own measure of its laid-out document.
            needs = l->sizeHint() - (l->size() - room.size());
        } else {
            const int flags = Qt::TextExpandTabs | (l->buddy() ? int(Qt::TextShowMnemonic) : 0);
            needs = l->fontMetrics().size(flags, text);
        }
        if (needs.width() > has.width())
            cut(l, "text", text, needs.width(), has.width());
        else if (needs.height() > has.height())
            cut(l, "text", text, needs.height(), has.height(), "high");
    }

    // The width of the text from `from` to `to` of a laid-out block: its
    // pieces on the lines it lies on, side by side.
    static qreal piecesWidth(const QTextLayout *layout, int from, int to)
    {
        qreal width = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int a = std::max(from, line.textStart());
            const int b = std::min(to, line.textStart() + line.textLength());
            if (a < b)
                width += std::abs(line.cursorToX(b) - line.cursorToX(a));
        }
        return width;
    }

    // A path, a command or a variable set to a value that a laid-out
    // document (see brokenWords) breaks between two lines. The toolkit may
    // break a line after a slash, so "one of /dev/ttyS*" can end a line with
    // "/" and start the next with "dev/ttyS*": the reader sees two things,
    // and the text no longer copies as one. Each such run is reported with
    // the two pieces the break leaves. Answers how many were.
    int brokenPaths(const QWidget *w, QTextDocument *doc)
    {
        doc->documentLayout()->blockBoundingRect(doc->lastBlock());
        int found = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            const QString text = block.text();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int at = layout->lineAt(i).textStart();
                if (at <= 0 || at >= text.size() || !pathCharacter(text.at(at - 1)) || !pathCharacter(text.at(at)))
                    continue;
                int start = at - 1;
                while (start > 0 && pathCharacter(text.at(start - 1)))
                    --start;
                int end = at + 1;
                while (end < text.size() && pathCharacter(text.at(end)))
                    ++end;
                const QString run = text.mid(start, end - start);
                if (!looksLikePath(run))
                    continue;
                cuts << QStringLiteral("%1 path \"%2\": broken between lines as \"%3\" | \"%4\"")
                            .arg(nameOf(w), run, text.mid(start, at - start), text.mid(at, end - at));
                ++found;
            }
        }
        return found;
    }

    // What a path or a command is written with: printable ASCII, no space.
    static bool pathCharacter(QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; }

    // A run of path characters that reads as a path, a command's argument or
    // a variable set to a value: one that starts with "/", "~/" or "./"
    // (after an opening bracket or quote), holds "=", or holds two slashes or
    // more. One slash between two words ("Orv/Quen", "and/or", "km/h") is
    // prose, which may break after it.
    static bool looksLikePath(QString run)
    {
        while (!run.isEmpty() && QStringLiteral("([{\"'").contains(run.front()))
            run.remove(0, 1);
        return run.startsWith(u'/') || run.startsWith(QLatin1String("~/")) || run.startsWith(QLatin1String("./"))
            || run.startsWith(QLatin1String("../")) || run.contains(u'=') || run.count(u'/') >= 2;
    }

    // Every word of a document laid out `width` pixels wide: a line that
    // starts where the text may not be broken (inside a word) is a word
    // broken in two; a line whose text runs past the width is a word that
    // did not fit. Each such word is reported with the width it needs;
    // answers how many were.
    int brokenWords(const QWidget *w, QTextDocument *doc, qreal width)
    {
        // Lays the whole document out.
        doc->documentLayout()->blockBoundingRect(doc->lastBlock());
        int found = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout || layout->lineCount() == 0)
                continue;
            const QString text = block.text();
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            // The start of the unbreakable run (word) around `at`, and its end.
            const auto wordAt = [&](int at) {
                breaks.setPosition(at);
                int start = breaks.isAtBoundary() ? at : breaks.toPreviousBoundary();
                breaks.setPosition(at);
                int end = breaks.toNextBoundary();
                if (start < 0)
                    start = 0;
                if (end < 0)
                    end = int(text.size());
                return QPair<int, int>(start, end);
            };
            const auto report = [&](QPair<int, int> word) {
                cut(w, "word", text.mid(word.first, word.second - word.first).trimmed(),
                    int(std::ceil(piecesWidth(layout, word.first, word.second))),
                    int(std::floor(layout->lineAt(0).width())));
                ++found;
            };
            int reportedUpTo = -1;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int start = line.textStart();
                if (i > 0 && start > 0 && start > reportedUpTo) {
                    // The text breaks where its language allows, and after
                    // any space.
                    breaks.setPosition(start);
                    if (!breaks.isAtBoundary() && !text.at(start - 1).isSpace()) {
                        const auto word = wordAt(start);
                        report(word);
                        reportedUpTo = word.second;
                        continue;
                    }
                }
                // A word that runs past the line's end.
                if (line.naturalTextWidth() > std::min<qreal>(line.width(), width) + 0.5
                    && start + line.textLength() > reportedUpTo) {
                    const auto word = wordAt(start);
                    report(word);
                    reportedUpTo = word.second;
                }
            }
        }
        return found;
    }

    // A text view that wraps its text at its own width breaks no word inside
    // itself.
    void textEdit(QTextEdit *e)
    {
        if (e->lineWrapMode() == QTextEdit::NoWrap || e->document()->isEmpty())
            return;
        QTextDocument *doc = e->document();
        const qreal width = doc->textWidth() > 0 ? doc->textWidth() : e->viewport()->width();
        brokenWords(e, doc, width - 2 * doc->documentMargin());
        brokenPaths(e, doc);
    }

    // The text and icon of a button against the room its style gives them.
    void buttonContents(const QAbstractButton *b, const QStyleOptionButton &opt, QStyle::SubElement contents)
    {
        if (opt.text.isEmpty())
            return;
        int needs = textWidth(b->fontMetrics(), opt.text);
        if (!opt.icon.isNull())
            needs += opt.iconSize.width() + IconSpacing;
        if (opt.features & QStyleOptionButton::HasMenu)
            needs += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
        across(b, "text", opt.text, needs, b->style()->subElementRect(contents, &opt, b));
    }

    void pushButton(QPushButton *b)
    {
        QStyleOptionButton opt;
        (b->*&PushButtonMeasure::initStyleOption)(&opt);
        buttonContents(b, opt, QStyle::SE_PushButtonContents);
    }

    void checkBox(QCheckBox *c)
    {
        QStyleOptionButton opt;
        (c->*&CheckBoxMeasure::initStyleOption)(&opt);
        buttonContents(c, opt, QStyle::SE_CheckBoxContents);
    }

    void radioButton(QRadioButton *r)
    {
        QStyleOptionButton opt;
        (r->*&RadioButtonMeasure::initStyleOption)(&opt);
        buttonContents(r, opt, QStyle::SE_RadioButtonContents);
    }

    void toolButton(QToolButton *t)
    {
        QStyleOptionToolButton opt;
        (t->*&ToolButtonMeasure::initStyleOption)(&opt);
        if (opt.text.isEmpty() || (opt.toolButtonStyle == Qt::ToolButtonIconOnly && !opt.icon.isNull()))
            return;
        // A tool button's hint is its text and icon with the style's margins.
        across(t, "text", opt.text, t->sizeHint().width(), t->rect());
    }

    // Where a line edit draws its text.
    static QRect textRoom(QLineEdit *e)
    {
        QStyleOptionFrame opt;
        (e->*&LineEditMeasure::initStyleOption)(&opt);
        return e->style()
            ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
            .marginsRemoved(e->textMargins())
            .adjusted(LineEditMargin, 0, -LineEditMargin, 0);
    }

    void lineEdit(QLineEdit *e)
    {
        // A spin box's line edit is measured with the box.
        if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            return;
        const QString text = e->displayText();
        if (!text.isEmpty())
            across(e, "text", text, textWidth(e->fontMetrics(), text, false) + CursorWidth, textRoom(e));
    }

    // The value shown, and the least and the greatest value the box takes,
    // each with its unit, against the room of the box's line edit.
    void spinBox(QAbstractSpinBox *box)
    {
        auto *edit = box->findChild<QLineEdit *>();
        if (!edit)
            return;
        QStringList texts{box->text()};
        if (auto *s = qobject_cast<QSpinBox *>(box)) {
            for (int v : {s->minimum(), s->maximum()})
                texts << s->prefix() + (s->*&SpinBoxMeasure::textFromValue)(v) + s->suffix();
        } else if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
            for (double v : {d->minimum(), d->maximum()})
                texts << d->prefix() + (d->*&DoubleSpinBoxMeasure::textFromValue)(v) + d->suffix();
        }
        if (!box->specialValueText().isEmpty())
            texts << box->specialValueText();
        const int has = shown(edit, textRoom(edit)).width();
        for (const QString &text : std::as_const(texts)) {
            const int needs = textWidth(edit->fontMetrics(), text, false) + CursorWidth;
            if (needs > has) {
                cut(box, "value", text, needs, has);
                return;
            }
        }
    }

    // Every item a combo box offers fits its box once chosen.
    void comboBox(QComboBox *c)
    {
        QRect room;
        if (c->isEditable() && c->lineEdit()) {
            room = textRoom(c->lineEdit()).translated(c->lineEdit()->pos());
        } else {
            QStyleOptionComboBox opt;
            (c->*&ComboBoxMeasure::initStyleOption)(&opt);
            room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
            room.adjust(1, 0, -1, 0);
        }
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            int needs = textWidth(c->fontMetrics(), text, false);
            if (!c->itemIcon(i).isNull())
                needs += c->iconSize().width() + IconSpacing;
            across(c, "item", text, needs, room);
        }
    }

    void groupBox(QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        (g->*&GroupBoxMeasure::initStyleOption)(&opt);
        QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (g->isCheckable())
            title |= g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
        across(g, "title", g->title(), title.width(), title);
    }

    // Each header section against its width and what the view shows of it.
    void header(QHeaderView *h)
    {
        if (!h->model())
            return;
        for (int logical = 0; logical < h->count(); ++logical) {
            if (h->isSectionHidden(logical))
                continue;
            const QString text = h->model()->headerData(logical, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QSize needs = (h->*&HeaderMeasure::sectionSizeFromContents)(logical);
            const int at = h->sectionViewportPosition(logical);
            if (h->orientation() == Qt::Horizontal) {
                const QRect section(at, 0, h->sectionSize(logical), h->viewport()->height());
                // The header of a view scrolls across with the view.
                auto *view = qobject_cast<QAbstractItemView *>(h->parentWidget());
                const int has =
                    view ? reachableWidth(view, h->viewport(), section) : shown(h->viewport(), section).width();
                if (needs.width() > has)
                    cut(h->viewport(), "header", text, needs.width(), has);
            } else {
                const int has = shown(h->viewport(), QRect(0, at, h->viewport()->width(), h->sectionSize(logical)))
                                    .width();
                if (needs.width() > has)
                    cut(h, "header", text, needs.width(), has);
            }
        }
    }

    // Each item in sight, column by column, against the cell the view gives it
    // and what the view shows of that cell.
    void itemView(QAbstractItemView *v)
    {
        const QAbstractItemModel *model = v->model();
        if (!model)
            return;
        QWidget *port = v->viewport();
        QStyleOptionViewItem opt;
        (v->*&ItemViewMeasure::initViewItemOption)(&opt);
        int looked = 0;
        std::function<void(const QModelIndex &)> rows = [&](const QModelIndex &parent) {
            for (int r = 0; r < model->rowCount(parent) && looked < 500; ++r) {
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    ++looked;
                    const QRect cell = v->visualRect(index);
                    // Rows out of sight above or below are scrolled to, as
                    // lists are; across, only a view that scrolls that way
                    // brings a cell into sight (see reachableWidth).
                    if (cell.isEmpty() || cell.bottom() < 0 || cell.top() >= port->height())
                        continue;
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty())
                        continue;
                    QStyleOptionViewItem item = opt;
                    item.rect = cell;
                    const int needs = v->itemDelegateForIndex(index)->sizeHint(item, index).width();
                    const int has = reachableWidth(v, port, cell);
                    if (needs > has)
                        cut(v, "item", text, needs, has);
                }
                const QModelIndex first = model->index(r, 0, parent);
                if (model->hasChildren(first)) {
                    auto *tree = qobject_cast<QTreeView *>(v);
                    if (tree && tree->isExpanded(first))
                        rows(first);
                }
            }
        };
        rows(v->rootIndex());
    }

    void tabBar(QTabBar *t)
    {
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QSize needs = (t->*&TabBarMeasure::tabSizeHint)(i);
            const QRect tab = t->tabRect(i);
            const QRect has = shown(t, tab);
            const bool vertical = t->shape() == QTabBar::RoundedWest || t->shape() == QTabBar::RoundedEast
                || t->shape() == QTabBar::TriangularWest || t->shape() == QTabBar::TriangularEast;
            if (vertical ? needs.height() > has.height() : needs.width() > has.width())
                cut(t, "tab", t->tabText(i), vertical ? needs.height() : needs.width(),
                    vertical ? has.height() : has.width(), vertical ? "high" : "wide");
        }
    }

    // A menu the bar has no room for goes behind the bar's extension button.
    void menuBar(QMenuBar *m)
    {
        for (QAction *a : m->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect place = m->actionGeometry(a);
            const int needs = textWidth(m->fontMetrics(), a->text());
            if (place.isEmpty() || !m->rect().contains(place))
                cut(m, "menu", a->text(), needs, place.isEmpty() ? 0 : shown(m, place).width());
        }
    }
};

} // namespace

QStringList cutTexts(QWidget *window)
{
    if (!window->isVisible())
        window->show();
    settleLayouts(3, 0);
    Checker checker(window);
    checker.check(window);
    for (QWidget *w : window->findChildren<QWidget *>())
        checker.check(w);
    return checker.cuts;
}

QStringList cutTextsOnEveryPage(QWidget *window)
{
    QStringList all = cutTexts(window);
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        if (stack->window() != window)
            continue;
        // A stack is shown through the pages of the stacks around it.
        const auto choose = [](QStackedWidget *s, int index) {
            if (auto *tabs = qobject_cast<QTabWidget *>(s->parentWidget()))
                tabs->setCurrentIndex(index);
            else
                s->setCurrentIndex(index);
        };
        QList<QPair<QStackedWidget *, int>> outer;
        for (QWidget *c = stack; c != window && c->parentWidget(); c = c->parentWidget())
            if (auto *around = qobject_cast<QStackedWidget *>(c->parentWidget())) {
                outer.prepend({around, around->currentIndex()});
                choose(around, around->indexOf(c));
            }
        const int was = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            choose(stack, i);
            all += cutTexts(window);
        }
        choose(stack, was);
        for (const auto &o : std::as_const(outer))
            choose(o.first, o.second);
    }
    all.removeDuplicates();
    return all;
}

} // namespace VakTest
