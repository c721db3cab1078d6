// The conversions between a drill pipe and the tracker displays' records.

#include "dataorv.h"
#include "datatev.h"
#include "displayrecordcodec.h"
#include "tlessdata.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QtTest>

#include <cmath>

using VakTest::hex;
using VakTest::toHex;

namespace {

// Degrees-to-radians factor written out to nine places. Every expected angle below is built from
// this same value, so the angles set and the angles checked agree.
constexpr double radiansPerDegree = 0.017453292;

// Copies the record's r.size() bytes into a QByteArray, so whole records can be compared, cut with
// left/mid and printed with toHex.
QByteArray bytesOf(const RawData &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data()), r.size());
}

// Loads a record from hex bytes. The QCOMPARE makes the helper record a failure and return before
// writing anything when the byte count differs from the record's size.
template <class Record>
void setBytes(Record &r, const QByteArray &bytes)
{
    QCOMPARE(bytes.size(), r.size());
    for (int i = 0; i < bytes.size(); ++i)
        r[i] = static_cast<unsigned char>(bytes.at(i));
}

// A record made by hand, with its check bytes put right.
DataOrv orvRecord(const char *text)
{
    DataOrv r;
    const QByteArray b = hex(text);
    // At most 30 bytes are taken. setChecksum then fills the two check bytes from the rest, so a
    // test string need only give the fields it cares about.
    for (int i = 0; i < b.size() && i < 30; ++i)
        r[i] = static_cast<unsigned char>(b.at(i));
    r.setChecksum();
    return r;
}

// Serialises the whole pipe with its own write. Two pipes, or one pipe before and after a call,
// then compare as one byte string, and any field a call touches shows up as a difference.
QByteArray payloadOf(const TLessData &p)
{
    return VakTest::streamBytes([&p](QDataStream &s) { p.write(s); });
}

// The pipe's getters fill an out-parameter. These wrappers turn them into values for QCOMPARE.
double pitchOf(const TLessData &p)
{
    double v = 0;
    p.getPitch(v);
    return v;
}

double yawOf(const TLessData &p)
{
    double v = 0;
    p.getYaw(v);
    return v;
}

double depthOf(const TLessData &p)
{
    double v = 0;
    p.getDepth(v);
    return v;
}

// The Orv pipe pinned below in record A.
void fillOrvPipe(TLessData &p)
{
    // Rod 291 is 0x123, and only its low byte 0x23 is read back by orvDecode. The 30 seconds are
    // dropped on decode. Reserve, away, lateral, elevation and bend are set here, yet orvDecode
    // reads them back as 0.
    p.setRod(291);
    p.setDate(QDate(2009, 3, 14));
    p.setTime(QTime(17, 45, 30));
    p.setMetric(true);
    p.setDepth(1.5);
    p.setRoll(3);
    p.setPitchGrade(12500);
    p.setBattery(70);
    p.setTemperature(25);
    p.setYawPercent(false);
    p.setYaw(-20 * radiansPerDegree);
    p.setReserve(2.6);
    p.setWordA(0xBEEF);
    p.setWordB(0x1234);
    p.setAway(5);
    p.setLateral(6);
    p.setElevation(7);
    p.setBend(8);
}

// Record A holds 32 bytes, the last two being the check bytes. encodeOrv on fillOrvPipe must give
// exactly these, and decodeOrv must read them back.
const char *orvRecordA =
    "23 01 03 14 17 45 09 04 96 50 68 00 7d 00 c4 e2"
    "34 20 03 00 ef be 34 12 00 00 00 00 00 00 95 6a";

// Code form of the pitch, raw depth in inches, roll in degrees, raw yaw.
void fillOrvPipeB(TLessData &p)
{
    // Each mode flag is the opposite of what record A decodes to, so record B covers the other
    // branch of each.
    p.setRod(5);
    p.setDate(QDate(1999, 12, 31));
    p.setTime(QTime(23, 59, 0));
    p.setRawDepth(true);
    p.setRollDegrees(true);
    p.setPitchTenths(false);
    p.setRawYaw(true);
    p.setMetric(false);
    p.setDepth(3.0);        // 118.11 inches
    p.setRoll(12);
    // -85 % as a grade in thousandths of a percent. With tenths off, the pitch goes out as a table
    // code (0xBD) and decodes as the float slope -0.9, not -0.85.
    p.setPitchGrade(-85000);
    p.setBattery(5);
    p.setTemperature(130);
    p.setYawPercent(true);
    // A 7 % yaw in percent mode. With raw yaw, the record carries the grade's low byte 7 in byte
    // 16, and orvDecodeModes reads the angle back as 0.
    p.setYaw(std::atan(0.07));
}

