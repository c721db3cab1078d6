/*
 * Tests for ReamDoc, the document of a backream pass, which lays its pipes backwards from the
 * origin. The tests cover the default settings, the mirrored geometry of chained pipes, the sort
 * order of located pipes, ground-based elevation for walked-over pipes, the saved bytes and a
 * save/load round trip, the Orv and Tev store, query and delete replies, refusal of a damaged
 * record, reversibility, item deletion, the HTML report, DXF and CSV output, drawing, and adding
 * items. Each test builds a TestReam and fills recorded() or dropped() directly. It then calls
 * updateDrillString before reading displayList, originPipes or the selection, because the rebuild
 * is what fills them.
 */
#include "dataorv.h"
#include "datatev.h"
#include "pipecanvas.h"
#include "pipefixtures.h"
#include "reamdoc.h"
#include "scriptedasker.h"
#include "vakpointexport.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>
#include <cmath>

using namespace VakTest;

namespace {

using TestReam = QuietDoc<ReamDoc>;

// Builds a chained 3000 mm ReamPipe that is not walked over, so its elevation follows the laid arc
// rather than the ground. The pass positions it from the pipe before it; pitchGrade and yawGrade
// set how it bends.
std::unique_ptr<ReamPipe> chained(int pitchGrade = 0, int yawGrade = 0)
{
    auto p = std::make_unique<ReamPipe>();
    p->setLengthMm(3000);
    p->setChained(true);
    p->setWalkover(false);
    p->setPitchGrade(pitchGrade);
    p->setYawGrade(yawGrade);
    return p;
}

// Encodes a TLessData that carries only a depth into an Orv record. With deletedOnDisplay set, one
// byte is rewritten and setChecksum is called again, so the record still passes the checksum test
// that damagedRecordRefused shows failing for a changed byte.
DataOrv orvRecord(int depthMm, bool deletedOnDisplay = false)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    if (deletedOnDisplay) {
        r[1] = 8;
        r.setChecksum();
    }
    return r;
}

} // namespace

class TstReamDoc : public QObject {
    Q_OBJECT
    // Every test runs in a working folder with run files and a metric vak.cfg.
    std::unique_ptr<WorkDir> dir;
private slots:
    // Each slot gets its own WorkDir, made before the slot runs and dropped after it.
    void init() { dir = std::make_unique<WorkDir>(); }
    void cleanup() { dir.reset(); }
    void emptyPassShowsOrigin();
    void chainRunsBackwards_data();
    void chainRunsBackwards();
    void recordOrder_data();
    void recordOrder();
    void walkoverDepthFromGround_data();
    void walkoverDepthFromGround();
    void manualFirstPipeIsNumberZero();
    void emptyRecordBytes();
    void recordRoundTrip();
    void storeDeleteQuery();
    void tevStoreAndQuery();
    void damagedRecordRefused();
    void queryOnEmptyPass();
    void reversible();
    void deleteItem();
    void report();
    void wholeJobDxf();
    void exportWritesRecordedPipes();
    void drawing_data();
    void drawing();
    void addItemFromSelectedPipe();
    void addItemAtPoint();
};

// A new pass has the title "Backream", a diameter of 450 and no degree pitch column. With nothing
// recorded, the rebuild shows exactly one entry: a projected, undeleted origin at away 0 and
// elevation 0, numbered rod 0, which is also the only origin pipe.
void TstReamDoc::emptyPassShowsOrigin()
{
    TestReam ream;
    QCOMPARE(ream.getTitle(), QStringLiteral("Backream"));
    QCOMPARE(ream.getDiameter(), 450);
    QVERIFY(!ream.getColumn(ReamDoc::ColPitchDegrees));
    ream.updateDrillString();
    QCOMPARE(int(ream.displayList().size()), 1);
    const TLessData *origin = ream.displayList().front();
    QCOMPARE(awayOf(origin), 0.0);
    QCOMPARE(elevationOf(origin), 0.0);
    QVERIFY(origin->isProjected());
    QVERIFY(!origin->isDeleted());
    QCOMPARE(origin->getRod(), 0);
    QCOMPARE(int(ream.originPipes().size()), 1);
}

// Pitch and yaw grades given to both pipes: level, one axis each, and both at once with a falling
// pitch.
void TstReamDoc::chainRunsBackwards_data()
{
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("yaw");
    QTest::newRow("level") << 0 << 0;
    QTest::newRow("rising") << 10000 << 0;
    QTest::newRow("yawed") << 0 << 10000;
    QTest::newRow("both") << -5000 << 20000;
}

