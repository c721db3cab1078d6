/*
 * Sets up the generated properties form, names it (the name falls back to "ObstProps"), sets its
 * modality and translates it. The slots here only log a warning; VakObstProps overrides them.
 */
#include "obstprops.h"

#include "layoutfloor.h"

ObstProps::ObstProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // The widgets must exist before languageChange retranslates them.
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ObstProps"));
    setModal(modal);
    languageChange();
}

ObstProps::~ObstProps() = default;

void ObstProps::languageChange()
{
    retranslateUi(this);
}

void ObstProps::init()
{
    qWarning("ObstProps::init(): Not implemented yet!");
}

void ObstProps::updateValues(QWidget *)
{
    qWarning("ObstProps::updateValues(QWidget*): Not implemented yet!");
}

void ObstProps::setDiameter(int)
{
    qWarning("ObstProps::setDiameter(int): Not implemented yet!");
}

void ObstProps::setZone(int)
{
    qWarning("ObstProps::setZone(int): Not implemented yet!");
}
