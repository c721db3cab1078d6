/*
 * Holds the top view (BaseMap) and the side view (ProfileMap) as two tabs of one framed tab widget
 * and passes their mouse, draw, print and default-scale signals on. An event filter keeps the
 * hidden tab's page at the shown page's size, so fits, zooms and centrings on either view use the
 * real size. Scale changes also resend the zoom percentage through showScale; it is computed from
 * the side canvas's visible width and the job extents asked for through getMaxExtents. Pans,
 * scales and grid changes go to both views, split by the axis each one shares. The file also
 * builds the previews and printouts.
 */
#include "mapview.h"

#include "basemap.h"
#include "basemapview.h"
#include "printpreview.h"
#include "sidemapview.h"
#include "vakmapframe.h"
#include "vakpreferences.h"
#include "asker.h"
#include "vakprinting.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "saturatedint.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Tells a widget that is not shown of its new size at once. Qt holds the
// event back until the widget is shown: a canvas would keep the origin of its
// old size, and its centre read or kept meanwhile (a save, a new scale) would
// be taken at the new size from the old origin.
void sendHeldResize(QWidget *c, const QSize &before)
{
    if (c->size() == before && !c->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    // Clearing the flag keeps Qt from delivering the same resize a second time when the widget is
    // later shown.
    c->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(c->size(), before);
    QCoreApplication::sendEvent(c, &e);
}

// Lays out the children of a widget that is not shown, down to the leaves,
// and tells each one whose size changed at once. Qt lays out and resizes a
// hidden widget's children only when it is shown.
void layOutHidden(QWidget *w)
{
    // Sizes are taken before the layout runs, because running it changes them and the comparison
    // in sendHeldResize needs the old ones.
    QList<QWidget *> children;
    QList<QSize> before;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        // Separate windows are not laid out by this widget, and hidden children have no size to
        // pass on, so both are left out.
        if (c && !c->isWindow() && !c->isHidden()) {
            children << c;
            before << c->size();
        }
    }
    if (QLayout *layout = w->layout()) {
        // Activating and then setting the geometry to the contents rectangle makes the layout
        // place the children now instead of when the widget is shown.
        layout->activate();
        layout->setGeometry(w->contentsRect());
    }
    for (int i = 0; i < children.size(); ++i) {
        QWidget *c = children.at(i);
        sendHeldResize(c, before.at(i));
        layOutHidden(c);
    }
}

} // namespace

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
    // Index 1 is the side view, so the workspace opens on it.
    tabWidget->setCurrentIndex(1);
    // Both views keep the size of the one shown (see matchPages).
    bmap->installEventFilter(this);
    pmap->installEventFilter(this);
    // The zoom percentage is the job's width over the width the side view
    // shows: it changes with the side canvas's size.
    pmap->mapCanvas()->installEventFilter(this);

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

bool MapView::eventFilter(QObject *watched, QEvent *event)
{
    // Only a resize of the shown page triggers matchPages. The resize that matchPages then sends
    // to the hidden page does not come back here as a shown-page resize, so there is no loop.
    if (event->type() == QEvent::Resize && watched == tabWidget->currentWidget())
        matchPages();
    if (event->type() == QEvent::Resize && watched == pmap->mapCanvas())
        publishZoom();
    return QFrame::eventFilter(watched, event);
}

void MapView::matchPages()
{
    // The tab widget lays out only the page it shows: the other one, and its
    // canvas, would keep the size they were made with, and a fit, a zoom or
    // a centring on that view would use it. Both pages take the shown one's.
    QWidget *shown = tabWidget->currentWidget();
    QWidget *hidden = otherMap();
    // Nothing is done while either page is missing or while the other page is itself visible.
    if (!shown || !hidden || hidden->isVisible())
        return;
    const QSize old = hidden->size();
    // Both pages sit in the same tab stack, so the shown page's geometry is exactly the place the
    // hidden one will fill when its tab is picked.
    hidden->setGeometry(shown->geometry());
    sendHeldResize(hidden, old);
    layOutHidden(hidden);
}

VakMapFrame *MapView::currentMap() const
{
    // Any current page other than the top view counts as the side view.
    return tabWidget->currentWidget() == bmap ? static_cast<VakMapFrame *>(bmap) : static_cast<VakMapFrame *>(pmap);
}

