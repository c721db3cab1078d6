/*
 * Holds one drill pipe's position, depth, readings and flags. It writes them to a QDataStream in
 * one fixed field order and reads them back either field by field or, on the fast path, from one
 * raw block decoded by readPayload, so write, read and readPayload must keep the same order.
 * Position comes from the previous pipe: chordFrom finds the displacement and sets the bend, and
 * positionFrom adds it, taking the elevation from the chain or from the ground. Ground questions
 * go through groundAt, first to the relay and then to the getElevation signal. Every pipe reads
 * the same clock, a function-local static that setClock replaces.
 */
#include "tlessdata.h"

#include "asker.h"
#include "displayrecordcodec.h"
#include "grounddepth.h"
#include "spinangle.h"
#include "vakstream.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"

#include <QDateTime>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Shifts the arc angle in chordFrom: cos(theta - halfPi) is sin theta and sin(theta - halfPi) is
// -cos theta.
constexpr double halfPi = 1.570796327;

// Drops the milliseconds so stored times compare at whole seconds. An invalid time is passed
// through unchanged.
QTime wholeSeconds(const QTime &t)
{
    return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t;
}

// A grade is tan(angle) times 100000, rounded. For example, 0.01 rad gives a tan of about
// 0.0100003, which rounds to 1000.
int gradeOf(double angle)
{
    return VakData::roundInt(std::tan(angle) * 100000.0);
}

double angleOfGrade(int grade)
{
    // The inverse of gradeOf. Grades round-trip exactly, but an angle is normalised to the nearest
    // grade.
    return std::atan2(grade * 0.00001, 1.0);
}

void writeFlag(QDataStream &s, bool on)
{
    s << quint8(on ? 1 : 0);
}

bool readFlag(QDataStream &s)
{
    // Any non-zero byte reads as true, and a failed read leaves v at 0, so it reads as false.
    quint8 v = 0;
    s >> v;
    return v != 0;
}

// The payload's length in the stream: Julian day and milliseconds, twelve
// flag bytes, two words, the depth, five words and eight doubles.
constexpr int PayloadBytes = 4 + 4 + 12 + 2 * 2 + 8 + 5 * 2 + 8 * 8;

// Takes the payload's fields from its bytes in stream order, in the
// stream's byte order; a field past the bytes there are reads as zero.
class PayloadBytesReader {
public:
    PayloadBytesReader(const uchar *bytes, int count, bool bigEndian) : at(bytes), left(count), big(bigEndian) {}

    template <class T>
    T take()
    {
        // Once one field is short, left drops to 0, so every later field also reads as zero, just
        // as a stream past its end does.
        if (left < int(sizeof(T))) {
            left = 0;
            cut = true;
            return T(0);
        }
        // The endian helpers read from the byte pointer directly, so the fields need no alignment.
        const T v = big ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
        at += sizeof(T);
        left -= int(sizeof(T));
        return v;
    }
    double takeDouble()
    {
        // The bits are copied into the double rather than cast, which keeps the conversion well
        // defined.
        const quint64 bits = take<quint64>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Whether every field so far was whole.
    bool whole() const { return !cut; }

private:
    const uchar *at;
    int left;
    const bool big;
    bool cut = false;
};

} // namespace

// A pipe made without a stamp takes today's date and the current time.
TLessData::TLessData(QObject *parent) : TLessData(Stamp::Now, parent) {}

TLessData::TLessData(Stamp stamp, QObject *parent)
    : QObject(parent)
    , rangeMessage(QStringLiteral(QT_TR_NOOP("Value out of range: %1 < %2 < %3")))
{
    if (stamp == Stamp::Now)
        stampNow();
}

TLessData::~TLessData() = default;

void TLessData::stampNow()
{
    // One reading: a date and a time read apart could straddle midnight.
    const QDateTime reading = now();
    date = reading.date();
    time = wholeSeconds(reading.time());
}

namespace {

TLessData::Clock &clockInPlace()
{
    // Built on first use, so setClock and now work even before any pipe exists.
    static TLessData::Clock clock;
    return clock;
}

} // namespace

