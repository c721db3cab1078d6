#include "vakunitsettings.h"

VakUnitSettings::VakUnitSettings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : UnitsSettings(parent, name, modal, f)
{
}

VakUnitSettings::~VakUnitSettings() = default;

void VakUnitSettings::setUnits(int units)
{
    cmboLength->setCurrentIndex(units);
}

int VakUnitSettings::getUnits() const
{
    return cmboLength->currentIndex();
}

void VakUnitSettings::setPrecision(int decimals)
{
    spinPrecision->setValue(decimals);
}

int VakUnitSettings::getPrecision() const
{
    return spinPrecision->value();
}
