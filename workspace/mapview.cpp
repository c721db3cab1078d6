#include "mapview.h"

#include "basemap.h"
#include "mapwidget.h"
#include "profilemap.h"

#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

MapView::MapView(QWidget *parent, const char *name)
    : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 100);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    tabWidget = new QTabWidget(this);
    tabWidget->setTabPosition(QTabWidget::South);
    tabWidget->setTabShape(QTabWidget::Rounded);
    box->addWidget(tabWidget);
    bmap = new BaseMap(this, "bmap");
    pmap = new ProfileMap(this, "pmap");
    tabWidget->addTab(bmap, tr("Top"));
    tabWidget->addTab(pmap, tr("Side"));
    tabWidget->setCurrentIndex(1);

    connect(bmap, &VakMapFrame::mouseStart, this, &MapView::baseMouseDown);
    connect(pmap, &VakMapFrame::mouseStart, this, &MapView::profileMouseDown);
    connect(bmap, &VakMapFrame::mouseStop, this, &MapView::baseMouseUp);
    connect(pmap, &VakMapFrame::mouseStop, this, &MapView::profileMouseUp);
    connect(bmap, &VakMapFrame::mouseMoved, this, &MapView::baseMouseMoved);
    connect(pmap, &VakMapFrame::mouseMoved, this, &MapView::profileMouseMoved);
    connect(bmap, &VakMapFrame::onDraw, this, &MapView::onDrawBase);
    connect(pmap, &VakMapFrame::onDraw, this, &MapView::onDrawProfile);
    connect(bmap, &VakMapFrame::onPrint, this, &MapView::onPrintBase);
    connect(pmap, &VakMapFrame::onPrint, this, &MapView::onPrintProfile);
    connect(bmap, &VakMapFrame::defaultScale, this, &MapView::defaultScale);
    connect(pmap, &VakMapFrame::defaultScale, this, &MapView::defaultScale);
}

MapView::~MapView() = default;

VakMapFrame *MapView::currentMap() const
{
    return tabWidget->currentWidget() == bmap ? static_cast<VakMapFrame *>(bmap) : static_cast<VakMapFrame *>(pmap);
}

VakMapFrame *MapView::otherMap() const
{
    return currentMap() == bmap ? static_cast<VakMapFrame *>(pmap) : static_cast<VakMapFrame *>(bmap);
}

int MapView::zoomPercent()
{
    const double v = pmap->visibleWidth();
    if (v == 0)
        return 0;
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    emit getMaxExtents(a0, l0, e0, a1, l1, e1);
    const double p = (a1 - a0) / v * 100.0;
    if (!std::isfinite(p) || std::abs(p) >= 2147483647.0)
        return 0;
    int n = int(p);
    if (std::trunc((p - n) * 100000.0) > 49999)
        ++n;
    return n;
}

void MapView::publishZoom()
{
    emit showScale(zoomPercent());
}

void MapView::showGrid(bool on)
{
    bmap->mapCanvas()->setGridShown(on);
    pmap->mapCanvas()->setGridShown(on);
}

void MapView::panTo(double away, double lateral, double elevation)
{
    bmap->panTo(away, lateral);
    pmap->panTo(away, elevation);
}

void MapView::panN() { currentMap()->panN(); }
void MapView::panS() { currentMap()->panS(); }

void MapView::panW()
{
    bmap->panW();
    pmap->panW();
}

void MapView::panE()
{
    bmap->panE();
    pmap->panE();
}

void MapView::panSW()
{
    currentMap()->panSW();
    otherMap()->panW();
}

void MapView::panSE()
{
    currentMap()->panSE();
    otherMap()->panE();
}

void MapView::panNE()
{
    currentMap()->panNE();
    otherMap()->panE();
}

void MapView::panNW()
{
    currentMap()->panNW();
    otherMap()->panW();
}

void MapView::setScale(int n)
{
    bmap->setMapScale(n);
    pmap->setMapScale(n);
    publishZoom();
}

void MapView::setScale(double n)
{
    bmap->setMapScale(n);
    pmap->setMapScale(n);
    publishZoom();
}

void MapView::setGrid(int mapUnits)
{
    bmap->setGridSize(mapUnits);
    pmap->setGridSize(mapUnits);
}

void MapView::setMouseCursor(QCursor &cursor)
{
    bmap->setMapCursor(cursor);
    pmap->setMapCursor(cursor);
}

void MapView::refreshScreen()
{
    currentMap()->refreshScreen();
    publishZoom();
}

void MapView::zoomToExtent(double minAway, double minLateral, double minElevation,
                           double maxAway, double maxLateral, double maxElevation)
{
    bmap->zoomToExtent(minAway, minLateral, maxAway, maxLateral);
    pmap->zoomToExtent(minAway, minElevation, maxAway, maxElevation);
    publishZoom();
}

void MapView::defaultScale(int &n)
{
    // The scale number that fits the job's away extent into the side view.
    n = 0;
    const double v = pmap->visibleWidth();
    if (v == 0) {
        emit showScale(0);
        return;
    }
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    emit getMaxExtents(a0, l0, e0, a1, l1, e1);
    const double extent = a1 - a0;
    if (extent == 0)
        return;
    emit showScale(0);
    const double fit = pmap->getScaleValue() * extent / v;
    n = std::isfinite(fit) && fit >= 1 && fit < 2147483647.0 ? int(fit) : 0;
}

void MapView::showBasePosition(double x, double y)
{
    emit posString(QStringLiteral("Away: ") + QString::number(x, 'f', 2) + QStringLiteral(", Lateral: ")
                   + QString::number(y, 'f', 2));
}

void MapView::showProfilePosition(double x, double y)
{
    emit posString(QStringLiteral("Away: ") + QString::number(x, 'f', 2) + QStringLiteral(", Elevation: ")
                   + QString::number(y, 'f', 2));
}

void MapView::onProfileMouseDown(double x, double y) { emit profileMouseDown(x, y); }
void MapView::onBaseMouseDown(double x, double y) { emit baseMouseDown(x, y); }
void MapView::onProfileMouseUp(double x, double y) { emit profileMouseUp(x, y); }
void MapView::onBaseMouseUp(double x, double y) { emit baseMouseUp(x, y); }
void MapView::onProfileMouseMoved(double x, double y) { emit profileMouseMoved(x, y); }
void MapView::onBaseMouseMoved(double x, double y) { emit baseMouseMoved(x, y); }

void MapView::getCenter(double &away, double &lateral, double &elevation) const
{
    bmap->getCenter(away, lateral);
    pmap->getCenter(away, elevation);
}

bool MapView::saveImg(const QString &fileName, int zoomPercent)
{
    return currentMap()->saveImage(fileName, zoomPercent);
}

void MapView::reloadPreferences()
{
    bmap->mapCanvas()->reloadPreferences();
    pmap->mapCanvas()->reloadPreferences();
}

QString MapView::topReport(const QString &title)
{
    return bmap->reportPage(title);
}

QString MapView::sideReport(const QString &title)
{
    return pmap->reportPage(title);
}
