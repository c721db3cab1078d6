/*
 * Builds the topography properties form from generated widgets, named "TopoProps" unless a name is
 * given, with the requested modality and translated texts.
 */
#include "topoprops.h"

#include "layoutfloor.h"

TopoProps::TopoProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TopoProps"));
    setModal(modal);
    languageChange();
}

TopoProps::~TopoProps() = default;

void TopoProps::languageChange()
{
    retranslateUi(this);
}
