/*
 * Keeps a line layer's vertices in the inherited point-layer records, along with a colour and a
 * pen width that emit change signals when set. Export, reports, load and save all walk those
 * records in their stored order. Load reads the whole record first and only then commits it
 * through the setters and records.replaceWithRead. Each draw rebuilds both view polygons from the
 * records through the map and strokes one of them with a cosmetic pen.
 */
#include "linedoc.h"
#include "mapwidget.h"
#include "vakmarks.h"
#include "vakpointexport.h"
#include "vakpreferences.h"
#include "vakreport.h"
#include "vakstream.h"
#include "vaktags.h"

#include <QDate>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using VakRecords::awayOf;
using VakRecords::elevationOf;
using VakRecords::lateralOf;

} // namespace

LineDoc::LineDoc()
    : color(Qt::black)
{
    title = tr("New Line");
}

LineDoc::~LineDoc() = default;

const QColor &LineDoc::getColor() const
{
    return color;
}

void LineDoc::setColor(QColor c)
{
    color = c;
    // Emits on every call, even when the colour is unchanged.
    emit colorChanged();
}

int LineDoc::getWidth() const
{
    return width;
}

void LineDoc::setWidth(int w)
{
    width = w;
    emit widthChanged();
}

// --- extents -------------------------------------------------------------

bool LineDoc::getLowestPoint(double &away, double &lateral, double &elevation)
{
    // A hidden layer takes no part in the lowest point, whatever its records hold.
    return !hidden && records.lowest(away, lateral, elevation);
}

// --- files ---------------------------------------------------------------

bool LineDoc::exportTo(const QString &fileName)
{
    // The point list is built once and goes to whichever writer the file name picks, so both
    // formats carry the same points in record order.
    const auto list = exportPointList();
    if (VakPointExport::isDxfName(fileName))
        return VakPointExport::writeDxf(fileName, title, list, VakPointExport::Default);
    return VakPointExport::writeCsv(fileName, list, VakPointExport::Default);
}

void LineDoc::exportData()
{
    VakPointExport::exportPoints(title, exportPointList(), VakPointExport::Default);
}

bool LineDoc::load(QDataStream &s)
{
    // The whole record is read before anything is taken over: a foreign, newer
    // or broken record leaves the layer as it was.
    QString newTitle;
    qint32 newHidden = 0;
    // A foreign tag, a newer record, or no number at all is refused.
    if (!readHeader(s, VakTags::Line, RecordVersion, newTitle, newHidden))
        return false;
    // The fields are read in the order save writes them: header, colour, width, then the vertices.
    const QColor newColor = VakStream::readColor(s);
    qint32 newWidth = 1;
    s >> newWidth;
    List read;
    // The status check also covers the colour and width reads. The size passed on is the bytes of
    // one vertex, 24 for three doubles.
    if (s.status() != QDataStream::Ok || !readRecords(s, read, 3 * int(sizeof(double))))
        return false;

    // Committed only after every read succeeded, so each setter's signal fires once for a record
    // that is wholly taken.
    setTitle(newTitle);
    setHidden(newHidden != 0);
    setColor(newColor);
    setWidth(newWidth);
    records.replaceWithRead(std::move(read));
    return true;
}

void LineDoc::save(QDataStream &s)
{
    writeHeader(s, VakTags::Line, RecordVersion);
    VakStream::writeColor(s, color);
    s << qint32(width);
    writeRecords(s);
}

QString LineDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    // Pre-increment numbers the report rows from 1.
    for (const auto &v : records.items())
        rows += VakReport::row(VakReport::positionCells(++index, *v, prefs));
    const QString headings =
        VakReport::headings({tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation")});
    return VakReport::frame(VakReport::Spaced, title, jobName, date, headings, rows);
}

// --- drawing -------------------------------------------------------------

void LineDoc::rebuildLines(MapWidget *map)
{
    // Both polygons are sized to the record count first, so setPoint indices 0 to n-1 are valid.
    // They are rebuilt from the current map on every draw.
    profilePoints.resize(qsizetype(records.size()));
    basePoints.resize(qsizetype(records.size()));
    int i = 0;
    for (const auto &v : records.items()) {
        int x = 0, y = 0;
        // The side view pairs away with elevation; the top view pairs away with lateral.
        map->modelToMap(awayOf(*v), elevationOf(*v), x, y);
        profilePoints.setPoint(i, x, y);
        map->modelToMap(awayOf(*v), lateralOf(*v), x, y);
        basePoints.setPoint(i, x, y);
        ++i;
    }
}

void LineDoc::drawLine(QPainter *p, const QPolygon &line)
{
    // The caller's pen is restored afterwards, so later drawing on the same painter is unaffected.
    const QPen previous = p->pen();
    // The width counts in pixels, as the other lines of the views do.
    QPen pen(color, std::clamp(width, MinWidth, MaxWidth), Qt::SolidLine);
    pen.setCosmetic(true);
    p->setPen(pen);
    p->drawPolyline(line);
    p->setPen(previous);
}

void LineDoc::drawProfile(QPainter *p, MapWidget *map)
{
    // A hidden layer, or a missing painter or map, returns before the polygons are touched.
    if (hidden || !p || !map)
        return;
    rebuildLines(map);
    drawLine(p, profilePoints);
}

void LineDoc::drawBase(QPainter *p, MapWidget *map)
{
    if (hidden || !p || !map)
        return;
    rebuildLines(map);
    drawLine(p, basePoints);
}
