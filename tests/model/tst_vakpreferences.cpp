/*
 * Tests VakPreferences, which reads and writes the settings file vak.cfg in the folder set up by
 * WorkDir, and formats lengths, percentages, slopes, dates and times from what it read. The file
 * is a QDataStream sequence whose fields depend on a stored version number. Maker, product,
 * version, language and font always come first; decimals, units and the date and time orders
 * follow from 1.0; the writer's version and a reserved string come only in 1.1 and 1.2; and page
 * size and orientation only in 1.2. Cfg and cfgBytes build such files field by field, so tests can
 * feed read any version, odd values or cut files, and compare the bytes written. The dialog tests
 * queue a handler with acceptNextDialog, rejectNextDialog or onNextModal before calling a show
 * method, because the dialogs run modally.
 */
#include "pagesetup.h"
#include "vakpreferences.h"
#include "vaksettings.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vakunitsettings.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QtTest>

using namespace VakTest;
using VakStream::FontRecord;

namespace {

// A preferences file built field by field: what a given format version holds.
struct Cfg {
    // The defaults make a complete 1.2 file, and each test changes only the fields it is about.
    QString maker = QStringLiteral("qzr");
    QString product = QStringLiteral("Vakmar");
    // cfgBytes compares this exactly, so only 1.1 and 1.2 get the later fields. Values such as
    // 1.05, 1.15 or 1.3 get the 1.0 layout.
    double version = 1.2;
    QString language = QStringLiteral("de");
    // The font fields are written just as the record holds them, so tests can check that a file's
    // font comes back unchanged after a rewrite.
    FontRecord font = [] {
        FontRecord f;
        f.family = QStringLiteral("DejaVu Serif");
        f.pointSizeTenths = 135;
        f.styleHint = 1;
        f.charSet = 0xa1;
        f.weight = 75;
        f.flags = FontRecord::Italic | FontRecord::StyleHintSet | FontRecord::RawMode;
        return f;
    }();
    qint32 decimals = 3;
    // Place i shows part time[i], where 0 is hours, 1 minutes and 2 seconds. So {2,0,1} shows
    // 9:05:07 as 7:9:5.
    qint32 time[3] = {2, 0, 1};
    // The same scheme, with 0 for day, 1 for month and 2 for year: {0,1,2} shows 4 February 2001
    // as 4/2/2001.
    qint32 date[3] = {0, 1, 2};
    // 0 reads back as metric and 1 as feet and inches.
    qint32 imperial = 0;
    QString writer = QStringLiteral("3.7.0");
    QString reserved = QStringLiteral("kept");
    qint32 pageSize = 8;
    qint32 landscape = 0;
};

// Writes the fields in file order and stops where the version's layout ends. Below 1.0 it stops
// after the font; the writer, reserved, page size and landscape fields appear only for the exact
// versions that hold them.
QByteArray cfgBytes(const Cfg &c)
{
    return streamBytes([&](QDataStream &s) {
        s << c.maker << c.product << c.version << c.language << c.font;
        if (c.version < 1.0)
            return;
        s << c.decimals << c.time[0] << c.time[1] << c.time[2] << c.date[0] << c.date[1]
          << c.date[2] << c.imperial;
        if (c.version == 1.1 || c.version == 1.2)
            s << c.writer << c.reserved;
        if (c.version == 1.2)
            s << c.pageSize << c.landscape;
    });
}

// True only if the file opened, was truncated and took every byte.
bool putFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The day, month, hour, minute and second all differ, so any order or swap of parts shows in the
// text. The one-digit values also show that parts are not zero-padded.
const QDate sampleDate(2001, 2, 4);
const QTime sampleTime(9, 5, 7);

} // namespace

class TstVakPreferences : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void writesDefaultsByteForByte();
    void writesBackUnchangedFile();
    void readVersions_data();
    void readVersions();
    void readMissingFile();
    void loadWithoutFileAsksAndWrites();
    void loadWithoutFileCancelled();

    void formatLength_data();
    void formatLength();
    void formatPercent_data();
    void formatPercent();
    void formatDegrees_data();
    void formatDegrees();
    void formatDateAndTime_data();
    void formatDateAndTime();
    void hugeOrNegativeDecimals();
    void pageSizes();

    void propertiesOpenWithStoredValues();
    void propertiesKeepStoredFontWhenUnchanged();
    void propertiesTakeDialogValues();
    void propertiesTakeChangedFont();
    void unitsDialog_data();
    void unitsDialog();
    void pageSetupDialog();
    void pageSetupKeepsUnlistedSize_data();
    void pageSetupKeepsUnlistedSize();
    void cancelLeavesFileUntouched_data();
    void cancelLeavesFileUntouched();
    void writeFailureIsReported_data();
    void writeFailureIsReported();
    void writeFailureWithoutGui();
};

