/*
 * Side-view report page preview built on MapPageView with the picture profilemap.png.
 */
#include "sidemapview.h"

SideMapView::SideMapView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : MapPageView(QStringLiteral("profilemap.png"), parent, name, modal, f)
{
}

SideMapView::~SideMapView() = default;
