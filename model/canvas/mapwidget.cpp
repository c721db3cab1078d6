/*
 * A map canvas widget that keeps a MapTransform to convert between model metres, map units and
 * pixels. The layers draw themselves when it emits onDraw or onPrint with a painter already set to
 * map units. Every change of origin, scale or heading goes through updateTransforms, which re-cuts
 * the background picture, emits the extents and position, and schedules a repaint. Screen
 * painting, renderPicture for exported pictures and composeSheet for printed pages all follow one
 * order: background, then the grid in screen pixels, then the layers in map units. Exports and
 * printing change the scale and origin while they draw and put them back afterwards; setMapOrigin
 * records the centre that resizes keep in the middle.
 */
#include "mapwidget.h"
#include "atomicfile.h"
#include "saturatedint.h"
#include "vakpreferences.h"

#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <cmath>

namespace {

// The colour of the grid lines and their labels.
const QColor GridColour(54, 143, 186);

} // namespace

MapWidget::MapWidget(QWidget *parent, const QString &name)
    : QWidget(parent)
    , m_prefs(std::make_unique<VakPreferences>())
{
    if (!name.isEmpty())
        setObjectName(name);
    // Every pixel comes from the off-screen buffer: never erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Painting uses the white Window colour as the painter's background.
    setAttribute(Qt::WA_NoSystemBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Loaded once here and read again by reloadPreferences; the preferences format the grid labels
    // and the page date.
    m_prefs->load();
}

MapWidget::~MapWidget() = default;

// --- conversions ---------------------------------------------------------

bool MapWidget::mapToModel(int mapX, int mapY, double &x, double &y) const
{
    // Always true: the transform saturates results that are out of range instead of failing.
    m_xf.mapToModel(mapX, mapY, x, y);
    return true;
}

bool MapWidget::modelToMap(double x, double y, int &mapX, int &mapY) const
{
    m_xf.modelToMap(x, y, mapX, mapY);
    return true;
}

bool MapWidget::screenToMap(int px, int py, int &mapX, int &mapY) const
{
    m_xf.screenToMap(px, py, mapX, mapY);
    return true;
}

bool MapWidget::mapToScreen(int mapX, int mapY, int &px, int &py) const
{
    m_xf.mapToScreen(mapX, mapY, px, py);
    return true;
}

void MapWidget::useMapXForm(QPainter *p) const
{
    // Painter coordinates become map units, composed with any window and viewport the caller has
    // set, as pages do.
    p->setWorldTransform(m_xf.mapToScreenMatrix());
    p->setWorldMatrixEnabled(true);
}

void MapWidget::useScreenXForm(QPainter *p) const
{
    // Back to the painter's plain coordinates: screen pixels, or the page's window when printing.
    p->setWorldMatrixEnabled(false);
}

// --- view changes --------------------------------------------------------

void MapWidget::updateTransforms()
{
    // The matrices themselves are rebuilt by every setter of the transform.
    updateBackground();
    // The signals go out on every view change, whether or not the extents or position actually
    // changed.
    notifyExtents();
    notifyPosition();
    update();
}

void MapWidget::notifyExtents()
{
    // The size of the loaded background picture in its own pixels, 0 by 0 when none is loaded.
    emit extentsChanged(m_backgroundSource.width(), m_backgroundSource.height());
}

void MapWidget::notifyPosition()
{
    emit posChanged(m_xf.mapOriginX(), m_xf.mapOriginY());
}

void MapWidget::getMapScale(double &scale)
{
    scale = m_xf.mapScale();
}

void MapWidget::setMapScale(double scale)
{
    // A zero, negative or endless scale would make every conversion meaningless.
    if (!(scale > 0.0) || !std::isfinite(scale))
        return;
    // Keeps the map point at the widget's middle fixed: it is found before the change and moved
    // back to the middle after it. Example: 320 by 240, origin (0,0), scale going from 1 to 0.5.
    // The middle is map (160,120), which then lands at pixel (80,60). The origin becomes the map
    // point at pixel (-80,-60), that is (-160,-120), and (160,120) is at the middle again.
    const int w = width(), h = height();
    const QPoint c = m_xf.screenToMap(QPoint(w / 2, h / 2));
    m_xf.setMapScale(scale);
    updateTransforms();
    const QPoint p = m_xf.mapToScreen(c);
    // Done in doubles and saturated, because p itself can sit at the int limits.
    const QPoint o = m_xf.screenToMap(QPoint(saturatedInt(double(p.x()) - w / 2), saturatedInt(double(p.y()) - h / 2)));
    setMapOrigin(o.x(), o.y());
}

void MapWidget::moveMapX(int x)
{
    // Unlike setMapOrigin, this leaves the remembered centre as it was, so a later resize centres
    // on that older point.
    m_xf.setMapOrigin(x, m_xf.mapOriginY());
    updateTransforms();
}

void MapWidget::moveMapY(int y)
{
    m_xf.setMapOrigin(m_xf.mapOriginX(), y);
    updateTransforms();
}

void MapWidget::getMapOrigin(int &x, int &y)
{
    x = m_xf.mapOriginX();
    y = m_xf.mapOriginY();
}

void MapWidget::setMapOrigin(int x, int y)
{
    // The centre is found with the matrices as they were before the change.
    const QPoint s = m_xf.mapToScreen(QPoint(x, y));
    // Far off the view (a scale too small to show) the screen point saturates.
    const QPoint c = m_xf.screenToMap(
        QPoint(saturatedInt(double(s.x()) + width() / 2), saturatedInt(double(s.y()) + height() / 2)));
    // Only the origin changes, so the new origin's pixel under the old matrices, plus half the
    // size, is the map point that will sit at the middle. Example: at scale 1 in a 320 by 240
    // widget, going from origin (0,0) to (100,50), the centre becomes (260,170).
    m_centreX = c.x();
    m_centreY = c.y();
    m_xf.setMapOrigin(x, y);
    updateTransforms();
}

void MapWidget::getModelScale(double &x, double &y)
{
    x = m_xf.modelScaleX();
    y = m_xf.modelScaleY();
}

void MapWidget::setModelScale(double x, double y)
{
    m_xf.setModelScale(x, y);
    updateTransforms();
}

void MapWidget::setModelOrigin(double x, double y)
{
    m_xf.setModelOrigin(x, y);
    updateTransforms();
}

void MapWidget::getModelOrigin(double &x, double &y)
{
    x = m_xf.modelOriginX();
    y = m_xf.modelOriginY();
}

void MapWidget::setModelHeading(double degrees)
{
    m_xf.setModelHeading(degrees);
    updateTransforms();
}

void MapWidget::getModelHeading(double &degrees)
{
    degrees = m_xf.modelHeading();
}

void MapWidget::setGridSize(int mapUnits)
{
    // Map units between lines. Zero or less draws no lines, though drawGrid still sets its pen and
    // font.
    m_gridSize = mapUnits;
    update();
}

void MapWidget::setGridShown(bool shown)
{
    m_gridShown = shown;
    update();
}

void MapWidget::reloadPreferences()
{
    // The preferences format the grid labels and the page date, so the repaint picks up new
    // formats.
    m_prefs->load();
    update();
}

// --- background picture --------------------------------------------------

void MapWidget::getBaseMap(QPixmap &pixmap)
{
    // The background as last scaled to the widget; null until a picture is shown.
    pixmap = m_backgroundPixmap;
}

void MapWidget::setImage(const QString &fileName)
{
    QImage image;
    // A file that fails to load leaves the current background and its shown state unchanged.
    if (!image.load(fileName))
        return;
    m_backgroundSource = image;
    m_backgroundShown = true;
    updateTransforms();
}

void MapWidget::updateBackground()
{
    if (!m_backgroundShown || m_backgroundSource.isNull())
        return;
    // The picture's pixels are taken as map units. The part starting at the map origin and
    // spanning the widget in map units is cut out and scaled to the widget. Example: 320 wide at
    // scale 0.5 cuts 640 picture pixels and halves them. max(1, ...) keeps both sizes from
    // reaching zero.
    const double s = m_xf.mapScale();
    const int cw = std::max(1, int(std::floor(width() / s)));
    const int ch = std::max(1, int(std::floor(height() / s)));
    const QImage part = m_backgroundSource.copy(m_xf.mapOriginX(), m_xf.mapOriginY(), cw, ch);
    m_backgroundScaled = part.scaled(std::max(1, width()), std::max(1, height()),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_backgroundPixmap = QPixmap::fromImage(m_backgroundScaled);
}

// --- mouse ---------------------------------------------------------------

bool MapWidget::eventToModel(QMouseEvent *e, double &x, double &y) const
{
    // The position is rounded to a whole pixel before it is converted.
    const QPoint pixel = e->position().toPoint();
    int mx = 0, my = 0;
    screenToMap(pixel.x(), pixel.y(), mx, my);
    return mapToModel(mx, my, x, y);
}

void MapWidget::mousePressEvent(QMouseEvent *e)
{
    double x = 0, y = 0;
    eventToModel(e, x, y);
    // Moves emit mouseMoved only between a press and a release.
    m_buttonHeld = true;
    emit mouseStart(x, y);
    update();
}

void MapWidget::mouseReleaseEvent(QMouseEvent *e)
{
    double x = 0, y = 0;
    eventToModel(e, x, y);
    m_buttonHeld = false;
    emit mouseStop(x, y);
    update();
}

void MapWidget::mouseMoveEvent(QMouseEvent *e)
{
    double x = 0, y = 0;
    eventToModel(e, x, y);
    if (!m_buttonHeld)
        return;
    emit mouseMoved(x, y);
    update();
}

// --- painting ------------------------------------------------------------

void MapWidget::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    if (w > 0 && h > 0) {
        // A fresh buffer is made for each paint and filled white; with the opaque-paint
        // attributes, it covers the whole widget.
        QPixmap buffer(w, h);
        buffer.fill(Qt::white);
        QPainter p(&buffer);
        if (m_backgroundShown)
            p.drawPixmap(0, 0, m_backgroundPixmap);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.setBackground(palette().color(QPalette::Window));
        // A window equal to the widget size gives a one-to-one mapping here. Pictures and pages
        // set the same window over a larger device, so drawGrid and the layers see the same
        // coordinates everywhere.
        p.setWindow(0, 0, w, h);
        p.setClipRect(0, 0, w, h);
        // The grid is drawn in pixels, then useMapXForm switches to map units for the layers.
        p.setWorldMatrixEnabled(false);
        drawGrid(&p);
        useMapXForm(&p);
        emit onDraw(&p, this);
        p.end();
        QPainter screen(this);
        screen.drawPixmap(0, 0, buffer);
    }
    // nowPainted fires once, after the first paint event, even when the widget has no size yet.
    if (!m_paintedOnce) {
        m_paintedOnce = true;
        emit nowPainted();
    }
}

void MapWidget::resizeEvent(QResizeEvent *)
{
    // Keep the remembered centre at the middle of the new size.
    const QPoint p = m_xf.mapToScreen(QPoint(m_centreX, m_centreY));
    const QPoint o = m_xf.screenToMap(QPoint(p.x() - width() / 2, p.y() - height() / 2));
    m_xf.setMapOrigin(o.x(), o.y());
    updateTransforms();
}

void MapWidget::gridLabel(double value, QString &text) const
{
    // Converts the model value to whole map units at 1000 per unit, saturated, so 3.048 becomes
    // 3048; the preferences then format it.
    text = m_prefs->formatLength(saturatedInt(value * 1000.0));
}

void MapWidget::drawGrid(QPainter *p)
{
    if (!m_gridShown)
        return;
    // The grid's pen and label font stay selected for the layers drawn after it.
    // The labels are 10 points on the screen. Pictures and pages draw in the
    // canvas's screen pixels and scale them to the map's frame, so the label
    // keeps that size in screen pixels whatever the resolution of the device
    // (a printer's 300 dpi would make it three times too large).
    QFont labelFont(QStringLiteral("times"), 10, QFont::Normal, false);
    // Example: a screen at 96 dpi and a printer at 300 dpi give 10 * 96 / 300 = 3.2 points.
    const int screenDpi = logicalDpiY();
    const int deviceDpi = p->device() ? p->device()->logicalDpiY() : 0;
    if (screenDpi > 0 && deviceDpi > 0 && screenDpi != deviceDpi)
        labelFont.setPointSizeF(10.0 * screenDpi / deviceDpi);
    p->setPen(QPen(GridColour, 0, Qt::SolidLine));
    p->setFont(labelFont);
    // Without a positive grid size nothing is drawn, yet the pen and font above are already set.
    if (m_gridSize <= 0)
        return;

    // The grid step in model units, at 0.001 per map unit: a size of 3048 gives 3.048.
    const double s = m_gridSize * 0.001;
    const int w = width(), h = height();
    int mx0 = 0, my0 = 0;
    screenToMap(0, 0, mx0, my0);
    double x0 = 0, y0 = 0;
    mapToModel(mx0, my0, x0, y0);
    // The model point at the top-left pixel is snapped down to a multiple of the step and
    // converted back, so gx, gy is the first grid line at or before that corner.
    const double xg = std::floor(x0 / s) * s;
    const double yg = std::floor(y0 / s) * s;
    int gx = 0, gy = 0;
    modelToMap(xg, yg, gx, gy);
    int mxw = 0, myh = 0;
    screenToMap(w, h, mxw, myh);

    // Grid steps across the view in map units, counted in 64 bits so that the difference of two
    // saturated ints cannot overflow. Zero becomes 1 for the division below.
    qint64 nx = (qint64(mxw) - mx0) / m_gridSize;
    qint64 ny = (qint64(myh) - my0) / m_gridSize;
    if (nx == 0)
        nx = 1;
    if (ny == 0)
        ny = 1;
    // Pixels per step along the axis with more steps; at 10 pixels or fewer, the whole grid is
    // skipped. Example: 320 pixels at 2000 map units per pixel span 640000 units, or 209 steps of
    // 3048. That is 1 pixel each, so no grid is drawn.
    const qint64 spacing = ny > nx ? h / ny : w / nx;
    if (spacing <= 10)
        return;

    // The outer save and restore undo the grid's state as a whole; the inner pairs undo each
    // line's translate or rotate.
    p->save();
    QString label;
    // Horizontal lines run from gy down to the bottom edge. Each is drawn across the full width at
    // its screen y and labelled with its model y.
    for (qint64 y = gy; y < myh; y += m_gridSize) {
        p->save();
        int sx = 0, sy = 0;
        mapToScreen(gx, int(y), sx, sy);
        double mx = 0, my = 0;
        mapToModel(gx, int(y), mx, my);
        gridLabel(my, label);
        p->translate(0, sy);
        p->drawLine(0, 0, w, 0);
        p->drawText(5, 10, label);
        p->restore();
    }
    // Vertical lines: rotating 90 degrees at the line's screen x draws it down the full height,
    // with the label running along the line.
    for (qint64 x = gx; x < mxw; x += m_gridSize) {
        p->save();
        int sx = 0, sy = 0;
        mapToScreen(int(x), gy, sx, sy);
        p->translate(sx, 0);
        p->rotate(90.0);
        p->drawLine(0, 0, h, 0);
        double mx = 0, my = 0;
        mapToModel(int(x), gy, mx, my);
        gridLabel(mx, label);
        p->drawText(5, 10, label);
        p->restore();
    }
    p->restore();
}

// --- pictures ------------------------------------------------------------

QPixmap MapWidget::renderPicture(double factor)
{
    const int w = width(), h = height();
    // A picture larger than this is refused (a null picture) rather than
    // allocated: the zoom of a picture export comes from the user.
    constexpr double MaxSide = 32767.0, MaxPixels = 256.0 * 1024 * 1024;
    // The picture is factor times the widget, while the window below stays the widget size, so
    // everything is drawn enlarged. Factor 2 on 320 by 240 gives 640 by 480, with two device
    // pixels per window pixel.
    const double pw = std::max(1.0, w * factor), ph = std::max(1.0, h * factor);
    // Written as a negated test so that a NaN size is refused too.
    if (!(pw <= MaxSide && ph <= MaxSide && pw * ph <= MaxPixels))
        return QPixmap();
    QPixmap picture{int(pw), int(ph)};
    // A pixmap that could not be allocated comes back null and is returned as it is.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter p(&picture);
    if (m_backgroundShown)
        p.drawPixmap(0, 0, m_backgroundPixmap);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.setWindow(0, 0, w, h);
    p.setClipRect(0, 0, w, h);
    p.setWorldMatrixEnabled(false);
    drawGrid(&p);
    useMapXForm(&p);
    emit onDraw(&p, this);
    // A two-pixel black frame goes round the widget area, in window pixels, over the layers.
    p.setWorldMatrixEnabled(false);
    const QPen previous = p.pen();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w, h);
    p.setPen(previous);
    p.end();
    return picture;
}

