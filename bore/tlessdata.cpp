#include "tlessdata.h"

#include "dataorv.h"
#include "datatev.h"
#include "displaycodes.h"
#include "spinangle.h"
#include "vakstream.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double halfPi = 1.570796327;

QTime wholeSeconds(const QTime &t)
{
    return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t;
}

int gradeOf(double angle)
{
    return VakData::roundInt(std::tan(angle) * 100000.0);
}

double angleOfGrade(int grade)
{
    return std::atan2(grade * 0.00001, 1.0);
}

void writeFlag(QDataStream &s, bool on)
{
    s << quint8(on ? 1 : 0);
}

bool readFlag(QDataStream &s)
{
    quint8 v = 0;
    s >> v;
    return v != 0;
}

} // namespace

TLessData::TLessData(QObject *parent)
    : QObject(parent)
    , date(QDate::currentDate())
    , time(wholeSeconds(QTime::currentTime()))
    , rangeMessage(QStringLiteral("Value out of range: %1 < %2 < %3"))
{
}

TLessData::~TLessData() = default;

void TLessData::copy(const VakData &other)
{
    if (const auto *pipe = dynamic_cast<const TLessData *>(&other))
        copy(*pipe);
    else
        VakData::copy(other);
}

void TLessData::copy(const TLessData &o)
{
    VakData::copy(static_cast<const VakData &>(o));
    date = o.date;
    time = o.time;
    metric = o.metric;
    yawNegative = o.yawNegative;
    yawPercent = o.yawPercent;
    deleted = o.deleted;
    projected = o.projected;
    modified = o.modified;
    manual = o.manual;
    walkover = o.walkover;
    rawDepth = o.rawDepth;
    rollDegrees = o.rollDegrees;
    pitchTenths = o.pitchTenths;
    rawYaw = o.rawYaw;
    rod = o.rod;
    aux = o.aux;
    depth = o.depth;
    roll = o.roll;
    battery = o.battery;
    temperature = o.temperature;
    wordA = o.wordA;
    wordB = o.wordB;
    reserve = o.reserve;
    pitch = o.pitch;
    yaw = o.yaw;
    bend = o.bend;
    length = o.length;
}

QDataStream &TLessData::write(QDataStream &s) const
{
    s << quint32(date.isValid() ? date.toJulianDay() : 0);
    VakStream::writeTime(s, time);
    for (bool flag : {metric, yawNegative, yawPercent, deleted, projected, modified, manual,
                      walkover, rawDepth, rollDegrees, pitchTenths, rawYaw})
        writeFlag(s, flag);
    s << rod << aux << depth;
    s << roll << battery << temperature << qint16(wordA) << qint16(wordB);
    s << reserve;
    s << away << lateral << elevation;
    s << pitch << yaw << bend << length;
    return s;
}

QDataStream &TLessData::read(QDataStream &s)
{
    quint32 jd = 0;
    s >> jd;
    date = jd ? QDate::fromJulianDay(jd) : QDate();
    time = VakStream::readTime(s);
    for (bool *flag : {&metric, &yawNegative, &yawPercent, &deleted, &projected, &modified,
                       &manual, &walkover, &rawDepth, &rollDegrees, &pitchTenths, &rawYaw})
        *flag = readFlag(s);
    qint16 a = 0;
    qint16 b = 0;
    s >> rod >> aux >> depth;
    s >> roll >> battery >> temperature >> a >> b;
    wordA = quint16(a);
    wordB = quint16(b);
    s >> reserve;
    s >> away >> lateral >> elevation;
    s >> pitch >> yaw >> bend >> length;
    return s;
}

void TLessData::setRod(int n)
{
    if (!isValidRod(n))
        throw rangeMessage.arg(MinRod).arg(n).arg(MaxRod);
    rod = qint16(n);
}

bool TLessData::trySetRod(int n)
{
    if (!isValidRod(n))
        return false;
    rod = qint16(n);
    return true;
}

void TLessData::setTime(const QTime &t)
{
    time = wholeSeconds(t);
}

double TLessData::groundAt(double awayAt)
{
    double ground = 0.0;
    emit getElevation(awayAt, ground);
    return ground;
}

void TLessData::setDepth(double d)
{
    depth = d;
    elevation = groundAt(away) - depth;
}

void TLessData::setDepthMm(int mm)
{
    setDepth(mm * 0.001);
}

void TLessData::updateElevation()
{
    elevation = groundAt(away) - depth;
}

