/*
 * Holds the user's preferences in memory, starting from built-in defaults, and keeps them in the
 * binary file "vak.cfg". read accepts four format classes and takes nothing over unless the whole
 * record reads cleanly. write always stores every field in the order read expects for 1.2. load
 * should run before the values are used: it reads the file, or shows the settings dialog when the
 * file is missing. The format helpers turn stored millimetres, thousandths, grades, dates and
 * times into text using the units, decimals and orders.
 */
#include "vakpreferences.h"
#include "atomicfile.h"

#include "preferencesdialogs.h"
#include "sheetlayout.h"
#include "vakdata.h"

#include <QDataStream>
#include <QDate>
#include <QFile>
#include <QTextStream>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// getDecimals clamps the stored count to 0 to 99.
constexpr int maxDecimals = 99;

} // namespace

VakPreferences::VakPreferences(QObject *parent)
    : QObject(parent),
      language(QStringLiteral("en")),
      productName(QStringLiteral("Vakmar")),
      makerCode(QStringLiteral("qzr")),
      formatVersion(1.2),
      fileName(QStringLiteral("vak.cfg")),
      imperial(1),
      timeOrder{0, 1, 2},
      dateOrder{1, 0, 2},
      decimals(2),
      decimalMark(QStringLiteral(".")),
      version(QStringLiteral("3.8.1")),
      reserved(QStringLiteral("")),
      pageSize(2),
      landscape(1)
{
    // This fills fontRecord too, so a write before any read stores the default font.
    setFont(QFont());
}

VakPreferences::~VakPreferences() = default;

int VakPreferences::orderValue(qint32 v)
{
    // The orders index the three-part arrays in formatDate and formatTime, so -1 or 3 become 0 to
    // keep those indexes in range.
    return v >= 0 && v <= 2 ? int(v) : 0;
}

int VakPreferences::unitsValue(qint32 v)
{
    return v == 1 ? 1 : 0;
}

void VakPreferences::setFont(const QFont &f)
{
    font = f;
    fontRecord = VakStream::FontRecord::fromFont(f);
}

void VakPreferences::load()
{
    // The dialog writes the file on OK; its own read of the missing file fails and changes
    // nothing.
    if (QFile::exists(fileName))
        read();
    else
        showProperties();
    // The decimal mark is not stored; it comes from the current translation on every load.
    decimalMark = tr(".", "decimal separator");
}

bool VakPreferences::read()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream s(&file);
    VakStream::prepare(s);

    QString maker, product;
    s >> maker >> product;
    // A foreign maker or product is refused before anything is changed.
    if (s.status() != QDataStream::Ok || maker != makerCode || product != productName)
        return false;
    double v = 0;
    s >> v;
    if (s.status() != QDataStream::Ok)
        return false;

    // Below 1.0 only the language and font follow; from 1.0 up to but not including 1.1 the
    // decimals, orders and units are added; exactly 1.1 adds the writer version and a reserved
    // text; exactly 1.2 adds the page size and orientation. Any other version, such as 1.3, is
    // refused.
    const bool early = v < 1.0;
    const bool orders = v >= 1.0 && v < 1.1;
    const bool v11 = v == 1.1;
    const bool v12 = v == 1.2;
    if (!early && !orders && !v11 && !v12)
        return false;

    // Everything is read into locals first: a file cut short changes nothing.
    QString lang;
    VakStream::FontRecord rec;
    s >> lang >> rec;
    qint32 dec = 0, t[3] = {0, 0, 0}, d[3] = {0, 0, 0}, units = 0, size = 0, land = 0;
    // writerVersion is read only to step past it; version keeps this program's own value.
    QString writerVersion, res;
    if (!early) {
        s >> dec >> t[0] >> t[1] >> t[2] >> d[0] >> d[1] >> d[2] >> units;
        if (v11 || v12)
            s >> writerVersion >> res;
        if (v12)
            s >> size >> land;
    }
    // A short file leaves the stream not Ok, for example at ReadPastEnd.
    if (s.status() != QDataStream::Ok) {
        qWarning("VakPreferences: \"%s\" is cut short; it is not used.", qPrintable(fileName));
        return false;
    }

    language = lang;
    fontRecord = rec;
    font = rec.toFont();
    // An early file leaves all later fields at their current values.
    if (early)
        return true;
    // Stored as is; getDecimals clamps it when it is used.
    decimals = dec;
    for (int i = 0; i < 3; ++i) {
        timeOrder[i] = orderValue(t[i]);
        dateOrder[i] = orderValue(d[i]);
    }
    imperial = unitsValue(units);
    if (v11 || v12)
        reserved = res;
    if (v12) {
        pageSize = size;
        landscape = land;
    }
    return true;
}

bool VakPreferences::write()
{
    return AtomicFile::write(fileName, [this](QIODevice *device) {
        QDataStream s(device);
        VakStream::prepare(s);
        // The qint32 casts fix each field at four bytes on disk.
        s << makerCode << productName << formatVersion << language << fontRecord << qint32(decimals)
          << qint32(timeOrder[0]) << qint32(timeOrder[1]) << qint32(timeOrder[2])
          << qint32(dateOrder[0]) << qint32(dateOrder[1]) << qint32(dateOrder[2])
          << qint32(imperial) << version << reserved << qint32(pageSize) << qint32(landscape);
        return s.status() == QDataStream::Ok;
    });
}

void VakPreferences::showProperties()
{
    PreferencesDialogs::showProperties(*this);
}

