/*
 * Tests PlanDoc, a plan of bore points kept sorted by position with one current point. The tests
 * cover selecting, moving, mirroring and building points, the versioned binary record that save
 * writes and load reads, DXF export, answers to pipe parameter requests, the bearing and extra
 * column text, and the marker image. Ground elevation reaches the document only through its
 * getElevation signal, which each test connects to a lambda when it needs the ground. The helpers
 * in the anonymous namespace place points, read a point's values through its out-parameter
 * getters, and build records from hex pieces.
 */
#include <QtTest>
#include <QSignalSpy>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "mapwidget.h"
#include "plandoc.h"
#include "tlessdata.h"
#include "vakstream.h"
#include "vaktest.h"

using VakTest::hex;
using VakTest::streamBytes;
using VakTest::toHex;

namespace {

// One point as addPoint takes it: away, lateral, elevation, in that order.
struct Pt {
    double away, lateral, elevation;
};

// Places points without any dialog; the ground stays 0 unless connected.
void fill(PlanDoc &doc, std::initializer_list<Pt> pts)
{
    // A failing QVERIFY here returns only from fill, not from the calling test.
    for (const Pt &p : pts)
        QVERIFY(doc.addPoint(false, p.away, p.lateral, p.elevation));
}

Pt position(const PlanData *p)
{
    // Value-initialised, so all three fields start at zero before the getters write them.
    Pt r{};
    p->getAway(r.away);
    p->getLateral(r.lateral);
    p->getElevation(r.elevation);
    return r;
}

double depthOf(const PlanData *p)
{
    double d;
    p->getDepth(d);
    return d;
}

double pitchOf(const PlanData *p)
{
    double v;
    p->getPitch(v);
    return v;
}

double yawOf(const PlanData *p)
{
    double v;
    p->getYaw(v);
    return v;
}

// The caller owns the returned stream; every test wraps it in a unique_ptr. VakStream::prepare
// runs before any read.
QDataStream *reader(const QByteArray &bytes)
{
    auto *s = new QDataStream(bytes);
    VakStream::prepare(*s);
    return s;
}

// A record titled "P", visible, one point: away 1, lateral 2, elevation -1.5,
// pitch 0.5, depth 2.5, yaw -0.25.
const char *const onePointHead = "00000008 0050004c0041004e"; // "PLAN"
// A 3.7 record ends with a 4-byte punch-out flag after the points;
// readsOlderVersionWithoutPunchoness shows that a 3.0 record has no such flag.
const char *const version37 = "400d99999999999a";           // 3.7
const char *const version30 = "4008000000000000";           // 3.0
// Layout: qint32 byte length of the UTF-16 title (2 for one character), qint32 hidden flag, qint32
// point count, then six big-endian doubles per point in the order away, lateral, elevation, pitch,
// depth, yaw.
const char *const onePointBody =
    "00000002 0050"     // title "P"
    "00000000"          // visible
    "00000001"          // one point
    "3ff0000000000000 4000000000000000 bff8000000000000"
    "3fe0000000000000 4004000000000000 bfd0000000000000";

QByteArray record(const char *version, const char *tail)
{
    return hex(onePointHead) + hex(version) + hex(onePointBody) + hex(tail);
}

} // namespace

class TestPlanDoc : public QObject
{
    Q_OBJECT

private slots:
    void freshPlan();
    void recordBytes();
    void recordRoundTrip();
    void readsOlderVersionWithoutPunchoness();
    void foreignTagLeavesLayerUnchanged();
    void damagedRecord_data();
    void damagedRecord();
    void extents();
    void loadKeepsStoredOrderOfEqualPoints();
    void farPointsDrawNothing();
    void insertionOrder();
    void selection();
    void selectNextAndPrevWrap();
    void deleteMovesCurrent();
    void moves();
    void updatePlanDerivesElevations();
    void groundUpdateKeepsTheSavedOrder();
    void mirror();
    void builders();
    void gradePointNeedsAPoint();
    void dxfEntities();
    void currentPositionWithoutPoint();
    void firstPointRequest();
    void lastPointRequest();
    void nextPointRequest_data();
    void nextPointRequest();
    void bearingColumn_data();
    void bearingColumn();
    void extraColumns();
    void marker();
};

void TestPlanDoc::freshPlan()
{
    PlanDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("Plan"));
    QVERIFY(!doc.isHidden());
    QVERIFY(!doc.getPunchoness());
    QCOMPARE(doc.pointCount(), 0);
    QVERIFY(!doc.currentPoint());
    QVERIFY(doc.isReversible());
    QVERIFY(!doc.canImport());
    QVERIFY(!doc.canExport());
    double a = 1, l = 2, e = 3;
    // With no points getLowestPoint has nothing to report and returns false.
    QVERIFY(!doc.getLowestPoint(a, l, e));
}

