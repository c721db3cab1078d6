/*
 * Pins the byte format of VakStream: plain Qt types written to a data stream, the FontRecord
 * layout, weights on the record's scale against QFont weights, times, and colours. Written bytes
 * are compared as hex text, so a mismatch prints readable bytes. Every stream that is read here is
 * passed to VakStream::prepare before the first read. Reads must keep the stream status Ok on
 * complete input, and must leave the target untouched when the input ends early.
 */
#include "vakstream.h"
#include "vaktest.h"

#include <QColor>
#include <QDate>
#include <QtTest>

using namespace VakTest;
using VakStream::FontRecord;

class TstVakStream : public QObject {
    Q_OBJECT
private slots:
    void plainTypes_data();
    void plainTypes();
    void stringsReadBack();
    void fontRecordBytes();
    void fontFlags_data();
    void fontFlags();
    void fontFromQFont();
    void weightScale_data();
    void weightScale();
    void truncatedFontLeavesRecord();
    void times_data();
    void times();
    void colours_data();
    void colours();
};

void TstVakStream::plainTypes_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    // A null and an empty QString must give different length prefixes, so the two read back as
    // different values.
    QTest::newRow("null string") << streamBytes([](QDataStream &s) { s << QString(); })
                                 << hex("ff ff ff ff");
    QTest::newRow("empty string") << streamBytes([](QDataStream &s) { s << QString(""); })
                                  << hex("00 00 00 00");
    QTest::newRow("string") << streamBytes([](QDataStream &s) { s << QStringLiteral("Vak"); })
                            << hex("00 00 00 06 00 56 00 61 00 6b");
    // A character outside ASCII is still written as one UTF-16 code unit, not converted to an
    // 8-bit encoding.
    QTest::newRow("non-latin string") << streamBytes([](QDataStream &s) { s << QString(QChar(0x00b0)); })
                                      << hex("00 00 00 02 00 b0");
    QTest::newRow("double") << streamBytes([](QDataStream &s) { s << 1.2; })
                            << hex("3f f3 33 33 33 33 33 33");
    QTest::newRow("int32") << streamBytes([](QDataStream &s) { s << qint32(-2); })
                           << hex("ff ff ff fe");
    // An opaque colour is written as four bytes, with 0xff first.
    QTest::newRow("colour") << streamBytes([](QDataStream &s) { s << QColor(0x12, 0x34, 0x56); })
                            << hex("ff 12 34 56");
    QTest::newRow("date") << streamBytes([](QDataStream &s) { s << QDate(2001, 2, 4); })
                          << hex("00 25 69 e9");
}

void TstVakStream::plainTypes()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    // Comparing hex strings makes a failure print both byte sequences.
    QCOMPARE(toHex(written), toHex(expected));
}

void TstVakStream::stringsReadBack()
{
    // A null string, an empty string, a one-character string and a colour, back to back, which
    // checks that each read stops at its own end.
    QByteArray bytes = hex("ff ff ff ff 00 00 00 00 00 00 00 02 00 41 ff 80 00 00");
    QDataStream s(bytes);
    VakStream::prepare(s);
    QString a, b, c;
    QColor colour;
    s >> a >> b >> c >> colour;
    QVERIFY(a.isNull());
    QVERIFY(!b.isNull());
    QVERIFY(b.isEmpty());
    QCOMPARE(c, QStringLiteral("A"));
    QCOMPARE(colour, QColor(0x80, 0, 0));
    // Ok shows that exactly the given bytes were consumed, with no short read.
    QCOMPARE(s.status(), QDataStream::Ok);
}

void TstVakStream::fontRecordBytes()
{
    FontRecord f;
    f.family = QStringLiteral("Arial");
    f.pointSizeTenths = 95;
    f.styleHint = 2;
    f.charSet = 4;
    f.weight = 75;
    // Italic and RawMode are 0x01 and 0x20 in fontFlags_data, so the flags byte is 0x21.
    f.flags = FontRecord::Italic | FontRecord::RawMode;
    const QByteArray bytes = streamBytes([&](QDataStream &s) { s << f; });
    // The layout is fixed byte for byte; reading these bytes back must give a record equal to the
    // one written.
    QCOMPARE(toHex(bytes), toHex(hex("00 00 00 0a 00 41 00 72 00 69 00 61 00 6c"
                                     "00 5f 02 04 4b 21")));
    FontRecord back;
    QDataStream in(bytes);
    VakStream::prepare(in);
    in >> back;
    QVERIFY(back == f);
}

void TstVakStream::fontFlags_data()
{
    QTest::addColumn<quint8>("flag");
    QTest::newRow("italic") << quint8(0x01);
    QTest::newRow("underline") << quint8(0x02);
    QTest::newRow("strike-out") << quint8(0x04);
    QTest::newRow("fixed pitch") << quint8(0x08);
    QTest::newRow("style hint chosen") << quint8(0x10);
    QTest::newRow("raw mode") << quint8(0x20);
    QTest::newRow("all") << quint8(0x3f);
}