QDateTime TLessData::now()
{
    const Clock &clock = clockInPlace();
    // An empty function object stands for no clock put in place.
    return clock ? clock() : QDateTime::currentDateTime();
}

void TLessData::setClock(Clock clock)
{
    clockInPlace() = std::move(clock);
}

void TLessData::copy(const VakData &other)
{
    // Another TLessData gets the full copy, while a plain VakData gets only the base part.
    if (const auto *pipe = dynamic_cast<const TLessData *>(&other))
        copy(*pipe);
    else
        VakData::copy(other);
}

void TLessData::copy(const TLessData &o)
{
    // The cast selects the VakData overload, so this call does not recurse into copy(const
    // TLessData &). The ground relay, the range message and the QObject parent are not copied.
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
    // An invalid date is written as Julian day 0, which both read paths turn back into a null
    // date.
    s << quint32(date.isValid() ? date.toJulianDay() : 0);
    VakStream::writeTime(s, time);
    for (bool flag : {metric, yawNegative, yawPercent, deleted, projected, modified, manual,
                      walkover, rawDepth, rollDegrees, pitchTenths, rawYaw})
        writeFlag(s, flag);
    s << rod << aux << depth;
    // The words are written as signed 16-bit values and read back into unsigned ones, keeping the
    // bits. For example, 40000 is written as -25536 and read back as 40000.
    s << roll << battery << temperature << qint16(wordA) << qint16(wordB);
    s << reserve;
    s << away << lateral << elevation;
    s << pitch << yaw << bend << length;
    return s;
}

bool TLessData::isFinite() const
{
    // Checks this class's own doubles before handing over to the base check.
    for (double v : {depth, pitch, yaw, bend, length, reserve}) {
        if (!std::isfinite(v))
            return false;
    }
    return VakData::isFinite();
}

bool TLessData::isInRange() const
{
    // Half a millimetre over the limit still rounds to it.
    const double maxMetres = (MaxLengthMm + 0.5) * 0.001;
    return isFinite() && std::abs(length) <= maxMetres && std::abs(depth) <= maxMetres
        && std::abs(pitch) <= MaxAngle && std::abs(yaw) <= MaxAngle;
}

QDataStream &TLessData::read(QDataStream &s)
{
    // A record holds thousands of pipes: the payload is taken from the device
    // in one read rather than one a field. A stream whose doubles are four
    // bytes (never one of the job file's) is read field by field.
    const bool wholeDoubles = s.version() < QDataStream::Qt_4_6
        || s.floatingPointPrecision() == QDataStream::DoublePrecision;
    if (wholeDoubles && s.status() == QDataStream::Ok) {
        // Zero-filled, so bytes that are never read stay zero.
        uchar bytes[PayloadBytes] = {};
        const int got = s.readRawData(reinterpret_cast<char *>(bytes), PayloadBytes);
        // readRawData returns -1 on error. That is clamped to 0, and then every field reads as
        // zero.
        readPayload(bytes, std::max(got, 0), s.byteOrder() == QDataStream::BigEndian);
        return s;
    }

    quint32 jd = 0;
    s >> jd;
    // Julian day 0 is the marker for a null date.
    date = jd ? QDate::fromJulianDay(jd) : QDate();
    time = VakStream::readTime(s);
    for (bool *flag : {&metric, &yawNegative, &yawPercent, &deleted, &projected, &modified,
                       &manual, &walkover, &rawDepth, &rollDegrees, &pitchTenths, &rawYaw})
        *flag = readFlag(s);
    qint16 a = 0;
    qint16 b = 0;
    s >> rod >> aux >> depth;
    s >> roll >> battery >> temperature >> a >> b;
    // The words were read as signed values to match write, then converted back to unsigned.
    wordA = quint16(a);
    wordB = quint16(b);
    s >> reserve;
    s >> away >> lateral >> elevation;
    s >> pitch >> yaw >> bend >> length;
    return s;
}