// The pass lays each pipe along the same arc as a bore pipe, but backwards
// in plan: away and lateral mirrored, elevation as laid.
void TstReamDoc::chainRunsBackwards()
{
    QFETCH(int, pitch);
    QFETCH(int, yaw);
    TestReam ream;
    ream.recorded().push_back(chained(pitch, yaw));
    ream.recorded().push_back(chained(pitch, yaw));
    ream.updateDrillString();
    const auto &d = ream.displayList();
    // The origin plus the two recorded pipes; the last of these is numbered rod 2.
    QCOMPARE(int(d.size()), 3);
    QCOMPARE(d[2]->getRod(), 2);

    // The same two pipes as plain bore pipes, positioned forward from a default origin, serve as
    // the reference that the pass must mirror.
    TLessData origin, b1, b2;
    for (TLessData *p : {&b1, &b2}) {
        p->setLengthMm(3000);
        p->setWalkover(false);
        p->setPitchGrade(pitch);
        p->setYawGrade(yaw);
    }
    b1.positionFrom(origin);
    b2.positionFrom(b1);
    const TLessData *bore[] = {&b1, &b2};
    // Display entry i + 1 corresponds to bore pipe i, because entry 0 is the origin. Away and
    // lateral must be negated (their sums stay within 1e-9), while elevation and bend must match.
    for (int i = 0; i < 2; ++i) {
        double rl = 0, bl = 0;
        d[size_t(i + 1)]->VakData::getLateral(rl);
        bore[i]->VakData::getLateral(bl);
        QVERIFY(std::abs(awayOf(d[size_t(i + 1)]) + awayOf(bore[i])) < 1e-9);
        QVERIFY(std::abs(rl + bl) < 1e-9);
        QVERIFY(std::abs(elevationOf(d[size_t(i + 1)]) - elevationOf(bore[i])) < 1e-9);
        QCOMPARE(d[size_t(i + 1)]->getBendMm(), bore[i]->getBendMm());
    }
    if (pitch == 0 && yaw == 0) {
        // Two chained 3 m pipes after the origin lie at away -3 and -6.
        QCOMPARE(awayOf(d[1]), -3.0);
        QCOMPARE(awayOf(d[2]), -6.0);
    }
}

// Each row gives two positions and the expected sign of VakData::compare. Away descending decides
// first, then elevation ascending, then lateral ascending. For example, a (3, 9, 1) against b (3,
// 0, 2) gives -1: the aways tie, and elevation 1 < 2 puts a first, even though its lateral of 9 is
// larger.
void TstReamDoc::recordOrder_data()
{
    QTest::addColumn<QList<double>>("a");   // away, lateral, elevation
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<int>("order");   // VakData::compare(a, b)
    QTest::newRow("larger away first") << QList<double>{5, 0, 0} << QList<double>{3, 0, 0} << -1;
    QTest::newRow("smaller away after") << QList<double>{3, 0, 0} << QList<double>{5, 0, 0} << 1;
    QTest::newRow("same away: lower elevation first") << QList<double>{3, 9, 1} << QList<double>{3, 0, 2} << -1;
    QTest::newRow("same away and elevation: lateral ascending") << QList<double>{3, 1, 2} << QList<double>{3, 2, 2}
                                                                 << -1;
    QTest::newRow("equal") << QList<double>{3, 1, 2} << QList<double>{3, 1, 2} << 0;
}

