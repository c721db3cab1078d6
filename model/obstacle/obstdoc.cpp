#include "obstdoc.h"
#include "mapwidget.h"
#include "vakmarks.h"
#include "vakpointexport.h"
#include "vakpreferences.h"
#include "vakreport.h"

#include <QDate>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

using VakRecords::awayOf;
using VakRecords::elevationOf;
using VakRecords::lateralOf;
using GroundSignal = void (ObstData::*)(double, double &);

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// A size below nothing (read from a file) is drawn and exported as nothing.
int drawnSize(int mm)
{
    return std::max(mm, 0);
}

double depthOf(const ObstData &p)
{
    double d = 0;
    p.getDepth(d);
    return d;
}

// The box of a circle round a model point, in map units.
QRectF circleBox(MapWidget *map, double x, double y, double radius)
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    map->modelToMap(x - radius, y - radius, x0, y0);
    map->modelToMap(x + radius, y + radius, x1, y1);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

QPoint mapPoint(MapWidget *map, double x, double y)
{
    int mx = 0, my = 0;
    map->modelToMap(x, y, mx, my);
    return QPoint(mx, my);
}

// The part of the map a painter can reach, in map units: a circle or line
// wholly outside it changes no pixel and is skipped.
QRectF reachableMap(QPainter *p)
{
    const QPaintDevice *device = p->device();
    if (!device)
        return QRectF();
    const QTransform toMap = p->combinedTransform().inverted();
    // A pixel's margin for the outline.
    return toMap.mapRect(QRectF(-2, -2, device->width() + 4, device->height() + 4));
}

bool reaches(const QRectF &reachable, const QRectF &box)
{
    return reachable.isNull() || reachable.intersects(box);
}