bool MapWidget::saveImage(const QString &fileName, int quality, int zoomPercent)
{
    update();
    // Zooms under 100 percent are raised to 100.
    if (zoomPercent < 100)
        zoomPercent = 100;
    const double z = zoomPercent / 100.0;

    int originX = 0, originY = 0;
    getMapOrigin(originX, originY);
    const double s = m_xf.mapScale();
    // Dividing the scale by the zoom, around the same centre, lets the widget's window cover z
    // times the map each way, and renderPicture(z) draws it z times larger. At 200 percent the
    // picture shows four times the area at the screen's detail.
    setMapScale(s / z);
    const QPixmap picture = renderPicture(z);
    // The scale is restored first, then the origin, because setMapScale moved the origin to keep
    // the centre.
    setMapScale(s);
    setMapOrigin(originX, originY);
    if (picture.isNull())
        return false;

    const char *format = nullptr;
    // Only the lowercase endings .jpg and .png choose a format, and a name must come before them;
    // any other name fails.
    if (fileName.size() > 4 && fileName.endsWith(QLatin1String(".jpg"), Qt::CaseSensitive))
        format = "JPEG";
    else if (fileName.size() > 4 && fileName.endsWith(QLatin1String(".png"), Qt::CaseSensitive))
        format = "PNG";
    if (!format)
        return false;
    // -1 is QImage's default quality; values above 100 become 100.
    const int q = std::clamp(quality, -1, 100);
    // AtomicFile::write hands the callback a device to save into and reports the callback's
    // result.
    return AtomicFile::write(fileName, [&](QIODevice *d) { return picture.save(d, format, q); });
}

