// What a user types into a dialog as it opens, with no click first. The
// dialogs are opened from the real main window, as the user opens them: the
// number a length or slope box shows is replaced by a typed number, also in
// the box Tab moves to; the focus stays in the box the user was in when the
// dialog is minimised and brought back; the job name field takes a typed
// name; Enter in any entry field presses the dialog's default button and no
// other; and typing goes on where it stopped when the user leaves the window
// and comes back.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <QPointer>

#include <functional>
#include <map>

#include "dlgprint.h"
#include "gui.h"
#include "imagedataview.h"
#include "imagelayeritem.h"
#include "obstlayeritem.h"
#include "mainwidget.h"
#include "pipelayerdoc.h"
#include "planlayeritem.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "spinangle.h"
#include "spinlength.h"
#include "textdataview.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vakboreprops.h"
#include "vakdataview.h"
#include "vakdownload.h"
#include "vakfeatprops.h"
#include "vakgridprops.h"
#include "vakimageprops.h"
#include "vakjobprops.h"
#include "vakobstedit.h"
#include "vakobstprops.h"
#include "vakplanedit.h"
#include "vakplanner.h"
#include "vakplanprops.h"
#include "vakreverser.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktextprops.h"
#include "vaktlessedit.h"
#include "vaktoolbox.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vak.h"
#include "vakpreferences.h"
#include "vakunitsettings.h"
#include "borelayeritem.h"
#include "featlayeritem.h"
#include "reamlayeritem.h"

using VakTest::ScriptedAsker;

namespace {

// The real main window with the asker in place; dialogs open for real.
struct Window : VakTest::ScriptedWindow {
    Window()
    {
        asker.passOn();
        gui.resize(1000, 700);
        gui.show();
        gui.activateWindow();
    }
    QTreeWidget *layerList() { return gui.getWorkspace()->getToolbox()->findChild<QTreeWidget *>(); }
    // Layer > Add Layer's first dialog answered: the kind chosen.
    static void chooseKind(int kind)
    {
        VakTest::acceptNextDialog([kind](QDialog *d) {
            auto *types = d->findChild<QListWidget *>(QStringLiteral("lstLayerTypes"));
            QVERIFY(types);
            types->setCurrentRow(kind);
        });
    }
    // Layer > Add Layer with the kind chosen; its properties dialog accepted as offered.
    void addLayer(int kind)
    {
        chooseKind(kind);
        VakTest::acceptNextDialog();
        trigger("layerAdd");
    }
};

// The text a box shows for a number typed into it and read at Enter.
int typedValue(QWidget *box, const QString &typed)
{
    if (auto *length = qobject_cast<SpinLength *>(box))
        return length->mapTextToValue(typed + length->unitSuffix(), nullptr);
    if (auto *slope = qobject_cast<SpinAngle *>(box))
        return slope->mapTextToValue(typed + slope->unitSuffix(), nullptr);
    return INT_MIN;
}

QString nameOf(QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Counts the show events the window system sends a window (spontaneous ones:
// a minimised window restored, a desktop switched back).
struct SpontaneousShows : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show && e->spontaneous())
            ++count;
        return false;
    }
};

// The layer of a job as read back from its file, by kind.
template <class Doc>
Doc *layerIn(MainWidget &job)
{
    auto *list = job.getToolbox()->findChild<QTreeWidget *>();
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        if (auto *doc = dynamic_cast<Doc *>(list->topLevelItem(i)))
            return doc;
    return nullptr;
}

} // namespace

class TstTypedEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void numbersReplaceWhatTheBoxShows_data();
    void numbersReplaceWhatTheBoxShows();
    void focusStaysWhereTheUserPutIt_data();
    void focusStaysWhereTheUserPutIt();
    void jobNameTypedAsItOpens_data();
    void jobNameTypedAsItOpens();
    void enterPressesOnlyTheDefaultButton_data();
    void enterPressesOnlyTheDefaultButton();
    void typingGoesOnAfterLeavingTheWindow_data();
    void typingGoesOnAfterLeavingTheWindow();

private:
    std::unique_ptr<VakTest::WorkDir> dir;
};

void TstTypedEntry::initTestCase()
{
    dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(dir->isValid());
}