VakMapFrame *MapView::otherMap() const
{
    return currentMap() == bmap ? static_cast<VakMapFrame *>(pmap) : static_cast<VakMapFrame *>(bmap);
}

int MapView::zoomPercent()
{
    const double v = pmap->visibleWidth();
    // A canvas with no visible width gives 0 rather than a division by zero.
    if (v == 0)
        return 0;
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    // The extents are filled in by whatever slot answers the signal. With none connected they stay
    // 0, and the percentage comes out 0.
    emit getMaxExtents(a0, l0, e0, a1, l1, e1);
    const double p = (a1 - a0) / v * 100.0;
    // No percentage to show (0) for an endless one.
    if (!std::isfinite(p))
        return 0;
    int n = saturatedInt(p);
    // This rounds half up on the fraction. With a0 0, a1 301 and v 200, p is 150.5; with n 150,
    // trunc(0.5 * 100000) is 50000, which is above 49999, so 151 is returned. The first test keeps
    // the increment from going past the int maximum.
    if (n < std::numeric_limits<int>::max() && std::trunc((p - n) * 100000.0) > 49999)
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

// Both views share the away axis across the screen but differ in the vertical one (lateral on top,
// elevation on the side). So north and south move only the shown view, while east and west move
// both.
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

// A diagonal moves the shown view both ways and the other view only along the shared away axis.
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
    // The hidden page is sized first, so its new scale is applied to the canvas size it will be
    // shown at.
    matchPages();
    bmap->setMapScale(n);
    pmap->setMapScale(n);
    publishZoom();
}

// This overload takes a fractional scale, which previewMap uses to put back a scale it read from
// the side view.
void MapView::setScale(double n)
{
    matchPages();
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
    // Only the shown view is redrawn; the hidden one is drawn when its tab is picked.
    currentMap()->refreshScreen();
    publishZoom();
}

void MapView::zoomToExtent(double minAway, double minLateral, double minElevation,
                           double maxAway, double maxLateral, double maxElevation)
{
    matchPages();
    bmap->zoomToExtent(minAway, minLateral, maxAway, maxLateral);
    pmap->zoomToExtent(minAway, minElevation, maxAway, maxElevation);
    publishZoom();
}

void MapView::defaultScale(int &n)
{
    // The scale number that fits the job's away extent into the side view.
    n = 0;
    // Example: scale value 100, away extent 500 and visible width 250 give a fit of 200, so n is
    // 200. A job with no away extent returns 0 without clearing the shown percentage, while a
    // zero-width canvas clears it.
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
    // No fit (0, the view keeps its scale) below scale number 1 or when endless.
    n = std::isfinite(fit) && fit >= 1 ? saturatedInt(fit) : 0;
}

void MapView::showBasePosition(double x, double y)
{
    emit posString(tr("Away: %1, Lateral: %2").arg(QString::number(x, 'f', 2), QString::number(y, 'f', 2)));
}

void MapView::showProfilePosition(double x, double y)
{
    emit posString(tr("Away: %1, Elevation: %2").arg(QString::number(x, 'f', 2), QString::number(y, 'f', 2)));
}

void MapView::onProfileMouseDown(double x, double y) { emit profileMouseDown(x, y); }
void MapView::onBaseMouseDown(double x, double y) { emit baseMouseDown(x, y); }
void MapView::onProfileMouseUp(double x, double y) { emit profileMouseUp(x, y); }
void MapView::onBaseMouseUp(double x, double y) { emit baseMouseUp(x, y); }
void MapView::onProfileMouseMoved(double x, double y) { emit profileMouseMoved(x, y); }
void MapView::onBaseMouseMoved(double x, double y) { emit baseMouseMoved(x, y); }