void TstReamDoc::recordOrder()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(int, order);
    const auto pa = manualPipe<ReamPipe>(a[0], a[1], a[2]);
    const auto pb = manualPipe<ReamPipe>(b[0], b[1], b[2]);
    QCOMPARE(VakData::compare(*pa, *pb), order);
    // The pass's list sorts that way too: b stands first, then a is moved
    // to where it already lies, and the move re-sorts the list.
    TestReam ream;
    ream.recorded().push_back(manualPipe<ReamPipe>(b[0], b[1], b[2]));
    ream.recorded().push_back(manualPipe<ReamPipe>(a[0], a[1], a[2]));
    TLessData *first = ream.recordedPipes()[0].get();
    TLessData *moved = ream.recordedPipes()[1].get();
    ream.setCurrentIndex(-1);
    // The first recorded pipe is a located one, so the pass has no origin entry (see
    // manualFirstPipeIsNumberZero). Display indices therefore equal recordedPipes indices once the
    // rebuild has run.
    ream.updateDrillString();
    ream.setCurrentIndex(1);   // the second recorded pipe, a
    QCOMPARE(ream.currentPipe(), moved);
    // Moving a to its own away and lateral leaves its position unchanged but makes the pass
    // re-sort its list; the call reports success.
    QVERIFY(ream.moveBase(a[0], a[1]));
    // a comes first only when it sorts before b; equal pipes keep their order.
    const std::vector<TLessData *> expected
        = order < 0 ? std::vector<TLessData *>{moved, first} : std::vector<TLessData *>{first, moved};
    QCOMPARE(ream.recordedPipes()[0].get(), expected[0]);
    QCOMPARE(ream.recordedPipes()[1].get(), expected[1]);
    // The moved pipe stays selected, and the shown list follows the order.
    QCOMPARE(ream.currentPipe(), moved);
    QCOMPARE(ream.displayList()[0], expected[0]);
    QCOMPARE(ream.displayList()[1], expected[1]);
}

// Only a walked-over pipe with a positive depth takes its elevation from the ground. With a depth
// of 0, or with no walkover, the pipe keeps the laid 95 m.
void TstReamDoc::walkoverDepthFromGround_data()
{
    QTest::addColumn<int>("depthMm");
    QTest::addColumn<bool>("walkover");
    QTest::addColumn<bool>("fromGround");
    QTest::newRow("0.3 m deep walkover") << 300 << true << true;
    QTest::newRow("1 mm deep walkover") << 1 << true << true;
    QTest::newRow("on the ground") << 0 << true << false;
    QTest::newRow("not walked over") << 300 << false << false;
}

void TstReamDoc::walkoverDepthFromGround()
{
    QFETCH(int, depthMm);
    QFETCH(bool, walkover);
    QFETCH(bool, fromGround);
    TestReam ream;   // ground at 100 m
    // A located pipe at away 10 and elevation 95 that both test pipes are positioned from.
    auto previous = manualPipe<ReamPipe>(10, 0, 95);
    auto ream1 = chained();
    auto bore1 = std::make_unique<TLessData>();
    bore1->setLengthMm(3000);
    // Both pipes ask the pass for ground height through the getElevation connection, get the same
    // walkover flag and depth, and start from the same previous pipe.
    for (TLessData *p : {static_cast<TLessData *>(ream1.get()), bore1.get()}) {
        connect(p, qOverload<double, double &>(&TLessData::getElevation), &ream, &ReamDoc::getElevation);
        p->setWalkover(walkover);
        p->setDepthMm(depthMm);
        p->positionFrom(*previous);
    }
    // The pass pipe lies 3 m back: 10 - 3 = 7. With a 300 mm walkover depth its elevation is 100 -
    // 0.3 = 99.7.
    QCOMPARE(awayOf(ream1.get()), 7.0);
    QCOMPARE(elevationOf(ream1.get()), fromGround ? 100.0 - depthMm * 0.001 : 95.0);
    // A bore pipe keeps the laid elevation below half a metre.
    QCOMPARE(awayOf(bore1.get()), 13.0);
    QCOMPARE(elevationOf(bore1.get()), 95.0);
}

// A located first pipe takes the origin's place. originPipes is empty, the located pipe is display
// entry 0 with rod 0, and the chained pipe after it is rod 1 at away 30 - 3 = 27.
void TstReamDoc::manualFirstPipeIsNumberZero()
{
    TestReam ream;
    ream.recorded().push_back(manualPipe<ReamPipe>(30, 0.5, 96));
    ream.recorded().push_back(chained());
    ream.updateDrillString();
    QVERIFY(ream.originPipes().empty());
    QCOMPARE(ream.displayList().front(), ream.recordedPipes().front().get());
    QCOMPARE(ream.displayList().front()->getRod(), 0);
    QCOMPARE(ream.displayList()[1]->getRod(), 1);
    QVERIFY(std::abs(awayOf(ream.displayList()[1]) - 27.0) < 1e-6);
}

