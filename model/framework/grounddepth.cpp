/*
 * Guards a ground answer against NaN and infinity, and turns depths into whole millimetres.
 */
#include "grounddepth.h"

#include "vakdata.h"

#include <cmath>

double GroundDepth::answered(double ground)
{
    return std::isfinite(ground) ? ground : 0.0;
}

int GroundDepth::depthMmOf(double ground, double elevation)
{
    return VakData::roundInt(depthOf(ground, elevation) * 1000.0);
}