void TstTypedEntry::numbersReplaceWhatTheBoxShows_data()
{
    // How the dialog is opened, the dialog that opens, the box focused as it
    // opens and the one Tab moves to next (empty: Tab leaves the numbers).
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("survey point") << "survey" << "VakTopoEdit" << "spinAway" << "spinLateral";
    QTest::newRow("obstacle point") << "obstacle" << "VakObstEdit" << "spinAway" << "spinLateral";
    QTest::newRow("plan point") << "plan" << "VakPlanEdit" << "spinAway" << "spinLateral";
    QTest::newRow("go to (F8)") << "goto" << "VakDataView" << "iAway" << "iLateral";
    QTest::newRow("grid properties") << "grid" << "VakGridProps" << "gridSize" << "";
    // The item dialogs open on their first number, past the pipe editor's
    // "Walkover Locate" box and the note's text.
    QTest::newRow("pipe, Edit > Add Item") << "pipe" << "VakTLessEdit" << "spinDepth" << "spinPitch";
    QTest::newRow("pipe, Edit > Edit Item") << "pipe edit" << "VakTLessEdit" << "spinDepth" << "spinPitch";
    QTest::newRow("text note, Edit > Add Item") << "text note" << "TextDataView" << "spinAway" << "spinLateral";
    QTest::newRow("picture, Edit > Add Item") << "picture" << "ImageDataView" << "spinAway" << "spinLateral";
    QTest::newRow("planning wizard, page two") << "wizard" << "VakPlanner" << "bendRadius" << "nearAway";
}

void TstTypedEntry::numbersReplaceWhatTheBoxShows()
{
    QFETCH(QString, how);
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.gui));
    VakToolbox *toolbox = w.gui.getWorkspace()->getToolbox();
    if (how == QLatin1String("obstacle"))
        w.addLayer(VakLayerCode::Gas);
    else if (how == QLatin1String("pipe") || how == QLatin1String("pipe edit"))
        w.addLayer(VakLayerCode::Bore);
    else if (how == QLatin1String("text note"))
        w.addLayer(VakLayerCode::Text);
    else if (how == QLatin1String("picture"))
        w.addLayer(VakLayerCode::Image);
    if (how == QLatin1String("pipe edit")) {
        // A pipe recorded as offered, then selected with Edit > Next Item
        // past the pipes the layer only shows, to edit.
        VakTest::acceptNextDialog();
        w.trigger("editAdd");
        auto *bore = dynamic_cast<PipeLayerDoc *>(w.layerList()->currentItem());
        QVERIFY(bore && bore->recordedPipes().size() == 1);
        for (int i = 0; i < 10 && bore->currentPipe() != bore->recordedPipes().front().get(); ++i)
            w.trigger("editNext");
        QCOMPARE(bore->currentPipe(), bore->recordedPipes().front().get());
    }
    else if (how == QLatin1String("plan"))
        w.layerList()->setCurrentItem(toolbox->planLayerItem());
    else if (how == QLatin1String("survey"))
        w.layerList()->setCurrentItem(toolbox->topoLayerItem());

    QString opened, focusFirst, focusSecond, shownBefore;
    int firstValue = INT_MIN, secondValue = INT_MIN, firstWanted = 0, secondWanted = 0;
    auto typed = VakTest::onNextModal([&](QWidget *m) {
        opened = m->metaObject()->className();
        // A window system activates the dialog a moment after showing it.
        QVERIFY(QTest::qWaitForWindowActive(m));
        if (how == QLatin1String("wizard")) {
            // Page one: Enter goes on to page two.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
        }
        QWidget *box = QApplication::focusWidget();
        focusFirst = nameOf(box);
        if (!box || box->objectName() != first) {
            m->close();
            return;
        }
        shownBefore = static_cast<QAbstractSpinBox *>(box)->text();
        QTest::keyClicks(box, QStringLiteral("30"));
        QTest::keyClick(box, Qt::Key_Tab);
        firstValue = static_cast<QSpinBox *>(box)->value();
        firstWanted = typedValue(box, QStringLiteral("30"));
        if (!second.isEmpty()) {
            QWidget *next = QApplication::focusWidget();
            focusSecond = nameOf(next);
            if (next && next->objectName() == second) {
                QTest::keyClicks(next, QStringLiteral("25"));
                QTest::keyClick(next, Qt::Key_Tab);
                secondValue = static_cast<QSpinBox *>(next)->value();
                secondWanted = typedValue(next, QStringLiteral("25"));
            }
        }
        if (m->isVisible())
            m->close();
    });
    if (how == QLatin1String("goto")) {
        QTest::keyClick(&w.gui, Qt::Key_F8);
    } else if (how == QLatin1String("grid")) {
        w.trigger("editGrid");
    } else if (how == QLatin1String("wizard")) {
        w.trigger("wizardPlan");
    } else if (how == QLatin1String("pipe edit")) {
        w.trigger("editQuery");
    } else {
        w.trigger("editAdd");
    }
    QVERIFY2(typed.shown(), qPrintable(how));
    QCOMPARE(opened, dialog);
    QCOMPARE(focusFirst, first);
    QVERIFY2(firstWanted != INT_MIN && firstWanted != 0, qPrintable(shownBefore));
    QCOMPARE(firstValue, firstWanted);
    if (!second.isEmpty()) {
        QCOMPARE(focusSecond, second);
        QVERIFY(secondWanted != INT_MIN && secondWanted != 0);
        QCOMPARE(secondValue, secondWanted);
    }
}