// A new pass must save exactly this byte sequence. Any change to a default setting, a column flag
// or the field order breaks it, and comparing in hex shows where the bytes differ.
void TstReamDoc::emptyRecordBytes()
{
    TestReam ream;
    QCOMPARE(toHex(saved(ream)),
             toHex(hex("00 00 00 08 00 52 00 45 00 41 00 4d"   // "REAM"
                       "40 08 00 00 00 00 00 00"               // 3.0
                       "00 00 00 10 00 42 00 61 00 63 00 6b 00 72 00 65 00 61 00 6d"   // "Backream"
                       "00 00 00 00 00 00 01 c2 00 00 0b b8 00 00 9c 40"   // shown, 450, 3000, 40000
                       "00 00 00 00 00 00 00 01 00 00 00 01"               // disconnected, port 1, Orv
                       "00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01"   // away, lateral, elev., depth
                       "00 00 00 01"                                       // pitch
                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"   // defl., roll, batt., temp.
                       "00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01"   // date, time, bend, length
                       "00 00 00 00 00 00 00 00")));                       // no pipes
}

void TstReamDoc::recordRoundTrip()
{
    TestReam ream;
    ream.setTitle(QStringLiteral("Pass 2"));
    ream.setDiameter(600);
    ream.setPipeLength(4500);
    ream.setBendRadius(35000);
    ream.setColumn(ReamDoc::ColPitchPercent, false);
    ream.setColumn(ReamDoc::ColPitchDegrees, true);   // a pass has none
    ream.setColumn(ReamDoc::ColRoll, true);
    // Three located pipes at away 9, 6 and 3, with lateral 0, 0.1 and 0.2. Only the middle one is
    // chained (i % 2).
    for (int i = 0; i < 3; ++i) {
        auto p = manualPipe<ReamPipe>(9.0 - 3 * i, 0.1 * i, 99.0 - i);
        p->setChained(i % 2);
        p->setDate(QDate(2026, 12, 14));
        p->setTime(QTime(0, 0));
        ream.recorded().push_back(std::move(p));
    }
    auto gone = manualPipe<ReamPipe>(7.0, 0, 98.0);
    gone->setDeleted(true);
    ream.dropped().push_back(std::move(gone));
    const QByteArray first = saved(ream);
    // Head (tag, version, title "Pass 2"), 7 settings, 13 columns, counts, then 4 pipes.
    QCOMPARE(first.size(), 12 + 8 + 16 + 7 * 4 + 13 * 4 + 8 + 4 * 106);

    TestReam back;
    QDataStream in(first);
    VakStream::prepare(in);
    QVERIFY(back.load(in));
    // Loading must consume every saved byte and no more.
    QVERIFY(in.atEnd());
    QCOMPARE(back.getTitle(), QStringLiteral("Pass 2"));
    QCOMPARE(back.getDiameter(), 600);
    QCOMPARE(back.getPipeLength(), 4500);
    QCOMPARE(back.getBendRadius(), 35000);
    QVERIFY(!back.getColumn(ReamDoc::ColPitchPercent));
    QVERIFY(!back.getColumn(ReamDoc::ColPitchDegrees));
    QVERIFY(back.getColumn(ReamDoc::ColRoll));
    QCOMPARE(int(back.recordedPipes().size()), 3);
    QCOMPARE(int(back.deletedPipes().size()), 1);
    // Saving the loaded pass again reproduces the first bytes exactly, so load keeps every field
    // it reads.
    QCOMPARE(toHex(saved(back)), toHex(first));
    // Load fills the pipe lists but does not rebuild, so displayList stays empty until
    // updateDrillString runs.
    QVERIFY(back.displayList().empty());
}

