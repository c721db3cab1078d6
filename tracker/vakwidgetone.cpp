/*
 * Turns the page's Continue and Cancel buttons into the signals the wizard listens for.
 */
#include "vakwidgetone.h"

VakWidgetOne::VakWidgetOne(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : wdgtOne(parent, name, flags)
{
}

VakWidgetOne::~VakWidgetOne() = default;

void VakWidgetOne::onContinue()
{
    emit nextPage();
}

void VakWidgetOne::onCancel()
{
    emit rejectPage();
}
