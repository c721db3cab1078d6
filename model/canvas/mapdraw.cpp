/*
 * Reduces a long polyline to the runs a painter's device can show, then strokes them. visibleRuns
 * maps each point to device pixels and skips any point that falls on the pixel of the last kept
 * point. It then clips each segment with clipSegment to an area such as deviceArea returns, and
 * chains the segments that survive into runs. strokeRuns draws those runs with the painter's view
 * and world transforms switched off, and restores the transforms afterwards. isPlainPixels tells a
 * caller whether that painter's pixels are the device's.
 */
#include "mapdraw.h"
#include "maptransform.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

QRectF MapDraw::deviceArea(const QPainter *p, double margin)
{
    // Null when the painter has no device; if there is no valid clip either, the result is only
    // the 2*margin square around the origin.
    QRectF area;
    if (const QPaintDevice *d = p->device())
        area = QRectF(0, 0, d->width(), d->height());
    if (p->hasClipping()) {
        // The clip is kept in logical units; its bounds in device pixels.
        const QRectF clip = p->deviceTransform().mapRect(p->clipBoundingRect());
        // An empty clip bounding rect leaves the device area as it is.
        if (p->clipBoundingRect().isValid())
            area = area.isValid() ? area.intersected(clip) : clip;
    }
    return area.adjusted(-margin, -margin, margin, margin);
}

bool MapDraw::clipSegment(const QRectF &r, QPointF &a, QPointF &b)
{
    // Liang-Barsky.
    double t0 = 0.0, t1 = 1.0;
    // The segment is a + t(b - a) with t in [0, 1], and each p, q pair gives where it crosses one
    // edge. Example: with r = (0,0)-(10,10), a = (-5,5) and b = (5,5), the left edge gives t =
    // 0.5, so t0 = 0.5 and a becomes (0,5).
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies inside its half-plane (q >= 0) for its whole
        // length, or wholly outside it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    // Both new ends are computed from the original a, before a is overwritten.
    const QPointF start = a;
    if (t1 < 1.0)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
}

std::vector<QPolygonF> MapDraw::visibleRuns(const QPolygon &line, const QTransform &toDevice, const QRectF &area)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    const qsizetype n = line.size();
    QPointF previous;
    QPoint lastPixel;
    bool started = false;
    const auto flush = [&] {
        // A run needs two points to draw a line; a lone point is dropped.
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF d = toDevice.map(QPointF(line.at(i)));
        // Saturated: a point far off the device must not overflow the int.
        const QPoint pixel(MapTransform::roundHalfAway(std::floor(d.x())), MapTransform::roundHalfAway(std::floor(d.y())));
        // A point on the same pixel as the last kept point adds nothing and is skipped. The last
        // point is the exception, so both ends always stay.
        if (started && i + 1 != n && pixel == lastPixel)
            continue;
        lastPixel = pixel;
        if (!started) {
            previous = d;
            started = true;
            continue;
        }
        // Each kept point forms a segment with the previous kept point, and that segment is
        // clipped to the area.
        QPointF a = previous, b = d;
        if (clipSegment(area, a, b)) {
            if (run.isEmpty() || a != previous || b != d) {
                // A cut segment starts a run of its own and, cut at its far
                // end, closes it.
                if (run.isEmpty() || run.last() != a) {
                    flush();
                    run << a;
                }
                run << b;
                if (b != d)
                    flush();
            } else {
                // A segment that clipping left whole extends the current run.
                run << b;
            }
        } else {
            // A segment wholly outside the area ends the current run.
            flush();
        }
        previous = d;
    }
    flush();
    return runs;
}

bool MapDraw::isPlainPixels(const QPainter *p)
{
    const QPaintDevice *d = p->device();
    // A device pixel ratio other than 1, or a window that differs from the viewport, means painter
    // pixels are not device pixels.
    if (!d || d->devicePixelRatioF() != 1.0)
        return false;
    return !p->viewTransformEnabled() || p->window() == p->viewport();
}

void MapDraw::strokeRuns(QPainter *p, const std::vector<QPolygonF> &runs, const QPen &pen, bool quick)
{
    if (runs.empty())
        return;
    // Saved so that the transforms and pen changed below are restored for the caller.
    p->save();
    // The runs are already in device pixels, so the window-viewport mapping must not apply a
    // second time.
    p->setViewTransformEnabled(false);
    if (quick && pen.isCosmetic() && pen.widthF() == 2.0 && pen.style() == Qt::SolidLine) {
        // A two-pixel band covers the pixel row above a level line and the
        // column left of an upright one besides the line's own pixels.
        QPen thin(pen);
        // Width 0 is Qt's one-pixel cosmetic line. Each pass shifts it by the offset, and the
        // world transform is replaced rather than combined with the caller's.
        thin.setWidth(0);
        p->setPen(thin);
        for (const QPoint offset : {QPoint(0, 0), QPoint(0, -1), QPoint(-1, 0)}) {
            p->setWorldTransform(QTransform::fromTranslate(offset.x(), offset.y()));
            for (const QPolygonF &run : runs)
                p->drawPolyline(run);
        }
    } else {
        // The plain path uses the pen as given, with no world transform.
        p->setWorldMatrixEnabled(false);
        p->setPen(pen);
        for (const QPolygonF &run : runs)
            p->drawPolyline(run);
    }
    p->restore();
}

