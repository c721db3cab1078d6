/*
 * Tests TLessData through its public interface: new-record defaults, rod and roll limits, grades
 * against angles and the modified flag, depth against elevation via the getElevation signal,
 * placement after a previous pipe as a straight run or an arc, the 106-byte stream payload,
 * copying, and parsing comma-separated lines with readKxLine. The helpers in the anonymous
 * namespace are shared by the slots. answerGround wires a fixed ground answer. fillPipe and
 * filledPayload pin one record to its exact bytes. describe flattens every payload field to one
 * string, so one comparison covers a whole record and shows which field differs.
 */
#include "tlessdata.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>

using VakTest::hex;
using VakTest::toHex;

namespace {

// Answers every ground question of a pipe with a fixed elevation.
void answerGround(TLessData &pipe, double ground)
{
    // The pipe is both sender and receiver and the signal is emitted from the test thread, so the
    // connection is direct: the lambda fills the reference before the emission returns, and the
    // asking setter sees the ground at once.
    QObject::connect(&pipe, qOverload<double, double &>(&TLessData::getElevation), &pipe,
                     [ground](double, double &e) { e = ground; });
}

using VakRecords::awayOf;
using VakRecords::elevationOf;
using VakRecords::lateralOf;

// The pipe whose payload is pinned below: every field different from its default.
void fillPipe(TLessData &p)
{
    p.setDate(QDate(2001, 2, 4));
    p.setTime(QTime(9, 5, 7));
    p.setMetric(false);
    p.setYawNegative(true);
    p.setYawPercent(false);
    p.setDeleted(true);
    p.setProjected(false);
    p.setModified(true);
    // Chained off is what the payload stores as the manual flag set, the seventh of the twelve
    // flag bytes; payloadEachFlag drives that flag the same way.
    p.setChained(false);
    p.setWalkover(false);
    p.setRawDepth(true);
    p.setRollDegrees(false);
    p.setPitchTenths(false);
    p.setRawYaw(true);
    p.setRod(513);
    p.setAux(-2);
    p.setReserve(2.0);
    p.setRoll(7);
    p.setBattery(80);
    p.setTemperature(25);
    p.setWordA(0xBEEF);
    p.setWordB(0x1234);
    p.setAway(12.5);
    p.setLateral(-1.25);
    p.setDepth(1.5);          // elevation := 0 - 1.5 (no ground answers)
    // Comes after setDepth, which has just set the elevation to -1.5; this overwrites it, so the
    // payload carries depth 1.5 and elevation 100 as two independent values.
    p.setElevation(100.0);
    p.setPitch(0.25);
    p.setYaw(-0.5);
    p.setBend(300.0);
    p.setLength(3.0);
}

// The layout write is expected to produce for fillPipe's record: 4 + 4 + 12 + 2 + 2 + 8 + 6 + 4
// bytes, then eight more 8-byte doubles, 106 bytes in all with nine doubles counting depth.
const char *filledPayload =
    "00 25 69 e9"              // date: Julian day 2451945
    "01 f3 11 b8"              // time: 32707000 ms
    "00 01 00 01 00 01 01 00 01 00 00 01"   // the twelve flags
    "02 01"                    // rod 513
    "ff fe"                    // aux -2
    "3f f8 00 00 00 00 00 00"  // depth 1.5
    "00 07 00 50 00 19"        // roll 7, battery 80, temperature 25
    "be ef 12 34"              // wordA, wordB
    "40 00 00 00 00 00 00 00"  // reserve 2.0
    "40 29 00 00 00 00 00 00"  // away 12.5
    "bf f4 00 00 00 00 00 00"  // lateral -1.25
    "40 59 00 00 00 00 00 00"  // elevation 100
    "3f d0 00 00 00 00 00 00"  // pitch 0.25
    "bf e0 00 00 00 00 00 00"  // yaw -0.5
    "40 72 c0 00 00 00 00 00"  // bend 300
    "40 08 00 00 00 00 00 00"; // length 3

QByteArray payloadOf(const TLessData &p)
{
    return VakTest::streamBytes([&p](QDataStream &s) { p.write(s); });
}

// Requires the read to end exactly at the last byte with the stream still Ok, so a record that
// reads too few or too many bytes fails here.
void readPayload(TLessData &p, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    p.read(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
}

// All the fields a payload carries, as text, for whole-record comparisons.
QString describe(const TLessData &p)
{
    double d, pi, y;
    p.getDepth(d);
    p.getPitch(pi);
    p.getYaw(y);
    // Groups: date and time; the twelve flags in payload order, using isManual, so chained appears
    // inverted; the integer fields, depth and reserve; away, lateral and elevation; then pitch,
    // yaw, bend and length.
    return QStringLiteral("%1 %2 | %3%4%5%6%7%8%9%10%11%12%13%14 | %15 %16 %17 %18 %19 %20 %21 %22 %23 | %24 %25 %26 | %27 %28 %29 %30")
        .arg(p.getDate().toString(Qt::ISODate), p.getTime().toString(Qt::ISODateWithMs))
        .arg(p.isMetric()).arg(p.isYawNegative()).arg(p.isYawPercent()).arg(p.isDeleted())
        .arg(p.isProjected()).arg(p.isModified()).arg(p.isManual()).arg(p.isWalkover())
        .arg(p.isRawDepth()).arg(p.isRollDegrees()).arg(p.isPitchTenths()).arg(p.isRawYaw())
        .arg(p.getRod()).arg(p.getAux()).arg(d).arg(p.getRoll()).arg(p.getBattery())
        .arg(p.getTemperature()).arg(p.getWordA()).arg(p.getWordB()).arg(p.getReserve())
        .arg(awayOf(p)).arg(lateralOf(p)).arg(elevationOf(p))
        .arg(pi).arg(y).arg(p.getBend()).arg(p.getLength());
}

} // namespace

// Each slot is one test; a slot ending in _data fills a table that the slot of the same name reads
// with QFETCH, running once per row.
class TestTLessData : public QObject {
    Q_OBJECT
private slots:
    void newRecordDefaults();
    void rodRange_data();
    void rodRange();
    void setRollClamps_data();
    void setRollClamps();
    void gradesAndModifiedFlag();
    void depthAndGround();
    void positionStraight();
    void positionPitchOnlyArc();
    void positionRotatedArc();
    void walkoverRule_data();
    void walkoverRule();
    void bendFromPrevious();
    void payloadBytes();
    void payloadEachFlag_data();
    void payloadEachFlag();
    void payloadMidnightAndNullDate();
    void payloadStreamForms_data();
    void payloadStreamForms();
    void unstampedPipe();
    void copyTakesEverything();
    void kxLineFull();
    void kxLineGrades_data();
    void kxLineGrades();
    void kxLineShort_data();
    void kxLineShort();
};

void TestTLessData::newRecordDefaults()
{
    const QDate today = QDate::currentDate();
    const QTime before = QTime::currentTime().addSecs(-1);
    TLessData p;
    QCOMPARE(p.getRoll(), 9);
    QCOMPARE(p.getBattery(), 100);
    QCOMPARE(p.getTemperature(), 10);
    QCOMPARE(p.getLength(), 1.0);
    QCOMPARE(p.getLengthMm(), 1000);
    QCOMPARE(p.getRod(), 0);
    QCOMPARE(p.getAux(), 0);
    QCOMPARE(p.getDepthMm(), 0);
    QCOMPARE(p.getDate(), today);
    // One second of slack allows for the stamp being cut to whole seconds; the test also passes if
    // midnight fell during it, since the time would then be earlier than before.
    QVERIFY(p.getTime() >= QTime(before.hour(), before.minute(), before.second())
            || today != QDate::currentDate());
    QCOMPARE(p.getTime().msec(), 0);
    QVERIFY(p.isMetric());
    QVERIFY(p.isYawNegative());
    QVERIFY(p.isYawPercent());
    QVERIFY(p.isWalkover());
    QVERIFY(p.isPitchTenths());
    QVERIFY(!p.isDeleted());
    QVERIFY(!p.isProjected());
    QVERIFY(!p.isModified());
    QVERIFY(!p.isManual());
    QVERIFY(p.isChained());
    QVERIFY(!p.isRawDepth());
    QVERIFY(!p.isRollDegrees());
    QVERIFY(!p.isRawYaw());
}

void TestTLessData::rodRange_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 2047 << true;
    QTest::newRow("one past the last") << 2048 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("far out") << 70000 << false;
}

