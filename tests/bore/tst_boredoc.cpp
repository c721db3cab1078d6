/*
 * Tests BoreDoc through TestBore, a quiet bore whose plan questions are answered by a FakePlan the
 * test sets up. Most tests fill the recorded pipes directly, or store display records with
 * addPipe, or import files, and then call updateDrillString to rebuild the display list: the
 * origin, then the recorded pipes, then the predicted pipes that run on along the plan. The
 * display list, selection and extents are read only after that rebuild. Other tests compare saved
 * bytes, reopen them with load, check what is refused and how, and check the report, CSV, DXF,
 * drawing and the answers to a display's queries.
 */
#include "boredoc.h"
#include "drillstringprojection.h"
#include "pipefixtures.h"
#include "dataorv.h"
#include "datatev.h"
#include "pipecanvas.h"
#include "reamdoc.h"
#include "simdisplay.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>
#include <optional>

using namespace VakTest;

namespace {

// A quiet bore whose plan questions the fake plan answers while connected.
class TestBore : public QuietDoc<BoreDoc> {
public:
    // The plan the bore asks while planConnected is true. Tests set its points and punchout flag
    // before the first rebuild.
    FakePlan plan;
    // When false, getPlanParameter is ignored and the TLessData passed in keeps whatever the bore
    // put in it. Tests that build a bore only from located pipes use this so that no plan shapes
    // the string.
    bool planConnected = true;

    TestBore()
    {
        // The receiver is the bore itself, so the connection is removed together with the bore and
        // the lambda never runs on a destroyed plan.
        connect(this, &BoreDoc::getPlanParameter, this, [this](TLessData &p) {
            if (planConnected)
                plan.answer(p);
        });
    }
};

} // namespace

// Each private slot is one test. A slot ending in _data adds the rows that QtTest runs through the
// slot of the same name without that suffix.
class TstBoreDoc : public QObject {
    Q_OBJECT
private slots:
    void emptyBoreShowsOrigin();
    void degenerateLengthsTerminate_data();
    void degenerateLengthsTerminate();
    void exitPitch();
    void exitPitchRefused_data();
    void exitPitchRefused();
    void entrySearchStraightStart();
    void extents();
    void selection();
    void predictedPipeIsOnlyShown();
    void emptyRecordBytes();
    void recordRoundTrip();
    void storeAndDelete();
    void displayFileImport();
    void displayFileImportRebuildsOnce();
    void refusedBoreRecord_data();
    void refusedBoreRecord();
    void exitWalkIsBounded();
    void pipeValuesReopen_data();
    void pipeValuesReopen();
    void reversedSteepBoreReopens();
    void displayFileRefused_data();
    void displayFileRefused();
    void convertedImport();
    void connectionToMissingPort();
    void report();
    void exportWithoutRecordedPipes();
    void wholeJobDxf();
    void drawing_data();
    void drawing();
    void liveStoreFromDisplay();
    void convertedImportWithoutConverter();
    void convertedImportLeavesOutOfRangeLines();
    void addItemFromLastPipe();
    void addItemLocated();
    void addItemAtPoint_data();
    void addItemAtPoint();
    void queryAnswersNextPipe_data();
    void queryAnswersNextPipe();
};

// With no recorded pipes, the rebuild leaves exactly one entry: the origin, rod 0, at away 0 and
// elevation 0, marked projected.
void TstBoreDoc::emptyBoreShowsOrigin()
{
    TestBore bore;
    bore.updateDrillString();
    QCOMPARE(int(bore.displayList().size()), 1);
    const TLessData *origin = bore.displayList().front();
    QCOMPARE(awayOf(origin), 0.0);
    QCOMPARE(elevationOf(origin), 0.0);
    QVERIFY(origin->isProjected());
    QCOMPARE(origin->getRod(), 0);
}

// Rows of pipe lengths and bend radii that are zero, negative or 1 mm. On a 30 m plan, 1 mm pipes
// would need 30 000 rods, so only the rod cap stops the rebuild. The search column says whether
// the entry search is also run.
void TstBoreDoc::degenerateLengthsTerminate_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("bend");
    QTest::addColumn<bool>("search");
    QTest::newRow("zero length") << 0 << 40000 << true;
    QTest::newRow("negative length") << -5000 << 40000 << true;
    QTest::newRow("zero bend") << 3000 << 0 << true;
    QTest::newRow("negative bend") << 3000 << -100 << true;
    QTest::newRow("one millimetre pipes") << 1 << 40000 << false;
    QTest::newRow("one millimetre pipes, entry search") << 1 << 100 << true;
}

// The rebuild must end and give at most MaxRod + 1 entries (rods 0 to MaxRod). With search set,
// planFromPitch must still succeed with the same lengths.
void TstBoreDoc::degenerateLengthsTerminate()
{
    QFETCH(int, length);
    QFETCH(int, bend);
    QFETCH(bool, search);
    TestBore bore;
    // A level plan 30 m long at 95 m, the same plan many of these tests use.
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.setPipeLength(length);
    bore.setBendRadius(bend);
    bore.updateDrillString();
    QVERIFY(!bore.displayList().empty());
    QVERIFY(int(bore.displayList().size()) <= TLessData::MaxRod + 1);
    if (search)
        QVERIFY(bore.planFromPitch(-15000, 10000));
}

void TstBoreDoc::exitPitch()
{
    TestBore bore;
    // Ground at 100 m: the last pipe, at 100.5, lies above it, so the string comes up between 20 m
    // and 30 m.
    bore.ground = 100.0;
    BoreDoc::PipeList &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    // Three located pipes on the parabola y = 0.001 x^2 (mm) shifted below the ground.
    pipes.push_back(manualPipe(10.0, 0, 99.0));
    pipes.push_back(manualPipe(20.0, 0, 99.5));
    pipes.push_back(manualPipe(30.0, 0, 100.5));
    bore.planConnected = false;
    bore.updateDrillString();
    // Keep only the three pipes (no projection past them for this fit).
    QVERIFY(bore.displayList().size() >= 3);
    bore.setExitPitch(7.0);
    // A second bore with pipe length 0 projects nothing past its pipes. The fit therefore sees
    // only the three located pipes, and the count of 3 proves that.
    TestBore fit;
    fit.ground = 100.0;
    fit.planConnected = false;
    BoreDoc::PipeList &fp = const_cast<BoreDoc::PipeList &>(fit.recordedPipes());
    fp.push_back(manualPipe(10.0, 0, 99.0));
    fp.push_back(manualPipe(20.0, 0, 99.5));
    fp.push_back(manualPipe(30.0, 0, 100.5));
    fit.setPipeLength(0);   // no projection: the display holds the three pipes
    fit.updateDrillString();
    QCOMPARE(int(fit.displayList().size()), 3);
    // The fit succeeds and getExitPitch returns the fitted slope, the 0.1031 worked out below.
    QVERIFY(fit.estimateExitPitch());
    double slope = 0;
    fit.getExitPitch(slope);
    // y = A x^2 + B x + C through the points: A = 2.5e-6, B = -0.025, C = 99000 (mm);
    // it meets y = 100000 at x ~ 25616 mm, where the slope is 2 A x + B ~ 0.1031.
    QVERIFY2(std::abs(slope - 0.1031) < 0.0005, qPrintable(QString::number(slope)));
}

// Three rows where the parabola fit cannot be made. There are only two pipes; or the last pipe
// sits at 99.8, and the row's name says every pipe is below the ground; or all pipes share one
// away, so the elevation is no function of away.
void TstBoreDoc::exitPitchRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastElevation");
    QTest::addColumn<bool>("sameAway");
    QTest::newRow("two pipes") << 2 << 100.5 << false;
    QTest::newRow("all below the ground") << 3 << 99.8 << false;
    QTest::newRow("pipes at one away") << 3 << 100.5 << true;
}

