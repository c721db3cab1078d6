/*
 * Keeps the plan layer's points and turns them into several outputs: the job file, DXF circles, a
 * CSV point export with depth, pitch, yaw and bearing columns, an HTML report, and screen markers.
 * It also answers a pipe's plan-point question from these points. It adds the entry, grade, exit
 * and critical points that the plan builder asks for. Every point created here goes through
 * makeRecord, so its ground questions reach the document's own getElevation signal.
 */
#include "plandoc.h"
#include "saturatedint.h"
#include "vakmarks.h"

#include <QBrush>
#include <QDataStream>
#include <QDate>
#include <QPainter>
#include <QPen>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

#include "mapwidget.h"
#include "tlessdata.h"
#include "vakpreferences.h"
#include "vakreport.h"
#include "vaktags.h"

namespace {

using GroundSignal = void (PlanData::*)(double, double &);

// A plan point as the answer to a plan-point question: position in whole
// millimetres, pitch and yaw as grades.
void copyInto(const PlanData &point, TLessData &pipe)
{
    // Values pass through whole millimetres and grades, so the pipe receives the point rounded to
    // those units, and the pipe is then marked modified.
    pipe.setAwayMm(point.getAwayMm());
    pipe.setLateralMm(point.getLateralMm());
    pipe.setElevationMm(point.getElevationMm());
    pipe.setPitchGrade(point.getPitchGrade());
    pipe.setYawGrade(point.getYawGrade());
    pipe.setModified(true);
}

} // namespace

PlanDoc::PlanDoc()
{
    title = tr("Plan");
}

PlanDoc::~PlanDoc() = default;

std::unique_ptr<PlanData> PlanDoc::makeRecord(double away, double lateral, double elevation)
{
    auto point = std::make_unique<PlanData>(away, lateral, elevation);
    // The cast selects PlanData's two-argument signal over the getElevation brought in from
    // VakData. Without this connection the point's ground question goes unanswered and counts as
    // ground 0.
    connect(point.get(), static_cast<GroundSignal>(&PlanData::getElevation), this, &PlanDoc::getElevation);
    return point;
}

std::unique_ptr<PlanData> PlanDoc::newRecordAt(double away, double lateral, double elevation)
{
    auto point = makeRecord(away, lateral, elevation);
    // Keeps the given elevation and derives the depth from the ground at that away.
    point->moveToElevation(elevation);
    return point;
}

void PlanDoc::recordMoved(PlanData &point, bool profile)
{
    // Only a side-view move changes the elevation, so only then is the depth derived again from
    // the new elevation.
    if (profile)
        point.moveToElevation(VakRecords::elevationOf(point));
}

const PlanData *PlanDoc::pointAt(int index) const
{
    // An index out of range gives nullptr instead of reaching records.at.
    if (index < 0 || index >= pointCount())
        return nullptr;
    return &records.at(std::size_t(index));
}

// --- Job file

bool PlanDoc::load(QDataStream &s)
{
    // Every version is read; only this one holds the punch-out flag.
    double version = 0.0;
    QString newTitle;
    qint32 newHidden = 0;
    List read;
    // Any version is accepted (the limit is infinity). Each record is six doubles, matching
    // PlanData::write.
    if (!readHeader(s, VakTags::Plan, std::numeric_limits<double>::infinity(), newTitle, newHidden, &version)
        || !readRecords(s, read, 6 * int(sizeof(double))))
        return false;
    const bool withPunchoness = version == RecordVersion;
    qint32 newPunchoness = 0;
    if (withPunchoness) {
        s >> newPunchoness;
        if (s.status() != QDataStream::Ok)
            return false;
    }

    // Nothing is applied until the header, the records and the optional flag have all been read,
    // so a failed load leaves the layer as it was.
    setTitle(newTitle);
    setHidden(newHidden != 0);
    records.takeRead(std::move(read));
    if (withPunchoness)
        setPunchoness(newPunchoness != 0);
    return true;
}

void PlanDoc::save(QDataStream &s)
{
    writeHeader(s, VakTags::Plan, RecordVersion);
    writeRecords(s);
    // The flag is written after the records, which is where load reads it for this version.
    s << qint32(punchoness ? 1 : 0);
}