// Three routes share one rule: the static isValidRod, trySetRod returning false, and setRod
// throwing a QString; a rejected value must leave the old rod in place.
void TestTLessData::rodRange()
{
    QFETCH(int, number);
    QFETCH(bool, valid);
    QCOMPARE(TLessData::isValidRod(number), valid);

    TLessData p;
    p.setRod(17);
    QCOMPARE(p.trySetRod(number), valid);
    QCOMPARE(p.getRod(), valid ? number : 17);

    // Reset to 17 because the trySetRod check above may have stored the number, which would hide
    // whether setRod kept the old value.
    p.setRod(17);
    bool thrown = false;
    try {
        p.setRod(number);
    } catch (const QString &message) {
        thrown = true;
        QCOMPARE(message, QStringLiteral("Value out of range: 0 < %1 < 2047").arg(number));
    }
    QCOMPARE(thrown, !valid);
    QCOMPARE(p.getRod(), valid ? number : 17);
}

void TestTLessData::setRollClamps_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    // setRoll keeps 1 to 12: 0 maps to 12, negatives to 1, values above 12 to 12.
    QTest::newRow("zero is twelve") << 0 << 12;
    QTest::newRow("negative is one") << -3 << 1;
    QTest::newRow("above twelve") << 15 << 12;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("twelve") << 12 << 12;
    QTest::newRow("middle") << 5 << 5;
}