void TstTypedEntry::focusStaysWhereTheUserPutIt_data()
{
    // How the dialog is opened, the field focused as it opens and the box
    // the user tabs on to and types into.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("pipe, Edit > Add Item") << "pipe" << "spinDepth" << "spinPitch";
    QTest::newRow("pipe, Edit > Edit Item") << "pipe edit" << "spinDepth" << "spinPitch";
    QTest::newRow("text note, Edit > Add Item") << "text note" << "spinAway" << "spinLateral";
    QTest::newRow("text note, Edit > Edit Item") << "text note edit" << "spinAway" << "spinLateral";
    QTest::newRow("picture, Edit > Add Item") << "picture" << "spinAway" << "spinLateral";
    QTest::newRow("picture, Edit > Edit Item") << "picture edit" << "spinAway" << "spinLateral";
    // The layer properties dialogs keep to the same rule for their name.
    QTest::newRow("gas main, Layer > Add Layer") << "gas layer" << "editName" << "spinDiameter";
}

// The item dialogs put the focus on their first number as they open, and
// only then: the user tabs on to another box and types, minimises the dialog
// and brings it back (the window system shows it again), types on; every
// digit lands in the box the user was in, the first field keeps what it
// showed, and File > Save writes both to the job on disk.
void TstTypedEntry::focusStaysWhereTheUserPutIt()
{
    QFETCH(QString, how);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const bool edit = how.endsWith(QLatin1String(" edit"));
    const QString kind = edit ? how.chopped(5) : how;
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.gui));
    // The job has a file of its own, as one opened has.
    const QString file = dir->filePath(QStringLiteral("focus.vak"));
    QFile::remove(file);
    QVERIFY(w.gui.setFileAndSave(file, true));
    if (kind == QLatin1String("gas layer")) {
        // The new layer's properties dialog is the one typed into.
        Window::chooseKind(VakLayerCode::Gas);
    } else {
        w.addLayer(kind == QLatin1String("pipe") ? VakLayerCode::Bore
                   : kind == QLatin1String("text note") ? VakLayerCode::Text : VakLayerCode::Image);
    }
    if (edit) {
        // An item added as offered, then chosen to edit (a pipe with Edit >
        // Next Item, past the pipes the layer only shows).
        VakTest::acceptNextDialog();
        w.trigger("editAdd");
        if (auto *bore = dynamic_cast<PipeLayerDoc *>(w.layerList()->currentItem())) {
            QVERIFY(bore->recordedPipes().size() == 1);
            for (int i = 0; i < 10 && bore->currentPipe() != bore->recordedPipes().front().get(); ++i)
                w.trigger("editNext");
            QCOMPARE(bore->currentPipe(), bore->recordedPipes().front().get());
        }
    }

    QString focusOpened, selectedOpened, firstOpened, firstAfter, focusTabbed, focusRestored;
    int restoredShows = 0, firstValue = INT_MIN, secondValue = INT_MIN, secondWanted = INT_MIN;
    auto typed = VakTest::onNextModal([&](QWidget *m) {
        QVERIFY(QTest::qWaitForWindowActive(m));
        QWindow *window = m->windowHandle();
        auto *firstField = m->findChild<QWidget *>(first);
        auto *secondBox = qobject_cast<QSpinBox *>(m->findChild<QWidget *>(second));
        QVERIFY(window && firstField && secondBox);
        auto *firstLine = qobject_cast<QLineEdit *>(firstField);
        if (!firstLine)
            firstLine = firstField->findChild<QLineEdit *>();
        QVERIFY(firstLine);
        // As it opens: the first field focused, what it shows selected.
        focusOpened = nameOf(QApplication::focusWidget());
        selectedOpened = firstLine->selectedText();
        firstOpened = firstLine->text();
        // The user's keys go to the window, and from there to its focus:
        // Tab on to the box, a digit typed into it.
        for (int i = 0; i < 4 && m->focusWidget() != secondBox; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        focusTabbed = nameOf(m->focusWidget());
        QTest::keyClick(window, '2');
        // Minimised and brought back: the window system shows it again.
        SpontaneousShows shows;
        m->installEventFilter(&shows);
        m->showMinimized();
        QCoreApplication::processEvents();
        m->showNormal();
        QTRY_VERIFY(shows.count > 0);
        m->removeEventFilter(&shows);
        restoredShows = shows.count;
        focusRestored = nameOf(m->focusWidget());
        QTest::keyClick(window, '7');
        QTest::keyClick(window, Qt::Key_Tab);
        firstAfter = firstLine->text();
        if (auto *firstBox = qobject_cast<QSpinBox *>(firstField))
            firstValue = firstBox->value();
        secondValue = secondBox->value();
        secondWanted = typedValue(secondBox, QStringLiteral("27"));
        static_cast<QDialog *>(m)->accept();
    });
    w.trigger(kind == QLatin1String("gas layer") ? "layerAdd" : edit ? "editQuery" : "editAdd");
    QVERIFY2(typed.shown(), qPrintable(how));
    QCOMPARE(focusOpened, first);
    QVERIFY(!selectedOpened.isEmpty());
    QVERIFY2(firstOpened.startsWith(selectedOpened), qPrintable(selectedOpened + QStringLiteral(" of ") + firstOpened));
    QCOMPARE(focusTabbed, second);
    QVERIFY(restoredShows > 0);
    // "27" in the box the user was in; the first field as it was.
    QCOMPARE(firstAfter, firstOpened);
    QVERIFY(secondWanted != INT_MIN);
    QCOMPARE(secondValue, secondWanted);
    QCOMPARE(focusRestored, second);

    // File > Save, and the job read back from its file.
    w.trigger("fileSave");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    MainWidget saved;
    saved.load(file);
    if (kind == QLatin1String("gas layer")) {
        auto *gas = layerIn<ObstLayerItem>(saved);
        QVERIFY(gas);
        QCOMPARE(gas->getTitle(), firstOpened);
        QCOMPARE(gas->getDiameter(), secondWanted);
        return;
    }
    int savedFirst = INT_MIN, savedSecond = INT_MIN;
    if (kind == QLatin1String("pipe")) {
        auto *bore = layerIn<PipeLayerDoc>(saved);
        QVERIFY(bore && bore->recordedPipes().size() == 1);
        savedFirst = bore->recordedPipes().front()->getDepthMm();
        savedSecond = bore->recordedPipes().front()->getPitchGrade();
    } else {
        VakDoc *layer = kind == QLatin1String("text note") ? static_cast<VakDoc *>(layerIn<TextLayerItem>(saved))
                                                           : static_cast<VakDoc *>(layerIn<ImageLayerItem>(saved));
        QVERIFY(layer);
        double minAway = 0, minLateral = 0, minElevation = 0, maxAway = 0, maxLateral = 0, maxElevation = 0;
        QVERIFY(layer->getStrictExtent(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation));
        QCOMPARE(minAway, maxAway);   // one item
        savedFirst = qRound(minAway * 1000);
        savedSecond = qRound(minLateral * 1000);
    }
    QCOMPARE(savedFirst, firstValue);
    QCOMPARE(savedSecond, secondWanted);
}

