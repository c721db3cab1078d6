#include "gui.h"

#include "basemap.h"
#include "boredoc.h"
#include "casefolders.h"
#include "dataorv.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "mapview.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "topolayeritem.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vakmapframe.h"
#include "vaktags.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "vaklayerkinds.h"
#include "scriptedasker.h"
#include "vaktest.h"
#include "vaklayeritem.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const auto readFile = VakTest::readWholeFile;
const auto writeFile = VakTest::writeWholeFile;

// A job file with the given job name, written by a workspace of its own.
bool writeJob(const QString &path, const QString &jobName)
{
    MainWidget w(nullptr, QStringLiteral("Vak"));
    w.setJobName(jobName);
    return w.save(path);
}

// The job name stored in a job file, read back through a workspace.
QString jobNameIn(const QString &path)
{
    MainWidget w(nullptr, QStringLiteral("Vak"));
    try {
        w.load(path);
    } catch (...) {
        return QStringLiteral("<unreadable>");
    }
    return w.getJobName();
}

// The survey layer of a job file: its name and how many points it holds.
QString surveyIn(const QString &path)
{
    MainWidget w(nullptr, QStringLiteral("Vak"));
    try {
        w.load(path);
    } catch (...) {
        return QStringLiteral("<unreadable>");
    }
    const TopoLayerItem *topo = w.getToolbox()->topoLayerItem();
    return QStringLiteral("%1, %2 points").arg(topo->getTitle()).arg(topo->count());
}

// The filter of job files the file dialogs offer.
const QString jobFilter = QStringLiteral("Vakmar file (*.vak)");

// A main window whose questions, file choices and dialogs are answered by the
// asker's script, and whose messages are kept. Each test scripts what the user
// is asked; anything else fails it. Nothing modal ever opens.
struct Window : VakTest::ScriptedWindow {
    // The texts of the boxes told, each after its caption, the program's name.
    QStringList alerts() const
    {
        QStringList texts;
        for (const QString &m : asker.messages)
            texts << (m.startsWith(QStringLiteral("Vak: ")) ? m.mid(5) : m);
        return texts;
    }
    QString status() { return gui.statusBar()->currentMessage(); }
};

// The head of a BORE record up to its link fields: the layer named `title`,
// linked (or not) to an Orv display on `port`.
QByteArray boreHead(const QString &title, bool connected, int port)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("BORE") << 3.0 << title << qint32(0) << qint32(100) << qint32(3000) << qint32(40000)
          << qint32(connected) << qint32(port) << qint32(1);
    });
}

// A job of a plan, a topography and a bore without pipes linked to an Orv
// display on `port`.
QByteArray jobWithLinkedBore(int port)
{
    QByteArray layers = VakTest::streamBytes([](QDataStream &s) { s << qint32(3) << qint32(VakLayerCode::Plan); });
    layers += planRecord({});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord({{0.0, 100.0}, {50.0, 100.0}});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Bore); });
    layers += boreHead(QStringLiteral("Drill"), true, port);
    layers += VakTest::streamBytes([](QDataStream &s) {
        for (int c = 0; c < 4 + 1 + 8; ++c)
            s << qint32(1);
        s << qint32(0) << qint32(0);   // no pipes, none deleted
    });
    return jobFile(2050, layers);
}

BoreDoc *boreOf(GUI &g)
{
    for (VakLayerItem *item : g.getWorkspace()->getToolbox()->layerItems())
        if (auto *bore = dynamic_cast<BoreDoc *>(item))
            return bore;
    return nullptr;
}

// The display stores a pipe 2 m deep; what it got back within 5 s.
QByteArray storeFromDisplay(VakTest::SimDisplay &display)
{
    TLessData pipe;
    pipe.setDepthMm(2000);
    DataOrv record;
    pipe.encodeOrv(&record);
    QByteArray reply;
    display.run([&](VakTest::SimDisplay &d) {
        d.send(QByteArray("\x01\x02", 2) + QByteArray(reinterpret_cast<const char *>(record.data()), record.size()));
        reply = d.expect(2, 5000);
    });
    if (!display.waitFinished(15000))
        return QByteArray("<no end>");
    return reply;
}

} // namespace

class TstGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cases.start(); }
    void init() { dir = cases.next(); }
    void cleanup() { cases.clear(); }
    void buildsTheWindow();
    void shortcutsAreRealKeys_data();
    void shortcutsAreRealKeys();
    void zoomFactorCycles();
    void zoomKeepsBothViewsAlike();
    void newLayerTakesTypedName_data();
    void newLayerTakesTypedName();
    void editToolsAreExclusive();
    void toolbarFollowsTheNewWorkspace_data();
    void toolbarFollowsTheNewWorkspace();
    void loadOpensAFreshWorkspace();
    void failedLoadKeepsTheOpenJob_data();
    void failedLoadKeepsTheOpenJob();
    void openCancelledOrFailedKeepsUndo();
    void autosaveSnapshotsAndUndo();
    void changeReachesJobFileOnceMade();
    void changeThroughADialogReachesJobFile();
    void undoKeepsTheView();
    void undoKeepsTheDisplayLink();
    void snapshotNeverReplacesAFile();
    void rescaleAfterLoadSavesAndSnapshots();
    void failedSaveIsToldOnceAndRetried();
    void saveAs_data();
    void saveAs();
    void exportAs_data();
    void exportAs();
    void newDocument();
    void newJobFromTemplate();
    void backupNames_data();
    void backupNames();
    void saveBackup_data();
    void saveBackup();
    void exitAsksAndRemovesSnapshots();
    void failedSaveOnTheWayOutKeepsTheJob_data();
    void failedSaveOnTheWayOutKeepsTheJob();
    void exceptionInACommandIsShown();
    void boxesAsShown_data();
    void boxesAsShown();

private:
    VakTest::CaseFolders cases;
    QString dir;    // a fresh folder for each test
};