void TestTLessData::setRollClamps()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    TLessData p;
    p.setRoll(given);
    QCOMPARE(p.getRoll(), stored);
}

void TestTLessData::gradesAndModifiedFlag()
{
    TLessData p;
    // A new record's grades are 0, so setting 0 changes nothing and must not mark the record.
    p.setPitchGrade(0);   // the current grade: no change
    p.setYawGrade(0);
    QVERIFY(!p.isModified());

    // A grade of 12500 is a slope of 12500 / 100000 = 0.125, so the pitch becomes atan2(0.125, 1)
    // and reads back as 12500.
    p.setPitchGrade(12500);
    QVERIFY(p.isModified());
    double pitch = 0;
    p.getPitch(pitch);
    QCOMPARE(pitch, std::atan2(0.125, 1.0));
    QCOMPARE(p.getPitchGrade(), 12500);

    p.setModified(false);
    // Setting the grade the record already has leaves the flag clear; only a changed grade marks
    // it.
    p.setPitchGrade(12500);
    QVERIFY(!p.isModified());
    p.setYawGrade(-3000);
    QVERIFY(p.isModified());
    QCOMPARE(p.getYawGrade(), -3000);

    // Direct angle setters leave the flag alone; grades round half up.
    p.setModified(false);
    // Slope 0.000005 is half of one 1/100000 unit and rounds up to 1, while the negative half
    // below gives 0: halves round toward plus infinity, not away from zero.
    p.setPitch(std::atan(0.000005));   // exactly half a grade unit
    QCOMPARE(p.getPitchGrade(), 1);
    p.setYaw(std::atan(-0.000005));
    QCOMPARE(p.getYawGrade(), 0);
    QVERIFY(!p.isModified());
}