const char *orvRecordB =
    "05 00 12 31 23 59 99 0b 76 00 0c 00 00 bd c0 ef"
    "07 00 00 00 00 00 00 00 00 00 00 00 00 00 10 31";

} // namespace

// Each slot checks one direction of DisplayRecordCodec, or its agreement with the pipe's own
// encode and decode calls. Data-driven slots take rows from their _data twin.
class TstDisplayRecordCodec : public QObject {
    Q_OBJECT
private slots:
    void tevEncodeBytes();
    void tevDecode();
    void tevDepthLimits_data();
    void tevDepthLimits();
    void tevYawSign();
    void tevPairTestRefused_data();
    void tevPairTestRefused();
    void pitchCodesBothLayouts_data();
    void pitchCodesBothLayouts();
    void orvEncodeBytes();
    void orvEncodeModes();
    void orvDecode();
    void orvDecodeModes();
    void orvDecodeFields_data();
    void orvDecodeFields();
    void orvDates_data();
    void orvDates();
    void orvDepthLimits_data();
    void orvDepthLimits();
    void orvYawSign();
    void orvEncodeTwiceSame();
    void orvChecksumRefused_data();
    void orvChecksumRefused();
    void orvUnreadableDate();
    void pipeCallsTheCodec_data();
    void pipeCallsTheCodec();
};

void TstDisplayRecordCodec::pipeCallsTheCodec_data()
{
    QTest::addColumn<QByteArray>("orvBytes");
    // Both hand-checked records are used, one per set of modes, so the pipe and the codec are
    // compared on each branch.
    QTest::newRow("record A") << hex(orvRecordA);
    QTest::newRow("record B") << hex(orvRecordB);
}

// The pipe's own record calls give what the codec gives, both ways.
void TstDisplayRecordCodec::pipeCallsTheCodec()
{
    QFETCH(QByteArray, orvBytes);
    DataOrv in;
    setBytes(in, orvBytes);
    TLessData viaPipe, viaCodec;
    viaPipe.decodeOrv(&in);
    DisplayRecordCodec::decodeOrv(&in, viaCodec);
    // Same record in, and the two decoded pipes must serialise byte for byte alike.
    QCOMPARE(toHex(payloadOf(viaPipe)), toHex(payloadOf(viaCodec)));
    DataOrv outPipe, outCodec;
    viaPipe.encodeOrv(&outPipe);
    DisplayRecordCodec::encodeOrv(viaCodec, &outCodec);
    QCOMPARE(toHex(bytesOf(outPipe)), toHex(bytesOf(outCodec)));

    DataTev tevPipe, tevCodec;
    viaPipe.encodeTev(&tevPipe);
    DisplayRecordCodec::encodeTev(viaCodec, &tevCodec);
    QCOMPARE(toHex(bytesOf(tevPipe)), toHex(bytesOf(tevCodec)));
    TLessData backPipe, backCodec;
    backPipe.decodeTev(&tevPipe);
    DisplayRecordCodec::decodeTev(&tevCodec, backCodec);
    // decodeTev gives the pipe today's date, as tevDecode checks. Date and time are copied across
    // so that only the decoded fields are compared.
    backCodec.setDate(backPipe.getDate());
    backCodec.setTime(backPipe.getTime());
    QCOMPARE(toHex(payloadOf(backPipe)), toHex(payloadOf(backCodec)));
    // A damaged record throws from both before anything changes.
    in[5] ^= 0x40;
    QVERIFY_THROWS_EXCEPTION(QString, viaPipe.decodeOrv(&in));
    QVERIFY_THROWS_EXCEPTION(QString, DisplayRecordCodec::decodeOrv(&in, viaCodec));
    // The payloads still agree after both failed calls. tevPairTestRefused and orvChecksumRefused
    // pin that a refused record leaves the pipe unchanged.
    QCOMPARE(toHex(payloadOf(viaPipe)), toHex(payloadOf(viaCodec)));
}

void TstDisplayRecordCodec::tevEncodeBytes()
{
    TLessData p;
    p.setRod(77);
    p.setMetric(true);
    p.setDepth(1.5);
    p.setRoll(3);
    p.setPitchGrade(-85000);
    p.setBattery(70);
    p.setTemperature(25);
    p.setYawPercent(false);
    p.setYaw(-20 * radiansPerDegree);
    // The snapshot is taken before encoding because encodeTev can write back into the pipe: it
    // sets yawNegative from the yaw's sign (see tevYawSign).
    const QByteArray before = payloadOf(p);

    DataTev r;
    DisplayRecordCodec::encodeTev(p, &r);
    // A Tev record is 12 bytes. The depth is in the first two (0x96 = 150 for 1.5 m), and bytes
    // 4-11 are four values, each sent twice.
    QCOMPARE(toHex(bytesOf(r)), QStringLiteral("96 50 28 34 68 68 bd bd e2 e2 c4 c4"));
    // getStatus gives the rod number, although decodeTev leaves the pipe's rod alone.
    QCOMPARE(r.getStatus(), 77);
    QVERIFY(r.isValid());
    QCOMPARE(payloadOf(p), before);   // the yaw was negative already
}

