/*
 * Fills and reads the obstacle properties dialog. init loads the preferences, gives the diameter
 * and zone boxes inch or millimetre units and a floor of zero. The setters show stored
 * millimetres, even negative ones, and the getters return the box values in millimetres.
 */
#include "vakobstprops.h"
#include "vaklayerprops.h"
#include "spinlength.h"
#include "vakpreferences.h"

VakObstProps::VakObstProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ObstProps(parent, name, modal, flags)
    , prefs(std::make_unique<VakPreferences>())
{
    // Called here because it needs prefs, which is built only after the base constructor.
    init();
}

VakObstProps::~VakObstProps() = default;

void VakObstProps::init()
{
    prefs->load();
    // Sizes use a finer unit than point lengths: inches rather than feet and inches, millimetres
    // rather than metres.
    const int mode = prefs->isImperial() ? SpinLength::Inches : SpinLength::Millimetres;
    for (SpinLength *spin : {spinDiameter, spinZone}) {
        spin->setUnits(mode);
        // A size below nothing has no meaning; one read from a file is shown
        // as it is and kept unless the user edits its box.
        spin->setMinimum(0);
        spin->setValue(0);
    }
}

void VakObstProps::setLayerName(const QString &name)
{
    editName->setText(name);
}

QString VakObstProps::getLayerName() const
{
    return editName->text();
}

void VakObstProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

bool VakObstProps::getVisible() const
{
    return chkVisible->isChecked();
}

void VakObstProps::setDiameter(int mm)
{
    // showStored is used instead of setValue so that a stored size below the box's minimum of zero
    // is shown as it is.
    spinDiameter->showStored(mm);
}

void VakObstProps::setZone(int mm)
{
    spinZone->showStored(mm);
}

int VakObstProps::getDiameter() const
{
    return spinDiameter->value();
}

int VakObstProps::getZone() const
{
    return spinZone->value();
}

void VakObstProps::showEvent(QShowEvent *event)
{
    ObstProps::showEvent(event);
    // Runs after the base handler, once the dialog is being shown, so the name field can take
    // focus.
    VakLayerProps::focusName(event, editName);
}
