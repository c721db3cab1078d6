/*
 * Draws point selection marks in screen pixels. drawSquares chooses the two looks. drawMarks
 * switches the painter to the screen transform, registers both looks with a MarkStamp and stamps
 * each pixel. It then restores map units, pen and brush, so callers keep drawing in map units.
 */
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
    // The comparison is done in qint64, so adding or subtracting reach from a pixel near INT_MIN
    // or INT_MAX cannot overflow.
    return x >= qint64(w.left()) - reach && x <= qint64(w.right()) + reach
        && y >= qint64(w.top()) - reach && y <= qint64(w.bottom()) + reach;
}

void VakMarks::drawSquares(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int current)
{
    drawMarks(p, map, pixels, current, {MarkStamp::Rect, QPen(Qt::black, 2, Qt::SolidLine), Qt::NoBrush},
              {MarkStamp::FilledRect, QPen(), CurrentFill});
}

void VakMarks::drawMarks(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int current, const Look &mark,
                         const Look &currentMark)
{
    if (!p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    map->useScreenXForm(p);
    // The square spans -4 to +4 round its pixel, within the reach of 8 checked below.
    const QRect square(-4, -4, 8, 8);
    MarkStamp marks(p);
    const int other = marks.addMark(mark.shape, square, mark.pen, mark.brush);
    const int chosen = marks.addMark(currentMark.shape, square, currentMark.pen, currentMark.brush);
    QPoint last(INT_MIN, INT_MIN);
    bool lastChosen = false;
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        const QPoint at = pixels.at(i);
        if (!touchesWindow(p, at, 8))
            continue;    // far off: its pixel may lie at the end of the int range
        // Only a repeated plain mark is skipped. The current point is always stamped, and a plain
        // point on the same pixel right after the current one still gets its outline drawn over
        // the fill.
        if (i != current && at == last && !lastChosen)
            continue;
        last = at;
        lastChosen = i == current;
        marks.draw(lastChosen ? chosen : other, at);
    }
    marks.finish();
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}
