#pragma once
// What the top view (BaseMap) and the side view (ProfileMap) share: a map
// frame whose canvas ("canvas", model scale 1000 per metre, grid 3048 mm, 50
// map units per pixel at first) it configures, relays, pans, centres and
// zooms, and whose pictures, report pages and printed pages it hands on.
//
// The scale number of a view is map units (millimetres) per pixel, the
// reciprocal of the canvas's map scale; a number of 0 stands for 2000.

#include "mapframe.h"

#include <QList>
#include <QString>

class MapWidget;
class QCursor;
class QPainter;
class QPixmap;
class QPrinter;

class VakMapFrame : public MapFrame
{
    Q_OBJECT

public:
    // side: the side view (elevation up the screen) rather than the top view.
    VakMapFrame(QWidget *parent, const char *name, bool side);
    ~VakMapFrame() override;

    MapWidget *mapCanvas() const { return canvas; }
    bool isSide() const { return side; }

    // The model point at the middle of the canvas.
    void getCenter(double &x, double &y) const;
    // Metres across the canvas; 0 until it has painted once.
    double visibleWidth() const;
    int getScale() const;
    double getScaleValue() const;
    void setMapScale(double n);
    // Fits the model rectangle between two corners into the canvas and
    // centres it. A fit that comes out zero asks defaultScale() for a scale
    // number; a fit that cannot be drawn keeps the scale as it was.
    void zoomToExtent(double x1, double y1, double x2, double y2);

    // Print on the printer and answer pages + 1. With a painter already active
    // on the printer, the sheets follow on its document.
    int printMap(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printScreen(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    void previewMap(QPrinter *printer, const QString &title, QList<QPixmap *> &pages);
    // Writes the picture of the visible view into `folder` ("basemap.png" or
    // "profilemap.png"; nothing when no folder is given) and answers the HTML
    // page showing it, which names the picture relative to its own folder.
    QString reportPage(const QString &title, const QString &folder);
    bool saveImage(const QString &fileName, int zoomPercent);

public slots:
    void panTo(double x, double y);
    void setMapScale(int n);
    void setGridSize(int mapUnits);
    void panN() override;
    void panS() override;
    void panW() override;
    void panE() override;
    void panNW() override;
    void panNE() override;
    void panSW() override;
    void panSE() override;
    void setMapCursor(QCursor &cursor);
    void refreshScreen();
    void xFormStart(double x, double y);
    void xFormStop(double x, double y);
    void xFormMoved(double x, double y);
    void updateExtent(int width, int height);
    void updatePos(int x, int y);

signals:
    void showPosition(double x, double y);
    void mouseStop(double x, double y);
    void mouseStart(double x, double y);
    void mouseMoved(double x, double y);
    void onDraw(QPainter *painter, MapWidget *canvas);
    void onPrint(QPainter *painter, MapWidget *canvas);
    void updateNeeded();
    // Asks for a scale number when a fit came out zero; 0 leaves the scale.
    void defaultScale(int &n);

private:
    // Moves the map origin by whole steps of ten pixels.
    void pan(int dx, int dy);
    bool toMap(double x, double y, double &mx, double &my) const;

    MapWidget *canvas = nullptr;
    bool side = false;
};
