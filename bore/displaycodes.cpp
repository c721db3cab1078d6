/*
 * Converts readings to and from the byte codes of the display pipe records, with one decoder for
 * each encoder. Roll goes through a lookup table, pitch through piecewise-linear bands over a
 * slope in percent, battery and temperature through coarse steps, and depth and yaw through unit
 * factors. Every function is stateless and rounds through VakData::roundInt. Decoders map bytes
 * they do not know to fixed fallback values.
 */
#include "displaycodes.h"

#include "dataorv.h"
#include "vakdata.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DisplayCodes {

namespace {

// Holds the code for each clock position 1..11 at index position - 1; rollFromCode searches it in
// order.
constexpr std::array<std::uint8_t, 11> rollCodes{
    0x62, 0x66, 0x68, 0x6A, 0x6E, 0x70, 0x72, 0x76, 0x78, 0x7A, 0x7E,
};

// Slope fractions of the codes 0x80..0x9F; 0xA0..0xBF are their negatives.
// The display works in single precision, so do these.
constexpr std::array<float, 32> slopes{
    0.0f,  0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f,
    0.08f, 0.09f, 0.10f, 0.12f, 0.14f, 0.16f, 0.18f, 0.20f,
    0.24f, 0.28f, 0.32f, 0.36f, 0.40f, 0.45f, 0.50f, 0.55f,
    0.60f, 0.65f, 0.70f, 0.75f, 0.8f,  0.9f,  1.0f,  999.0f,
};

constexpr double inchesPerMetre = 39.37;
// This is the reciprocal of inchesPerMetre (1 / 39.37), so depthFromValue undoes depthValue up to
// the rounding.
constexpr double metresPerInch = 0.025400050800101603;
constexpr double degreesPerRadian = 57.29578121995553;
constexpr double radiansPerDegree = 0.017453292;

int round(double x) { return VakData::roundInt(x); }

} // namespace

std::uint8_t rollCode(int roll)
{
    if (roll >= 1 && roll <= 11)
        return rollCodes[std::size_t(roll - 1)];
    // Position 12 and every out-of-range value share this code; it is not in the table, so
    // rollFromCode turns it back into 12.
    return 0x60;
}

int rollFromCode(std::uint8_t code)
{
    for (std::size_t i = 0; i < rollCodes.size(); ++i) {
        if (rollCodes[i] == code)
            return int(i) + 1;
    }
    return 12;
}

std::uint8_t pitchCode(double g)
{
    int code;
    // Each band divides by the step the slopes table uses there (1 % up to 10, 2 % to 20, 4 % to
    // 40, 5 % to 80, 10 % to 100) and adds the code at the band's start. For example, 24 % gives
    // (24 - 20) * 0.25 + 143 = 144, which reads back as 0.24. Negative slopes mirror this from 160
    // (0xA0), so -5 % gives 165.
    if (g > 100)
        code = 0x9F;
    else if (g > 80)
        code = round((g - 80) * 0.1) + 156;
    else if (g > 40)
        code = round((g - 40) * 0.2) + 148;
    else if (g > 20)
        code = round((g - 20) * 0.25) + 143;
    else if (g > 10)
        code = round((g - 10) * 0.5) + 138;
    else if (g >= 0)
        code = round(g + 128);
    else if (g >= -10)
        code = round(160 - g);
    else if (g >= -20)
        code = round((-10 - g) * 0.5) + 170;
    else if (g >= -40)
        code = round((-20 - g) * 0.25 + 175);
    else if (g >= -80)
        code = round((-40 - g) * 0.2) + 180;
    else if (g >= -100)
        code = round((-80 - g) * 0.1) + 188;
    else
        code = 0xBF;   // below -100, and a NaN
    return std::uint8_t(code);
}

double pitchSlopeFromCode(std::uint8_t code)
{
    // 0x9F and 0xBF read as ±999, the codes that pitchCode gives beyond ±100 %.
    if (code >= 0x80 && code <= 0x9F)
        return double(slopes[code - 0x80]);
    if (code >= 0xA0 && code <= 0xBF)
        return -double(slopes[code - 0xA0]);
    return 0.0;
}

