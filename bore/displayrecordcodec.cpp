/*
 * Moves readings between a TLessData pipe and the raw bytes of a display record, with one decoder
 * and one encoder for each record kind, and packs each field through DisplayCodes. Decoders check
 * the record and throw a translated QString before they touch the pipe, then fill the readings and
 * zero the fields the record does not carry. Encoders resize the record, write its status and
 * bytes, and for the Orv record set the checksum after every other byte is written. Flag bits in
 * the Orv record choose between coded and raw forms of depth, roll, pitch and yaw.
 */
#include "displayrecordcodec.h"

#include "dataorv.h"
#include "datatev.h"
#include "displaycodes.h"
#include "tlessdata.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

void DisplayRecordCodec::decodeTev(DataTev *record, TLessData &p)
{
    if (!record || !record->isValid())
        throw QCoreApplication::translate("DisplayRecordCodec", "Checksum failed");
    const DataTev &r = *record;
    using namespace DisplayCodes;

    p.deleted = false;
    p.stampNow();   // a Tev record carries no date
    // A Tev record has no form flags, so every raw form is switched off and each field reads as a
    // code.
    p.rawDepth = p.rollDegrees = p.pitchTenths = p.rawYaw = false;

    // Byte 1 holds the metric flag 0x10 and the top three bits of the 11-bit depth, and byte 0
    // holds the low eight. For example, r[1] = 0x52 and r[0] = 0x20 give a metric value of 2 << 8
    // | 0x20 = 544, which is 5.44 m.
    p.metric = (r[1] & 0x10) != 0;
    p.depth = depthFromValue(((r[1] & 7) << 8) | r[0], p.metric);

    p.roll = qint16(rollFromCode(r[4]));
    // The pitch code sits in two bytes; r[6] is read unless it is zero, and then r[7] is read
    // instead.
    p.pitch = std::atan2(pitchSlopeFromCode(r[6] != 0 ? r[6] : r[7]), 1.0);
    p.battery = qint16(batteryFromCode(r[10]));
    p.temperature = qint16(temperatureFromCode(r[8]));

    // In the Tev record a clear 0x10 bit means negative yaw and a clear 0x08 bit means percent.
    // r[3] supplies the low five bits of the magnitude and r[2] the top three.
    p.yawNegative = (r[2] & 0x10) == 0;
    p.yawPercent = (r[2] & 0x08) == 0;
    p.yaw = yawFromValue((r[3] & 0x1F) | ((r[2] & 7) << 5), p.yawPercent, p.yawNegative);

    p.wordA = p.wordB = 0;
    p.reserve = 0.0;
    p.away = p.lateral = p.elevation = 0.0;
    p.bend = 0.0;
}

void DisplayRecordCodec::decodeOrv(DataOrv *record, TLessData &p)
{
    if (!record || !record->isValid())
        throw QCoreApplication::translate("DisplayRecordCodec", "Checksum failed");
    const DataOrv &r = *record;
    using namespace DisplayCodes;

    p.rod = qint16(r[0]);
    // A value of 8 or more in byte 1 marks the pipe as deleted.
    p.deleted = r[1] >= 8;

    p.date = r.date();
    p.time = r.time();

    // Byte 7 chooses the raw forms: 0x01 for depth, 0x02 for roll in degrees, 0x04 for the pitch
    // tenths word and 0x08 for raw yaw.
    p.rawDepth = (r[7] & 0x01) != 0;
    p.rollDegrees = (r[7] & 0x02) != 0;
    p.pitchTenths = (r[7] & 0x04) != 0;
    p.rawYaw = (r[7] & 0x08) != 0;

    int depthValue;
    if (p.rawDepth) {
        p.metric = (r[9] & 0x10) == 0x10;
        depthValue = ((r[9] & 0x7F) << 8) | r[8];
    } else {
        // In the coded form the depth has 11 bits, and the pipe counts as metric only when 0x10 is
        // set and 0x08 is clear.
        p.metric = (r[9] & 0x18) == 0x10;
        depthValue = ((r[9] & 7) << 8) | r[8];
    }
    p.depth = depthFromValue(depthValue, p.metric);

    if (p.rollDegrees)
        p.roll = qint16(std::min(r[10] | (r[11] << 8), 360));
    else
        p.roll = qint16(rollFromCode(r[10]));

    double slope;
    if (p.pitchTenths)
        slope = pitchPercentFromTenths(((r[13] & 3) << 8) | r[12]) * 0.01;
    else
        slope = pitchSlopeFromCode(r[12] != 0 ? r[12] : r[13]);
    p.pitch = std::atan2(slope, 1.0);

    p.battery = qint16(batteryFromCode(r[14]));
    p.temperature = qint16(temperatureFromCode(r[15]));

    // Raw yaw is not turned into an angle, so the yaw reads as 0.
    if (p.rawYaw) {
        p.yaw = 0.0;
    } else {
        p.yawNegative = (r[17] & 0x10) == 0;
        p.yawPercent = (r[17] & 0x08) != 0;
        p.yaw = yawFromValue((r[16] & 0x1F) | ((r[17] & 7) << 5), p.yawPercent, p.yawNegative);
    }

    p.reserve = 0.0;
    // Bytes 20..23 are two little-endian words kept as they are, so a later encode writes them
    // back unchanged.
    p.wordA = quint16(r[20] | (r[21] << 8));
    p.wordB = quint16(r[22] | (r[23] << 8));
    p.away = p.lateral = p.elevation = 0.0;
    p.bend = 0.0;
}

