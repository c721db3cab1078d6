#include "topodoc.h"
#include "mapdraw.h"
#include "mapwidget.h"
#include "markstamp.h"
#include "vakmarks.h"
#include "vakpointexport.h"
#include "vakpreferences.h"
#include "vakreport.h"

#include <QDate>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using VakRecords::awayOf;
using VakRecords::elevationOf;
using VakRecords::lateralOf;

const QColor GroundColour(128, 64, 0);

} // namespace

TopoDoc::TopoDoc()
{
    title = tr("Topography");
}

TopoDoc::~TopoDoc() = default;

// --- questions of the other layers ---------------------------------------

void TopoDoc::getElevation(double away, double &elevation)
{
    elevation = 0.0;
    const auto &points = records.items();
    if (points.empty())
        return;
    // The first point whose away is not below the asked one (the list runs by
    // ascending away). A NaN is below nothing, like an away past the end.
    auto q = std::isnan(away)
        ? points.end()
        : std::partition_point(points.begin(), points.end(),
                               [away](const std::unique_ptr<TopoData> &p) { return awayOf(*p) < away; });
    if (q == points.end()) {
        elevation = elevationOf(*points.back());
        return;
    }
    if (q == points.begin()) {
        elevation = elevationOf(**q);
        return;
    }
    const TopoData &P = **(q - 1);
    const TopoData &Q = **q;
    const double span = awayOf(Q) - awayOf(P);
    if (span == 0.0)
        elevation = elevationOf(Q);
    else
        elevation = elevationOf(P) + (elevationOf(Q) - elevationOf(P)) / span * (away - awayOf(P));
}

bool TopoDoc::checkTopo(double away) const
{
    const auto &points = records.items();
    return !points.empty() && awayOf(*points.front()) <= away && away <= awayOf(*points.back());
}

int TopoDoc::getBearing() const
{
    return bearing;
}

void TopoDoc::setBearing(int &degrees)
{
    bearing = degrees;
    emit bearingChanged();
}

// --- extents -------------------------------------------------------------

bool TopoDoc::getLowestPoint(double &away, double &lateral, double &elevation)
{
    return records.lowest(away, lateral, elevation);
}

// --- files ---------------------------------------------------------------

void TopoDoc::exportData()
{
    VakPointExport::exportPoints(title, exportPointList(), VakPointExport::FixedThree);
}

bool TopoDoc::load(QDataStream &s)
{
    // Everything is read first and taken over only when the record is whole,
    // so a foreign, newer or broken record leaves the layer as it was.
    double version = 0.0;
    QString newTitle;
    qint32 newHidden = 0;
    if (!readHeader(s, VakTags::Topo, RecordVersion, newTitle, newHidden, &version))
        return false;    // a foreign or newer record (or no number at all)
    // Before 3.0 the record holds title and hidden flag only; the bearing
    // came with 3.02.
    const bool hasPoints = version >= 3.0;
    const bool hasBearing = version > 3.01;
    qint32 newBearing = 0;
    if (hasBearing)
        s >> newBearing;
    List read;
    if (hasPoints && !readRecords(s, read, 3 * int(sizeof(double))))
        return false;
    if (s.status() != QDataStream::Ok)
        return false;

    setTitle(newTitle);
    setHidden(newHidden != 0);
    if (hasBearing) {
        int b = newBearing;
        setBearing(b);
    }
    records.takeRead(std::move(read));
    ++revision;
    return true;
}

void TopoDoc::save(QDataStream &s)
{
    writeHeader(s, VakTags::Topo, RecordVersion);
    s << qint32(bearing);
    writeRecords(s);
}

void TopoDoc::saveDXF(QTextStream &s, int)
{
    if (records.empty())
        return;
    s << " 0 \nPOLYLINE\n 8 \nTOPO\n 66 \n1\n 10 \n0.0\n 20 \n0.0\n 30 \n0.0\n 70 \n8\n";
    for (const auto &p : records.items()) {
        s << " 0 \nVERTEX\n 8 \nTOPO\n 10 \n" << awayOf(*p) << "\n 20 \n" << elevationOf(*p)
          << "\n 30 \n" << -lateralOf(*p) << "\n 70 \n32\n";
    }
    s << " 0 \nSEQEND\n 8 \nTOPO\n";
}

