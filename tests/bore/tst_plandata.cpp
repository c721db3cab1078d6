/*
 * Tests PlanData: its six-double QDataStream record, how depth and elevation are tied through the
 * getElevation ground signal, grades in thousandths of a percent, and copy. Depth and elevation
 * convert through whatever ground elevation a connected slot returns at the point's away, or zero
 * when no slot is connected. A record that is too short must leave the point untouched.
 */
#include <QtTest>

#include <cmath>

#include "plandata.h"
#include "vaktest.h"

using VakTest::hex;
using VakTest::streamBytes;

namespace {

// Ground falling 1 cm per metre from 10 m at away 0.
void slopedGround(double away, double &elevation)
{
    // At away 50 the ground is 9.5 and at away 150 it is 8.5.
    elevation = 10.0 - 0.01 * away;
}

using GroundSignal = void (PlanData::*)(double, double &);
// The explicit member-pointer type picks the two-argument signal out of the overloaded
// getElevation names.
constexpr GroundSignal groundSignal = &PlanData::getElevation;

} // namespace

class TestPlanData : public QObject
{
    Q_OBJECT

private slots:
    void recordBytes();
    void shortRecordLeavesPointUnchanged();
    void depthAndElevationFollowTheGround();
    void unansweredGroundCountsAsZero();
    void grades_data();
    void grades();
    void copyTakesEveryValue();
};

void TestPlanData::recordBytes()
{
    PlanData p(1.0, 2.0, -1.5);
    p.setPitch(0.5);
    p.setYaw(-0.25);
    connect(&p, groundSignal, [](double, double &e) { e = 1.0; });
    // The ground answers 1.0, so elevation -1.5 gives depth 1.0 - (-1.5) = 2.5.
    p.moveToElevation(-1.5); // depth 2.5
    // away, lateral, elevation, pitch, depth, yaw
    const QByteArray expected = hex("3ff0000000000000 4000000000000000 bff8000000000000"
                                    "3fe0000000000000 4004000000000000 bfd0000000000000");
    QCOMPARE(VakTest::toHex(streamBytes([&](QDataStream &s) { p.write(s); })), VakTest::toHex(expected));

    PlanData q;
    QDataStream in(expected);
    in.setVersion(QDataStream::Qt_2_1);
    q.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    double v;
    q.getAway(v);
    QCOMPARE(v, 1.0);
    q.getLateral(v);
    QCOMPARE(v, 2.0);
    q.getElevation(v);
    QCOMPARE(v, -1.5);
    q.getPitch(v);
    QCOMPARE(v, 0.5);
    q.getDepth(v);
    QCOMPARE(v, 2.5);
    q.getYaw(v);
    QCOMPARE(v, -0.25);
}

void TestPlanData::shortRecordLeavesPointUnchanged()
{
    PlanData p(7.0, 8.0, 9.0);
    p.setPitch(0.1);
    const QByteArray five = hex("3ff0000000000000 4000000000000000 bff8000000000000"
                                "3fe0000000000000 4004000000000000");
    QDataStream in(five);
    in.setVersion(QDataStream::Qt_2_1);
    p.read(in);
    // Only five of the six doubles are present, so the stream fails and no value is applied
    // partially.
    QVERIFY(in.status() != QDataStream::Ok);
    double v;
    p.getAway(v);
    QCOMPARE(v, 7.0);
    p.getPitch(v);
    QCOMPARE(v, 0.1);
}

void TestPlanData::depthAndElevationFollowTheGround()
{
    PlanData p(50.0, 0.0, 0.0);
    connect(&p, groundSignal, &slopedGround);
    double v;

    // Elevation is ground minus depth: 9.5 - 2.0 = 7.5, then 9.5 - 1.25 = 8.25 below.
    p.setDepth(2.0); // ground 9.5
    p.getElevation(v);
    QCOMPARE(v, 7.5);

    p.setDepthMm(1250);
    p.getElevation(v);
    QCOMPARE(v, 8.25);
    QCOMPARE(p.getDepthMm(), 1250);

    // Depth is ground minus elevation: 9.5 - 8.0 = 1.5, and 9.5 - 9.0 = 0.5.
    p.moveToElevation(8.0);
    p.getDepth(v);
    QCOMPARE(v, 1.5);

    p.moveToElevationMm(9000);
    p.getDepth(v);
    QCOMPARE(v, 0.5);

    // The ground is asked at the point's own away.
    p.setAway(150.0);
    // At away 150: 8.5 - 1.0 = 7.5.
    p.setDepth(1.0);
    p.getElevation(v);
    QCOMPARE(v, 7.5);
}

void TestPlanData::unansweredGroundCountsAsZero()
{
    // With no slot connected the ground is 0, so elevation is -depth.
    PlanData p(12.0, 0.0, 0.0);
    p.setDepthMm(3000);
    double v;
    p.getElevation(v);
    QCOMPARE(v, -3.0);
    p.moveToElevation(-1.0);
    p.getDepth(v);
    QCOMPARE(v, 1.0);
}

void TestPlanData::grades_data()
{
    QTest::addColumn<int>("grade");
    QTest::newRow("level") << 0;
    QTest::newRow("one thousandth percent") << 1;
    QTest::newRow("-1 %") << -1000;
    QTest::newRow("12.345 %") << 12345;
    QTest::newRow("-100 %") << -100000;
    QTest::newRow("steep") << 250000;
}

void TestPlanData::grades()
{
    QFETCH(int, grade);
    PlanData p;
    p.setPitchGrade(grade);
    p.setYawGrade(-grade);
    double angle;
    p.getPitch(angle);
    // A grade is the slope times 100000: 12345 is a slope of 0.12345, and -100000 is -45°. The
    // grade must read back exactly.
    QCOMPARE(angle, std::atan2(grade * 0.00001, 1.0));
    QCOMPARE(p.getPitchGrade(), grade);
    QCOMPARE(p.getYawGrade(), -grade);
}

void TestPlanData::copyTakesEveryValue()
{
    PlanData a(1.0, 2.0, 3.0);
    a.setDepthMm(4000);
    a.setPitch(0.05);
    a.setYaw(-0.02);
    PlanData b;
    // a's elevation of -4 already came from depth 4 over unanswered ground, and copy carries both
    // values.
    b.copy(a);
    double v;
    b.getAway(v);
    QCOMPARE(v, 1.0);
    b.getLateral(v);
    QCOMPARE(v, 2.0);
    b.getElevation(v);
    QCOMPARE(v, -4.0);
    b.getDepth(v);
    QCOMPARE(v, 4.0);
    b.getPitch(v);
    QCOMPARE(v, 0.05);
    b.getYaw(v);
    QCOMPARE(v, -0.02);
}

QTEST_GUILESS_MAIN(TestPlanData)
#include "tst_plandata.moc"
