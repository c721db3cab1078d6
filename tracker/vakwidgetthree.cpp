/*
 * Forwards the page's Cancel as rejectPage(), which the wizard answers by closing the link and
 * rejecting the dialog.
 */
#include "vakwidgetthree.h"

VakWidgetThree::VakWidgetThree(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : wdgtThree(parent, name, flags)
{
}

VakWidgetThree::~VakWidgetThree() = default;

void VakWidgetThree::onContinue()
{
    qWarning("VakWidgetThree::onContinue() not yet implemented!");
}

void VakWidgetThree::onCancel()
{
    emit rejectPage();
}