void TstGui::buildsTheWindow()
{
    Window w;
    GUI &g = w.gui;
    QCOMPARE(g.objectName(), QStringLiteral("Vakmar"));
    QCOMPARE(g.getFileName(), QStringLiteral("newfile.vak"));
    QCOMPARE(g.windowTitle(), QStringLiteral("Vak \"newfile.vak\""));
    QVERIFY(g.getWorkspace());
    QCOMPARE(g.centralWidget(), g.getWorkspace());
    QCOMPARE(g.getAutosaveTimer()->interval(), 42000);
    QVERIFY(!g.getAutosaveTimer()->isSingleShot());
    QVERIFY(!g.command(QStringLiteral("editUndo"))->isEnabled());
    QVERIFY(g.command(QStringLiteral("viewGrid"))->isChecked());
    QVERIFY(g.toolButton(QStringLiteral("GRID"))->isChecked());
    QVERIFY(!g.toolButton(QStringLiteral("in"))->isEnabled());
    QVERIFY(g.toolButton(QStringLiteral("out"))->isEnabled());
    QSpinBox *box = g.getScaleBox();
    QCOMPARE(box->value(), 100);
    QCOMPARE(box->maximum(), 32767);
    QVERIFY(!box->isEnabled());
    box->setValue(0);
    QCOMPARE(box->text(), QStringLiteral("Zoom"));

    // The grid menu item and the grid button follow each other.
    QSignalSpy grid(&g, &GUI::showGrid);
    w.trigger("viewGrid");
    QVERIFY(!g.toolButton(QStringLiteral("GRID"))->isChecked());
    QVERIFY(!g.command(QStringLiteral("viewGrid"))->isChecked());
    g.toolButton(QStringLiteral("GRID"))->click();
    QVERIFY(g.command(QStringLiteral("viewGrid"))->isChecked());
    QCOMPARE(grid.count(), 2);
    QCOMPARE(grid.at(1).at(0).toBool(), true);

    g.showPosition(12.345, -1.0);
    QCOMPARE(w.status(), QStringLiteral("Cursor @ 12.35, -1.00"));
}

void TstGui::shortcutsAreRealKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("new") << "fileNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("save as") << "fileSaveAs" << QKeySequence(Qt::ALT | Qt::Key_S);
    QTest::newRow("exit") << "fileExit" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("undo") << "editUndo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("add item") << "editAdd" << QKeySequence(Qt::Key_Insert);
    QTest::newRow("next item") << "editNext" << QKeySequence(Qt::Key_Right);
    QTest::newRow("grid properties") << "editGrid" << QKeySequence(Qt::CTRL | Qt::Key_F2);
    QTest::newRow("view layer") << "layerView" << QKeySequence(Qt::CTRL | Qt::Key_Space);
    QTest::newRow("delete layer") << "layerDelete" << QKeySequence(Qt::CTRL | Qt::Key_Delete);
    QTest::newRow("fit width") << "viewFitWidth" << QKeySequence(Qt::ALT | Qt::Key_F7);
    QTest::newRow("grid") << "viewGrid" << QKeySequence(Qt::Key_F9);
    QTest::newRow("about") << "helpAbout" << QKeySequence(Qt::CTRL | Qt::Key_F1);
}

void TstGui::shortcutsAreRealKeys()
{
    QFETCH(QString, command);
    QFETCH(QKeySequence, key);
    Window w;
    QAction *a = w.gui.command(command);
    QVERIFY(a);
    QCOMPARE(a->shortcut(), key);
}

void TstGui::zoomFactorCycles()
{
    Window w;
    GUI &g = w.gui;
    int f = 0;
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        g.zoomFactor(f);
        seen << f;
        g.onZoomFactor();
    }
    QCOMPARE(seen, QList<int>({10, 100, 1, 10}));
    g.reZoomFactor(2);
    g.zoomFactor(f);
    QCOMPARE(f, 10);
    g.reZoomFactor(100);
    QCOMPARE(g.toolButton(QStringLiteral("zFactor"))->toolTip(), QStringLiteral("+/- 100"));
    int z = 0;
    g.getScaleBox()->setValue(250);
    g.zoomScale(z);
    QCOMPARE(z, 250);
}

void TstGui::zoomKeepsBothViewsAlike()
{
    // A new job made from a template that holds a survey, in a shown window:
    // the side view is on the screen, the top view's page has never been.
    const QString templ = dir + QStringLiteral("/survey.kx");
    QVERIFY(writeFile(templ, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}, {60, 10}}, {}))));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.newJob(dir + QStringLiteral("/job.vak"), templ));
    g.resize(1000, 700);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    MapView *view = g.getWorkspace()->getMapView();
    QCOMPARE(view->tabs()->currentWidget(), static_cast<QWidget *>(view->sideMap()));
    MapWidget *top = view->topMap()->mapCanvas();
    MapWidget *side = view->sideMap()->mapCanvas();
    // Zoom Layer fits the selected layer: the survey.
    auto *list = g.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
    QVERIFY(list);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto *item = dynamic_cast<VakLayerItem *>(list->topLevelItem(i));
        if (item && item->getType() == VakLayerCode::Topo)
            list->setCurrentItem(item);
    }
    QVERIFY(list->currentItem());

    const auto alike = [&](const QString &step) {
        QCoreApplication::processEvents();
        const QString where = step + QStringLiteral(": top %1x%2 at %3, side %4x%5 at %6")
                                         .arg(top->width()).arg(top->height())
                                         .arg(view->topMap()->getScaleValue())
                                         .arg(side->width()).arg(side->height())
                                         .arg(view->sideMap()->getScaleValue());
        QVERIFY2(side->width() > 400 && side->height() > 300, qPrintable(where));
        QVERIFY2(top->size() == side->size(), qPrintable(where));
        QVERIFY2(std::abs(view->topMap()->getScaleValue() / view->sideMap()->getScaleValue() - 1) < 1e-9,
                 qPrintable(where));
    };
    const auto run = [&](const char *command) {
        if (QAction *a = g.command(QString::fromLatin1(command)))
            a->trigger();
        else if (QToolButton *b = g.toolButton(QString::fromLatin1(command)))
            b->click();
        else
            QFAIL(command);
        alike(QString::fromLatin1(command));
    };
    for (const char *command : {"viewZoomLayer", "viewZoomIn", "viewZoomOut", "viewFitWidth", "zIn", "zOut"})
        run(command);
    // The fit of the whole survey reaches across the top view as it does the side view.
    int a0 = 0, b0 = 0, a1 = 0, b1 = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    run("viewZoomLayer");
    top->modelToMap(0, 0, a0, b0);
    top->modelToMap(60, 0, a1, b1);
    top->mapToScreen(a0, b0, x0, y0);
    top->mapToScreen(a1, b1, x1, y1);
    QVERIFY2(x1 - x0 > top->width() / 2, qPrintable(QStringLiteral("%1 to %2").arg(x0).arg(x1)));
    // A window made larger while the top view is hidden, then the top view shown.
    g.resize(1200, 800);
    run("viewFitWidth");
    view->tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    alike(QStringLiteral("top tab shown"));
    run("viewZoomIn");
}

void TstGui::newLayerTakesTypedName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("line feature") << int(VakLayerCode::Line) << QStringLiteral("FeatProps");
    QTest::newRow("text") << int(VakLayerCode::Text) << QStringLiteral("TextProps");
    QTest::newRow("picture") << int(VakLayerCode::Image) << QStringLiteral("ImageProps");
    QTest::newRow("obstacle") << int(VakLayerCode::Gas) << QStringLiteral("ObstProps");
    QTest::newRow("pilot bore") << int(VakLayerCode::Bore) << QStringLiteral("BoreProps");
    QTest::newRow("backream") << int(VakLayerCode::Ream) << QStringLiteral("BoreProps");
}