void TstReamDoc::storeDeleteQuery()
{
    TestReam ream;
    QSignalSpy refresh(&ream, &ReamDoc::refreshMap);
    DataOrv record = orvRecord(1500);
    ream.addPipe(&record);
    // The status written back into a record is checked at each step: 0 after this store, 1 after
    // the second store, 2 from the query and from the deleted store, and 1 after the first delete.
    QCOMPARE(record.getStatus(), 0);
    QCOMPARE(int(ream.recordedPipes().size()), 1);
    const TLessData *first = ream.recordedPipes().front().get();
    QCOMPARE(ream.currentPipe(), first);
    // Laid 3 m back from the origin; its elevation from the ground (walkover).
    QVERIFY(std::abs(awayOf(first) + 3.0) < 1e-6);
    // A walkover depth of 1500 mm below the 100 m ground gives an elevation of 98.5.
    QVERIFY(std::abs(elevationOf(first) - 98.5) < 1e-6);
    // So far there has been one refreshMap emission, for the one store.
    QCOMPARE(refresh.count(), 1);

    // A tightly bent second pipe: the query still answers it exactly.
    TLessData reading;
    reading.setDepthMm(1500);
    // A pitch grade of 30000 over 3 m bends the pipe tighter than getBendRadius(), as the two
    // checks below confirm.
    reading.setPitchGrade(30000);
    DataOrv bent;
    reading.encodeOrv(&bent);
    ream.addPipe(&bent);
    QCOMPARE(bent.getStatus(), 1);
    QVERIFY(ream.recordedPipes()[1]->getBendMm() > 0);
    QVERIFY(ream.recordedPipes()[1]->getBendMm() < ream.getBendRadius());
    DataOrv query;
    // curPipe answers with the second pipe's data and selects that pipe.
    ream.curPipe(&query);
    QCOMPARE(query.getStatus(), 2);   // the number of the last recorded pipe
    TLessData answer;
    answer.decodeOrv(&query);
    QCOMPARE(answer.getPitchGrade(), ream.recordedPipes()[1]->getPitchGrade());
    QCOMPARE(ream.currentPipe(), ream.recordedPipes()[1].get());

    // A store marked deleted goes to the deleted list and still replies the count.
    DataOrv gone = orvRecord(1500, true);
    ream.addPipe(&gone);
    QCOMPARE(gone.getStatus(), 2);
    QCOMPARE(int(ream.deletedPipes().size()), 1);

    DataOrv reply;
    // Each delete moves the last recorded pipe into deletedPipes and selects the pipe before it.
    ream.delPipe(&reply);
    QCOMPARE(int(ream.recordedPipes().size()), 1);
    QCOMPARE(reply.getStatus(), 1);
    QCOMPARE(ream.currentPipe(), ream.recordedPipes().front().get());
    ream.delPipe(&reply);
    ream.delPipe(&reply);   // nothing left
    // The three deleted pipes are the store marked deleted plus the two removed pipes; the third
    // delete found nothing and added none. Only the origin remains on display.
    QCOMPARE(int(ream.deletedPipes().size()), 3);
    QCOMPARE(int(ream.displayList().size()), 1);
}

// The same store and query path with Tev records: a depth of 2000 mm survives encodeTev, addPipe,
// curPipe and decodeTev.
void TstReamDoc::tevStoreAndQuery()
{
    TestReam ream;
    TLessData reading;
    reading.setDepthMm(2000);
    DataTev record;
    reading.encodeTev(&record);
    ream.addPipe(&record);
    QCOMPARE(int(ream.recordedPipes().size()), 1);
    QCOMPARE(ream.currentPipe(), ream.recordedPipes().front().get());
    DataTev query;
    ream.curPipe(&query);
    TLessData answer;
    answer.decodeTev(&query);
    QCOMPARE(answer.getDepthMm(), 2000);
}

void TstReamDoc::damagedRecordRefused()
{
    TestReam ream;
    QSignalSpy messages(&ream, &ReamDoc::sendMessage);
    DataOrv record = orvRecord(1500);
    // One byte is changed without calling setChecksum again, so the record fails its checksum.
    record[5] ^= 0x40;
    ream.addPipe(&record);   // nothing thrown out of the slot
    QVERIFY(ream.recordedPipes().empty());
    QVERIFY(record.isRefused());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(ream.messages.size(), 1);
    QVERIFY(ream.messages.front().contains("Checksum failed"));
}

// A query on an empty pass still fills a valid record and emits refreshMap once, with the origin
// position (0, 0, 0).
void TstReamDoc::queryOnEmptyPass()
{
    TestReam ream;
    QSignalSpy refresh(&ream, &ReamDoc::refreshMap);
    DataOrv query;
    ream.curPipe(&query);
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(refresh.front(), QVariantList({0.0, 0.0, 0.0}));
    QVERIFY(query.isValid());
}

// A pass holding only the projected origin is reversible. A recorded pipe whose modified flag is
// false makes the pass not reversible, and reverseLayer then refuses. With the flag true,
// reverseLayer succeeds.
void TstReamDoc::reversible()
{
    TestReam ream;
    ream.updateDrillString();
    QVERIFY(ream.isReversible());   // the origin is projected
    ream.recorded().push_back(chained());
    ream.updateDrillString();
    ream.recorded().front()->setModified(false);
    QVERIFY(!ream.isReversible());
    QVERIFY(!ream.reverseLayer(10.0));
    ream.recorded().front()->setModified(true);
    QVERIFY(ream.reverseLayer(10.0));
    QCOMPARE(int(ream.recordedPipes().size()), 1);   // nothing changes
}

