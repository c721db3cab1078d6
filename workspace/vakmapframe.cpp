/*
 * Builds a MapWidget in frameCenter and stands between it and the views: the canvas's mouse, draw
 * and print signals come back out as this frame's own, and pan, zoom and scale calls become map
 * origin and map scale settings on the canvas. Positions pass through three systems, model
 * coordinates, integer map units and screen pixels, and the canvas converts between them.
 * Printing, previews, images and report pictures go to the canvas together with the frame's side
 * flag.
 */
#include "vakmapframe.h"

#include "mapview.h"
#include "mapwidget.h"
#include "saturatedint.h"
#include "vakpreferences.h"

#include <QCursor>
#include <QDate>
#include <QDir>
#include <QLayout>
#include <QPainter>

#include <cmath>

VakMapFrame::VakMapFrame(QWidget *parent, const char *name, bool side)
    : MapFrame(parent, name)
    , side(side)
{
    canvas = new MapWidget(frameCenter, QStringLiteral("canvas"));
    frameCenter->layout()->addWidget(canvas);
    canvas->setModelOrigin(0, 0);
    // The negative y factor turns the vertical axis over in the side view only; both views keep
    // 1000 map units per model unit in x.
    canvas->setModelScale(1000, side ? -1000 : 1000);

    // Each mouse signal reaches two relays, showPosition and the signal of the same name, both
    // carrying the canvas's arguments unchanged.
    connect(canvas, &MapWidget::mouseStart, this, &VakMapFrame::showPosition);
    connect(canvas, &MapWidget::mouseStop, this, &VakMapFrame::showPosition);
    connect(canvas, &MapWidget::mouseMoved, this, &VakMapFrame::showPosition);
    connect(canvas, &MapWidget::mouseStart, this, &VakMapFrame::mouseStart);
    connect(canvas, &MapWidget::mouseStop, this, &VakMapFrame::mouseStop);
    connect(canvas, &MapWidget::mouseMoved, this, &VakMapFrame::mouseMoved);
    connect(canvas, &MapWidget::onDraw, this, &VakMapFrame::onDraw);
    connect(canvas, &MapWidget::onPrint, this, &VakMapFrame::onPrint);
    connect(this, &VakMapFrame::updateNeeded, canvas, qOverload<>(&QWidget::update));

    canvas->setGridSize(3048);
    // A map scale of 0.02 reads back through getScaleValue() as 1 / 0.02 = 50.
    canvas->setMapScale(0.02);
    panTo(0, 0);

    // The side view's first paint lets the map view publish the zoom.
    if (side) {
        // Only a MapView or VakMapFrame parent is linked; a parent of any other type gets no link.
        if (auto *view = qobject_cast<MapView *>(parent))
            connect(canvas, &MapWidget::nowPainted, view, &MapView::refreshScreen);
        else if (auto *frame = qobject_cast<VakMapFrame *>(parent))
            connect(canvas, &MapWidget::nowPainted, frame, &VakMapFrame::refreshScreen);
    }
}

VakMapFrame::~VakMapFrame() = default;

// --- view ----------------------------------------------------------------

void VakMapFrame::panTo(double x, double y)
{
    // The model point is taken to the screen, and the map point half a canvas left of and above it
    // becomes the origin, which puts the point in the middle: on an 800×600 canvas a point at
    // pixel (1000, 700) makes the map point under (600, 400) the origin.
    int mx = 0, my = 0, px = 0, py = 0;
    canvas->modelToMap(x, y, mx, my);
    canvas->mapToScreen(mx, my, px, py);
    int ox = 0, oy = 0;
    canvas->screenToMap(px - canvas->width() / 2, py - canvas->height() / 2, ox, oy);
    canvas->setMapOrigin(ox, oy);
}

void VakMapFrame::setMapScale(int n)
{
    setMapScale(double(n));
}

void VakMapFrame::setMapScale(double n)
{
    // 0 stands for 2000, so the reciprocal below never divides by zero and the canvas scale
    // becomes 1 / 2000.
    if (n == 0)
        n = 2000;
    canvas->setMapScale(1.0 / n);
}

int VakMapFrame::getScale() const
{
    // An endless scale value (a canvas scale too small to invert) is no
    // scale number: 0, which a view and the job file take as the default.
    const double v = getScaleValue();
    return std::isfinite(v) ? saturatedInt(v) : 0;
}

double VakMapFrame::getScaleValue() const
{
    double s = 0;
    canvas->getMapScale(s);
    // A canvas scale of 0 gives an infinite double here, which getScale() turns into 0.
    return 1.0 / s;
}

void VakMapFrame::setGridSize(int mapUnits)
{
    canvas->setGridSize(mapUnits);
}

void VakMapFrame::getCenter(double &x, double &y) const
{
    int mx = 0, my = 0;
    canvas->screenToMap(canvas->width() / 2, canvas->height() / 2, mx, my);
    canvas->mapToModel(mx, my, x, y);
}

double VakMapFrame::visibleWidth() const
{
    if (!canvas->isPaintedOnce())
        return 0.0;
    int mx0 = 0, my0 = 0, mx1 = 0, my1 = 0;
    canvas->screenToMap(0, 0, mx0, my0);
    canvas->screenToMap(canvas->width(), 0, mx1, my1);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    canvas->mapToModel(mx0, my0, x0, y0);
    canvas->mapToModel(mx1, my1, x1, y1);
    return x1 - x0;
}

