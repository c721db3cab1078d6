/*
 * Implements the line layer over a vector of owned vertices kept in VakRecords order, with the raw
 * pointer current marking the selected vertex or null. Adding goes through insertSorted, and
 * editing and moving go through editCurrent, which re-sorts and emits dataChanged, so the polyline
 * always follows the sorted order. Load reads the whole record into a temporary vector before
 * committing anything, and save writes the same fields in the same order. Drawing rebuilds both
 * view polygons from the vertices on each paint, and selection squares come from VakMarks.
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

// For example, finite(1.0, NaN) is false, and so is finite(inf, 0.0).
bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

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

int LineDoc::currentIndex() const
{
    // The index is looked up from the pointer each time, so it follows the current vertex through
    // re-sorts.
    return int(VakRecords::indexOf(vertices, current));
}

// --- extents -------------------------------------------------------------

void LineDoc::getExtent(double &minAway, double &minLateral, double &minElevation, double &maxAway,
                        double &maxLateral, double &maxElevation)
{
    // Always writes all six outputs. getStrictExtent instead returns false and leaves them
    // untouched when strictExtent fails.
    VakRecords::paddedExtent(vertices).get(minAway, minLateral, minElevation, maxAway, maxLateral,
                                           maxElevation);
}

bool LineDoc::getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                              double &maxAway, double &maxLateral, double &maxElevation)
{
    VakRecords::Extent box;
    if (!VakRecords::strictExtent(vertices, box))
        return false;
    box.get(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
    return true;
}

bool LineDoc::getLowestPoint(double &away, double &lateral, double &elevation)
{
    if (hidden || vertices.empty())
        return false;
    const LineData *lowest = vertices.front().get();
    for (const auto &v : vertices) {
        // Strict less-than keeps the earliest of equal lows; for elevations 2, 1, 1 the second
        // vertex is taken.
        if (elevationOf(*v) < elevationOf(*lowest))
            lowest = v.get();
    }
    away = awayOf(*lowest);
    lateral = lateralOf(*lowest);
    elevation = elevationOf(*lowest);
    return true;
}

// --- files ---------------------------------------------------------------

namespace {

QList<VakPointExport::Point> exportList(const std::vector<std::unique_ptr<LineData>> &vertices)
{
    QList<VakPointExport::Point> list;
    list.reserve(qsizetype(vertices.size()));
    for (const auto &v : vertices)
        list.append({awayOf(*v), lateralOf(*v), elevationOf(*v), {}});
    return list;
}

} // namespace

bool LineDoc::exportTo(const QString &fileName)
{
    const auto list = exportList(vertices);
    if (VakPointExport::isDxfName(fileName))
        return VakPointExport::writeDxf(fileName, title, list, VakPointExport::Default);
    return VakPointExport::writeCsv(fileName, list, VakPointExport::Default);
}

void LineDoc::exportData()
{
    VakPointExport::exportPoints(title, exportList(vertices), VakPointExport::Default);
}

bool LineDoc::load(QDataStream &s)
{
    // The whole record is read before anything is taken over: a foreign, newer
    // or broken record leaves the layer as it was.
    QString tag;
    s >> tag;
    if (s.status() != QDataStream::Ok || tag != VakTags::Line)
        return false;
    double version = 0.0;
    s >> version;
    // The negated test also refuses NaN, since any comparison with NaN is false: 3.0 passes, 3.5
    // and NaN are refused.
    if (s.status() != QDataStream::Ok || !(version <= RecordVersion))
        return false;    // a newer record, or no number at all

    QString newTitle;
    qint32 newHidden = 0;
    s >> newTitle >> newHidden;
    const QColor newColor = VakStream::readColor(s);
    qint32 newWidth = 1;
    qint32 n = 0;
    s >> newWidth >> n;
    // One status check covers the title, hidden, colour, width and count reads, because a failed
    // stream stays failed. A negative count is refused.
    if (s.status() != QDataStream::Ok || n < 0)
        return false;
    // The count is only believed as far as the stream holds vertices.
    std::vector<std::unique_ptr<LineData>> read;
    for (qint32 i = 0; i < n; ++i) {
        double a = 0, l = 0, e = 0;
        s >> a >> l >> e;
        if (s.status() != QDataStream::Ok)
            return false;
        // One bad vertex refuses the whole record, not just itself.
        if (!finite(a, l) || !std::isfinite(e))
            return false;    // a vertex nowhere would spoil extents and drawing
        read.push_back(std::make_unique<LineData>(a, l, e));
    }

    setTitle(newTitle);
    setHidden(newHidden != 0);
    setColor(newColor);
    setWidth(newWidth);
    vertices = std::move(read);
    // The stored order is not relied on; the vertices are sorted before use, and the last one
    // becomes current.
    VakRecords::sort(vertices);
    current = vertices.empty() ? nullptr : vertices.back().get();
    return true;
}

void LineDoc::save(QDataStream &s)
{
    // The hidden flag is written as 0 or 1, in the same order load reads it.
    s << VakTags::Line << RecordVersion << title << qint32(hidden ? 1 : 0);
    VakStream::writeColor(s, color);
    s << qint32(width) << qint32(vertices.size());
    for (const auto &v : vertices)
        v->write(s);
}

QString LineDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    for (const auto &v : vertices)
        rows += VakReport::row(VakReport::positionCells(++index, *v, prefs));
    const QString headings =
        VakReport::headings({tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation")});
    return VakReport::frame(VakReport::Spaced, title, jobName, date, headings, rows);
}

void LineDoc::currentPosition(double &away, double &lateral, double &elevation)
{
    // With no current vertex, the outputs keep whatever the caller put in them.
    if (!current)
        return;
    away = awayOf(*current);
    lateral = lateralOf(*current);
    elevation = elevationOf(*current);
}

// --- vertices ------------------------------------------------------------

bool LineDoc::addItem()
{
    return addItemAt(0.0, 0.0, 0.0);
}

bool LineDoc::addItemAt(double away, double lateral, double elevation)
{
    // Anything thrown while creating or editing the vertex ends as false, with nothing inserted.
    try {
        auto vertex = std::make_unique<LineData>(away, lateral, elevation);
        // A cancelled dialog drops the new vertex, leaving the vector as it was.
        if (!vertex->editItem())
            return false;
        // The raw pointer is taken before the move empties vertex. It stays valid because the
        // vector owns the same LineData object.
        current = vertex.get();
        VakRecords::insertSorted(vertices, std::move(vertex));
        emit dataChanged();
        return true;
    } catch (...) {
        return false;
    }
}

bool LineDoc::deleteItem()
{
    if (!VakRecords::eraseCurrent(vertices, current))
        return false;
    emit dataChanged();
    return true;
}

bool LineDoc::select(double away, double other, bool profile)
{
    if (hidden)
        return false;
    // The profile flag tells selectNear whether other is an elevation or a lateral.
    return VakRecords::selectNear(vertices, current, away, other, profile);
}

bool LineDoc::selectBase(double away, double lateral)
{
    return select(away, lateral, false);
}

bool LineDoc::selectProfile(double away, double elevation)
{
    return select(away, elevation, true);
}

bool LineDoc::selectNext()
{
    VakRecords::stepNext(vertices, current);
    return false;
}

bool LineDoc::selectPrev()
{
    VakRecords::stepPrev(vertices, current);
    return false;
}

template <class Edit>
bool LineDoc::editCurrent(Edit edit)
{
    // With no current vertex, or a refused edit, there is no re-sort and no signal.
    if (!current || !edit(*current))
        return false;
    // An edit can change away, so the order is restored. Only the owning pointers move, so current
    // still names the same vertex.
    VakRecords::sort(vertices);
    emit dataChanged();
    return true;
}

bool LineDoc::editBase(double away, double lateral)
{
    if (hidden)
        return false;
    return editCurrent([&](LineData &v) { return v.editBase(away, lateral); });
}

bool LineDoc::editProfile(double away, double elevation)
{
    if (hidden)
        return false;
    return editCurrent([&](LineData &v) { return v.editProfile(away, elevation); });
}

bool LineDoc::editItem()
{
    return editCurrent([](LineData &v) { return v.editItem(); });
}

bool LineDoc::moveBase(double away, double lateral)
{
    // A non-finite target is refused before the vertex is touched.
    if (hidden || !finite(away, lateral))
        return false;
    // A move needs no dialog and always succeeds, so every accepted move re-sorts and emits.
    return editCurrent([&](LineData &v) {
        v.setAway(away);
        v.setLateral(lateral);
        return true;
    });
}

bool LineDoc::moveProfile(double away, double elevation)
{
    if (hidden || !finite(away, elevation))
        return false;
    return editCurrent([&](LineData &v) {
        v.setAway(away);
        v.setElevation(elevation);
        return true;
    });
}

bool LineDoc::isReversible()
{
    return true;
}

bool LineDoc::reverseLayer(double midAway)
{
    if (!std::isfinite(midAway))
        return false;    // would put every vertex nowhere
    for (auto &v : vertices) {
        // Mirrors about midAway and flips the side: with midAway 10, a vertex at away 4, lateral
        // 1.5 becomes away 16, lateral -1.5.
        v->setAway(2.0 * midAway - awayOf(*v));
        v->setLateral(-lateralOf(*v));
    }
    // Mirroring reverses the away order, so the vector is re-sorted and the first vertex becomes
    // current.
    VakRecords::sort(vertices);
    current = vertices.empty() ? nullptr : vertices.front().get();
    return true;
}

// --- drawing -------------------------------------------------------------

void LineDoc::rebuildLines(MapWidget *map)
{
    profilePoints.resize(qsizetype(vertices.size()));
    basePoints.resize(qsizetype(vertices.size()));
    int i = 0;
    for (const auto &v : vertices) {
        int x = 0, y = 0;
        map->modelToMap(awayOf(*v), elevationOf(*v), x, y);
        profilePoints.setPoint(i, x, y);
        map->modelToMap(awayOf(*v), lateralOf(*v), x, y);
        basePoints.setPoint(i, x, y);
        ++i;
    }
}

void LineDoc::drawLine(QPainter *p, const QPolygon &line)
{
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

void LineDoc::drawProfileSelection(QPainter *p, MapWidget *map)
{
    // Only a visible layer draws its squares; true selects the side view.
    if (!hidden)
        VakMarks::drawSquares(p, map, vertices, current, true);
}

void LineDoc::drawBaseSelection(QPainter *p, MapWidget *map)
{
    if (!hidden)
        VakMarks::drawSquares(p, map, vertices, current, false);
}
