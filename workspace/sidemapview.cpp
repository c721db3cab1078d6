#include "sidemapview.h"

#include "vakprinting.h"

SideMapView::SideMapView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ReportView(parent, name, modal, f)
{
    txtView->setSearchPaths({QStringLiteral(".")});
}

SideMapView::~SideMapView() = default;

void SideMapView::setText(QString html)
{
    shownHtml = html;
    txtView->setHtml(html);
}

void SideMapView::print()
{
    accept();
}

void SideMapView::publish()
{
    VakPrinting::publishPage(this, shownHtml, QStringLiteral("profilemap"));
}
