/*
 * The side view adds nothing of its own; the map frame base, built with true, does the work.
 */
#include "profilemap.h"

ProfileMap::ProfileMap(QWidget *parent, const char *name)
    : VakMapFrame(parent, name, true)
{
}

ProfileMap::~ProfileMap() = default;