void TstTypedEntry::jobNameTypedAsItOpens_data()
{
    QTest::addColumn<bool>("newJob");
    QTest::newRow("F2 in the main window") << false;
    QTest::newRow("a new job from the control panel") << true;
}

void TstTypedEntry::jobNameTypedAsItOpens()
{
    QFETCH(bool, newJob);
    QString focused;
    auto named = VakTest::onNextModal([&](QWidget *m) {
        QVERIFY(qobject_cast<VakJobProps *>(m));
        QWidget *focus = QApplication::focusWidget();
        focused = nameOf(focus);
        QTest::keyClicks(focus ? focus : m, QStringLiteral("Riverside"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
        if (m->isVisible())
            m->close();
    });
    QString name;
    if (newJob) {
        // What the control panel runs once the chooser has the new job's file.
        const QString file = dir->filePath(QStringLiteral("riverside.vak"));
        Vak vak;
        QVERIFY(vak.newJob(file, QDir::current().filePath(Vak::TemplateFile)));
        MainWidget saved;
        saved.load(file);
        name = saved.getJobName();
    } else {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.gui));
        QTest::keyClick(&w.gui, Qt::Key_F2);
        name = w.gui.getWorkspace()->getJobName();
    }
    QVERIFY(named.shown());
    QCOMPARE(focused, QStringLiteral("editName"));
    QCOMPARE(name, QStringLiteral("Riverside"));
}