void TstVakPreferences::defaults()
{
    // No file is read here, so these are the built-in values. The same values are kept when a read
    // fails.
    VakPreferences p;
    QCOMPARE(p.getLanguage(), QStringLiteral("en"));
    QVERIFY(p.isImperial());
    QCOMPARE(p.getDecimals(), 2);
    QCOMPARE(p.getPageSize(), 2);
    QVERIFY(p.isLandscape());
    QCOMPARE(p.getFont(), QFont());
    QCOMPARE(p.getDecimalMark(), QStringLiteral("."));
    QCOMPARE(p.getProductName(), QStringLiteral("Vakmar"));
    QCOMPARE(p.getVersion(), QStringLiteral("3.8.1"));
    QCOMPARE(p.formatDate(sampleDate), QStringLiteral("2/4/2001"));
    QCOMPARE(p.formatTime(sampleTime), QStringLiteral("9:5:7"));
}

void TstVakPreferences::writesDefaultsByteForByte()
{
    WorkDir dir;
    QVERIFY(dir.isValid());
    // WorkDir writes a settings file of its own. Removing it makes write start from the built-in
    // values alone.
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    VakPreferences p;
    QVERIFY(p.write());

    // The toolkit's default font differs from machine to machine.
    const QByteArray font = streamBytes([](QDataStream &s) { s << FontRecord::fromFont(QFont()); });
    // Each string is a four-byte byte count followed by UTF-16 code units, and the version is a
    // big-endian double, as QDataStream writes them by default. The reserved string is written
    // empty, not null.
    const QByteArray expected = hex("00 00 00 06 00 71 00 7a 00 72"                  // "qzr"
                                    "00 00 00 0c 00 56 00 61 00 6b 00 6d 00 61 00 72" // "Vakmar"
                                    "3f f3 33 33 33 33 33 33"                        // 1.2
                                    "00 00 00 04 00 65 00 6e")                       // "en"
        + font
        + hex("00 00 00 02"                                     // decimals
              "00 00 00 00 00 00 00 01 00 00 00 02"             // time order
              "00 00 00 01 00 00 00 00 00 00 00 02"             // date order
              "00 00 00 01"                                     // feet and inches
              "00 00 00 0a 00 33 00 2e 00 38 00 2e 00 31"       // "3.8.1"
              "00 00 00 00"                                     // reserved, empty
              "00 00 00 02"                                     // Letter
              "00 00 00 01");                                   // landscape
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(expected));
}

void TstVakPreferences::writesBackUnchangedFile()
{
    WorkDir dir;
    QVERIFY(dir.isValid());
    // head ends with the units field, and tail holds the reserved, page size and landscape fields.
    // So only the writer string between them may differ after the write.
    const char *head = "00 00 00 06 00 71 00 7a 00 72"
                       "00 00 00 0c 00 56 00 61 00 6b 00 6d 00 61 00 72"
                       "3f f3 33 33 33 33 33 33"
                       "00 00 00 04 00 66 00 72"                               // "fr"
                       "00 00 00 0e 00 43 00 6f 00 75 00 72 00 69 00 65 00 72" // "Courier"
                       "00 87 02 a1 4b 31"          // 13.5 pt, typewriter, charset, bold, flags
                       "00 00 00 03"
                       "00 00 00 02 00 00 00 00 00 00 00 01"
                       "00 00 00 00 00 00 00 01 00 00 00 02"
                       "00 00 00 00";
    const char *tail = "ff ff ff ff"   // reserved, a null string
                       "00 00 00 08"
                       "00 00 00 00";
    const QByteArray file = hex(head) + hex("00 00 00 0a 00 33 00 2e 00 37 00 2e 00 30") + hex(tail);
    QVERIFY(putFile(QStringLiteral("vak.cfg"), file));

    VakPreferences p;
    // load takes the language and font from the file, as the checks below show, before the write.
    p.load();
    QCOMPARE(p.getLanguage(), QStringLiteral("fr"));
    QCOMPARE(p.getFont().family(), QStringLiteral("Courier"));
    QVERIFY(p.getFont().italic());
    QVERIFY(p.write());
    // The writer's own program version replaces the one read; all else stays, font bytes too.
    const QByteArray expected = hex(head) + hex("00 00 00 0a 00 33 00 2e 00 38 00 2e 00 31") + hex(tail);
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(expected));
}

