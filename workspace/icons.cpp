/*
 * Draws the program's small icons in code instead of loading image files. Each picture is painted
 * onto a new pixmap cleared to transparent, so only the drawn pixels show over a button. toolBar
 * chooses its picture by a kind string and draws any kind it does not recognise as text. printer,
 * preview, publish and arrow all go through the 16 x 16 helper small, which sets a black pen
 * before handing the painter to a drawing function.
 */
#include "icons.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>

#include <functional>

namespace {
// A 16 x 16 picture on a clear ground, drawn with a black pen.
QPixmap small(const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(16, 16);
    // The fill comes before the painter opens, so the picture starts fully transparent rather than
    // with whatever the new pixmap held.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    draw(p);
    return pm;
}
} // namespace

QPixmap Icons::toolBar(const QString &kind, int w, int h)
{
    // The shapes use fixed coordinates within 0..15, so w and h only set the pixmap's size and the
    // text's centring box; a larger pixmap leaves each shape in its top-left corner.
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Antialiasing is off so that one-pixel lines land on whole pixels and stay sharp at this
    // size.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0x00, 0x00, 0x00), blue(0x00, 0x00, 0x80), red(0xc0, 0x00, 0x00);
    p.setPen(ink);
    if (kind == QLatin1String("save")) {
        p.fillRect(2, 2, 12, 12, blue);
        p.fillRect(4, 2, 8, 5, Qt::white);
        p.fillRect(5, 10, 6, 4, QColor(0xc0, 0xc0, 0xc0));
    } else if (kind == QLatin1String("select")) {
        const QPolygon arrow({QPoint(3, 1), QPoint(3, 13), QPoint(6, 10), QPoint(9, 15), QPoint(11, 14),
                              QPoint(8, 9), QPoint(12, 9)});
        // With a white brush set, drawPolygon fills the pointer white and outlines it with the
        // black pen.
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
    } else if (kind == QLatin1String("move")) {
        p.drawLine(7, 1, 7, 13);
        p.drawLine(1, 7, 13, 7);
        p.drawLine(7, 1, 5, 3);
        p.drawLine(7, 1, 9, 3);
        p.drawLine(7, 13, 5, 11);
        p.drawLine(7, 13, 9, 11);
        p.drawLine(1, 7, 3, 5);
        p.drawLine(1, 7, 3, 9);
        p.drawLine(13, 7, 11, 5);
        p.drawLine(13, 7, 11, 9);
    } else if (kind == QLatin1String("draw")) {
        p.setPen(QPen(blue, 2));
        p.drawLine(2, 13, 12, 3);
        p.setPen(ink);
        p.drawLine(1, 14, 3, 12);
    } else if (kind == QLatin1String("erase")) {
        p.setPen(QPen(red, 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    } else if (kind == QLatin1String("ruler")) {
        p.fillRect(0, 4, 15, 6, QColor(0xff, 0xe0, 0x80));
        p.drawRect(0, 4, 14, 6);
        // The ticks fall at x = 2, 5, 8 and 11 and run from the ruler's top edge down to y = 7.
        for (int x = 2; x < 14; x += 3)
            p.drawLine(x, 4, x, 7);
    } else if (kind == QLatin1String("layerAdd") || kind == QLatin1String("layerDel")) {
        p.fillRect(1, 3, 11, 9, QColor(0xe0, 0xe0, 0xe0));
        p.drawRect(1, 3, 11, 9);
        // The same layer card serves both kinds: a green bar for add and a red bar for delete, and
        // add also gets a vertical stroke that turns the bar into a plus centred on (12, 12).
        p.setPen(QPen(kind == QLatin1String("layerAdd") ? QColor(0x00, 0x80, 0x00) : red, 2));
        p.drawLine(9, 12, 15, 12);
        if (kind == QLatin1String("layerAdd"))
            p.drawLine(12, 9, 12, 15);
    } else if (kind == QLatin1String("view")) {
        p.fillRect(3, 1, 10, 14, Qt::white);
        p.drawRect(3, 1, 10, 14);
        for (int y = 4; y < 14; y += 3)
            p.drawLine(5, y, 11, y);
    } else if (kind == QLatin1String("in") || kind == QLatin1String("out")) {
        p.drawRect(1, 5, 8, 8);
        p.setPen(QPen(blue, 2));
        if (kind == QLatin1String("in")) {
            p.drawLine(15, 2, 6, 9);
            p.drawLine(6, 9, 6, 5);
            p.drawLine(6, 9, 10, 9);
        } else {
            p.drawLine(5, 9, 14, 2);
            p.drawLine(14, 2, 10, 2);
            p.drawLine(14, 2, 14, 6);
        }
    } else if (kind == QLatin1String("wizard")) {
        p.setPen(QPen(ink, 2));
        p.drawLine(2, 14, 11, 5);
        p.setPen(QColor(0xe0, 0xa0, 0x00));
        p.drawLine(12, 0, 12, 8);
        p.drawLine(8, 4, 16, 4);
    } else if (kind == QLatin1String("grid")) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        // i takes the values 1, 5, 9 and 13, giving four lines in each direction.
        for (int i = 1; i < 16; i += 4) {
            p.drawLine(i, 0, i, 15);
            p.drawLine(0, i, 15, i);
        }
    } else if (kind == QLatin1String("zIn") || kind == QLatin1String("zOut")) {
        p.setBrush(Qt::white);
        p.drawEllipse(1, 1, 10, 10);
        p.setPen(QPen(ink, 2));
        p.drawLine(10, 10, 14, 14);
        p.setPen(ink);
        p.drawLine(4, 6, 8, 6);
        // Both magnifiers draw the horizontal stroke; only zIn adds the vertical one that makes a
        // plus.
        if (kind == QLatin1String("zIn"))
            p.drawLine(6, 4, 6, 8);
    } else if (kind == QLatin1String("zFit")) {
        p.drawLine(0, 7, 14, 7);
        p.drawLine(0, 7, 3, 4);
        p.drawLine(0, 7, 3, 10);
        p.drawLine(14, 7, 11, 4);
        p.drawLine(14, 7, 11, 10);
    } else {
        // The zoom factor: "1", "10" or "100" on a plain field.
        QFont f = p.font();
        // At an 8-pixel font, a three-character label such as "100" fits across the picture.
        f.setPixelSize(8);
        p.setFont(f);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, kind);
    }
    return pm;
}

QPixmap Icons::printer()
{
    return small([](QPainter &p) {
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
    });
}

QPixmap Icons::preview()
{
    return small([](QPainter &p) {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 10, 13);
        p.setBrush(QColor(200, 220, 255));
        p.drawEllipse(7, 6, 7, 7);
        p.drawLine(13, 12, 15, 15);
    });
}

QPixmap Icons::publish()
{
    return small([](QPainter &p) {
        p.setBrush(Qt::white);
        p.drawRect(2, 1, 10, 13);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(7, 7, 8, 8);
    });
}

QPixmap Icons::arrow(double degrees)
{
    return small([degrees](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        // Moving the origin to (8, 8) first makes the rotation turn the arrow about the picture's
        // centre. At 0 degrees it points right, and because y grows downward, positive angles turn
        // it clockwise.
        p.translate(8, 8);
        p.rotate(degrees);
        // A shaft and a head, so the diagonal ones read as clearly as the others.
        p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
        // The shaft stops at x = 1, just inside the head's base at x = 0, so the two meet without
        // a gap. The flat cap keeps the line from extending past its end points.
        p.drawLine(QPointF(-6.5, 0), QPointF(1, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(7, 0), QPointF(0, -4.5), QPointF(0, 4.5)}));
    });
}