void TestPlanDoc::recordBytes()
{
    PlanDoc doc;
    doc.setTitle(QStringLiteral("P"));
    // A ground of 1.0 gives the point depth 1 - (-1.5) = 2.5, which is exactly the depth stored in
    // onePointBody.
    connect(&doc, &PlanDoc::getElevation, [](double, double &e) { e = 1.0; });
    fill(doc, {{1.0, 2.0, -1.5}});
    doc.currentPoint()->setPitch(0.5);
    doc.currentPoint()->setYaw(-0.25);
    doc.setPunchoness(true);
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { doc.save(s); })), toHex(record(version37, "00000001")));

    doc.setPunchoness(false);
    doc.setHidden(true);
    QByteArray hidden = record(version37, "00000000");
    // Offset 4+8+8+4+2+3 skips the tag length, the UTF-16 tag, the version double, the title
    // length and the title, then lands on the low byte of the big-endian hidden flag, turning 0
    // into 1.
    hidden[4 + 8 + 8 + 4 + 2 + 3] = 1;
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { doc.save(s); })), toHex(hidden));
}

void TestPlanDoc::recordRoundTrip()
{
    PlanDoc doc;
    doc.setTitle(QStringLiteral("Road crossing"));
    // The points sort to away 0, 15 and 30. With ground 5 + 0.1·away their depths are 0, 4.5 and
    // 7, which the checks below pin for the first and last.
    connect(&doc, &PlanDoc::getElevation, [](double a, double &e) { e = 5.0 + 0.1 * a; });
    fill(doc, {{30.0, 0.5, 1.0}, {0.0, 0.0, 5.0}, {15.0, -0.25, 2.0}});
    // Pitch and yaw go to the current point, and selectNext then moves on. Starting from the last
    // inserted point and wrapping, each of the three points gets distinct values.
    for (int i = 0; i < doc.pointCount(); ++i) {
        doc.currentPoint()->setPitch(0.01 * (i + 1));
        doc.currentPoint()->setYaw(-0.002 * (i + 1));
        doc.selectNext();
    }
    doc.setPunchoness(true);
    const QByteArray bytes = streamBytes([&](QDataStream &s) { doc.save(s); });

    PlanDoc back;
    // Both spies count a single emission each, so a successful load announces the new title and
    // punch-out flag once.
    QSignalSpy titles(&back, &PlanDoc::titleChanged);
    QSignalSpy punch(&back, &PlanDoc::punchonessChanged);
    std::unique_ptr<QDataStream> in(reader(bytes));
    QVERIFY(back.load(*in));
    // The 3.7 load consumes the trailing flag, so nothing is left unread.
    QVERIFY(in->atEnd());
    QCOMPARE(titles.count(), 1);
    QCOMPARE(punch.count(), 1);
    QCOMPARE(back.getTitle(), QStringLiteral("Road crossing"));
    QVERIFY(back.getPunchoness());
    QCOMPARE(back.pointCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const PlanData *a = doc.pointAt(i);
        const PlanData *b = back.pointAt(i);
        QVERIFY(a->isEqual(*b));
        QCOMPARE(depthOf(b), depthOf(a));
        QCOMPARE(pitchOf(b), pitchOf(a));
        QCOMPARE(yawOf(b), yawOf(a));
    }
    // Elevations are taken as stored, not asked of the ground.
    QCOMPARE(position(back.pointAt(0)).elevation, 5.0);
    QCOMPARE(depthOf(back.pointAt(0)), 0.0);
    QCOMPARE(depthOf(back.pointAt(2)), 7.0);
}

void TestPlanDoc::readsOlderVersionWithoutPunchoness()
{
    PlanDoc doc;
    QSignalSpy punch(&doc, &PlanDoc::punchonessChanged);
    const QByteArray bytes = record(version30, "00000001");
    std::unique_ptr<QDataStream> in(reader(bytes));
    QVERIFY(doc.load(*in));
    QCOMPARE(doc.getTitle(), QStringLiteral("P"));
    QCOMPARE(doc.pointCount(), 1);
    QCOMPARE(pitchOf(doc.pointAt(0)), 0.5);
    QCOMPARE(depthOf(doc.pointAt(0)), 2.5);
    QVERIFY(!doc.getPunchoness());
    QCOMPARE(punch.count(), 0);
    // The four bytes after the points belong to whatever follows.
    qint32 next = 0;
    *in >> next;
    // The 3.0 load stopped after the points, so the tail's qint32 1 is still in the stream.
    QCOMPARE(next, 1);

    PlanDoc newer;
    std::unique_ptr<QDataStream> in37(reader(record(version37, "00000001")));
    QVERIFY(newer.load(*in37));
    QVERIFY(newer.getPunchoness());
    QVERIFY(in37->atEnd());
}

void TestPlanDoc::foreignTagLeavesLayerUnchanged()
{
    PlanDoc doc;
    // A record carrying a different tag in place of the plan tag is refused before anything in the
    // document changes.
    const QByteArray bytes = hex("00000008 0054004f0050004f") + hex(version37) + hex(onePointBody) + hex("00000000");
    std::unique_ptr<QDataStream> in(reader(bytes));
    QVERIFY(!doc.load(*in));
    QCOMPARE(doc.getTitle(), QStringLiteral("Plan"));
    QCOMPARE(doc.pointCount(), 0);
}