void TstVakPreferences::readVersions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("landscape");

    // en, the default font family and the dDefault and tDefault texts are the built-in values.
    // dFile and tFile follow the orders stored in Cfg.
    const QString en = QStringLiteral("en"), de = QStringLiteral("de");
    const QString serif = QStringLiteral("DejaVu Serif"), deflt = QFont().family();
    const QString dDefault = QStringLiteral("2/4/2001"), tDefault = QStringLiteral("9:5:7");
    const QString dFile = QStringLiteral("4/2/2001"), tFile = QStringLiteral("7:9:5");

    Cfg c;
    // A 1.2 file sets every field. 1.1 and 1.0 files have no page fields, so page size 2 and
    // landscape stay.
    QTest::newRow("1.2") << cfgBytes(c) << true << de << serif << 3 << false << dFile << tFile << 8 << false;
    c.version = 1.1;
    QTest::newRow("1.1 keeps page") << cfgBytes(c) << true << de << serif << 3 << false << dFile << tFile << 2 << true;
    c.version = 1.0;
    QTest::newRow("1.0") << cfgBytes(c) << true << de << serif << 3 << false << dFile << tFile << 2 << true;
    c.version = 1.05;
    // A version between 1.0 and 1.1 is read with the 1.0 layout.
    QTest::newRow("between 1.0 and 1.1") << cfgBytes(c) << true << de << serif << 3 << false << dFile << tFile << 2 << true;
    c.version = 0.9;
    // Below 1.0 only the language and font are taken; decimals, units and both orders keep their
    // built-in values.
    QTest::newRow("0.9 language and font only") << cfgBytes(c) << true << de << serif << 2 << true << dDefault << tDefault << 2 << true;

    Cfg odd;
    odd.version = 1.0;
    // Order entries outside 0 to 2, here 7, -1 and 3, are expected to read as 0.
    odd.time[0] = 7;
    odd.time[1] = -1;
    odd.time[2] = 2;
    odd.date[0] = 3;
    odd.date[1] = 1;
    odd.date[2] = 2;
    odd.imperial = 2;
    // Orders 0,0,2 (hours, hours, seconds) and 0,1,2 (day, month, year); units 2 is metric.
    QTest::newRow("1.0 order 7 and units 2") << cfgBytes(odd) << true << de << serif << 3 << false
                                             << dFile << QStringLiteral("9:9:7") << 2 << true;
    odd.imperial = 1;
    odd.version = 1.2;
    // The same odd orders in a 1.2 file, with units 1 for feet and inches, also take the page
    // fields.
    QTest::newRow("1.2 feet and inches") << cfgBytes(odd) << true << de << serif << 3 << true
                                         << dFile << QStringLiteral("9:9:7") << 8 << false;

    // These rows are files that read must refuse. read returns false and every value keeps its
    // built-in default, even the fields that came before the point of failure.
    const auto untouched = [&](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << bytes << false << en << deflt << 2 << true << dDefault << tDefault << 2 << true;
    };
    c = Cfg();
    c.version = 1.15;
    // 1.15 and 1.3 are refused, while 1.05 above was read as 1.0.
    untouched("unknown version 1.15", cfgBytes(c));
    c.version = 1.3;
    untouched("unknown version 1.3", cfgBytes(c));
    c = Cfg();
    // Maker and product must both match before anything is taken.
    c.maker = QStringLiteral("xyz");
    untouched("other maker", cfgBytes(c));
    c = Cfg();
    c.product = QStringLiteral("Other");
    untouched("other product", cfgBytes(c));
    untouched("empty file", QByteArray());
    untouched("foreign bytes", QByteArray("GIF89a this is not a settings file at all"));
    const QByteArray full = cfgBytes(Cfg());
    // Cutting 2 bytes from the last field makes read refuse the whole file, not keep the fields
    // before it.
    untouched("1.2 cut in landscape", full.left(full.size() - 2));
    // The maker, product, version and language take 10 + 16 + 8 + 8 = 42 bytes. So 60 bytes stops
    // inside the font's 28-byte family string.
    untouched("1.2 cut in font", full.left(60));
    c = Cfg();
    c.version = 1.0;
    const QByteArray v10 = cfgBytes(c);
    // One byte short in the last field of a 1.0 file.
    untouched("1.0 cut in units", v10.left(v10.size() - 1));
    c.version = 0.9;
    const QByteArray v09 = cfgBytes(c);
    untouched("0.9 cut in font", v09.left(v09.size() - 1));
}

void TstVakPreferences::readVersions()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(int, decimals);
    QFETCH(bool, imperial);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, pageSize);
    QFETCH(bool, landscape);

    // The file is written before VakPreferences exists, so read sees exactly these bytes.
    WorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(putFile(QStringLiteral("vak.cfg"), file));
    VakPreferences p;
    QCOMPARE(p.read(), taken);
    QCOMPARE(p.getLanguage(), language);
    QCOMPARE(p.getFont().family(), family);
    QCOMPARE(p.getDecimals(), decimals);
    QCOMPARE(p.isImperial(), imperial);
    QCOMPARE(p.formatDate(sampleDate), date);
    QCOMPARE(p.formatTime(sampleTime), time);
    QCOMPARE(p.getPageSize(), pageSize);
    QCOMPARE(p.isLandscape(), landscape);
    // Reading never touches the file.
    QCOMPARE(fileBytes(QStringLiteral("vak.cfg")), file);
}

void TstVakPreferences::readMissingFile()
{
    WorkDir dir;
    // Without the file, read fails, the defaults stay and no file is created.
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    VakPreferences p;
    QVERIFY(!p.read());
    QCOMPARE(p.getLanguage(), QStringLiteral("en"));
    QVERIFY(!QFile::exists(QStringLiteral("vak.cfg")));
}