namespace {

struct DialogKind {
    std::function<QDialog *()> make;
    // The button Enter presses, on each page of a wizard's stack.
    QStringList defaults;
};

template <class D>
DialogKind made(QStringList defaults = {QStringLiteral("buttonOk")})
{
    return {[] { return new D(nullptr, "enter", true); }, defaults};
}

// Every dialog with a field to type into (the others take Enter only on a
// button or a list).
const std::map<QString, DialogKind> &dialogKinds()
{
    static const std::map<QString, DialogKind> all = {
        {"units", made<VakUnitSettings>()},
        {"job properties", made<VakJobProps>()},
        {"go to", made<VakDataView>()},
        {"grid", made<VakGridProps>()},
        {"topography properties", made<VakTopoProps>()},
        {"topography point", made<VakTopoEdit>()},
        {"obstacle properties", made<VakObstProps>()},
        {"obstacle point", made<VakObstEdit>()},
        {"text properties", made<VakTextProps>()},
        {"text note", made<TextDataView>()},
        {"picture properties", made<VakImageProps>()},
        {"picture", made<ImageDataView>()},
        {"line properties", made<VakFeatProps>()},
        {"plan properties", made<VakPlanProps>()},
        {"plan point", made<VakPlanEdit>()},
        {"bore properties", made<VakBoreProps>()},
        {"pipe", made<VakTLessEdit>()},
        {"planning wizard", made<VakPlanner>({"bttnNext", "bttnNext", "btnNext"})},
        {"reversing wizard", made<VakReverser>({"bttnNext", "bttnNext", "btnNext"})},
        {"download wizard", made<VakDownload>({"bttnContinue", "bttnContinue", "", "bttnDone"})},
        {"print", {[] { return new dlgPrint(nullptr, QStringLiteral("Vak")); }, {"print"}}},
    };
    return all;
}

// The entry fields a user can type into on the dialog's page shown.
QList<QWidget *> entries(QDialog *d)
{
    QList<QWidget *> found;
    for (QWidget *w : d->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (qobject_cast<QAbstractSpinBox *>(w))
            found << w;
        else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!edit->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                && !qobject_cast<QComboBox *>(w->parentWidget()))
                found << w;
        }
    }
    return found;
}

QString buttonName(QPushButton *b)
{
    if (!b->objectName().isEmpty())
        return b->objectName();
    return b->toolTip() == QLatin1String("Print") ? QStringLiteral("print") : b->text();
}

QStackedWidget *pagesOf(QDialog *d)
{
    if (auto *planner = qobject_cast<VakPlanner *>(d))
        return planner->pageStack();
    if (auto *reverser = qobject_cast<VakReverser *>(d))
        return reverser->pageStack();
    if (auto *download = qobject_cast<VakDownload *>(d))
        return download->pageStack();
    return nullptr;
}

} // namespace

void TstTypedEntry::enterPressesOnlyTheDefaultButton_data()
{
    QTest::addColumn<QString>("kind");
    for (const auto &[name, kind] : dialogKinds())
        QTest::newRow(qPrintable(name)) << name;
}

void TstTypedEntry::enterPressesOnlyTheDefaultButton()
{
    QFETCH(QString, kind);
    const DialogKind &k = dialogKinds().at(kind);
    ScriptedAsker asker;
    asker.takeMessages();
    int tried = 0;
    for (int page = 0; page < k.defaults.size(); ++page) {
        for (int entry = 0;; ++entry) {
            // A fresh dialog for each field: the button pressed may close it
            // or turn its page.
            std::unique_ptr<QDialog> d(k.make());
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            if (QStackedWidget *stack = pagesOf(d.get())) {
                stack->setCurrentIndex(page);
                QCoreApplication::processEvents();
            }
            const QList<QWidget *> fields = entries(d.get());
            if (entry >= fields.size())
                break;
            QWidget *field = fields.at(entry);
            field->setFocus(Qt::TabFocusReason);
            std::map<QString, std::unique_ptr<QSignalSpy>> spies;
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->isVisible())
                    spies[buttonName(b)] = std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked);
            QTest::keyClick(field, Qt::Key_Return);
            QStringList pressed;
            for (const auto &[name, spy] : spies)
                if (spy->count() > 0)
                    pressed << name;
            const QString where = QStringLiteral("%1, page %2, Enter in %3")
                                      .arg(kind).arg(page + 1).arg(field->objectName());
            if (pressed.join(u',') != k.defaults.at(page))
                QFAIL(qPrintable(where + QStringLiteral(" pressed \"") + pressed.join(u',')
                                 + QStringLiteral("\" instead of \"") + k.defaults.at(page) + u'"'));
            ++tried;
            d->hide();
        }
    }
    QVERIFY2(tried > 0, "no entry field");
}

