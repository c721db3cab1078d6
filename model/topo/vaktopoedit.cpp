/*
 * Drives the survey point form's three SpinLength boxes: init, run by the constructor, sets
 * feet-and-inches or metres from freshly loaded preferences and zeroes each box; callers then set
 * millimetres and read them back after acceptance.
 */
#include "vaktopoedit.h"
#include "spinlength.h"
#include "vakpreferences.h"

VakTopoEdit::VakTopoEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : TopoEdit(parent, name, modal, flags)
    , prefs(std::make_unique<VakPreferences>())
{
    // In this constructor the call reaches VakTopoEdit::init, not the base version.
    init();
}

VakTopoEdit::~VakTopoEdit() = default;

void VakTopoEdit::init()
{
    prefs->load();
    const int mode = prefs->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *spin : {spinAway, spinLateral, spinElevation}) {
        spin->setUnits(mode);
        spin->setValue(0);
    }
}

void VakTopoEdit::setAway(int mm)
{
    spinAway->setValue(mm);
}

void VakTopoEdit::setElevation(int mm)
{
    spinElevation->setValue(mm);
}

void VakTopoEdit::setLateral(int mm)
{
    spinLateral->setValue(mm);
}

int VakTopoEdit::getAway() const
{
    return spinAway->value();
}

int VakTopoEdit::getLateral() const
{
    return spinLateral->value();
}

int VakTopoEdit::getElevation() const
{
    return spinElevation->value();
}
