/*
 * Holds one obstacle point, adding a depth to the VakData position and tying it to the elevation
 * through the ground height. groundAt gets that height by emitting getElevation for whatever slot
 * is connected. setDepth derives the elevation from the depth, and setElevation derives the depth
 * from the elevation, both at the point's current away. The edit methods feed runDialog millimetre
 * values, and on OK it stores away and lateral before the depth, so the ground is taken at the new
 * away.
 */
#include "obstdata.h"
#include "asker.h"
#include "grounddepth.h"
#include "vakobstedit.h"

#include <cmath>
#include <memory>

ObstData::ObstData(double away, double lateral, double elevation)
    : QObject(nullptr)
    , VakData(away, lateral, elevation)
{
}

ObstData::~ObstData() = default;

void ObstData::copy(const ObstData &other)
{
    VakData::copy(other);
    depth = other.depth;
}

QDataStream &ObstData::read(QDataStream &s)
{
    double a = 0.0, l = 0.0, e = 0.0, d = 0.0;
    s >> a >> l >> e >> d;
    if (s.status() != QDataStream::Ok)
        return s;
    away = a;
    lateral = l;
    elevation = e;
    depth = d;
    return s;
}

QDataStream &ObstData::write(QDataStream &s) const
{
    s << away << lateral << elevation << depth;
    return s;
}

double ObstData::groundAt(double awayMetres)
{
    // The lambda emits the signal with ground by reference, so a connected slot writes the answer
    // straight into it.
    return GroundDepth::groundAt(awayMetres, [this](double a, double &ground) { emit getElevation(a, ground); });
}

void ObstData::setDepth(double d)
{
    depth = d;
    // The depth is stored first, and the elevation follows from the ground at the current away.
    elevation = GroundDepth::elevationOf(groundAt(away), d);
}

void ObstData::setElevation(double e)
{
    // The depth is worked out from the ground at the current away before the new elevation is
    // stored.
    depth = GroundDepth::depthOf(groundAt(away), e);
    elevation = e;
}

bool ObstData::runDialog(int awayMm, int lateralMm, int depthMm)
{
    auto dialog = std::make_unique<VakObstEdit>(nullptr, "ObstEdit", true);
    dialog->setAway(awayMm);
    dialog->setLateral(lateralMm);
    dialog->setDepth(depthMm);
    if (Asker::user().run(dialog.get()) != QDialog::Accepted)
        return false;
    setAwayMm(dialog->getAway());
    setLateralMm(dialog->getLateral());
    // Millimetres become metres, so 1200 gives 1.2. Called after setAwayMm, the depth applies at
    // the new away.
    setDepth(dialog->getDepth() * 0.001);
    return true;
}

bool ObstData::editItem()
{
    return runDialog(getAwayMm(), getLateralMm(), getDepthMm());
}

bool ObstData::editBase(double a, double l)
{
    // Metres are rounded to whole millimetres, so 2.3456 becomes 2346.
    return runDialog(roundInt(a * 1000.0), roundInt(l * 1000.0), getDepthMm());
}

bool ObstData::editProfile(double a, double e)
{
    // The depth is measured below the ground at the clicked away, not at the point's stored away.
    return runDialog(roundInt(a * 1000.0), getLateralMm(), GroundDepth::depthMmOf(groundAt(a), e));
}