void TstBoreDoc::exitPitchRefused()
{
    QFETCH(int, count);
    QFETCH(double, lastElevation);
    QFETCH(bool, sameAway);
    TestBore bore;
    bore.planConnected = false;
    bore.setPipeLength(0);
    BoreDoc::PipeList &p = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    p.push_back(manualPipe(10.0, 0, 99.0));
    if (count == 3)
        p.push_back(manualPipe(sameAway ? 10.0 : 20.0, 0, 99.5));
    // With sameAway, every pipe is at 10 m. Otherwise the last pipe is at 30 m, the middle one
    // (when present) at 20 m.
    p.push_back(manualPipe(sameAway ? 10.0 : 30.0, 0, lastElevation));
    bore.updateDrillString();
    bore.setExitPitch(0.25);
    // The estimate is refused and leaves the exit pitch untouched: the 0.25 set just before is
    // read back unchanged.
    QVERIFY(!bore.estimateExitPitch());
    double slope = 0;
    bore.getExitPitch(slope);
    QCOMPARE(slope, 0.25);
}

void TstBoreDoc::entrySearchStraightStart()
{
    TestBore bore;
    bore.plan.points = {{0, 0, 100, 0, 0}, {30, 0, 100, 0, 0}};
    bore.plan.punchout = false;
    // Entry pitch 0 along a level plan on the ground: the first pipe after the entry is
    // straight, so the entry goes back one step only.
    QVERIFY(bore.planFromPitch(0, 0));
    // The entry is the first recorded pipe. It is placed at away -1000 mm, unchained, so it is
    // laid where its own values put it.
    const TLessData *entry = bore.recordedPipes().front().get();
    QCOMPARE(entry->getAwayMm(), -1000);
    QVERIFY(!entry->isChained());
    QCOMPARE(elevationOf(entry), 100.0);   // depth 0: on the ground
}

void TstBoreDoc::extents()
{
    TestBore bore;
    double a0, l0, e0, a1, l1, e1;
    // A new bore gives the default box of ±10 on each axis, with elevation listed top first (10,
    // then -10). It has no strict extent.
    bore.getExtent(a0, l0, e0, a1, l1, e1);
    QCOMPARE(QList<double>({a0, l0, e0, a1, l1, e1}), QList<double>({-10, -10, 10, 10, 10, -10}));
    QVERIFY(!bore.getStrictExtent(a0, l0, e0, a1, l1, e1));
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    bore.updateDrillString();
    // After the rebuild, the strict extent runs exactly over the string, from 0 m to 30 m away.
    QVERIFY(bore.getStrictExtent(a0, l0, e0, a1, l1, e1));
    QCOMPARE(a0, 0.0);
    QVERIFY(std::abs(a1 - 30.0) < 1e-6);
    bore.getExtent(a0, l0, e0, a1, l1, e1);
    // The padded box: away starts at 0 - 6, and the elevation runs from 99 down to 91, four metres
    // each side of the 95 m plan.
    QCOMPARE(a0, -6.0);
    QCOMPARE(l0, -6.0);
    QCOMPARE(e0, 99.0);
    QVERIFY(std::abs(e1 - 91.0) < 1e-6);
}

void TstBoreDoc::selection()
{
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    bore.updateDrillString();
    // With 3 m pipes the display holds pipes at 0, 3, 6 and 9 m. The click at (6.5, 0.5) is about
    // 0.71 m from the pipe at 6 m, index 2.
    QVERIFY(bore.selectBase(6.5, 0.5));
    QCOMPARE(bore.currentIndex(), 2);
    // A click 1 m or more from every pipe selects nothing and keeps the current pipe.
    QVERIFY(!bore.selectBase(7.5, 0.0));
    QCOMPARE(bore.currentIndex(), 2);
    QVERIFY(!bore.selectBase(6.0, 1.0));
    QCOMPARE(bore.currentIndex(), 2);
    // The profile click at 97 m is 2 m above the pipe at 6 m and 95 m, so nothing is selected. The
    // click at (9.2, 95.5) is within 1 m of the pipe at 9 m, index 3.
    QVERIFY(!bore.selectProfile(6.0, 97.0));
    QCOMPARE(bore.currentIndex(), 2);
    QVERIFY(bore.selectProfile(9.2, 95.5));
    QCOMPARE(bore.currentIndex(), 3);
    // The last index is a predicted pipe. It is used both for the wrap-around and for the refused
    // delete and move that follow.
    bore.setCurrentIndex(int(bore.displayList().size()) - 1);
    QVERIFY(bore.selectNext());   // wraps to the first
    QCOMPARE(bore.currentIndex(), 0);
    QVERIFY(bore.selectPrev());   // wraps to the last
    QCOMPARE(bore.currentIndex(), int(bore.displayList().size()) - 1);
    // Predicted pipes are not deleted or moved.
    QVERIFY(!bore.deleteItem());
    QVERIFY(!bore.moveBase(1, 1));
    // A hidden bore takes no clicks: the same point that selects a pipe while shown is refused.
    bore.setHidden(true);
    QVERIFY(!bore.selectBase(6.0, 0.0));
}

void TstBoreDoc::predictedPipeIsOnlyShown()
{
    WorkDir wd;
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.updateDrillString();
    // Index 3 is the predicted pipe at 9 m.
    bore.setCurrentIndex(3);
    const double before = awayOf(bore.currentPipe());
    bool shown = false;
    // The editor opens as a modal dialog. The hook accepts it, so the test proves that even an
    // accepted edit leaves the predicted pipe where it was and editItem reports false.
    onNextModal([&](QWidget *w) {
        shown = true;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->accept();
    });
    QVERIFY(!bore.editItem());
    QVERIFY(shown);
    QCOMPARE(awayOf(bore.currentPipe()), before);
}

void TstBoreDoc::emptyRecordBytes()
{
    TestBore bore;
    // The settings follow the layout boreRecord writes: a zero, diameter 100, pipe length 3000,
    // bend radius 40000, then zero, one, one, then thirteen int32 column flags, and finally a
    // count of 0 recorded and 0 deleted pipes.
    QCOMPARE(toHex(saved(bore)),
             toHex(hex("00 00 00 08 00 42 00 4f 00 52 00 45"   // "BORE"
                       "40 08 00 00 00 00 00 00"               // 3.0
                       "00 00 00 08 00 42 00 6f 00 72 00 65"   // "Bore"
                       "00 00 00 00 00 00 00 64 00 00 0b b8 00 00 9c 40"
                       "00 00 00 00 00 00 00 01 00 00 00 01"
                       "00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01"
                       "00 00 00 01"
                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                       "00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01"
                       "00 00 00 00 00 00 00 00")));
}