bool MapWidget::saveReportImage(const QString &fileName, int factor)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    update();
    // Unlike saveImage, this keeps the scale, so the picture shows the same area with factor times
    // the pixels.
    const QPixmap picture = renderPicture(factor);
    const bool ok = !picture.isNull()
        && AtomicFile::write(fileName, [&](QIODevice *d) { return picture.save(d, "PNG", 100); });
    // The wait cursor is removed on success and on failure alike.
    QApplication::restoreOverrideCursor();
    return ok;
}

void MapWidget::paperSize(int pageSizeCode, int orientation, int &width, int &height)
{
    SheetLayout::paperSize(pageSizeCode, orientation, width, height);
}

QPageSize::PageSizeId MapWidget::pageSizeForCode(int code)
{
    int widthMm = 0, heightMm = 0;
    // A code with no size in millimetres maps to Custom.
    if (!SheetLayout::pageSizeMm(code, widthMm, heightMm))
        return QPageSize::Custom;
    return SheetLayout::pageSizeId(code);
}

int MapWidget::codeForPageSize(QPageSize::PageSizeId id)
{
    return SheetLayout::pageSizeIndex(id);
}

void MapWidget::paperSize(QPrinter *printer, int &width, int &height) const
{
    // Both stay 0 when no printer is given.
    width = 0;
    height = 0;
    if (!printer)
        return;
    const QPageLayout layout = printer->pageLayout();
    paperSize(codeForPageSize(layout.pageSize().id()), int(layout.orientation()), width, height);
}

