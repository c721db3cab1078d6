/*
 * Maps a record's away and lateral or elevation value to a screen pixel, and draws the selection
 * squares at such pixels in screen space, restoring the painter afterwards.
 */
#include "vakmarks.h"
#include "mapwidget.h"

#include <QPainter>

namespace VakMarks {

QPoint pixelOf(MapWidget *map, const VakData &r, bool profile)
{
    double a = 0, v = 0;
    r.getAway(a);
    if (profile)
        r.getElevation(v);
    else
        r.getLateral(v);
    int mx = 0, my = 0, sx = 0, sy = 0;
    // Model metres become map units first, then screen pixels.
    map->modelToMap(a, v, mx, my);
    map->mapToScreen(mx, my, sx, sy);
    return {sx, sy};
}

void drawSquares(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int currentIndex)
{
    if (!p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    p->setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p->setBrush(Qt::NoBrush);
    map->useScreenXForm(p);
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        const QPoint &px = pixels.at(i);
        // A currentIndex of -1, or one past the list, matches no square, so every square is
        // outlined.
        if (i == currentIndex)
            p->fillRect(px.x() - 4, px.y() - 4, 8, 8, QColor(128, 64, 0));
        else
            p->drawRect(px.x() - 4, px.y() - 4, 8, 8);
    }
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

} // namespace VakMarks