void TestTLessData::depthAndGround()
{
    TLessData lone;
    // 1234 mm reads back as 1.234 m.
    lone.setDepthMm(1234);
    double d = 0;
    lone.getDepth(d);
    QCOMPARE(d, 1.234);
    QCOMPARE(elevationOf(lone), -1.234);   // nobody answers: ground 0

    TLessData p;
    p.setAway(7.0);
    double askedAt = -1;
    QObject::connect(&p, qOverload<double, double &>(&TLessData::getElevation), &p,
                     [&askedAt](double away, double &e) { askedAt = away; e = 101.5; });
    p.setDepth(2.0);
    QCOMPARE(askedAt, 7.0);
    QCOMPARE(elevationOf(p), 99.5);
    QCOMPARE(p.getElevationMm(), 99500);

    p.setElevation(100.25);
    // updateDepth works back from the ground: 101.5 - 100.25 = 1.25.
    p.updateDepth();
    p.getDepth(d);
    QCOMPARE(d, 1.25);
    QCOMPARE(p.getDepthMm(), 1250);

    p.setElevation(0);
    // updateElevation goes the other way, 101.5 - 1.25, replacing the 0 just set.
    p.updateElevation();
    QCOMPARE(elevationOf(p), 100.25);
}

void TestTLessData::positionStraight()
{
    TLessData prev;
    prev.setAway(10);
    prev.setLateral(1);
    prev.setElevation(-2);
    prev.setPitchGrade(-5000);
    prev.setYawGrade(2000);

    TLessData p;
    // Walkover off keeps the ground rule out, so the elevation comes from geometry alone.
    p.setWalkover(false);
    p.setLength(3.0);
    // Less than one grade unit apart: still the same grades, so straight.
    p.setPitch(std::atan(-0.05) + 1e-7);
    p.setYaw(std::atan(0.02) - 1e-7);
    QCOMPARE(p.getPitchGrade(), -5000);
    QCOMPARE(p.getYawGrade(), 2000);
    // A bend set beforehand shows that positionFrom overwrites it with -1 for a straight run.
    p.setBend(55);
    p.positionFrom(prev);

    double pitch = 0, yaw = 0;
    p.getPitch(pitch);
    p.getYaw(yaw);
    QCOMPARE(p.getBend(), -1.0);
    // Straight: the pipe advances its full length along its own pitch and yaw from the previous
    // position.
    QCOMPARE(awayOf(p), 10 + 3 * std::cos(pitch) * std::cos(yaw));
    QCOMPARE(lateralOf(p), 1 + 3 * std::cos(pitch) * std::sin(yaw));
    QCOMPARE(elevationOf(p), -2 + 3 * std::sin(pitch));
}

void TestTLessData::positionPitchOnlyArc()
{
    TLessData prev;
    TLessData p;
    p.setWalkover(false);
    p.setLength(3.0);
    p.setPitch(0.01);
    // The previous pipe has pitch 0, so the turn is 0.01 rad over 3 m: R = 3 / 0.01 = 300 m,
    // stored as 300000 mm, and the chord is R sin 0.01 forward and R (1 - cos 0.01) up.
    p.positionFrom(prev);

    QCOMPARE(p.getBend(), 300.0);
    QCOMPARE(p.getBendMm(), 300000);
    QCOMPARE(lateralOf(p), 0.0);   // h is exactly 0 when dy is 0
    QVERIFY(std::fabs(awayOf(p) - 300 * std::sin(0.01)) < 1e-6);
    QVERIFY(std::fabs(elevationOf(p) - 300 * (1 - std::cos(0.01))) < 1e-6);
}