// A pen of one pixel whatever the scale.
QPen thinPen(const QColor &colour, Qt::PenStyle style)
{
    QPen pen(colour, 1, style);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

ObstDoc::ObstDoc()
{
    title = tr("Obst.");
}

ObstDoc::~ObstDoc() = default;

std::unique_ptr<ObstData> ObstDoc::makeRecord(double away, double lateral, double elevation)
{
    auto point = std::make_unique<ObstData>(away, lateral, elevation);
    connect(point.get(), static_cast<GroundSignal>(&ObstData::getElevation), this, &ObstDoc::getElevation);
    return point;
}

void ObstDoc::setColor(const QColor &colour)
{
    color = colour;
}

void ObstDoc::setDiameter(int mm)
{
    diameter = mm;
    emit diameterChanged();
}

void ObstDoc::setZone(int mm)
{
    zone = mm;
    emit zoneChanged();
}

QString ObstDoc::dxfLayerName(int typeCode)
{
    switch (typeCode) {
    case VakLayerCode::Comm:
        return QStringLiteral("COMMO");
    case VakLayerCode::Elec:
        return QStringLiteral("ELEC");
    case VakLayerCode::Gas:
        return QStringLiteral("GAS");
    case VakLayerCode::Sewer:
        return QStringLiteral("SEWER");
    case VakLayerCode::Water:
        return QStringLiteral("WATER");
    default:
        return QStringLiteral("0");
    }
}

void ObstDoc::updateObst()
{
    updateFromDepths();
}

// --- extents -------------------------------------------------------------

bool ObstDoc::getLowestPoint(double &away, double &lateral, double &elevation)
{
    return !hidden && records.lowest(away, lateral, elevation);
}

// --- files ---------------------------------------------------------------

void ObstDoc::exportData()
{
    try {
        VakPointExport::exportPoints(title, exportPointList(), VakPointExport::Default);
    } catch (...) {
    }
}

bool ObstDoc::load(QDataStream &s)
{
    QString newTitle;
    qint32 newHidden = 0, newDiameter = 0, newZone = 0;
    quint32 rgb = 0;
    // A foreign tag, a newer record, or no number at all is refused.
    if (!readHeader(s, VakTags::Obst, RecordVersion, newTitle, newHidden))
        return false;
    s >> newDiameter >> newZone >> rgb;
    List read;
    if (s.status() != QDataStream::Ok || !readRecords(s, read, 4 * int(sizeof(double))))
        return false;
    if (!isStoredSize(newDiameter) || !isStoredSize(newZone))
        return false;

    // Stored elevations are taken as read; updateObst derives them again
    // from the survey once the whole job is in.
    records.replaceWithRead(std::move(read));
    setTitle(newTitle);
    setHidden(newHidden != 0);
    setDiameter(newDiameter);
    setZone(newZone);
    setColor(QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    return true;
}

void ObstDoc::save(QDataStream &s)
{
    // The colour word: 0xFF, then red, green and blue.
    const quint32 rgb = 0xFF000000u | (quint32(color.isValid() ? color.rgb() : 0u) & 0x00FFFFFFu);
    writeHeader(s, VakTags::Obst, RecordVersion);
    s << qint32(diameter) << qint32(zone) << rgb;
    writeRecords(s);
}

void ObstDoc::saveDXF(QTextStream &s, int typeCode)
{
    const QString layer = dxfLayerName(typeCode);
    const double radius = (drawnSize(diameter) * 0.5 + drawnSize(zone)) * 0.001;
    for (const auto &p : records.items()) {
        s << " 0 \nCIRCLE\n 8 \n" << layer << "\n 10 \n" << awayOf(*p) << "\n 20 \n" << elevationOf(*p)
          << "\n 30 \n" << -lateralOf(*p) << "\n 40 \n" << radius << '\n';
    }
}

QString ObstDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    for (const auto &p : records.items()) {
        QString cells = VakReport::centredCell(QString::number(++index));
        cells += VakReport::centredCell(prefs.formatLength(p->getAwayMm()));
        cells += VakReport::centredCell(prefs.formatLength(p->getLateralMm()));
        cells += VakReport::centredCell(prefs.formatLength(p->getElevationMm()));
        cells += VakReport::centredCell(prefs.formatLength(p->getDepthMm()));
        rows += VakReport::row(cells);
    }
    const QString headings = VakReport::headings(
        {tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation"), tr("Depth")});
    const QString size = VakReport::sizeBlock(tr("Diameter = "), prefs.formatLength(diameter),
                                              tr("Minimum Clearance Zone = "), prefs.formatLength(zone));
    return VakReport::frame(VakReport::Compact, title, jobName, date, headings, rows, size);
}

// --- items ---------------------------------------------------------------

std::unique_ptr<ObstData> ObstDoc::newRecordAt(double away, double lateral, double elevation)
{
    if (!allFinite({away, lateral, elevation}))
        return nullptr;
    auto point = makeRecord(away, lateral, elevation);
    point->setElevation(elevation);
    return point;
}

void ObstDoc::recordMoved(ObstData &point, bool profile)
{
    // Still as deep below the ground at the new place.
    if (!profile)
        point.setDepth(depthOf(point));
}

bool ObstDoc::acceptRead(const ObstData &point) const
{
    return allFinite({awayOf(point), lateralOf(point), elevationOf(point), depthOf(point)});
}

// --- drawing -------------------------------------------------------------

void ObstDoc::drawCircles(QPainter *p, MapWidget *map, bool profile)
{
    if (hidden || !p || !map)
        return;
    // The top view shows each point's clearance circle filled; the side view
    // shows it hatched round the pipe's own cross-section. Their radii are
    // worked out apart: the top view halves the diameter in whole millimetres.
    const int d = drawnSize(diameter), z = drawnSize(zone);
    const double outer = profile ? (z + d * 0.5) * 0.001
                                 : (double(z) + d / 2) * 0.001;    // no int overflow
    const double inner = d * 0.0005;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    const QPen linePen = thinPen(color, Qt::DashLine);
    const QPen outlinePen = thinPen(Qt::black, Qt::SolidLine);
    const QBrush zoneBrush(color, profile ? Qt::Dense5Pattern : Qt::SolidPattern);
    const QBrush pipeBrush(color, Qt::SolidPattern);
    const QRectF reachable = reachableMap(p);
    QPoint previous;
    bool first = true;
    for (const auto &pt : records.items()) {
        const double a = awayOf(*pt), o = profile ? elevationOf(*pt) : lateralOf(*pt);
        const QPoint centre = mapPoint(map, a, o);
        if (!first && reaches(reachable, QRectF(previous, centre).normalized().adjusted(-1, -1, 1, 1))) {
            p->setPen(linePen);
            p->drawLine(previous, centre);
        }
        const QRectF box = circleBox(map, a, o, outer);
        if (reaches(reachable, box)) {
            p->setPen(outlinePen);
            p->setBrush(zoneBrush);
            p->drawEllipse(box);
            if (profile) {
                p->setBrush(pipeBrush);
                p->drawEllipse(circleBox(map, a, o, inner));
            }
        }
        previous = centre;
        first = false;
    }
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void ObstDoc::drawBase(QPainter *p, MapWidget *map)
{
    drawCircles(p, map, false);
}

void ObstDoc::drawProfile(QPainter *p, MapWidget *map)
{
    drawCircles(p, map, true);
}

void ObstDoc::drawMark(QPainter *p, MapWidget *map, bool profile)
{
    const ObstData *current = records.current();
    if (hidden || !current || !p || !map)
        return;
    const QPoint m = mapPoint(map, awayOf(*current), profile ? elevationOf(*current) : lateralOf(*current));
    int x = 0, y = 0;
    map->mapToScreen(m.x(), m.y(), x, y);
    // A point far off the window (its pixel clamped to the int range) has no
    // mark to draw, and no rectangle may be built round it.
    if (!VakMarks::touchesWindow(p, QPoint(x, y), 8))
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    map->useScreenXForm(p);
    p->setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p->setBrush(QBrush(Qt::black, Qt::Dense3Pattern));
    p->drawEllipse(x - 4, y - 4, 8, 8);
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void ObstDoc::drawProfileSelection(QPainter *p, MapWidget *map)
{
    drawMark(p, map, true);
}

void ObstDoc::drawBaseSelection(QPainter *p, MapWidget *map)
{
    drawMark(p, map, false);
}