namespace {

// A dialog with a box to type into, as the user reaches it from the main
// window: what is done first (a layer added), the command that opens it,
// the Enters that take a wizard to the page of the box, the box, and what
// the program kept of it once the dialog is finished (read back from the
// saved job or from vak.cfg; empty: the dialog's own value is all it keeps).
struct TypedBox {
    std::function<void(Window &)> before;
    std::function<void(Window &)> open;
    int pages;
    QString box;
    QString first;
    QString second;
    QString finish;    // the button that finishes the dialog
    std::function<QVariant(MainWidget &)> kept;
};

// What `get` reads from the job's layer of that kind.
template <class Doc, class Get>
std::function<QVariant(MainWidget &)> keptIn(Get get)
{
    return [get](MainWidget &job) -> QVariant {
        Doc *doc = layerIn<Doc>(job);
        return doc ? QVariant(get(*doc)) : QVariant();
    };
}

template <class Doc>
std::function<QVariant(MainWidget &)> titleOf()
{
    return keptIn<Doc>([](Doc &doc) { return doc.getTitle(); });
}

// What `get` reads from the one pipe recorded in the job's bore.
template <class Get>
std::function<QVariant(MainWidget &)> keptInPipe(Get get)
{
    return [get](MainWidget &job) -> QVariant {
        auto *bore = layerIn<PipeLayerDoc>(job);
        if (!bore || bore->recordedPipes().size() != 1)
            return QVariant();
        return get(*bore->recordedPipes().front());
    };
}

// The away of the one item of a layer, in millimetres.
template <class Doc>
std::function<QVariant(MainWidget &)> itemAwayOf()
{
    return [](MainWidget &job) -> QVariant {
        VakDoc *doc = layerIn<Doc>(job);
        double minAway = 0, minLateral = 0, minElevation = 0, maxAway = 0, maxLateral = 0, maxElevation = 0;
        if (!doc || !doc->getStrictExtent(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation)
            || minAway != maxAway)
            return QVariant();
        return qRound(minAway * 1000);
    };
}

std::function<void(Window &)> command(const char *name)
{
    return [name](Window &w) { w.trigger(name); };
}

// A layer of that kind added, its properties accepted as offered; the fixed
// layers (topography, plan) made the current one instead.
std::function<void(Window &)> layer(int kind)
{
    return [kind](Window &w) {
        VakToolbox *toolbox = w.gui.getWorkspace()->getToolbox();
        if (kind == VakLayerCode::Topo)
            w.layerList()->setCurrentItem(toolbox->topoLayerItem());
        else if (kind == VakLayerCode::Plan)
            w.layerList()->setCurrentItem(toolbox->planLayerItem());
        else
            w.addLayer(kind);
    };
}

QVariant savedDecimals(MainWidget &)
{
    VakPreferences prefs;
    return prefs.read() ? QVariant(prefs.getDecimals()) : QVariant();
}

const std::map<QString, TypedBox> &typedBoxes()
{
    const QString ok = QStringLiteral("buttonOk");
    static const std::map<QString, TypedBox> all = {
        {"topography properties, name",
         {layer(VakLayerCode::Topo), command("layerEdit"), 0, "editName", "Ri", "dge", ok, titleOf<TopoLayerItem>()}},
        {"topography properties, bearing",
         {layer(VakLayerCode::Topo), command("layerEdit"), 0, "spinBearing", "4", "5", ok,
          keptIn<TopoLayerItem>([](TopoLayerItem &topo) { return topo.getBearing(); })}},
        {"plan properties, name",
         {layer(VakLayerCode::Plan), command("layerEdit"), 0, "editName", "Ri", "dge", ok, titleOf<PlanLayerItem>()}},
        {"bore properties, name",
         {layer(VakLayerCode::Bore), command("layerEdit"), 0, "editName", "Ri", "ver", ok, titleOf<BoreLayerItem>()}},
        {"bore properties, pipe length",
         {layer(VakLayerCode::Bore), command("layerEdit"), 0, "spinLength", "4", "5", ok,
          keptIn<BoreLayerItem>([](BoreLayerItem &bore) { return bore.getPipeLength(); })}},
        {"backream properties, diameter",
         {layer(VakLayerCode::Ream), command("layerEdit"), 0, "spinDiameter", "6", "0", ok,
          keptIn<ReamLayerItem>([](ReamLayerItem &ream) { return ream.getDiameter(); })}},
        {"gas main properties, diameter",
         {layer(VakLayerCode::Gas), command("layerEdit"), 0, "spinDiameter", "6", "0", ok,
          keptIn<ObstLayerItem>([](ObstLayerItem &gas) { return gas.getDiameter(); })}},
        {"gas main properties, safe distance",
         {layer(VakLayerCode::Gas), command("layerEdit"), 0, "spinZone", "2", "5", ok,
          keptIn<ObstLayerItem>([](ObstLayerItem &gas) { return gas.getZone(); })}},
        {"text properties, name",
         {layer(VakLayerCode::Text), command("layerEdit"), 0, "editName", "No", "tes", ok, titleOf<TextLayerItem>()}},
        {"picture properties, name",
         {layer(VakLayerCode::Image), command("layerEdit"), 0, "editName", "Ph", "oto", ok, titleOf<ImageLayerItem>()}},
        {"line properties, width",
         {layer(VakLayerCode::Line), command("layerEdit"), 0, "spinWidth", "1", "0", ok,
          keptIn<FeatLayerItem>([](FeatLayerItem &line) { return line.getWidth(); })}},
        {"job properties, name",
         {{}, command("editProperties"), 0, "editName", "Ri", "verside", ok,
          [](MainWidget &job) -> QVariant { return job.getJobName(); }}},
        {"units, decimals",
         {{}, command("editUnits"), 0, "spinPrecision", "4", "", ok, savedDecimals}},
        {"settings, decimals",
         {{}, [](Window &) { VakPreferences().showProperties(); }, 0, "spinPrecision", "3", "", ok, savedDecimals}},
        {"planning wizard, bend radius",
         {{}, command("wizardPlan"), 1, "bendRadius", "4", "5", "bttnNext", {}}},
        {"planning wizard, pipe length",
         {{}, command("wizardPlan"), 2, "pipeLength", "4", "5", "btnNext", {}}},
        {"planning wizard, entry pitch",
         {{}, command("wizardPlan"), 2, "entryAngle", "-1", "8", "btnNext", {}}},
        {"survey point, Edit > Add Item",
         {layer(VakLayerCode::Topo), command("editAdd"), 0, "spinAway", "4", "5", ok, itemAwayOf<TopoLayerItem>()}},
        {"plan point, Edit > Add Item",
         {layer(VakLayerCode::Plan), command("editAdd"), 0, "spinAway", "4", "5", ok, itemAwayOf<PlanLayerItem>()}},
        {"gas main point, Edit > Add Item",
         {layer(VakLayerCode::Gas), command("editAdd"), 0, "spinAway", "4", "5", ok, itemAwayOf<ObstLayerItem>()}},
        {"text note, Edit > Add Item",
         {layer(VakLayerCode::Text), command("editAdd"), 0, "spinAway", "4", "5", ok, itemAwayOf<TextLayerItem>()}},
        {"picture, Edit > Add Item",
         {layer(VakLayerCode::Image), command("editAdd"), 0, "spinAway", "4", "5", ok, itemAwayOf<ImageLayerItem>()}},
        {"pipe, Edit > Add Item",
         {layer(VakLayerCode::Bore), command("editAdd"), 0, "spinDepth", "4", "5", ok,
          keptInPipe([](const auto &pipe) { return pipe.getDepthMm(); })}},
        {"pipe pitch, Edit > Add Item",
         {layer(VakLayerCode::Bore), command("editAdd"), 0, "spinPitch", "1", "2", ok,
          keptInPipe([](const auto &pipe) { return pipe.getPitchGrade(); })}},
    };
    return all;
}

// The value a box holds, as the dialog reads it.
QVariant valueOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    if (auto *spin = qobject_cast<QSpinBox *>(box))
        return spin->value();
    return QVariant();
}

