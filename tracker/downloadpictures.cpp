/*
 * Paints the wizard's pictures onto fresh pixmaps. pagePicture scales a display, a computer and
 * the cable joining them to any size, and draws in red the part the page number selects; any other
 * page number leaves all three black. jobPicture draws a sheet icon of fixed size.
 */
#include "downloadpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace DownloadPictures {

QPixmap pagePicture(int page, int width, int height)
{
    QPixmap p(width, height);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor highlight(200, 40, 30);
    const QColor body(230, 180, 40);
    const qreal w = width, h = height;

    // The display on the left.
    const QRectF display(w * 0.05, h * 0.15, w * 0.25, h * 0.7);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(body);
    g.drawRoundedRect(display, 8, 8);
    g.setBrush(QColor(170, 210, 170));
    g.drawRect(QRectF(display.left() + display.width() * 0.15, display.top() + display.height() * 0.1,
                      display.width() * 0.7, display.height() * 0.35));
    g.setBrush(page == 3 ? highlight : QColor(Qt::black));
    for (int i = 0; i < 3; ++i)
        g.drawEllipse(QPointF(display.left() + display.width() * (0.25 + 0.25 * i),
                              display.top() + display.height() * 0.7),
                      display.width() * 0.07, display.width() * 0.07);

    // The computer on the right.
    const QRectF screen(w * 0.62, h * 0.12, w * 0.33, h * 0.5);
    g.setBrush(QColor(210, 210, 220));
    g.setPen(QPen(Qt::black, 2));
    g.drawRect(screen);
    g.setBrush(QColor(60, 90, 140));
    // The inner screen is inset a fixed 8 pixels on each side, whatever the size of the picture.
    g.drawRect(screen.adjusted(8, 8, -8, -8));
    const QRectF base(w * 0.6, h * 0.7, w * 0.37, h * 0.15);
    g.setBrush(QColor(210, 210, 220));
    g.drawRect(base);
    // A 14 by 10 port at the base's left edge, centred on its middle height; the cable ends at the
    // port's centre.
    const QRectF port(base.left() + 6, base.center().y() - 5, 14, 10);
    g.setBrush(page == 2 ? highlight : QColor(Qt::black));
    g.drawRect(port);

    // The cable from the display to the port.
    QPainterPath cable(QPointF(display.right(), display.center().y()));
    cable.cubicTo(QPointF(w * 0.45, h * 0.95), QPointF(w * 0.5, h * 0.2), port.center());
    // No brush, so the curved cable path is only stroked and not filled.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(page == 1 ? highlight : QColor(Qt::black), 4));
    g.drawPath(cable);
    return p;
}

QPixmap jobPicture()
{
    QPixmap p(24, 23);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawPolygon(QPolygon({QPoint(4, 1), QPoint(15, 1), QPoint(20, 6), QPoint(20, 21), QPoint(4, 21)}));
    // Text lines at y = 8, 11, 14 and 17; the next one, at 20, would be past 18.
    for (int y = 8; y <= 18; y += 3)
        g.drawLine(7, y, 17, y);
    return p;
}

} // namespace DownloadPictures
