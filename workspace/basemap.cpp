/*
 * Builds the top view as a VakMapFrame, passing false to it.
 */
#include "basemap.h"

BaseMap::BaseMap(QWidget *parent, const char *name)
    : VakMapFrame(parent, name, false)
{
}

BaseMap::~BaseMap() = default;