void TstBoreDoc::recordRoundTrip()
{
    TestBore bore;
    bore.setTitle(QStringLiteral("Main St"));
    bore.setDiameter(250);
    bore.setPipeLength(4500);
    bore.setBendRadius(35000);
    bore.setColumn(BoreDoc::ColPitchPercent, false);
    bore.setColumn(BoreDoc::ColPitchDegrees, true);
    bore.setColumn(BoreDoc::ColRoll, true);
    BoreDoc::PipeList &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    BoreDoc::PipeList &dropped = const_cast<BoreDoc::PipeList &>(bore.deletedPipes());
    // Four pipes with varied flags: chained for pipes 1 and 3, walkover for pipes 2 and 3,
    // modified only for pipe 3. Each pipe's flags must come back after the reopen.
    for (int i = 0; i < 4; ++i) {
        auto p = manualPipe(3.0 * i, 0.1 * i, 99.0 - i);
        p->setChained(i % 2);
        p->setWalkover(i & 2);
        p->setModified(i == 3);
        p->setDate(QDate(2026, 12, 14));
        p->setTime(QTime(0, 0));
        pipes.push_back(std::move(p));
    }
    auto gone = manualPipe(7.0, 0, 98.0);
    gone->setDeleted(true);
    dropped.push_back(std::move(gone));
    const QByteArray first = saved(bore);
    // The empty bore saves 120 bytes. "Main St" has three more characters than "Bore", and at two
    // bytes each in UTF-16 that gives 126. Each of the five pipes (four recorded, one deleted)
    // then adds 106 bytes.
    QCOMPARE(first.size(), 126 + 5 * 106);   // settings with the title "Main St", then the pipes

    TestBore back;
    QDataStream in(first);
    VakStream::prepare(in);
    QVERIFY(back.load(in));
    // load must consume exactly the bytes that save wrote.
    QVERIFY(in.atEnd());
    QCOMPARE(back.getTitle(), QStringLiteral("Main St"));
    QCOMPARE(int(back.recordedPipes().size()), 4);
    QCOMPARE(int(back.deletedPipes().size()), 1);
    QVERIFY(back.getColumn(BoreDoc::ColPitchDegrees));
    QVERIFY(!back.getColumn(BoreDoc::ColPitchPercent));
    // Saving the reopened bore gives the same bytes, so every field written is read back.
    QCOMPARE(toHex(saved(back)), toHex(first));
    // Predicted pipes come back from the rebuild, never from the file.
    QVERIFY(back.displayList().empty());
}

void TstBoreDoc::storeAndDelete()
{
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    TLessData reading;
    reading.setDepthMm(5000);
    DataOrv record;
    reading.encodeOrv(&record);
    // addPipe answers in the same record. Its status is the number of pipes recorded before this
    // one: 0 here, 1 for the second store.
    bore.addPipe(&record);
    QCOMPARE(record.getStatus(), 0);
    QCOMPARE(int(bore.recordedPipes().size()), 1);
    // Index 0 of the display list is always the origin, so the first stored pipe is index 1 and
    // becomes the current pipe.
    QCOMPARE(bore.displayList()[0]->getRod(), 0);   // the origin
    QCOMPARE(bore.displayList()[1]->getRod(), 1);
    QCOMPARE(bore.currentPipe(), bore.recordedPipes().front().get());
    bore.addPipe(&record);
    QCOMPARE(record.getStatus(), 1);

    // Deleting answers the pipe now last: its number in the reply word, the
    // pipe itself in the record.
    bore.recorded().front()->setPitchGrade(-7000);
    QSignalSpy refresh(&bore, &BoreDoc::refreshMap);
    DataOrv reply;
    bore.delPipe(&reply);
    QCOMPARE(int(bore.recordedPipes().size()), 1);
    QCOMPARE(int(bore.deletedPipes().size()), 1);
    QCOMPARE(reply.getStatus(), 1);
    QVERIFY(reply.isValid());
    TLessData answered;
    answered.decodeOrv(&reply);
    QCOMPARE(answered.getDepthMm(), 5000);
    QCOMPARE(answered.getPitchGrade(), -7000);
    QCOMPARE(bore.currentPipe(), bore.recordedPipes().front().get());
    // The deletion asks once for the views to refresh. The next deletion, which has nothing to
    // answer, adds no second request.
    QCOMPARE(refresh.count(), 1);
    // The last pipe gone, nothing is answered: the record keeps its contents.
    bore.delPipe(&reply);
    QCOMPARE(int(bore.recordedPipes().size()), 0);
    QCOMPARE(reply.getStatus(), 1);
    QCOMPARE(refresh.count(), 1);
    // No deleted pipe is left in the drill string.
    for (const TLessData *p : bore.displayList())
        QVERIFY(p->isProjected());
    // With no pipe recorded nothing is removed, so the deleted list stays at the two pipes deleted
    // above.
    bore.delPipe(&reply);   // nothing left to delete
    QCOMPARE(int(bore.deletedPipes().size()), 2);

    // A damaged record changes nothing: it is refused (no reply) and reported.
    record[5] ^= 0x40;
    bore.addPipe(&record);
    QVERIFY(record.isRefused());
    QCOMPARE(int(bore.recordedPipes().size()), 0);
    QCOMPARE(bore.messages.size(), 1);
}

namespace {
// A display file: an int32 format (417 is taken, 416 is not), an int32 record count, then each
// record as written by DataOrv. The count defaults to the true number but can be set to a wrong
// one.
QByteArray displayFile(int format, const std::vector<DataOrv> &records, std::optional<int> count = {})
{
    return streamBytes([&](QDataStream &s) {
        s << qint32(format) << qint32(count.value_or(int(records.size())));
        for (const DataOrv &r : records)
            r.write(s);
    });
}

// A well-formed display record that carries only a depth.
DataOrv goodRecord(int depthMm)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    return r;
}

// A QVERIFY failure inside this helper returns only from the helper. The test goes on and later
// fails on the missing file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

void TstBoreDoc::displayFileImport()
{
    WorkDir wd;
    std::vector<DataOrv> records{goodRecord(1000), goodRecord(2000), goodRecord(3000), goodRecord(4000)};
    // The third record is damaged. The import still returns true but keeps only the two records
    // before it.
    records[2][7] ^= 0x01;   // damaged on the display
    writeFile(wd.filePath("m1.orv"), displayFile(417, records));
    TestBore bore;
    QVERIFY(bore.importDisplayFile(wd.filePath("m1.orv")));
    // The pipes before the damaged record are kept; nothing after it is laid.
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    QCOMPARE(bore.messages.size(), 1);
    QVERIFY(bore.messages.front().contains("Checksum failed"));
}

void TstBoreDoc::displayFileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    std::vector<DataOrv> two{goodRecord(1000), goodRecord(2000)};
    QTest::newRow("foreign format") << displayFile(416, two);
    QTest::newRow("fewer records than counted") << displayFile(417, two, 5);
    QTest::newRow("negative count") << displayFile(417, {}, -7);
    QTest::newRow("empty file") << QByteArray();
    QByteArray wrongSize = displayFile(417, two);
    // The 8 header bytes are the two int32 words, so byte 8 + 7 lies inside the first record.
    wrongSize[8 + 7] = 0x0c;   // the first record claims 12 bytes
    QTest::newRow("foreign record size") << wrongSize;
}

void TstBoreDoc::displayFileRefused()
{
    QFETCH(QByteArray, bytes);
    WorkDir wd;
    writeFile(wd.filePath("bad.orv"), bytes);
    TestBore bore;
    // Bytes saved before the import. A refused file must leave the bore exactly as they describe.
    const QByteArray before = saved(bore);
    QVERIFY(!bore.importDisplayFile(wd.filePath("bad.orv")));
    QCOMPARE(bore.messages.size(), 1);
    QCOMPARE(toHex(saved(bore)), toHex(before));

    // A file that does not exist is refused as well, with its own message.
    QVERIFY(!bore.importDisplayFile(wd.filePath("missing.orv")));
    QCOMPARE(bore.messages.size(), 2);
}

