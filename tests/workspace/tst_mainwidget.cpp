/*
 * Tests a MainWidget workspace on its own, without the main window. Each test builds a fresh shown
 * Workspace and drives it through the widget's methods: job bytes written for a new job, reading
 * of each file version, refusal of unreadable files without touching the workspace, save-load-save
 * round trips, failed saves, DXF and picture export, zoom steps, the autoSave snapshot before each
 * change, the ruler, the mouse tools and the list button. Job files are built with the jobfixtures
 * helpers and written into one work folder made in initTestCase, so tests reuse file names such as
 * first.vak and overwrite what an earlier test left there.
 */
#include "mainwidget.h"

#include "basemap.h"
#include "mapview.h"
#include "plandata.h"
#include "plandoc.h"
#include "planlayeritem.h"
#include "profilemap.h"
#include "scriptedasker.h"
#include "topodata.h"
#include "topolayeritem.h"
#include "vakmapframe.h"
#include "vaklayerkinds.h"
#include "vakstream.h"
#include "vaktags.h"
#include "jobfixtures.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const auto readFile = VakTest::readWholeFile;
const auto writeFile = VakTest::writeWholeFile;


// Builds the whole DXF text the export is expected to produce: a marker line, a table of nine
// named layers each with its number, and an entities section holding `entities` as given.
// emptyJobDxfIsTheFrame compares the export against this text in full, so the layer order and
// numbers here must match the export character for character.
QString dxfFrame(const QString &entities)
{
    QString t = QStringLiteral("999\nVAKMAR\n 0 \nSECTION\n 2 \nTABLES\n 0 \nTABLE\n 2 \nLAYER\n 70 \n16\n");
    const QList<QPair<QString, int>> layers{{"TOPO", 9}, {"PLAN", 6},  {"BORE", 7},  {"REAM", 7}, {"ELEC", 1},
                                            {"GAS", 2},  {"SEWER", 3}, {"COMMO", 4}, {"WATER", 5}};
    for (const auto &l : layers)
        t += QStringLiteral(" 0 \nLAYER\n 2 \n%1\n 70 \n0\n 62 \n%2\n 6 \nCONTINUOUS\n").arg(l.first).arg(l.second);
    t += QStringLiteral(" 0 \nENDTAB\n 0 \nENDSEC\n 0 \nSECTION\n 2 \nENTITIES\n");
    return t + entities + QStringLiteral(" 0 \nENDSEC\n 0 \nEOF\n");
}

// A MainWidget shown at 1000x700 and waited on until exposed; the wait's result is discarded, so a
// test goes on even if the window never shows.
struct Workspace {
    MainWidget w;
    Workspace()
    {
        w.resize(1000, 700);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
    }
};

} // namespace

class TstMainWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newJobWritesTheFrame();
    void versionsRead_data();
    void versionsRead();
    void unreadableFilesFailWhole_data();
    void unreadableFilesFailWhole();
    void missingFileIsANewJob();
    void saveLoadSaveIsIdentical();
    void viewReopensAsSaved_data();
    void viewReopensAsSaved();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void emptyJobDxfIsTheFrame();
    void dxfOpensInARealReader();
    void pictures();
    void zoom_data();
    void zoom();
    void everyViewChangeTakesOneSnapshotFirst();
    void rulerMeasuresInThreeDimensions();
    void mouseToolsReachTheCurrentLayer();
    void listButtonHidesAndShowsTheToolbox();

private:
    // Made once in initTestCase and shared by every test, so file names like first.vak and
    // second.vak are overwritten from test to test.
    std::unique_ptr<VakTest::WorkDir> work;
};

void TstMainWidget::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    // Layer kinds are registered once, before any test builds a workspace or reads a job.
    VakLayerKinds::registerAll();
}