void TestTLessData::positionRotatedArc()
{
    const double p0 = 0.05, y0 = -0.1, dp = -0.02, dy = 0.03, L = 4.5;
    TLessData prev;
    prev.setAway(20);
    prev.setLateral(-3);
    prev.setElevation(5);
    prev.setPitch(p0);
    prev.setYaw(y0);

    TLessData p;
    p.setWalkover(false);
    p.setLength(L);
    p.setPitch(p0 + dp);
    p.setYaw(y0 + dy);
    p.positionFrom(prev);

    // The chord of the arc, worked out in the previous pipe's frame and turned
    // into the bore frame with rotation matrices.
    const double theta = std::hypot(dp, dy);
    // Here theta = sqrt(0.02^2 + 0.03^2) ≈ 0.03606 rad, so R = 4.5 / 0.03606 ≈ 124.8 m.
    const double R = L / theta;
    const double fwd = R * std::sin(theta);
    const double off = R * (1 - std::cos(theta));
    // The sideways offset of the arc splits between up and side in the ratio dp : dy.
    const double up = off * dp / theta;
    const double side = off * dy / theta;
    // pitch about the lateral axis, then yaw about the vertical
    const double x1 = fwd * std::cos(p0) - up * std::sin(p0);
    const double z1 = fwd * std::sin(p0) + up * std::cos(p0);
    const double x = x1 * std::cos(y0) - side * std::sin(y0);
    const double y = x1 * std::sin(y0) + side * std::cos(y0);

    // (The arc rule works with a quarter turn of 1.570796327, a few parts in
    // 1e10 off; over these radii that stays well below a micrometre.)
    QVERIFY(std::fabs(p.getBend() - R) < 1e-9);
    QVERIFY(std::fabs(awayOf(p) - (20 + x)) < 1e-6);
    QVERIFY(std::fabs(lateralOf(p) - (-3 + y)) < 1e-6);
    QVERIFY(std::fabs(elevationOf(p) - (5 + z1)) < 1e-6);
    // An arc's chord is 2 R sin(theta / 2) long.
    QVERIFY(std::fabs(std::sqrt(x * x + y * y + z1 * z1) - 2 * R * std::sin(theta / 2)) < 1e-9);
}

void TestTLessData::walkoverRule_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("walkover");
    QTest::addColumn<bool>("projected");
    QTest::addColumn<bool>("fromGround");
    // Only a walkover, non-projected pipe deeper than 0.5 m takes ground - depth, e.g. 10 - 0.51 =
    // 9.49; every other row keeps the previous elevation -1.
    QTest::newRow("0.5 m exactly keeps the geometry") << 0.5 << true << false << false;
    QTest::newRow("0.51 m takes ground - depth") << 0.51 << true << false << true;
    QTest::newRow("not walkover") << 2.0 << false << false << false;
    QTest::newRow("projected") << 2.0 << true << true << false;
}

void TestTLessData::walkoverRule()
{
    QFETCH(double, depth);
    QFETCH(bool, walkover);
    QFETCH(bool, projected);
    QFETCH(bool, fromGround);

    TLessData prev;
    prev.setElevation(-1.0);
    TLessData p;
    p.setLength(2.0);
    // Set before answerGround is connected, so the ground of 10 enters only through positionFrom.
    p.setDepth(depth);
    answerGround(p, 10.0);
    p.setWalkover(walkover);
    p.setProjected(projected);
    p.positionFrom(prev);

    // Pitch and yaw are 0, so in every row the 2 m length goes straight forward.
    QCOMPARE(awayOf(p), 2.0);
    QCOMPARE(elevationOf(p), fromGround ? 10.0 - depth : -1.0);
    double d = 0;
    p.getDepth(d);
    QCOMPARE(d, depth);   // placement never changes the depth
}

void TestTLessData::bendFromPrevious()
{
    TLessData prev;
    prev.setPitch(0.1);
    prev.setYaw(0.2);
    TLessData p;
    p.setLength(5.0);
    p.setPitch(0.1);
    p.setYaw(0.2);
    p.setBend(12);
    // Equal angles to the previous pipe mean no arc, so the bend becomes -1.
    p.bendFrom(prev);
    QCOMPARE(p.getBend(), -1.0);

    p.setPitch(0.1 + 0.03);
    p.setYaw(0.2 - 0.04);
    p.bendFrom(prev);
    // The change is 0.03 in pitch and -0.04 in yaw, so theta = 0.05 and the bend is 5 / 0.05 = 100
    // m.
    QVERIFY(std::fabs(p.getBend() - 5.0 / 0.05) < 1e-9);
}

void TestTLessData::payloadBytes()
{
    TLessData p;
    fillPipe(p);
    const QByteArray bytes = payloadOf(p);
    QCOMPARE(bytes.size(), 106);
    QCOMPARE(toHex(bytes), toHex(hex(filledPayload)));

    TLessData back;
    readPayload(back, hex(filledPayload));
    // The bytes read back must give the same fields and write out the same bytes again.
    QCOMPARE(describe(back), describe(p));
    QCOMPARE(toHex(payloadOf(back)), toHex(hex(filledPayload)));
}