void TstBoreDoc::convertedImport()
{
    WorkDir wd;
    writeFile(wd.filePath("old.trk"), "TRK 1\nJOB Old\n"
                                      "BORE 1,2.5,4,-10,25,80,3,0,97,3\n"
                                      "BORE 2,0,5,-5,25,80,6,0,96,4\n"
                                      "BORE 3,0,6,0,25,80,9,0,96,4\n");
    TestBore bore;
    bore.plan.points = {{0, 0, 100, 0, 0}, {30, 0, 95, 0, 0}};
    // The converter module is looked up in the directory VAKMAR_RUN_DIR names, or in the directory
    // fixed at build time when that variable is unset.
    bore.setConverterLibrary(QDir(qEnvironmentVariable("VAKMAR_RUN_DIR", VAKMAR_RUN_DIR)).absoluteFilePath("libplexcon.so"));
    QVERIFY(bore.importConvertedFile(wd.filePath("old.trk")));
    QVERIFY(bore.messages.isEmpty());
    QCOMPARE(int(bore.recordedPipes().size()), 3);
    const TLessData *first = bore.recordedPipes().front().get();
    // The file line "1,2.5,4,-10,..." gives yaw 2.5, roll 4 and pitch -10. In grades, that is 2.5
    // × 1000 = 2500 and -10 × 1000 = -10000.
    QCOMPARE(first->getYawGrade(), 2500);
    QCOMPARE(first->getPitchGrade(), -10000);
    QCOMPARE(first->getRoll(), 4);
    QVERIFY(first->isChained());
    // Chained pipes are laid from the plan's first point, not from the file's positions.
    QCOMPARE(bore.displayList()[1], first);
    QVERIFY(std::abs(awayOf(first) - 3.0) < 0.01);
    // The conversion leaves no kx_bore.txt behind in the working directory.
    QVERIFY(!QFile::exists(wd.filePath("kx_bore.txt")));
}

void TstBoreDoc::convertedImportWithoutConverter()
{
    WorkDir wd;
    writeFile(wd.filePath("old.trk"), "TRK 1\nBORE 1,0,4,0,25,80,3,0,97,3\n");
    TestBore bore;
    bore.setConverterLibrary(QStringLiteral("/nonexistent/libplexcon.so"));
    QVERIFY(!bore.importConvertedFile(wd.filePath("old.trk")));
    // A module that cannot be loaded and a file the module cannot convert are two separate
    // failures, each with its own single message and no pipes added.
    QCOMPARE(bore.messages, QStringList{QStringLiteral("Could not load converter module!")});
    QVERIFY(bore.recordedPipes().empty());

    bore.messages.clear();
    bore.setConverterLibrary(QDir(qEnvironmentVariable("VAKMAR_RUN_DIR", VAKMAR_RUN_DIR)).absoluteFilePath("libplexcon.so"));
    writeFile(wd.filePath("bad.trk"), "not a job\n");
    QVERIFY(!bore.importConvertedFile(wd.filePath("bad.trk")));
    QCOMPARE(bore.messages, QStringList{QStringLiteral("Could not complete conversion!")});
}

void TstBoreDoc::convertedImportLeavesOutOfRangeLines()
{
    // A depth far beyond what the pipe editor takes: the line is left out
    // (and said so), the others are kept, and the job reopens as saved.
    WorkDir wd;
    writeFile(wd.filePath("deep.trk"), "TRK 1\nJOB Deep\n"
                                       "BORE 1,2.5,4,-10,25,80,3,0,97,3\n"
                                       "BORE 2,0,5,-5,25,80,6,0,96,9000000\n"
                                       "BORE 3,0,6,0,25,80,9,0,96,4\n");
    TestBore bore;
    bore.plan.points = {{0, 0, 100, 0, 0}, {30, 0, 95, 0, 0}};
    bore.setConverterLibrary(QDir(qEnvironmentVariable("VAKMAR_RUN_DIR", VAKMAR_RUN_DIR)).absoluteFilePath("libplexcon.so"));
    QVERIFY(bore.importConvertedFile(wd.filePath("deep.trk")));
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    QCOMPARE(bore.messages.size(), 1);
    QVERIFY(bore.messages.front().contains("left out"));
    // The job with the dropped line must save bytes that reopen and save again unchanged.
    const QByteArray once = saved(bore);
    TestBore back;
    QDataStream in(once);
    VakStream::prepare(in);
    QVERIFY(back.load(in));
    QCOMPARE(saved(back).toHex(), once.toHex());
}

void TstBoreDoc::connectionToMissingPort()
{
    // The environment variable maps port 7 to a device path. The path does not exist, so opening
    // it fails.
    qputenv("VAKMAR_COM7", "/nonexistent/ttyVAK");
    TestBore bore;
    QSignalSpy changed(&bore, &BoreDoc::connectionChanged);
    bore.setConnection(true, 7, true);
    QVERIFY(!bore.isConnected());
    // The port is stored, and connectionChanged fires once, even though the connection failed.
    QCOMPARE(bore.getPort(), 7);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bore.messages, QStringList{QStringLiteral("Could not open communications device!")});
    // Cleared again, so that later tests that open port 7 see no mapping.
    qunsetenv("VAKMAR_COM7");
}

void TstBoreDoc::liveStoreFromDisplay()
{
    WorkDir wd;
    // The simulated display on port 3. The bore opens the same port below, and run plays the
    // display's side of the exchange.
    SimDisplay display(3);
    QVERIFY(display.isValid());
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.setConnection(true, 3, true);
    QVERIFY(bore.isConnected());
    TLessData reading;
    reading.setDepthMm(5000);
    DataOrv record;
    reading.encodeOrv(&record);
    const QByteArray bytes(reinterpret_cast<const char *>(record.data()), record.size());
    QByteArray replies;
    display.run([&](SimDisplay &d) {
        // Each frame is the two bytes 0x01 0x02 followed by the whole record. The display then
        // waits for a two-byte reply.
        d.send(QByteArray("\x01\x02", 2) + bytes);   // store the first pipe
        replies += d.expect(2);
        d.send(QByteArray("\x01\x02", 2) + bytes);   // and the second
        replies += d.expect(2);
    });
    QVERIFY(display.waitFinished());
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    // The reply word is the count of pipes recorded before, low byte first.
    QCOMPARE(toHex(replies), toHex(hex("00 00 01 00")));
    bore.setConnection(false, 3, true);
    QVERIFY(!bore.isConnected());
}

void TstBoreDoc::report()
{
    WorkDir wd;
    TestBore bore;
    bore.setTitle(QStringLiteral("A<B"));
    // The plan ends with a nonzero fourth value. Only the predicted pipes it yields are checked
    // below, through their braced numbers.
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, -20000, 0}};
    BoreDoc::PipeList &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    auto straight = manualPipe(3.0, 0, 95.0);
    // Not modified, so this pipe gets no [*] mark in the report, unlike the bent pipe.
    straight->setModified(false);
    pipes.push_back(std::move(straight));
    auto bent = std::make_unique<TLessData>();
    bent->setLengthMm(3000);
    bent->setChained(true);
    bent->setPitchGrade(10000);   // 0.1 rad off the level pipe before it: a 30 m bend
    pipes.push_back(std::move(bent));
    bore.updateDrillString();
    // 3 m of pipe turning through 0.1 rad bends with a radius of 3 / 0.1 = 30 m.
    QCOMPARE(bore.recordedPipes()[1]->getBendMm() / 1000, 30);
    const QString html = bore.createReport(QStringLiteral("Job & Co"));
    // The title and the company both go through HTML escaping: "<" becomes &lt; and "&" becomes
    // &amp;.
    QVERIFY(html.startsWith("<html>\n<body>\n<table width=100%><tr><td align=left> <b>A&lt;B</b></td>"
                            "<td align=center>Job &amp; Co</td><td align=right>"));
    QVERIFY(html.contains("<tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elev.</th><th>Depth</th>"
                          "<th>Pitch</th><th>Date</th><th>Time</th><th>Bend Radius</th><th>Length</th></tr>\n"));
    // The straight first pipe: number 0 and " - " for its bend.
    QVERIFY(html.contains("<tr><td align=center>0</td><td align=center>3.00 m</td>"));
    QVERIFY(html.contains("<td align=center> - </td><td align=center>3.00 m</td></tr> \n"));
    // The tight bend (30 m on a 40 m minimum) is red in every cell, index included;
    // setting its pitch marked it modified.
    QVERIFY(html.contains("<tr><td align=center><font color=#FF0000> <em>1[*]</em></font></td>"
                          "<td align=center><font color=#FF0000> <em>"));
    // Predicted pipes carry their number in braces.
    QVERIFY(html.contains("<td align=center>{2}"));
    // An empty deleted section still ends the report with its heading.
    QVERIFY(html.endsWith("<tr><th>Deleted pipes:</th></tr>\n</table> <hr> \n</body>\n</html>"));
}

