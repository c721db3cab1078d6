/*
 * Constructs the About box through its base; it adds no behaviour.
 */
#include "vakabout.h"

VakAbout::VakAbout(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : About(parent, name, modal, f)
{
}

VakAbout::~VakAbout() = default;
