#pragma once
// How the bore and backream documents draw their pipes in the top and side
// views: a band of the bore's diameter from pipe end to pipe end, coloured by
// kind and bend; the pennants over recorded pipes in the side view; the
// selection marks on every pipe end. Works on plain lists of pipes, so both
// documents share it.

#include "tlessdata.h"

#include <QImage>
#include <QPoint>
#include <vector>

class MapWidget;
class QPainter;

class PipePainter {
public:
    using Pipes = std::vector<TLessData *>;

    enum Style {
        Bore,       // grey recorded pipes, dotted predicted ones; pennants point right
        Backream,   // black cross-hatched pipes; pennants point left
    };

    struct Options {
        Style style = Bore;
        bool side = false;      // the side view (away, elevation), else the top view (away, lateral)
        int diameter = 100;     // mm
        int minBend = 40000;    // mm: pipes bent tighter are drawn red
        bool pennants = true;   // side view: a pennant over every pipe of `marked`
    };

    // The band of each pipe of the string from the end of the pipe before it;
    // the painter's pen and brush are kept.
    static void drawPipes(QPainter *p, MapWidget *map, const Pipes &string, const Pipes &marked,
                          const Options &options);
    // The pixel of a pipe's end: (away, elevation) in the side view, (away,
    // lateral) in the top view.
    static QPoint endPixel(MapWidget *map, const TLessData &pipe, bool side);
    // An 8 x 8 pixel square on every pipe end, the selected one filled.
    static void drawMarks(QPainter *p, MapWidget *map, const Pipes &string, const TLessData *selected, bool side);

    // The 15 x 15 marker picture; its pole's foot is the bottom-left pixel
    // (bore) or the bottom-right one (backream).
    static const QImage &pennant(Style style);
};