void TstMainWidget::newJobWritesTheFrame()
{
    Workspace ws;
    // Centring on 0,0,0 makes the three centre fields of the expected head all zero.
    ws.w.panTo(0.0, 0.0, 0.0);
    const QByteArray bytes = ws.w.jobBytes();
    // The scale field is taken from the view as it stands, so the expected head fixes no number
    // for it.
    const int scale = ws.w.getMapView()->sideMap()->getScale();
    const QByteArray head = VakTest::hex("00 00 00 06 00 56 00 61 00 6b"   // "Vak"
                                         "00 00 08 02")                    // 2050
        + VakTest::streamBytes([&](QDataStream &s) { s << qint32(scale); })
        + VakTest::hex("00 00 00 00 00 00 00 00"      // away
                       "00 00 00 00 00 00 00 00"      // lateral
                       "00 00 00 00 00 00 00 00"      // elevation
                       "00 00 0b e8"                  // grid 3048 mm
                       "00 00 00 18 00 4e 00 65 00 77 00 20 00 4c 00 6f 00 63 00 61 00 74 00 69 00 6f 00 6e"   // "New Location"
                       "00 00 00 02");                // two layers
    // Compared as hex text so a failure shows where the bytes part; only the head's length is
    // checked here and the layer records below.
    QCOMPARE(VakTest::toHex(bytes.left(head.size())), VakTest::toHex(head));
    // Plan before Topography (name order), each its code and then its own record.
    QByteArray layers = VakTest::streamBytes([&](QDataStream &s) {
        // Each layer is rebuilt through its item's own save, so this checks the codes and the
        // order of the records, not each record's format.
        s << qint32(VakLayerCode::Plan);
        ws.w.getToolbox()->planLayerItem()->save(s);
        s << qint32(VakLayerCode::Topo);
        ws.w.getToolbox()->topoLayerItem()->save(s);
    });
    QCOMPARE(VakTest::toHex(bytes.mid(head.size())), VakTest::toHex(layers));
}

void TstMainWidget::versionsRead_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("scaleFromFile");
    // The expected values rest on what jobFile writes: grid 5000, scale 80 and a centre of 12.5,
    // -2, 3.25. Version 2050 reads all of them, 2049 reads only the grid, and 2048 keeps the new
    // job's 3048 grid.
    QTest::newRow("2050 reads every field") << 2050 << 5000 << false << true;
    QTest::newRow("2049 takes grid, centres on 0") << 2049 << 5000 << true << false;
    QTest::newRow("2048 keeps the new grid") << 2048 << 3048 << true << false;
}

void TstMainWidget::versionsRead()
{
    QFETCH(int, version);
    QFETCH(int, grid);
    QFETCH(bool, centred);
    QFETCH(bool, scaleFromFile);
    const QString path = work->filePath("v.vak");
    QVERIFY(writeFile(path, jobFile(version, twoLayers({{0, 10}, {20, 9}}, {{0, 8}, {20, 7}}))));
    Workspace ws;
    // Taken before load: for older versions the scale must stay what the new job had.
    const int scaleBefore = ws.w.getMapView()->sideMap()->getScale();
    ws.w.load(path);
    QCOMPARE(ws.w.getJobName(), QStringLiteral("River crossing"));
    QCOMPARE(ws.w.getGridSize(), grid);
    QCOMPARE(ws.w.getMapView()->sideMap()->getScale(), scaleFromFile ? 80 : scaleBefore);
    double a = 0, l = 0, e = 0;
    ws.w.getMapView()->getCenter(a, l, e);
    // Each centre coordinate is allowed 0.2 of drift from the value written.
    QVERIFY2(std::abs(a - (centred ? 0.0 : 12.5)) < 0.2, qPrintable(QString::number(a)));
    QVERIFY2(std::abs(l - (centred ? 0.0 : -2.0)) < 0.2, qPrintable(QString::number(l)));
    QVERIFY2(std::abs(e - (centred ? 0.0 : 3.25)) < 0.2, qPrintable(QString::number(e)));
    QCOMPARE(ws.w.getToolbox()->topoLayerItem()->count(), 2);
    QCOMPARE(ws.w.getToolbox()->topoLayerItem()->getTitle(), QStringLiteral("Ground"));
}

void TstMainWidget::unreadableFilesFailWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A complete 2050 file; the "cut" rows below take prefixes of it so the file ends inside the
    // header, the job name or the layer list.
    const QByteArray good = jobFile(2050, twoLayers({{0, 10}}, {{0, 8}}));
    QTest::newRow("version 2051") << jobFile(2051, twoLayers());
    QTest::newRow("version 2047") << jobFile(2047, twoLayers());
    QTest::newRow("text file") << QByteArray("Vak 2050\nthis is no job\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("other magic") << VakTest::streamBytes([](QDataStream &s) { s << QStringLiteral("Vax") << qint32(2050); });
    QTest::newRow("cut in the header") << good.left(30);
    QTest::newRow("cut in the job name") << good.left(60);
    QTest::newRow("cut in the layer list") << good.left(good.size() - 5);
    // A layer list claiming one layer whose code is 42, for which no kind is registered.
    QTest::newRow("unknown layer code") << jobFile(2050, VakTest::streamBytes([](QDataStream &s) { s << qint32(1) << qint32(42); }));
    QByteArray badTag = twoLayers();
    // The pattern is "PLAN" as QDataStream writes a QString, two bytes per letter; one letter
    // changed makes the plan record carry a tag it refuses.
    badTag.replace(QByteArray("\0P\0L\0A\0N", 8), QByteArray("\0P\0L\0A\0X", 8));
    QTest::newRow("refused layer record") << jobFile(2050, badTag);
    // Scale 80 and a NaN as the centre's away value.
    QTest::newRow("not-a-number centre") << jobFile(2050, twoLayers(), 80, std::nan(""));
}