void TstDisplayRecordCodec::tevDecode()
{
    DataTev r;
    // The same 12 bytes tevEncodeBytes produces, decoded into a pipe filled with non-default
    // values.
    setBytes(r, hex("96 50 28 34 68 68 bd bd e2 e2 c4 c4"));
    TLessData p;
    // Every field set here is one decodeTev must overwrite or clear. Only the rod, checked last,
    // must survive.
    p.setAway(1);
    p.setLateral(2);
    p.setElevation(3);
    p.setBend(4);
    p.setDeleted(true);
    p.setRawDepth(true);
    p.setRollDegrees(true);
    p.setRawYaw(true);
    p.setWordA(9);
    p.setWordB(9);
    p.setReserve(9);
    p.setDate(QDate(2000, 1, 1));
    p.setRod(33);
    DisplayRecordCodec::decodeTev(&r, p);

    QCOMPARE(depthOf(p), 1.5);
    QCOMPARE(p.getDepthMm(), 1500);
    QVERIFY(p.isMetric());
    QCOMPARE(p.getRoll(), 3);
    // Expected values come from the bytes, not from what tevEncodeBytes set. The -85 % pitch
    // returns as the code's float slope -0.9, and battery 70 returns as 80.
    QCOMPARE(pitchOf(p), std::atan2(double(-0.9f), 1.0));
    QCOMPARE(p.getTemperature(), 25);
    QCOMPARE(p.getBattery(), 80);
    QCOMPARE(yawOf(p), -20 * radiansPerDegree);
    QVERIFY(p.isYawNegative());
    QVERIFY(!p.isYawPercent());
    QVERIFY(!p.isDeleted());
    QVERIFY(!p.isRawDepth() && !p.isRollDegrees() && !p.isPitchTenths() && !p.isRawYaw());
    QCOMPARE(p.getDate(), QDate::currentDate());
    QCOMPARE(p.getWordA(), 0);
    QCOMPARE(p.getWordB(), 0);
    QCOMPARE(p.getReserve(), 0.0);
    QCOMPARE(p.getBend(), 0.0);
    double v = 1;
    p.getAway(v);
    QCOMPARE(v, 0.0);
    p.getLateral(v);
    QCOMPARE(v, 0.0);
    p.getElevation(v);
    QCOMPARE(v, 0.0);
    QCOMPARE(p.getRod(), 33);   // a Tev record carries no pipe number

    // Percent yaw, positive, inches.
    setBytes(r, hex("27 40 30 25 60 60 00 00 ff ff 00 00"));
    DisplayRecordCodec::decodeTev(&r, p);
    QVERIFY(!p.isMetric());
    // 0x27 = 39 inches, with 0x40 rather than 0x50 in byte 1 for inches. depthOf always gives
    // metres.
    QCOMPARE(depthOf(p), 39 * 0.025400050800101603);
    QVERIFY(!p.isYawNegative());
    QVERIFY(p.isYawPercent());
    // Percent yaw is held as an angle of the slope: 5 % gives atan2(0.05, 1).
    QCOMPARE(yawOf(p), std::atan2(0.05, 1.0));
    QCOMPARE(p.getRoll(), 12);
    QCOMPARE(pitchOf(p), 0.0);
    QCOMPARE(p.getTemperature(), 125);
    QCOMPARE(p.getBattery(), 0);
}

void TstDisplayRecordCodec::tevDepthLimits_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<double>("decoded");
    // Each row gives the depth set, the metric flag, the two depth bytes expected, and the depth
    // read back in metres.
    QTest::newRow("1.5 m") << 1.5 << true << "96 50" << 1.5;
    // 2047 (0x7FF: ff plus the low three bits of 57) is the largest value, so 25 m is held at
    // 20.47 m instead of wrapping.
    QTest::newRow("25 m is sent as 20.47 m") << 25.0 << true << "ff 57" << 20.47;
    // A negative depth goes out as 0 in both units.
    QTest::newRow("above the ground is sent as 0") << -0.28 << true << "00 50" << 0.0;
    QTest::newRow("1 m in inches") << 1.0 << false << "27 40" << 39 * 0.025400050800101603;
    QTest::newRow("above the ground, inches") << -0.28 << false << "00 40" << 0.0;
}

