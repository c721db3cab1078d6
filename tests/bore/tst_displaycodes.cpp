/*
 * Data-driven tests for the DisplayCodes conversions between readings and their byte or word
 * codes: roll clock positions, pitch percent as a byte and as a ten-bit tenths word, battery,
 * temperature, depth, yaw and BCD. Most readings have an encode table and a decode table, tested
 * separately because several inputs share one code and the decoder returns one representative
 * value per code. pitchCodesRoundTrip ties the pitch encoder and decoder together. The rows pin
 * the edge cases: rounding boundaries, out-of-range clamps, sign handling, NaN and unknown codes.
 */
#include "displaycodes.h"

#include <QtTest>

#include <cmath>

using namespace DisplayCodes;

class TestDisplayCodes : public QObject {
    Q_OBJECT
private slots:
    void rollEncode_data();
    void rollEncode();
    void rollDecode_data();
    void rollDecode();
    void pitchCodeEncode_data();
    void pitchCodeEncode();
    void pitchCodeDecode_data();
    void pitchCodeDecode();
    void pitchCodesRoundTrip();
    void pitchTenthsEncode_data();
    void pitchTenthsEncode();
    void pitchTenthsDecode_data();
    void pitchTenthsDecode();
    void battery_data();
    void battery();
    void batteryDecode_data();
    void batteryDecode();
    void temperature_data();
    void temperature();
    void temperatureDecode_data();
    void temperatureDecode();
    void depth_data();
    void depth();
    void yaw_data();
    void yaw();
    void bcd_data();
    void bcd();
};

void TestDisplayCodes::rollEncode_data()
{
    // Positions 1 to 11 each have their own code. 12, and any value outside 1..11 (0, 13, -1,
    // 270), all encode to 0x60.
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("code");
    const int codes[] = {0x62, 0x66, 0x68, 0x6A, 0x6E, 0x70, 0x72, 0x76, 0x78, 0x7A, 0x7E};
    for (int r = 1; r <= 11; ++r)
        QTest::addRow("%d o'clock", r) << r << codes[r - 1];
    QTest::newRow("12 o'clock") << 12 << 0x60;
    QTest::newRow("0") << 0 << 0x60;
    QTest::newRow("13") << 13 << 0x60;
    QTest::newRow("-1") << -1 << 0x60;
    QTest::newRow("270 degrees") << 270 << 0x60;
}

void TestDisplayCodes::rollEncode()
{
    QFETCH(int, roll);
    QFETCH(int, code);
    QCOMPARE(int(rollCode(roll)), code);
}

void TestDisplayCodes::rollDecode_data()
{
    // Any byte outside the eleven-code table, including the neighbours 0x61 and 0x63, decodes to
    // 12.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("roll");
    const int codes[] = {0x62, 0x66, 0x68, 0x6A, 0x6E, 0x70, 0x72, 0x76, 0x78, 0x7A, 0x7E};
    for (int r = 1; r <= 11; ++r)
        QTest::addRow("0x%02x", codes[r - 1]) << codes[r - 1] << r;
    for (int other : {0x60, 0x00, 0x61, 0x63, 0x7F, 0xFF})
        QTest::addRow("0x%02x", other) << other << 12;
}

void TestDisplayCodes::rollDecode()
{
    QFETCH(int, code);
    QFETCH(int, roll);
    QCOMPARE(rollFromCode(std::uint8_t(code)), roll);
}