void TstVakStream::fontFlags()
{
    QFETCH(quint8, flag);
    FontRecord f;
    f.family = QStringLiteral("Courier");
    f.styleHint = 2;
    f.flags = flag;
    const QByteArray bytes = streamBytes([&](QDataStream &s) { s << f; });
    // The flags are the last byte of a written record, so each bit can be checked on its own.
    QCOMPARE(quint8(bytes.back()), flag);

    // Through a QFont the four style bits survive.
    const QFont font = f.toFont();
    QCOMPARE(font.italic(), bool(flag & 0x01));
    QCOMPARE(font.underline(), bool(flag & 0x02));
    QCOMPARE(font.strikeOut(), bool(flag & 0x04));
    QCOMPARE(font.fixedPitch(), bool(flag & 0x08));
    // The style hint is only applied when the style-hint-chosen bit is set.
    if (flag & 0x10)
        QCOMPARE(int(font.styleHint()), 2);
    const FontRecord again = FontRecord::fromFont(font);
    // The 0x1f mask leaves out the raw-mode bit 0x20, which the round trip through QFont does not
    // have to keep.
    QCOMPARE(again.flags & 0x1f, flag & 0x1f);
}

void TstVakStream::fontFromQFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    const FontRecord r = FontRecord::fromFont(font);
    QCOMPARE(r.family, QStringLiteral("DejaVu Sans"));
    // Point sizes are held in tenths, so 10.5 pt gives 105 and converts back to exactly 10.5.
    QCOMPARE(int(r.pointSizeTenths), 105);
    QCOMPARE(int(r.weight), 75);
    // A record made from a QFont gets character set 0.
    QCOMPARE(int(r.charSet), 0);
    const QFont back = r.toFont();
    QCOMPARE(back.family(), font.family());
    QCOMPARE(back.pointSizeF(), 10.5);
    QCOMPARE(back.weight(), QFont::Bold);
}

void TstVakStream::weightScale_data()
{
    QTest::addColumn<int>("legacy");
    QTest::addColumn<int>("qt");
    QTest::newRow("light") << 25 << int(QFont::Light);
    QTest::newRow("normal") << 50 << int(QFont::Normal);
    QTest::newRow("demibold") << 63 << int(QFont::DemiBold);
    QTest::newRow("bold") << 75 << int(QFont::Bold);
    QTest::newRow("black") << 87 << int(QFont::Black);
}

void TstVakStream::weightScale()
{
    QFETCH(int, legacy);
    QFETCH(int, qt);
    QCOMPARE(VakStream::legacyToQtWeight(legacy), qt);
    // Each pair must map both ways, so the two scales convert with no drift.
    QCOMPARE(VakStream::qtToLegacyWeight(qt), legacy);
}

void TstVakStream::truncatedFontLeavesRecord()
{
    // The input ends partway through a record, after the family and two more bytes.
    QByteArray bytes = hex("00 00 00 02 00 41 00 5f 02");
    QDataStream in(bytes);
    VakStream::prepare(in);
    FontRecord r;
    r.family = QStringLiteral("kept");
    in >> r;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    // The family is still the old value, so a failed read does not partly overwrite the record.
    QCOMPARE(r.family, QStringLiteral("kept"));
}

void TstVakStream::times_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("midnight") << QTime(0, 0) << hex("00 00 00 00");
    // One millisecond gives the value 1, which shows that the count is in milliseconds.
    QTest::newRow("one ms") << QTime(0, 0, 0, 1) << hex("00 00 00 01");
    QTest::newRow("noon") << QTime(12, 0) << hex("02 93 2e 00");
    QTest::newRow("last ms") << QTime(23, 59, 59, 999) << hex("05 26 5b ff");
}

void TstVakStream::times()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { VakStream::writeTime(s, time); })), toHex(bytes));
    QDataStream in(bytes);
    VakStream::prepare(in);
    const QTime back = VakStream::readTime(in);
    // Validity is checked apart from equality, so a read that fails cannot pass by comparing two
    // invalid times.
    QVERIFY(back.isValid());
    QCOMPARE(back, time);
}

void TstVakStream::colours_data()
{
    QTest::addColumn<QColor>("written");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("readFrom");    // a top byte other than 0xff is ignored
    QTest::addColumn<QColor>("read");
    QTest::newRow("red") << QColor(255, 0, 0) << hex("ff ff 00 00") << hex("00 ff 00 00") << QColor(255, 0, 0);
    QTest::newRow("translucent is written opaque")
        << QColor(0x12, 0x34, 0x56, 0x40) << hex("ff 12 34 56") << hex("49 12 34 56") << QColor(0x12, 0x34, 0x56);
    // An invalid QColor is written as opaque black.
    QTest::newRow("invalid as black") << QColor() << hex("ff 00 00 00") << hex("ff 00 00 00") << QColor(0, 0, 0);
}

void TstVakStream::colours()
{
    QFETCH(QColor, written);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, readFrom);
    QFETCH(QColor, read);
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { VakStream::writeColor(s, written); })), toHex(bytes));
    QDataStream in(readFrom);
    VakStream::prepare(in);
    const QColor back = VakStream::readColor(in);
    QCOMPARE(back, read);
    // Every colour that is read back has an alpha of 255, whatever its first byte was.
    QCOMPARE(back.alpha(), 255);
    QCOMPARE(in.status(), QDataStream::Ok);
}

QTEST_MAIN(TstVakStream)
#include "tst_vakstream.moc"
