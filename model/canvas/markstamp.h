#pragma once
// Marks of fixed pixel size put down round many pixels, as a layer's
// selection marks are. Each mark is drawn once, by a painter with the target
// painter's render hints, into a small picture; the pixels it sets are copied
// to every place the mark goes, gathered on a small sheet, and each sheet
// goes to the painter in one call. The result is what the painter would have
// drawn mark by mark, pixel for pixel, at a fraction of the cost of stroking
// with a wide pen.
//
// Where a copy could differ from the painter's own drawing, the painter draws
// every mark itself: a device other than a raster picture or screen (a
// printer, a recording), a colour format that a copy would change
// (translucent, fewer than eight bits a channel), an enlarging or turning
// transform (a picture saved larger, a high-density screen) or a shift by a
// part of a pixel, a clip other than one rectangle along whole pixels, an
// opacity below one, a composition other than plain drawing over, a
// patterned or gradient brush or pen (its pattern keeps its place on the
// device, not on the mark), a dashed pen, or a mark with partly covered
// pixels (smoothed edges, a translucent colour).

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

class MarkStamp {
public:
    enum Shape {
        Rect,        // drawRect: outlined with the pen, filled with the brush
        Ellipse,     // drawEllipse: the same for the ellipse in the box
        FilledRect,  // fillRect: the box filled with the brush, no outline
    };

    // Marks for the painter as it stands: plain pixels (world transform
    // off), its clip, hints and composition, none of which may change until
    // finish(); the pen and brush may.
    explicit MarkStamp(QPainter *p);
    // Puts down what is still gathered.
    ~MarkStamp();
    MarkStamp(const MarkStamp &) = delete;
    MarkStamp &operator=(const MarkStamp &) = delete;

    // A mark: the shape on `box`, given round the pixel (0, 0) (an 8 x 8
    // square centred on its pixel is QRect(-4, -4, 8, 8)). Returns its number
    // for draw().
    int addMark(Shape shape, const QRect &box, const QPen &pen, const QBrush &brush = Qt::NoBrush);

    // Puts mark number `mark` down round the pixel, over the marks before
    // it. A mark that cannot be copied is drawn by the painter, which keeps
    // the mark's pen and brush.
    void draw(int mark, QPoint at);

    // Hands the gathered marks to the painter; call it before the painter's
    // transform or clip changes.
    void finish();

    // Whether the mark is put down as copies of its picture.
    bool isStamped(int mark) const;

    // Whether a painter in its present state takes copies of a mark exactly
    // as it would draw the mark itself (the mark's own pixels aside).
    static bool canStamp(const QPainter *p);

private:
    // A row of set pixels of a mark's picture.
    struct Run {
        int x, y, length;
    };
    struct Mark {
        Shape shape;
        QRect box;
        QPen pen;
        QBrush brush;
        QImage picture;          // null: the painter draws the mark itself
        QPoint offset;           // of the picture's top-left corner from the mark's pixel
        std::vector<Run> runs;
    };

    void render(Mark &mark) const;
    void drawItself(const Mark &mark, QPoint at);

    QPainter *painter;
    bool stampable;
    std::vector<Mark> marks;
    QImage sheet;      // clear where no mark lies
    QRect sheetArea;   // the painter's pixels the sheet covers
    QRect used;        // the part of sheetArea marks lie on
};