void PlanDoc::saveDXF(QTextStream &s, int)
{
    for (const auto &p : records.items()) {
        double a, l, e;
        p->getAway(a);
        p->getLateral(l);
        p->getElevation(e);
        // Writes one circle of radius 1 per point on layer PLAN. Group 20 holds the elevation and
        // group 30 the negated lateral, the same axes as the pipe polylines.
        s << " 0 " << '\n' << "CIRCLE" << '\n' << " 8 " << '\n' << "PLAN" << '\n'
          << " 10 " << '\n' << a << '\n' << " 20 " << '\n' << e << '\n'
          << " 30 " << '\n' << -l << '\n' << " 40 " << '\n' << 1.0 << '\n';
    }
}

// --- Exports and report

QList<VakPointExport::Point> PlanDoc::exportPoints()
{
    int bearing = -1;
    // The bearing stays -1 unless a connected slot sets it. The value is added into every point's
    // bearing column.
    emit getBearing(bearing);
    QList<VakPointExport::Point> out;
    for (const auto &p : records.items()) {
        VakPointExport::Point point;
        p->getAway(point.away);
        p->getLateral(point.lateral);
        p->getElevation(point.elevation);
        point.extra = extraColumns(*p, bearing);
        out.append(point);
    }
    return out;
}

void PlanDoc::exportData()
{
    try {
        VakPointExport::exportPoints(title, exportPoints(), VakPointExport::FixedThree, extraColumnHeaders());
    } catch (...) {
        // Nothing was written; the layer is unchanged.
    }
}

QString PlanDoc::createReport(QString jobName)
{
    // Preferences are loaded again for each report, so units and formats follow the current
    // settings.
    VakPreferences prefs;
    prefs.load();
    const QString headings = VakReport::headings({tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation"),
                                                  tr("Depth"), tr("Pitch"), tr("Deflection")});
    QString rows;
    int index = 1;
    for (const auto &p : records.items()) {
        QString cells = VakReport::positionCells(index++, *p, prefs);
        // The depth, pitch and yaw cells follow in the order of the last three headings; yaw fills
        // the Deflection column.
        cells += VakReport::centredCell(prefs.formatLength(p->getDepthMm()));
        cells += VakReport::centredCell(prefs.formatPercent(p->getPitchGrade()));
        cells += VakReport::centredCell(prefs.formatPercent(p->getYawGrade()));
        rows += VakReport::row(cells);
    }
    return VakReport::frame(VakReport::Compact, title, jobName, prefs.formatDate(QDate::currentDate()), headings,
                            rows);
}

// --- Drawing

namespace {

// Pixel position of a point in the top view (away, lateral) or the side view
// (away, elevation).
QPoint pixelOf(const PlanData &point, MapWidget *map, bool side)
{
    double a, v;
    point.getAway(a);
    if (side)
        point.getElevation(v);
    else
        point.getLateral(v);
    int mx = 0, my = 0, px = 0, py = 0;
    map->modelToMap(a, v, mx, my);
    map->mapToScreen(mx, my, px, py);
    return {px, py};
}

} // namespace

void PlanDoc::drawMarkers(QPainter *p, MapWidget *map, bool side)
{
    if (hidden || !p || !map)
        return;
    const QImage &marker = markerImage();
    // Half sizes centre the 19 x 15 marker on the point, which means offsets of 9 and 7 pixels.
    const int w = marker.width() / 2;
    const int h = marker.height() / 2;
    map->useScreenXForm(p);
    // The marker is opaque: one outside the painter's window, or on the very
    // place of the one before, changes nothing and is skipped.
    const QRect window = p->window();
    QPoint last;
    bool any = false;
    for (const auto &point : records.items()) {
        const QPoint at = pixelOf(*point, map, side);
        // This coarse test drops far-off points before a rectangle is built around their pixel.
        if (!VakMarks::touchesWindow(p, at, std::max(w, h) + 1))
            continue;
        // The any flag keeps a first marker that falls at pixel (0, 0) from matching the default
        // value of last.
        if ((any && at == last) || !window.intersects(QRect(at.x() - w, at.y() - h, marker.width(), marker.height())))
            continue;
        last = at;
        any = true;
        p->drawImage(at.x() - w, at.y() - h, marker);
    }
    map->useMapXForm(p);
}

