#include "reportview.h"

#include "icons.h"
#include "windowfit.h"

#include <QAbstractTextDocumentLayout>
#include <QLayout>
#include <QList>
#include <QScrollBar>
#include <QString>
#include <QStringView>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A table of more rows is measured on a copy that keeps at most about this
// many: its first rows (the headings) and, for each column, the rows with
// the longest cells.
constexpr int KeptRows = 48;
constexpr int HeadRows = 4;
constexpr int WidestPerColumn = 2;

// Whether the tag `name` (in lower case) opens at `at`.
bool opensTag(QStringView page, qsizetype at, QLatin1StringView name)
{
    if (at + 1 + name.size() >= page.size() || page[at] != u'<')
        return false;
    for (qsizetype k = 0; k < name.size(); ++k)
        if (page[at + 1 + k].toLower() != QLatin1Char(name[k]))
            return false;
    const QChar after = page[at + 1 + name.size()];
    return after == u'>' || after == u'/' || after.isSpace();
}

// The characters a piece of HTML shows: the text between its tags, an
// entity counted once.
int shownLength(QStringView html)
{
    int n = 0;
    bool tag = false, entity = false;
    for (const QChar c : html) {
        if (tag) {
            tag = c != u'>';
        } else if (c == u'<') {
            tag = true;
            entity = false;
        } else if (entity) {
            entity = c != u';' && !c.isSpace();
            n += c.isSpace();
        } else {
            entity = c == u'&';
            ++n;
        }
    }
    return n;
}

struct TableRows {
    int all;
    int kept;
};

// `html` with each table of more than KeptRows rows cut down to the rows
// that set its width; `tables` gets every table's rows, all and kept, in
// the page's order. A page with a table inside a table is left whole.
QString cutTables(const QString &html, QList<TableRows> &tables)
{
    const QStringView page(html);
    QString out;
    qsizetype copied = 0;
    qsizetype scan = 0;
    for (;;) {
        qsizetype start = page.indexOf(QLatin1StringView("<table"), scan, Qt::CaseInsensitive);
        while (start >= 0 && !opensTag(page, start, QLatin1StringView("table")))
            start = page.indexOf(QLatin1StringView("<table"), start + 1, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = page.indexOf(QLatin1StringView("</table"), start, Qt::CaseInsensitive);
        if (end < 0)
            break;
        // The rows, and for each column the longest cells (length, row).
        std::vector<qsizetype> rows;
        std::vector<std::array<std::pair<int, int>, WidestPerColumn>> widest;
        int column = -1;
        qsizetype cell = -1;
        // Ends the cell open before `at`. A cell before the table's first
        // row belongs to no row: it stays with the table's head.
        const auto endCell = [&](qsizetype at) {
            const qsizetype from = std::exchange(cell, -1);
            if (from < 0 || rows.empty() || column < 0)
                return;
            // The cell's tag ends before the next tag (else the cell shows
            // nothing): looked for no further, so that tags never ended cost
            // no more than the page's length.
            const qsizetype open = page.sliced(from, at - from).indexOf(u'>');
            const int length = open >= 0 ? shownLength(page.sliced(from + open + 1, at - from - open - 1)) : 0;
            if (int(widest.size()) <= column)
                widest.resize(size_t(column) + 1, {std::pair{-1, -1}, std::pair{-1, -1}});
            auto &best = widest[size_t(column)];
            const int row = int(rows.size()) - 1;
            if (length > best.back().first) {
                best.back() = {length, row};
                std::sort(best.begin(), best.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            }
        };
        for (qsizetype at = page.indexOf(u'<', start + 1); at >= 0 && at < end; at = page.indexOf(u'<', at + 1)) {
            if (opensTag(page, at, QLatin1StringView("table")))
                return tables.clear(), html;
            if (opensTag(page, at, QLatin1StringView("tr"))) {
                endCell(at);
                rows.push_back(at);
                column = -1;
            } else if (opensTag(page, at, QLatin1StringView("td")) || opensTag(page, at, QLatin1StringView("th"))) {
                endCell(at);
                cell = at;
                ++column;
            }
        }
        endCell(end);
        const int all = int(rows.size());
        if (all <= KeptRows) {
            tables.append({all, all});
            scan = end + 1;
            continue;
        }
        std::vector<bool> keep(size_t(all), false);
        std::fill(keep.begin(), keep.begin() + HeadRows, true);
        for (const auto &best : widest)
            for (const auto &[length, row] : best)
                if (row >= 0)
                    keep[size_t(row)] = true;
        out += page.sliced(copied, rows.front() - copied);
        int kept = 0;
        for (int r = 0; r < all; ++r) {
            if (!keep[size_t(r)])
                continue;
            const qsizetype next = r + 1 < all ? rows[size_t(r) + 1] : end;
            out += page.sliced(rows[size_t(r)], next - rows[size_t(r)]);
            ++kept;
        }
        tables.append({all, kept});
        copied = end;
        scan = end + 1;
    }
    if (copied == 0)
        return html;
    out += page.sliced(copied);
    return out;
}

// A length of the laid-out page in whole pixels, at most as large as a
// window can be (nor is what a window is asked to show any larger).
int wholePixels(qreal length)
{
    return length > 0 ? int(std::ceil(std::min<qreal>(length, QWIDGETSIZE_MAX))) : 0;
}

// The document's tables, in the page's order.
void collectTables(QTextFrame *frame, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        collectTables(child, tables);
    }
}

} // namespace


