#include "basemapview.h"

#include "vakprinting.h"

BaseMapView::BaseMapView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ReportView(parent, name, modal, f)
{
    txtView->setSearchPaths({QStringLiteral(".")});
}

BaseMapView::~BaseMapView() = default;

void BaseMapView::setText(QString html)
{
    shownHtml = html;
    txtView->setHtml(html);
}

void BaseMapView::print()
{
    accept();
}

void BaseMapView::publish()
{
    VakPrinting::publishPage(this, shownHtml, QStringLiteral("basemap"));
}