void TstGui::newLayerTakesTypedName()
{
    // Layer > Add Layer, the kind chosen, then the name typed as the
    // properties dialog opens, with no click into it first.
    QFETCH(int, kind);
    QFETCH(QString, dialog);
    Window w;
    GUI &g = w.gui;
    g.resize(1000, 700);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Both dialogs open for real: typing into the one that opens is the point.
    w.asker.passOn();
    VakTest::acceptNextDialog([kind](QDialog *d) {
        auto *types = d->findChild<QListWidget *>(QStringLiteral("lstLayerTypes"));
        QVERIFY(types);
        types->setCurrentRow(kind);
    });
    QString opened, focused;
    VakTest::acceptNextDialog([&](QDialog *d) {
        opened = d->objectName();
        QWidget *focus = d->focusWidget();
        QVERIFY(focus);
        focused = focus->objectName();
        QTest::keyClicks(focus, QStringLiteral("Fence"));
    });
    w.trigger("layerAdd");
    QCOMPARE(opened, dialog);
    QCOMPARE(focused, QStringLiteral("editName"));
    auto *list = g.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
    auto *item = dynamic_cast<VakLayerItem *>(list->currentItem());
    QVERIFY(item);
    QCOMPARE(item->getType(), kind);
    QCOMPARE(item->getName(), QStringLiteral("Fence"));
}

void TstGui::editToolsAreExclusive()
{
    Window w;
    GUI &g = w.gui;
    const struct {
        const char *button;
        int opCode;
    } tools[] = {{"move", MainWidget::Move}, {"add", MainWidget::Draw}, {"DEL", MainWidget::Erase},
                 {"rul", MainWidget::Ruler}, {"select", MainWidget::Select}};
    for (const auto &t : tools) {
        g.toolButton(QString::fromLatin1(t.button))->click();
        QCOMPARE(g.getWorkspace()->getOpCode(), t.opCode);
        for (const auto &other : tools)
            QCOMPARE(g.toolButton(QString::fromLatin1(other.button))->isChecked(), other.opCode == t.opCode);
    }
    g.enableSelDel();
    QVERIFY(!g.toolButton(QStringLiteral("add"))->isEnabled());
    QVERIFY(g.toolButton(QStringLiteral("DEL"))->isEnabled());
    g.enableNone();
    QVERIFY(!g.toolButton(QStringLiteral("select"))->isEnabled());
    g.enableAll();
    QVERIFY(g.toolButton(QStringLiteral("add"))->isEnabled());
}

void TstGui::toolbarFollowsTheNewWorkspace_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("load") << "load";
    QTest::newRow("File > Open") << "open";
    QTest::newRow("undo") << "undo";
    QTest::newRow("File > New") << "new";
}

void TstGui::toolbarFollowsTheNewWorkspace()
{
    QFETCH(QString, how);
    const QString site = dir + QStringLiteral("/site.vak");
    const QString other = dir + QStringLiteral("/other.vak");
    QVERIFY(writeJob(site, QStringLiteral("With a bore")));
    QVERIFY(writeJob(other, QStringLiteral("Survey only")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.autoSave();    // an undo step of the job before its bore layer
    // A bore layer made current: it imports and exports, and the draw tool is on.
    VakToolbox *tb = g.getWorkspace()->getToolbox();
    VakLayerFactory factory;
    VakLayerItem *bore = factory.createLayer(tb->listLayer, VakLayerCode::Bore);
    QVERIFY(bore);
    bore->initConnections(tb);
    tb->listLayer->setCurrentItem(bore);
    QVERIFY(g.toolButton(QStringLiteral("in"))->isEnabled());
    QVERIFY(g.toolButton(QStringLiteral("out"))->isEnabled());
    g.toolButton(QStringLiteral("add"))->click();
    QCOMPARE(g.getWorkspace()->getOpCode(), int(MainWidget::Draw));
    MainWidget *before = g.getWorkspace();

    // The job that takes its place has its survey current, which does neither.
    if (how == QLatin1String("load")) {
        QVERIFY(g.load(other));
    } else if (how == QLatin1String("open")) {
        w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + site).openFile(other);
        w.trigger("fileOpen");
    } else if (how == QLatin1String("undo")) {
        w.trigger("editUndo");
    } else {
        w.asker.saveFile(dir + QStringLiteral("/new.vak"), jobFilter);
        w.trigger("fileNew");
    }
    QCOMPARE(w.asker.pending(), 0);
    MainWidget *now = g.getWorkspace();
    QVERIFY(now != before);
    QVERIFY(!now->getToolbox()->canImport());
    QVERIFY(!g.toolButton(QStringLiteral("in"))->isEnabled());
    QVERIFY(!g.toolButton(QStringLiteral("out"))->isEnabled());
    // The select tool is on, in the new workspace, with its cursor.
    QVERIFY(g.toolButton(QStringLiteral("select"))->isChecked());
    QVERIFY(!g.toolButton(QStringLiteral("add"))->isChecked());
    QCOMPARE(now->getOpCode(), int(MainWidget::Select));
    for (VakMapFrame *frame : {static_cast<VakMapFrame *>(now->getMapView()->topMap()),
                               static_cast<VakMapFrame *>(now->getMapView()->sideMap())}) {
        QVERIFY(frame->mapCanvas()->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(frame->mapCanvas()->cursor().shape(), Qt::ArrowCursor);
    }
    QVERIFY(w.alerts().isEmpty());

    // The tool bar follows the new workspace from now on.
    VakToolbox *nowTb = now->getToolbox();
    VakLayerItem *again = factory.createLayer(nowTb->listLayer, VakLayerCode::Bore);
    again->initConnections(nowTb);
    nowTb->listLayer->setCurrentItem(again);
    QVERIFY(g.toolButton(QStringLiteral("in"))->isEnabled());
    QFile::remove(QStringLiteral("newfile.vak"));
}

void TstGui::loadOpensAFreshWorkspace()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Site A")));
    Window w;
    GUI &g = w.gui;
    g.autoSave();
    QCOMPARE(g.undoCount(), 1);
    QPointer<MainWidget> before = g.getWorkspace();

    QVERIFY(g.load(site));
    QVERIFY(!before);    // the old workspace is gone
    QCOMPARE(g.centralWidget(), g.getWorkspace());
    QCOMPARE(g.getFileName(), site);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("Site A"));
    QCOMPARE(g.windowTitle(), QStringLiteral("Vak \"Site A\""));
    QCOMPARE(g.undoCount(), 0);
    QVERIFY(!g.command(QStringLiteral("editUndo"))->isEnabled());
    QCOMPARE(w.status(), QStringLiteral("Ready"));
    QVERIFY(w.alerts().isEmpty());

    // The new workspace is connected: a change saves and takes a snapshot.
    g.getWorkspace()->setJobName(QStringLiteral("Site B"));
    QCOMPARE(g.undoCount(), 1);
    QCOMPARE(g.snapshotNames(), QStringList{site + QStringLiteral(".0")});
    QCOMPARE(jobNameIn(site + QStringLiteral(".0")), QStringLiteral("Site A"));
    QFile::remove(QStringLiteral("newfile.vak"));
}

