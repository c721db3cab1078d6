/*
 * Maps the image layer's name and visibility onto the form's name field and Visible box, and
 * focuses the name each time the dialog is shown.
 */
#include "vakimageprops.h"
#include "vaklayerprops.h"

VakImageProps::VakImageProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ImageProps(parent, name, modal, flags)
{
}

VakImageProps::~VakImageProps() = default;

QString VakImageProps::getLayerName() const
{
    return editName->text();
}

void VakImageProps::setLayerName(const QString &name)
{
    editName->setText(name);
}

bool VakImageProps::getVisible() const
{
    return chkVisible->isChecked();
}

void VakImageProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

void VakImageProps::init()
{
    qWarning("VakImageProps::init() not yet implemented!");
}

void VakImageProps::showEvent(QShowEvent *event)
{
    // The base show handling runs first, and only then is the focus set.
    ImageProps::showEvent(event);
    VakLayerProps::focusName(event, editName);
}