void TestDisplayCodes::pitchCodeEncode_data()
{
    // Positive percents use codes from 0x80 and negative ones from 0xA0, so -0.001 gives 0xA0
    // rather than 0x80. Magnitudes beyond 100 clamp to 0x9F or 0xBF, so -150 shares -100.001's
    // code.
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0.0 << 0x80;
    QTest::newRow("0.499") << 0.499 << 0x80;
    QTest::newRow("0.5 rounds up") << 0.5 << 0x81;
    QTest::newRow("10") << 10.0 << 0x8A;
    QTest::newRow("10.9") << 10.9 << 0x8A;
    // The decode table puts 0x8B at 12 %, so 10.9 rounds down to the 10 code while 11 rounds up to
    // 12.
    QTest::newRow("11") << 11.0 << 0x8B;
    // With 0x8B at 12 % and 0x8F at 20 %, codes here step by 2 %, so 15 lies halfway between 14
    // and 16 and rounds up to 0x8D.
    QTest::newRow("15 (half step up)") << 15.0 << 0x8D;
    QTest::newRow("20") << 20.0 << 0x8F;
    QTest::newRow("21.99") << 21.99 << 0x8F;
    QTest::newRow("22") << 22.0 << 0x90;
    QTest::newRow("40") << 40.0 << 0x94;
    QTest::newRow("42.5") << 42.5 << 0x95;
    QTest::newRow("80") << 80.0 << 0x9C;
    QTest::newRow("85") << 85.0 << 0x9D;
    QTest::newRow("100") << 100.0 << 0x9E;
    QTest::newRow("100.001") << 100.001 << 0x9F;
    QTest::newRow("-0.001") << -0.001 << 0xA0;
    QTest::newRow("-0.5") << -0.5 << 0xA1;
    QTest::newRow("-10") << -10.0 << 0xAA;
    QTest::newRow("-11") << -11.0 << 0xAB;
    QTest::newRow("-20") << -20.0 << 0xAF;
    QTest::newRow("-22") << -22.0 << 0xB0;
    QTest::newRow("-40") << -40.0 << 0xB4;
    QTest::newRow("-42.5") << -42.5 << 0xB5;
    QTest::newRow("-80") << -80.0 << 0xBC;
    QTest::newRow("-85") << -85.0 << 0xBD;
    QTest::newRow("-100") << -100.0 << 0xBE;
    QTest::newRow("-100.001") << -100.001 << 0xBF;
    QTest::newRow("-150") << -150.0 << 0xBF;
}

void TestDisplayCodes::pitchCodeEncode()
{
    QFETCH(double, percent);
    QFETCH(int, code);
    QCOMPARE(int(pitchCode(percent)), code);
}

void TestDisplayCodes::pitchCodeDecode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("slope");
    // The decoder returns a slope fraction (percent / 100) as these float constants. 0x9F and 0xBF
    // decode to 999 and -999, 0xA0 decodes to 0 like 0x80, and bytes outside 0x80..0xBF decode to
    // 0.
    const struct { int code; float slope; } rows[] = {
        {0x80, 0.0f}, {0x81, 0.01f}, {0x85, 0.05f}, {0x8A, 0.10f}, {0x8B, 0.12f}, {0x8E, 0.18f},
        {0x8F, 0.20f}, {0x90, 0.24f}, {0x93, 0.36f}, {0x94, 0.40f}, {0x95, 0.45f}, {0x9B, 0.75f},
        {0x9C, 0.8f}, {0x9D, 0.9f}, {0x9E, 1.0f}, {0x9F, 999.0f},
        {0xA0, 0.0f}, {0xA1, -0.01f}, {0xAA, -0.10f}, {0xAB, -0.12f}, {0xAE, -0.18f},
        {0xAF, -0.20f}, {0xB3, -0.36f}, {0xB4, -0.40f}, {0xBB, -0.75f}, {0xBC, -0.8f},
        {0xBD, -0.9f}, {0xBE, -1.0f}, {0xBF, -999.0f},
        {0x7F, 0.0f}, {0xC0, 0.0f}, {0x00, 0.0f}, {0xFF, 0.0f},
    };
    for (const auto &r : rows)
        QTest::addRow("0x%02x", r.code) << r.code << double(r.slope);
}

void TestDisplayCodes::pitchCodeDecode()
{
    QFETCH(int, code);
    QFETCH(double, slope);
    // Exactly the single-precision constant, widened.
    QCOMPARE(pitchSlopeFromCode(std::uint8_t(code)), slope);
}

