/*
 * Implements the point record: exact comparisons and ordering, the 1 m near tests, stream reading
 * and writing, millimetre rounding, and the position dialog. The three edit methods all go through
 * one helper. It shows the dialog on millimetre values and writes the boxes back only when the
 * user accepts.
 */
#include "vakdata.h"

#include "asker.h"
#include "saturatedint.h"
#include "vakdataview.h"

#include <QtGlobal>

#include <cmath>
#include <memory>

VakData::VakData(double away, double lateral, double elevation)
    : away(away)
    , lateral(lateral)
    , elevation(elevation)
{
}

VakData::~VakData() = default;

void VakData::copy(const VakData &other)
{
    away = other.away;
    lateral = other.lateral;
    elevation = other.elevation;
}

bool VakData::isFinite() const
{
    return std::isfinite(away) && std::isfinite(lateral) && std::isfinite(elevation);
}

bool VakData::isEqual(const VakData &other) const
{
    return away == other.away && lateral == other.lateral && elevation == other.elevation;
}

bool VakData::isLess(const VakData &other) const
{
    if (away != other.away)
        return away < other.away;
    if (elevation != other.elevation)
        return elevation < other.elevation;
    return lateral < other.lateral;
}

QDataStream &VakData::read(QDataStream &s)
{
    double a = 0.0;
    double l = 0.0;
    double e = 0.0;
    s >> a >> l >> e;
    // Values are read into locals first, so a stream that runs short or fails changes none of the
    // three fields.
    if (s.status() == QDataStream::Ok) {
        away = a;
        lateral = l;
        elevation = e;
    }
    return s;
}

QDataStream &VakData::write(QDataStream &s) const
{
    s << away << lateral << elevation;
    return s;
}

bool VakData::isNearAway(double v) const
{
    // Squaring the difference tests |d| < 1 without fabs; a NaN on either side makes the test
    // false.
    const double d = away - v;
    return d * d < 1.0;
}

bool VakData::isNearLateral(double v) const
{
    const double d = lateral - v;
    return d * d < 1.0;
}

bool VakData::isNearElevation(double v) const
{
    const double d = elevation - v;
    return d * d < 1.0;
}

int VakData::roundInt(double x)
{
    // For 2.5 the floor is 2 and the fraction 0.5, giving 3; for -0.4 the floor is -1 and the
    // fraction 0.6, giving 0.
    const double f = std::floor(x);
    return saturatedInt(x - f >= 0.5 ? f + 1.0 : f);
}

int VakData::truncateMm(double metres)
{
    return saturatedInt(metres * 1000.0);
}

int VakData::compare(const VakData &a, const VakData &b)
{
    if (a.isEqual(b))
        return 0;
    if (a.isLess(b))
        return -1;
    return 1;
}

namespace {
// Runs the position dialog on the given millimetres; on OK the record takes
// the three boxes.
bool runPositionDialog(VakData &record, int away, int lateral, int elevation)
{
    // The dialog has no parent and is owned by the unique_ptr, so it is deleted on both returns.
    auto view = std::make_unique<VakDataView>(nullptr, nullptr, true);
    view->setAway(away);
    view->setLateral(lateral);
    view->setElevation(elevation);
    if (Asker::user().run(view.get()) != QDialog::Accepted)
        return false;
    record.setAwayMm(view->away());
    record.setLateralMm(view->lateral());
    record.setElevationMm(view->elevation());
    return true;
}
} // namespace

bool VakData::editItem()
{
    return runPositionDialog(*this, getAwayMm(), getLateralMm(), getElevationMm());
}

bool VakData::editBase(double away, double lateral)
{
    // Clicked positions are truncated to millimetres, while the kept elevation is rounded as
    // editItem does.
    return runPositionDialog(*this, truncateMm(away), truncateMm(lateral), getElevationMm());
}

bool VakData::editProfile(double away, double elevation)
{
    return runPositionDialog(*this, truncateMm(away), getLateralMm(), truncateMm(elevation));
}