// Index 0 is the origin, which deleteItem refuses. Index 2, the second recorded pipe, moves to
// deletedPipes, and the selection steps back to index 1.
void TstReamDoc::deleteItem()
{
    TestReam ream;
    ream.recorded().push_back(chained());
    ream.recorded().push_back(chained());
    ream.updateDrillString();
    ream.setCurrentIndex(0);
    QVERIFY(!ream.deleteItem());   // the origin
    ream.setCurrentIndex(2);
    QVERIFY(ream.deleteItem());
    QCOMPARE(int(ream.recordedPipes().size()), 1);
    QCOMPARE(int(ream.deletedPipes().size()), 1);
    QCOMPARE(ream.currentIndex(), 1);
}

void TstReamDoc::report()
{
    WorkDir wd;
    TestReam ream;
    ream.setTitle(QStringLiteral("Pass <1>"));
    ream.recorded().push_back(chained());
    ream.recorded().push_back(chained(10000));   // 0.1 rad: a 30 m bend on 40 m
    auto gone = manualPipe<ReamPipe>(7, 0, 98);
    // Rod 5 is the number the report shows for the deleted pipe.
    gone->setRod(5);
    ream.dropped().push_back(std::move(gone));
    ream.updateDrillString();
    const QString html = ream.createReport(QStringLiteral("Job \"A\" & B"));
    // The title and the job name are HTML-escaped (<, >, ", &) before they are placed in the
    // heading row.
    QVERIFY(html.startsWith("<html>\n<body>\n<table width=100%><tr><td align=left> <b>Pass &lt;1&gt;</b></td>"
                            "<td align=center>Job &quot;A&quot; &amp; B</td>"));
    // One pitch column, in percent.
    QVERIFY(html.contains("<tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elev.</th><th>Depth</th>"
                          "<th>Pitch</th><th>Date</th><th>Time</th><th>Bend Radius</th><th>Length</th></tr>\n"));
    QCOMPARE(html.count("<th>Pitch</th>"), 1);
    // The origin is shown as {0} at 0.00 m. The tightly bent second pipe is shown in red and
    // marked [*], and a deleted pipe is shown in #1F1F1F under its own heading.
    QVERIFY(html.contains("<tr><td align=center>{0}</td><td align=center>0.00 m</td>"));
    QVERIFY(html.contains("<tr><td align=center><font color=#FF0000> <em>2[*]</em></font></td>"));
    QVERIFY(html.contains("<tr><th>Deleted pipes:</th></tr>\n<tr><td align=center><font color=#1F1F1F> <em>5</em>"
                          "</font></td><td align=center><font color=#1F1F1F> <em>7.00 m</em></font></td>"));
}

void TstReamDoc::wholeJobDxf()
{
    TestReam ream;
    QString text;
    QTextStream s(&text);
    ream.saveDXF(s, 1);
    s.flush();
    // With nothing recorded, saveDXF writes nothing at all.
    QVERIFY(text.isEmpty());   // nothing recorded: no polyline
    ream.recorded().push_back(chained());
    ream.recorded().push_back(chained());
    ream.updateDrillString();
    // The same stream is reused; because the first call wrote nothing, text holds only this second
    // output.
    ream.saveDXF(s, 1);
    s.flush();
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.mid(0, 14), QStringList({" 0 ", "POLYLINE", " 8 ", "REAM", " 66 ", "1", " 10 ", "0.0", " 20 ",
                                            "0.0", " 30 ", "0.0", " 70 ", "8"}));
    QCOMPARE(lines.mid(14, 12), QStringList({" 0 ", "VERTEX", " 8 ", "REAM", " 10 ", "-3", " 20 ", "0", " 30 ",
                                             "0", " 70 ", "32"}));
    // There is one VERTEX per recorded pipe and nothing on a PLAN layer; the first vertex lies at
    // x -3.
    QCOMPARE(text.count("VERTEX"), 2);
    QCOMPARE(text.count("PLAN"), 0);
    QVERIFY(text.endsWith(" 0 \nSEQEND\n 8 \nREAM\n"));
}

