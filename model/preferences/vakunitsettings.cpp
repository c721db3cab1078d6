#include "vakunitsettings.h"

#include <QSpinBox>

#include <algorithm>

VakUnitSettings::VakUnitSettings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : UnitsSettings(parent, name, modal, f)
{
    // The form's least size for the precision box is lower than the box
    // itself (16 px): a set least size takes the place of the widget's own
    // in the layout, which then squeezes the box to fit the form's size.
    // The box keeps at least its own height, as the units box above it does.
    spinPrecision->setMinimumHeight(std::max(spinPrecision->minimumHeight(), spinPrecision->sizeHint().height()));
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
