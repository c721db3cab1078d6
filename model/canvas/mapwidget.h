#pragma once
// The drawing canvas of one map view. It converts between model metres, integer
// map units and pixels, paints the job double-buffered by emitting onDraw with a
// painter in map units, draws a labelled grid under the layers, turns mouse
// presses, drags and releases into model points, and renders itself into
// pictures. It knows nothing about layers: they draw in slots connected to
// onDraw / onPrint, through the conversions below.

#include "maptransform.h"
#include "sheetlayout.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPixmap>
#include <QWidget>
#include <memory>

class QPainter;
class QPrinter;
class VakPreferences;

class MapWidget : public QWidget {
    Q_OBJECT
public:
    explicit MapWidget(QWidget *parent = nullptr, const QString &name = QString());
    ~MapWidget() override;

    // Conversions; each answers true.
    bool mapToModel(int mapX, int mapY, double &x, double &y) const;
    bool modelToMap(double x, double y, int &mapX, int &mapY) const;
    bool screenToMap(int px, int py, int &mapX, int &mapY) const;
    bool mapToScreen(int mapX, int mapY, int &px, int &py) const;
    const MapTransform &transform() const { return m_xf; }

    // Painter modes: map units (world transform = map-to-screen) or plain pixels.
    void useMapXForm(QPainter *p) const;
    void useScreenXForm(QPainter *p) const;

    void drawGrid(QPainter *p);
    bool saveImage(const QString &fileName, int quality, int zoomPercent);
    bool saveReportImage(const QString &fileName, int factor);
    // The printer's paper in dots at 300 per inch (see SheetLayout::paperSize).
    void paperSize(QPrinter *printer, int &width, int &height) const;
    // The same for a page-size code and orientation (0 portrait, 1 landscape).
    static void paperSize(int pageSizeCode, int orientation, int &width, int &height);
    // The stored page-size codes (0 A4, 1 B5, 2 Letter ... 29 Tabloid) follow a
    // printer numbering of their own, not QPageSize's: convert both ways.
    // An unknown code gives QPageSize::Custom, an unknown size the code 30.
    // The table itself is SheetLayout's.
    static QPageSize::PageSizeId pageSizeForCode(int code);
    static int codeForPageSize(QPageSize::PageSizeId id);
    void reloadPreferences();
    void gridLabel(double value, QString &text) const;

    bool isGridShown() const { return m_gridShown; }
    void setGridShown(bool shown);
    int gridSize() const { return m_gridSize; }
    bool isButtonHeld() const { return m_buttonHeld; }
    bool isPaintedOnce() const { return m_paintedOnce; }
    bool isBackgroundShown() const { return m_backgroundShown; }
    void centre(int &x, int &y) const { x = m_centreX; y = m_centreY; }

    // Page composers of the print command. The zoom percentage comes in the
    // printer's creator text. Everything on a sheet but the map is laid out
    // by SheetLayout. With a painter already active on the printer
    // the sheets are added to its document (a new page is started before the
    // first one when `continued`); otherwise the composer opens and ends its
    // own painter and answers false when the printer cannot be opened.
    virtual bool printMap(QPrinter *printer, const QString &title, bool side, QPainter *active = nullptr,
                          bool continued = false);
    virtual bool printScreen(QPrinter *printer, const QString &title, bool side, QPainter *active = nullptr,
                             bool continued = false);
    // The largest zoom percentage a composer takes; more is read as this.
    static constexpr int MaxZoomPercent = SheetLayout::MaxZoomPercent;
    // Number of sheets for a zoom factor (1.0 = 100 %): 2.5 gives 3, 3.0 gives 3.
    static int sheetCount(double zoom);
    virtual void notifyExtents();
    virtual void notifyPosition();
    virtual void previewMap(QPrinter *printer, const QString &title, bool side, QList<QPixmap *> &pages);

public slots:
    virtual void getBaseMap(QPixmap &pixmap);
    virtual void setImage(const QString &fileName);
    virtual void getMapScale(double &scale);
    virtual void setMapScale(double scale);
    virtual void moveMapX(int x);
    virtual void moveMapY(int y);
    virtual void getMapOrigin(int &x, int &y);
    virtual void setMapOrigin(int x, int y);
    virtual void getModelScale(double &x, double &y);
    virtual void setModelScale(double x, double y);
    virtual void setModelOrigin(double x, double y);
    virtual void getModelOrigin(double &x, double &y);
    virtual void setModelHeading(double degrees);
    virtual void getModelHeading(double &degrees);
    virtual void setGridSize(int mapUnits);

signals:
    void onDraw(QPainter *painter, MapWidget *canvas);
    void onPrint(QPainter *painter, MapWidget *canvas);
    void mouseStart(double x, double y);
    void mouseStop(double x, double y);
    void mouseMoved(double x, double y);
    void extentsChanged(int width, int height);
    void posChanged(int x, int y);
    void nowPainted();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

    // Rebuilds the matrices after a change of the view, then the background,
    // announces extents and position and schedules a repaint.
    void updateTransforms();
    void updateBackground();
    // Renders grid and layers into a picture `factor` times the widget's size,
    // with a black frame around it.
    QPixmap renderPicture(double factor);

private:
    enum class Compose { Map, Screen, Preview };
    bool compose(Compose mode, QPrinter *printer, const QString &title, bool side, QPainter *active,
                 bool continued, QList<QPixmap *> *pages);
    // Draws one sheet: the page from its layout, the map into the layout's
    // frame (the map and preview sheets showing their part of the map).
    void composeSheet(QPainter &p, Compose mode, const SheetLayout::Sheet &sheet);
    bool eventToModel(QMouseEvent *e, double &x, double &y) const;

    bool m_backgroundShown = false;
    bool m_gridShown = true;
    bool m_buttonHeld = false;
    bool m_paintedOnce = false;
    int m_gridSize = 10;
    MapTransform m_xf;    // model origin, model scale, heading, map origin, map scale
    int m_centreX = 0;
    int m_centreY = 0;
    QImage m_backgroundSource;
    QImage m_backgroundScaled;
    QPixmap m_backgroundPixmap;
    std::unique_ptr<VakPreferences> m_prefs;
};
