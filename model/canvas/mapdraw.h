#pragma once
// Drawing helpers shared by the layers: a long polyline reduced to what the
// painter's device can show, and many copies of one small mark put down in a
// single call.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

class MapDraw {
public:
    // The device area the painter draws on, in device pixels, grown by margin.
    static QRectF deviceArea(const QPainter *p, double margin);

    // The polyline (map units) in device pixels: one point per device pixel
    // (the ends always kept) and cut to the area, as the runs that remain
    // visible. Segments wholly outside the area are dropped; a segment that
    // leaves it is cut at its edge.
    static std::vector<QPolygonF> visibleRuns(const QPolygon &line, const QTransform &toDevice, const QRectF &area);

    // Whether the painter's plain pixels (world transform off) are the
    // device's pixels: no enlargement for a picture or a page.
    static bool isPlainPixels(const QPainter *p);

    // Strokes the runs in device pixels with the pen, leaving the painter's
    // transforms as they were. With quick set, a two-pixel pen is laid down
    // as three one-pixel strokes side by side (the painter's fast path for
    // thin lines): the same band, drawn many times quicker.
    static void strokeRuns(QPainter *p, const std::vector<QPolygonF> &runs, const QPen &pen, bool quick = false);

    // Cuts the segment a-b to the rectangle; false when nothing of it is inside.
    static bool clipSegment(const QRectF &r, QPointF &a, QPointF &b);
};
