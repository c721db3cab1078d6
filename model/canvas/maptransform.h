#pragma once
// The conversions of a map canvas between three coordinate spaces:
//   model  - metres (doubles); top view away/lateral, side view away/elevation
//   map    - integer map units (with the views' model scale, one millimetre)
//   screen - pixels of the canvas (or the painter's window while rendering)
// Kept apart from the widget so that they can be checked without one.

#include <QPoint>
#include <QTransform>

class MapTransform {
public:
    MapTransform() { update(); }

    // View parameters; each setter rebuilds the matrices.
    void setModelOrigin(double x, double y);
    void setModelScale(double x, double y);
    void setModelHeading(double degrees);
    void setMapOrigin(int x, int y);
    void setMapScale(double pixelsPerUnit);

    double modelOriginX() const { return m_modelOriginX; }
    double modelOriginY() const { return m_modelOriginY; }
    double modelScaleX() const { return m_modelScaleX; }
    double modelScaleY() const { return m_modelScaleY; }
    double modelHeading() const { return m_heading; }
    int mapOriginX() const { return m_mapOriginX; }
    int mapOriginY() const { return m_mapOriginY; }
    double mapScale() const { return m_mapScale; }

    // Map units to metres, no rounding.
    void mapToModel(int mx, int my, double &x, double &y) const;
    // Metres to map units, each coordinate rounded toward minus infinity.
    void modelToMap(double x, double y, int &mx, int &my) const;
    // Pixels to map units and back, rounded to nearest with halves away from zero.
    void screenToMap(int px, int py, int &mx, int &my) const;
    void mapToScreen(int mx, int my, int &px, int &py) const;

    QPoint screenToMap(const QPoint &p) const;
    QPoint mapToScreen(const QPoint &p) const;

    const QTransform &mapToModelMatrix() const { return m_mapToModel; }
    const QTransform &modelToMapMatrix() const { return m_modelToMap; }
    const QTransform &screenToMapMatrix() const { return m_screenToMap; }
    const QTransform &mapToScreenMatrix() const { return m_mapToScreen; }

    // The scale number of a view is map units per pixel, the reciprocal of the
    // map scale; a number of 0 (or less) stands for 2000.
    static constexpr int DefaultScaleNumber = 50;
    static constexpr int ZeroScaleNumber = 2000;
    static double mapScaleForNumber(double n);
    static int scaleNumber(double mapScale);

    // Rounds to the nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
    static int roundHalfAway(double v);
    // Inverse of a matrix; a singular matrix yields the identity.
    static QTransform inverse(const QTransform &m);

private:
    void update();

    double m_modelOriginX = 0.0;
    double m_modelOriginY = 0.0;
    double m_modelScaleX = 1000.0;
    double m_modelScaleY = -1000.0;
    double m_heading = 0.0;
    int m_mapOriginX = 0;
    int m_mapOriginY = 0;
    double m_mapScale = 1.0;

    QTransform m_mapToModel;
    QTransform m_modelToMap;
    QTransform m_screenToMap;
    QTransform m_mapToScreen;
};