void TLessData::updateDepth()
{
    depth = groundAt(away) - elevation;
}

void TLessData::setRoll(int r)
{
    if (r == 0 || r > 12)
        r = 12;
    else if (r < 0)
        r = 1;
    roll = qint16(r);
}

int TLessData::getPitchGrade() const
{
    return gradeOf(pitch);
}

void TLessData::setPitchGrade(int grade)
{
    if (grade != getPitchGrade())
        modified = true;
    pitch = angleOfGrade(grade);
}

int TLessData::getYawGrade() const
{
    return gradeOf(yaw);
}

void TLessData::setYawGrade(int grade)
{
    if (grade != getYawGrade())
        modified = true;
    yaw = angleOfGrade(grade);
}

void TLessData::bendFrom(const TLessData &previous)
{
    bend = -1.0;
    const double dy = yaw - previous.yaw;
    const double dp = pitch - previous.pitch;
    const double theta = std::sqrt(dy * dy + dp * dp);
    if (theta > 0)
        bend = length / theta;
}

void TLessData::positionFrom(const TLessData &previous)
{
    const double L = length;
    double dx;
    double dl;
    double dz;
    if (getPitchGrade() == previous.getPitchGrade() && getYawGrade() == previous.getYawGrade()) {
        bend = -1.0;
        dx = L * std::cos(pitch) * std::cos(yaw);
        dl = L * std::cos(pitch) * std::sin(yaw);
        dz = L * std::sin(pitch);
    } else {
        // Chord of a circular arc of radius R turning through theta in the
        // plane at angle phi round the previous pipe's direction.
        const double dp = pitch - previous.pitch;
        const double dy = yaw - previous.yaw;
        const double theta = std::sqrt(dp * dp + dy * dy);
        const double R = L / theta;
        bend = R;
        const double phi = std::atan2(dp, dy);
        const double f = R * std::cos(theta - halfPi);
        const double m = R + R * std::sin(theta - halfPi);
        const double v = dp == 0.0 ? 0.0 : m * std::sin(phi);
        const double h = dy == 0.0 ? 0.0 : m * std::cos(phi);
        // Into the bore frame along the previous pipe's pitch and yaw.
        const double p0 = previous.pitch;
        const double y0 = previous.yaw;
        const double a = f * std::cos(p0) - v * std::sin(p0);
        dx = a * std::cos(y0) - h * std::sin(y0);
        dl = a * std::sin(y0) + h * std::cos(y0);
        dz = f * std::sin(p0) + v * std::cos(p0);
    }
    away = previous.away + dx;
    lateral = previous.lateral + dl;
    if (walkover && !projected && depth > WalkoverDepth)
        updateElevation();
    else
        elevation = previous.elevation + dz;
}

void TLessData::readKxLine(const QString &line)
{
    QString rest = line;
    for (int field = 1; field <= 12; ++field) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma <= 0)
            return;   // a missing or empty field ends the line quietly
        const QString text = rest.left(comma);
        rest = rest.mid(comma + 1);
        switch (field) {
        case 2: setYawGrade(SpinAngle::truncateTyped(text.toDouble())); break;
        case 3: setRoll(text.toInt()); break;
        case 4: setPitchGrade(SpinAngle::truncateTyped(text.toDouble())); break;
        case 5: temperature = qint16(text.toInt()); break;
        case 6: battery = qint16(text.toInt()); break;
        case 10: away = text.toDouble(); break;
        case 11: lateral = text.toDouble(); break;
        case 12: elevation = text.toDouble(); break;
        default: break;
        }
    }
    setDepth(-rest.toDouble());
    projected = false;
    setChained(true);
}

// ---------------------------------------------------------------------------
// Dialogs

bool TLessData::runEditor(int awayMm, int lateralMm, int depthMm, bool manualLocate)
{
    auto dialog = std::make_unique<VakTLessEdit>(nullptr, "VakTLessEdit", true);
    dialog->init();
    dialog->setAwayMm(awayMm);
    dialog->setLateralMm(lateralMm);
    dialog->setDepthMm(depthMm);
    dialog->setPitchGrade(getPitchGrade());
    dialog->setYawGrade(getYawGrade());
    dialog->setLengthMm(getLengthMm());
    dialog->setManual(manualLocate);
    dialog->setWalkover(walkover);
    if (dialog->exec() != QDialog::Accepted)
        return false;

    setChained(!dialog->isManual());
    away = dialog->getAwayMm() * 0.001;
    lateral = dialog->getLateralMm() * 0.001;
    setDepthMm(dialog->getDepthMm());
    setPitchGrade(dialog->getPitchGrade());
    setYawGrade(dialog->getYawGrade());
    setLengthMm(dialog->getLengthMm());
    walkover = dialog->isWalkover();
    return true;
}