void TstDisplayRecordCodec::tevDepthLimits()
{
    QFETCH(double, depth);
    QFETCH(bool, metric);
    QFETCH(QString, bytes);
    QFETCH(double, decoded);
    TLessData p;
    p.setMetric(metric);
    p.setDepth(depth);
    DataTev r;
    DisplayRecordCodec::encodeTev(p, &r);
    // Only bytes 0-1 carry the depth and its unit bits, so only they are pinned.
    QCOMPARE(toHex(bytesOf(r).left(2)), bytes);
    TLessData back;
    DisplayRecordCodec::decodeTev(&r, back);
    QCOMPARE(depthOf(back), decoded);
}

void TstDisplayRecordCodec::tevYawSign()
{
    TLessData p;   // yawNegative is set in a new record
    QVERIFY(p.isYawNegative());
    // A grade of 5000 is 5 %. encodeTev clears yawNegative on the pipe itself, as the next check
    // shows.
    p.setYawGrade(5000);
    DataTev r;
    DisplayRecordCodec::encodeTev(p, &r);
    QVERIFY(!p.isYawNegative());
    QCOMPARE(int(r[2]), 0x30);   // positive, percent
    // 0x20 | 5, with the 5 % in the low five bits.
    QCOMPARE(int(r[3]), 0x25);

    p.setYawGrade(-5000);
    DisplayRecordCodec::encodeTev(p, &r);
    QVERIFY(p.isYawNegative());
    // Only the 0x10 bit drops for a negative yaw.
    QCOMPARE(int(r[2]), 0x20);

    // The high bits of a large value.
    p.setYawPercent(false);
    // 70 needs seven bits. 70 & 0x1F = 6 goes in byte 3 and 70 >> 5 = 2 goes in byte 2, beside
    // 0x10 for positive and 0x08, which the percent rows lack.
    p.setYaw(70 * radiansPerDegree);
    DisplayRecordCodec::encodeTev(p, &r);
    QCOMPARE(int(r[2]), 0x20 + 2 + 0x10 + 0x08);
    QCOMPARE(int(r[3]), 0x20 | (70 & 0x1F));
    TLessData back;
    DisplayRecordCodec::decodeTev(&r, back);
    QCOMPARE(yawOf(back), 70 * radiansPerDegree);

    // Beyond eight bits the value is held at 255 rather than wrapping round.
    p.setYawPercent(true);
    // -300 % would need 300. It is held at 255, split as 7 (255 >> 5) and 0x1F, and decodes as the
    // slope 2.55.
    p.setYawGrade(-300000);
    DisplayRecordCodec::encodeTev(p, &r);
    QCOMPARE(int(r[2]), 0x20 + 7);
    QCOMPARE(int(r[3]), 0x20 + 0x1F);
    DisplayRecordCodec::decodeTev(&r, back);
    QCOMPARE(yawOf(back), -std::atan2(2.55, 1.0));
}

void TstDisplayRecordCodec::tevPairTestRefused_data()
{
    QTest::addColumn<int>("index");
    // Bytes 4-11 are the duplicated pairs. Flipping bit 0 of any one makes it differ from its
    // twin.
    for (int i = 4; i < 12; ++i)
        QTest::addRow("byte %d", i) << i;
}

void TstDisplayRecordCodec::tevPairTestRefused()
{
    QFETCH(int, index);
    DataTev r;
    setBytes(r, hex("96 50 28 34 68 68 bd bd e2 e2 c4 c4"));
    r[index] = static_cast<unsigned char>(r[index] ^ 0x01);

    TLessData p;
    // The pipe gets non-default values, so any partial decode would change its payload.
    p.setDepth(3.0);
    p.setRoll(5);
    p.setDate(QDate(2001, 1, 1));
    const QByteArray before = payloadOf(p);
    QString message;
    try {
        DisplayRecordCodec::decodeTev(&r, p);
    } catch (const QString &m) {
        message = m;
    }
    // The codec refuses by throwing a QString carrying this text.
    QCOMPARE(message, QStringLiteral("Checksum failed"));
    QCOMPARE(payloadOf(p), before);
}

void TstDisplayRecordCodec::pitchCodesBothLayouts_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("code");
    // Grades are thousandths of a percent. -100 % and -150 % map to the neighbouring codes 0xBE
    // and 0xBF.
    QTest::newRow("-85 %") << -85000 << 0xBD;
    QTest::newRow("-100 %") << -100000 << 0xBE;
    QTest::newRow("-150 %") << -150000 << 0xBF;
    QTest::newRow("+12 %") << 12000 << 0x8B;
}

