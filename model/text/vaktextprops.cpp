/*
 * Gives the TextProps form accessors carrying the layer name through editName and visibility
 * through chkVisible; callers fill it before running and read it back after acceptance.
 */
#include "vaktextprops.h"
#include "vaklayerprops.h"

VakTextProps::VakTextProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : TextProps(parent, name, modal, flags)
{
}

VakTextProps::~VakTextProps() = default;

QString VakTextProps::getLayerName() const
{
    return editName->text();
}

void VakTextProps::setLayerName(const QString &name)
{
    editName->setText(name);
}

bool VakTextProps::getVisible() const
{
    return chkVisible->isChecked();
}

void VakTextProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

void VakTextProps::showEvent(QShowEvent *event)
{
    // QDialog's own show handling runs before the name field is focused.
    TextProps::showEvent(event);
    VakLayerProps::focusName(event, editName);
}
