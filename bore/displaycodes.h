#pragma once
// The value codes of the tracker displays' pipe records: roll clock codes,
// pitch codes and the pitch tenths word, battery and temperature codes, depth
// and yaw values and BCD digits. Pure functions, shared by the Tev and Orv
// record conversions of TLessData.

#include <cstdint>

namespace DisplayCodes {

// Roll clock position 1..11 to its code; anything else (12 among it) is 0x60.
std::uint8_t rollCode(int roll);
// Code back to a clock position; an unknown byte is 12.
int rollFromCode(std::uint8_t code);

// Pitch code for a slope in percent (tan(pitch) x 100).
std::uint8_t pitchCode(double percent);
// Slope fraction (tan(pitch)) of a pitch code; a byte outside 0x80..0xBF is 0.
double pitchSlopeFromCode(std::uint8_t code);

// The 10-bit tenths word of the pitch for a slope in percent.
int pitchTenthsWord(double percent);
// Slope in percent of a tenths word (only its low 10 bits count).
double pitchPercentFromTenths(int word);

// Battery charge in percent to its code, and back (an unknown byte is 0).
std::uint8_t batteryCode(int percent);
int batteryFromCode(std::uint8_t code);

// Temperature in degrees to its code, and back (an unknown byte is 125).
// Temperatures below 0 take the lowest code.
std::uint8_t temperatureCode(int degrees);
int temperatureFromCode(std::uint8_t code);

// Depth value of a depth in metres: centimetres when metric, else inches.
// A depth above the ground (negative) is sent as 0; `limit` caps the value
// when it is 0 or more.
int depthValue(double depth, bool metric, int limit = -1);
double depthFromValue(int value, bool metric);

// Yaw magnitude value of an angle (radians): percent grade or whole degrees,
// at most 255 (the records' eight bits).
int yawValue(double yaw, bool percent);
// Angle of a yaw value, negated when `negative`.
double yawFromValue(int value, bool percent, bool negative);

// BCD digits: toBcd(x) = x + 6 (x / 10); fromBcd(b) = b - 6 (b >> 4), which
// also reads a tens digit above 9.
std::uint8_t toBcd(int value);
int fromBcd(std::uint8_t bcd);

} // namespace DisplayCodes