// The value a box stands for with `text` in it.
QVariant wantedOf(QWidget *box, const QString &text)
{
    if (qobject_cast<QLineEdit *>(box))
        return text;
    if (auto *length = qobject_cast<SpinLength *>(box))
        return length->mapTextToValue(text, nullptr);
    if (auto *slope = qobject_cast<SpinAngle *>(box))
        return slope->mapTextToValue(text, nullptr);
    return text.toInt();
}

// The widget of that name on the page shown (a wizard's pages repeat names).
template <class W>
W *shownNamed(QWidget *dialog, const QString &name)
{
    const QList<W *> all = dialog->findChildren<W *>(name);
    for (W *w : all)
        if (w->isVisible())
            return w;
    return all.value(0);
}

QLineEdit *lineOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit;
    return box ? box->findChild<QLineEdit *>() : nullptr;
}

// The reasons of the focus-out events a widget gets.
struct FocusOuts : QObject {
    QList<Qt::FocusReason> reasons;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent *>(e)->reason();
        return false;
    }
};

void typeInto(QWindow *window, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

void TstTypedEntry::typingGoesOnAfterLeavingTheWindow_data()
{
    // The dialog and box, how the user leaves the window (another window of
    // the program activated; the dialog minimised, another window active
    // meanwhile, and restored) and how the dialog is finished (a click on
    // its button; Enter).
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("click");
    for (const auto &[name, row] : typedBoxes()) {
        QTest::addRow("%s, another window, click", qPrintable(name)) << name << false << true;
        QTest::addRow("%s, minimised, Enter", qPrintable(name)) << name << true << false;
    }
}

// The user types part of a number or name, leaves the window and comes back:
// the box shows what was typed, the cursor where it stood and nothing
// selected, and the next keys go on after it. The dialog finished, the
// program holds (and saves) the whole of what was typed.
void TstTypedEntry::typingGoesOnAfterLeavingTheWindow()
{
    QFETCH(QString, dialog);
    QFETCH(bool, minimise);
    QFETCH(bool, click);
    const TypedBox &row = typedBoxes().at(dialog);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.gui));
    QVERIFY(dir->setConfig({}));
    const QString file = dir->filePath(QStringLiteral("typing.vak"));
    QFile::remove(file);
    QVERIFY(w.gui.setFileAndSave(file, true));
    if (row.before)
        row.before(w);
    QVERIFY(!QTest::currentTestFailed());

    QString focusBefore, textBefore, textBack, selectedBack, textTyped, textWanted;
    int cursorBefore = -1, cursorBack = -2;
    QList<Qt::FocusReason> left;
    QVariant wanted, held;
    bool finished = false;
    auto typed = VakTest::onNextModal([&](QWidget *m) {
        QWindow *window = m->windowHandle();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(m));
        for (int page = 0; page < row.pages; ++page)
            QTest::keyClick(window, Qt::Key_Return);
        QWidget *box = shownNamed<QWidget>(m, row.box);
        QVERIFY2(box, qPrintable(row.box));
        // A box on another tab: Ctrl+Tab turns to it.
        for (int i = 0; i < 4 && !box->isVisible(); ++i)
            QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY2(box->isVisible(), qPrintable(row.box));
        for (int i = 0; i < 12 && m->focusWidget() != box; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        focusBefore = nameOf(m->focusWidget());
        QLineEdit *line = lineOf(box);
        QVERIFY(line);
        if (m->focusWidget() != box)
            return;
        typeInto(window, row.first);
        textBefore = line->text();
        cursorBefore = line->cursorPosition();

        // Away: another window of the program becomes the active one (the
        // dialog, modal, lets only its own windows through).
        FocusOuts outs;
        box->installEventFilter(&outs);
        QWidget other(m, Qt::Window);
        other.resize(200, 100);
        SpontaneousShows shows;
        if (minimise) {
            m->installEventFilter(&shows);
            m->showMinimized();
            QCoreApplication::processEvents();
        }
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        // And back.
        if (minimise) {
            m->showNormal();
            QTRY_VERIFY(shows.count > 0);
            m->removeEventFilter(&shows);
        }
        other.hide();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m);
        box->removeEventFilter(&outs);
        left = outs.reasons;
        textBack = line->text();
        cursorBack = line->cursorPosition();
        selectedBack = line->selectedText();

        typeInto(window, row.second);
        textTyped = line->text();
        // What was typed before, and after it what is typed now.
        textWanted = textBefore.left(cursorBefore) + row.second + textBefore.mid(cursorBefore);
        wanted = wantedOf(box, textWanted);
        auto *button = shownNamed<QPushButton>(m, row.finish);
        QVERIFY2(button && button->isVisible(), qPrintable(row.finish));
        const QPointer<QWidget> open(m);
        if (click)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(window, Qt::Key_Return);
        // What the dialog reads as it closes (a wizard's pages read theirs
        // on their button).
        held = valueOf(box);
        finished = open && !m->isVisible();
        if (open && m->isVisible())
            m->close();
    });
    row.open(w);
    QVERIFY2(typed.shown(), qPrintable(dialog));
    QCOMPARE(focusBefore, row.box);
    QVERIFY2(left.contains(Qt::ActiveWindowFocusReason), "the box never lost the focus with its window");
    // As it was left: the typing so far, the cursor after it, nothing
    // selected for the next key to replace.
    QCOMPARE(textBack, textBefore);
    QCOMPARE(cursorBack, cursorBefore);
    QCOMPARE(selectedBack, QString());
    QCOMPARE(textTyped, textWanted);
    QVERIFY2(wanted.isValid() && wanted != QVariant(0), qPrintable(textTyped));
    QCOMPARE(held, wanted);
    if (row.finish != QLatin1String("bttnNext"))
        QVERIFY(finished);
    if (!row.kept)
        return;

    // Saved, and read back from the disk.
    w.trigger("fileSave");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    MainWidget saved;
    saved.load(file);
    QCOMPARE(row.kept(saved), wanted);
}

QTEST_MAIN(TstTypedEntry)
#include "tst_typedentry.moc"
