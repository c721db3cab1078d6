/*
 * Implements one plan point. The position comes from VakData, while depth, pitch and yaw are kept
 * here. Setting the depth recomputes the elevation, and moving the elevation recomputes the depth,
 * both against the ground that groundAt gets by emitting getElevation. The dialog helpers convert
 * between these doubles and the millimetre and grade integers the plan point dialog works in.
 */
#include "plandata.h"

#include <cmath>
#include <memory>

#include "asker.h"
#include "grounddepth.h"
#include "vakplanedit.h"

PlanData::PlanData(double away, double lateral, double elevation)
    : QObject(nullptr)
    , VakData(away, lateral, elevation)
{
}

void PlanData::copy(const PlanData &other)
{
    VakData::copy(other);
    depth = other.depth;
    pitch = other.pitch;
    yaw = other.yaw;
}

bool PlanData::isFinite() const
{
    return VakData::isFinite() && std::isfinite(depth) && std::isfinite(pitch) && std::isfinite(yaw);
}

QDataStream &PlanData::read(QDataStream &s)
{
    double a = 0.0, l = 0.0, e = 0.0, p = 0.0, d = 0.0, y = 0.0;
    s >> a >> l >> e >> p >> d >> y;
    // The fields are assigned only after all six values have been read without error, so a short
    // stream leaves the point as it was.
    if (s.status() != QDataStream::Ok)
        return s;
    away = a;
    lateral = l;
    elevation = e;
    pitch = p;
    depth = d;
    yaw = y;
    return s;
}

QDataStream &PlanData::write(QDataStream &s) const
{
    s << away << lateral << elevation << pitch << depth << yaw;
    return s;
}

double PlanData::groundAt(double awayMetres)
{
    return GroundDepth::groundAt(awayMetres, [this](double a, double &ground) { emit getElevation(a, ground); });
}

void PlanData::setDepth(double d)
{
    depth = d;
    elevation = GroundDepth::elevationOf(groundAt(away), d);
}

void PlanData::setDepthMm(int mm)
{
    setDepth(mm * 0.001);
}

void PlanData::moveToElevation(double e)
{
    elevation = e;
    depth = GroundDepth::depthOf(groundAt(away), e);
}

void PlanData::moveToElevationMm(int mm)
{
    moveToElevation(mm * 0.001);
}

int PlanData::angleToGrade(double angle)
{
    // For example, an angle whose tangent is 0.24 gives 24000.
    return roundInt(std::tan(angle) * 100000.0);
}

double PlanData::gradeToAngle(int grade)
{
    // atan2 with x = 1 is atan(grade / 100000), so 24000 gives atan(0.24).
    return std::atan2(grade * 0.00001, 1.0);
}

bool PlanData::runDialog(int awayMm, int lateralMm, int depthMm, int pitchGrade, int yawGrade)
{
    // The unique_ptr owns the dialog, so it is destroyed on every return path.
    auto dialog = std::make_unique<VakPlanEdit>(nullptr, nullptr, true);
    dialog->setAway(awayMm);
    dialog->setLateral(lateralMm);
    dialog->setDepth(depthMm);
    dialog->setPitch(pitchGrade);
    dialog->setYaw(yawGrade);
    if (Asker::user().run(dialog.get()) != QDialog::Accepted)
        return false;
    setAwayMm(dialog->getAway());
    setLateralMm(dialog->getLateral());
    // The away is set before the depth on purpose: setDepthMm derives the elevation from the
    // ground at the away just stored.
    setDepthMm(dialog->getDepth());
    setPitchGrade(dialog->getPitch());
    setYawGrade(dialog->getYaw());
    return true;
}

bool PlanData::editItem()
{
    return runDialog(getAwayMm(), getLateralMm(), getDepthMm(), getPitchGrade(), getYawGrade());
}

bool PlanData::editBase(double a, double l)
{
    return runDialog(roundInt(a * 1000.0), roundInt(l * 1000.0), getDepthMm(), getPitchGrade(), getYawGrade());
}

bool PlanData::editProfile(double a, double e)
{
    // The side view supplies an elevation, so the preset depth is derived from the ground at the
    // clicked away rather than taken from the point's own depth.
    return runDialog(roundInt(a * 1000.0), getLateralMm(), GroundDepth::depthMmOf(groundAt(a), e), getPitchGrade(),
                     getYawGrade());
}
