#pragma once
// Binary stream forms shared by the job file, its snapshots, "vak.cfg" and the
// display job files: the data stream of stream version 3, big-endian.
//
// QDataStream at Qt_2_1 already writes QString, double, integers, QColor and
// QDate in that form. Fonts and times are not: they are written field by field
// here.

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QString>
#include <QTime>

namespace VakStream {

// Sets a stream to the job-file form (stream version 3, big-endian, 8-byte doubles).
void prepare(QDataStream &s);

// A font exactly as it stands in the stream: family, point size in tenths,
// style hint, character set, weight on the 0..99 scale and flag bits.
struct FontRecord {
    enum Flag : quint8 {
        Italic = 0x01,
        Underline = 0x02,
        StrikeOut = 0x04,
        FixedPitch = 0x08,
        StyleHintSet = 0x10,
        RawMode = 0x20,
    };

    QString family;
    qint16 pointSizeTenths = 120;
    quint8 styleHint = 5;   // AnyStyle
    quint8 charSet = 0;
    quint8 weight = 50;     // Normal
    quint8 flags = 0;

    static FontRecord fromFont(const QFont &font);
    QFont toFont() const;

    bool operator==(const FontRecord &) const = default;
};

// Font weight between the stream's 0..99 scale and Qt's 1..1000 scale
// (nearest standard weight).
int legacyToQtWeight(int legacy);
int qtToLegacyWeight(int weight);

QDataStream &operator<<(QDataStream &s, const FontRecord &f);
QDataStream &operator>>(QDataStream &s, FontRecord &f);

void writeFont(QDataStream &s, const QFont &font);
QFont readFont(QDataStream &s);

// A colour as a quint32 0xFFRRGGBB. The top byte is always written as 0xFF and
// ignored when read, so every colour read is opaque; an invalid colour is
// written as black.
void writeColor(QDataStream &s, const QColor &color);
QColor readColor(QDataStream &s);

// A time of day as milliseconds since midnight (quint32). Midnight is a real
// time here, never "null"; an invalid time is written as 0.
void writeTime(QDataStream &s, const QTime &t);
QTime readTime(QDataStream &s);

} // namespace VakStream
