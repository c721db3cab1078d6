#include "pipepainter.h"

#include "mapwidget.h"
#include "vakmarks.h"

#include <QPainter>

const QImage &PipePainter::pennant(Style style)
{
    auto make = [](bool right) {
        QImage img(15, 15, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        g.setPen(Qt::black);
        g.setBrush(Qt::white);
        if (right) {
            g.drawLine(0, 0, 0, 14);   // the pole
            g.drawPolygon(QPolygon({QPoint(0, 0), QPoint(14, 4), QPoint(0, 8)}));
        } else {
            g.drawLine(14, 0, 14, 14);
            g.drawPolygon(QPolygon({QPoint(14, 0), QPoint(0, 4), QPoint(14, 8)}));
        }
        return img;
    };
    static const QImage right = make(true);
    static const QImage left = make(false);
    return style == Bore ? right : left;
}

void PipePainter::drawPipes(QPainter *p, MapWidget *map, const Pipes &display, const Pipes &marked,
                            const Options &options)
{
    if (!p || !map)
        return;
    const bool side = options.side;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    const double h = options.diameter * 0.001 / 2.0;
    auto corner = [map](double away, double other) {
        int x = 0, y = 0;
        map->modelToMap(away, other, x, y);
        return QPoint(x, y);
    };
    auto otherOf = [side](const TLessData &pipe) {
        double v;
        if (side)
            pipe.VakData::getElevation(v);
        else
            pipe.VakData::getLateral(v);
        return v;
    };
    for (size_t i = 1; i < display.size(); ++i) {
        const TLessData &from = *display[i - 1];
        const TLessData &pipe = *display[i];
        double a1, a2;
        from.VakData::getAway(a1);
        pipe.VakData::getAway(a2);
        const double o1 = otherOf(from), o2 = otherOf(pipe);
        const int bend = pipe.getBendMm();
        QPen pen(Qt::black, 1);
        QBrush brush;
        if (options.style == Bore) {
            brush = QBrush(QColor(128, 128, 128));
            if (bend > 0 && bend < options.minBend) {
                pen = QPen(Qt::red, 1);
                brush = pipe.isProjected() ? QBrush(Qt::NoBrush) : QBrush(Qt::red);
            } else if (pipe.isProjected()) {
                pen = QPen(Qt::black, 1, Qt::DotLine);
                brush = QBrush(Qt::NoBrush);
            }
        } else {
            brush = QBrush(Qt::black, Qt::DiagCrossPattern);
            if (bend > 0 && bend < options.minBend) {
                pen = QPen(Qt::red, 1);
                brush = QBrush(Qt::red);
            }
        }
        pen.setCosmetic(true);
        p->setPen(pen);
        p->setBrush(brush);
        p->drawPolygon(QPolygon({corner(a1, o1 + h), corner(a2, o2 + h), corner(a2, o2 - h), corner(a1, o1 - h)}));
    }
    if (side && options.pennants) {
        // A pennant above every marked pipe, on the ground, in fixed pixels.
        const QImage &picture = pennant(options.style);
        const int dx = options.style == Bore ? 0 : -14;
        map->useScreenXForm(p);
        for (const TLessData *pipe : marked) {
            double a, e;
            pipe->VakData::getAway(a);
            pipe->VakData::getElevation(e);
            int mx = 0, my = 0, x = 0, y = 0;
            map->modelToMap(a, e + pipe->getDepth(), mx, my);
            map->mapToScreen(mx, my, x, y);
            if (!VakMarks::touchesWindow(p, QPoint(x, y), 16))
                continue;    // far off: its pixel may lie at the end of the int range
            p->drawImage(x + dx, y - 14, picture);
        }
        map->useMapXForm(p);
    }
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

void PipePainter::drawMarks(QPainter *p, MapWidget *map, const Pipes &display, const TLessData *selected, bool side)
{
    if (!p || !map)
        return;
    const QPen previousPen = p->pen();
    const QBrush previousBrush = p->brush();
    map->useScreenXForm(p);
    p->setPen(QPen(Qt::black, 2));
    for (const TLessData *pipe : display) {
        double a, o;
        pipe->VakData::getAway(a);
        if (side)
            pipe->VakData::getElevation(o);
        else
            pipe->VakData::getLateral(o);
        int mx = 0, my = 0, x = 0, y = 0;
        map->modelToMap(a, o, mx, my);
        map->mapToScreen(mx, my, x, y);
        if (!VakMarks::touchesWindow(p, QPoint(x, y), 8))
            continue;
        p->setBrush(pipe == selected ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p->drawRect(x - 4, y - 4, 8, 8);
    }
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}