void TestDisplayCodes::pitchCodesRoundTrip()
{
    // Every code but the two far ones (and 0xA0, which is 0 again) is what its
    // own slope encodes to.
    for (int code = 0x80; code <= 0xBE; ++code) {
        if (code == 0x9F || code == 0xA0)
            continue;
        // Constants such as 0.12f are not exact once widened and scaled, so this also checks that
        // the encoder's rounding absorbs that error and lands back on the same code.
        const double percent = pitchSlopeFromCode(std::uint8_t(code)) * 100.0;
        QCOMPARE(int(pitchCode(percent)), code);
    }
}

void TestDisplayCodes::pitchTenthsEncode_data()
{
    // Up to 45 % the word counts tenths (12.5 gives 125, 45 gives 450). Above that it counts whole
    // percents after 450, so 46 gives 451 and 100 gives 505, and anything past 100 gives 506.
    // Negative values repeat the layout with 512 added: -0.1 gives 513 and -45 gives 962.
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("word");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.05 rounds up") << 0.05 << 1;
    QTest::newRow("12.5") << 12.5 << 125;
    QTest::newRow("45") << 45.0 << 450;
    QTest::newRow("45.5") << 45.5 << 451;
    QTest::newRow("46") << 46.0 << 451;
    QTest::newRow("100") << 100.0 << 505;
    QTest::newRow("100.1") << 100.1 << 506;
    QTest::newRow("-0.1") << -0.1 << 513;
    QTest::newRow("-12.5") << -12.5 << 637;
    QTest::newRow("-45") << -45.0 << 962;
    QTest::newRow("-46") << -46.0 << 963;
    QTest::newRow("-100") << -100.0 << 1017;
    QTest::newRow("-101") << -101.0 << 1018;
}

void TestDisplayCodes::pitchTenthsEncode()
{
    QFETCH(double, percent);
    QFETCH(int, word);
    QCOMPARE(pitchTenthsWord(percent), word);
}

void TestDisplayCodes::pitchTenthsDecode_data()
{
    // Decoding reverses the tenths layout. 506..511 and 1018..1023 decode to 999 and -999, and
    // 512, a negative zero, decodes to 0.
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("percent");
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("125") << 125 << 12.5;
    QTest::newRow("450") << 450 << 45.0;
    QTest::newRow("451") << 451 << 46.0;
    QTest::newRow("505") << 505 << 100.0;
    QTest::newRow("506") << 506 << 999.0;
    QTest::newRow("511") << 511 << 999.0;
    QTest::newRow("512") << 512 << 0.0;
    QTest::newRow("637") << 637 << -12.5;
    QTest::newRow("962") << 962 << -45.0;
    QTest::newRow("963") << 963 << -46.0;
    QTest::newRow("1017") << 1017 << -100.0;
    QTest::newRow("1018") << 1018 << -999.0;
    QTest::newRow("1023") << 1023 << -999.0;
    // The bits above the low ten are ignored, so 0xFC00 | 125 decodes like 125.
    QTest::newRow("only ten bits count") << (0xFC00 | 125) << 12.5;
}

void TestDisplayCodes::pitchTenthsDecode()
{
    QFETCH(int, word);
    QFETCH(double, percent);
    QCOMPARE(pitchPercentFromTenths(word), percent);
}

void TestDisplayCodes::battery_data()
{
    // Percent falls into bands of 20 that include their upper end: 81..100 is 0xC5 and 61..80 is
    // 0xC4. 11..20 is 0xC1, and 10 or less, negatives included, is 0xC0.
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("code");
    const int rows[][2] = {{100, 0xC5}, {81, 0xC5}, {80, 0xC4}, {61, 0xC4}, {60, 0xC3},
                           {41, 0xC3}, {40, 0xC2}, {21, 0xC2}, {20, 0xC1}, {11, 0xC1},
                           {10, 0xC0}, {5, 0xC0}, {0, 0xC0}, {-3, 0xC0}};
    for (const auto &r : rows)
        QTest::addRow("%d %%", r[0]) << r[0] << r[1];
}

