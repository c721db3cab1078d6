#include "vakmarks.h"
#include "mapwidget.h"

#include <QPainter>

namespace {
const QColor CurrentFill(128, 64, 0);
}

QPoint VakMarks::pixelOf(MapWidget *map, double x, double y)
{
    int mx = 0, my = 0, px = 0, py = 0;
    map->modelToMap(x, y, mx, my);
    map->mapToScreen(mx, my, px, py);
    return {px, py};
}

bool VakMarks::touchesWindow(const QPainter *p, QPoint at, int reach)
{
    const QRect w = p->window();
    const qint64 x = at.x(), y = at.y();
    return x >= qint64(w.left()) - reach && x <= qint64(w.right()) + reach
        && y >= qint64(w.top()) - reach && y <= qint64(w.bottom()) + reach;
}

void VakMarks::drawSquares(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int current)
{
    if (!p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    p->setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p->setBrush(Qt::NoBrush);
    map->useScreenXForm(p);
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        const QPoint at = pixels.at(i);
        if (!touchesWindow(p, at, 8))
            continue;
        if (i == current)
            p->fillRect(at.x() - 4, at.y() - 4, 8, 8, CurrentFill);
        else
            p->drawRect(at.x() - 4, at.y() - 4, 8, 8);
    }
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}