void TstGui::failedLoadKeepsTheOpenJob_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("throughOpen");
    QTest::newRow("text file") << QByteArray("hello, this is not a job\n") << false;
    QTest::newRow("text file, File > Open") << QByteArray("hello, this is not a job\n") << true;
    QByteArray future;
    {
        QDataStream s(&future, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_2_1);
        s << QStringLiteral("Vak") << qint32(2051);
    }
    QTest::newRow("unknown version") << future << true;
}

void TstGui::failedLoadKeepsTheOpenJob()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, throughOpen);
    const QString site = dir + QStringLiteral("/site.vak");
    const QString foreign = dir + QStringLiteral("/foreign.vak");
    QVERIFY(writeJob(site, QStringLiteral("Kept")));
    QVERIFY(writeFile(foreign, bytes));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.getWorkspace()->setJobName(QStringLiteral("Kept, renamed in memory"));
    MainWidget *open = g.getWorkspace();
    const int widgets = g.findChildren<MainWidget *>().size();

    if (throughOpen) {
        w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + site).openFile(foreign);
        w.trigger("fileOpen");
        QCOMPARE(w.asker.pending(), 0);
    } else {
        QVERIFY(!g.load(foreign));
    }
    QCOMPARE(w.alerts().size(), 1);
    QVERIFY(w.alerts().first().startsWith(QStringLiteral("Could not load ") + foreign));
    QCOMPARE(g.getWorkspace(), open);
    QCOMPARE(g.centralWidget(), open);
    QCOMPARE(g.getFileName(), site);
    // The job in memory stays, also its change not yet in the file.
    QCOMPARE(open->getJobName(), QStringLiteral("Kept, renamed in memory"));
    QCOMPARE(g.findChildren<MainWidget *>().size(), widgets);    // the failed one is gone
    QCOMPARE(readFile(foreign), bytes);
}

void TstGui::openCancelledOrFailedKeepsUndo()
{
    const QString site = dir + QStringLiteral("/site.vak");
    const QString other = dir + QStringLiteral("/other.vak");
    QVERIFY(writeJob(site, QStringLiteral("One")));
    QVERIFY(writeJob(other, QStringLiteral("Two")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.getWorkspace()->setJobName(QStringLiteral("One b"));
    QCOMPARE(g.undoCount(), 1);

    w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + site).openFile(QString());
    w.trigger("fileOpen");    // cancelled
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(g.undoCount(), 1);

    w.asker.answer(QMessageBox::Yes, QStringLiteral("Save changes to ") + site)
        .openFile(dir + QStringLiteral("/other"));    // ".vak" is added
    w.trigger("fileOpen");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(g.getFileName(), other);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("Two"));
    QCOMPARE(g.undoCount(), 0);
    QVERIFY(!QFile::exists(site + QStringLiteral(".0")));
    QCOMPARE(jobNameIn(site), QStringLiteral("One b"));    // saved on Yes
}

void TstGui::changeReachesJobFileOnceMade()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Before")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    MainWidget *ws = g.getWorkspace();
    ws->setJobName(QStringLiteral("After"));
    // The autosave came before the change; the job file catches up as soon as
    // the change is made, not 42 s later.
    QCOMPARE(jobNameIn(site), QStringLiteral("Before"));
    QTRY_COMPARE_WITH_TIMEOUT(jobNameIn(site), QStringLiteral("After"), 2000);
    QCOMPARE(readFile(site), ws->jobBytes());
    QCOMPARE(g.undoCount(), 1);    // the catching-up save pushes no snapshot
}

void TstGui::changeThroughADialogReachesJobFile()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Dialogs")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    QTRY_COMPARE_WITH_TIMEOUT(g.undoCount(), 1, 5000);    // the rescale after the load
    QCOMPARE(surveyIn(site), QStringLiteral("Topography, 0 points"));

    // Layer > Edit: the survey renamed in its properties dialog. The autosave
    // came before the dialog; the change is made when it closes. Both dialogs
    // open for real: the save must wait for a real modal window.
    w.asker.passOn();
    auto rename = VakTest::onNextModal([](QWidget *m) {
        auto *d = qobject_cast<VakTopoProps *>(m);
        QVERIFY(d);
        d->editName->selectAll();
        QTest::keyClicks(d->editName, QStringLiteral("River survey"));
        QTest::keyClick(d->editName, Qt::Key_Return);
    });
    w.trigger("layerEdit");
    QVERIFY(rename.shown());
    QCOMPARE(g.getWorkspace()->getToolbox()->topoLayerItem()->getTitle(), QStringLiteral("River survey"));
    QTRY_COMPARE_WITH_TIMEOUT(surveyIn(site), QStringLiteral("River survey, 0 points"), 1000);

    // Edit > Add Item: a survey point through its dialog.
    auto add = VakTest::onNextModal([](QWidget *m) {
        auto *d = qobject_cast<VakTopoEdit *>(m);
        QVERIFY(d);
        d->spinAway->selectAll();
        QTest::keyClicks(d->spinAway, QStringLiteral("12"));
        QTest::keyClick(d->spinAway, Qt::Key_Return);
    });
    w.trigger("editAdd");
    QVERIFY(add.shown());
    QCOMPARE(g.getWorkspace()->getToolbox()->topoLayerItem()->count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(surveyIn(site), QStringLiteral("River survey, 1 points"), 1000);
    QCOMPARE(readFile(site), g.getWorkspace()->jobBytes());
    QCOMPARE(g.undoCount(), 3);
    QVERIFY(w.alerts().isEmpty());
}