void MapView::getCenter(double &away, double &lateral, double &elevation) const
{
    // The away centre is written twice, and the side view's value is the one that stays.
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

QString MapView::topReport(const QString &title, const QString &folder)
{
    return bmap->reportPage(title, folder);
}

QString MapView::sideReport(const QString &title, const QString &folder)
{
    return pmap->reportPage(title, folder);
}

// --- printing ------------------------------------------------------------

int MapView::printMap(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return currentMap()->printMap(printer, title, pages, active);
}

int MapView::printScreen(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return currentMap()->printScreen(printer, title, pages, active);
}

int MapView::printTopMap(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return bmap->printMap(printer, title, pages, active);
}

int MapView::printSideMap(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return pmap->printMap(printer, title, pages, active);
}

int MapView::printTopScreen(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return bmap->printScreen(printer, title, pages, active);
}

int MapView::printSideScreen(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    return pmap->printScreen(printer, title, pages, active);
}

bool MapView::previewMap(const QString &title, int zoomPercent, const double extents[6])
{
    // The centres and the side scale are kept so that the views can be put back after the
    // temporary zoom to the print extents.
    double away = 0, lateral = 0, sideAway = 0, elevation = 0;
    bmap->getCenter(away, lateral);
    pmap->getCenter(sideAway, elevation);
    const double scale = pmap->getScaleValue();

    zoomToExtent(extents[0], extents[1], extents[2], extents[3], extents[4], extents[5]);

    QPrinter printer;
    printer.setResolution(300);
    VakPrinting::prepare(&printer, zoomPercent, true);
    QList<QPixmap *> pages;
    // The pages are rendered at the extent zoom into pixmaps that this method owns and deletes at
    // the end.
    currentMap()->previewMap(&printer, title, pages);

    // A non-finite or non-positive saved scale is not restored, and the views keep the extent
    // zoom. The scale is set back before the pans, so the centres land at the restored scale.
    if (std::isfinite(scale) && scale > 0)
        setScale(scale);
    // Both views are recentred on the side view's away value, which matches what getCenter
    // reports.
    bmap->panTo(sideAway, lateral);
    pmap->panTo(sideAway, elevation);

    bool result = false;
    {
        // The dialog lives in its own block, so it is destroyed before qDeleteAll frees the
        // pixmaps it was handed.
        PrintPreview dialog(this, "sidepreview", true);
        dialog.setImages(pages);
        dialog.setImage(1);
        // The range is at least 1, so an empty page list still leaves a valid spin box.
        dialog.spinPage->setRange(1, std::max(1, int(pages.size())));
        dialog.spinPage->setSingleStep(1);
        dialog.spinPage->setValue(1);
        connect(dialog.spinPage, &QSpinBox::valueChanged, &dialog, &PrintPreview::setImage);
        result = Asker::user().run(&dialog) == QDialog::Accepted;
    }
    qDeleteAll(pages);
    return result;
}

void MapView::previewScreen(const QString &title)
{
    QPrinter printer;
    printer.setResolution(300);
    printer.setCreator(QStringLiteral("1"));
    // The printout is a page range of just page 1.
    printer.setFromTo(1, 1);
    VakPreferences prefs;
    prefs.load();
    printer.setPageOrientation(prefs.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);

    VakMapFrame *map = currentMap();
    std::unique_ptr<MapPageView> dialog;
    // The preview dialog matches the shown view: the side view gets SideMapView, the top view
    // BaseMapView.
    if (map == pmap)
        dialog = std::make_unique<SideMapView>(this, "sidemapview", true);
    else
        dialog = std::make_unique<BaseMapView>(this, "basemapview", true);
    // Without a picture folder the user is warned, but the page is still built and shown.
    if (dialog->pictureFolder().isEmpty())
        VakPrinting::warning(this, tr("No temporary folder could be made for the view's picture."));
    dialog->setText(map->reportPage(title, dialog->pictureFolder()));
    const bool accepted = Asker::user().run(dialog.get()) == QDialog::Accepted;
    // The preview is closed: its folder and picture go with it.
    dialog.reset();
    if (!accepted)
        return;
    // A cancelled printer setup ends the command silently, while a missing printer gets a warning.
    if (!VakPrinting::setup(&printer, this))
        return;
    if (!VakPrinting::hasOutput(&printer)) {
        VakPrinting::warning(this, tr("No printer is installed."));
        return;
    }
    // The failure message names the output file when printing to a file, else the printer.
    if (!map->mapCanvas()->printMap(&printer, title, map->isSide()))
        VakPrinting::warning(this, tr("Could not print to %1").arg(printer.outputFileName().isEmpty()
                                                                          ? printer.printerName()
                                                                          : printer.outputFileName()));
}
