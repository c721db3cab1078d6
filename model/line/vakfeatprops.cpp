/*
 * Wraps the FeatProps form. The getters read the name field, visibility box and width spin box
 * directly, while the colour is kept in lineColor and mirrored onto the swatch frame's palette.
 * getColor runs a colour dialog through the asker, and only an accepted, valid choice reaches
 * setLineColor.
 */
#include "vakfeatprops.h"
#include "asker.h"
#include "vaklayerprops.h"

#include <QColorDialog>

VakFeatProps::VakFeatProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : FeatProps(parent, name, modal, flags)
{
}

VakFeatProps::~VakFeatProps() = default;

QString VakFeatProps::getLayerName() const
{
    return editName->text();
}

bool VakFeatProps::getVisible() const
{
    return chkVisible->isChecked();
}

QColor VakFeatProps::getLineColor() const
{
    return lineColor;
}

int VakFeatProps::getLineWidth() const
{
    return spinWidth->value();
}

void VakFeatProps::getColor()
{
    QColorDialog dialog(this);
    dialog.setCurrentColor(lineColor);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    // An accepted dialog without a valid colour keeps the old one.
    if (chosen.isValid())
        setLineColor(chosen);
}

void VakFeatProps::setConnected(bool)
{
}

void VakFeatProps::setLayerName(QString name)
{
    editName->setText(name);
}

void VakFeatProps::setLineColor(QColor color)
{
    lineColor = color;
    QPalette pal = frmColor->palette();
    // The Window role sets the frame's background colour, which is what the swatch shows.
    pal.setColor(QPalette::Window, color);
    frmColor->setPalette(pal);
}

void VakFeatProps::setLineWidth(int width)
{
    spinWidth->setValue(width);
}

void VakFeatProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

void VakFeatProps::showEvent(QShowEvent *event)
{
    // The base class handles the event first, then the name field takes focus.
    FeatProps::showEvent(event);
    VakLayerProps::focusName(event, editName);
}
