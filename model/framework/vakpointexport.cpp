/*
 * Writes lists of points as DXF or CSV text for the layers' export commands. exportPoints asks for
 * a file name. writeFile picks the format from the extension and warns the user if writing fails.
 * The file overloads pass a device from AtomicFile to the device overloads, which build every line
 * first and write them all in one call.
 */
#include "vakpointexport.h"
#include "asker.h"
#include "atomicfile.h"
#include "startfolder.h"

#include <QFile>
#include <QIODevice>

#include <functional>

namespace {

bool writeLines(QIODevice *device, const QStringList &lines)
{
    if (!device || !device->isWritable())
        return false;
    QByteArray bytes;
    for (const QString &line : lines) {
        // Text is written as Latin-1, one byte per character. A character outside Latin-1 becomes
        // '?'.
        bytes += line.toLatin1();
        bytes += '\n';
    }
    // A short write returns false, just as a failed one does.
    return device->write(bytes) == bytes.size();
}

// Writes the whole file or nothing: a file that fails half-way is not left
// behind in place of the one it was to replace.
bool writeToFile(const QString &fileName, const std::function<bool(QIODevice *)> &write)
{
    return AtomicFile::write(fileName, write);
}

} // namespace

QString VakPointExport::formatNumber(double v, NumberFormat format)
{
    // For example, 1234.5678 gives "1234.568" with FixedThree and "1234.57" otherwise, which keeps
    // six significant digits.
    if (format == FixedThree)
        return QString::number(v, 'f', 3);
    return QString::number(v, 'g', 6);
}

bool VakPointExport::isDxfName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only an exact lower-case "dxf" suffix counts. "a.DXF" and a name with no dot both go to CSV.
    return dot >= 0 && fileName.mid(dot + 1) == QLatin1String("dxf");
}

bool VakPointExport::writeDxf(QIODevice *device, const QString &title, const QList<Point> &points,
                              NumberFormat format)
{
    // Group code 999 is a DXF comment line that carries the title. The rest opens the ENTITIES
    // section, ending with the 0 that comes before the first entity.
    QStringList lines{QStringLiteral("999"), QStringLiteral("VAKMAR: ") + title,
                      QStringLiteral("0"), QStringLiteral("SECTION"),
                      QStringLiteral("2"), QStringLiteral("ENTITIES"),
                      QStringLiteral("0")};
    for (const Point &p : points) {
        // Each point becomes a POINT on layer "0" (group 8). Away, lateral and elevation go in
        // groups 10, 20 and 30, followed by the 0 that starts the next entity or ENDSEC.
        lines << QStringLiteral("POINT") << QStringLiteral("8") << QStringLiteral("0")
              << QStringLiteral("10") << formatNumber(p.away, format)
              << QStringLiteral("20") << formatNumber(p.lateral, format)
              << QStringLiteral("30") << formatNumber(p.elevation, format)
              << QStringLiteral("0");
    }
    lines << QStringLiteral("ENDSEC") << QStringLiteral("0") << QStringLiteral("EOF");
    return writeLines(device, lines);
}

bool VakPointExport::writeDxf(const QString &fileName, const QString &title,
                              const QList<Point> &points, NumberFormat format)
{
    return writeToFile(fileName, [&](QIODevice *d) { return writeDxf(d, title, points, format); });
}

bool VakPointExport::writeCsv(QIODevice *device, const QList<Point> &points, NumberFormat format,
                              const QStringList &extraHeaders)
{
    QStringList header{QStringLiteral("\"Away_m\""), QStringLiteral("\"Lateral_m\""),
                       QStringLiteral("\"Elev_m\"")};
    // Extra headers are added as given, with no quoting. Each point's extra cells follow its three
    // numbers, so the columns line up only when every point has one cell per extra header.
    for (const QString &h : extraHeaders)
        header << h;
    QStringList lines{header.join(QLatin1Char(','))};
    for (const Point &p : points) {
        QStringList cells{formatNumber(p.away, format), formatNumber(p.lateral, format),
                          formatNumber(p.elevation, format)};
        cells += p.extra;
        lines << cells.join(QLatin1Char(','));
    }
    return writeLines(device, lines);
}

bool VakPointExport::writeCsv(const QString &fileName, const QList<Point> &points,
                              NumberFormat format, const QStringList &extraHeaders)
{
    return writeToFile(fileName,
                       [&](QIODevice *d) { return writeCsv(d, points, format, extraHeaders); });
}

bool VakPointExport::writeFile(const QString &fileName, const QString &title,
                               const QList<Point> &points, NumberFormat format,
                               const QStringList &extraHeaders, QWidget *parent)
{
    // Any name that isDxfName rejects is written as CSV, including names with no extension.
    const bool ok = isDxfName(fileName) ? writeDxf(fileName, title, points, format)
                                        : writeCsv(fileName, points, format, extraHeaders);
    if (!ok) {
        Asker::user().tell(parent, QMessageBox::Warning, tr("Export"),
                           tr("Could not write the file %1.").arg(fileName));
    }
    return ok;
}

bool VakPointExport::exportPoints(const QString &title, const QList<Point> &points,
                                  NumberFormat format, const QStringList &extraHeaders,
                                  QWidget *parent)
{
    const QString filter = QStringLiteral("*.dxf;;*.csv");
    const QString fileName = Asker::user().saveFileName(nullptr, tr("Export"), StartFolder::path(), filter);
    // An empty name returns false without writing a file or showing a warning.
    if (fileName.isEmpty())
        return false;
    return writeFile(fileName, title, points, format, extraHeaders, parent);
}
