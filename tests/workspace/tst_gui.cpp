#include "gui.h"

#include "boredoc.h"
#include "dataorv.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "mapview.h"
#include "profilemap.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "vakmapframe.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeySequence>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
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

// A main window whose dialogs are answered from queues and whose messages are
// kept. An empty queue answers "cancel" / "No"; nothing modal ever opens.
struct Window {
    GUI gui{QStringLiteral("Vak")};
    QStringList saveNames;    // answers of the save-file dialog
    QStringList saveFilters;  // the filter chosen with each (default: the first offered)
    QStringList openNames;
    QList<bool> answers;      // Yes/No answers
    QStringList questions;    // texts asked
    QStringList alerts;       // texts of the critical boxes
    QStringList dialogs;      // object names of the modal dialogs run

    Window()
    {
        gui.chooseSaveFile = [this](const QString &, const QString &filter, QString *selected) {
            if (saveNames.isEmpty())
                return QString();
            const QString chosen = saveFilters.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0)
                                                         : saveFilters.takeFirst();
            if (selected)
                *selected = chosen;
            return saveNames.takeFirst();
        };
        gui.chooseOpenFile = [this](const QString &) {
            return openNames.isEmpty() ? QString() : openNames.takeFirst();
        };
        gui.askYesNo = [this](const QString &, const QString &text, bool) {
            questions << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        gui.alert = [this](const QString &, const QString &text) { alerts << text; };
        gui.runDialog = [this](QDialog *d) {
            dialogs << d->objectName();
            return int(QDialog::Rejected);
        };
        gui.openManual = [](const QUrl &) {};
        gui.getAutosaveTimer()->stop();
    }
    ~Window() { gui.askYesNo = [](const QString &, const QString &, bool) { return false; }; }

    QString status() { return gui.statusBar()->currentMessage(); }
    void trigger(const char *name)
    {
        QAction *a = gui.command(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }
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
    void initTestCase();
    void init();
    void cleanup();
    void buildsTheWindow();
    void shortcutsAreRealKeys_data();
    void shortcutsAreRealKeys();
    void zoomFactorCycles();
    void editToolsAreExclusive();
    void loadOpensAFreshWorkspace();
    void failedLoadKeepsTheOpenJob_data();
    void failedLoadKeepsTheOpenJob();
    void openCancelledOrFailedKeepsUndo();
    void autosaveSnapshotsAndUndo();
    void changeReachesJobFileOnceMade();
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
    void exceptionInACommandIsShown();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    QString dir;    // a fresh folder for each test
    int serial = 0;
};

void TstGui::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    VakLayerKinds::registerAll();
}

void TstGui::init()
{
    dir = work->filePath(QStringLiteral("case%1").arg(++serial));
    QVERIFY(QDir().mkpath(dir));
}

void TstGui::cleanup()
{
    QDir(dir).removeRecursively();
}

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
    QVERIFY(w.alerts.isEmpty());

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
        w.openNames << foreign;
        w.trigger("fileOpen");
    } else {
        QVERIFY(!g.load(foreign));
    }
    QCOMPARE(w.alerts.size(), 1);
    QVERIFY(w.alerts.first().startsWith(QStringLiteral("Could not load ") + foreign));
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

    w.answers << false;
    w.trigger("fileOpen");    // cancelled
    QCOMPARE(w.questions, QStringList{QStringLiteral("Save changes to ") + site});
    QCOMPARE(g.undoCount(), 1);

    w.answers << true;
    w.openNames << dir + QStringLiteral("/other");    // ".vak" is added
    w.trigger("fileOpen");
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
    QVERIFY(w.alerts.isEmpty());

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
    QCOMPARE(w.alerts.size(), 1);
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
    QCOMPARE(w.alerts, QStringList());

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
    QCOMPARE(w.alerts.size(), 1);
    QVERIFY(w.alerts.first().contains(bad));
    QVERIFY(w.status() != QStringLiteral("Ready"));
    QVERIFY(w.status().contains(bad));
    // The timer and every change keep trying without another box.
    QVERIFY(!g.saveDoc());
    ws->setJobName(QStringLiteral("Changed"));
    ws->setGrid(2000);
    QCOMPARE(g.undoCount(), 0);    // no snapshot could be written either
    QCOMPARE(w.alerts.size(), 2);  // once for the job file, once for the undo step
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(ws->getJobName(), QStringLiteral("Changed"));
    // File > Save always says how it went.
    w.trigger("fileSave");
    QCOMPARE(w.alerts.size(), 3);

    // Once the file can be written again, all is well and the next failure is told.
    QVERIFY(g.setFileAndSave(good, false));
    QCOMPARE(w.status(), QStringLiteral("Ready"));
    QCOMPARE(jobNameIn(good), QStringLiteral("Changed"));
    QVERIFY(!g.setFileAndSave(bad, false));
    QCOMPARE(w.alerts.size(), 4);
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
    w.saveNames << dir + QLatin1Char('/') + typed;
    w.answers << replace;
    w.trigger("fileSaveAs");

    QCOMPARE(w.questions.size(), exists ? 1 : 0);
    if (exists)
        QCOMPARE(w.questions.first(), target + QStringLiteral("\nexists... Overwrite?"));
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
    w.saveNames << dir + QLatin1Char('/') + typed;
    w.saveFilters << filter;
    w.answers << false;
    w.trigger("fileExport");
    QCOMPARE(w.questions.size(), 1);
    QCOMPARE(readFile(target), QByteArray("precious"));

    QVERIFY(QFile::remove(target));
    w.saveNames << dir + QLatin1Char('/') + typed;
    w.saveFilters << filter;
    w.trigger("fileExport");
    QCOMPARE(w.questions.size(), 1);
    QVERIFY2(QFile::exists(target), qPrintable(target));
    if (format == "dxf")
        QVERIFY(readFile(target).startsWith("999\nVAKMAR\n 0 \nSECTION\n"));
    else
        QCOMPARE(QImageReader(target).format(), format);
    QVERIFY(w.alerts.isEmpty());
    QCOMPARE(w.status(), QStringLiteral("Ready"));

    // An export that cannot be written says so.
    const QString blocker = dir + QStringLiteral("/plain");
    QVERIFY(writeFile(blocker, "x"));
    w.saveNames << blocker + QLatin1Char('/') + typed;
    w.saveFilters << filter;
    w.trigger("fileExport");
    QCOMPARE(w.alerts.size(), 1);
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
    w.trigger("fileNew");
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(jobNameIn(site), QStringLiteral("Old job, changed"));

    // An existing name and No asks again; the next name makes the new job.
    w.saveNames << dir + QStringLiteral("/taken") << fresh;
    w.answers << false;
    w.trigger("fileNew");
    QCOMPARE(w.questions, QStringList{taken + QStringLiteral("\nexists... Overwrite?")});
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
    w.saveNames << blocker + QStringLiteral("/new.vak");
    w.trigger("fileNew");
    QCOMPARE(g.getWorkspace(), ws);
    QCOMPARE(g.getFileName(), fresh);
    QCOMPARE(w.alerts.size(), 1);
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
    g.jobProperties();
    QCOMPARE(w.dialogs, QStringList{QStringLiteral("jobprops")});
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
    QTest::newRow("vak") << "b.vak" << "b.vak" << false;
    QTest::newRow("appended") << "b" << "b.vak" << false;
    QTest::newRow("exists") << "b.vak" << "b.vak" << true;
    QTest::newRow("exists after the extension") << "b" << "b.vak" << true;
    QTest::newRow("cannot be written") << "plain/b.vak" << "plain/b.vak" << false;
}