void TstGui::autosaveSnapshotsAndUndo()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Before")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.autoSave();    // what the rescale after a load does
    MainWidget *ws = g.getWorkspace();
    ws->setJobName(QStringLiteral("After"));
    QCOMPARE(g.snapshotNames(), QStringList({site + ".0", site + ".1"}));
    QCOMPARE(jobNameIn(site + ".1"), QStringLiteral("Before"));
    QVERIFY(g.command(QStringLiteral("editUndo"))->isEnabled());

    // Undo restores the state before the last change and removes its snapshot.
    w.trigger("editUndo");
    QVERIFY(g.getWorkspace() != nullptr);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("Before"));
    QCOMPARE(g.windowTitle(), QStringLiteral("Vak \"Before\""));
    QVERIFY(!QFile::exists(site + ".1"));
    QCOMPARE(g.undoCount(), 1);
    QCOMPARE(g.getFileName(), site);
    QVERIFY(w.alerts().isEmpty());

    // The restored workspace is connected: the next snapshot reuses number 1.
    g.getWorkspace()->setJobName(QStringLiteral("Again"));
    QCOMPARE(g.snapshotNames(), QStringList({site + ".0", site + ".1"}));
    QCOMPARE(jobNameIn(site), QStringLiteral("Before"));

    w.trigger("editUndo");
    w.trigger("editUndo");
    QCOMPARE(g.undoCount(), 0);
    QVERIFY(!g.command(QStringLiteral("editUndo"))->isEnabled());
    MainWidget *last = g.getWorkspace();
    g.onUndo();    // nothing left: nothing happens
    QCOMPARE(g.getWorkspace(), last);

    // A snapshot whose file has gone is refused, not read as an empty job.
    g.getWorkspace()->setJobName(QStringLiteral("Third"));
    QVERIFY(QFile::remove(g.snapshotNames().last()));
    last = g.getWorkspace();
    g.onUndo();
    QCOMPARE(g.getWorkspace(), last);
    QCOMPARE(last->getJobName(), QStringLiteral("Third"));
    QCOMPARE(w.alerts().size(), 1);
    QCOMPARE(g.undoCount(), 0);
}

void TstGui::undoKeepsTheView()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("View")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.getWorkspace()->setGrid(1000);
    g.getWorkspace()->setScale(77);
    g.getWorkspace()->panTo(5.0, 1.0, 2.0);
    QCOMPARE(g.undoCount(), 3);
    double awayBefore = 0, elevationBefore = 0;
    g.getWorkspace()->getMapView()->sideMap()->getCenter(awayBefore, elevationBefore);
    w.trigger("editUndo");
    MainWidget *ws = g.getWorkspace();
    QCOMPARE(ws->getGridSize(), 1000);
    QCOMPARE(ws->getMapView()->sideMap()->getScale(), 77);
    double away = 0, elevation = 0;
    ws->getMapView()->sideMap()->getCenter(away, elevation);
    // The centre is kept to the pixel.
    QVERIFY2(qAbs(away - awayBefore) < 0.1 && qAbs(awayBefore - 5.0) < 0.1, qPrintable(QString::number(away)));
    QVERIFY(qAbs(elevation - elevationBefore) < 0.1 && qAbs(elevationBefore - 2.0) < 0.1);
    // Restoring the view took no snapshot.
    QCOMPARE(g.undoCount(), 2);
}

// Undo while a bore records from a display: the restored bore takes over the
// link, port open, with no message, answers the display's next store and is
// saved as connected.
void TstGui::undoKeepsTheDisplayLink()
{
    constexpr int port = 7;
    VakTest::SimDisplay display(port);
    QVERIFY(display.isValid());
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeFile(site, jobWithLinkedBore(port)));
    Window w;
    GUI &g = w.gui;
    // No message box may open; one that does fails the test and is closed.
    VakTest::ModalAnswer noBox = VakTest::onNextModal(
        [](QWidget *box) {
            const auto *m = qobject_cast<QMessageBox *>(box);
            QFAIL(qPrintable(QStringLiteral("A box opened: ") + (m ? m->text() : box->objectName())));
        },
        60000);
    VakTest::AtScopeEnd withdraw([&] { noBox.cancel(); });

    QVERIFY(g.load(site));
    BoreDoc *bore = boreOf(g);
    QVERIFY(bore && bore->isConnected());
    QCOMPARE(VakTest::toHex(storeFromDisplay(display)), QStringLiteral("00 00"));
    QCOMPARE(int(bore->recordedPipes().size()), 1);

    // A change after the pipe, undone: the bore with its pipe comes back.
    MainWidget *before = g.getWorkspace();
    g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
    w.trigger("editUndo");
    QVERIFY(g.getWorkspace() != before);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("River crossing"));
    bore = boreOf(g);
    QVERIFY(bore);
    QCOMPARE(int(bore->recordedPipes().size()), 1);
    QVERIFY(bore->isConnected());
    QCOMPARE(w.alerts(), QStringList());

    // The display's next store reaches the restored bore: one pipe before it.
    QCOMPARE(VakTest::toHex(storeFromDisplay(display)), QStringLiteral("01 00"));
    QCOMPARE(int(bore->recordedPipes().size()), 2);
    QVERIFY(bore->isConnected());
    // The store saved the job, still linked to the display.
    const QByteArray saved = readFile(site);
    QVERIFY(saved.contains(boreHead(QStringLiteral("Drill"), true, port)));
    QVERIFY(!saved.contains(boreHead(QStringLiteral("Drill"), false, port)));
    QVERIFY(!noBox.shown());
}

void TstGui::snapshotNeverReplacesAFile()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Job")));
    QVERIFY(writeFile(site + ".0", "somebody else's file"));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.autoSave();
    QCOMPARE(g.snapshotNames(), QStringList{site + ".1"});
    QCOMPARE(readFile(site + ".0"), QByteArray("somebody else's file"));
    QVERIFY(g.load(site));    // drops the undo steps with their files
    QVERIFY(!QFile::exists(site + ".1"));
    QCOMPARE(readFile(site + ".0"), QByteArray("somebody else's file"));
}

void TstGui::rescaleAfterLoadSavesAndSnapshots()
{
    const QString site = dir + QStringLiteral("/site.vak");
    // An older version: the rescale rewrites it in the current one.
    QByteArray old;
    {
        QDataStream s(&old, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_2_1);
        s << QStringLiteral("Vak") << qint32(2048) << QStringLiteral("Old") << qint32(0);
    }
    QVERIFY(writeFile(site, old));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    QCOMPARE(g.undoCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(g.undoCount(), 1, 5000);
    QCOMPARE(g.snapshotNames(), QStringList{site + ".0"});
    const QByteArray now = readFile(site);
    QCOMPARE(now.mid(10, 4), QByteArray::fromHex("00000802"));    // version 2050 after "Vak"
    QCOMPARE(jobNameIn(site), QStringLiteral("Old"));
}

void TstGui::failedSaveIsToldOnceAndRetried()
{
    // A path whose parent is a regular file cannot be written, even as root.
    const QString blocker = dir + QStringLiteral("/plain");
    QVERIFY(writeFile(blocker, "x"));
    const QString bad = blocker + QStringLiteral("/job.vak");
    const QString good = dir + QStringLiteral("/job.vak");
    Window w;
    GUI &g = w.gui;
    MainWidget *ws = g.getWorkspace();

    QVERIFY(!g.setFileAndSave(bad, true));
    QCOMPARE(w.alerts().size(), 1);
    QVERIFY(w.alerts().first().contains(bad));
    QVERIFY(w.status() != QStringLiteral("Ready"));
    QVERIFY(w.status().contains(bad));
    // The timer and every change keep trying without another box.
    QVERIFY(!g.saveDoc());
    ws->setJobName(QStringLiteral("Changed"));
    ws->setGrid(2000);
    QCOMPARE(g.undoCount(), 0);    // no snapshot could be written either
    QCOMPARE(w.alerts().size(), 2);  // once for the job file, once for the undo step
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(ws->getJobName(), QStringLiteral("Changed"));
    // File > Save always says how it went.
    w.trigger("fileSave");
    QCOMPARE(w.alerts().size(), 3);

    // Once the file can be written again, all is well and the next failure is told.
    QVERIFY(g.setFileAndSave(good, false));
    QCOMPARE(w.status(), QStringLiteral("Ready"));
    QCOMPARE(jobNameIn(good), QStringLiteral("Changed"));
    QVERIFY(!g.setFileAndSave(bad, false));
    QCOMPARE(w.alerts().size(), 4);
}

void TstGui::saveAs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("replace");
    QTest::newRow("no extension") << "job" << "job.vak" << false << false;
    QTest::newRow("other extension") << "job.txt" << "job.txt.vak" << false << false;
    QTest::newRow("dotted folder") << "my.jobs/job" << "my.jobs/job.vak" << false << false;
    QTest::newRow("exists, No") << "job.vak" << "job.vak" << true << false;
    QTest::newRow("exists, Yes") << "job.vak" << "job.vak" << true << true;
    QTest::newRow("exists after the extension, No") << "job" << "job.vak" << true << false;
    QTest::newRow("exists after the extension, Yes") << "job" << "job.vak" << true << true;
}

