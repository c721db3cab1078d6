#include "pipepainter.h"

#include "mapdraw.h"
#include "mapwidget.h"
#include "vakmarks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>

const QImage &PipePainter::pennant(Style style)
{
    auto make = [](bool right) {
        // Opaque: copied straight onto the view, no blending.
        QImage img(15, 15, QImage::Format_RGB32);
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

namespace {

// How one pipe is drawn: outline pen and fill.
struct PipeLook {
    QPen pen;
    QBrush brush;
    bool operator==(const PipeLook &o) const { return pen == o.pen && brush == o.brush; }
};

PipeLook lookOf(const TLessData &pipe, const PipePainter::Options &options)
{
    static const PipeLook plain = [] {
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        return PipeLook{pen, QBrush(QColor(128, 128, 128))};
    }();
    static const PipeLook bent = [] {
        QPen pen(Qt::red, 1);
        pen.setCosmetic(true);
        return PipeLook{pen, QBrush(Qt::red)};
    }();
    static const PipeLook bentPredicted = PipeLook{bent.pen, QBrush(Qt::NoBrush)};
    static const PipeLook predicted = [] {
        QPen pen(Qt::black, 1, Qt::DotLine);
        pen.setCosmetic(true);
        return PipeLook{pen, QBrush(Qt::NoBrush)};
    }();
    static const PipeLook reamed = PipeLook{plain.pen, QBrush(Qt::black, Qt::DiagCrossPattern)};

    const int bend = pipe.getBendMm();
    const bool tight = bend > 0 && bend < options.minBend;
    if (options.style == PipePainter::Bore) {
        if (tight)
            return pipe.isProjected() ? bentPredicted : bent;
        return pipe.isProjected() ? predicted : plain;
    }
    return tight ? bent : reamed;
}

// The pixels of a selection square (8 x 8, two-pixel pen) around a point,
// relative to the corner 8 pixels up and left of it.
const std::vector<QPoint> &squarePixels()
{
    static const std::vector<QPoint> pixels = [] {
        QImage square(16, 16, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        QPainter s(&square);
        s.setPen(QPen(Qt::black, 2));
        s.setBrush(Qt::NoBrush);
        s.drawRect(4, 4, 8, 8);
        s.end();
        return MapDraw::solidPixels(square);
    }();
    return pixels;
}

} // namespace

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
        return QPointF(x, y);
    };
    auto otherOf = [side](const TLessData &pipe) {
        double v;
        if (side)
            pipe.VakData::getElevation(v);
        else
            pipe.VakData::getLateral(v);
        return v;
    };
    // Pipes outside the device are left out; the pipes that follow one
    // another with the same look go down as one path, their fills first and
    // then their outlines.
    const QTransform toDevice = p->deviceTransform();
    const QRectF area = MapDraw::deviceArea(p, 2);
    QPainterPath run;
    run.setFillRule(Qt::WindingFill);
    PipeLook runLook;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        p->setPen(runLook.pen);
        p->setBrush(runLook.brush);
        p->drawPath(run);
        run.clear();
        run.setFillRule(Qt::WindingFill);
    };
    for (size_t i = 1; i < display.size(); ++i) {
        const TLessData &from = *display[i - 1];
        const TLessData &pipe = *display[i];
        double a1, a2;
        from.VakData::getAway(a1);
        pipe.VakData::getAway(a2);
        const double o1 = otherOf(from), o2 = otherOf(pipe);
        QPolygonF band({corner(a1, o1 + h), corner(a2, o2 + h), corner(a2, o2 - h), corner(a1, o1 - h)});
        if (!toDevice.map(band).boundingRect().intersects(area))
            continue;
        // One turning sense for every band, so that overlapping bands of a
        // run add up instead of cancelling.
        double twice = 0;
        for (int k = 0; k < 4; ++k) {
            const QPointF &u = band[k], &v = band[(k + 1) % 4];
            twice += u.x() * v.y() - v.x() * u.y();
        }
        if (twice < 0)
            std::reverse(band.begin(), band.end());
        const PipeLook look = lookOf(pipe, options);
        if (!run.isEmpty() && !(look == runLook))
            flush();
        runLook = look;
        run.addPolygon(band);
        run.closeSubpath();
    }
    flush();
    if (side && options.pennants) {
        // A pennant above every marked pipe, on the ground, in fixed pixels.
        // Pennants outside the window, or on the very place of the one
        // before, change nothing.
        const QImage &picture = pennant(options.style);
        const int dx = options.style == Bore ? 0 : -14;
        map->useScreenXForm(p);
        const QRect window = p->window();
        QPoint last;
        bool any = false;
        for (const TLessData *pipe : marked) {
            double a, e;
            pipe->VakData::getAway(a);
            pipe->VakData::getElevation(e);
            int mx = 0, my = 0, x = 0, y = 0;
            map->modelToMap(a, e + pipe->getDepth(), mx, my);
            map->mapToScreen(mx, my, x, y);
            if (!VakMarks::touchesWindow(p, QPoint(x, y), 16))
                continue;    // far off: its pixel may lie at the end of the int range
            const QPoint at(x + dx, y - 14);
            if ((any && at == last) || !window.intersects(QRect(at, picture.size())))
                continue;
            last = at;
            any = true;
            p->drawImage(at, picture);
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
    p->setBrush(Qt::NoBrush);
    // On plain pixels every open square is the same set of black pixels: they
    // all go down in one call. The selected square is filled black, so the
    // order of drawing does not matter.
    const bool stamp = p->deviceTransform().isIdentity() && !squarePixels().empty();
    const QRect window = p->window().adjusted(-8, -8, 8, 8);
    std::vector<QPoint> corners;
    QPoint last(INT_MIN, INT_MIN);
    QPoint selectedAt;
    bool selectedShown = false;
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
            continue;    // far off: its pixel may lie at the end of the int range
        if (pipe == selected) {
            selectedAt = QPoint(x, y);
            selectedShown = true;
            continue;
        }
        if (!window.contains(x, y))
            continue;
        if (!stamp) {
            p->drawRect(x - 4, y - 4, 8, 8);
            continue;
        }
        if (QPoint(x, y) != last)
            corners.emplace_back(x - 8, y - 8);
        last = QPoint(x, y);
    }
    if (stamp)
        MapDraw::stampPixels(p, squarePixels(), corners, Qt::black, p->window());
    if (selectedShown) {
        p->setBrush(Qt::black);
        p->drawRect(selectedAt.x() - 4, selectedAt.y() - 4, 8, 8);
    }
    map->useMapXForm(p);
    p->setPen(previousPen);
    p->setBrush(previousBrush);
}
