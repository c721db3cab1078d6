#include "vakjobprops.h"

VakJobProps::VakJobProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : JobProps(parent, name, modal, f)
{
}

VakJobProps::~VakJobProps() = default;
