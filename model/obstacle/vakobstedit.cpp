/*
 * Fills and reads the point form's three length boxes in millimetres. init loads the preferences
 * and sets every box to feet and inches or to metres, with a value of zero. The setters and
 * getters pass millimetres straight through to the boxes.
 */
#include "vakobstedit.h"
#include "spinlength.h"
#include "vakpreferences.h"

VakObstEdit::VakObstEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ObstEdit(parent, name, modal, flags)
    , prefs(std::make_unique<VakPreferences>())
{
    // init runs here and not in the base constructor, because it uses prefs, which exists only
    // once the member initializers have run.
    init();
}

VakObstEdit::~VakObstEdit() = default;

void VakObstEdit::init()
{
    prefs->load();
    const int mode = prefs->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *spin : {spinAway, spinLateral, spinDepth}) {
        spin->setUnits(mode);
        spin->setValue(0);
    }
}

void VakObstEdit::setAway(int mm)
{
    spinAway->setValue(mm);
}

void VakObstEdit::setLateral(int mm)
{
    spinLateral->setValue(mm);
}

void VakObstEdit::setDepth(int mm)
{
    spinDepth->setValue(mm);
}

int VakObstEdit::getAway() const
{
    return spinAway->value();
}

int VakObstEdit::getLateral() const
{
    return spinLateral->value();
}

int VakObstEdit::getDepth() const
{
    return spinDepth->value();
}