void TLessData::readPayload(const uchar *bytes, int count, bool bigEndian)
{
    // As the stream reads field by field: a field cut short, and every
    // field after it, reads as zero.
    PayloadBytesReader r(bytes, count, bigEndian);
    // Fields are taken in exactly the order write puts them.
    const quint32 jd = r.take<quint32>();
    date = jd ? QDate::fromJulianDay(jd) : QDate();
    // As VakStream::readTime: a time cut short or past the day is midnight.
    const quint32 ms = r.take<quint32>();
    // 86400000 is the number of milliseconds in a day. whole() here also covers a cut date field.
    time = r.whole() && ms < 86400000u ? QTime::fromMSecsSinceStartOfDay(int(ms)) : QTime(0, 0);
    for (bool *flag : {&metric, &yawNegative, &yawPercent, &deleted, &projected, &modified,
                       &manual, &walkover, &rawDepth, &rollDegrees, &pitchTenths, &rawYaw})
        *flag = r.take<quint8>() != 0;
    rod = r.take<qint16>();
    aux = r.take<qint16>();
    depth = r.takeDouble();
    roll = r.take<qint16>();
    battery = r.take<qint16>();
    temperature = r.take<qint16>();
    wordA = r.take<quint16>();
    wordB = r.take<quint16>();
    reserve = r.takeDouble();
    away = r.takeDouble();
    lateral = r.takeDouble();
    elevation = r.takeDouble();
    pitch = r.takeDouble();
    yaw = r.takeDouble();
    bend = r.takeDouble();
    length = r.takeDouble();
}

void TLessData::setRod(int n)
{
    // For example, n = 2048 throws "Value out of range: 0 < 2048 < 2047", and rod keeps its old
    // value.
    if (!isValidRod(n))
        throw tr(rangeMessage.toUtf8().constData()).arg(MinRod).arg(n).arg(MaxRod);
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
    // The relay is asked first, then the signal's own receivers.
    return GroundDepth::groundAt(awayAt, [this](double a, double &ground) {
        if (groundRelay)
            groundRelay->relayElevation(a, ground);
        emit getElevation(a, ground);
    });
}

void TLessData::setDepth(double d)
{
    depth = d;
    // The ground is looked up at the current away, so away must be set before the depth.
    // readKxLine and runEditor both keep that order.
    elevation = GroundDepth::elevationOf(groundAt(away), depth);
}

void TLessData::setDepthMm(int mm)
{
    setDepth(mm * 0.001);
}

void TLessData::updateElevation()
{
    elevation = GroundDepth::elevationOf(groundAt(away), depth);
}

void TLessData::updateDepth()
{
    depth = GroundDepth::depthOf(groundAt(away), elevation);
}

void TLessData::setRoll(int r)
{
    // Keeps roll in 1 to 12. For example, 0 or 13 becomes 12 and -3 becomes 1.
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
    // The pipe is marked modified only when the grade changes, but the pitch is always reset to
    // that grade's exact angle.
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
    // Same rule as for pitch: modified only on a change, and the yaw is always normalised to the
    // grade.
    if (grade != getYawGrade())
        modified = true;
    yaw = angleOfGrade(grade);
}

void TLessData::bendFrom(const TLessData &previous)
{
    // -1 is the marker for a straight pipe, with no bend radius.
    bend = -1.0;
    const double dy = yaw - previous.yaw;
    const double dp = pitch - previous.pitch;
    const double theta = std::sqrt(dy * dy + dp * dp);
    // The bend is the radius of an arc with this length turning through theta radians. For
    // example, length 10 and theta 0.1 give a bend of 100.
    if (theta > 0)
        bend = length / theta;
    // Catches an overflow from a tiny theta as well as a length that is not finite.
    if (!std::isfinite(bend))
        bend = -1.0;    // a turn too small to measure is straight
}

