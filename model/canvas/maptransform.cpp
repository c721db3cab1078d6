#include "maptransform.h"
#include "saturatedint.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double DegreesToRadians = 0.017453292519943295;
}

void MapTransform::setModelOrigin(double x, double y)
{
    m_modelOriginX = x;
    m_modelOriginY = y;
    update();
}

void MapTransform::setModelScale(double x, double y)
{
    m_modelScaleX = x;
    m_modelScaleY = y;
    update();
}

void MapTransform::setModelHeading(double degrees)
{
    m_heading = degrees;
    update();
}

void MapTransform::setMapOrigin(int x, int y)
{
    m_mapOriginX = x;
    m_mapOriginY = y;
    update();
}

void MapTransform::setMapScale(double pixelsPerUnit)
{
    m_mapScale = pixelsPerUnit;
    update();
}

// Map units are ints: a point far outside their range (thousands of
// kilometres off the view) saturates instead of overflowing (saturatedInt).
namespace {
// Rounds down, but takes a value that misses a whole number only by the noise
// of the metre conversion (1.001 m x 1000 = 1000.9999999999999) as that whole
// number, so that a map unit converted to metres and back stays the same unit.
double floorExact(double v)
{
    const double r = std::round(v);
    if (std::fabs(v - r) <= 1e-12 * std::max(1.0, std::fabs(v)))
        return r;
    return std::floor(v);
}
} // namespace

int MapTransform::roundHalfAway(double v)
{
    return saturatedInt(std::round(v));
}

double MapTransform::mapScaleForNumber(double n)
{
    if (!(n > 0.0) || !std::isfinite(n))
        n = ZeroScaleNumber;
    return 1.0 / n;
}

int MapTransform::scaleNumber(double mapScale)
{
    return saturatedInt(1.0 / mapScale);
}

QTransform MapTransform::inverse(const QTransform &m)
{
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    if (det == 0.0 || !std::isfinite(det))
        return QTransform();
    const double i11 = m.m22() / det;
    const double i12 = -m.m12() / det;
    const double i21 = -m.m21() / det;
    const double i22 = m.m11() / det;
    const double idx = -(m.dx() * i11 + m.dy() * i21);
    const double idy = -(m.dx() * i12 + m.dy() * i22);
    return QTransform(i11, i12, i21, i22, idx, idy);
}

void MapTransform::update()
{
    // map-to-model = translate(origin) . scale(1 / scale) . rotate(heading):
    // the rotation acts first on a map point, the translation last.
    const double h = m_heading * DegreesToRadians;
    const double c = m_heading == 0.0 ? 1.0 : std::cos(h);
    const double s = m_heading == 0.0 ? 0.0 : std::sin(h);
    const double kx = 1.0 / m_modelScaleX;
    const double ky = 1.0 / m_modelScaleY;
    // QTransform maps x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
    m_mapToModel = QTransform(c * kx, s * ky, -s * kx, c * ky, m_modelOriginX, m_modelOriginY);
    m_modelToMap = inverse(m_mapToModel);

    const double k = 1.0 / m_mapScale;
    m_screenToMap = QTransform(k, 0.0, 0.0, k, double(m_mapOriginX), double(m_mapOriginY));
    m_mapToScreen = inverse(m_screenToMap);
}

void MapTransform::mapToModel(int mx, int my, double &x, double &y) const
{
    m_mapToModel.map(double(mx), double(my), &x, &y);
}

void MapTransform::modelToMap(double x, double y, int &mx, int &my) const
{
    double fx = 0.0, fy = 0.0;
    m_modelToMap.map(x, y, &fx, &fy);
    mx = saturatedInt(floorExact(fx));
    my = saturatedInt(floorExact(fy));
}

void MapTransform::screenToMap(int px, int py, int &mx, int &my) const
{
    double fx = 0.0, fy = 0.0;
    m_screenToMap.map(double(px), double(py), &fx, &fy);
    mx = roundHalfAway(fx);
    my = roundHalfAway(fy);
}

void MapTransform::mapToScreen(int mx, int my, int &px, int &py) const
{
    double fx = 0.0, fy = 0.0;
    m_mapToScreen.map(double(mx), double(my), &fx, &fy);
    px = roundHalfAway(fx);
    py = roundHalfAway(fy);
}

QPoint MapTransform::screenToMap(const QPoint &p) const
{
    int x = 0, y = 0;
    screenToMap(p.x(), p.y(), x, y);
    return QPoint(x, y);
}

QPoint MapTransform::mapToScreen(const QPoint &p) const
{
    int x = 0, y = 0;
    mapToScreen(p.x(), p.y(), x, y);
    return QPoint(x, y);
}
