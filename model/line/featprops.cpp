/*
 * Builds the line feature properties form from its generated interface, with a default object name
 * and the requested modality, and wires the colour button to the getColor slot.
 */
#include "featprops.h"

#include "layoutfloor.h"

#include <QtGlobal>

FeatProps::FeatProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("FeatProps"));
    setModal(modal);
    // getColor is virtual, so a subclass's colour chooser runs when the button is clicked.
    connect(bttnColor, &QToolButton::clicked, this, &FeatProps::getColor);
    languageChange();
}

FeatProps::~FeatProps() = default;

void FeatProps::getColor()
{
    qWarning("FeatProps::getColor(): Not implemented yet!");
}

void FeatProps::setConnected(bool)
{
    qWarning("FeatProps::setConnected(bool): Not implemented yet!");
}

void FeatProps::setLayerName(QString)
{
    qWarning("FeatProps::setLayerName(QString): Not implemented yet!");
}

void FeatProps::setLineColor(QColor)
{
    qWarning("FeatProps::setLineColor(QColor): Not implemented yet!");
}

void FeatProps::setLineWidth(int)
{
    qWarning("FeatProps::setLineWidth(int): Not implemented yet!");
}

void FeatProps::setLayerVisible(bool)
{
    qWarning("FeatProps::setLayerVisible(bool): Not implemented yet!");
}

void FeatProps::languageChange()
{
    retranslateUi(this);
}
