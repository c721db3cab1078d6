/*
 * Edits one plan point, with each value held in its own spin box. The setters and getters pass
 * straight through to those boxes. The constructor runs init, which loads the preferences, gives
 * the away, lateral and depth boxes their units and zeroes all five boxes, so calling init again
 * also clears the point.
 */
#include "vakplanedit.h"

#include "spinangle.h"
#include "spinlength.h"
#include "vakpreferences.h"

VakPlanEdit::VakPlanEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : PlanEdit(parent, name, modal, f)
    , preferences(std::make_unique<VakPreferences>())
{
    init();
}

VakPlanEdit::~VakPlanEdit() = default;

void VakPlanEdit::init()
{
    preferences->load();
    // One unit choice covers all three length boxes. Pitch and yaw take no units.
    const int mode = preferences->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *spin : {spinAway, spinLateral, spinDepth}) {
        spin->setUnits(mode);
        spin->setValue(0);
    }
    spinPitch->setValue(0);
    spinYaw->setValue(0);
}

void VakPlanEdit::setPitch(int grade)
{
    spinPitch->setValue(grade);
}

void VakPlanEdit::setYaw(int grade)
{
    spinYaw->setValue(grade);
}

void VakPlanEdit::setAway(int mm)
{
    spinAway->setValue(mm);
}

void VakPlanEdit::setDepth(int mm)
{
    spinDepth->setValue(mm);
}

void VakPlanEdit::setLateral(int mm)
{
    spinLateral->setValue(mm);
}

int VakPlanEdit::getAway() const
{
    return spinAway->value();
}

int VakPlanEdit::getLateral() const
{
    return spinLateral->value();
}

int VakPlanEdit::getDepth() const
{
    return spinDepth->value();
}

int VakPlanEdit::getPitch() const
{
    return spinPitch->value();
}

int VakPlanEdit::getYaw() const
{
    return spinYaw->value();
}