void TstGui::saveBackup()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    QFETCH(bool, exists);
    QVERIFY(writeFile(dir + QStringLiteral("/plain"), "x"));
    const QString target = dir + QLatin1Char('/') + written;
    if (exists)
        QVERIFY(writeFile(target, "precious"));
    Window w;
    GUI &g = w.gui;
    const QString job = dir + QStringLiteral("/site.vak");
    QVERIFY(g.setFileAndSave(job, true));
    g.getWorkspace()->getToolbox();
    QString name = dir + QLatin1Char('/') + given;
    g.saveBackup(name);
    if (exists) {
        QCOMPARE(name, QString());
        QCOMPARE(readFile(target), QByteArray("precious"));
    } else if (written.startsWith(QLatin1String("plain/"))) {
        QCOMPARE(name, QString());
        QVERIFY(w.status() != QStringLiteral("Ready"));
    } else {
        QCOMPARE(name, target);
        QCOMPARE(jobNameIn(target), g.getWorkspace()->getJobName());
        QCOMPARE(w.status(), QStringLiteral("Ready"));
    }
    QCOMPARE(g.getFileName(), job);
    QCOMPARE(g.undoCount(), 0);
    QString none;
    g.saveBackup(none);    // no name could be made: nothing happens
    QVERIFY(none.isEmpty());
}

void TstGui::exitAsksAndRemovesSnapshots()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(writeJob(site, QStringLiteral("Exit")));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    w.trigger("fileExit");
    QVERIFY(w.questions.isEmpty());    // nothing to undo: nothing asked

    g.getWorkspace()->setJobName(QStringLiteral("Exit 2"));
    g.getWorkspace()->setJobName(QStringLiteral("Exit 3"));
    const QStringList snaps = g.snapshotNames();
    QCOMPARE(snaps.size(), 2);
    w.answers << true;
    w.trigger("fileExit");
    QCOMPARE(w.questions, QStringList{QStringLiteral("Save changes to ") + site});
    QCOMPARE(g.undoCount(), 0);
    for (const QString &s : snaps)
        QVERIFY(!QFile::exists(s));
    QCOMPARE(jobNameIn(site), QStringLiteral("Exit 3"));

    // The window's end asks too when there is something to undo.
    auto other = std::make_unique<GUI>(QStringLiteral("Vak"));
    QStringList asked;
    other->askYesNo = [&asked](const QString &, const QString &text, bool) {
        asked << text;
        return false;
    };
    other->alert = [](const QString &, const QString &) {};
    other->getAutosaveTimer()->stop();
    QVERIFY(other->load(site));
    other->autoSave();
    const QString snap = other->snapshotNames().first();
    QVERIFY(QFile::exists(snap));
    other.reset();
    QCOMPARE(asked, QStringList{QStringLiteral("Save changes to ") + site});
    QVERIFY(!QFile::exists(snap));
    QFile::remove(QStringLiteral("newfile.vak"));
}

void TstGui::exceptionInACommandIsShown()
{
    Window w;
    GUI &g = w.gui;
    g.setFileAndSave(dir + QStringLiteral("/site.vak"), true);
    g.getWorkspace()->getToolbox()->chooseKind = []() -> int { throw "the layer factory broke"; };
    w.trigger("layerAdd");
    QCOMPARE(w.alerts.size(), 1);
    QVERIFY(w.alerts.first().contains(QStringLiteral("the layer factory broke")));
    // The window still works.
    g.getWorkspace()->setJobName(QStringLiteral("Still here"));
    QVERIFY(g.saveDoc());
}

QTEST_MAIN(TstGui)
#include "tst_gui.moc"
