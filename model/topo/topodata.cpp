/*
 * Runs all three point edits through one modal VakTopoEdit: each entry supplies starting
 * millimetres, and only on acceptance do the dialog's away, lateral and elevation replace the
 * point's own.
 */
#include "topodata.h"
#include "asker.h"
#include "vaktopoedit.h"

#include <memory>

TopoData::TopoData(double away, double lateral, double elevation)
    : VakData(away, lateral, elevation)
{
}

TopoData::~TopoData() = default;

bool TopoData::runDialog(int awayMm, int lateralMm, int elevationMm)
{
    auto dlg = std::make_unique<VakTopoEdit>(nullptr, "TopoEdit", true);
    dlg->setAway(awayMm);
    dlg->setLateral(lateralMm);
    dlg->setElevation(elevationMm);
    // Cancelling leaves the point untouched.
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    setAwayMm(dlg->getAway());
    setLateralMm(dlg->getLateral());
    setElevationMm(dlg->getElevation());
    return true;
}

bool TopoData::editItem()
{
    return runDialog(getAwayMm(), getLateralMm(), getElevationMm());
}

bool TopoData::editBase(double away, double lateral)
{
    return runDialog(truncateMm(away), truncateMm(lateral), getElevationMm());
}

bool TopoData::editProfile(double away, double elevation)
{
    // Side-view values are metres rounded to millimetres, e.g. away 2.0456 gives 2046; lateral
    // stays the point's own.
    return runDialog(roundInt(away * 1000.0), getLateralMm(), roundInt(elevation * 1000.0));
}
