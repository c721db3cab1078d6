#pragma once
// The selection marks of the simple point layers (text notes, pictures, line
// features): an 8 x 8 pixel square round each record's point, the current one
// filled with rgb(128, 64, 0) and no outline, every other one outlined with a
// solid black pen of width 2. Drawn in pixels whatever the zoom; pen, brush and
// the canvas's map transform are put back afterwards.

#include "vakdata.h"

#include <QList>
#include <QPoint>

class MapWidget;
class QPainter;

namespace VakMarks {

// The squares round the given pixels; `currentIndex` is the filled one (-1: none).
void drawSquares(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int currentIndex);

// The pixel of a record's top-view (away, lateral) or side-view
// (away, elevation) point.
QPoint pixelOf(MapWidget *map, const VakData &r, bool profile);

// The squares of every record of a list (owning or plain pointers) in list order.
template <class List>
void drawSquares(QPainter *p, MapWidget *map, const List &list, const VakData *current, bool profile)
{
    if (!p || !map)
        return;
    QList<QPoint> pixels;
    int currentIndex = -1;
    for (const auto &item : list) {
        const VakData &r = *item;
        if (&r == current)
            currentIndex = int(pixels.size());
        pixels.append(pixelOf(map, r, profile));
    }
    drawSquares(p, map, pixels, currentIndex);
}

} // namespace VakMarks