void TstGui::saveAs()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/my.jobs")));
    const QString target = dir + QLatin1Char('/') + written;
    if (exists)
        QVERIFY(writeFile(target, "precious"));
    Window w;
    GUI &g = w.gui;
    g.getWorkspace()->setJobName(QStringLiteral("Saved as"));
    const QString before = g.getFileName();
    w.asker.saveFile(dir + QLatin1Char('/') + typed, jobFilter);
    if (exists)
        w.asker.answer(replace ? QMessageBox::Yes : QMessageBox::No,
                       QStringLiteral("Vakmar Warning: ") + target + QStringLiteral("\nexists... Overwrite?"));
    w.trigger("fileSaveAs");
    QCOMPARE(w.asker.pending(), 0);
    if (exists && !replace) {
        QCOMPARE(readFile(target), QByteArray("precious"));
        QCOMPARE(g.getFileName(), before);
    } else {
        QCOMPARE(jobNameIn(target), QStringLiteral("Saved as"));
        QCOMPARE(g.getFileName(), target);
        QCOMPARE(w.status(), QStringLiteral("Ready"));
    }
    QFile::remove(QStringLiteral("newfile.vak"));
}

void TstGui::exportAs_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg named png") << "JPEG image (*.jpg)" << "plan.png" << "plan.png.jpg" << QByteArray("jpeg");
    QTest::newRow("png") << "PNG image (*.png)" << "plan" << "plan.png" << QByteArray("png");
    QTest::newRow("dxf") << "CAD drawing (*.dxf)" << "drawing" << "drawing.dxf" << QByteArray("dxf");
}

void TstGui::exportAs()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    const QString target = dir + QLatin1Char('/') + written;
    Window w;
    GUI &g = w.gui;
    g.resize(800, 600);

    // An existing file is asked about; No leaves it.
    QVERIFY(writeFile(target, "precious"));
    w.asker.saveFile(dir + QLatin1Char('/') + typed, filter)
        .answer(QMessageBox::No, target + QStringLiteral("\nexists... Overwrite?"));
    w.trigger("fileExport");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(readFile(target), QByteArray("precious"));

    // Nothing is asked then: a question would fail the script.
    QVERIFY(QFile::remove(target));
    w.asker.saveFile(dir + QLatin1Char('/') + typed, filter);
    w.trigger("fileExport");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(QFile::exists(target), qPrintable(target));
    if (format == "dxf")
        QVERIFY(readFile(target).startsWith("999\nVAKMAR\n 0 \nSECTION\n"));
    else
        QCOMPARE(QImageReader(target).format(), format);
    QVERIFY(w.alerts().isEmpty());
    QCOMPARE(w.status(), QStringLiteral("Ready"));

    // An export that cannot be written says so.
    const QString blocker = dir + QStringLiteral("/plain");
    QVERIFY(writeFile(blocker, "x"));
    w.asker.saveFile(blocker + QLatin1Char('/') + typed, filter);
    w.trigger("fileExport");
    QCOMPARE(w.alerts().size(), 1);
    QVERIFY(w.status() != QStringLiteral("Ready"));
}

void TstGui::newDocument()
{
    const QString site = dir + QStringLiteral("/site.vak");
    const QString taken = dir + QStringLiteral("/taken.vak");
    const QString fresh = dir + QStringLiteral("/fresh.vak");
    QVERIFY(writeJob(site, QStringLiteral("Old job")));
    QVERIFY(writeFile(taken, "precious"));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    g.getWorkspace()->setJobName(QStringLiteral("Old job, changed"));
    QCOMPARE(g.undoCount(), 1);

    // Cancelled: the job stays open, saved.
    MainWidget *ws = g.getWorkspace();
    w.asker.saveFile(QString());
    w.trigger("fileNew");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(jobNameIn(site), QStringLiteral("Old job, changed"));

    // An existing name and No asks again; the next name makes the new job.
    w.asker.saveFile(dir + QStringLiteral("/taken"), jobFilter)
        .answer(QMessageBox::No, taken + QStringLiteral("\nexists... Overwrite?"))
        .saveFile(fresh, jobFilter);
    w.trigger("fileNew");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(readFile(taken), QByteArray("precious"));
    QCOMPARE(g.getFileName(), fresh);
    QVERIFY(g.getWorkspace() != ws);
    QCOMPARE(jobNameIn(fresh), g.getWorkspace()->getJobName());
    QVERIFY(g.getWorkspace()->getJobName() != QStringLiteral("Old job, changed"));
    // The undo steps of the old job stay; Undo brings its newest one back.
    QCOMPARE(g.undoCount(), 1);
    QVERIFY(g.command(QStringLiteral("editUndo"))->isEnabled());
    w.trigger("editUndo");
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("Old job"));
    QCOMPARE(g.getFileName(), fresh);

    // A new job that cannot be written keeps the open one.
    const QString blocker = dir + QStringLiteral("/plain");
    QVERIFY(writeFile(blocker, "x"));
    ws = g.getWorkspace();
    w.asker.saveFile(blocker + QStringLiteral("/new.vak"), jobFilter);
    w.trigger("fileNew");
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(g.getFileName(), fresh);
    QCOMPARE(w.alerts().size(), 1);
}