void TstBoreDoc::exportWithoutRecordedPipes()
{
    WorkDir wd;
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {9, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    bore.updateDrillString();
    const QString file = wd.filePath("bore.csv");
    // ExportChoice answers the save dialog with this path and counts how often it is asked.
    VakTest::ExportChoice choice(file);
    bore.exportData();
    QCOMPARE(choice.asked, 1);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines[0], QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\",\"Depth_m\",\"Pitch_rad\",\"Yaw_rad\","
                                  "\"Roll\",\"Battery\",\"Temperature\",\"Bend_m\",\"Length_m\",\"Date\",\"Time\""));
    // The origin and the predicted pipes.
    QCOMPARE(int(lines.size()) - 2, int(bore.displayList().size()));
    // The origin at 95 m with pitch and yaw 0. Roll 9, battery 100 and temperature 10 are the same
    // values a new pipe gets in addItemFromLastPipe.
    QVERIFY2(lines[1].startsWith("0.000,0.000,95.000,0.000,0.000,0.000,9,100,10,"), lines[1].constData());
}

void TstBoreDoc::wholeJobDxf()
{
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {9, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    BoreDoc::PipeList &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    auto p = std::make_unique<TLessData>();
    p->setLengthMm(3000);
    p->setChained(true);
    pipes.push_back(std::move(p));
    bore.updateDrillString();
    QString text;
    QTextStream s(&text);
    // Each layer is written as a POLYLINE header of 14 lines, its VERTEX blocks of 12 lines, and a
    // SEQEND of 4 lines.
    bore.saveDXF(s, 0);
    s.flush();
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.mid(0, 14), QStringList({" 0 ", "POLYLINE", " 8 ", "BORE", " 66 ", "1", " 10 ", "0.0", " 20 ",
                                            "0.0", " 30 ", "0.0", " 70 ", "8"}));
    // The one recorded pipe: 3 in group 10 (its away), 95 in group 20 (its elevation), 0 in group
    // 30.
    QCOMPARE(lines.mid(14, 12), QStringList({" 0 ", "VERTEX", " 8 ", "BORE", " 10 ", "3", " 20 ", "95", " 30 ",
                                             "0", " 70 ", "32"}));
    QCOMPARE(lines.mid(26, 4), QStringList({" 0 ", "SEQEND", " 8 ", "BORE"}));
    QCOMPARE(lines.mid(30, 4), QStringList({" 0 ", "POLYLINE", " 8 ", "PLAN"}));
    // The string still to drill starts at the recorded pipe: 3 m, then 6 and 9.
    QCOMPARE(lines.mid(44, 6), QStringList({" 0 ", "VERTEX", " 8 ", "PLAN", " 10 ", "3"}));
    // One vertex in BORE and three in PLAN (3, 6 and 9 m).
    QCOMPARE(text.count("VERTEX"), 4);
}

void TstBoreDoc::drawing_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("flags");   // the document's flags field: pennants off
    QTest::newRow("top view") << false << false << false;
    QTest::newRow("side view") << true << false << false;
    QTest::newRow("hidden, top view") << false << true << false;
    QTest::newRow("hidden, side view") << true << true << false;
    QTest::newRow("side view, flags set") << true << false << true;
}