void TestTLessData::payloadEachFlag_data()
{
    QTest::addColumn<int>("index");
    const char *names[] = {"metric", "yawNegative", "yawPercent", "deleted",
                           "projected", "modified", "manual", "walkover",
                           "rawDepth", "rollDegrees", "pitchTenths", "rawYaw"};
    for (int i = 0; i < 12; ++i)
        QTest::newRow(names[i]) << i;
}

void TestTLessData::payloadEachFlag()
{
    QFETCH(int, index);
    const auto set = [](TLessData &p, int i, bool on) {
        switch (i) {
        case 0: p.setMetric(on); break;
        case 1: p.setYawNegative(on); break;
        case 2: p.setYawPercent(on); break;
        case 3: p.setDeleted(on); break;
        case 4: p.setProjected(on); break;
        case 5: p.setModified(on); break;
        case 6: p.setChained(!on); break;
        case 7: p.setWalkover(on); break;
        case 8: p.setRawDepth(on); break;
        case 9: p.setRollDegrees(on); break;
        case 10: p.setPitchTenths(on); break;
        case 11: p.setRawYaw(on); break;
        }
    };
    const auto flags = [](const TLessData &p) {
        return QList<bool>{p.isMetric(), p.isYawNegative(), p.isYawPercent(), p.isDeleted(),
                           p.isProjected(), p.isModified(), p.isManual(), p.isWalkover(),
                           p.isRawDepth(), p.isRollDegrees(), p.isPitchTenths(), p.isRawYaw()};
    };

    TLessData p;
    for (int i = 0; i < 12; ++i)
        set(p, i, i == index);
    const QByteArray bytes = payloadOf(p);
    QCOMPARE(bytes.size(), 106);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(bytes.at(8 + i)), i == index ? 1 : 0);

    // Read into a record whose flags are all the other way.
    TLessData back;
    for (int i = 0; i < 12; ++i)
        set(back, i, i != index);
    readPayload(back, bytes);
    QList<bool> expected(12, false);
    expected[index] = true;
    QCOMPARE(flags(back), expected);

    // Any non-zero byte reads as set.
    QByteArray odd = bytes;
    odd[8 + index] = char(0x7F);
    TLessData again;
    readPayload(again, odd);
    QCOMPARE(flags(again), expected);
}

void TestTLessData::payloadMidnightAndNullDate()
{
    TLessData p;
    p.setTime(QTime(0, 0, 0));
    p.setDate(QDate());
    const QByteArray bytes = payloadOf(p);
    // A null date and midnight both write as zero, and read back as a null date and 00:00:00.
    QCOMPARE(toHex(bytes.left(8)), QStringLiteral("00 00 00 00 00 00 00 00"));
    TLessData back;
    readPayload(back, bytes);
    QCOMPARE(back.getTime(), QTime(0, 0, 0));
    QVERIFY(back.getDate().isNull());
}

void TestTLessData::payloadStreamForms_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<bool>("singleDoubles");
    QTest::addColumn<int>("cut");
    QTest::newRow("file order, whole") << true << false << 0;
    QTest::newRow("little-endian, whole") << false << false << 0;
    QTest::newRow("four-byte doubles") << true << true << 0;
    QTest::newRow("cut in the last double") << true << false << 1;
    QTest::newRow("four-byte doubles, cut") << true << true << 1;
    // 212 - 100 leaves 112 bytes: 106 for the first payload, then only the second's 4-byte date
    // and half its time.
    QTest::newRow("cut in the time") << true << false << 106 - 6;
}