// --- page composers ------------------------------------------------------

int MapWidget::sheetCount(double zoom)
{
    return SheetLayout::sheetCount(zoom);
}

bool MapWidget::printMap(QPrinter *printer, const QString &title, bool side, QPainter *active, bool continued)
{
    return compose(Compose::Map, printer, title, side, active, continued, nullptr);
}

bool MapWidget::printScreen(QPrinter *printer, const QString &title, bool side, QPainter *active, bool continued)
{
    return compose(Compose::Screen, printer, title, side, active, continued, nullptr);
}

void MapWidget::previewMap(QPrinter *printer, const QString &title, bool side, QList<QPixmap *> &pages)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    compose(Compose::Preview, printer, title, side, nullptr, false, &pages);
    QApplication::restoreOverrideCursor();
}

bool MapWidget::compose(Compose mode, QPrinter *printer, const QString &title, bool side, QPainter *active,
                        bool continued, QList<QPixmap *> *pages)
{
    if (!printer)
        return false;
    update();

    // Screen pages keep the view's size. The other modes take their zoom from SheetLayout::zoomOf,
    // given the printer's creator text and whether this is a map print.
    const double z = mode == Compose::Screen ? 1.0 : SheetLayout::zoomOf(printer->creator(), mode == Compose::Map);
    int pw = 0, ph = 0;
    // A preview measures the paper from the page layout; printing uses the printer's own device
    // width and height.
    if (mode == Compose::Preview) {
        paperSize(printer, pw, ph);
    } else {
        pw = printer->width();
        ph = printer->height();
    }
    // A page with no size, or one wider or taller than 32767, is refused.
    if (pw <= 0 || ph <= 0 || pw > 32767 || ph > 32767)
        return false;

    QString caption = side ? tr("Side View") : tr("Top View");
    if (mode == Compose::Screen)
        caption += tr(" (Screen)");
    else if (z != 1.0)
        caption += QStringLiteral(" (") + QString::number(int(z * 100)) + QStringLiteral("%)");

    SheetLayout::Sheet sheet;
    sheet.page = QSize(pw, ph);
    sheet.header = SheetLayout::titleBlock(caption, m_prefs->formatDate(QDate::currentDate()), title);
    sheet.zoom = z;
    sheet.count = mode == Compose::Screen ? 1 : sheetCount(z);
    // The scale, the origin and the map x of the widget's left and right edges are taken now,
    // before composeSheet changes the scale and origin for each sheet.
    sheet.mapScale = m_xf.mapScale();
    sheet.originX = m_xf.mapOriginX();
    const int oy = m_xf.mapOriginY();
    int dummy = 0;
    screenToMap(0, 0, sheet.left, dummy);
    screenToMap(width(), 0, sheet.right, dummy);
    // The lambda holds sheet by reference, so each call sets the index that composeSheet reads.
    const auto draw = [&](QPainter &p, int index) {
        sheet.index = index;
        composeSheet(p, mode, sheet);
    };

    if (mode == Compose::Preview) {
        SheetLayout::previewSheets(sheet.page, sheet.count, width(), draw, *pages);
        // composeSheet put the scale back; here the origin's x is restored from the saved value
        // and its y to what it was.
        setMapOrigin(sheet.originX, oy);
        return true;
    }

    QPainter own;
    // A painter from the caller stays open for the caller's further pages, and continued is passed
    // on. Otherwise a painter is opened on the printer and ended here.
    QPainter *p = active;
    if (!p) {
        if (!own.begin(printer))
            return false;
        p = &own;
    }
    SheetLayout::printSheets(*printer, *p, sheet.count, active && continued, mode == Compose::Map, draw);
    // Only map printing moves the origin; screen printing leaves the view as it is.
    if (mode == Compose::Map)
        setMapOrigin(sheet.originX, oy);
    if (!active)
        own.end();
    return true;
}

