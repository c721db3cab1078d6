#include "pipepainter.h"

#include "mapwidget.h"
#include "markstamp.h"
#include "vakmarks.h"

#include <QList>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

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
    // A diameter below nothing (read from a file) draws as a line.
    const double h = std::max(options.diameter, 0) * 0.001 / 2.0;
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
    // The band's colours by the later pipe of each pair.
    enum Look { Plain, Predicted, TightRecorded, TightPredicted };
    auto lookOf = [&options](const TLessData &pipe) {
        const int bend = pipe.getBendMm();
        if (bend > 0 && bend < options.minBend)
            return pipe.isProjected() && options.style == Bore ? TightPredicted : TightRecorded;
        if (options.style == Bore && pipe.isProjected())
            return Predicted;
        return Plain;
    };
    auto use = [&](Look look) {
        QPen pen(Qt::black, 1);
        QBrush brush;
        if (look == TightRecorded || look == TightPredicted) {
            pen = QPen(Qt::red, 1);
            brush = look == TightPredicted ? QBrush(Qt::NoBrush) : QBrush(Qt::red);
        } else if (options.style == Backream) {
            brush = QBrush(Qt::black, Qt::DiagCrossPattern);
        } else if (look == Predicted) {
            pen = QPen(Qt::black, 1, Qt::DotLine);
            brush = QBrush(Qt::NoBrush);
        } else {
            brush = QBrush(QColor(128, 128, 128));
        }
        pen.setCosmetic(true);
        p->setPen(pen);
        p->setBrush(brush);
    };
    // Consecutive pipes of one look that together span less than a couple of
    // device pixels are drawn as one band from the first one's start to the
    // last one's end: the same picture within a pixel, with far fewer shapes
    // when a long string is seen whole.
    const QTransform toDevice = p->worldMatrixEnabled() ? p->worldTransform() : QTransform();
    auto deviceOf = [&](const TLessData &pipe) {
        double a;
        pipe.VakData::getAway(a);
        int x = 0, y = 0;
        map->modelToMap(a, otherOf(pipe), x, y);
        return toDevice.map(QPointF(x, y));
    };
    constexpr double span = 2.0;
    auto band = [&](const TLessData &from, const TLessData &to) {
        double a1, a2;
        from.VakData::getAway(a1);
        to.VakData::getAway(a2);
        const double o1 = otherOf(from), o2 = otherOf(to);
        p->drawPolygon(QPolygon({corner(a1, o1 + h), corner(a2, o2 + h), corner(a2, o2 - h), corner(a1, o1 - h)}));
    };
    size_t runStart = 0;   // the pipe whose end starts the open run
    size_t runEnd = 0;     // the pipe whose end closes it; equal: no run open
    Look runLook = Plain;
    QPointF startPx;
    bool styled = false;
    Look styledLook = Plain;
    auto drawRun = [&] {
        if (runEnd == runStart)
            return;
        if (!styled || styledLook != runLook) {
            use(runLook);
            styled = true;
            styledLook = runLook;
        }
        band(*display[runStart], *display[runEnd]);
    };
    for (size_t i = 1; i < display.size(); ++i) {
        const Look look = lookOf(*display[i]);
        const QPointF endPx = deviceOf(*display[i]);
        if (runEnd != runStart && look == runLook && std::abs(endPx.x() - startPx.x()) < span
            && std::abs(endPx.y() - startPx.y()) < span) {
            runEnd = i;
            continue;
        }
        drawRun();
        runStart = i - 1;
        runEnd = i;
        runLook = look;
        startPx = deviceOf(*display[i - 1]);
    }
    drawRun();
    if (side && options.pennants) {
        // A pennant above every marked pipe, on the ground, in fixed pixels.
        const QImage &picture = pennant(options.style);
        const int dx = options.style == Bore ? 0 : -14;
        map->useScreenXForm(p);
        QPoint last(INT_MIN, INT_MIN);
        for (const TLessData *pipe : marked) {
            double a, e;
            pipe->VakData::getAway(a);
            pipe->VakData::getElevation(e);
            int mx = 0, my = 0, x = 0, y = 0;
            map->modelToMap(a, e + pipe->getDepth(), mx, my);
            map->mapToScreen(mx, my, x, y);
            if (!VakMarks::touchesWindow(p, QPoint(x, y), 16))
                continue;    // far off: its pixel may lie at the end of the int range
            // The same picture at the same pixel again changes nothing.
            if (QPoint(x, y) == last)
                continue;
            last = QPoint(x, y);
            p->drawImage(x + dx, y - 14, picture);
        }
        map->useMapXForm(p);
    }
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}

QPoint PipePainter::endPixel(MapWidget *map, const TLessData &pipe, bool side)
{
    double a, o;
    pipe.VakData::getAway(a);
    if (side)
        pipe.VakData::getElevation(o);
    else
        pipe.VakData::getLateral(o);
    int mx = 0, my = 0, x = 0, y = 0;
    map->modelToMap(a, o, mx, my);
    map->mapToScreen(mx, my, x, y);
    return {x, y};
}

void PipePainter::drawMarks(QPainter *p, MapWidget *map, const Pipes &display, const TLessData *selected, bool side)
{
    if (!p || !map)
        return;
    QList<QPoint> pixels;
    pixels.reserve(qsizetype(display.size()));
    int current = -1;
    for (const TLessData *pipe : display) {
        if (pipe == selected)
            current = int(pixels.size());
        pixels.append(endPixel(map, *pipe, side));
    }
    const QPen pen(Qt::black, 2);
    VakMarks::drawMarks(p, map, pixels, current, {MarkStamp::Rect, pen, Qt::NoBrush},
                        {MarkStamp::Rect, pen, QBrush(Qt::black)});
}