bool TLessData::editItem()
{
    if (projected)
        return false;
    return runEditor(getAwayMm(), getLateralMm(), getDepthMm(), manual);
}

bool TLessData::editBase(double awayAt, double lateralAt)
{
    if (projected)
        return false;
    return runEditor(roundInt(awayAt * 1000.0), roundInt(lateralAt * 1000.0), getDepthMm(), true);
}

bool TLessData::editProfile(double awayAt, double elevationAt)
{
    if (projected)
        return false;
    const int depthMm = roundInt((groundAt(awayAt) - elevationAt) * 1000.0);
    return runEditor(roundInt(awayAt * 1000.0), getLateralMm(), depthMm, true);
}

bool TLessData::viewData()
{
    auto dialog = std::make_unique<VakTLessData>(nullptr, "VakTLessData", true);
    dialog->awayMm = getAwayMm();
    dialog->lateralMm = getLateralMm();
    dialog->depthMm = getDepthMm();
    dialog->pitchGrade = getPitchGrade();
    dialog->yawGrade = getYawGrade();
    dialog->lengthMm = getLengthMm();
    dialog->createReport();
    dialog->exec();
    return false;
}

// ---------------------------------------------------------------------------
// Display records

void TLessData::decodeTev(DataTev *record)
{
    if (!record || !record->isValid())
        throw QString(QStringLiteral("Checksum failed"));
    const DataTev &r = *record;
    using namespace DisplayCodes;

    deleted = false;
    date = QDate::currentDate();
    time = wholeSeconds(QTime::currentTime());
    rawDepth = rollDegrees = pitchTenths = rawYaw = false;

    metric = (r[1] & 0x10) != 0;
    depth = depthFromValue(((r[1] & 7) << 8) | r[0], metric);

    roll = qint16(rollFromCode(r[4]));
    pitch = std::atan2(pitchSlopeFromCode(r[6] != 0 ? r[6] : r[7]), 1.0);
    battery = qint16(batteryFromCode(r[10]));
    temperature = qint16(temperatureFromCode(r[8]));

    yawNegative = (r[2] & 0x10) == 0;
    yawPercent = (r[2] & 0x08) == 0;
    yaw = yawFromValue((r[3] & 0x1F) | ((r[2] & 7) << 5), yawPercent, yawNegative);

    wordA = wordB = 0;
    reserve = 0.0;
    away = lateral = elevation = 0.0;
    bend = 0.0;
}

void TLessData::decodeOrv(DataOrv *record)
{
    if (!record || !record->isValid())
        throw QString(QStringLiteral("Checksum failed"));
    const DataOrv &r = *record;
    using namespace DisplayCodes;

    rod = qint16(r[0]);
    deleted = r[1] >= 8;

    date = r.date();
    time = r.time();

    rawDepth = (r[7] & 0x01) != 0;
    rollDegrees = (r[7] & 0x02) != 0;
    pitchTenths = (r[7] & 0x04) != 0;
    rawYaw = (r[7] & 0x08) != 0;

    int depthValue;
    if (rawDepth) {
        metric = (r[9] & 0x10) == 0x10;
        depthValue = ((r[9] & 0x7F) << 8) | r[8];
    } else {
        metric = (r[9] & 0x18) == 0x10;
        depthValue = ((r[9] & 7) << 8) | r[8];
    }
    depth = depthFromValue(depthValue, metric);

    if (rollDegrees)
        roll = qint16(std::min(r[10] | (r[11] << 8), 360));
    else
        roll = qint16(rollFromCode(r[10]));

    double slope;
    if (pitchTenths)
        slope = pitchPercentFromTenths(((r[13] & 3) << 8) | r[12]) * 0.01;
    else
        slope = pitchSlopeFromCode(r[12] != 0 ? r[12] : r[13]);
    pitch = std::atan2(slope, 1.0);

    battery = qint16(batteryFromCode(r[14]));
    temperature = qint16(temperatureFromCode(r[15]));

    if (rawYaw) {
        yaw = 0.0;
    } else {
        yawNegative = (r[17] & 0x10) == 0;
        yawPercent = (r[17] & 0x08) != 0;
        yaw = yawFromValue((r[16] & 0x1F) | ((r[17] & 7) << 5), yawPercent, yawNegative);
    }

    reserve = 0.0;
    wordA = quint16(r[20] | (r[21] << 8));
    wordB = quint16(r[22] | (r[23] << 8));
    away = lateral = elevation = 0.0;
    bend = 0.0;
}