void TstBoreDoc::drawing()
{
    QFETCH(bool, side);
    QFETCH(bool, hidden);
    QFETCH(bool, flags);
    WorkDir wd;
    // The canvas draws either the side view (away against elevation) or the top view (away against
    // lateral). pixelOf maps those same two coordinates.
    PipeCanvas canvas(side, -1000);

    TestBore bore;
    bore.setDiameter(1000);   // 1 m wide: 20 pixels at this scale
    bore.plan.points = {{0, 0, 95, 0, 0}, {12, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    BoreDoc::PipeList &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    auto p = std::make_unique<TLessData>();
    p->setLengthMm(3000);
    p->setChained(true);
    // 5 m under the ground at 100 m: the pipe asks the ground through the layer.
    connect(p.get(), qOverload<double, double &>(&TLessData::getElevation), &bore, &BoreDoc::getElevation);
    p->setDepthMm(5000);
    pipes.push_back(std::move(p));
    bore.updateDrillString();
    bore.setCurrentIndex(0);
    bore.setHidden(hidden);
    bore.setFlags(flags);
    const QImage img = canvas.draw(bore, wd.filePath("bore.png"));
    QVERIFY(!img.isNull());
    auto pixelOf = [&](double away, double other) { return canvas.pixelOf(away, other); };
    // The pipes lie at 95 m in the side view and at lateral 0 in the top view. Every probe below
    // is taken relative to that.
    const double level = side ? 95 : 0;
    const QColor grey(128, 128, 128), white(Qt::white), black(Qt::black);
    // Quarter of a metre off the pipe's centre line is still inside it, since the pipe is 1 m
    // wide.
    const QPoint recorded = pixelOf(1.5, level + 0.25);   // inside the recorded pipe
    const QPoint ahead = pixelOf(7.5, level + 0.25);      // inside a predicted pipe
    const QPoint origin = pixelOf(0, level);
    // A hidden bore draws nothing: the points inside its pipe and at the origin stay background
    // white.
    if (hidden) {
        QCOMPARE(img.pixelColor(recorded).rgb(), white.rgb());
        QCOMPARE(img.pixelColor(origin).rgb(), white.rgb());
        return;
    }
    QCOMPARE(img.pixelColor(recorded).rgb(), grey.rgb());
    QCOMPARE(img.pixelColor(ahead).rgb(), white.rgb());            // predicted pipes are outlined only
    // Index 0 is current, so the origin gets a filled square. The recorded pipe's end at 3 m gets
    // an open one: white 2 px in, black 4 px out.
    QCOMPARE(img.pixelColor(origin).rgb(), black.rgb());           // the current pipe's filled square
    QCOMPARE(img.pixelColor(pixelOf(3, level) + QPoint(2, 2)).rgb(), white.rgb());   // an open square
    QCOMPARE(img.pixelColor(pixelOf(3, level) + QPoint(4, 0)).rgb(), black.rgb());
    if (side && flags) {
        // No pennant: the ground above the pipe stays white.
        const QPoint foot = pixelOf(3, 100);
        // A box 14 px high and 17 px wide above the ground point must stay white everywhere.
        for (int dy = 1; dy <= 14; ++dy)
            for (int dx = -1; dx <= 15; ++dx)
                QCOMPARE(img.pixelColor(foot + QPoint(dx, -dy)).rgb(), white.rgb());
    } else if (side) {
        // The recorded pipe's pennant stands on the ground above it (100 m).
        const QPoint foot = pixelOf(3, 100);
        QVERIFY(img.rect().contains(foot + QPoint(0, -14)));
        // The pole rises straight from the ground point, and 12 px up and 3 px over lies inside
        // the pennant's outline.
        QCOMPARE(img.pixelColor(foot + QPoint(0, -7)).rgb(), black.rgb());   // the pole
        QCOMPARE(img.pixelColor(foot + QPoint(3, -12)).rgb(), white.rgb());  // inside the pennant
    }
}

void TstBoreDoc::displayFileImportRebuildsOnce()
{
    // A file of many records is stored as its records one by one would be,
    // but the drill string is rebuilt once, not once per record.
    WorkDir wd;
    std::vector<DataOrv> records{goodRecord(1000), goodRecord(2000), goodRecord(3000), goodRecord(4000)};
    writeFile(wd.filePath("all.orv"), displayFile(417, records));
    TestBore together;
    QSignalSpy changes(&together, &BoreDoc::dataChanged);
    QVERIFY(together.importDisplayFile(wd.filePath("all.orv")));
    // Rebuilding once per record would emit dataChanged four times. At most two changes are
    // allowed.
    QVERIFY(changes.count() <= 2);
    TestBore apart;
    for (size_t i = 0; i < records.size(); ++i) {
        const QString name = wd.filePath(QStringLiteral("one%1.orv").arg(i));
        writeFile(name, displayFile(417, {records[i]}));
        QVERIFY(apart.importDisplayFile(name));
    }
    // Four single-record files give the same saved bytes and current pipe as one file holding all
    // four.
    QCOMPARE(saved(together).toHex(), saved(apart).toHex());
    QCOMPARE(together.currentIndex(), apart.currentIndex());
}

namespace {

// A bore record with one pipe, the given sizes and the pipe's values.
QByteArray boreRecord(qint32 diameter, qint32 length, qint32 bend, double away, double depth, double pitch)
{
    // The layout of a saved bore: tag, version 3.0, title, then a zero, diameter, pipe length and
    // bend radius, then 0, 1, 1, thirteen column flags, one pipe and an empty deleted list.
    return streamBytes([&](QDataStream &s) {
        s << QStringLiteral("BORE") << 3.0 << QStringLiteral("B") << qint32(0) << diameter << length << bend
          << qint32(0) << qint32(1) << qint32(1);
        for (int c = 0; c < 4 + 1 + 8; ++c)
            s << qint32(1);
        TLessData pipe;
        pipe.setAway(away);
        pipe.setDepth(depth);
        pipe.setPitch(pitch);
        s << qint32(1);
        pipe.write(s);
        s << qint32(0);
    });
}

} // namespace

void TstBoreDoc::refusedBoreRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    QTest::newRow("sound") << boreRecord(100, 3048, 30000, 3, 1, 0.1) << true;
    // The bend radius must not pass 5000000, which is taken; 2^30 lies far beyond it. The pipe
    // length has the same limit in both signs, so 5000001 and -5000001 are both refused.
    QTest::newRow("bend radius 2^30") << boreRecord(100, 3048, 1 << 30, 3, 1, 0.1) << false;
    QTest::newRow("bend radius at the dialog's limit") << boreRecord(100, 3048, 5000000, 3, 1, 0.1) << true;
    QTest::newRow("negative huge diameter") << boreRecord(-(1 << 30), 3048, 30000, 3, 1, 0.1) << false;
    QTest::newRow("pipe length past the dialog's limit") << boreRecord(100, 5000001, 30000, 3, 1, 0.1) << false;
    QTest::newRow("smallest lengths the dialog gives") << boreRecord(1, 1, 1, 3, 1, 0.1) << true;
    // Older wizards and other programs wrote zero and negative lengths: the
    // job must still open.
    QTest::newRow("negative bend radius") << boreRecord(100, 3048, -30000, 3, 1, 0.1) << true;
    QTest::newRow("zero bend radius") << boreRecord(100, 3048, 0, 3, 1, 0.1) << true;
    QTest::newRow("zero pipe length") << boreRecord(100, 0, 30000, 3, 1, 0.1) << true;
    QTest::newRow("negative pipe length") << boreRecord(100, -3048, 30000, 3, 1, 0.1) << true;
    QTest::newRow("zero diameter") << boreRecord(0, 3048, 30000, 3, 1, 0.1) << true;
    QTest::newRow("negative diameter") << boreRecord(-100, 3048, 30000, 3, 1, 0.1) << true;
    QTest::newRow("pipe length below the negative limit") << boreRecord(100, -5000001, 30000, 3, 1, 0.1) << false;
    // A NaN or infinite away, depth or pitch in the pipe is refused.
    QTest::newRow("NaN away") << boreRecord(100, 3048, 30000, nan, 1, 0.1) << false;
    QTest::newRow("infinite depth") << boreRecord(100, 3048, 30000, 3, inf, 0.1) << false;
    QTest::newRow("NaN pitch") << boreRecord(100, 3048, 30000, 3, 1, nan) << false;
}

void TstBoreDoc::refusedBoreRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    TestBore bore;
    QDataStream s(bytes);
    VakStream::prepare(s);
    QCOMPARE(bore.load(s), taken);
    QCOMPARE(int(bore.recordedPipes().size()), taken ? 1 : 0);
    if (!taken) {
        // A refused record leaves the title and bend radius at a new bore's values, so nothing
        // read before the fault is kept.
        QCOMPARE(bore.getTitle(), TestBore().getTitle());
        QCOMPARE(bore.getBendRadius(), TestBore().getBendRadius());
    }
}

void TstBoreDoc::exitWalkIsBounded()
{
    // Three pipes 1 000 km apart: the walk over the ground between them takes
    // a bounded number of steps, and still finds where the string comes up.
    TLessData p0, p1, p2;
    p0.setAway(0);
    p0.setElevation(-1000);
    p1.setAway(1.0e6);
    p1.setElevation(-500);
    p2.setAway(2.0e6);
    p2.setElevation(1000);
    long calls = 0;
    double slope = 0;
    // The ground lambda returns 0 and counts its calls. The pipes climb from -1000 through -500 to
    // 1000, so the string crosses 0 between the second and third pipe, and the slope there is
    // positive.
    QVERIFY(DrillStringProjection::exitSlope(p0, p1, p2, [&calls](double) { ++calls; return 0.0; }, slope));
    // Over 2000 km, a step of 10 mm would mean 2×10^8 calls. The count must instead stay within
    // MaxExitSteps + 3.
    QVERIFY(calls <= DrillStringProjection::MaxExitSteps + 3);
    QVERIFY(slope > 0);
    // Pipes a few metres apart are still walked every 10 mm.
    TLessData q0, q1, q2;
    q0.setAway(0);
    q0.setElevation(-1);
    q1.setAway(3);
    q1.setElevation(-0.4);
    q2.setAway(6);
    q2.setElevation(0.5);
    calls = 0;
    QVERIFY(DrillStringProjection::exitSlope(q0, q1, q2, [&calls](double) { ++calls; return 0.0; }, slope));
    // Between 3 m and 6 m there are 300 steps of 10 mm, so more than 100 calls show that the fine
    // step is kept at short range.
    QVERIFY(calls > 100);
}

namespace {

// A bore or backream record with a manual first pipe at `away` and two
// chained pipes after it; `field` of the middle pipe takes `value`.
QByteArray chainRecord(const QString &tag, const QString &field, double value, double away)
{
    return streamBytes([&](QDataStream &s) {
        // The settings are fixed: diameter 100, pipe length 3000, bend radius 30000. The tag
        // decides whether a bore or a backream reads the bytes.
        s << tag << 3.0 << QStringLiteral("B") << qint32(0) << qint32(100) << qint32(3000) << qint32(30000)
          << qint32(0) << qint32(1) << qint32(1);
        for (int c = 0; c < 13; ++c)
            s << qint32(1);
        s << qint32(3);
        for (int i = 0; i < 3; ++i) {
            TLessData pipe;
            // Only the first pipe is manual and placed at away. The two after it are chained, so
            // their own away of 0 is not used to lay them.
            pipe.setAway(i == 0 ? away : 0.0);
            pipe.setChained(i != 0);
            pipe.setWalkover(true);
            pipe.setLength(3.0);
            pipe.setDepth(1.0);
            pipe.setPitch(0.05 * i);
            pipe.setYaw(-0.02 * i);
            // A field name no branch matches, such as "none", leaves all three pipes at their
            // defaults.
            if (i == 1) {
                if (field == "length")
                    pipe.setLength(value);
                else if (field == "depth")
                    pipe.setDepth(value);
                else if (field == "pitch")
                    pipe.setPitch(value);
                else if (field == "yaw")
                    pipe.setYaw(value);
            }
            pipe.write(s);
        }
        s << qint32(0);
    });
}

template <class Doc>
void checkReopen(const QByteArray &bytes, bool taken)
{
    Doc doc;
    // Ground answered as 100 + 0.1 × away, so walkover pipes get a finite elevation wherever they
    // land.
    QObject::connect(&doc, &Doc::getElevation, &doc, [](double a, double &e) { e = 100.0 + a * 0.1; });
    QDataStream s(bytes);
    VakStream::prepare(s);
    QCOMPARE(doc.load(s), taken);
    if (!taken) {
        QCOMPARE(int(doc.recordedPipes().size()), 0);
        return;
    }
    // Whatever is taken is laid out, saved, and opened again the same.
    doc.updateDrillString();
    for (const TLessData *p : doc.displayList())
        QVERIFY(p->isInRange());
    auto bytesOf = [](Doc &d) { return streamBytes([&](QDataStream &out) { d.save(out); }); };
    const QByteArray once = bytesOf(doc);
    Doc back;
    QDataStream in(once);
    VakStream::prepare(in);
    QVERIFY(back.load(in));
    QCOMPARE(bytesOf(back).toHex(), once.toHex());
}

} // namespace