void TstDisplayRecordCodec::pitchCodesBothLayouts()
{
    QFETCH(int, grade);
    QFETCH(int, code);
    TLessData p;
    p.setPitchGrade(grade);
    p.setPitchTenths(false);
    DataTev tev;
    DisplayRecordCodec::encodeTev(p, &tev);
    // Tev sends the code twice, in bytes 6 and 7, as one of its checked pairs.
    QCOMPARE(int(tev[6]), code);
    QCOMPARE(int(tev[7]), code);
    DataOrv orv;
    DisplayRecordCodec::encodeOrv(p, &orv);
    // Orv puts a positive code in byte 12 and a negative one in byte 13, zeroing the other. For
    // example, +12 % gives 8b 00 and -85 % gives 00 bd.
    QCOMPARE(int(orv[12]), grade < 0 ? 0 : code);
    QCOMPARE(int(orv[13]), grade < 0 ? code : 0);

    // Both decode to the code's slope.
    TLessData a, b;
    DisplayRecordCodec::decodeTev(&tev, a);
    DisplayRecordCodec::decodeOrv(&orv, b);
    QCOMPARE(pitchOf(a), pitchOf(b));
    // Only the sign is pinned against the grade, since a code stands for a slope that can differ
    // from it (-85 % decodes as -0.9).
    QCOMPARE(pitchOf(a) < 0, grade < 0);

    // The Tev encoder uses the code form even in tenths mode.
    p.setPitchTenths(true);
    DisplayRecordCodec::encodeTev(p, &tev);
    QCOMPARE(int(tev[6]), code);
}

void TstDisplayRecordCodec::orvEncodeBytes()
{
    TLessData p;
    fillOrvPipe(p);
    DataOrv r;
    DisplayRecordCodec::encodeOrv(p, &r);
    QCOMPARE(toHex(bytesOf(r)), toHex(hex(orvRecordA)));
    QCOMPARE(r.getStatus(), 291);
    QVERIFY(r.isValid());

    // Bytes 24-29 pass through, and the check bytes follow them.
    DataOrv kept;
    // Bytes 24-29 get 0x11 * (i - 23): 0x11 at byte 24 up to 0x66 at byte 29.
    for (int i = 24; i < 30; ++i)
        kept[i] = static_cast<unsigned char>(0x11 * (i - 23));
    DisplayRecordCodec::encodeOrv(p, &kept);
    QVERIFY(kept.isValid());
    QCOMPARE(toHex(bytesOf(kept).mid(24, 6)), QStringLiteral("11 22 33 44 55 66"));
    // The other 24 bytes are still record A's, so the passed-through bytes change only the check
    // bytes.
    QCOMPARE(toHex(bytesOf(kept).left(24)), toHex(hex(orvRecordA).left(24)));
}

void TstDisplayRecordCodec::orvEncodeModes()
{
    TLessData p;
    fillOrvPipeB(p);
    p.setRoll(270);   // setRoll keeps a clock position
    QCOMPARE(p.getRoll(), 12);
    DataOrv r;
    DisplayRecordCodec::encodeOrv(p, &r);
    QCOMPARE(toHex(bytesOf(r)), toHex(hex(orvRecordB)));
    QVERIFY(r.isValid());

    // A roll in degrees (only a record brings one) goes back out as a word.
    r[10] = 0x0E;
    r[11] = 0x01;
    r.setChecksum();
    TLessData q;
    DisplayRecordCodec::decodeOrv(&r, q);
    QCOMPARE(q.getRoll(), 270);
    DataOrv out;
    DisplayRecordCodec::encodeOrv(q, &out);
    QCOMPARE(toHex(bytesOf(out).mid(10, 2)), QStringLiteral("0e 01"));
}