void PlanDoc::drawSelection(QPainter *p, MapWidget *map, bool side)
{
    const PlanData *current = records.current();
    if (hidden || !current || !p || !map)
        return;
    const QPoint at = pixelOf(*current, map, side);
    // A margin of 8 pixels covers the 8 x 8 square that is drawn around the point.
    if (!VakMarks::touchesWindow(p, at, 8))
        return;
    // Pen and brush are restored afterwards, so the caller's painter state is unchanged.
    const QPen pen = p->pen();
    const QBrush brush = p->brush();
    map->useScreenXForm(p);
    p->setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine));
    p->setBrush(QBrush(Qt::black, Qt::Dense3Pattern));
    p->drawRect(at.x() - 4, at.y() - 4, 8, 8);
    map->useMapXForm(p);
    p->setPen(pen);
    p->setBrush(brush);
}

void PlanDoc::drawProfile(QPainter *p, MapWidget *map)
{
    drawMarkers(p, map, true);
}

void PlanDoc::drawBase(QPainter *p, MapWidget *map)
{
    drawMarkers(p, map, false);
}

void PlanDoc::drawProfileSelection(QPainter *p, MapWidget *map)
{
    drawSelection(p, map, true);
}

void PlanDoc::drawBaseSelection(QPainter *p, MapWidget *map)
{
    drawSelection(p, map, false);
}

// --- Items

bool PlanDoc::canImport()
{
    return false;
}

bool PlanDoc::canExport()
{
    return false;
}

bool PlanDoc::reverseLayer(double x)
{
    // Once the base class has reversed the layer, each pitch changes sign along with the direction
    // of travel.
    if (!VakPointLayer::reverseLayer(x))
        return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        PlanData &p = records.at(i);
        double pitch;
        p.getPitch(pitch);
        p.setPitch(-pitch);
    }
    return true;
}

// --- Plan

void PlanDoc::updatePlan()
{
    updateFromDepths();
}

void PlanDoc::getPlanParameter(TLessData &pipe) const
{
    const auto &points = records.items();
    // A deleted, unmodified pipe gets the first point, or stays deleted when the plan is empty.
    if (pipe.isDeleted() && !pipe.isModified()) {
        if (points.empty()) {
            pipe.setDeleted(true);
        } else {
            copyInto(*points.front(), pipe);
            pipe.setDeleted(false);
        }
        return;
    }
    // A deleted, modified pipe gets the last point, but only when there are at least two points;
    // it is also a walkover unless punchoness is set.
    if (pipe.isDeleted()) {
        if (points.size() < 2) {
            pipe.setDeleted(true);
        } else {
            copyInto(*points.back(), pipe);
            pipe.setDeleted(false);
        }
        pipe.setWalkover(!punchoness);
        return;
    }
    const int away = pipe.getAwayMm();
    // Otherwise the pipe gets the first point, in list order, whose away exceeds its own. A pipe
    // at or past the last point is left unchanged.
    for (const auto &p : points) {
        if (p->getAwayMm() > away) {
            copyInto(*p, pipe);
            return;
        }
    }
}

QString PlanDoc::bearingText(double away, double lateral, int bearing)
{
    // An away of zero would divide by zero, so the bearing is returned as it is: 45 gives "45.0".
    if (away == 0.0)
        return QString::number(bearing) + QStringLiteral(".0");
    // Converts radians to degrees. For example, away 10 and lateral 10 at bearing 350 give 45 +
    // 350 = 395, which is folded to 35.0.
    double x = std::atan(lateral / away) * 57.29577951308232 + bearing;
    while (x < 0.0)
        x += 360.0;
    while (x > 360.0)
        x -= 360.0;
    return QString::number(x, 'f', 1);
}

