/*
 * Implements the first wizard page. The method is the window title of the tab shown, or empty when
 * no tab is current. Cancel and Next only re-emit as signals for the planner.
 */
#include "vakplanone.h"

VakPlanOne::VakPlanOne(QWidget *parent, const char *name, Qt::WindowFlags f)
    : PlanOne(parent, name, f)
{
}

VakPlanOne::~VakPlanOne() = default;

QString VakPlanOne::currentMethod() const
{
    QWidget *page = wizards->currentWidget();
    return page ? page->windowTitle() : QString();
}

void VakPlanOne::onCancel()
{
    emit requestCancel();
}

void VakPlanOne::onNext()
{
    emit requestNext();
}