void TstReamDoc::exportWritesRecordedPipes()
{
    WorkDir wd;
    TestReam ream;
    ream.recorded().push_back(chained());
    ream.recorded().push_back(chained());
    ream.updateDrillString();
    QString file = wd.filePath("pass.csv");
    ScriptedAsker asker;
    asker.saveFile(file);
    // exportData asks for a file name once, offering DXF and CSV, and writes the CSV to the
    // scripted path.
    ream.exportData();
    QCOMPARE(asker.calls.size(), 1);
    QCOMPARE(asker.calls.at(0).filter, QStringLiteral("*.dxf;;*.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(int(lines.size()), 2 + 2);   // heading, two pipes, final line feed
    // The first pipe's line starts with its away of -3.000; the rest of its fields must match the
    // prefix exactly.
    QVERIFY2(lines[1].startsWith("-3.000,0.000,0.000,0.000,0.000,0.000,9,100,10,-1.000,3.000,"), lines[1].constData());
}

void TstReamDoc::drawing_data()
{
    // Rows cover the top view against the side view, a hidden layer, and the flags field set.
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("flags");   // the document's flags field: pennants off
    QTest::newRow("top view") << false << false << false;
    QTest::newRow("side view") << true << false << false;
    QTest::newRow("hidden, side view") << true << true << false;
    QTest::newRow("side view, flags set") << true << false << true;
}

void TstReamDoc::drawing()
{
    QFETCH(bool, side);
    QFETCH(bool, hidden);
    QFETCH(bool, flags);
    WorkDir wd;
    PipeCanvas canvas(side, -9000);

    TestReam ream;
    ream.setDiameter(1000);   // 20 pixels wide at this scale
    auto deep = manualPipe<ReamPipe>(0, 0, 95);   // a located first pipe at 95 m
    connect(deep.get(), qOverload<double, double &>(&TLessData::getElevation), &ream, &ReamDoc::getElevation);
    // A depth of 5000 mm below the 100 m ground matches the pipe's located elevation of 95.
    deep->setDepthMm(5000);
    ream.recorded().push_back(std::move(deep));
    ream.recorded().push_back(chained());
    ream.recorded().push_back(chained(10000));   // tight bend: red
    ream.updateDrillString();
    ream.setCurrentIndex(0);
    ream.setHidden(hidden);
    ream.setFlags(flags);
    const QImage img = canvas.draw(ream, wd.filePath("ream.png"));
    QVERIFY(!img.isNull());
    auto pixelOf = [&](double away, double other) { return canvas.pixelOf(away, other); };
    // In side view the pipes lie at elevation 95; in top view they lie at lateral 0.
    const double level = side ? 95 : 0;
    const QRgb white = QColor(Qt::white).rgb(), black = QColor(Qt::black).rgb(), red = QColor(Qt::red).rgb();
    if (hidden) {
        // A hidden layer draws nothing, so both the chained pipe's area and the first pipe's point
        // stay white.
        QCOMPARE(img.pixelColor(pixelOf(-1.5, level + 0.25)).rgb(), white);
        QCOMPARE(img.pixelColor(pixelOf(0, level)).rgb(), white);
        return;
    }
    // The first chained pipe: black diagonal cross-hatch, so both black and
    // white pixels lie inside its band.
    int blacks = 0, whites = 0;
    // This box, from away -2.2 to -0.8 and within 0.4 m of the level, lies inside the first
    // chained pipe (away 0 to -3) and its 20-pixel band.
    const QPoint a = pixelOf(-2.2, level + 0.4), b = pixelOf(-0.8, level - 0.4);
    for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
        for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y) {
            const QRgb c = img.pixel(x, y);
            blacks += c == black;
            whites += c == white;
        }
    QVERIFY2(blacks > 20 && whites > 20, qPrintable(QStringLiteral("%1 %2").arg(blacks).arg(whites)));
    // The tightly bent pipe is solid red.
    QCOMPARE(img.pixelColor(pixelOf(-4.5, level + (side ? 0.1 : 0.0))).rgb(), red);
    QCOMPARE(img.pixelColor(pixelOf(0, level)).rgb(), black);   // the selected first pipe
    if (side && flags) {
        // No pennant: the ground above the first pipe stays white.
        const QPoint foot = pixelOf(0, 100);
        // The box from 1 to 14 pixels above the ground point and from 15 pixels left to 1 right
        // covers where a pennant would be drawn.
        for (int dy = 1; dy <= 14; ++dy)
            for (int dx = -15; dx <= 1; ++dx)
                QCOMPARE(img.pixelColor(foot + QPoint(dx, -dy)).rgb(), white);
    } else if (side) {
        // The pennants point to the left, the pole on their right edge, on the ground.
        const QPoint foot = pixelOf(0, 100);
        QCOMPARE(img.pixelColor(foot + QPoint(0, -7)).rgb(), black);     // the pole
        QCOMPARE(img.pixelColor(foot + QPoint(-3, -12)).rgb(), white);   // inside the pennant
        QCOMPARE(img.pixelColor(foot + QPoint(-13, -4)).rgb(), white);   // pennant's ground, left
        QCOMPARE(img.pixelColor(foot + QPoint(-1, -4)).rgb(), white);
    }
}

void TstReamDoc::addItemFromSelectedPipe()
{
    // "Add Item" on a pass starts from the selected pipe (not the last one),
    // of the layer's length, chained; walkover as that pipe had it.
    TestReam ream;
    ream.setPipeLength(4000);
    ream.recorded().push_back(chained(-2000));
    ream.recorded().push_back(chained(5000));
    ream.recorded().front()->setWalkover(true);
    ream.recorded().front()->setDepthMm(1200);
    ream.updateDrillString();
    ream.setCurrentIndex(1);   // the first recorded pipe, after the origin
    EditorShown shown;
    // The scripted editor records what it shows and accepts it.
    answerPipeEditor(shown, true);
    QVERIFY(ream.addItem());
    // The editor shows the selected first pipe's pitch (-2000) and depth (1200), not the last
    // pipe's, together with the layer's length of 4000 rather than the pipes' 3000.
    QCOMPARE(shown.pitch, -2000);
    QCOMPARE(shown.depth, 1200);
    QCOMPARE(shown.length, 4000);
    QVERIFY(!shown.manual);
    QVERIFY(shown.walkover);
    QCOMPARE(int(ream.recordedPipes().size()), 3);
    TLessData *added = ream.recordedPipes().back().get();
    QVERIFY(added->isChained());
    QCOMPARE(added->getLengthMm(), 4000);
    // Laid on after the last pipe, further back.
    QCOMPARE(ream.displayList().back(), added);
    // The added pipe lies at a smaller away than the second recorded pipe.
    QVERIFY(awayOf(added) < awayOf(ream.recordedPipes()[1].get()));

    // With nothing selected the pipe starts as a default one; cancelled, it is dropped.
    ream.setCurrentIndex(-1);
    EditorShown fresh;
    answerPipeEditor(fresh, false);
    QVERIFY(!ream.addItem());
    // With no selection the pitch and depth start at 0, while the length still comes from the
    // layer.
    QCOMPARE(fresh.pitch, 0);
    QCOMPARE(fresh.depth, 0);
    QCOMPARE(fresh.length, 4000);
    QCOMPARE(int(ream.recordedPipes().size()), 3);
}

void TstReamDoc::addItemAtPoint()
{
    // The draw tool: a located pipe where the user clicked, its depth below
    // the ground there, sorted into the pass (away descending).
    TestReam ream;
    ream.setPipeLength(3500);
    ream.recorded().push_back(manualPipe<ReamPipe>(0, 0, 95));
    ream.recorded().push_back(manualPipe<ReamPipe>(-9, 0, 95));
    ream.updateDrillString();
    EditorShown shown;
    answerPipeEditor(shown, true);
    // addItemAt takes metres and the editor shows millimetres: away -4000, lateral 500, and depth
    // 3000 from the ground at 100 minus the click at 97.
    QVERIFY(ream.addItemAt(-4, 0.5, 97));
    QCOMPARE(shown.away, -4000);
    QCOMPARE(shown.lateral, 500);
    QCOMPARE(shown.depth, 3000);   // ground 100, clicked at 97
    QCOMPARE(shown.length, 3500);
    QVERIFY(shown.manual);
    QVERIFY(shown.walkover);       // a backream pipe's own default, kept
    QList<double> aways;
    for (const auto &p : ream.recordedPipes())
        aways << awayOf(p.get());
    // Sorting by away descending puts the new pipe at -4 between 0 and -9. It is a located pipe,
    // not a chained one.
    QCOMPARE(aways, QList<double>({0, -4, -9}));
    QVERIFY(!ream.recordedPipes()[1]->isChained());

    EditorShown cancelled;
    answerPipeEditor(cancelled, false);
    // The editor opens (seen is set), but cancelling it adds no pipe.
    QVERIFY(!ream.addItemAt(-6, 0, 97));
    QVERIFY(cancelled.seen);
    QCOMPARE(int(ream.recordedPipes().size()), 3);
}

QTEST_MAIN(TstReamDoc)
#include "tst_reamdoc.moc"
