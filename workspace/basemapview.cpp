/*
 * Gives MapPageView the picture "basemap.png" and passes every other constructor argument through
 * unchanged.
 */
#include "basemapview.h"

BaseMapView::BaseMapView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : MapPageView(QStringLiteral("basemap.png"), parent, name, modal, f)
{
}

BaseMapView::~BaseMapView() = default;