void TestPlanDoc::damagedRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Title "P" and visible flag; each case below appends its own count, points and tail to this.
    const QByteArray head = hex(onePointHead) + hex(version37) + hex("00000002 0050 00000000");
    const QByteArray point = hex("3ff0000000000000 4000000000000000 bff8000000000000"
                                 "3fe0000000000000 4004000000000000 bfd0000000000000");
    // The count claims far more points than the bytes hold, with a single point present.
    QTest::newRow("huge count") << head + hex("7fffffff") + point + hex("00000000");
    QTest::newRow("negative count") << head + hex("ffffffff") + point + hex("00000000");
    // The count is 2, but the second point has only 20 of its 48 bytes.
    QTest::newRow("point cut short") << head + hex("00000002") + point + point.left(20);
    QTest::newRow("no punch-out flag") << head + hex("00000001") + point;
    QTest::newRow("cut in the head") << hex(onePointHead) + hex(version37) + hex("00000002");
    const char *const rest = "3ff0000000000000 4000000000000000 bff8000000000000"
                             "3fe0000000000000 4004000000000000";
    // mid(8) drops the first double of rest, so the NaN takes the away slot. The yaw that rest
    // lacks is then appended before the flag.
    QTest::newRow("NaN away") << head + hex("00000001 7ff8000000000000") + hex(rest).mid(8) + hex("bfd0000000000000 00000000");
    QTest::newRow("infinite pitch") << head + hex("00000001 3ff0000000000000 4000000000000000 bff8000000000000"
                                                  "7ff0000000000000 4004000000000000 bfd0000000000000 00000000");
    // A NaN with the sign bit set, placed in the yaw slot of the single point.
    QTest::newRow("NaN yaw") << head + hex(std::string("00000001 ").append(rest).append(" fff8000000000000 00000000").c_str());
}

void TestPlanDoc::damagedRecord()
{
    // Every damaged record must fail as a whole: the document keeps its fresh title, no points and
    // punch-out off, and titleChanged never fires.
    QFETCH(QByteArray, bytes);
    PlanDoc doc;
    QSignalSpy titles(&doc, &PlanDoc::titleChanged);
    std::unique_ptr<QDataStream> in(reader(bytes));
    QVERIFY(!doc.load(*in));
    QCOMPARE(doc.pointCount(), 0);
    QCOMPARE(doc.getTitle(), QStringLiteral("Plan"));
    QCOMPARE(titles.count(), 0);
    QVERIFY(!doc.getPunchoness());
}

void TestPlanDoc::extents()
{
    PlanDoc doc;
    double v[6];
    // An empty plan reports a fixed default extent.
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{-10, -10, 10, 10, 10, -10}));
    // The strict extent of an empty plan returns false and leaves the six outputs as they were.
    QVERIFY(!doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{-10, -10, 10, 10, 10, -10})); // untouched

    fill(doc, {{0, 0, 0}});
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // A single point at the origin is padded, so the extent never collapses to zero size.
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{-6, -6, 4, 6, 6, -4}));

    fill(doc, {{40, -3, -2}, {20, 8, -6}});
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{-6, -8, -1, 45, 13, -4}));
    QVERIFY(doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    // The strict extent is the raw minimum and maximum of the points: min away 0, min lateral -3,
    // min elevation -6, max away 40, max lateral 8, max elevation 0.
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{0, -3, -6, 40, 8, 0}));
}

void TestPlanDoc::insertionOrder()
{
    PlanDoc doc;
    QSignalSpy data(&doc, &PlanDoc::dataChanged);
    // Each addPoint emits dataChanged once. The points sort by away, then elevation, then lateral:
    // (10,0,-1), (10,1,-1), (10,0,0), (20,0,0).
    fill(doc, {{20, 0, 0}, {10, 0, 0}, {10, 0, -1}, {10, 1, -1}});
    QCOMPARE(data.count(), 4);
    QCOMPARE(position(doc.pointAt(0)).elevation, -1.0);
    QCOMPARE(position(doc.pointAt(0)).lateral, 0.0);
    QCOMPARE(position(doc.pointAt(1)).lateral, 1.0);
    QCOMPARE(position(doc.pointAt(2)).elevation, 0.0);
    QCOMPARE(position(doc.pointAt(3)).away, 20.0);
    QCOMPARE(doc.currentIndex(), 1); // the point inserted last

    // An equal point goes in front of the one it equals.
    const PlanData *old = doc.pointAt(2);
    // The duplicate of (10,0,0) lands at index 2 and pushes the older equal point to index 3. The
    // new point also becomes current.
    fill(doc, {{10, 0, 0}});
    QCOMPARE(doc.currentIndex(), 2);
    QCOMPARE(doc.pointAt(3), old);
}