void TstMainWidget::unreadableFilesFailWhole()
{
    QFETCH(QByteArray, bytes);
    const QString path = work->filePath("bad.vak");
    QVERIFY(writeFile(path, bytes));
    Workspace ws;
    // The load must throw a const char * and leave jobBytes as they were, so a fault anywhere in
    // the file leaves no field of it applied.
    const QByteArray before = ws.w.jobBytes();
    bool threw = false;
    try {
        ws.w.load(path);
    } catch (const char *) {
        threw = true;
    }
    QVERIFY(threw);
    QCOMPARE(ws.w.jobBytes(), before);   // nothing of the file was applied
    QCOMPARE(readFile(path), bytes);     // and the file is left as it was
}

void TstMainWidget::missingFileIsANewJob()
{
    Workspace ws;
    const QByteArray before = ws.w.jobBytes();
    // A path that does not exist loads without throwing and leaves the new job as it stood.
    ws.w.load(work->filePath("does-not-exist.vak"));
    QCOMPARE(ws.w.jobBytes(), before);
    bool threw = false;
    try {
        ws.w.load(work->path());   // a folder is no job, and no new one either
    } catch (const char *) {
        threw = true;
    }
    QVERIFY(threw);
}

void TstMainWidget::saveLoadSaveIsIdentical()
{
    const QString first = work->filePath("first.vak"), second = work->filePath("second.vak");
    // Two survey points at one away keep their order through every open.
    QVERIFY(writeFile(first, jobFile(2050, twoLayers({{0, 10}, {5, 9.5}, {20, 9}}, {{0, 8}, {10, 6}, {20, 7}}))));
    QByteArray saved;
    {
        // This workspace is destroyed before the next is built, so the second load starts from a
        // new job, not from the first file's state.
        Workspace ws;
        ws.w.load(first);
        QVERIFY(ws.w.save(second));
        saved = readFile(second);
    }
    Workspace again;
    again.w.load(second);
    QCOMPARE(again.w.getJobName(), QStringLiteral("River crossing"));
    QCOMPARE(again.w.getGridSize(), 5000);
    QCOMPARE(again.w.getToolbox()->topoLayerItem()->count(), 3);
    // second is saved over itself; the new bytes must equal the first save exactly.
    QVERIFY(again.w.save(second));
    QCOMPARE(VakTest::toHex(readFile(second)), VakTest::toHex(saved));
}

void TstMainWidget::viewReopensAsSaved_data()
{
    QTest::addColumn<qint32>("scale");
    QTest::addColumn<double>("away");
    QTest::addColumn<qint32>("zoomTo");
    // zoomTo 0 saves the view as loaded; any other value is passed to setScale before saving,
    // which covers scale numbers far outside the usual range, huge and negative ones included.
    QTest::newRow("plain view") << qint32(80) << 12.5 << qint32(0);
    QTest::newRow("plain view, then closest zoom") << qint32(80) << 12.5 << qint32(1);
    QTest::newRow("view far out, then closest zoom") << qint32(80) << 5.0e6 << qint32(1);
    QTest::newRow("huge scale number") << qint32(1145457001) << -0.75 << qint32(0);
    QTest::newRow("huge scale number, then closest zoom") << qint32(1145457001) << -0.75 << qint32(1);
    QTest::newRow("negative scale number, then widest zoom") << qint32(-7) << 3.0 << qint32(2000);
}