// Two payloads back to back, read in the stream's byte order and double
// size, whole or cut short.
void TestTLessData::payloadStreamForms()
{
    QFETCH(bool, bigEndian);
    QFETCH(bool, singleDoubles);
    QFETCH(int, cut);
    // Writer and reader get the same byte order and double size; VakStream::prepare runs first, so
    // these settings override it.
    const auto form = [&](QDataStream &s) {
        VakStream::prepare(s);
        s.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
        if (singleDoubles) {
            // QDataStream honours the floating-point precision only for stream versions from Qt
            // 4.6 on, so the version is set explicitly.
            s.setVersion(QDataStream::Qt_6_0);
            s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        }
    };
    TLessData first;
    fillPipe(first);
    TLessData second;
    fillPipe(second);
    second.setRod(7);
    second.setLength(-2.5);
    second.setTime(QTime(23, 59, 59));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        form(out);
        first.write(out);
        second.write(out);
    }
    // Four-byte doubles save 4 bytes on each of the nine doubles: 106 - 36 = 70 bytes.
    const int payload = singleDoubles ? 106 - 9 * 4 : 106;
    QCOMPARE(bytes.size(), 2 * payload);
    bytes.chop(cut);

    // Reading through a QBuffer lets atEnd report on the device after both records.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    form(in);
    TLessData a;
    TLessData b;
    a.read(in);
    b.read(in);
    QCOMPARE(describe(a), describe(first));
    if (cut == 0) {
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(describe(b), describe(second));
    } else {
        // As read field by field: the field cut short and all after it are zero.
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        if (cut == 1) {
            // A cut of one byte breaks only the last field, the length, which a failed QDataStream
            // read leaves zero.
            second.setLength(0.0);
            QCOMPARE(describe(b), describe(second));
        } else {
            QCOMPARE(b.getDate(), second.getDate());
            // After the short time every later field reads as zero, so flags come out false even
            // where the written record had them true.
            QCOMPARE(b.getTime(), QTime(0, 0));
            QVERIFY(!b.isMetric() && !b.isWalkover() && !b.isPitchTenths());
            QCOMPARE(b.getLength(), 0.0);
        }
    }
}

void TestTLessData::unstampedPipe()
{
    // A pipe about to be read leaves its date and time to the reader.
    TLessData unset(TLessData::Stamp::Unset);
    QVERIFY(unset.getDate().isNull());
    QVERIFY(unset.getTime().isNull());
    QCOMPARE(unset.getRoll(), 9);
    QCOMPARE(unset.getLength(), 1.0);

    // Stamped now: today, whole seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // stampNow gives the current date and time in whole seconds, as a new record gets.
    unset.stampNow();
    const QDateTime stamped(unset.getDate(), unset.getTime());
    QVERIFY(stamped >= before && stamped <= QDateTime::currentDateTime());
    QCOMPARE(unset.getTime().msec(), 0);
}

void TestTLessData::copyTakesEverything()
{
    TLessData p;
    fillPipe(p);
    TLessData c;
    c.copy(p);
    QCOMPARE(describe(c), describe(p));

    // Through the point-record interface as well.
    TLessData d;
    // Copying through VakData references must give the same record as calling TLessData's copy.
    static_cast<VakData &>(d).copy(static_cast<const VakData &>(p));
    QCOMPARE(describe(d), describe(p));
}

void TestTLessData::kxLineFull()
{
    TLessData p;
    answerGround(p, 50.0);
    p.setProjected(true);
    p.setChained(false);
    p.readKxLine(QStringLiteral("7,1.001,3,-12.5,35,60,x,y,z,12.5,-0.75,47.0,-1.8"));

    // Field 2 is yaw as a percentage; 1.001 becomes 1001 thousandths.
    QCOMPARE(p.getYawGrade(), 1001);   // the thousandth 1.001 stands for, not 1000.99999...
    QCOMPARE(p.getRoll(), 3);
    QCOMPARE(p.getPitchGrade(), -12500);
    QCOMPARE(p.getTemperature(), 35);
    QCOMPARE(p.getBattery(), 60);
    QCOMPARE(awayOf(p), 12.5);
    QCOMPARE(lateralOf(p), -0.75);
    double d = 0;
    p.getDepth(d);
    QCOMPARE(d, 1.8);
    QCOMPARE(elevationOf(p), 50.0 - 1.8);   // field 12 gives way to ground - depth
    // A full line clears projected and sets chained and modified, the reverse of what was set
    // before the read.
    QVERIFY(!p.isProjected());
    QVERIFY(p.isChained());
    QVERIFY(p.isModified());
}