void TestPlanDoc::selection()
{
    PlanDoc doc;
    // The points sort to away 10, 10.5 and 30.
    fill(doc, {{10.0, 5.0, -1.0}, {10.5, 2.5, -3.0}, {30.0, 2.0, -2.0}});

    // Both first points are near in away, only the second in lateral.
    QVERIFY(doc.selectBase(10.2, 2.0));
    // selectBase needs both away and lateral strictly less than 1 m off. The first point is 3 m
    // off in lateral and the second only 0.5 m, so index 1 is chosen.
    QCOMPARE(doc.currentIndex(), 1);
    // Near in lateral only: never.
    QVERIFY(!doc.selectBase(28.9, 2.0));
    QCOMPARE(doc.currentIndex(), 1);
    // Exactly 1 m off is not near.
    QVERIFY(!doc.selectBase(31.0, 2.0));

    // selectProfile compares away and elevation. Point 0 is 0.5 m off in elevation and point 1 is
    // 1.5 m off, so point 0 wins.
    QVERIFY(doc.selectProfile(10.2, -1.5));
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(doc.selectProfile(30.5, -2.5));
    QCOMPARE(doc.currentIndex(), 2);
    QVERIFY(!doc.selectProfile(10.2, -2.0)); // exactly 1 m from both elevations

    // A hidden plan refuses both kinds of selection and keeps the current index.
    doc.setHidden(true);
    QVERIFY(!doc.selectBase(10.0, 5.0));
    QVERIFY(!doc.selectProfile(10.0, -1.0));
    QCOMPARE(doc.currentIndex(), 2);
}

void TestPlanDoc::selectNextAndPrevWrap()
{
    PlanDoc doc;
    // With no points neither step selects anything.
    QVERIFY(!doc.selectNext());
    QVERIFY(!doc.selectPrev());
    fill(doc, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    QCOMPARE(doc.currentIndex(), 2);
    // Stepping past either end wraps round. In each of these calls the return value is false,
    // including the plain step from index 2 to 1.
    QVERIFY(!doc.selectNext());
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 2);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 1);
}