QStringList PlanDoc::extraColumnHeaders()
{
    return {QStringLiteral("\"Depth_m\""), QStringLiteral("\"Pitch_rad\""), QStringLiteral("\"Yaw_rad\""),
            QStringLiteral("\"Bearing_deg\"")};
}

QStringList PlanDoc::extraColumns(const PlanData &point, int bearing)
{
    double a, l, d, p, y;
    point.getAway(a);
    point.getLateral(l);
    point.getDepth(d);
    point.getPitch(p);
    point.getYaw(y);
    // Three decimals give millimetres for depth and milliradians for pitch and yaw.
    return {QString::number(d, 'f', 3), QString::number(p, 'f', 3), QString::number(y, 'f', 3),
            bearingText(a, l, bearing)};
}

const QImage &PlanDoc::markerImage()
{
    static const QImage marker = [] {
        static const char *const rows[] = {
            "....###########....", "...###...a...###...", "..###....a....###..",
            ".###.....a.....###.", "###......a......###", "##...............##",
            "#.................#", "#aaaa.........aaaa#", "#.................#",
            "##...............##", "###......a......###", ".###.....a.....###.",
            "..###....a....###..", "...###...a...###...", "....###########....",
        };
        // Built once, on first use. '#' becomes black, 'a' red and every other character white,
        // over 19 x 15 pixels to match the row strings.
        QImage image(19, 15, QImage::Format_RGB32);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 19; ++x) {
                const char c = rows[y][x];
                image.setPixel(x, y, c == '#' ? qRgb(0, 0, 0) : c == 'a' ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
            }
        }
        return image;
    }();
    return marker;
}

void PlanDoc::setPunchoness(bool on)
{
    punchoness = on;
    // Emitted on every call, even when the value does not change.
    emit punchonessChanged();
}

void PlanDoc::addEntryPoint(int awayMm, int depthMm, int pitchGrade)
{
    auto point = makeRecord(0.0, 0.0, 0.0);
    point->setAway(awayMm * 0.001);
    // The away must be set before the depth, because setDepthMm derives the elevation from the
    // ground at the point's away.
    point->setDepthMm(depthMm);
    point->setPitchGrade(pitchGrade);
    records.insertSorted(std::move(point));
}

bool PlanDoc::addGradePoint(int distanceMm)
{
    if (records.empty())
        return false;
    const PlanData &first = records.at(0);
    const int grade = first.getPitchGrade();
    // The rise is grade x 0.00001 x distance in millimetres: grade 2000 over 100000 mm gives 2000
    // mm.
    const int rise = saturatedInt(grade * 0.00001 * distanceMm);
    auto point = makeRecord(0.0, 0.0, 0.0);
    // Both sums are widened to 64 bits before scaling, so a large away plus distance does not
    // overflow int.
    point->setAway(double(qint64(first.getAwayMm()) + distanceMm) * 0.001);
    // The far point keeps the grade's elevation and takes its depth from the ground there.
    point->moveToElevation(double(qint64(first.getElevationMm()) + rise) * 0.001);
    point->setPitchGrade(grade);
    records.insertSorted(std::move(point));
    return true;
}

void PlanDoc::addExitPoint(int distanceMm, int pitchGrade)
{
    // The exit's away counts from the first point's away, or from 0 on an empty plan. Depth 0 puts
    // the exit on the ground.
    const qint64 start = records.empty() ? 0 : records.at(0).getAwayMm();
    auto point = makeRecord(0.0, 0.0, 0.0);
    point->setAway(double(start + distanceMm) * 0.001);
    point->setDepthMm(0);
    point->setPitchGrade(pitchGrade);
    records.insertSorted(std::move(point));
}

bool PlanDoc::addPoint(bool edit, double away, double lateral, double elevation)
{
    try {
        auto point = newRecordAt(away, lateral, elevation);
        // A cancelled dialog drops the new point, so nothing is inserted and dataChanged is not
        // emitted.
        if (edit && !point->editItem())
            return false;
        records.insertSorted(std::move(point));
        emit dataChanged();
        return true;
    } catch (...) {
        return false;
    }
}
