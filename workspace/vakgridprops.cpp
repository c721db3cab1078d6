/*
 * Shows the grid spacing in the unit system from the preferences, which it owns and reloads on
 * init(); the spacing starts at 5000 mm.
 */
#include "vakgridprops.h"

#include "spinlength.h"
#include "vakpreferences.h"

VakGridProps::VakGridProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : GridProps(parent, name, modal, f), prefs(new VakPreferences)
{
    prefs->load();
    applyUnits();
    gridSize->setValue(5000);
}

VakGridProps::~VakGridProps()
{
    delete prefs;
}

void VakGridProps::applyUnits()
{
    gridSize->setUnits(prefs->isImperial() ? SpinLength::FeetInches : SpinLength::Metres);
}

void VakGridProps::init()
{
    // Reloading lets a preference change made since construction switch the units.
    prefs->load();
    applyUnits();
}

void VakGridProps::setSize(int mm)
{
    gridSize->setValue(mm);
}

int VakGridProps::getSize() const
{
    return gridSize->value();
}