void VakMapFrame::pan(int dx, int dy)
{
    int ox = 0, oy = 0;
    canvas->getMapOrigin(ox, oy);
    double s = 0;
    canvas->getMapScale(s);
    // Ten pixels in map units: at a map scale of 0.02 one step is 500, so panE() adds 500 to the
    // origin's x.
    const double step = 10.0 / s;
    canvas->setMapOrigin(saturatedInt(ox + dx * step), saturatedInt(oy + dy * step));
}

void VakMapFrame::panN() { pan(0, -1); }
void VakMapFrame::panS() { pan(0, 1); }
void VakMapFrame::panW() { pan(-1, 0); }
void VakMapFrame::panE() { pan(1, 0); }
void VakMapFrame::panNW() { pan(-1, -1); }
void VakMapFrame::panNE() { pan(1, -1); }
void VakMapFrame::panSW() { pan(-1, 1); }
void VakMapFrame::panSE() { pan(1, 1); }

void VakMapFrame::zoomToExtent(double x1, double y1, double x2, double y2)
{
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    canvas->modelToMap(x1, y1, a1, b1);
    canvas->modelToMap(x2, y2, a2, b2);
    // Pixels per map unit that fit each axis; the smaller keeps both inside. An 800×600 canvas and
    // a 4000×1000 map-unit rectangle give fx 0.2 and fy 0.6, so f is 0.2. A rectangle flat on one
    // axis gives an infinite factor there, and the other axis wins.
    const double fx = std::abs(canvas->width() / (double(a2) - a1));
    const double fy = std::abs(canvas->height() / (double(b2) - b1));
    double f = fy < fx ? fy : fx;
    // Zero comes from a canvas with no width or no height.
    if (f == 0) {
        int n = 0;
        emit defaultScale(n);
        f = n > 0 ? 1.0 / n : 0.0;
    }
    // A zero or endless fit (an empty rectangle, a canvas not yet laid out)
    // keeps the scale the view had.
    if (f > 0 && std::isfinite(f))
        canvas->setMapScale(f);
    // Centring happens even when the scale was kept.
    panTo(x1 + (x2 - x1) * 0.5, y1 + (y2 - y1) * 0.5);
}

void VakMapFrame::setMapCursor(QCursor &cursor)
{
    canvas->setCursor(cursor);
}

void VakMapFrame::refreshScreen()
{
    canvas->update();
}

bool VakMapFrame::toMap(double x, double y, double &mx, double &my) const
{
    int ix = 0, iy = 0;
    canvas->modelToMap(x, y, ix, iy);
    mx = ix;
    my = iy;
    return true;
}

void VakMapFrame::xFormStart(double x, double y)
{
    double mx = 0, my = 0;
    toMap(x, y, mx, my);
    emit mouseStart(mx, my);
}

void VakMapFrame::xFormStop(double x, double y)
{
    double mx = 0, my = 0;
    toMap(x, y, mx, my);
    emit mouseStop(mx, my);
}

void VakMapFrame::xFormMoved(double x, double y)
{
    double mx = 0, my = 0;
    toMap(x, y, mx, my);
    emit mouseMoved(mx, my);
}

void VakMapFrame::updateExtent(int, int)
{
}

void VakMapFrame::updatePos(int, int)
{
}

// --- pages and pictures --------------------------------------------------

int VakMapFrame::printMap(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    // pages > 0 tells the canvas whether earlier pages were printed; the answer counts this view
    // as one more page.
    canvas->printMap(printer, title, side, active, pages > 0);
    return pages + 1;
}

int VakMapFrame::printScreen(QPrinter *printer, const QString &title, int pages, QPainter *active)
{
    canvas->printScreen(printer, title, side, active, pages > 0);
    return pages + 1;
}

void VakMapFrame::previewMap(QPrinter *printer, const QString &title, QList<QPixmap *> &pages)
{
    canvas->previewMap(printer, title, side, pages);
}

bool VakMapFrame::saveImage(const QString &fileName, int zoomPercent)
{
    return canvas->saveImage(fileName, 300, zoomPercent);
}

QString VakMapFrame::reportPage(const QString &title, const QString &folder)
{
    const QString picture = side ? QStringLiteral("profilemap.png") : QStringLiteral("basemap.png");
    // Without a folder the page still names the picture, but no picture is written.
    if (!folder.isEmpty())
        canvas->saveReportImage(QDir(folder).filePath(picture), 1);
    // Loaded here only to format today's date as the preferences say.
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    const QString view = side ? tr("Side View") : tr("Top View");
    QString html = QStringLiteral("<html>\n<body> <center>\n<table width=100%>\n<tr>\n<td align=left>") + view
        + QStringLiteral("</td>\n<td align=right>") + date;
    // The two views' pages differ only in white space, not in what they show.
    html += side ? QStringLiteral("</td>\n</tr></table>\n<h1>") : QStringLiteral("</td></tr></table>\n<h1>");
    html += title + QStringLiteral("</h1>\n<img src=\"./") + picture + QStringLiteral("\" width=100% border=1>");
    html += side ? QStringLiteral("</body> </html>") : QStringLiteral("</body>\n</html>");
    return html;
}