void TstMainWidget::viewReopensAsSaved()
{
    // However the view stood when the job was saved, the job opened again
    // saves the same bytes.
    QFETCH(qint32, scale);
    QFETCH(double, away);
    QFETCH(qint32, zoomTo);
    const QString first = work->filePath("first.vak"), second = work->filePath("second.vak");
    QVERIFY(writeFile(first, jobFile(2050, twoLayers({{0, 10}}, {{0, 8}}), scale, away, 0.75, -0.5)));
    QByteArray saved;
    {
        Workspace ws;
        ws.w.load(first);
        if (zoomTo)
            ws.w.getMapView()->setScale(zoomTo);
        QVERIFY(ws.w.save(second));
        saved = readFile(second);
    }
    Workspace again;
    again.w.load(second);
    QVERIFY(again.w.save(second));
    // The first 60 bytes are compared first so a difference in the head shows as a short hex diff
    // before the full comparison.
    QCOMPARE(VakTest::toHex(readFile(second).left(60)), VakTest::toHex(saved.left(60)));
    QCOMPARE(readFile(second), saved);
}

void TstMainWidget::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full (file-size limit)") << "limit";
    QTest::newRow("parent is a regular file") << "parent";
}

void TstMainWidget::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, how);
    const QString path = work->filePath("kept.vak");
    // The file that must survive: a small job with one survey point.
    const QByteArray old = jobFile(2050, twoLayers({{0, 1}}, {}));
    QVERIFY(writeFile(path, old));
    Workspace ws;
    // A big survey, so the job is larger than the limit below.
    QList<QPointF> many;
    for (int i = 0; i < 3000; ++i)
        many << QPointF(i, 1.0);
    const QString big = work->filePath("big.vak");
    QVERIFY(writeFile(big, jobFile(2050, twoLayers(many, {}))));
    ws.w.load(big);
    bool ok = true;
    if (how == "limit") {
        // Only the soft limit is lowered, to 20000 bytes, and SIGXFSZ is ignored so a write past
        // the limit fails instead of ending the process; both go back as soon as save returns,
        // before the QCOMPARE on the file.
        rlimit limit{}, lower{};
        getrlimit(RLIMIT_FSIZE, &limit);
        lower = limit;
        lower.rlim_cur = 20000;
        auto *previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &lower), 0);
        ok = ws.w.save(path);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        QCOMPARE(readFile(path), old);
    } else {
        // A path whose parent is the regular file kept.vak, so the file cannot be created.
        ok = ws.w.save(path + "/inner.vak");
        QCOMPARE(readFile(path), old);
    }
    QVERIFY(!ok);
    QVERIFY(!ws.w.errorString().isEmpty());
}

void TstMainWidget::emptyJobDxfIsTheFrame()
{
    Workspace ws;
    QCOMPARE(QString::fromLatin1(ws.w.dxfBytes()), dxfFrame(QString()));
    const QString path = work->filePath("empty.dxf");
    QVERIFY(ws.w.saveDXF(path));
    QCOMPARE(QString::fromLatin1(readFile(path)), dxfFrame(QString()));
    // The same parent-is-a-file case for DXF export.
    QVERIFY(!ws.w.saveDXF(work->filePath("empty.dxf/inner.dxf")));
}

