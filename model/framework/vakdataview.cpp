/*
 * Runs the position dialog on millimetre values, showing them in metres or in feet and inches as
 * the preferences choose.
 */
#include "vakdataview.h"

#include "spinlength.h"
#include "vakpreferences.h"

VakDataView::VakDataView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : DataView(parent, name, modal, f)
    , prefs(new VakPreferences(this))
{
    // Units are set from the preferences before the boxes get their starting zeros.
    init();
    setAway(0);
    setLateral(0);
    setElevation(0);
}

VakDataView::~VakDataView() = default;

void VakDataView::init()
{
    prefs->load();
    const int units = prefs->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    iAway->setUnits(units);
    iLateral->setUnits(units);
    iElev->setUnits(units);
}

void VakDataView::setAway(int mm)
{
    iAway->setValue(mm);
}

void VakDataView::setElevation(int mm)
{
    iElev->setValue(mm);
}

void VakDataView::setLateral(int mm)
{
    iLateral->setValue(mm);
}

int VakDataView::away() const
{
    return iAway->value();
}

int VakDataView::lateral() const
{
    return iLateral->value();
}

int VakDataView::elevation() const
{
    return iElev->value();
}

void VakDataView::accept()
{
    // interpretText commits text still being typed, so away(), lateral() and elevation() return it
    // after the dialog closes.
    iAway->interpretText();
    iLateral->interpretText();
    iElev->interpretText();
    DataView::accept();
}