void TstBoreDoc::pipeValuesReopen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("away");
    QTest::addColumn<bool>("taken");
    const double big = std::numeric_limits<double>::max();
    // Length and depth are taken up to 5000 m in either sign and refused past it. Pitch is taken
    // up to 1e9 but refused at 1e241, and yaw is refused at -1e10.
    QTest::newRow("length at the box's limit") << "length" << 5000.0 << 0.0 << true;
    QTest::newRow("negative length at the limit") << "length" << -5000.0 << 0.0 << true;
    QTest::newRow("length past the box's limit") << "length" << 5000.01 << 0.0 << false;
    QTest::newRow("length 1e300") << "length" << 1e300 << 0.0 << false;
    QTest::newRow("depth at the box's limit") << "depth" << 5000.0 << 0.0 << true;
    QTest::newRow("depth past the limit") << "depth" << -5000.01 << 0.0 << false;
    QTest::newRow("depth 1e308") << "depth" << 1e308 << 0.0 << false;
    QTest::newRow("pitch of a right angle") << "pitch" << 1.5707963 << 0.0 << true;
    QTest::newRow("pitch of a steep exit slope") << "pitch" << -15.0 << 0.0 << true;
    QTest::newRow("pitch at the limit") << "pitch" << 1e9 << 0.0 << true;
    QTest::newRow("pitch 1e241") << "pitch" << 1.3664871374412475e+241 << 0.0 << false;
    QTest::newRow("yaw of 255 degrees") << "yaw" << 4.4505895925855405 << 0.0 << true;
    QTest::newRow("yaw -1e10") << "yaw" << -1e10 << 0.0 << false;
    // The first pipe's away is not checked against a range: both extremes of double are taken.
    QTest::newRow("first pipe at the largest away") << "none" << 0.0 << big << true;
    QTest::newRow("first pipe at the lowest away") << "none" << 0.0 << -big << true;
}

void TstBoreDoc::pipeValuesReopen()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(double, away);
    QFETCH(bool, taken);
    checkReopen<TestBore>(chainRecord(QStringLiteral("BORE"), field, value, away), taken);
    // The same rows go through ReamDoc with the REAM tag, and must be taken or refused alike.
    checkReopen<ReamDoc>(chainRecord(QStringLiteral("REAM"), field, value, away), taken);
}

void TstBoreDoc::reversedSteepBoreReopens()
{
    // An exit slope far beyond any real one becomes the entry pitch of the
    // reversed bore: the bore is still saved as one that opens again.
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    QVERIFY(bore.planFromPitch(-15000, 10000));
    // Far steeper than any real exit. After reverseLayer, the first recorded pipe carries a pitch
    // of exactly MaxAngle, so the value is clamped, not stored as given.
    bore.setExitPitch(-1.0e12);
    bore.reverseLayer(15.0);
    QVERIFY(!bore.recordedPipes().empty());
    QCOMPARE(bore.recordedPipes().front()->getPitch(), TLessData::MaxAngle);
    const QByteArray once = saved(bore);
    TestBore back;
    QDataStream in(once);
    VakStream::prepare(in);
    QVERIFY(back.load(in));
    QCOMPARE(saved(back).toHex(), once.toHex());
}

void TstBoreDoc::addItemFromLastPipe()
{
    // "Add Item": a chained pipe of the layer's length, first a default one,
    // then a copy of the last recorded pipe; appended and laid at once.
    WorkDir wd;
    TestBore bore;
    bore.plan.points = {{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}};
    bore.setPipeLength(4500);
    EditorShown shown;
    // The editor hook records what the editor showed, accepts it, and sets the depth to 2000 mm
    // before it closes.
    answerPipeEditor(shown, true, [](VakTLessEdit *d) { d->setDepthMm(2000); });
    QVERIFY(bore.addItem());
    QVERIFY(shown.seen);
    QCOMPARE(shown.length, 4500);
    QVERIFY(!shown.manual);
    QVERIFY(!shown.walkover);
    QCOMPARE(int(bore.recordedPipes().size()), 1);
    TLessData *first = bore.recordedPipes().front().get();
    QVERIFY(first->isChained());
    QCOMPARE(first->getLengthMm(), 4500);
    QCOMPARE(first->getDepthMm(), 2000);
    // Roll, battery and temperature come from a default pipe, since there was no pipe to copy.
    QCOMPARE(first->getRoll(), 9);
    QCOMPARE(first->getBattery(), 100);
    QCOMPARE(first->getTemperature(), 10);
    // Laid: the origin, then the new pipe 4.5 m along the plan.
    QCOMPARE(bore.displayList().at(1), first);
    QVERIFY(std::abs(awayOf(first) - 4.5) < 1e-3);

    // Changed on the first pipe so the next editor's start can be traced. Pitch is copied, while
    // the length goes back to 4500 and walkover goes back to off.
    first->setPitchGrade(-3000);
    first->setWalkover(true);
    first->setLengthMm(3000);
    EditorShown again;
    answerPipeEditor(again, true);
    QVERIFY(bore.addItem());
    QCOMPARE(again.pitch, -3000);     // copied from the last pipe
    QCOMPARE(again.depth, 2000);
    QCOMPARE(again.length, 4500);     // but the layer's length
    QVERIFY(!again.walkover);         // and walkover off
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    TLessData *second = bore.recordedPipes().back().get();
    QVERIFY(second != first);
    QVERIFY(second->isChained());
    QCOMPARE(bore.displayList().at(2), second);
    QVERIFY(awayOf(second) > awayOf(first));

    // Cancelled: nothing added.
    EditorShown cancelled;
    answerPipeEditor(cancelled, false);
    QVERIFY(!bore.addItem());
    QVERIFY(cancelled.seen);
    QCOMPARE(int(bore.recordedPipes().size()), 2);
}

void TstBoreDoc::addItemLocated()
{
    // A pipe the user locates ("Manual Locate") goes in record order: before
    // the first recorded pipe that does not come before it.
    WorkDir wd;
    TestBore bore;
    bore.planConnected = false;
    // Two located pipes at 2 m and 8 m. The new one at 5 m must end up between them.
    bore.recorded().push_back(manualPipe(2, 0, 95));
    bore.recorded().push_back(manualPipe(8, 0, 95));
    bore.updateDrillString();
    EditorShown shown;
    answerPipeEditor(shown, true, [](VakTLessEdit *d) {
        d->setManual(true);
        d->setAwayMm(5000);
        d->setLateralMm(0);
    });
    QVERIFY(bore.addItem());
    // The editor opened with the last pipe's away, 8000 mm, before the hook moved it to 5000.
    QCOMPARE(shown.away, 8000);   // it started as a copy of the last pipe
    QCOMPARE(int(bore.recordedPipes().size()), 3);
    QList<double> aways;
    for (const auto &p : bore.recordedPipes())
        aways << awayOf(p.get());
    QCOMPARE(aways, QList<double>({2, 5, 8}));
    QVERIFY(!bore.recordedPipes()[1]->isChained());
}