void TLessData::chordFrom(const TLessData &previous, double &dx, double &dl, double &dz)
{
    const double L = length;
    // Straightness is judged by grades rather than raw angles, so a turn smaller than one grade is
    // laid straight. It also means theta is never zero in the arc branch, because different grades
    // always mean different angles.
    if (getPitchGrade() == previous.getPitchGrade() && getYawGrade() == previous.getYawGrade()) {
        bend = -1.0;
        // A straight pipe is resolved along its own pitch and yaw.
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
        // phi splits the offset between the vertical part (v) and the horizontal part (h).
        const double phi = std::atan2(dp, dy);
        // f is the advance along the previous direction and m is the sideways offset. For example,
        // with R = 100 and theta = 0.1, f is 9.983 and m is 0.4996.
        const double f = R * std::cos(theta - halfPi);
        const double m = R + R * std::sin(theta - halfPi);
        // An exact zero turn component forces its part to zero rather than a rounding residue.
        const double v = dp == 0.0 ? 0.0 : m * std::sin(phi);
        const double h = dy == 0.0 ? 0.0 : m * std::cos(phi);
        // Into the bore frame along the previous pipe's pitch and yaw.
        const double p0 = previous.pitch;
        const double y0 = previous.yaw;
        // Pitch is rotated first, then yaw. For example, with a previous pipe level and straight
        // ahead, a pitch turn of 0.1 over 10 m gives dx = 9.983, dl = 0 and dz = 0.4996.
        const double a = f * std::cos(p0) - v * std::sin(p0);
        dx = a * std::cos(y0) - h * std::sin(y0);
        dl = a * std::sin(y0) + h * std::cos(y0);
        dz = f * std::sin(p0) + v * std::cos(p0);
    }
}

void TLessData::positionFrom(const TLessData &previous)
{
    double dx, dl, dz;
    chordFrom(previous, dx, dl, dz);
    // Away is updated before updateElevation, which looks up the ground at the new away.
    away = previous.away + dx;
    lateral = previous.lateral + dl;
    // A walkover pipe deeper than WalkoverDepth takes its elevation from the ground, unless it is
    // projected. Every other pipe carries the previous elevation plus dz.
    if (walkover && !projected && depth > WalkoverDepth)
        updateElevation();
    else
        elevation = previous.elevation + dz;
}

void TLessData::readKxLine(const QString &line)
{
    QString rest = line;
    // The first 12 fields each end at a comma, and the text after the last comma is the depth.
    // Fields 1, 7, 8 and 9 are skipped.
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
    // The file holds depth as a negative number, so "-1.5" gives a depth of 1.5. Away, set from
    // field 10, is already in place for the ground lookup.
    setDepth(-rest.toDouble());
    projected = false;
    setChained(true);
}

// ---------------------------------------------------------------------------
// Dialogs

bool TLessData::runEditor(int awayMm, int lateralMm, int depthMm, bool manualLocate)
{
    // The dialog is owned here and deleted on every return. It works in millimetres and in grades.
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
    // On cancel nothing on the pipe changes.
    if (Asker::user().run(dialog.get()) != QDialog::Accepted)
        return false;

    // The dialog's manual choice becomes the pipe's chained state.
    setChained(!dialog->isManual());
    // Away and lateral are set before the depth so the new elevation is taken at the new away.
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
    // Projected pipes are never edited.
    if (projected)
        return false;
    return runEditor(getAwayMm(), getLateralMm(), getDepthMm(), manual);
}

bool TLessData::editBase(double awayAt, double lateralAt)
{
    if (projected)
        return false;
    // The clicked top-view point is rounded to millimetres, and the pipe's own depth is kept.
    return runEditor(roundInt(awayAt * 1000.0), roundInt(lateralAt * 1000.0), getDepthMm(), true);
}

bool TLessData::editProfile(double awayAt, double elevationAt)
{
    if (projected)
        return false;
    // The depth comes from the ground at the clicked away and the clicked elevation.
    const int depthMm = GroundDepth::depthMmOf(groundAt(awayAt), elevationAt);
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
    // The outcome is ignored, since the view only reports.
    Asker::user().run(dialog.get());
    return false;
}

// ---------------------------------------------------------------------------
// Display records

void TLessData::decodeTev(DataTev *record)
{
    // DisplayRecordCodec is a friend, so it reads and writes the fields directly.
    DisplayRecordCodec::decodeTev(record, *this);
}

void TLessData::decodeOrv(DataOrv *record)
{
    DisplayRecordCodec::decodeOrv(record, *this);
}

void TLessData::encodeTev(DataTev *record)
{
    DisplayRecordCodec::encodeTev(*this, record);
}

void TLessData::encodeOrv(DataOrv *record)
{
    DisplayRecordCodec::encodeOrv(*this, record);
}
