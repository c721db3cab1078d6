/*
 * Job properties dialog: on each show, after the base handling, VakLayerProps::focusName gets the
 * event and the name field.
 */
#include "vakjobprops.h"

#include "vaklayerprops.h"

VakJobProps::VakJobProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : JobProps(parent, name, modal, f)
{
}

VakJobProps::~VakJobProps() = default;

void VakJobProps::showEvent(QShowEvent *event)
{
    JobProps::showEvent(event);
    VakLayerProps::focusName(event, editName);
}