void TestDisplayCodes::battery()
{
    QFETCH(int, percent);
    QFETCH(int, code);
    QCOMPARE(int(batteryCode(percent)), code);
}

void TestDisplayCodes::batteryDecode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("percent");
    // Each known code decodes to the top of its band (0xC0 to 10), and any other byte decodes to
    // 0.
    const int rows[][2] = {{0xC0, 10}, {0xC1, 20}, {0xC2, 40}, {0xC3, 60}, {0xC4, 80},
                           {0xC5, 100}, {0xC6, 0}, {0xBF, 0}, {0x00, 0}};
    for (const auto &r : rows)
        QTest::addRow("0x%02x", r[0]) << r[0] << r[1];
}

void TestDisplayCodes::batteryDecode()
{
    QFETCH(int, code);
    QFETCH(int, percent);
    QCOMPARE(batteryFromCode(std::uint8_t(code)), percent);
}

void TestDisplayCodes::temperature_data()
{
    // Below 100 degrees the bands are ten wide (0..9 is 0xE0, 10 is 0xE1, 95..99 is 0xE9), and
    // from 100 they are five wide. Anything below 10, negatives included, gives 0xE0, and 125 or
    // more clamps to 0xEF.
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("code");
    const int rows[][2] = {{-15, 0xE0}, {-5, 0xE0}, {0, 0xE0}, {9, 0xE0}, {10, 0xE1},
                           {25, 0xE2}, {95, 0xE9}, {99, 0xE9}, {100, 0xEA}, {104, 0xEA},
                           {105, 0xEB}, {120, 0xEE}, {124, 0xEE}, {125, 0xEF}, {300, 0xEF}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void TestDisplayCodes::temperature()
{
    QFETCH(int, degrees);
    QFETCH(int, code);
    QCOMPARE(int(temperatureCode(degrees)), code);
}

void TestDisplayCodes::temperatureDecode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("degrees");
    // Codes below 100 degrees decode to the band middle (0xE0 to 5, 0xE1 to 15), and the five-wide
    // ones to their lower edge (0xEA to 100). Any unknown byte decodes to 125.
    const int rows[][2] = {{0xE0, 5}, {0xE1, 15}, {0xE9, 95}, {0xEA, 100}, {0xEB, 105},
                           {0xEE, 120}, {0xEF, 125}, {0xDF, 125}, {0xF0, 125}, {0x00, 125}};
    for (const auto &r : rows)
        QTest::addRow("0x%02x", r[0]) << r[0] << r[1];
}

void TestDisplayCodes::temperatureDecode()
{
    QFETCH(int, code);
    QFETCH(int, degrees);
    QCOMPARE(temperatureFromCode(std::uint8_t(code)), degrees);
}

void TestDisplayCodes::depth_data()
{
    // Depth in metres is encoded as centimetres when metric, otherwise as inches by the factor in
    // the rows. limit caps the value (25 m stops at 2047 and so decodes to 20.47), and -1 leaves
    // it uncapped. Negative depths and NaN encode to 0, and 0.005 m rounds up to 1 cm.
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("decoded");
    QTest::newRow("1.5 m in cm") << 1.5 << true << 2047 << 150 << 1.5;
    QTest::newRow("half a cm rounds up") << 0.005 << true << 2047 << 1 << 0.01;
    QTest::newRow("20.47 m") << 20.47 << true << 2047 << 2047 << 20.47;
    QTest::newRow("25 m capped") << 25.0 << true << 2047 << 2047 << 20.47;
    QTest::newRow("25 m uncapped") << 25.0 << true << -1 << 2500 << 25.0;
    QTest::newRow("1 m in inches") << 1.0 << false << 2047 << 39 << 39 * 0.025400050800101603;
    QTest::newRow("60 m in inches capped") << 60.0 << false << 2047 << 2047 << 2047 * 0.025400050800101603;
    QTest::newRow("above ground is 0") << -0.28 << true << 2047 << 0 << 0.0;
    QTest::newRow("above ground uncapped is 0") << -0.28 << true << -1 << 0 << 0.0;
    QTest::newRow("above ground, inches") << -3.0 << false << 2047 << 0 << 0.0;
    QTest::newRow("not a number is 0") << std::nan("") << true << 2047 << 0 << 0.0;
}

void TestDisplayCodes::depth()
{
    QFETCH(double, depth);
    QFETCH(bool, metric);
    QFETCH(int, limit);
    QFETCH(int, value);
    QFETCH(double, decoded);
    QCOMPARE(depthValue(depth, metric, limit), value);
    QCOMPARE(depthFromValue(value, metric), decoded);
}

void TestDisplayCodes::yaw_data()
{
    // The yaw angle's sign is dropped on encoding, so 5 % and -5 % both give 5. In percent mode
    // the value is tan(yaw) x 100, rounded and held at 255, which a right angle also reaches. In
    // degree mode the value is the rounded degree count.
    QTest::addColumn<double>("yaw");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("decoded");
    QTest::newRow("5 %") << std::atan(0.05) << true << 5 << std::atan2(0.05, 1.0);
    QTest::newRow("-5 %") << -std::atan(0.05) << true << 5 << std::atan2(0.05, 1.0);
    QTest::newRow("4.5 % rounds up") << std::atan(0.045) << true << 5 << std::atan2(0.05, 1.0);
    QTest::newRow("4.49 %") << std::atan(0.0449) << true << 4 << std::atan2(0.04, 1.0);
    QTest::newRow("20 degrees") << 20 * 0.017453292 << false << 20 << 20 * 0.017453292;
    QTest::newRow("-20 degrees") << -20 * 0.017453292 << false << 20 << 20 * 0.017453292;
    QTest::newRow("0.5 degree rounds up") << 0.5 / 57.29578121995553 << false << 1 << 0.017453292;
    QTest::newRow("zero") << 0.0 << false << 0 << 0.0;
    QTest::newRow("255 %") << std::atan(2.55) << true << 255 << std::atan2(2.55, 1.0);
    QTest::newRow("300 % is held at 255") << std::atan(3.0) << true << 255 << std::atan2(2.55, 1.0);
    QTest::newRow("a right angle in percent") << std::atan2(1.0, 0.0) << true << 255 << std::atan2(2.55, 1.0);
    QTest::newRow("180 degrees") << 180 / 57.29578121995553 << false << 180 << 180 * 0.017453292;
}

void TestDisplayCodes::yaw()
{
    QFETCH(double, yaw);
    QFETCH(bool, percent);
    QFETCH(int, value);
    QFETCH(double, decoded);
    QCOMPARE(yawValue(yaw, percent), value);
    // The third argument of yawFromValue only flips the sign of the decoded angle.
    QCOMPARE(yawFromValue(value, percent, false), decoded);
    QCOMPARE(yawFromValue(value, percent, true), -decoded);
}

void TestDisplayCodes::bcd_data()
{
    // Each decimal digit goes into its own nibble, so 59 encodes to 0x59, and decoding reverses
    // that for 0..99.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bcd");
    const int rows[][2] = {{0, 0x00}, {9, 0x09}, {10, 0x10}, {12, 0x12}, {31, 0x31},
                           {59, 0x59}, {75, 0x75}, {99, 0x99}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void TestDisplayCodes::bcd()
{
    QFETCH(int, value);
    QFETCH(int, bcd);
    QCOMPARE(int(toBcd(value)), bcd);
    QCOMPARE(fromBcd(std::uint8_t(bcd)), value);
    // A tens digit above 9 reads on: 0xA9 is 109.
    QCOMPARE(fromBcd(0xA9), 109);
}

QTEST_MAIN(TestDisplayCodes)
#include "tst_displaycodes.moc"
