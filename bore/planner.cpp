/*
 * Builds the bore-planning wizard dialog from its generated form and gives it its translated
 * window title.
 */
#include "planner.h"

Planner::Planner(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Bore Planning Wizard"));
    setModal(modal);
    // Called once here so the window title is set from the start and not only after a language
    // switch.
    languageChange();
}

Planner::~Planner() = default;

void Planner::languageChange()
{
    retranslateUi(this);
    // The title is set after retranslateUi, so it replaces any window title the form carries.
    setWindowTitle(tr("Bore Planning Wizard"));
}

void Planner::processCancel()
{
    qWarning("Planner::processCancel(): Not implemented yet!");
}

void Planner::processAccept()
{
    qWarning("Planner::processAccept(): Not implemented yet!");
}

void Planner::processPageOne()
{
    qWarning("Planner::processPageOne(): Not implemented yet!");
}

void Planner::processPageTwo()
{
    qWarning("Planner::processPageTwo(): Not implemented yet!");
}

void Planner::processPageThree()
{
    qWarning("Planner::processPageThree(): Not implemented yet!");
}