void MapWidget::composeSheet(QPainter &p, Compose mode, const SheetLayout::Sheet &sheet)
{
    // max(1, ...) keeps the window from having a zero size.
    const int w = std::max(1, width()), h = std::max(1, height());
    const SheetLayout layout(sheet, QSize(w, h));
    layout.drawPage(p);

    p.save();
    layout.drawMapGround(p);
    // The widget's pixel window is mapped onto the page's map rectangle, so the grid and layers
    // draw as they do on screen, scaled into that rectangle.
    p.setWindow(0, 0, w, h);
    p.setViewport(layout.mapRect());
    p.setClipRect(QRect(0, 0, w, h));
    if (mode != Compose::Screen) {
        // Sets the scale times the zoom and the sheet's own origin x, keeping the y origin; each
        // of these setters also moves the remembered centre.
        setMapScale(sheet.mapScale * sheet.zoom);
        const int oy2 = m_xf.mapOriginY();
        setMapOrigin(layout.sheetOriginX(), oy2);
    }
    p.setWorldMatrixEnabled(false);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    drawGrid(&p);
    useMapXForm(&p);
    emit onPrint(&p, this);
    p.setWorldMatrixEnabled(false);
    p.setClipping(false);
    // The scale is restored for each sheet; the origin is left for compose to restore after the
    // last sheet.
    if (mode != Compose::Screen)
        setMapScale(sheet.mapScale);
    // Restoring undoes the window, viewport and clip before layout.drawFrame draws on the page.
    p.restore();
    layout.drawFrame(p);
}