void TstDisplayRecordCodec::orvDecode()
{
    DataOrv r;
    setBytes(r, hex(orvRecordA));
    TLessData p;
    p.setAway(1);
    p.setBend(4);
    p.setReserve(9);
    // As in tevDecode, the preset fields must be cleared by the decode.
    DisplayRecordCodec::decodeOrv(&r, p);

    QCOMPARE(p.getRod(), 0x23);   // byte 1 is not part of the number
    QVERIFY(!p.isDeleted());
    QCOMPARE(p.getDate(), QDate(2009, 3, 14));
    // Seconds are dropped: 17:45:30 comes back as 17:45:00.
    QCOMPARE(p.getTime(), QTime(17, 45, 0));
    QVERIFY(p.isPitchTenths());
    QVERIFY(!p.isRawDepth() && !p.isRollDegrees() && !p.isRawYaw());
    QVERIFY(p.isMetric());
    QCOMPARE(depthOf(p), 1.5);
    QCOMPARE(p.getRoll(), 3);
    // In tenths mode, the 12.5 % pitch comes back exactly as the slope 0.125.
    QCOMPARE(pitchOf(p), std::atan2(0.125, 1.0));
    QCOMPARE(p.getBattery(), 80);
    QCOMPARE(p.getTemperature(), 25);
    QCOMPARE(yawOf(p), -20 * radiansPerDegree);
    QVERIFY(p.isYawNegative());
    QVERIFY(!p.isYawPercent());
    QCOMPARE(p.getWordA(), 0xBEEF);
    QCOMPARE(p.getWordB(), 0x1234);
    // Reserve, bend and away were set on the pipe, and decodeOrv clears them.
    QCOMPARE(p.getReserve(), 0.0);
    QCOMPARE(p.getBend(), 0.0);
    double away = 1;
    p.getAway(away);
    QCOMPARE(away, 0.0);
}

void TstDisplayRecordCodec::orvDecodeModes()
{
    DataOrv r;
    setBytes(r, hex(orvRecordB));
    TLessData p;
    // These yaw fields are preset so it shows that raw yaw leaves the flags as they were.
    p.setYaw(0.3);
    p.setYawNegative(true);
    p.setYawPercent(false);
    DisplayRecordCodec::decodeOrv(&r, p);

    QCOMPARE(p.getRod(), 5);
    QCOMPARE(p.getDate(), QDate(1999, 12, 31));
    QCOMPARE(p.getTime(), QTime(23, 59, 0));
    QVERIFY(p.isRawDepth() && p.isRollDegrees() && !p.isPitchTenths() && p.isRawYaw());
    QVERIFY(!p.isMetric());
    // 118 inches from byte 8 (0x76). The 0.11 inch left over from 3.0 m is lost on encode.
    QCOMPARE(depthOf(p), 118 * 0.025400050800101603);
    QCOMPARE(p.getRoll(), 12);
    QCOMPARE(pitchOf(p), std::atan2(double(-0.9f), 1.0));
    // Battery 5 comes back as 10, and temperature 130 comes back as 125.
    QCOMPARE(p.getBattery(), 10);
    QCOMPARE(p.getTemperature(), 125);
    // Raw yaw: no angle, and the sign and unit flags stay as they were.
    QCOMPARE(yawOf(p), 0.0);
    QVERIFY(p.isYawNegative());
    QVERIFY(!p.isYawPercent());
}

void TstDisplayRecordCodec::orvDecodeFields_data()
{
    // Bytes 0-29 of a hand-made record (check bytes added), and what they read as.
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");

    // Each row gives the record bytes, the field to read, and its expected value, with flags as 0
    // or 1.
    QTest::newRow("byte 1 of 8 deletes")
        << "2a 08 01 01 00 00 09" << "deleted" << 1.0;
    QTest::newRow("byte 1 of 7 does not")
        << "2a 07 01 01 00 00 09" << "deleted" << 0.0;
    QTest::newRow("number from byte 0 only")
        << "2a 08 01 01 00 00 09" << "rod" << 42.0;
    // 0x0190 = 400 degrees reads as 360.
    QTest::newRow("roll degrees above 360")
        << "00 00 01 01 00 00 09 02 00 00 90 01" << "roll" << 360.0;
    QTest::newRow("roll degrees 270")
        << "00 00 01 01 00 00 09 02 00 00 0e 01" << "roll" << 270.0;
    QTest::newRow("0x18 in byte 9 is inches")
        << "00 00 01 01 00 00 09 00 27 18" << "metric" << 0.0;
    QTest::newRow("0x18 depth in inches")
        << "00 00 01 01 00 00 09 00 27 18" << "depth" << 39 * 0.025400050800101603;
    QTest::newRow("0x10 in byte 9 is metric")
        << "00 00 01 01 00 00 09 00 96 50" << "metric" << 1.0;
    // 0x7F10 = 32528 hundredths, or 325.28 m: byte 9's low seven bits join byte 8.
    QTest::newRow("raw depth takes seven bits")
        << "00 00 01 01 00 00 09 01 10 7f" << "depth" << 0x7F10 * 0.01;
    QTest::newRow("tenths word -12.5 %")
        << "00 00 01 01 00 00 09 04 00 00 00 00 7d 02" << "pitch%" << -12.5;
    QTest::newRow("tenths word 999 %")
        << "00 00 01 01 00 00 09 04 00 00 00 00 fa 01" << "pitch%" << 999.0;
    QTest::newRow("code in byte 12")
        << "00 00 01 01 00 00 09 00 00 00 00 00 8b 00" << "pitch%" << double(0.12f) * 100;
    QTest::newRow("code in byte 13")
        << "00 00 01 01 00 00 09 00 00 00 00 00 00 ab" << "pitch%" << double(-0.12f) * 100;
    // A byte 12 value with no table entry reads as pitch 0.
    QTest::newRow("code outside the table")
        << "00 00 01 01 00 00 09 00 00 00 00 00 40 00" << "pitch%" << 0.0;
    QTest::newRow("yaw percent bit")
        << "00 00 01 01 00 00 09 00 00 00 00 00 00 00 00 00 25 38" << "yaw%" << 5.0;
    QTest::newRow("yaw high bits")
        << "00 00 01 01 00 00 09 00 00 00 00 00 00 00 00 00 26 32" << "yawdeg" << 70.0;
    QTest::newRow("yaw negative")
        << "00 00 01 01 00 00 09 00 00 00 00 00 00 00 00 00 26 22" << "yawdeg" << -70.0;
}