int pitchTenthsWord(double g)
{
    // Up to 45 % the word counts tenths (45 % gives 450). Above that it counts whole percents
    // offset by 405 (100 % gives 505), and 506 means beyond 100. Negative slopes repeat this above
    // 512: -45 % gives 962, -100 % gives 1017, and anything lower gives 1018.
    if (g > 100)
        return 506;
    if (g > 45)
        return round(g + 405);
    if (g >= 0)
        return round(g * 10);
    if (g >= -45)
        return round(-g * 10) + 512;
    if (g >= -100)
        return round(-g) + 917;
    return 1018;
}

double pitchPercentFromTenths(int word)
{
    const int w = word & 0x3FF;
    if (w <= 450)
        return w / 10.0;
    if (w <= 505)
        return w - 405;
    if (w <= 511)
        return 999;
    if (w <= 962)
        return -(w - 512) / 10.0;
    if (w <= 1017)
        return -(w - 917);
    return -999;
}

std::uint8_t batteryCode(int percent)
{
    // The thresholds are exclusive, and each code reads back as the top of its band. For example,
    // 80 % gives 0xC4, which reads back as 80, and 81 % reads back as 100.
    if (percent > 80)
        return 0xC5;
    if (percent > 60)
        return 0xC4;
    if (percent > 40)
        return 0xC3;
    if (percent > 20)
        return 0xC2;
    if (percent > 10)
        return 0xC1;
    return 0xC0;
}

int batteryFromCode(std::uint8_t code)
{
    switch (code) {
    case 0xC0: return 10;
    case 0xC1: return 20;
    case 0xC2: return 40;
    case 0xC3: return 60;
    case 0xC4: return 80;
    case 0xC5: return 100;
    default: return 0;
    }
}

std::uint8_t temperatureCode(int t)
{
    // Below 100 the code steps in tens, from 100 to 124 in fives, and at 125 or more it takes the
    // top code. For example, 37 gives 0xE3, which reads back as 35, and 112 gives 0xEC, which
    // reads back as 110.
    if (t < 0)
        return 0xE0;
    if (t < 100)
        return std::uint8_t(0xE0 + t / 10);
    if (t < 125)
        return std::uint8_t(0xEA + (t - 100) / 5);
    return 0xEF;
}

int temperatureFromCode(std::uint8_t code)
{
    if (code >= 0xE0 && code <= 0xE9)
        return 5 + 10 * (code - 0xE0);
    if (code >= 0xEA && code <= 0xEE)
        return 100 + 5 * (code - 0xEA);
    return 125;
}

int depthValue(double depth, bool metric, int limit)
{
    // A predicted pipe can lie above the ground (at a punch-out); the record
    // has no sign, so such a depth is sent as 0 rather than wrapping round.
    if (!(depth > 0))
        return 0;
    // For example, 1.5 m gives 150 when metric, or 59 inches from 59.055.
    int value = round(depth * (metric ? 100.0 : inchesPerMetre));
    if (limit >= 0)
        value = std::min(value, limit);
    return value;
}

double depthFromValue(int value, bool metric)
{
    return value * (metric ? 0.01 : metresPerInch);
}

int yawValue(double yaw, bool percent)
{
    const double a = std::fabs(yaw);
    // Only the magnitude is coded, because the sign travels as a separate record flag. In percent
    // form it is the grade tan|yaw| x 100, so 45° gives 100.
    const int v = percent ? round(std::tan(a) * 100.0) : round(a * degreesPerRadian);
    // The records carry eight bits; beyond them the low bits would wrap round.
    return std::min(v, 255);
}

double yawFromValue(int value, bool percent, bool negative)
{
    const double yaw = percent ? std::atan2(value * 0.01, 1.0) : value * radiansPerDegree;
    return negative ? -yaw : yaw;
}

std::uint8_t toBcd(int value)
{
    // This puts the tens digit in the high nibble: 47 + 6 * 4 = 71 = 0x47. Values from 0 to 99
    // give two proper digits.
    return std::uint8_t(value + 6 * (value / 10));
}

int fromBcd(std::uint8_t bcd)
{
    return DataOrv::fromBcd(bcd);
}

} // namespace DisplayCodes