void TestTLessData::kxLineGrades_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("grade");
    QTest::newRow("-8.19") << "-8.19" << -8190;
    QTest::newRow("2.4") << "2.4" << 2400;
    QTest::newRow("0.29") << "0.29" << 290;
    QTest::newRow("-4.35") << "-4.35" << -4350;
    // 2.4009 is 2400.9 thousandths and truncates to 2400; -0.0009 below is -0.9 and truncates to
    // 0.
    QTest::newRow("more decimals truncate") << "2.4009" << 2400;
    QTest::newRow("negative more decimals") << "-2.4009" << -2400;
    QTest::newRow("below a thousandth") << "-0.0009" << 0;
}

// Typed percentages become the thousandths they stand for, truncated toward
// zero, as the slope box takes them: yaw (field 2) and pitch (field 4).
void TestTLessData::kxLineGrades()
{
    QFETCH(QString, percent);
    QFETCH(int, grade);
    TLessData p;
    p.readKxLine(QStringLiteral("1,%1,0,%1,20,90,a,b,c,1,2,3,4").arg(percent));
    QCOMPARE(p.getYawGrade(), grade);
    QCOMPARE(p.getPitchGrade(), grade);
}

void TestTLessData::kxLineShort_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("yawGrade");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("battery");
    // Nine fields: yaw, roll, temperature and battery are read, and the line ends before the
    // position.
    QTest::newRow("nine fields") << "1,5,4,2,30,40,a,b,c" << 5000 << 4 << 30 << 40;
    // Reading stops at the empty pitch field, so temperature and battery keep their defaults 10
    // and 100.
    QTest::newRow("empty field 4") << "1,5,4,,30,40,a,b,c,1,2,3,4" << 5000 << 4 << 10 << 100;
    // An empty first field stops reading at once: yaw stays 0 and roll stays 9.
    QTest::newRow("empty first field") << ",5,4,2,30,40,a,b,c,1,2,3,4" << 0 << 9 << 10 << 100;
    // Unreadable numbers do not stop reading: yaw and temperature become 0, roll 0 is clamped to
    // 12 as setRoll does, and battery 40 is still taken.
    QTest::newRow("unreadable numbers") << "1,x,y,2,z,40,a,b,c" << 0 << 12 << 0 << 40;
    QTest::newRow("empty line") << "" << 0 << 9 << 10 << 100;
}

void TestTLessData::kxLineShort()
{
    QFETCH(QString, line);
    QFETCH(int, yawGrade);
    QFETCH(int, roll);
    QFETCH(int, temperature);
    QFETCH(int, battery);

    TLessData p;
    p.setAway(3);
    p.setLateral(4);
    p.setElevation(5);
    p.setDepth(0.75);   // elevation -0.75 (no ground)
    // Set again because setDepth has just replaced the elevation with -0.75.
    p.setElevation(5);
    p.setProjected(true);
    p.setChained(false);
    p.readKxLine(line);

    QCOMPARE(p.getYawGrade(), yawGrade);
    QCOMPARE(p.getRoll(), roll);
    QCOMPARE(p.getTemperature(), temperature);
    QCOMPARE(p.getBattery(), battery);
    // The position and the depth stay; the line ended before them.
    QCOMPARE(awayOf(p), 3.0);
    QCOMPARE(lateralOf(p), 4.0);
    QCOMPARE(elevationOf(p), 5.0);
    double d = 0;
    p.getDepth(d);
    QCOMPARE(d, 0.75);
    // Lines that end before the position leave projected and chained as they were, unlike the full
    // line in kxLineFull.
    QVERIFY(p.isProjected());
    QVERIFY(!p.isChained());
}

QTEST_MAIN(TestTLessData)
#include "tst_tlessdata.moc"