void TstVakPreferences::loadWithoutFileAsksAndWrites()
{
    WorkDir dir;
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    bool asked = false;
    // load finds no file and opens the settings dialog. The handler sets metric units and 4
    // decimals, and accepting the dialog writes the file.
    acceptNextDialog([&](QDialog *d) {
        auto *s = qobject_cast<VakSettings *>(d);
        QVERIFY(s);
        asked = true;
        s->setUnits(0);
        s->setPrecision(4);
    });
    VakPreferences p;
    p.load();
    QVERIFY(asked);
    QVERIFY(QFile::exists(QStringLiteral("vak.cfg")));
    QVERIFY(!p.isImperial());
    QCOMPARE(p.getDecimals(), 4);

    // A second object loads these values back from the file the first one wrote.
    VakPreferences again;
    again.load();
    QVERIFY(!again.isImperial());
    QCOMPARE(again.getDecimals(), 4);
}

void TstVakPreferences::loadWithoutFileCancelled()
{
    WorkDir dir;
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    // Cancelling the first-run dialog writes nothing and keeps the built-in values.
    rejectNextDialog();
    VakPreferences p;
    p.load();
    QVERIFY(!QFile::exists(QStringLiteral("vak.cfg")));
    QVERIFY(p.isImperial());
    QCOMPARE(p.getDecimals(), 2);
    QCOMPARE(p.getDecimalMark(), QStringLiteral("."));
}

void TstVakPreferences::formatLength_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("mm");
    QTest::addColumn<QString>("text");

    // Metric lengths show metres with at least one decimal. 1234 mm with 2 decimals is 1.234 m,
    // rounded to 1.23; with 0 decimals it still shows 1.2.
    QTest::newRow("metric 1234") << false << 2 << 1234 << QStringLiteral("1.23 m");
    QTest::newRow("metric -1234") << false << 2 << -1234 << QStringLiteral("-1.23 m");
    QTest::newRow("metric decimals 0 as 1") << false << 0 << 1234 << QStringLiteral("1.2 m");
    QTest::newRow("metric 0") << false << 2 << 0 << QStringLiteral("0.00 m");
    QTest::newRow("metric 3 decimals") << false << 3 << 1 << QStringLiteral("0.001 m");
    QTest::newRow("metric -5 mm") << false << 3 << -5 << QStringLiteral("-0.005 m");
    QTest::newRow("metric long") << false << 2 << 1234567 << QStringLiteral("1234.57 m");
    // Feet and inches round to whole inches and carry over. 1067 mm is 42.0 inches, shown as 3'6";
    // 300 mm is 11.8 inches, which rounds to 12 and shows as 1'0".
    QTest::newRow("feet 1067") << true << 2 << 1067 << QStringLiteral("3'6\"");
    QTest::newRow("feet 300 carries") << true << 2 << 300 << QStringLiteral("1'0\"");
    // The sign goes before the feet even when they are 0: -150 mm is 5.9 inches, shown as -0'6".
    QTest::newRow("feet -150") << true << 2 << -150 << QStringLiteral("-0'6\"");
    QTest::newRow("feet -600 carries") << true << 2 << -600 << QStringLiteral("-2'0\"");
    QTest::newRow("feet 0") << true << 2 << 0 << QStringLiteral("0'0\"");
    QTest::newRow("feet -1067") << true << 2 << -1067 << QStringLiteral("-3'6\"");
    QTest::newRow("feet 3048") << true << 2 << 3048 << QStringLiteral("10'0\"");
    QTest::newRow("feet 25 mm") << true << 2 << 25 << QStringLiteral("0'1\"");
    QTest::newRow("feet decimals do not matter") << true << 5 << 1067 << QStringLiteral("3'6\"");
}

void TstVakPreferences::formatLength()
{
    QFETCH(bool, imperial);
    QFETCH(int, decimals);
    QFETCH(int, mm);
    QFETCH(QString, text);
    // ConfigOptions makes WorkDir write a file with these units and decimals, and load reads them
    // back.
    ConfigOptions o;
    o.imperial = imperial;
    o.decimals = decimals;
    WorkDir dir(o);
    QVERIFY(dir.isValid());
    VakPreferences p;
    p.load();
    QCOMPARE(p.formatLength(mm), text);
}

void TstVakPreferences::formatPercent_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Values are thousandths of a percent, so 2500 is 2.5 %. Unlike lengths, 0 decimals shows no
    // decimal mark, so 2400 is 2 %.
    QTest::newRow("2 decimals") << 2 << 2500 << QStringLiteral("2.50 %");
    QTest::newRow("0 decimals") << 0 << 2400 << QStringLiteral("2 %");
    QTest::newRow("negative") << 2 << -1500 << QStringLiteral("-1.50 %");
    QTest::newRow("3 decimals") << 3 << 1 << QStringLiteral("0.001 %");
    QTest::newRow("zero") << 1 << 0 << QStringLiteral("0.0 %");
}

void TstVakPreferences::formatPercent()
{
    QFETCH(int, decimals);
    QFETCH(int, value);
    QFETCH(QString, text);
    ConfigOptions o;
    o.decimals = decimals;
    WorkDir dir(o);
    VakPreferences p;
    p.load();
    QCOMPARE(p.formatPercent(value), text);
}