void TstBoreDoc::addItemAtPoint_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("unlocate");   // the user clears "Manual Locate"
    QTest::newRow("located where drawn") << true << false;
    QTest::newRow("chained on") << true << true;
    QTest::newRow("cancelled") << false << false;
}

void TstBoreDoc::addItemAtPoint()
{
    // The draw tool: a located walkover pipe where the user clicked, its depth
    // below the ground there.
    QFETCH(bool, accept);
    QFETCH(bool, unlocate);
    WorkDir wd;
    TestBore bore;
    bore.planConnected = false;
    bore.setPipeLength(3500);
    // One located pipe at 9 m. A pipe clicked at 6 m sorts before it, and an unlocated one is
    // appended after it.
    bore.recorded().push_back(manualPipe(9, 0, 95));
    bore.updateDrillString();
    EditorShown shown;
    answerPipeEditor(shown, accept, [unlocate](VakTLessEdit *d) {
        if (unlocate)
            d->setManual(false);
    });
    // The click at away 6, lateral 0.5 and elevation 97 opens the editor at 6000 mm and 500 mm.
    // The depth is 100 - 97 = 3 m below the ground.
    QCOMPARE(bore.addItemAt(6, 0.5, 97), accept);
    QVERIFY(shown.seen);
    QCOMPARE(shown.away, 6000);
    QCOMPARE(shown.lateral, 500);
    QCOMPARE(shown.depth, 3000);   // ground 100, clicked at 97
    QCOMPARE(shown.length, 3500);
    QVERIFY(shown.manual);
    QVERIFY(shown.walkover);
    if (!accept) {
        QCOMPARE(int(bore.recordedPipes().size()), 1);
        return;
    }
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    if (unlocate) {
        // Appended, and chained on after the last pipe.
        const TLessData *added = bore.recordedPipes().back().get();
        QVERIFY(added->isChained());
        QVERIFY(added->isWalkover());
        QVERIFY(awayOf(added) > 9.0);
    } else {
        // Located: sorted in before the pipe further along.
        const TLessData *added = bore.recordedPipes().front().get();
        QVERIFY(!added->isChained());
        QVERIFY(added->isWalkover());
        QCOMPARE(awayOf(added), 6.0);
        QCOMPARE(added->getDepthMm(), 3000);
    }
}

void TstBoreDoc::queryAnswersNextPipe_data()
{
    // Rows vary whether a pipe was stored, whether the minimum bend is just tighter than the
    // predicted bend, the units, and the display protocol.
    QTest::addColumn<bool>("recorded");   // a pipe stored before the query
    QTest::addColumn<int>("bendMargin");  // minimum bend radius := the pipe's bend + this
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<bool>("tev");
    QTest::newRow("next predicted pipe") << true << 0 << false << false;
    QTest::newRow("bends tighter than the minimum") << true << 1 << false << false;
    QTest::newRow("feet and inches") << true << 0 << true << false;
    QTest::newRow("tight, feet and inches") << true << 1 << true << false;
    QTest::newRow("Tev display, tight") << true << 1 << false << true;
    QTest::newRow("no pipe yet: the origin") << false << 0 << false << false;
}

void TstBoreDoc::queryAnswersNextPipe()
{
    // The display asks for the next pipe: the predicted one after the last
    // recorded pipe, flagged off-scale when it bends tighter than the drill
    // string may, in the user's units.
    QFETCH(bool, recorded);
    QFETCH(int, bendMargin);
    QFETCH(bool, imperial);
    QFETCH(bool, tev);
    ConfigOptions options;
    options.imperial = imperial;
    WorkDir wd(options);
    TestBore bore;
    // A level 60 m plan, long enough that a predicted pipe follows the steep stored one.
    bore.plan.points = {{0, 0, 95, 0, 0}, {60, 0, 95, 0, 0}};
    bore.plan.punchout = false;
    if (recorded) {
        // Stored steeply down: the next pipe curves back towards the plan.
        TLessData reading;
        reading.setDepthMm(2000);
        reading.setPitchGrade(-30000);
        DataOrv record;
        reading.encodeOrv(&record);
        bore.addPipe(&record);
        QCOMPARE(int(bore.recordedPipes().size()), 1);
    }
    bore.updateDrillString();
    // The display list is the origin, then the stored pipe, then the next predicted pipe, hence
    // index 2. With nothing stored, the answer is the origin at 0.
    const int index = recorded ? 2 : 0;
    QVERIFY(int(bore.displayList().size()) > index);
    const int bend = bore.displayList()[size_t(index)]->getBendMm();
    if (recorded)
        QVERIFY2(bend > 0, qPrintable(QString::number(bend)));
    // The minimum radius is set to the pipe's own bend, or 1 above it, so a margin of 1 makes that
    // pipe bend 1 mm tighter than allowed. max keeps the radius at least 1 when the origin's bend
    // is 0.
    bore.setBendRadius(std::max(bend, 1) + bendMargin);
    bore.updateDrillString();
    TLessData expected;
    expected.copy(*bore.displayList()[size_t(index)]);
    // The second rebuild must not change the predicted pipe's bend. Only the limit it is judged by
    // changes.
    QCOMPARE(expected.getBendMm(), bend);
    const bool tight = bendMargin > 0;
    if (tight)
        expected.setPitchGrade(999000);
    expected.setMetric(!imperial);
    // The position is taken from the expected pipe and compared below with the single refresh
    // request the query makes.
    double a = 0, l = 0, e = 0;
    expected.VakData::getAway(a);
    expected.VakData::getLateral(l);
    expected.VakData::getElevation(e);

    QSignalSpy refresh(&bore, &BoreDoc::refreshMap);
    if (tev) {
        DataTev got, want;
        bore.curPipe(&got);
        expected.encodeTev(&want);
        // Both records must match byte for byte, so any difference in units or in off-scale
        // marking shows here.
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(int(got[i]), int(want[i]));
        QCOMPARE(got.getStatus(), want.getStatus());
    } else {
        DataOrv got, want;
        bore.curPipe(&got);
        expected.encodeOrv(&want);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(int(got[i]), int(want[i]));
        // For Orv, the status is the index of the answered pipe: 2 after a stored pipe, 0 for the
        // origin.
        QCOMPARE(got.getStatus(), index);
        // The depth's unit flag, and the off-scale pitch code.
        QCOMPARE(bool(got[9] & 0x10), !imperial);
        if (tight && expected.isPitchTenths())
            QCOMPARE(int(got[12]) | int(got[13]) << 8, 506);   // the tenths word's off-scale value
        else if (tight)
            QCOMPARE(int(got[12]), 0x9F);
        TLessData answered;
        answered.decodeOrv(&got);
        QCOMPARE(answered.isMetric(), !imperial);
        // Whole centimetres lose at most 5 mm, and whole inches at most 12.7 mm, rounded up here
        // to 13.
        QVERIFY(std::abs(answered.getDepthMm() - expected.getDepthMm()) <= (imperial ? 13 : 5));   // whole centimetres or inches
    }
    // The answered pipe is selected and the views pan to it.
    QCOMPARE(bore.currentIndex(), index);
    // Exactly one refresh, carrying the answered pipe's away, lateral and elevation, so the views
    // pan to it.
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(refresh.front(), QVariantList({a, l, e}));
}

QTEST_MAIN(TstBoreDoc)
#include "tst_boredoc.moc"
