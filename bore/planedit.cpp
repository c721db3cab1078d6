/*
 * Builds the plan-point dialog from its generated form, names it, sets whether it is modal, and
 * lets languageChange apply the form's translated texts again.
 */
#include "planedit.h"

#include "layoutfloor.h"

PlanEdit::PlanEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // Without a name from the caller the object is called "PlanEdit"; a given name is read as
    // Latin-1.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PlanEdit"));
    setModal(modal);
}

PlanEdit::~PlanEdit() = default;

void PlanEdit::languageChange()
{
    // retranslateUi sets every text the form defines, so a text set in code after setupUi would be
    // replaced here.
    retranslateUi(this);
}

void PlanEdit::init()
{
    qWarning("PlanEdit::init(): Not implemented yet!");
}

void PlanEdit::setPitch(int)
{
    qWarning("PlanEdit::setPitch(int): Not implemented yet!");
}

void PlanEdit::setYaw(int)
{
    qWarning("PlanEdit::setYaw(int): Not implemented yet!");
}

void PlanEdit::setAway(int)
{
    qWarning("PlanEdit::setAway(int): Not implemented yet!");
}

void PlanEdit::setDepth(int)
{
    qWarning("PlanEdit::setDepth(int): Not implemented yet!");
}

void PlanEdit::setLateral(int)
{
    qWarning("PlanEdit::setLateral(int): Not implemented yet!");
}
