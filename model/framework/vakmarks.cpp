#include "vakmarks.h"
#include "mapwidget.h"
#include "markstamp.h"

#include <QPainter>

#include <climits>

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
    map->useScreenXForm(p);
    const QRect square(-4, -4, 8, 8);
    MarkStamp marks(p);
    const int outline = marks.addMark(MarkStamp::Rect, square, QPen(Qt::black, 2, Qt::SolidLine));
    const int filled = marks.addMark(MarkStamp::FilledRect, square, QPen(), CurrentFill);
    QPoint last(INT_MIN, INT_MIN);
    bool lastFilled = false;
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        const QPoint at = pixels.at(i);
        if (!touchesWindow(p, at, 8))
            continue;
        // An outline over the one just drawn at the same pixel changes nothing.
        if (i != current && at == last && !lastFilled)
            continue;
        last = at;
        lastFilled = i == current;
        marks.draw(lastFilled ? filled : outline, at);
    }
    marks.finish();
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}