void TstDisplayRecordCodec::orvDecodeFields()
{
    QFETCH(QString, bytes);
    QFETCH(QString, field);
    QFETCH(double, value);
    DataOrv r = orvRecord(bytes.toLatin1().constData());
    TLessData p;
    DisplayRecordCodec::decodeOrv(&r, p);
    double got = 0;
    // Each field becomes a double: flags as 0 or 1, the rod and roll as numbers, and pitch as a
    // percent through tan * 100.
    if (field == "deleted")
        got = p.isDeleted();
    else if (field == "rod")
        got = p.getRod();
    else if (field == "roll")
        got = p.getRoll();
    else if (field == "metric")
        got = p.isMetric();
    else if (field == "depth")
        got = depthOf(p);
    else if (field == "pitch%")
        got = std::tan(pitchOf(p)) * 100;
    else if (field == "yaw%")
        got = std::tan(yawOf(p)) * 100 * (p.isYawPercent() ? 1 : 1000);
    else if (field == "yawdeg")
        got = yawOf(p) / radiansPerDegree * (p.isYawPercent() ? 1000 : 1);
    // A near-exact comparison, with the value printed to 17 digits on failure so that a small
    // difference is visible.
    QVERIFY2(std::fabs(got - value) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
}

void TstDisplayRecordCodec::orvDates_data()
{
    QTest::addColumn<int>("yearByte");
    QTest::addColumn<int>("year");
    // The rows pin both sides of the century split (0x69 is 2069, 0x70 is 1970), and show that
    // 0xA9 reads like 0x09.
    QTest::newRow("0x09") << 0x09 << 2009;
    QTest::newRow("0xA9") << 0xA9 << 2009;
    QTest::newRow("0x75") << 0x75 << 1975;
    QTest::newRow("0x69") << 0x69 << 2069;
    QTest::newRow("0x70") << 0x70 << 1970;
    QTest::newRow("0x99") << 0x99 << 1999;
}

void TstDisplayRecordCodec::orvDates()
{
    QFETCH(int, yearByte);
    QFETCH(int, year);
    DataOrv r = orvRecord("00 00 12 31 23 59");
    r[6] = static_cast<unsigned char>(yearByte);
    r.setChecksum();
    TLessData p;
    DisplayRecordCodec::decodeOrv(&r, p);
    QCOMPARE(p.getDate(), QDate(year, 12, 31));
    QCOMPARE(p.getTime(), QTime(23, 59, 0));

    // And out again: two year digits.
    DataOrv out;
    DisplayRecordCodec::encodeOrv(p, &out);
    // The year goes out as two BCD digits. For example, 1975 gives 75 / 10 * 16 + 5 = 117 = 0x75,
    // and the 0xA9 row goes out as 0x09.
    QCOMPARE(int(out[6]), year % 100 / 10 * 16 + year % 10);
}

void TstDisplayRecordCodec::orvDepthLimits_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<double>("decoded");
    // Each row gives the depth, metric, raw, the expected bytes 8-9, and the depth read back.
    QTest::newRow("1.5 m") << 1.5 << true << false << "96 50" << 1.5;
    QTest::newRow("25 m is sent as 20.47 m") << 25.0 << true << false << "ff 57" << 20.47;
    // Raw depth is not held at 2047. 2500 = 0x9C4 goes out as c4, then 0x09 joined with the 0x10
    // bit.
    QTest::newRow("raw 25 m is not capped") << 25.0 << true << true << "c4 19" << 25.0;
    QTest::newRow("above the ground is sent as 0") << -0.28 << true << false << "00 50" << 0.0;
    QTest::newRow("above the ground, raw") << -0.28 << true << true << "00 10" << 0.0;
    QTest::newRow("above the ground, inches") << -0.28 << false << false << "00 40" << 0.0;
}