void TstMainWidget::dxfOpensInARealReader()
{
    // A missing ezdxf fails the test rather than skipping it.
    if (QProcess::execute("/usr/bin/python3", {"-c", "import ezdxf"}) != 0)
        QFAIL("missing: ezdxf (package python3-ezdxf)");
    const QString job = work->filePath("dxf.vak");
    QVERIFY(writeFile(job, jobFile(2050, twoLayers({{0, 10}, {5, 9.5}, {20, 9}}, {{0, 8}, {10, 6}, {20, 7}}))));
    Workspace ws;
    ws.w.load(job);
    const QString path = work->filePath("job.dxf");
    QVERIFY(ws.w.saveDXF(path));
    QProcess py;
    // ezdxf's recover reader reports damage through the auditor instead of raising, so errors show
    // up in the last of the five counts printed.
    py.start("/usr/bin/python3", {"-c", R"(
import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
msp = doc.modelspace()
names = {'TOPO', 'PLAN', 'BORE', 'REAM', 'ELEC', 'GAS', 'SEWER', 'COMMO', 'WATER'}
print(len([e for e in msp if e.dxftype() == 'POLYLINE' and e.dxf.layer == 'TOPO']),
      sum(len(list(e.vertices)) for e in msp if e.dxftype() == 'POLYLINE'),
      len([e for e in msp if e.dxftype() == 'CIRCLE' and e.dxf.layer == 'PLAN']),
      len(names & {l.dxf.name for l in doc.layers}), len(auditor.errors))
)", path});
    QVERIFY(py.waitForFinished(30000));
    QCOMPARE(py.exitCode(), 0);
    // one survey polyline of three vertices, three plan circles, the nine
    // layers of the table, no errors
    QCOMPARE(QString::fromLatin1(py.readAllStandardOutput()).trimmed(), QStringLiteral("1 3 3 9 0"));
}

void TstMainWidget::pictures()
{
    Workspace ws;
    const QString png = work->filePath("view.png");
    // Zoom 100; the picture is only checked to be readable and wider than 100 pixels.
    QVERIFY(ws.w.saveImg(png, 100));
    QImageReader reader(png);
    QVERIFY(reader.canRead());
    QVERIFY(reader.size().width() > 100);
    // A zoom far too large to allocate is refused, not a crash.
    QVERIFY(!ws.w.saveImg(work->filePath("huge.png"), 1000000));
    QVERIFY(!QFile::exists(work->filePath("huge.png")));
    QVERIFY(!ws.w.errorString().isEmpty());
    // Same zoom, but a .gif name is refused.
    QVERIFY(!ws.w.saveImg(work->filePath("view.gif"), 100));   // only JPEG and PNG
}

void TstMainWidget::zoom_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("ratio");       // new scale number / old, 0: set to 1, -1: unchanged
    QTest::addColumn<int>("factorShown");    // reZoomFactor sent, -1: none
    QTest::addColumn<bool>("beeps");
    // Traced: zoom in at 100 % with factor 10 gives scale × 100/110, out gives × 100/90; out at 50
    // % with factor 100 drops the factor to 10, giving 50/40; out at 5 % with 10 drops it to 1,
    // giving 5/4; in at 0 % sets the scale number to 1; out at 1 % leaves it and beeps.
    QTest::newRow("in 100/10") << true << 100 << 10 << 100.0 / 110.0 << -1 << false;
    QTest::newRow("in at 0 %") << true << 0 << 10 << 0.0 << -1 << false;
    QTest::newRow("out 100/10") << false << 100 << 10 << 100.0 / 90.0 << -1 << false;
    QTest::newRow("out 50/100 drops the factor to 10") << false << 50 << 100 << 50.0 / 40.0 << 10 << false;
    QTest::newRow("out 5/10 drops the factor to 1") << false << 5 << 10 << 5.0 / 4.0 << 1 << false;
    QTest::newRow("out at 1 % beeps") << false << 1 << 10 << -1.0 << -1 << true;
}

