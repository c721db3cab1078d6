#include "vakfeatprops.h"
#include "vaklayerprops.h"

#include <QColorDialog>

namespace {
VakFeatProps::ColorChooser &chooser()
{
    static VakFeatProps::ColorChooser c;
    return c;
}
} // namespace

VakFeatProps::VakFeatProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : FeatProps(parent, name, modal, flags)
{
}

VakFeatProps::~VakFeatProps() = default;

void VakFeatProps::setColorChooser(ColorChooser c)
{
    chooser() = std::move(c);
}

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
    const QColor chosen = chooser() ? chooser()(lineColor, this) : QColorDialog::getColor(lineColor, this);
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
    FeatProps::showEvent(event);
    VakLayerProps::focusName(editName);
}