void TLessData::encodeTev(DataTev *record)
{
    if (!record)
        return;
    using namespace DisplayCodes;
    if (record->size() != DataTev::RecordSize)
        record->resize(DataTev::RecordSize);
    DataTev &r = *record;

    record->setStatus(rod);

    const int value = depthValue(depth, metric, 2047);
    r[0] = std::uint8_t(value & 0xFF);
    r[1] = std::uint8_t(0x40 + (value >> 8) + (metric ? 0x10 : 0));

    r[4] = r[5] = rollCode(roll);
    r[6] = r[7] = pitchCode(getPitchGrade() / 1000.0);
    r[10] = r[11] = batteryCode(battery);
    r[8] = r[9] = temperatureCode(temperature);

    yawNegative = yaw < 0;
    const int v = yawValue(yaw, yawPercent);
    r[3] = std::uint8_t(0x20 | (v & 0x1F));
    r[2] = std::uint8_t(0x20 + std::min(v >> 5, 7) + (yawNegative ? 0 : 0x10)
                        + (yawPercent ? 0 : 0x08));
}

void TLessData::encodeOrv(DataOrv *record)
{
    if (!record)
        return;
    using namespace DisplayCodes;
    if (record->size() != DataOrv::RecordSize)
        record->resize(DataOrv::RecordSize);
    DataOrv &r = *record;

    r[0] = std::uint8_t(rod & 0xFF);
    r[1] = std::uint8_t((rod >> 8) & 0xFF);
    record->setStatus(rod);

    // Two year digits (1900 to 2099 as the display counts); an unreadable
    // date or time goes out as zeros rather than as stray digits.
    if (date.isValid()) {
        r[6] = toBcd(((date.year() - 1900) % 100 + 100) % 100);
        r[2] = toBcd(date.month());
        r[3] = toBcd(date.day());
    } else {
        r[6] = r[2] = r[3] = 0;
    }
    if (time.isValid()) {
        r[4] = toBcd(time.hour());
        r[5] = toBcd(time.minute());
    } else {
        r[4] = r[5] = 0;
    }

    r[7] = std::uint8_t((rawDepth ? 0x01 : 0) | (rollDegrees ? 0x02 : 0) | (pitchTenths ? 0x04 : 0)
                        | (rawYaw ? 0x08 : 0));

    const int value = depthValue(depth, metric, rawDepth ? -1 : 2047);
    r[8] = std::uint8_t(value & 0xFF);
    r[9] = std::uint8_t(rawDepth ? (value >> 8) : 0x40 + (value >> 8));
    if (metric)
        r[9] = std::uint8_t(r[9] + 0x10);

    if (rollDegrees) {
        r[10] = std::uint8_t(roll & 0xFF);
        r[11] = std::uint8_t((roll >> 8) & 0xFF);
    } else {
        r[10] = rollCode(roll);
        r[11] = 0;
    }

    const double g = getPitchGrade() / 1000.0;
    if (pitchTenths) {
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

    r[14] = batteryCode(battery);
    r[15] = temperatureCode(temperature);

    yawNegative = yaw < 0;
    const int v = yawValue(yaw, yawPercent);
    if (rawYaw) {
        r[16] = std::uint8_t(v & 0xFF);
        r[17] = 0;
    } else {
        r[16] = std::uint8_t(0x20 | (v & 0x1F));
        r[17] = std::uint8_t(0x20 + std::min(v >> 5, 7) + (yawNegative ? 0 : 0x10)
                             + (yawPercent ? 0x08 : 0));
    }

    const int kept = VakData::roundInt(reserve);
    r[18] = std::uint8_t(kept & 0xFF);
    r[19] = std::uint8_t((kept >> 8) & 0xFF);
    r[20] = std::uint8_t(wordA & 0xFF);
    r[21] = std::uint8_t(wordA >> 8);
    r[22] = std::uint8_t(wordB & 0xFF);
    r[23] = std::uint8_t(wordB >> 8);

    record->setChecksum();
}