void TstVakPreferences::formatDegrees_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("text");
    const QString deg(QChar(0x00B0));
    // grade is the slope times 100000, shown as its angle rounded to whole degrees. 100000 is a
    // slope of 1, which is 45 degrees.
    QTest::newRow("45") << 100000 << QString("45" + deg);
    QTest::newRow("-45") << -100000 << QString("-45" + deg);
    QTest::newRow("0") << 0 << QString("0" + deg);
    QTest::newRow("10 %") << 10000 << QString("6" + deg);      // 5.71 degrees
    QTest::newRow("-10 %") << -10000 << QString("-6" + deg);
    QTest::newRow("steep") << 10000000 << QString("89" + deg);  // 89.43 degrees
}

void TstVakPreferences::formatDegrees()
{
    QFETCH(int, grade);
    QFETCH(QString, text);
    // No file is loaded, and the text has no decimals although the built-in precision is 2.
    VakPreferences p;
    QCOMPARE(p.formatDegrees(grade), text);
}

void TstVakPreferences::formatDateAndTime_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("timeText");

    // configBytes gives VakTest's default file, with month/day/year dates and hour:minute:second
    // times.
    QTest::newRow("default order") << configBytes() << sampleDate << sampleTime
                                   << QStringLiteral("2/4/2001") << QStringLiteral("9:5:7");
    QTest::newRow("end of day") << configBytes() << QDate(1999, 12, 31) << QTime(23, 59, 59)
                                << QStringLiteral("12/31/1999") << QStringLiteral("23:59:59");
    Cfg c;
    c.date[0] = 2;
    c.date[1] = 1;
    c.date[2] = 0;
    c.time[0] = 2;
    c.time[1] = 1;
    c.time[2] = 0;
    // Order {2,1,0} reverses the parts, so the year and the seconds come first.
    QTest::newRow("reversed") << cfgBytes(c) << sampleDate << sampleTime
                              << QStringLiteral("2001/2/4") << QStringLiteral("7:5:9");
    c.date[0] = 0;
    c.date[1] = 1;
    c.date[2] = 2;
    // Midnight shows each part as a bare 0.
    QTest::newRow("day first, midnight") << cfgBytes(c) << sampleDate << QTime(0, 0, 0)
                                         << QStringLiteral("4/2/2001") << QStringLiteral("0:0:0");
}

void TstVakPreferences::formatDateAndTime()
{
    QFETCH(QByteArray, file);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, dateText);
    QFETCH(QString, timeText);
    WorkDir dir;
    QVERIFY(putFile(QStringLiteral("vak.cfg"), file));
    VakPreferences p;
    p.load();
    QCOMPARE(p.formatDate(date), dateText);
    QCOMPARE(p.formatTime(time), timeText);
}

void TstVakPreferences::hugeOrNegativeDecimals()
{
    WorkDir dir;
    Cfg c;
    // A stored decimal count of 2,000,000,000 is used as 99 but kept as stored.
    c.decimals = 2000000000;
    c.imperial = 0;
    QVERIFY(putFile(QStringLiteral("vak.cfg"), cfgBytes(c)));
    VakPreferences p;
    p.load();
    QCOMPARE(p.getDecimals(), 99);
    // formatLength(1000) is 1, the decimal mark, 99 digits and " m", so 1 + 1 + 99 + 2 = 103
    // characters.
    QCOMPARE(p.formatLength(1000).size(), 1 + 1 + 99 + 2);
    QVERIFY(p.formatPercent(2500).startsWith(QStringLiteral("2.500")));
    // Written back as read.
    QVERIFY(p.write());
    // Only the writer version differs in the rewritten file, so the huge stored count is written
    // back unclamped.
    Cfg written = c;
    written.writer = QStringLiteral("3.8.1");
    QCOMPARE(fileBytes(QStringLiteral("vak.cfg")), cfgBytes(written));

    // A negative count reads as 0. Lengths still get their one decimal, and percentages get none.
    c.decimals = -3;
    QVERIFY(putFile(QStringLiteral("vak.cfg"), cfgBytes(c)));
    VakPreferences n;
    n.load();
    QCOMPARE(n.getDecimals(), 0);
    QCOMPARE(n.formatLength(1234), QStringLiteral("1.2 m"));
    QCOMPARE(n.formatPercent(2400), QStringLiteral("2 %"));
}