void TestPlanDoc::deleteMovesCurrent()
{
    PlanDoc doc;
    QVERIFY(!doc.deleteItem());
    fill(doc, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    doc.setHidden(true); // deleting works on a hidden plan too
    QSignalSpy data(&doc, &PlanDoc::dataChanged);

    // After fill the last point inserted (index 2) is current, so the first step wraps to index 0.
    doc.selectNext(); // first
    doc.selectNext(); // second
    QVERIFY(doc.deleteItem());
    QCOMPARE(doc.pointCount(), 2);
    QCOMPARE(position(doc.currentPoint()).away, 20.0); // the one after it
    QVERIFY(doc.deleteItem());
    QCOMPARE(position(doc.currentPoint()).away, 0.0); // was the last: the one before
    QVERIFY(doc.deleteItem());
    QVERIFY(!doc.currentPoint());
    QVERIFY(!doc.deleteItem());
    // Only the three successful deletes emit dataChanged; the failed one does not.
    QCOMPARE(data.count(), 3);
}

void TestPlanDoc::moves()
{
    PlanDoc doc;
    // The ground rises 0.1 m per metre of away. Every point is placed at -2, so the point at away
    // 0 has depth 2.
    connect(&doc, &PlanDoc::getElevation, [](double a, double &e) { e = 0.1 * a; });
    fill(doc, {{0, 0, -2}, {10, 0, -2}, {20, 0, -2}});
    QSignalSpy data(&doc, &PlanDoc::dataChanged);

    doc.selectNext(); // first, depth 2
    PlanData *moved = doc.currentPoint();
    // moveBase keeps the same object and sorts it again, to index 1 between away 10 and 20. It
    // keeps elevation and depth even though the ground at 15 is 1.5.
    QVERIFY(doc.moveBase(15.0, 1.5));
    QCOMPARE(doc.currentPoint(), moved);
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(position(moved).lateral, 1.5);
    QCOMPARE(position(moved).elevation, -2.0); // elevation and depth kept
    QCOMPARE(depthOf(moved), 2.0);

    // moveProfile sets away and elevation, then takes depth from the ground at the new away:
    // 0.1·25 - (-1) = 3.5. The point now sorts last.
    QVERIFY(doc.moveProfile(25.0, -1.0));
    QCOMPARE(doc.currentIndex(), 2);
    QCOMPARE(position(moved).elevation, -1.0);
    QCOMPARE(depthOf(moved), 3.5); // ground 2.5 at the new away
    QCOMPARE(data.count(), 2);

    doc.setHidden(true);
    QVERIFY(!doc.moveBase(0, 0));
    QVERIFY(!doc.moveProfile(0, 0));
    QCOMPARE(position(moved).away, 25.0);

    // A place that is no number is refused, and so is a mirror about one.
    doc.setHidden(false);
    // The last checks show that no refused call moves the point or emits dataChanged.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(!doc.moveBase(nan, 0));
    QVERIFY(!doc.moveBase(0, inf));
    QVERIFY(!doc.moveProfile(inf, 0));
    QVERIFY(!doc.moveProfile(0, nan));
    QVERIFY(!doc.reverseLayer(nan));
    QCOMPARE(position(moved).away, 25.0);
    QCOMPARE(position(moved).elevation, -1.0);
    QCOMPARE(data.count(), 2);
}

void TestPlanDoc::updatePlanDerivesElevations()
{
    PlanDoc doc;
    double groundLevel = 0.0;
    connect(&doc, &PlanDoc::getElevation, [&groundLevel](double, double &e) { e = groundLevel; });
    // With ground 0 the two points get depths 1 and 3.
    fill(doc, {{0, 0, -1}, {10, 0, -3}});
    groundLevel = 4.0;
    QSignalSpy data(&doc, &PlanDoc::dataChanged);
    // updatePlan keeps each depth and derives elevation from the new ground (4 - 1 = 3 and 4 - 3 =
    // 1), emitting dataChanged once for the whole update.
    doc.updatePlan();
    QCOMPARE(data.count(), 1);
    QCOMPARE(position(doc.pointAt(0)).elevation, 3.0);
    QCOMPARE(position(doc.pointAt(1)).elevation, 1.0);
}

void TestPlanDoc::groundUpdateKeepsTheSavedOrder()
{
    // Two points at one away whose stored elevations disagree with their
    // depths: the ground update turns their order round, and what is saved
    // then reads back in the same order.
    const QByteArray bytes = streamBytes([](QDataStream &s) {
        // Hidden flag 0 and two points at away 5, written in the field order of the record.
        s << VakTags::Plan << PlanDoc::RecordVersion << QStringLiteral("Plan") << qint32(0) << qint32(2);
        s << 5.0 << 0.0 << 10.0 << 0.0 << 1.0 << 0.0;    // away, lateral, elevation, pitch, depth, yaw
        s << 5.0 << 0.0 << 20.0 << 0.0 << 5.0 << 0.0;
        s << qint32(1);
    });
    PlanDoc doc;
    connect(&doc, &PlanDoc::getElevation, [](double, double &e) { e = 50.0; });
    std::unique_ptr<QDataStream> in(reader(bytes));
    // The load keeps the stored order: elevation 10 (depth 1) first, then elevation 20 (depth 5).
    QVERIFY(doc.load(*in));
    doc.updatePlan();
    // Ground 50 gives 49 and 45, so the point with depth 5 now sorts first.
    QCOMPARE(position(doc.pointAt(0)).elevation, 45.0);
    QCOMPARE(position(doc.pointAt(1)).elevation, 49.0);
    const QByteArray saved = streamBytes([&](QDataStream &s) { doc.save(s); });
    PlanDoc back;
    std::unique_ptr<QDataStream> again(reader(saved));
    QVERIFY(back.load(*again));
    // Saving again after a reload gives the same bytes, so the order produced by the update
    // survives a round trip.
    QCOMPARE(streamBytes([&](QDataStream &s) { back.save(s); }).toHex(' '), saved.toHex(' '));
}

void TestPlanDoc::mirror()
{
    PlanDoc doc;
    // Ground 1, so the point at elevation -1 has depth 2.
    connect(&doc, &PlanDoc::getElevation, [](double, double &e) { e = 1.0; });
    fill(doc, {{10.0, 2.0, -1.0}, {50.0, -1.0, -4.0}});
    PlanData *p = const_cast<PlanData *>(doc.pointAt(0));
    p->setPitch(0.05);
    p->setYaw(0.02);
    QSignalSpy data(&doc, &PlanDoc::dataChanged);

    // Mirroring about away 40 maps away to 80 - away and negates lateral: (10,2) becomes (70,-2)
    // and (50,-1) becomes (30,1). The list is sorted again and no dataChanged is emitted.
    QVERIFY(doc.reverseLayer(40.0));
    QCOMPARE(data.count(), 0);
    QCOMPARE(doc.pointCount(), 2);
    const PlanData *first = doc.pointAt(0);
    const PlanData *second = doc.pointAt(1);
    QCOMPARE(position(first).away, 30.0);
    QCOMPARE(position(first).lateral, 1.0);
    QCOMPARE(position(second).away, 70.0);
    QCOMPARE(position(second).lateral, -2.0);
    // Pitch changes sign and yaw keeps its value. Elevation and depth carry over unchanged.
    QCOMPARE(pitchOf(second), -0.05);
    QCOMPARE(yawOf(second), 0.02);
    QCOMPARE(position(second).elevation, -1.0);
    QCOMPARE(depthOf(second), 2.0);
    QCOMPARE(doc.currentIndex(), 0);

    // The mirrored points still ask the document for the ground.
    const_cast<PlanData *>(second)->setDepth(3.0);
    // With ground 1 the new depth gives elevation 1 - 3 = -2.
    QCOMPARE(position(second).elevation, -2.0);
}

void TestPlanDoc::builders()
{
    PlanDoc doc;
    connect(&doc, &PlanDoc::getElevation, [](double, double &e) { e = 0.5; });
    QSignalSpy data(&doc, &PlanDoc::dataChanged);

    // The entry point's arguments are away in millimetres (0), depth in millimetres (2000, which
    // gives elevation 0.5 - 2 = -1.5) and the pitch grade.
    doc.addEntryPoint(0, 2000, -1000);
    QCOMPARE(doc.pointCount(), 1);
    QCOMPARE(position(doc.pointAt(0)).elevation, -1.5);
    QCOMPARE(doc.pointAt(0)->getPitchGrade(), -1000);

    // A grade point continues from the current point: the rise in millimetres is distance × grade
    // / 100000. Here 100000 × -1000 / 100000 = -1000 mm, so the elevation goes from -1.5 to -2.5
    // and the depth is 0.5 - (-2.5) = 3.
    QVERIFY(doc.addGradePoint(100000));
    const PlanData *grade = doc.currentPoint();
    QCOMPARE(position(grade).away, 100.0);
    QCOMPARE(position(grade).elevation, -2.5);
    QCOMPARE(depthOf(grade), 3.0);
    QCOMPARE(grade->getPitchGrade(), -1000);

    // The exit point sits on the ground at the given away and carries its own grade.
    doc.addExitPoint(150000, 2000);
    const PlanData *exit = doc.currentPoint();
    QCOMPARE(position(exit).away, 150.0);
    QCOMPARE(position(exit).elevation, 0.5); // on the ground
    QCOMPARE(depthOf(exit), 0.0);
    QCOMPARE(exit->getPitchGrade(), 2000);
    // None of the builders emits dataChanged.
    QCOMPARE(data.count(), 0);

    // The grade's fraction of a millimetre is cut off.
    PlanDoc gentle;
    // With no ground connected the ground is 0, so depth 1000 mm puts the entry at -1000 mm.
    gentle.addEntryPoint(1000, 1000, 1);
    // 99999 × 1 / 100000 is 0.99999 mm, which is cut to 0, so the elevation stays -1000.
    QVERIFY(gentle.addGradePoint(99999));
    QCOMPARE(gentle.currentPoint()->getAwayMm(), 100999);
    QCOMPARE(gentle.currentPoint()->getElevationMm(), -1000);
    // -200000 × 1 / 100000 = -2 mm, giving -1002.
    QVERIFY(gentle.addGradePoint(-200000)); // a negative distance grades backwards
    QCOMPARE(gentle.currentPoint()->getElevationMm(), -1002);

    PlanDoc exitOnly;
    // An exit point needs no earlier point.
    exitOnly.addExitPoint(42000, 0);
    QCOMPARE(position(exitOnly.currentPoint()).away, 42.0);
}

void TestPlanDoc::gradePointNeedsAPoint()
{
    PlanDoc doc;
    // With no current point there is nothing to grade from, so nothing is added.
    QVERIFY(!doc.addGradePoint(10000));
    QCOMPARE(doc.pointCount(), 0);
}

void TestPlanDoc::dxfEntities()
{
    PlanDoc doc;
    QString text;
    QTextStream out(&text);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(6);
    doc.saveDXF(out, -3);
    out.flush();
    // An empty plan writes no DXF entities.
    QCOMPARE(text, QString());

    fill(doc, {{12.5, 2.5, -1.25}});
    // A hidden plan still exports its points.
    doc.setHidden(true);
    doc.saveDXF(out, -3);
    out.flush();
    // One CIRCLE per point on layer PLAN: group 10 is away, 20 is elevation, 30 is the negated
    // lateral (2.5 gives -2.5), and 40 is radius 1.
    QCOMPARE(text, QStringLiteral(" 0 \nCIRCLE\n 8 \nPLAN\n 10 \n12.500000\n 20 \n-1.250000\n"
                                  " 30 \n-2.500000\n 40 \n1.000000\n"));
}

void TestPlanDoc::currentPositionWithoutPoint()
{
    PlanDoc doc;
    double a = 7, l = 8, e = 9;
    // With no current point the outputs are left as they were.
    doc.currentPosition(a, l, e);
    QCOMPARE(a, 7.0);
    QCOMPARE(l, 8.0);
    QCOMPARE(e, 9.0);
    fill(doc, {{1, 2, 3}});
    doc.currentPosition(a, l, e);
    QCOMPARE(a, 1.0);
    QCOMPARE(l, 2.0);
    QCOMPARE(e, 3.0);
}

namespace {

// Three plan points; the middle one lies a fraction of a millimetre past 20 m.
void threePoints(PlanDoc &doc)
{
    // The middle away is 20000.4 mm, which matters for the millimetre comparisons in
    // nextPointRequest.
    fill(doc, {{10.0, 0.12345, -1.2345}, {20.0004, 0.5, -2.0}, {30.0, -0.25, -1.0}});
    const_cast<PlanData *>(doc.pointAt(0))->setPitchGrade(-1500);
    const_cast<PlanData *>(doc.pointAt(0))->setYawGrade(250);
    const_cast<PlanData *>(doc.pointAt(2))->setPitchGrade(3000);
}

} // namespace

void TestPlanDoc::firstPointRequest()
{
    PlanDoc empty;
    TLessData none;
    // A request marked deleted and not modified asks for the first point. On an empty plan the
    // request is left exactly as it was.
    none.setDeleted(true);
    none.setModified(false);
    empty.getPlanParameter(none);
    QVERIFY(none.isDeleted());
    QVERIFY(!none.isModified());

    PlanDoc doc;
    threePoints(doc);
    TLessData pipe;
    pipe.setDeleted(true);
    pipe.setAway(55.0);
    // The answer fills in the first point, clears deleted and sets modified. The earlier away of
    // 55 is overwritten.
    doc.getPlanParameter(pipe);
    QVERIFY(!pipe.isDeleted());
    QVERIFY(pipe.isModified());
    double v;
    pipe.getAway(v);
    QCOMPARE(v, 10.0);
    pipe.getLateral(v);
    QCOMPARE(v, 0.123); // whole millimetres
    pipe.getElevation(v);
    // Values are rounded to whole millimetres with halves going up: 0.12345 becomes 0.123, and
    // -1234.5 mm becomes -1234 mm.
    QCOMPARE(v, -1.234); // -1234.5 mm rounds up
    QCOMPARE(pipe.getPitchGrade(), -1500);
    QCOMPARE(pipe.getYawGrade(), 250);
}

void TestPlanDoc::lastPointRequest()
{
    PlanDoc doc;
    fill(doc, {{10.0, 0.0, -1.0}});
    doc.setPunchoness(true);
    TLessData pipe;
    pipe.setDeleted(true);
    // Deleted and modified together ask for the last point. A single-point plan has no last point,
    // so the request stays deleted and its away stays 0.
    pipe.setModified(true);
    pipe.setWalkover(true);
    doc.getPlanParameter(pipe);
    QVERIFY(pipe.isDeleted()); // one point is no last point
    QVERIFY(!pipe.isWalkover());
    double v;
    pipe.getAway(v);
    QCOMPARE(v, 0.0);

    PlanDoc two;
    threePoints(two);
    TLessData last;
    last.setDeleted(true);
    last.setModified(true);
    last.setWalkover(false);
    // With three points the request receives the third point's away, lateral and pitch grade.
    two.getPlanParameter(last);
    QVERIFY(!last.isDeleted());
    QVERIFY(last.isModified());
    QVERIFY(last.isWalkover()); // automatic punch-out is on
    last.getAway(v);
    QCOMPARE(v, 30.0);
    last.getLateral(v);
    QCOMPARE(v, -0.25);
    QCOMPARE(last.getPitchGrade(), 3000);
}

void TestPlanDoc::nextPointRequest_data()
{
    QTest::addColumn<double>("pipeAway");
    // A request that is neither deleted nor modified asks for the first point lying at a later
    // millimetre than the pipe's away.
    QTest::addColumn<double>("answer"); // 0: no answer

    QTest::newRow("before the plan") << -3.0 << 10.0;
    QTest::newRow("1 mm before a point") << 9.999 << 10.0;
    QTest::newRow("0.6 mm before a point") << 9.9994 << 10.0;
    // 9.9996 m rounds to 10000 mm, the same millimetre as the point at 10 m, so the answer is the
    // point after it.
    QTest::newRow("0.4 mm before a point: same millimetre") << 9.9996 << 20.0;
    QTest::newRow("on a point") << 10.0 << 20.0;
    // The point at 20.0004 m is 20000 mm after rounding, so a pipe at 20.0 m skips it. The answer
    // itself is given in whole millimetres, which is why that point answers 20.0.
    QTest::newRow("same millimetre as a point a fraction past it") << 20.0 << 30.0;
    QTest::newRow("1 mm before a point a fraction past it") << 19.999 << 20.0;
    QTest::newRow("on the last point") << 30.0 << 0.0;
    QTest::newRow("beyond the plan") << 42.0 << 0.0;
}

void TestPlanDoc::nextPointRequest()
{
    QFETCH(double, pipeAway);
    QFETCH(double, answer);
    PlanDoc doc;
    threePoints(doc);
    TLessData pipe;
    pipe.setAway(pipeAway);
    pipe.setLateral(7.0);
    pipe.setDeleted(false);
    pipe.setModified(false);
    doc.getPlanParameter(pipe);
    QVERIFY(!pipe.isDeleted());
    double v;
    pipe.getAway(v);
    // No answer means the request is untouched, including its lateral of 7.
    if (answer == 0.0) {
        QVERIFY(!pipe.isModified());
        QCOMPARE(v, pipeAway);
        pipe.getLateral(v);
        QCOMPARE(v, 7.0);
    } else {
        QVERIFY(pipe.isModified());
        QCOMPARE(v, answer);
    }
}

void TestPlanDoc::bearingColumn_data()
{
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("lateral");
    QTest::addColumn<int>("bearing");
    QTest::addColumn<QString>("text");

    // At away 0 the bearing is printed as given, whatever the lateral, even -1.
    QTest::newRow("at the entry") << 0.0 << 5.0 << 350 << "350.0";
    QTest::newRow("at the entry, no bearing") << 0.0 << 0.0 << -1 << "-1.0";
    // Elsewhere the arctangent of lateral/away is added in degrees and wrapped into range. 350 +
    // 45 = 395 gives 35, and 20 - 45 = -25 gives 335.
    QTest::newRow("past north") << 10.0 << 10.0 << 350 << "35.0";
    QTest::newRow("below zero") << 10.0 << -10.0 << 20 << "335.0";
    QTest::newRow("on the line") << 10.0 << 0.0 << 0 << "0.0";
    // The quotient is 10 / -10, so -45 is added, not 135.
    QTest::newRow("behind the entry") << -10.0 << 10.0 << 0 << "315.0";
    // 315 + 45 is printed as 360.0 and not wrapped to 0.
    QTest::newRow("exactly 360 stays") << 10.0 << 10.0 << 315 << "360.0";
    // atan(1/100) is about 0.57 degrees, so 90 gives 90.6.
    QTest::newRow("one decimal") << 100.0 << 1.0 << 90 << "90.6";
}

void TestPlanDoc::bearingColumn()
{
    QFETCH(double, away);
    QFETCH(double, lateral);
    QFETCH(int, bearing);
    QFETCH(QString, text);
    QCOMPARE(PlanDoc::bearingText(away, lateral, bearing), text);
}

void TestPlanDoc::extraColumns()
{
    QCOMPARE(PlanDoc::extraColumnHeaders(),
             (QStringList{"\"Depth_m\"", "\"Pitch_rad\"", "\"Yaw_rad\"", "\"Bearing_deg\""}));
    PlanData p(10.0, 10.0, -1.0);
    p.setDepth(1.23456);
    p.setPitch(-0.0125);
    p.setYaw(0.3);
    QCOMPARE(PlanDoc::extraColumns(p, 350), (QStringList{"1.235", "-0.013", "0.300", "35.0"}));
}

void TestPlanDoc::marker()
{
    const QImage &m = PlanDoc::markerImage();
    // A black ring, a red cross with a gap at the centre, and white elsewhere. Any other colour
    // maps to '?', so it fails the row comparison.
    QCOMPARE(m.size(), QSize(19, 15));
    const char *const rows[] = {
        "....###########....", "...###...a...###...", "..###....a....###..",
        ".###.....a.....###.", "###......a......###", "##...............##",
        "#.................#", "#aaaa.........aaaa#", "#.................#",
        "##...............##", "###......a......###", ".###.....a.....###.",
        "..###....a....###..", "...###...a...###...", "....###########....",
    };
    for (int y = 0; y < 15; ++y) {
        QString row;
        for (int x = 0; x < 19; ++x) {
            const QRgb c = m.pixel(x, y);
            row += c == qRgb(0, 0, 0) ? '#' : c == qRgb(255, 0, 0) ? 'a' : c == qRgb(255, 255, 255) ? '.' : '?';
        }
        QCOMPARE(row, QString::fromLatin1(rows[y]));
    }
}

void TestPlanDoc::loadKeepsStoredOrderOfEqualPoints()
{
    // Points at one place compare equal whatever their pitch, depth and yaw:
    // a load that reversed them would swap those values on every open.
    const QByteArray head = hex(onePointHead) + hex(version37) + hex("00000002 0050 00000000 00000003");
    // All three points share away 5, lateral 0 and elevation 10, and differ only in pitch (1, 2,
    // 3).
    const QByteArray at = hex("4014000000000000 0000000000000000 4024000000000000");
    const QByteArray bytes = head + at + hex("3ff0000000000000 0000000000000000 0000000000000000")
        + at + hex("4000000000000000 0000000000000000 0000000000000000")
        + at + hex("4008000000000000 0000000000000000 0000000000000000") + hex("00000000");
    PlanDoc doc;
    std::unique_ptr<QDataStream> in(reader(bytes));
    QVERIFY(doc.load(*in));
    // A save after the load reproduces the input bytes exactly, so equal points keep their stored
    // order.
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { doc.save(s); })), toHex(bytes));
    QCOMPARE(pitchOf(doc.pointAt(0)), 1.0);
    QCOMPARE(pitchOf(doc.pointAt(2)), 3.0);
}

void TestPlanDoc::farPointsDrawNothing()
{
    // At the closest zoom a point thousands of kilometres off the window has
    // its pixel clamped to the int range: neither its marker nor the
    // selection square may be built round it.
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    PlanDoc doc;
    // Both points lie millions of metres from the origin on every axis and in opposite directions.
    fill(doc, {{3.0e6, 3.0e6, 3.0e6}, {-4.0e6, -4.0e6, -4.0e6}});
    // paintedPixels is checked with both flag values; neither may paint a single pixel.
    QCOMPARE(VakTest::paintedPixels(doc, true), 0);
    QCOMPARE(VakTest::paintedPixels(doc, false), 0);
}

QTEST_MAIN(TestPlanDoc)
#include "tst_plandoc.moc"
