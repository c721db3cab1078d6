/*
 * Gives the topography properties form accessors for the layer name (editName), visibility
 * (chkVisible) and bearing (spinBearing); the caller fills them before running the dialog and
 * reads them back after acceptance.
 */
#include "vaktopoprops.h"

VakTopoProps::VakTopoProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : TopoProps(parent, name, modal, flags)
{
}

VakTopoProps::~VakTopoProps() = default;

void VakTopoProps::setLayerName(const QString &name)
{
    editName->setText(name);
}

QString VakTopoProps::getLayerName() const
{
    return editName->text();
}

void VakTopoProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

bool VakTopoProps::getVisible() const
{
    return chkVisible->isChecked();
}

void VakTopoProps::setBearing(int &degrees)
{
    spinBearing->setValue(degrees);
}

int VakTopoProps::getBearing() const
{
    return spinBearing->value();
}