void TstGui::newJobFromTemplate()
{
    const QString templ = dir + QStringLiteral("/template.kx");
    const QString job = dir + QStringLiteral("/job.vak");
    QVERIFY(writeJob(templ, QStringLiteral("From the template")));
    const QByteArray templateBytes = readFile(templ);
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.newJob(job, templ));
    QCOMPARE(g.getFileName(), job);
    QCOMPARE(jobNameIn(job), QStringLiteral("From the template"));
    QCOMPARE(g.undoCount(), 0);
    QCOMPARE(readFile(templ), templateBytes);

    // The steps a start-up sequence takes: the job properties run as a dialog.
    QStringList dialogs;
    w.asker.dialog([&dialogs](QDialog &d) {
        dialogs << d.objectName();
        return int(QDialog::Rejected);
    });
    g.jobProperties();
    QCOMPARE(dialogs, QStringList{QStringLiteral("jobprops")});
    QVERIFY(g.setFileAndSave(job, true));
    QCOMPARE(g.undoCount(), 0);
    // The rescale of the template's load goes to the new job's file.
    QTRY_COMPARE_WITH_TIMEOUT(g.undoCount(), 1, 5000);
    QCOMPARE(g.snapshotNames(), QStringList{job + ".0"});
    QCOMPARE(readFile(templ), templateBytes);
}

void TstGui::backupNames_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << "site.vak" << QStringList() << "siteOriginal1.vak";
    QTest::newRow("first taken") << "site.vak" << QStringList{"siteOriginal1.vak"} << "siteOriginal2.vak";
    QTest::newRow("last dot") << "site.v2.vak" << QStringList() << "site.v2Original1.vak";
    QTest::newRow("dotted folder, no extension") << "my.jobs/site" << QStringList() << "";
    QTest::newRow("dotted folder") << "my.jobs/site.vak" << QStringList() << "my.jobs/siteOriginal1.vak";
    QTest::newRow("other extension, taken with .vak")
        << "site.txt" << QStringList{"siteOriginal1.txt.vak"} << "siteOriginal2.txt";
}

void TstGui::backupNames()
{
    QFETCH(QString, job);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/my.jobs")));
    for (const QString &p : present)
        QVERIFY(writeFile(dir + QLatin1Char('/') + p, "x"));
    Window w;
    GUI &g = w.gui;
    g.setFileAndSave(dir + QLatin1Char('/') + job, true);
    QString name = QStringLiteral("stale");
    g.getUnusedBackupFilename(QStringLiteral("Original"), name);
    QCOMPARE(name, expected.isEmpty() ? QString() : dir + QLatin1Char('/') + expected);
    QVERIFY(!name.isNull());
}

void TstGui::saveBackup_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("replace");    // the user agreed to replace the file
    QTest::addColumn<bool>("saved");
    QTest::newRow("vak") << "b.vak" << "b.vak" << false << false << true;
    QTest::newRow("appended") << "b" << "b.vak" << false << false << true;
    QTest::newRow("exists") << "b.vak" << "b.vak" << true << false << false;
    QTest::newRow("exists, replace agreed") << "b.vak" << "b.vak" << true << true << true;
    QTest::newRow("exists after the extension") << "b" << "b.vak" << true << false << false;
    // The user agreed to replace "b", not "b.vak".
    QTest::newRow("exists after the extension, replace agreed") << "b" << "b.vak" << true << true << false;
    QTest::newRow("the job's own file, replace agreed") << "site.vak" << "site.vak" << true << true << false;
    QTest::newRow("a folder, replace agreed") << "folder.vak" << "folder.vak" << true << true << false;
    QTest::newRow("cannot be written") << "plain/b.vak" << "plain/b.vak" << false << false << false;
}

void TstGui::saveBackup()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    QFETCH(bool, saved);
    QVERIFY(writeFile(dir + QStringLiteral("/plain"), "x"));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/folder.vak")));
    const QString target = dir + QLatin1Char('/') + written;
    const QString job = dir + QStringLiteral("/site.vak");
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.setFileAndSave(job, true));
    g.getWorkspace()->setJobName(QStringLiteral("Backed up"));
    if (exists && target != job && !QFileInfo(target).isDir())
        QVERIFY(writeFile(target, "precious"));
    const QByteArray before = QFileInfo(target).isFile() ? readFile(target) : QByteArray();
    QString name = dir + QLatin1Char('/') + given;
    g.saveBackup(name, replace);
    if (saved) {
        QCOMPARE(name, target);
        QCOMPARE(jobNameIn(target), QStringLiteral("Backed up"));
        QCOMPARE(w.status(), QStringLiteral("Ready"));
    } else {
        QCOMPARE(name, QString());
        QVERIFY(w.status() != QStringLiteral("Ready"));
        if (QFileInfo(target).isFile())
            QCOMPARE(readFile(target), before);
    }
    QCOMPARE(g.getFileName(), job);
    QCOMPARE(g.undoCount(), 1);
    QString none;
    g.saveBackup(none, true);    // no name could be made: nothing happens
    QVERIFY(none.isEmpty());
}

void TstGui::exitAsksAndRemovesSnapshots()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Exit")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    w.trigger("fileExit");    // nothing to undo: nothing asked (a question fails the script)

    g.getWorkspace()->setJobName(QStringLiteral("Exit 2"));
    g.getWorkspace()->setJobName(QStringLiteral("Exit 3"));
    const QStringList snaps = g.snapshotNames();
    QCOMPARE(snaps.size(), 2);
    w.asker.answer(QMessageBox::Yes, QStringLiteral("Save changes to ") + site);
    w.trigger("fileExit");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(g.undoCount(), 0);
    for (const QString &s : snaps)
        QVERIFY(!QFile::exists(s));
    QCOMPARE(jobNameIn(site), QStringLiteral("Exit 3"));

    // The window's end asks too when there is something to undo.
    auto other = std::make_unique<GUI>(QStringLiteral("Vak"));
    other->getAutosaveTimer()->stop();
    QVERIFY(other->load(site));
    other->autoSave();
    const QString snap = other->snapshotNames().first();
    QVERIFY(QFile::exists(snap));
    w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + site);
    other.reset();
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY(!QFile::exists(snap));
    QFile::remove(QStringLiteral("newfile.vak"));
}

void TstGui::failedSaveOnTheWayOutKeepsTheJob_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("folderGone");
    QTest::newRow("Exit, folder gone") << "fileExit" << true;
    QTest::newRow("Exit, file blocked") << "fileExit" << false;
    QTest::newRow("New, folder gone") << "fileNew" << true;
    QTest::newRow("New, file blocked") << "fileNew" << false;
    QTest::newRow("Open, folder gone") << "fileOpen" << true;
    QTest::newRow("Open, file blocked") << "fileOpen" << false;
}