void TstMainWidget::zoom()
{
    QFETCH(bool, in);
    QFETCH(int, percent);
    QFETCH(int, factor);
    QFETCH(double, ratio);
    QFETCH(int, factorShown);
    QFETCH(bool, beeps);
    Workspace ws;
    ws.w.getMapView()->setScale(200);
    // The widget asks for the percent and factor through int references; these slots write the
    // row's values into them, so the zoom works from these numbers.
    connect(&ws.w, &MainWidget::zoomScale, this, [percent](int &z) { z = percent; });
    connect(&ws.w, &MainWidget::zoomFactor, this, [factor](int &f) { f = factor; });
    QSignalSpy refactor(&ws.w, &MainWidget::reZoomFactor);
    QSignalSpy saves(&ws.w, &MainWidget::autoSave);
    int beeped = 0;
    // The beep is replaced by a counter so the test can check whether it fires.
    ws.w.beep = [&beeped] { ++beeped; };
    const double before = ws.w.getMapView()->sideMap()->getScaleValue();
    in ? ws.w.zoomIn() : ws.w.zoomOut();
    const double after = ws.w.getMapView()->sideMap()->getScaleValue();
    // Each zoom emits autoSave once, even in the row that leaves the scale unchanged.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(beeped, beeps ? 1 : 0);
    if (factorShown < 0)
        QCOMPARE(refactor.count(), 0);
    else
        QCOMPARE(refactor.value(0).value(0).toInt(), factorShown);
    if (ratio < 0)
        QCOMPARE(after, before);
    else if (ratio == 0)
        QCOMPARE(after, 1.0);
    else
        QVERIFY2(std::abs(after - before * ratio) < 1e-6 * before, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
}

void TstMainWidget::everyViewChangeTakesOneSnapshotFirst()
{
    Workspace ws;
    int grid = -1;
    QString name;
    // The snapshot is taken before the change: at autoSave the old values hold.
    connect(&ws.w, &MainWidget::autoSave, this, [&] {
        grid = ws.w.getGridSize();
        name = ws.w.getJobName();
    });
    QSignalSpy saves(&ws.w, &MainWidget::autoSave);
    ws.w.setGrid(1000);
    QCOMPARE(grid, 3048);
    ws.w.setJobName("Elm Street");
    QCOMPARE(name, QStringLiteral("New Location"));
    ws.w.panTo(5, 1, 2);
    ws.w.setScale(70);
    ws.w.fitWidth();
    ws.w.zoomLayer();
    // Six calls, six snapshots: one autoSave for each view or job change.
    QCOMPARE(saves.count(), 6);
    QString asked;
    // getJobname, lower-case n, fills the string passed in rather than returning it.
    ws.w.getJobname(asked);
    QCOMPARE(asked, QStringLiteral("Elm Street"));
}

void TstMainWidget::rulerMeasuresInThreeDimensions()
{
    Workspace ws;
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    ws.w.setOpCode(MainWidget::Ruler);
    // In the top view from (10,3) to (13,7): sides 3 and 4, so the distance is 5.
    ws.w.baseMouseDown(10, 3);
    ws.w.baseMouseUp(13, 7);
    QCOMPARE(ws.w.getRulerDistance(), 5.0);
    QCOMPARE(asker.messages, QStringList{"Distance: 5.00 m"});
    // From the top view to the side view: the press lies at elevation 0,
    // the release at lateral 0.
    ws.w.baseMouseDown(0, 3);
    // Traced: the press is away 0, lateral 3, elevation 0 and the release away 0, lateral 0,
    // elevation 4, so sqrt(9 + 16) = 5.
    ws.w.profileMouseUp(0, 4);
    QCOMPARE(ws.w.getRulerDistance(), 5.0);
    // A second message is shown; its text is not checked.
    QCOMPARE(asker.messages.size(), 2);
}

void TstMainWidget::mouseToolsReachTheCurrentLayer()
{
    const QString job = work->filePath("mouse.vak");
    QVERIFY(writeFile(job, jobFile(2050, twoLayers({{0, 10}, {20, 9}}, {}))));
    Workspace ws;
    ws.w.load(job);
    TopoLayerItem *topo = ws.w.getToolbox()->topoLayerItem();
    // After loading, the survey layer is the current one, so the mouse tools act on it.
    QCOMPARE(ws.w.getToolbox()->currentLayer(), static_cast<VakInterface *>(topo));
    // Move: press on the point at away 20, drag, release.
    ws.w.setOpCode(MainWidget::Move);
    ws.w.profileMouseDown(20, 9);
    ws.w.profileMouseMoved(25, 9.5);
    // Scripted before the release, because the dialog opens inside profileMouseUp.
    VakTest::acceptNextDialog();   // the release opens the point's position dialog
    ws.w.profileMouseUp(25, 9.5);
    QCOMPARE(topo->count(), 2);
    // The point dragged to away 25 m is stored as 25000 mm.
    QCOMPARE(topo->point(1).getAwayMm(), 25000);
    // Erase: the release deletes the selected point after the question.
    {
        // The asker lives only in this block, so its Yes answers just the erase question.
        VakTest::ScriptedAsker asker;
        asker.answer(QMessageBox::Yes, "Do you wish to remove this item");
        ws.w.setOpCode(MainWidget::Erase);
        ws.w.profileMouseDown(25, 9.5);
        ws.w.profileMouseUp(25, 9.5);
    }
    QCOMPARE(topo->count(), 1);
    // Draw: the release adds a point where it is, through the point dialog.
    ws.w.setOpCode(MainWidget::Draw);
    VakTest::acceptNextDialog();
    // Draw needs no press; the release alone adds the point, which lands at index 1 after the
    // remaining point at away 0.
    ws.w.profileMouseUp(7, 8);
    QCOMPARE(topo->count(), 2);
    QCOMPARE(topo->point(1).getAwayMm(), 7000);
    // An unknown tool is the select tool.
    ws.w.setOpCode(9);
    QCOMPARE(ws.w.getOpCode(), int(MainWidget::Select));
}

void TstMainWidget::listButtonHidesAndShowsTheToolbox()
{
    Workspace ws;
    QPushButton *b = ws.w.getListButton();
    // "<<" while the toolbox shows, ">>" while it is hidden.
    QCOMPARE(b->text(), QStringLiteral("<<"));
    b->click();
    QVERIFY(ws.w.getToolbox()->isHidden());
    QCOMPARE(b->text(), QStringLiteral(">>"));
    b->click();
    QVERIFY(!ws.w.getToolbox()->isHidden());
    QCOMPARE(b->text(), QStringLiteral("<<"));
}

QTEST_MAIN(TstMainWidget)
#include "tst_mainwidget.moc"