void TstVakPreferences::pageSizes()
{
    // There are 30 names; pageSizeId gives the QPageSize id for the same index.
    const QStringList names = VakPreferences::pageSizeNames();
    QCOMPARE(names.size(), 30);
    QCOMPARE(names.at(0), QStringLiteral("A4 (210x297 mm, 8.26x11.7 inches)"));
    QCOMPARE(names.at(2), QStringLiteral("Letter (8.5x11 inches, 216x279 mm)"));
    QCOMPARE(names.at(16), QStringLiteral("B10 (32 x 45 mm)"));
    QCOMPARE(names.at(25), QStringLiteral("Comm10E (105 x 241 mm, US Common #10 Envelope)"));
    QCOMPARE(names.at(29), QStringLiteral("Tabloid (279 x 432 mm)"));
    QCOMPARE(VakPreferences::pageSizeId(0), QPageSize::A4);
    QCOMPARE(VakPreferences::pageSizeId(2), QPageSize::Letter);
    QCOMPARE(VakPreferences::pageSizeId(29), QPageSize::Tabloid);
    // Indexes outside 0 to 29 map to Letter, which is the id for the built-in page size 2.
    QCOMPARE(VakPreferences::pageSizeId(30), QPageSize::Letter);
    QCOMPARE(VakPreferences::pageSizeId(-1), QPageSize::Letter);
    // Each row's size matches the millimetres its text gives.
    const QSizeF b5 = QPageSize(VakPreferences::pageSizeId(1)).size(QPageSize::Millimeter);
    QCOMPARE(qRound(b5.width()), 182);
    QCOMPARE(qRound(b5.height()), 257);
    const QSizeF b10 = QPageSize(VakPreferences::pageSizeId(16)).size(QPageSize::Millimeter);
    QCOMPARE(qRound(b10.width()), 32);
    QCOMPARE(qRound(b10.height()), 45);
}

void TstVakPreferences::propertiesOpenWithStoredValues()
{
    WorkDir dir;
    Cfg c;
    c.language = QStringLiteral("zh");
    c.imperial = 1;
    c.decimals = 5;
    QVERIFY(putFile(QStringLiteral("vak.cfg"), cfgBytes(c)));

    QString language, fontLabel;
    QFont font;
    int units = -1, precision = -1, t[3] = {}, d[3] = {};
    // onNextModal catches the settings dialog once it is shown. The handler records what the
    // dialog displays, then rejects it.
    onNextModal([&](QWidget *w) {
        auto *s = qobject_cast<VakSettings *>(w);
        QVERIFY(s);
        s->getLanguage(language);
        font = s->getFont();
        fontLabel = s->labelFontValue->text();
        units = s->getUnits();
        precision = s->getPrecision();
        s->getTimeOrder(t[0], t[1], t[2]);
        s->getDateOrder(d[0], d[1], d[2]);
        s->reject();
    });
    VakPreferences p;
    // showProperties reads the file first, so the dialog shows the stored language, imperial
    // units, 5 decimals and the Cfg orders.
    p.showProperties();
    QCOMPARE(language, QStringLiteral("zh"));
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(fontLabel, QStringLiteral("DejaVu Serif"));
    QVERIFY(font.italic());
    QCOMPARE(units, 1);
    QCOMPARE(precision, 5);
    QCOMPARE(t[0], 2);
    QCOMPARE(t[1], 0);
    QCOMPARE(t[2], 1);
    QCOMPARE(d[0], 0);
    QCOMPARE(d[1], 1);
    QCOMPARE(d[2], 2);
}

void TstVakPreferences::propertiesKeepStoredFontWhenUnchanged()
{
    // Changing only the language keeps the user's font, down to its stored bytes.
    WorkDir dir;
    Cfg c;
    // The writer is already this program's version, so an unchanged rewrite would equal the file
    // byte for byte.
    c.writer = QStringLiteral("3.8.1");
    QVERIFY(putFile(QStringLiteral("vak.cfg"), cfgBytes(c)));
    acceptNextDialog([](QDialog *d) {
        auto *s = qobject_cast<VakSettings *>(d);
        QVERIFY(s);
        // Index 3 of the language box is expected to be fr.
        s->comboLanguage->setCurrentIndex(3);
    });
    VakPreferences p;
    p.showProperties();
    QCOMPARE(p.getLanguage(), QStringLiteral("fr"));
    QCOMPARE(p.getFont().family(), QStringLiteral("DejaVu Serif"));
    c.language = QStringLiteral("fr");
    // The whole file matches Cfg with only the language changed. So the stored font record is
    // written back, not one rebuilt from the QFont.
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(cfgBytes(c)));
}

void TstVakPreferences::propertiesTakeDialogValues()
{
    WorkDir dir;
    // Per the checks below, index 5 of the language box is zh and index 1 of the length box is
    // feet and inches.
    acceptNextDialog([](QDialog *d) {
        auto *s = qobject_cast<VakSettings *>(d);
        QVERIFY(s);
        s->comboLanguage->setCurrentIndex(5);
        s->cmboLength->setCurrentIndex(1);
        s->spinPrecision->setValue(120);    // more than the box takes
        // Time order 2, 2, 0 shows seconds, seconds, hours, giving 7:7:9. Date order 2, 0, 1 shows
        // year, day, month, giving 2001/4/2.
        s->cmboTime1->setCurrentIndex(2);
        s->cmboTime2->setCurrentIndex(2);
        s->cmboTime3->setCurrentIndex(0);
        s->cmboDate1->setCurrentIndex(2);
        s->cmboDate2->setCurrentIndex(0);
        s->cmboDate3->setCurrentIndex(1);
    });
    VakPreferences p;
    p.showProperties();
    QCOMPARE(p.getLanguage(), QStringLiteral("zh"));
    QVERIFY(p.isImperial());
    QCOMPARE(p.getDecimals(), 99);

    // A fresh object loads the file, which shows the values were written and not only kept in
    // memory.
    VakPreferences q;
    q.load();
    QCOMPARE(q.getLanguage(), QStringLiteral("zh"));
    QVERIFY(q.isImperial());
    QCOMPARE(q.getDecimals(), 99);
    QCOMPARE(q.formatTime(sampleTime), QStringLiteral("7:7:9"));
    QCOMPARE(q.formatDate(sampleDate), QStringLiteral("2001/4/2"));
}