void TstGui::failedSaveOnTheWayOutKeepsTheJob()
{
    QFETCH(QString, command);
    QFETCH(bool, folderGone);
    // The job lives on a stick that is pulled, or its file can no longer be
    // replaced (a folder has taken its name).
    const QString stick = dir + QStringLiteral("/stick");
    QVERIFY(QDir().mkpath(stick));
    const QString site = stick + QStringLiteral("/site.vak");
    const QString other = dir + QStringLiteral("/other.vak");
    const QString fresh = dir + QStringLiteral("/fresh.vak");
    QVERIFY(writeJob(site, QStringLiteral("Before")));
    QVERIFY(writeJob(other, QStringLiteral("Other")));
    Window w;
    GUI &g = w.gui;
    g.show();
    QVERIFY(g.load(site));
    QTRY_COMPARE_WITH_TIMEOUT(g.undoCount(), 1, 5000);    // the rescale after the load
    g.getWorkspace()->setJobName(QStringLiteral("Edited"));
    g.getWorkspace()->setGrid(2000);
    QTRY_COMPARE_WITH_TIMEOUT(jobNameIn(site), QStringLiteral("Edited"), 2000);
    MainWidget *ws = g.getWorkspace();
    const QByteArray bytes = ws->jobBytes();
    const QStringList snaps = g.snapshotNames();
    QCOMPARE(snaps.size(), 3);
    if (folderGone) {
        QVERIFY(QDir(stick).removeRecursively());
    } else {
        QVERIFY(QFile::remove(site));
        QVERIFY(QDir().mkdir(site));
    }
    QMap<QString, QByteArray> snapBytes;
    for (const QString &s : snaps)
        snapBytes[s] = QFile::exists(s) ? readFile(s) : QByteArray();
    // The periodic save fails first and is told once.
    QVERIFY(!g.saveDoc());
    QCOMPARE(w.alerts().size(), 1);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Exit and Open ask first; New saves the job it leaves at once. The
        // user is asked for no file after the failure: the script would fail.
        if (command != QLatin1String("fileNew"))
            w.asker.answer(QMessageBox::Yes, QStringLiteral("Save changes to ") + site);
        w.trigger(command.toLatin1().constData());
        QCOMPARE(w.asker.pending(), 0);
        // Told every time, and nothing more happens.
        QCOMPARE(w.alerts().size(), 1 + attempt);
        QVERIFY(w.alerts().last().contains(site));
        QVERIFY(g.isVisible());
        QCOMPARE(g.getWorkspace(), ws);
        QCOMPARE(g.centralWidget(), ws);
        QCOMPARE(g.getFileName(), site);
        QCOMPARE(ws->jobBytes(), bytes);
        QCOMPARE(g.snapshotNames(), snaps);
        QVERIFY(g.command(QStringLiteral("editUndo"))->isEnabled());
        for (const QString &s : snaps)
            QCOMPARE(QFile::exists(s) ? readFile(s) : QByteArray(), snapBytes.value(s));
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(jobNameIn(other), QStringLiteral("Other"));
    }
    // The close box is the same way out.
    w.asker.answer(QMessageBox::Yes, QStringLiteral("Save changes to ") + site);
    QVERIFY(!g.close());
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY(g.isVisible());
    QCOMPARE(w.alerts().size(), 4);
    QCOMPARE(g.snapshotNames(), snaps);

    // Save As keeps the job under another name.
    const QString rescue = dir + QStringLiteral("/rescue.vak");
    w.asker.saveFile(rescue, jobFilter);
    w.trigger("fileSaveAs");
    QCOMPARE(readFile(rescue), bytes);
    QCOMPARE(g.getFileName(), rescue);

    // The close box asks as Exit does; No closes the window and drops the undo steps.
    w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + rescue);
    QVERIFY(g.close());
    QVERIFY(!g.isVisible());
    QCOMPARE(g.undoCount(), 0);
}

void TstGui::exceptionInACommandIsShown()
{
    Window w;
    GUI &g = w.gui;
    g.setFileAndSave(dir + QStringLiteral("/site.vak"), true);
    w.asker.dialog([](QDialog &) -> int { throw "the layer factory broke"; });
    w.trigger("layerAdd");
    QCOMPARE(w.alerts().size(), 1);
    QVERIFY(w.alerts().first().contains(QStringLiteral("the layer factory broke")));
    // The window still works.
    g.getWorkspace()->setJobName(QStringLiteral("Still here"));
    QVERIFY(g.saveDoc());
}

void TstGui::boxesAsShown_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");    // its start; %1: the case's folder
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");    // NoButton: as Qt chooses
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("replace, Escape: No") << "export" << int(QMessageBox::Warning) << "Vakmar Warning"
                                         << "%1/site.dxf\nexists... Overwrite?" << yesNo << int(QMessageBox::No);
    QTest::newRow("save changes on Exit") << "exit" << int(QMessageBox::Information) << "Vak"
                                          << "Save changes to %1/site.vak" << yesNo << int(QMessageBox::Yes);
    QTest::newRow("could not load") << "load" << int(QMessageBox::Critical) << "Vak"
                                    << "Could not load %1/site.dxf\n" << int(QMessageBox::Ok)
                                    << int(QMessageBox::NoButton);
}

// The boxes as Qt shows them when no script answers: icon, caption, text,
// buttons and default button; Escape closes them, a question with No.
void TstGui::boxesAsShown()
{
    QFETCH(QString, how);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    const QString site = dir + QStringLiteral("/site.vak");
    const QString drawing = dir + QStringLiteral("/site.dxf");
    QVERIFY(writeJob(site, QStringLiteral("Boxes")));
    QVERIFY(writeFile(drawing, "precious"));
    GUI g(QStringLiteral("Vak"));
    g.getAutosaveTimer()->stop();
    QVERIFY(g.load(site));
    g.getWorkspace()->setJobName(QStringLiteral("Changed"));    // an undo step: Exit asks
    QCOMPARE(g.undoCount(), 1);

    auto box = VakTest::onNextModal([&](QWidget *m) {
        auto *b = qobject_cast<QMessageBox *>(m);
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), static_cast<QWidget *>(&g));
        QCOMPARE(int(b->icon()), icon);
        QCOMPARE(b->windowTitle(), caption);
        QVERIFY2(b->text().startsWith(text.arg(dir)), qPrintable(b->text()));
        QCOMPARE(int(b->standardButtons()), buttons);
        if (defaultButton != QMessageBox::NoButton)
            QCOMPARE(b->defaultButton(), b->button(QMessageBox::StandardButton(defaultButton)));
        QTest::keyClick(b, Qt::Key_Escape);
    });
    if (how == QLatin1String("export"))
        QVERIFY(!g.exportDXF(drawing));    // No: not replaced
    else if (how == QLatin1String("exit"))
        g.command(QStringLiteral("fileExit"))->trigger();
    else
        QVERIFY(!g.load(drawing));
    QVERIFY(box.shown());
    QCOMPARE(readFile(drawing), QByteArray("precious"));
    QVERIFY(g.setFileAndSave(site, true));    // no undo steps: the end asks nothing
}

QTEST_MAIN(TstGui)
#include "tst_gui.moc"