QString TopoDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    for (const auto &p : records.items())
        rows += VakReport::row(VakReport::positionCells(++index, *p, prefs));
    const QString headings =
        VakReport::headings({tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation")});
    return VakReport::frame(VakReport::Spaced, title, jobName, date, headings, rows);
}

bool TopoDoc::reverseLayer(double centreAway)
{
    if (!VakPointLayer::reverseLayer(centreAway))
        return false;
    ++revision;
    return true;
}

// --- drawing -------------------------------------------------------------

const QPolygon &TopoDoc::mapLine(MapWidget *map, bool profile)
{
    LineCache &c = profile ? profileLine : baseLine;
    const MapTransform &xf = map->transform();
    if (c.revision != revision || c.originX != xf.modelOriginX() || c.originY != xf.modelOriginY()
        || c.scaleX != xf.modelScaleX() || c.scaleY != xf.modelScaleY() || c.heading != xf.modelHeading()) {
        c.line.resize(qsizetype(records.size()));
        int i = 0;
        for (const auto &p : records.items()) {
            int x = 0, y = 0;
            map->modelToMap(awayOf(*p), profile ? elevationOf(*p) : lateralOf(*p), x, y);
            c.line.setPoint(i++, x, y);
        }
        c.revision = revision;
        c.originX = xf.modelOriginX();
        c.originY = xf.modelOriginY();
        c.scaleX = xf.modelScaleX();
        c.scaleY = xf.modelScaleY();
        c.heading = xf.modelHeading();
    }
    return c.line;
}

void TopoDoc::drawLine(QPainter *p, MapWidget *map, bool profile)
{
    // A dense survey puts many points on one device pixel; only the points
    // that start a new device pixel are drawn (the ends always). The pixels
    // are those of the painter's device, so a picture saved larger than the
    // view or a printed page keeps every point it can show. What lies
    // outside the device is not drawn at all.
    const std::vector<QPolygonF> runs =
        MapDraw::visibleRuns(mapLine(map, profile), p->deviceTransform(), MapDraw::deviceArea(p, 4));
    QPen pen(GroundColour, 2, Qt::SolidLine);
    pen.setCosmetic(true);    // two pixels wide whatever the scale
    MapDraw::strokeRuns(p, runs, pen, MapDraw::isPlainPixels(p));
}

void TopoDoc::drawProfile(QPainter *p, MapWidget *map)
{
    if (hidden || !p || !map)
        return;
    drawLine(p, map, true);
}

void TopoDoc::printProfile(QPainter *p, MapWidget *map)
{
    drawProfile(p, map);
}

void TopoDoc::drawBase(QPainter *p, MapWidget *map)
{
    if (hidden || !p || !map)
        return;
    drawLine(p, map, false);
}

namespace {

const QPen &ringPen()
{
    static const QPen pen(Qt::black, 2, Qt::SolidLine);
    return pen;
}

} // namespace

void TopoDoc::drawMarks(QPainter *p, MapWidget *map, bool profile)
{
    if (hidden || !p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    map->useScreenXForm(p);
    const QRect square(-4, -4, 8, 8);
    MarkStamp marks(p);
    const int ring = marks.addMark(MarkStamp::Ellipse, square, ringPen());
    const int currentSquare = marks.addMark(MarkStamp::FilledRect, square, QPen(), GroundColour);
    const bool stamped = marks.isStamped(ring);
    // Marks wholly outside the painter's window, or on the pixel of a ring
    // already drawn, would change nothing: they are skipped.
    const QRect window = p->window().adjusted(-8, -8, 8, 8);
    const QPolygon &line = mapLine(map, profile);
    QSet<quint64> drawn;
    QPoint last(INT_MIN, INT_MIN);
    QPoint currentPixel;
    bool currentShown = false;
    qsizetype i = 0;
    for (const auto &pt : records.items()) {
        const QPoint m = line.at(i++);
        int x = 0, y = 0;
        map->mapToScreen(m.x(), m.y(), x, y);
        if (pt.get() == records.current()) {
            currentPixel = QPoint(x, y);
            currentShown = true;
            continue;
        }
        if (!window.contains(x, y))
            continue;
        if (stamped) {
            if (QPoint(x, y) != last)
                marks.draw(ring, QPoint(x, y));
            last = QPoint(x, y);
            continue;
        }
        const quint64 key = (quint64(quint32(x)) << 32) | quint32(y);
        if (drawn.contains(key))
            continue;
        drawn.insert(key);
        marks.draw(ring, QPoint(x, y));
    }
    // The current point's square goes over any ring that shares its place.
    if (currentShown && VakMarks::touchesWindow(p, currentPixel, 8))
        marks.draw(currentSquare, currentPixel);
    marks.finish();
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void TopoDoc::drawProfileSelection(QPainter *p, MapWidget *map)
{
    drawMarks(p, map, true);
}

void TopoDoc::drawBaseSelection(QPainter *p, MapWidget *map)
{
    drawMarks(p, map, false);
}