ReportView::ReportView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ReportView"));
    setModal(modal);
    bttnPublish->setIcon(QIcon(Icons::publish()));
    bttnPrint->setIcon(QIcon(Icons::printer()));
    connect(bttnPublish, &QToolButton::clicked, this, &ReportView::publish);
    connect(bttnPrint, &QToolButton::clicked, this, &ReportView::print);
    connect(bttnDone, &QPushButton::clicked, this, &QDialog::reject);
    txtView->document()->setDefaultStyleSheet(
        QStringLiteral("td, th { white-space: nowrap; padding-left: 4px; padding-right: 4px; }"));
    // The view sets the bar's range after each layout of the page (opening,
    // a zoom, a new font) and each change of its size: the page's width as
    // laid out, less the view's, rounded to the nearest pixel. The bar is
    // judged on the page's width itself: a page reaching a quarter pixel
    // into a word past the view would be rounded to blank.
    connect(txtView->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (settingAcross)
            return;
        overflowAcross = pageOverflow();
        fitScrollBarAcross();
    });
}

ReportView::~ReportView() = default;

void ReportView::setText(QString)
{
    qWarning("ReportView::setText(QString): Not implemented yet!");
}

void ReportView::print()
{
    qWarning("ReportView::print(): Not implemented yet!");
}

void ReportView::publish()
{
    qWarning("ReportView::publish(): Not implemented yet!");
}

QSize ReportView::contentSize(const QString &html) const
{
    QList<TableRows> rows;
    const QString cut = cutTables(html, rows);
    // Laid out like the view's own page; pictures are found where the view
    // finds them.
    const QTextDocument *shown = txtView->document();
    QTextDocument page(txtView);
    page.setDefaultFont(shown->defaultFont());
    page.setDefaultStyleSheet(shown->defaultStyleSheet());
    page.setDocumentMargin(shown->documentMargin());
    page.setHtml(cut);
    page.setTextWidth(1);
    const qreal width = page.size().width();
    page.setTextWidth(width);
    qreal height = page.size().height();
    // Each row left out takes the height of a kept row: the distance from
    // the first row under the headings to the last, shared among them.
    QList<QTextTable *> tables;
    collectTables(page.rootFrame(), tables);
    const auto rowPitch = [&page](const QTextTable *table) -> qreal {
        const int count = table->rows();
        if (count < 3 || table->columns() < 1)
            return 0;
        const auto top = [&](int row) {
            const QTextTableCell cell = table->cellAt(row, 0);
            return cell.isValid() ? page.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top()
                                  : 0.0;
        };
        return std::max(0.0, (top(count - 1) - top(1)) / (count - 2));
    };
    qreal pitch = 0;
    for (const QTextTable *table : std::as_const(tables))
        pitch = std::max(pitch, rowPitch(table));
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].kept < rows[i].all)
            height += (tables.size() == rows.size() ? rowPitch(tables[i]) : pitch) * (rows[i].all - rows[i].kept);
    return QSize(wholePixels(width), wholePixels(height));
}

void ReportView::sizeToContent(const QSize &content)
{
    // Besides the text: the margins, the tool bar, the Done button and the
    // text view's frame.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int spacing = layout() ? std::max(0, layout()->spacing()) : 0;
    const int frame = 2 * txtView->frameWidth();
    const QSize around(margins.left() + margins.right() + frame,
                       margins.top() + margins.bottom() + spacing + Frame3->sizeHint().height()
                           + bttnDone->sizeHint().height() + frame);
    // A text view shows its scroll bars for a text that just fits: a few
    // pixels to spare.
    wantedContent = content + QSize(Slack, Slack);
    QSize wanted = wantedContent + around;
    // Where the screen is too small, the text scrolls: room for the bars.
    const QSize room = WindowFit::room(this);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtView);
    // Room for the bar down the side is always kept: a view that showed it
    // while the window was small keeps it, and without the room would need a
    // bar across as well.
    wanted.rwidth() += bar;
    if (!room.isEmpty() && wanted.width() > room.width())
        wanted.rheight() += bar;
    opening = true;
    // A page taller than the screen is laid out with the bar down the side
    // already in place: else the view lays it out once without, finds it
    // needs the bar, and lays it out again.
    if (!room.isEmpty() && wanted.height() > room.height())
        txtView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resize(WindowFit::sized(this, wanted, LeastSize));
}

void ReportView::setPageUnlaid(const QString &html)
{
    // A text view lays its page out at once at the width it last had; with
    // no page size the layout waits until the window shows. A window on the
    // screen lays it out at once.
    if (!isVisible())
        txtView->document()->setPageSize(QSizeF(0, 0));
    txtView->setHtml(html);
}

