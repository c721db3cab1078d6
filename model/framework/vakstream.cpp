/*
 * Converts fonts, colours and times to and from their fixed binary fields in the job stream. All
 * other values use QDataStream's own forms. prepare() must set up a stream before these calls so
 * that field sizes and byte order match. Fonts go through FontRecord, whose weight is mapped both
 * ways by a nearest-match lookup in one table. Every reader falls back to a fixed value when the
 * stream fails: a default font, midnight, or an opaque colour from whatever value was left.
 */
#include "vakstream.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace VakStream {

void prepare(QDataStream &s)
{
    s.setVersion(QDataStream::Qt_2_1);
    s.setByteOrder(QDataStream::BigEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

namespace {
// Each row pairs a stream-scale weight (column 0) with a Qt weight (column 1); both conversions
// search this one table.
constexpr std::array<std::array<int, 2>, 9> weightMap{{
    {0, QFont::Thin},
    {12, QFont::ExtraLight},
    {25, QFont::Light},
    {50, QFont::Normal},
    {57, QFont::Medium},
    {63, QFont::DemiBold},
    {75, QFont::Bold},
    {81, QFont::ExtraBold},
    {87, QFont::Black},
}};

// Returns the `to` column of the row whose `from` column lies closest to value. Only a strictly
// smaller distance replaces the best row, so ties keep the earlier row. Example: legacy 60 is 3
// from both 57 and 63, so Medium wins.
int nearest(int value, int from, int to)
{
    int best = weightMap[0][to];
    int bestDist = std::abs(weightMap[0][from] - value);
    for (const auto &row : weightMap) {
        const int d = std::abs(row[from] - value);
        if (d < bestDist) {
            bestDist = d;
            best = row[to];
        }
    }
    return best;
}
} // namespace

int legacyToQtWeight(int legacy) { return nearest(legacy, 0, 1); }
int qtToLegacyWeight(int weight) { return nearest(weight, 1, 0); }

FontRecord FontRecord::fromFont(const QFont &font)
{
    FontRecord r;
    r.family = font.family();
    // A size that is not positive leaves the default of 120 tenths; 10.5 points is stored as 105.
    if (font.pointSizeF() > 0)
        r.pointSizeTenths = qint16(std::lround(font.pointSizeF() * 10.0));
    const int hint = font.styleHint();
    // Hints outside 0..5 are stored as 5.
    r.styleHint = quint8(hint >= 0 && hint <= 5 ? hint : 5);
    r.charSet = 0;
    r.weight = quint8(qtToLegacyWeight(font.weight()));
    quint8 f = 0;
    if (font.italic())
        f |= Italic;
    if (font.underline())
        f |= Underline;
    if (font.strikeOut())
        f |= StrikeOut;
    if (font.fixedPitch())
        f |= FixedPitch;
    // Set only when the hint was given explicitly, so toFont() restores a hint only then.
    if (font.resolveMask() & QFont::StyleHintResolved)
        f |= StyleHintSet;
    r.flags = f;
    return r;
}

QFont FontRecord::toFont() const
{
    QFont f;
    f.setFamily(family);
    if (pointSizeTenths > 0)
        f.setPointSizeF(pointSizeTenths / 10.0);
    f.setWeight(QFont::Weight(legacyToQtWeight(weight)));
    f.setItalic(flags & Italic);
    f.setUnderline(flags & Underline);
    f.setStrikeOut(flags & StrikeOut);
    f.setFixedPitch(flags & FixedPitch);
    if (flags & StyleHintSet)
        f.setStyleHint(QFont::StyleHint(styleHint));
    return f;
}

QDataStream &operator<<(QDataStream &s, const FontRecord &f)
{
    s << f.family << f.pointSizeTenths << f.styleHint << f.charSet << f.weight << f.flags;
    return s;
}

QDataStream &operator>>(QDataStream &s, FontRecord &f)
{
    FontRecord r;
    s >> r.family >> r.pointSizeTenths >> r.styleHint >> r.charSet >> r.weight >> r.flags;
    // Fields are read into a temporary, so a failed read leaves f unchanged; readFont() then
    // builds its font from a default record.
    if (s.status() == QDataStream::Ok)
        f = r;
    return s;
}

void writeFont(QDataStream &s, const QFont &font) { s << FontRecord::fromFont(font); }

QFont readFont(QDataStream &s)
{
    FontRecord r;
    s >> r;
    return r.toFont();
}

void writeColor(QDataStream &s, const QColor &color)
{
    // Alpha is dropped; only the RGB bits are stored.
    const QRgb rgb = color.isValid() ? color.rgb() : qRgb(0, 0, 0);
    s << quint32(0xFF000000u | (rgb & 0x00FFFFFFu));
}

QColor readColor(QDataStream &s)
{
    quint32 value = 0;
    s >> value;
    return QColor::fromRgb(QRgb(value & 0x00FFFFFFu) | 0xFF000000u);
}

void writeTime(QDataStream &s, const QTime &t)
{
    s << quint32(t.isValid() ? t.msecsSinceStartOfDay() : 0);
}

QTime readTime(QDataStream &s)
{
    quint32 ms = 0;
    s >> ms;
    // A failed read or a value of a full day or more gives midnight.
    if (s.status() != QDataStream::Ok || ms >= 86400000u)
        return QTime(0, 0);
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

} // namespace VakStream