void VakPreferences::showUnits()
{
    PreferencesDialogs::showUnits(*this);
}

void VakPreferences::showPageSetup()
{
    PreferencesDialogs::showPageSetup(*this);
}

QString VakPreferences::aboutText() const
{
    QString text;
    QTextStream t(&text);
    t << "<H1>" << productName << "</H1>\n"
      << "<table width=100%>\n"
      << "<tr><td>" << tr("Version:") << "</td>" << "<th>" << version << "</th></tr>\n"
      << "<tr><td>&nbsp;</td></tr>\n"
      << "</table>\n";
    // Flushing makes sure text holds everything before it is returned.
    t.flush();
    return text;
}

void VakPreferences::showAbout()
{
    PreferencesDialogs::showAbout(*this);
}

int VakPreferences::getPageSize() const
{
    return pageSize;
}

bool VakPreferences::isLandscape() const
{
    return landscape != 0;
}

QString VakPreferences::getLanguage() const
{
    return language;
}

QFont VakPreferences::getFont() const
{
    return font;
}

bool VakPreferences::isImperial() const
{
    return imperial != 0;
}

int VakPreferences::getDecimals() const
{
    // For example, a stored -3 gives 0 and 150 gives 99.
    return std::clamp(decimals, 0, maxDecimals);
}

QString VakPreferences::getDecimalMark() const
{
    return decimalMark;
}

QString VakPreferences::getProductName() const
{
    return productName;
}

QString VakPreferences::getVersion() const
{
    return version;
}

QString VakPreferences::formatLength(int mm) const
{
    // Lengths always show at least one decimal.
    const int d = std::max(getDecimals(), 1);
    const double m = mm * 0.001;
    if (imperial == 0) {
        const QString s = QString::number(m, 'f', d);
        // The number is split at its '.' and rejoined through the translated pattern, so the
        // language sets the mark. For example, 1234 mm with 2 decimals gives "1.23", which splits
        // into "1" and "23".
        return tr("%1.%2 m").arg(s.left(s.length() - d - 1), s.right(d));
    }
    const double ft = m * 3.2808399;
    int whole = int(std::trunc(ft));
    double inches = std::fabs(ft - whole) * 12.0;
    // Near-whole inches carry into the next foot, so 12" never shows. For example, 300 mm is 0.984
    // ft, which is 0 ft and 11.81 in, so it shows as 1'0".
    if (inches >= 11.5) {
        // Negative lengths carry away from zero: -300 mm becomes -1'0".
        whole += mm < 0 ? -1 : 1;
        inches = 0;
    }
    QString text = tr("%1'%2\"").arg(QString::number(whole), QString::number(VakData::roundInt(inches)));
    // A zero foot count has no sign of its own. For example, -100 mm gives 0 ft and about 3.9 in,
    // so the minus is prefixed here.
    if (mm < 0 && whole == 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString VakPreferences::formatPercent(int thousandths) const
{
    const int d = getDecimals();
    const QString s = QString::number(thousandths * 0.001, 'f', d);
    // With no decimals there is no mark to split at.
    if (d <= 0)
        return tr("%1 %", "3.14 %").arg(s);
    return tr("%1.%2 %", "3.14 %").arg(s.left(s.length() - d - 1), s.right(d));
}

QString VakPreferences::formatDegrees(int grade) const
{
    // grade is the slope in hundred-thousandths: 100000 is a slope of 1, which gives atan2 of π/4,
    // or 45 after turning radians into degrees.
    const double degrees = std::atan2(grade * 0.00001, 1.0) * 57.29577951308232;
    return QString::number(VakData::roundInt(degrees)) + QChar(0x00B0);
}

QString VakPreferences::formatDate(const QDate &date) const
{
    // The entries of dateOrder index day, month and year. The default {1,0,2} writes 4 February
    // 2001 as 2/4/2001.
    const int parts[3] = {date.day(), date.month(), date.year()};
    // Where day.month.year is the custom, the dots read as day first: a
    // language keeps them for orders that start with the day and writes the
    // others with a separator that does not suggest that order.
    const QString pattern =
        dateOrder[0] == 0 ? tr("%1/%2/%3", "4/2/2001, the day first") : tr("%1/%2/%3", "2/4/2001");
    return pattern.arg(QString::number(parts[dateOrder[0]]), QString::number(parts[dateOrder[1]]),
                       QString::number(parts[dateOrder[2]]));
}

QString VakPreferences::formatTime(const QTime &time) const
{
    // The parts are not padded: with the default order {0,1,2}, 9:05:00 gives "9:5:0".
    const int parts[3] = {time.hour(), time.minute(), time.second()};
    return tr("%1:%2:%3", "23:59:59")
        .arg(QString::number(parts[timeOrder[0]]), QString::number(parts[timeOrder[1]]),
             QString::number(parts[timeOrder[2]]));
}

QStringList VakPreferences::pageSizeNames()
{
    // The page size helpers pass straight through to SheetLayout.
    return SheetLayout::pageSizeNames();
}

QPageSize::PageSizeId VakPreferences::pageSizeId(int index)
{
    return SheetLayout::pageSizeId(index);
}

int VakPreferences::pageSizeIndex(QPageSize::PageSizeId id)
{
    return SheetLayout::pageSizeIndex(id);
}

bool VakPreferences::pageSizeMm(int index, int &widthMm, int &heightMm)
{
    return SheetLayout::pageSizeMm(index, widthMm, heightMm);
}