qreal ReportView::pageOverflow() const
{
    // Laid out already: the view has just set the bar's range from it.
    return txtView->document()->size().width() - txtView->viewport()->width();
}

bool ReportView::onlyBlankPast(qreal overflow) const
{
    if (overflow <= 0)
        return true;
    // The page's margin is blank: nothing is laid out in it. A table laid
    // out to the view's width reaches past its share by rounding each column
    // to whole pixels (a pixel for every few columns), into that margin and
    // on into the table's own blank edge: the spacing outside its outer cells
    // and its padding, where it draws no border. That edge is counted where
    // every table of the page keeps one, the narrowest of them.
    const QTextDocument *page = txtView->document();
    qreal blank = page->documentMargin();
    qreal edge = -1;
    for (QTextFrame *child : page->rootFrame()->childFrames()) {
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            const QTextTableFormat format = table->format();
            const qreal own = format.rightMargin()
                + (format.border() > 0 ? 0.0 : format.padding() + format.cellSpacing());
            edge = edge < 0 ? own : std::min(edge, own);
        }
    }
    // Text outside the tables that does not wrap may reach into that edge
    // too: then only the page's margin is blank. Looked at only when the
    // page reaches past its margin at all, so that a page that fits is not
    // walked.
    if (edge > 0 && overflow > blank && inkPastView(txtView->viewport()->width()))
        edge = 0;
    if (edge > 0)
        blank += edge;
    return overflow <= blank;
}

bool ReportView::inkPastView(int viewWidth) const
{
    // The page's own lines, outside its tables, as laid out: where each ends.
    const QTextFrame *root = txtView->document()->rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            continue;
        const QTextLayout *lines = it.currentBlock().layout();
        if (!lines)
            continue;
        const qreal left = lines->position().x();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (left + line.x() + line.naturalTextWidth() > viewWidth)
                return true;
        }
    }
    return false;
}

void ReportView::fitScrollBarAcross()
{
    QScrollBar *across = txtView->horizontalScrollBar();
    const bool blank = onlyBlankPast(overflowAcross);
    // Nothing but blank past the view: no bar, and nothing to scroll to by
    // keys or wheel either. Else the bar scrolls to the page's right edge:
    // the view's own range, rounded to the nearest pixel, may stop short of
    // a word that ends a fraction of a pixel past it.
    const int range = blank ? 0 : wholePixels(overflowAcross);
    const Qt::ScrollBarPolicy policy = blank ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (txtView->horizontalScrollBarPolicy() != policy)
        txtView->setHorizontalScrollBarPolicy(policy);
    if (across->minimum() != 0 || across->maximum() != range) {
        settingAcross = true;
        across->setRange(0, range);
        settingAcross = false;
    }
}

void ReportView::growToPage()
{
    const QSize room = WindowFit::room(this);
    if (!room.isEmpty() && width() >= room.width() && height() >= room.height())
        return;
    // The page as the view has laid it out (a layout still under way is
    // finished now rather than later: the page is not laid out again).
    const QSizeF page = txtView->document()->size();
    const QSize view = txtView->viewport()->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtView);
    const qreal wider = pageOverflow();
    QSize grow(onlyBlankPast(wider) ? 0 : wholePixels(wider), std::max(0, wholePixels(page.height()) - view.height()));
    if (grow.isNull())
        return;
    // Where the screen is too narrow for the page, the bar across takes
    // room from its height.
    QSize sized = WindowFit::sized(this, size() + grow, size());
    if (sized.width() < width() + grow.width() && !txtView->horizontalScrollBar()->isVisible()) {
        grow.rheight() += bar;
        sized = WindowFit::sized(this, size() + grow, size());
    }
    if (sized != size())
        resize(sized);
}

void ReportView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only as the window opens for a page: shown again (restored, say), it
    // keeps the size the user left it at.
    const bool grow = std::exchange(opening, false);
    // Laid out, the text may have less room than was reckoned (a tool bar
    // taller than its hint): the window grows by what is missing, where the
    // screen allows, so that no scroll bar is needed for a few pixels.
    if (grow && wantedContent.isValid()) {
        const QSize inside = txtView->contentsRect().size();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtView);
        QSize missing = (wantedContent - inside).expandedTo(QSize(0, 0));
        if (missing.height() > 0)
            missing.rwidth() += bar;
        if (!missing.isNull())
            resize(WindowFit::sized(this, size() + missing, size()));
    }
    WindowFit::keepOnScreen(this);
    // A page put in unlaid and shown at the size the view already had is
    // laid out now.
    if (txtView->document()->pageSize().isNull())
        txtView->setLineWrapColumnOrWidth(txtView->lineWrapColumnOrWidth());
    // The page's measure was a guess: laid out, it may need more.
    if (grow) {
        growToPage();
        WindowFit::keepOnScreen(this);
    }
    if (txtView->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        txtView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page is laid out by now; the view sets no new range when its
    // rounded figure stays the same.
    overflowAcross = pageOverflow();
    fitScrollBarAcross();
}

void ReportView::languageChange()
{
    retranslateUi(this);
}
