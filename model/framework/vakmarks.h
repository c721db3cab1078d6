#pragma once
// The selection marks of a layer whose items are points: an 8 x 8 pixel square
// on every item, the current one filled brown without outline, every other one
// a black outline two pixels wide. The marks keep their size at every zoom.

#include "markstamp.h"
#include "vakdata.h"

#include <QBrush>
#include <QPen>

#include <QList>
#include <QPoint>

class MapWidget;
class QPainter;

class VakMarks {
public:
    // The marks of a record list (owning or plain pointers) in list order:
    // (away, elevation) in the side view, (away, lateral) in the top view.
    // The painter's pen, brush and map units are left as they were.
    template <class List>
    static void drawSquares(QPainter *p, MapWidget *map, const List &list, const VakData *current,
                            bool profile)
    {
        if (!p || !map)
            return;
        QList<QPoint> pixels;
        int currentIndex = -1;
        for (const auto &item : list) {
            const VakData &r = *item;
            if (&r == current)
                currentIndex = int(pixels.size());
            pixels.append(pixelOf(map, VakRecords::awayOf(r),
                                  profile ? VakRecords::elevationOf(r) : VakRecords::lateralOf(r)));
        }
        drawSquares(p, map, pixels, currentIndex);
    }

    // The same on pixel positions; `current` indexes the filled one (-1: none).
    static void drawSquares(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int current);

    // How an 8 x 8 pixel mark is drawn round its pixel.
    struct Look {
        MarkStamp::Shape shape;
        QPen pen;
        QBrush brush;
    };
    // Marks on pixel positions in list order: `mark` on
    // every one, `currentMark` on the one `current` indexes (-1: none).
    // Points whose mark cannot reach the painter's window are skipped, as is
    // a mark on the pixel of the one just drawn, which would change nothing.
    // The painter's pen, brush and map units are left as they were.
    static void drawMarks(QPainter *p, MapWidget *map, const QList<QPoint> &pixels, int current, const Look &mark,
                          const Look &currentMark);

    // The pixel of a model point, through map units.
    static QPoint pixelOf(MapWidget *map, double x, double y);
    // The pixel of a record: (away, elevation) in the side view, (away, lateral)
    // in the top view.
    static QPoint pixelOf(MapWidget *map, const VakData &r, bool profile)
    {
        return pixelOf(map, VakRecords::awayOf(r), profile ? VakRecords::elevationOf(r) : VakRecords::lateralOf(r));
    }

    // Whether a mark reaching `reach` pixels round a pixel can touch the
    // painter's window. A point far outside it (its pixel clamped to the int
    // range) is skipped before any rectangle is built round it.
    static bool touchesWindow(const QPainter *p, QPoint at, int reach);
};
