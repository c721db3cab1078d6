/*
 * Passes a vertex's coordinates straight to VakData; nothing else is stored.
 */
#include "linedata.h"

LineData::LineData(double away, double lateral, double elevation)
    : VakData(away, lateral, elevation)
{
}

LineData::~LineData() = default;