void TstVakPreferences::propertiesTakeChangedFont()
{
    WorkDir dir;
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(11);
    chosen.setBold(true);
    acceptNextDialog([&](QDialog *d) {
        auto *s = qobject_cast<VakSettings *>(d);
        QVERIFY(s);
        s->setSelectedFont(chosen);
    });
    VakPreferences p;
    p.showProperties();
    QCOMPARE(p.getFont(), chosen);

    const QByteArray bytes = fileBytes(QStringLiteral("vak.cfg"));
    // The file starts with the maker, product, version 1.2 and the default language en from
    // WorkDir's file. Then comes the record built from the chosen font.
    const QByteArray head = streamBytes([](QDataStream &s) {
        s << QStringLiteral("qzr") << QStringLiteral("Vakmar") << 1.2 << QStringLiteral("en");
    });
    const QByteArray font = streamBytes([&](QDataStream &s) { s << FontRecord::fromFont(chosen); });
    QCOMPARE(toHex(bytes.left(head.size() + font.size())), toHex(head + font));
}

void TstVakPreferences::unitsDialog_data()
{
    QTest::addColumn<bool>("imperialBefore");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("decimals");
    // The units dialog shows 1 for feet and inches and 0 for metric, and caps precision at 6.
    QTest::newRow("to feet") << false << 1 << 3 << true << 3;
    QTest::newRow("to metric") << true << 0 << 0 << false << 0;
    QTest::newRow("no more than 6 decimals") << false << 0 << 9 << false << 6;
}

void TstVakPreferences::unitsDialog()
{
    QFETCH(bool, imperialBefore);
    QFETCH(int, units);
    QFETCH(int, precision);
    QFETCH(bool, imperial);
    QFETCH(int, decimals);
    ConfigOptions o;
    o.imperial = imperialBefore;
    o.decimals = 4;
    o.language = QStringLiteral("it");
    WorkDir dir(o);

    int shownUnits = -1, shownPrecision = -1;
    acceptNextDialog([&](QDialog *d) {
        auto *u = qobject_cast<VakUnitSettings *>(d);
        QVERIFY(u);
        shownUnits = u->getUnits();
        shownPrecision = u->getPrecision();
        u->cmboLength->setCurrentIndex(units);
        u->spinPrecision->setValue(precision);
    });
    VakPreferences p;
    p.showUnits();
    QCOMPARE(shownUnits, imperialBefore ? 1 : 0);
    QCOMPARE(shownPrecision, 4);

    o.imperial = imperial;
    o.decimals = decimals;
    // Only the units and decimals change in the written file; the stored it language and
    // everything else stay.
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(configBytes(o)));
}

void TstVakPreferences::pageSetupDialog()
{
    ConfigOptions o;
    o.pageSize = 8;
    o.landscape = 1;
    WorkDir dir(o);

    int items = 0, shownSize = -1;
    bool shownLandscape = false, shownPortrait = true;
    QString title;
    // ComboBox3 lists the 30 page sizes, opened at the stored index. RadioButton1 is landscape and
    // RadioButton2 is portrait.
    acceptNextDialog([&](QDialog *d) {
        auto *ps = qobject_cast<PageSetup *>(d);
        QVERIFY(ps);
        title = ps->windowTitle();
        items = ps->ComboBox3->count();
        shownSize = ps->ComboBox3->currentIndex();
        shownLandscape = ps->RadioButton1->isChecked();
        shownPortrait = ps->RadioButton2->isChecked();
        ps->ComboBox3->setCurrentIndex(0);
        ps->RadioButton2->setChecked(true);
    });
    VakPreferences p;
    p.showPageSetup();
    QCOMPARE(title, QStringLiteral("Page Setup"));
    QCOMPARE(items, 30);
    QCOMPARE(shownSize, 8);
    QVERIFY(shownLandscape);
    QVERIFY(!shownPortrait);
    QCOMPARE(p.getPageSize(), 0);
    QVERIFY(!p.isLandscape());
    o.pageSize = 0;
    o.landscape = 0;
    // The whole file equals WorkDir's file with just the two page fields changed.
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(configBytes(o)));

    // A stored portrait opens with "Portrait" checked.
    acceptNextDialog([&](QDialog *d) {
        auto *ps = qobject_cast<PageSetup *>(d);
        shownLandscape = ps->RadioButton1->isChecked();
        shownPortrait = ps->RadioButton2->isChecked();
    });
    // q reads back the portrait choice that p wrote.
    VakPreferences q;
    q.showPageSetup();
    QVERIFY(!shownLandscape);
    QVERIFY(shownPortrait);
    QVERIFY(!q.isLandscape());
}