void TstDisplayRecordCodec::orvDepthLimits()
{
    QFETCH(double, depth);
    QFETCH(bool, metric);
    QFETCH(bool, raw);
    QFETCH(QString, bytes);
    QFETCH(double, decoded);
    TLessData p;
    p.setMetric(metric);
    p.setRawDepth(raw);
    p.setDepth(depth);
    DataOrv r;
    DisplayRecordCodec::encodeOrv(p, &r);
    // Orv carries the depth in bytes 8-9, where Tev uses bytes 0-1.
    QCOMPARE(toHex(bytesOf(r).mid(8, 2)), bytes);
    // In raw depth mode the metric bit shares byte 9 with the value's bit 12,
    // so only the bytes are pinned there.
    if (!raw) {
        TLessData back;
        DisplayRecordCodec::decodeOrv(&r, back);
        QCOMPARE(depthOf(back), decoded);
    }
    double d = 0;
    p.getDepth(d);
    QCOMPARE(d, depth);   // the pipe keeps its own depth
}

void TstDisplayRecordCodec::orvYawSign()
{
    TLessData p;
    // A new pipe starts negative. Encoding a positive grade clears the flag on the pipe, as with
    // Tev.
    QVERIFY(p.isYawNegative());
    p.setYawPercent(true);
    p.setYawGrade(5000);
    DataOrv r;
    DisplayRecordCodec::encodeOrv(p, &r);
    QVERIFY(!p.isYawNegative());
    // Orv puts the value byte first (byte 16) and the flag byte second, the reverse of Tev's bytes
    // 2-3.
    QCOMPARE(int(r[16]), 0x25);
    QCOMPARE(int(r[17]), 0x20 + 0x10 + 0x08);

    // Raw yaw sends the value's low byte and 0.
    p.setRawYaw(true);
    p.setYawGrade(-7000);
    DisplayRecordCodec::encodeOrv(p, &r);
    QVERIFY(p.isYawNegative());
    // -7000 gives 7; the sign is left only in the pipe's flag.
    QCOMPARE(int(r[16]), 7);
    QCOMPARE(int(r[17]), 0);
}

void TstDisplayRecordCodec::orvEncodeTwiceSame()
{
    TLessData p;
    fillOrvPipe(p);
    DataOrv r;
    DisplayRecordCodec::encodeOrv(p, &r);
    const QByteArray first = bytesOf(r);
    // A second encode into a record already holding the first must give the same bytes, check
    // bytes included.
    DisplayRecordCodec::encodeOrv(p, &r);
    QCOMPARE(bytesOf(r), first);
}

void TstDisplayRecordCodec::orvChecksumRefused_data()
{
    QTest::addColumn<int>("index");
    // All 32 bytes, check bytes included. Flipping 0x40 in any one of them must be refused.
    for (int i = 0; i < 32; ++i)
        QTest::addRow("byte %d", i) << i;
}

void TstDisplayRecordCodec::orvChecksumRefused()
{
    QFETCH(int, index);
    DataOrv r;
    setBytes(r, hex(orvRecordA));
    r[index] = static_cast<unsigned char>(r[index] ^ 0x40);

    TLessData p;
    // fillOrvPipeB makes the fields differ from record A's, so a partial decode would show in the
    // payload.
    fillOrvPipeB(p);
    const QByteArray before = payloadOf(p);
    QString message;
    try {
        DisplayRecordCodec::decodeOrv(&r, p);
    } catch (const QString &m) {
        message = m;
    }
    QCOMPARE(message, QStringLiteral("Checksum failed"));
    QCOMPARE(payloadOf(p), before);
}

void TstDisplayRecordCodec::orvUnreadableDate()
{
    // Month 0x13 is no month: the pipe has no date, and a reply carries zeros.
    DataOrv in = orvRecord("01 00 13 01 25 00 09");
    TLessData p;
    DisplayRecordCodec::decodeOrv(&in, p);
    // The hour 0x25 is out of range as well, and both the date and the time come back invalid.
    QVERIFY(!p.getDate().isValid());
    QVERIFY(!p.getTime().isValid());
    DataOrv out;
    DisplayRecordCodec::encodeOrv(p, &out);
    // Bytes 2-6 go out as zeros, yet the record still gets valid check bytes.
    QCOMPARE(toHex(bytesOf(out).mid(2, 5)), QStringLiteral("00 00 00 00 00"));
    QVERIFY(out.isValid());
}

QTEST_MAIN(TstDisplayRecordCodec)
#include "tst_displayrecordcodec.moc"