void DisplayRecordCodec::encodeTev(TLessData &p, DataTev *record)
{
    if (!record)
        return;
    using namespace DisplayCodes;
    if (record->size() != DataTev::RecordSize)
        record->resize(DataTev::RecordSize);
    DataTev &r = *record;

    record->setStatus(p.rod);

    // The cap of 2047 keeps the depth within 11 bits: three in byte 1 beside the 0x40 base and the
    // metric flag, and eight in byte 0. For example, 30 m metric is 3000, which is sent as 2047.
    const int value = depthValue(p.depth, p.metric, 2047);
    r[0] = std::uint8_t(value & 0xFF);
    r[1] = std::uint8_t(0x40 + (value >> 8) + (p.metric ? 0x10 : 0));

    // Each code fills a pair of bytes. The decoder reads the first byte of each pair, and for
    // pitch it reads the second one when the first is zero.
    r[4] = r[5] = rollCode(p.roll);
    r[6] = r[7] = pitchCode(p.getPitchGrade() / 1000.0);
    r[10] = r[11] = batteryCode(p.battery);
    r[8] = r[9] = temperatureCode(p.temperature);

    p.yawNegative = p.yaw < 0;
    const int v = yawValue(p.yaw, p.yawPercent);
    // For example, a magnitude of 100 puts 4 under the 0x20 in r[3] and 3 under the 0x20 in r[2],
    // before the flags are added.
    r[3] = std::uint8_t(0x20 | (v & 0x1F));
    r[2] = std::uint8_t(0x20 + std::min(v >> 5, 7) + (p.yawNegative ? 0 : 0x10)
                        + (p.yawPercent ? 0 : 0x08));
}

void DisplayRecordCodec::encodeOrv(TLessData &p, DataOrv *record)
{
    if (!record)
        return;
    using namespace DisplayCodes;
    if (record->size() != DataOrv::RecordSize)
        record->resize(DataOrv::RecordSize);
    DataOrv &r = *record;

    // The pipe number goes in bytes 0-1 as a little-endian word.
    r[0] = std::uint8_t(p.rod & 0xFF);
    r[1] = std::uint8_t((p.rod >> 8) & 0xFF);
    record->setStatus(p.rod);

    // Two year digits (1900 to 2099 as the display counts); an unreadable
    // date or time goes out as zeros rather than as stray digits.
    if (p.date.isValid()) {
        // The double modulo keeps years before 1900 within 0..99. For example, 2024 gives 24,
        // written as 0x24, and 1899 gives 99.
        r[6] = toBcd(((p.date.year() - 1900) % 100 + 100) % 100);
        r[2] = toBcd(p.date.month());
        r[3] = toBcd(p.date.day());
    } else {
        r[6] = r[2] = r[3] = 0;
    }
    if (p.time.isValid()) {
        r[4] = toBcd(p.time.hour());
        r[5] = toBcd(p.time.minute());
    } else {
        r[4] = r[5] = 0;
    }

    r[7] = std::uint8_t((p.rawDepth ? 0x01 : 0) | (p.rollDegrees ? 0x02 : 0) | (p.pitchTenths ? 0x04 : 0)
                        | (p.rawYaw ? 0x08 : 0));

    const int value = depthValue(p.depth, p.metric, p.rawDepth ? -1 : 2047);
    r[8] = std::uint8_t(value & 0xFF);
    r[9] = std::uint8_t(p.rawDepth ? (value >> 8) : 0x40 + (value >> 8));
    if (p.metric)
        r[9] = std::uint8_t(r[9] + 0x10);

    if (p.rollDegrees) {
        r[10] = std::uint8_t(p.roll & 0xFF);
        r[11] = std::uint8_t((p.roll >> 8) & 0xFF);
    } else {
        r[10] = rollCode(p.roll);
        r[11] = 0;
    }

    const double g = p.getPitchGrade() / 1000.0;
    // Coded pitch goes in r[12] for level or rising pipes and in r[13] for falling ones, with the
    // other byte zero, which matches the decoder's choice of byte.
    if (p.pitchTenths) {
        const int w = pitchTenthsWord(g);
        r[12] = std::uint8_t(w & 0xFF);
        r[13] = std::uint8_t(w >> 8);
    } else if (g >= 0) {
        r[12] = pitchCode(g);
        r[13] = 0;
    } else {
        r[12] = 0;
        r[13] = pitchCode(g);
    }

    r[14] = batteryCode(p.battery);
    r[15] = temperatureCode(p.temperature);

    p.yawNegative = p.yaw < 0;
    const int v = yawValue(p.yaw, p.yawPercent);
    // Raw yaw puts the whole magnitude, up to 255, in r[16]. Unlike in the Tev record, bit 0x08 of
    // r[17] is set here for percent.
    if (p.rawYaw) {
        r[16] = std::uint8_t(v & 0xFF);
        r[17] = 0;
    } else {
        r[16] = std::uint8_t(0x20 | (v & 0x1F));
        r[17] = std::uint8_t(0x20 + std::min(v >> 5, 7) + (p.yawNegative ? 0 : 0x10)
                             + (p.yawPercent ? 0x08 : 0));
    }

    // The reserve is rounded into a 16-bit little-endian word in bytes 18-19.
    const int kept = VakData::roundInt(p.reserve);
    r[18] = std::uint8_t(kept & 0xFF);
    r[19] = std::uint8_t((kept >> 8) & 0xFF);
    r[20] = std::uint8_t(p.wordA & 0xFF);
    r[21] = std::uint8_t(p.wordA >> 8);
    r[22] = std::uint8_t(p.wordB & 0xFF);
    r[23] = std::uint8_t(p.wordB >> 8);

    record->setChecksum();
}