void TstVakPreferences::pageSetupKeepsUnlistedSize_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("just past the list") << 30;
    QTest::newRow("far past the list") << 45;
    QTest::newRow("negative") << -1;
}

// A size the list does not hold shows no choice; accepting the dialog after
// changing only the orientation keeps the stored size, never -1.
void TstVakPreferences::pageSetupKeepsUnlistedSize()
{
    QFETCH(int, stored);
    ConfigOptions o;
    o.pageSize = stored;
    o.landscape = 1;
    WorkDir dir(o);

    int shownSize = 0;
    acceptNextDialog([&](QDialog *d) {
        auto *ps = qobject_cast<PageSetup *>(d);
        QVERIFY(ps);
        shownSize = ps->ComboBox3->currentIndex();
        ps->RadioButton2->setChecked(true);
    });
    VakPreferences p;
    p.showPageSetup();
    QCOMPARE(shownSize, -1);
    // The stored index is kept, although pageSizeId maps it to Letter.
    QCOMPARE(p.getPageSize(), stored);
    QVERIFY(!p.isLandscape());
    o.landscape = 0;
    QCOMPARE(toHex(fileBytes(QStringLiteral("vak.cfg"))), toHex(configBytes(o)));
}

void TstVakPreferences::cancelLeavesFileUntouched_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("settings") << 0;
    QTest::newRow("units") << 1;
    QTest::newRow("page setup") << 2;
}

void TstVakPreferences::cancelLeavesFileUntouched()
{
    QFETCH(int, which);
    WorkDir dir;
    Cfg c;
    const QByteArray before = cfgBytes(c);
    QVERIFY(putFile(QStringLiteral("vak.cfg"), before));
    // The same handler serves all three dialogs, since it only asks for a QDialog.
    onNextModal([](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        QVERIFY(d);
        // Change everything in sight, then cancel.
        for (QComboBox *box : d->findChildren<QComboBox *>())
            box->setCurrentIndex(box->count() - 1);
        for (QSpinBox *spin : d->findChildren<QSpinBox *>())
            spin->setValue(1);
        for (QRadioButton *r : d->findChildren<QRadioButton *>())
            r->setChecked(true);
        d->reject();
    });
    VakPreferences p;
    if (which == 0)
        p.showProperties();
    else if (which == 1)
        p.showUnits();
    else
        p.showPageSetup();
    QCOMPARE(fileBytes(QStringLiteral("vak.cfg")), before);
    // The show methods read the file first, so after the cancel p reports the Cfg values, not the
    // built-in ones.
    QCOMPARE(p.getLanguage(), QStringLiteral("de"));
    QCOMPARE(p.getDecimals(), 3);
    QVERIFY(!p.isImperial());
    QCOMPARE(p.getPageSize(), 8);
    QVERIFY(!p.isLandscape());
}

void TstVakPreferences::writeFailureIsReported_data()
{
    // Reuses the rows: 0 is settings, 1 is units, 2 is page setup.
    cancelLeavesFileUntouched_data();
}

void TstVakPreferences::writeFailureIsReported()
{
    QFETCH(int, which);
    WorkDir dir;
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    // The file WorkDir wrote is replaced by a folder with the same name.
    QVERIFY(QDir().mkdir(QStringLiteral("vak.cfg")));

    QString caption, text;
    bool dialogSeen = false;
    onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        QVERIFY(d);
        dialogSeen = true;
        // The message box opens only after the dialog is accepted. So its handler is queued from
        // inside the first handler, before accept.
        onNextModal([&](QWidget *box) {
            auto *mb = qobject_cast<QMessageBox *>(box);
            QVERIFY(mb);
            caption = mb->windowTitle();
            text = mb->text();
            QVERIFY(mb->icon() == QMessageBox::Warning);
            mb->accept();
        });
        d->accept();
    });
    VakPreferences p;
    if (which == 0)
        p.showProperties();
    else if (which == 1)
        p.showUnits();
    else
        p.showPageSetup();
    QVERIFY(dialogSeen);
    QCOMPARE(caption, QStringLiteral("Vakmar Warning"));
    // The warning names the file it could not write.
    QVERIFY2(text.contains(QStringLiteral("vak.cfg")), qPrintable(text));
    QVERIFY(QFileInfo(QStringLiteral("vak.cfg")).isDir());
}

void TstVakPreferences::writeFailureWithoutGui()
{
    WorkDir dir;
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    QVERIFY(QDir().mkdir(QStringLiteral("vak.cfg")));
    VakPreferences p;
    // Without a dialog, write and read report failure through their return values, and the folder
    // stays in place.
    QVERIFY(!p.write());
    QVERIFY(!p.read());
    QVERIFY(QFileInfo(QStringLiteral("vak.cfg")).isDir());
}

QTEST_MAIN(TstVakPreferences)
#include "tst_vakpreferences.moc"
