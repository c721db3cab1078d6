/*
 * Builds the plan layer properties dialog from its generated form; languageChange applies its
 * texts again.
 */
#include "planprops.h"

#include "layoutfloor.h"

PlanProps::PlanProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // With no name given, the object keeps the name the form sets.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

PlanProps::~PlanProps() = default;

void PlanProps::languageChange()
{
    retranslateUi(this);
}
