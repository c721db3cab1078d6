/*
 * Turns Continue and Cancel into the signals on which the wizard opens the port or gives up.
 */
#include "vakwidgettwo.h"

VakWidgetTwo::VakWidgetTwo(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : wdgtTwo(parent, name, flags)
{
}

VakWidgetTwo::~VakWidgetTwo() = default;

void VakWidgetTwo::onContinue()
{
    emit nextPage();
}

void VakWidgetTwo::onCancel()
{
    emit rejectPage();
}
