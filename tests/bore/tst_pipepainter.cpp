#include "mapwidget.h"
#include "pipepainter.h"
#include "tlessdata.h"
#include "vaktest.h"

#include <QPainter>
#include <QtTest>

#include <memory>

// Pipes and their marks drawn in batches look as pipes and marks drawn one
// by one.
class TstPipePainter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { work = std::make_unique<VakTest::WorkDir>(); } // a prepared vak.cfg
    void marksAsSingleSquares_data();
    void marksAsSingleSquares();
    void manyMarksAsStrokedSquares_data();
    void manyMarksAsStrokedSquares();
    void bandsGoingBackStillFill();
    void pipesOutsideTheViewAreLeftOut();
    void negativeDiameterDrawsAsLine();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

namespace {

struct Canvas {
    MapWidget map;
    Canvas()
    {
        map.resize(200, 100);
        map.setModelScale(1000, -1000);
        map.setMapScale(0.02); // 50 mm a pixel
        map.setMapOrigin(-500, -5000);
        map.setGridShown(false);
    }
    QImage paint(const std::function<void(QPainter *)> &draw)
    {
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        map.useMapXForm(&p);
        draw(&p);
        p.end();
        return img;
    }
    // The marks as the painter strokes them square by square, the selected
    // pipe's filled.
    QImage strokedMarks(const PipePainter::Pipes &list, const TLessData *sel, bool side)
    {
        return paint([&](QPainter *p) {
            map.useScreenXForm(p);
            p->setPen(QPen(Qt::black, 2));
            for (const TLessData *pipe : list) {
                p->setBrush(pipe == sel ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
                const QPoint at = PipePainter::endPixel(&map, *pipe, side);
                p->drawRect(at.x() - 4, at.y() - 4, 8, 8);
            }
        });
    }
    QPoint pixel(double away, double elevation)
    {
        int mx = 0, my = 0, x = 0, y = 0;
        map.modelToMap(away, elevation, mx, my);
        map.mapToScreen(mx, my, x, y);
        return {x, y};
    }
};

std::vector<std::unique_ptr<TLessData>> pipesAt(const QList<QPointF> &points)
{
    std::vector<std::unique_ptr<TLessData>> pipes;
    for (const QPointF &pt : points) {
        auto p = std::make_unique<TLessData>();
        p->setAway(pt.x());
        p->setElevation(pt.y());
        pipes.push_back(std::move(p));
    }
    return pipes;
}

PipePainter::Pipes raw(const std::vector<std::unique_ptr<TLessData>> &pipes)
{
    PipePainter::Pipes out;
    for (const auto &p : pipes)
        out.push_back(p.get());
    return out;
}

} // namespace

void TstPipePainter::marksAsSingleSquares_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("none selected") << -1;
    QTest::newRow("middle selected") << 2;
}

void TstPipePainter::marksAsSingleSquares()
{
    QFETCH(int, selected);
    Canvas c;
    // Close together (overlapping squares), on one pixel twice, and at the edge.
    const auto pipes = pipesAt({{0.5, 3}, {0.7, 3.1}, {0.7, 3.1}, {1.0, 2.5}, {3.0, 3.0}, {-0.55, 4.9}});
    const PipePainter::Pipes list = raw(pipes);
    const TLessData *sel = selected >= 0 ? list[size_t(selected)] : nullptr;
    const QImage batched = c.paint([&](QPainter *p) { PipePainter::drawMarks(p, &c.map, list, sel, true); });
    const QImage single = c.strokedMarks(list, sel, true);
    QCOMPARE(batched, single);
}

void TstPipePainter::manyMarksAsStrokedSquares_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("current"); // 0 none, 1 inside the view, 2 over its edge
    for (bool side : {false, true}) {
        const char *view = side ? "side view" : "top view";
        QTest::addRow("%s, no current pipe", view) << side << 0;
        QTest::addRow("%s, current pipe inside", view) << side << 1;
        QTest::addRow("%s, current pipe over the edge", view) << side << 2;
    }
}

void TstPipePainter::manyMarksAsStrokedSquares()
{
    // A few hundred pipe ends, most less than a pixel apart (their squares
    // overlap, some share a pixel), wandering over the top and bottom edges
    // and starting and ending beyond the left and right ones.
    QFETCH(bool, side);
    QFETCH(int, current);
    Canvas c;
    std::vector<std::unique_ptr<TLessData>> pipes;
    for (int i = 0; i < 400; ++i) {
        auto p = std::make_unique<TLessData>();
        p->setAway(-0.7 + 0.029 * i);
        const double other = 2.5 + 2.9 * std::sin(i * 0.05);
        p->setLateral(side ? 0.0 : other);
        p->setElevation(side ? other : 0.0);
        pipes.push_back(std::move(p));
    }
    const PipePainter::Pipes list = raw(pipes);
    auto pixelOf = [&](const TLessData *pipe) { return PipePainter::endPixel(&c.map, *pipe, side); };
    const TLessData *sel = nullptr;
    for (const TLessData *pipe : list) {
        const QPoint at = pixelOf(pipe);
        const bool inside = at.x() > 20 && at.x() < 180 && at.y() > 20 && at.y() < 80;
        const bool overEdge = (at.x() >= -3 && at.x() <= 2) || (at.y() >= 97 && at.y() <= 102);
        if ((current == 1 && inside) || (current == 2 && overEdge)) {
            sel = pipe;
            break;
        }
    }
    QVERIFY(current == 0 || sel);
    const QImage stamped = c.paint([&](QPainter *p) { PipePainter::drawMarks(p, &c.map, list, sel, side); });
    const QImage stroked = c.strokedMarks(list, sel, side);
    const QString differ = VakTest::firstDifference(stamped, stroked); // stamped against stroked
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QCOMPARE(stamped, stroked);
}

void TstPipePainter::bandsGoingBackStillFill()
{
    // A string that turns back on itself: the bands overlap with opposite
    // directions and the overlap stays filled.
    Canvas c;
    const auto pipes = pipesAt({{0.0, 3}, {2.0, 3}, {1.0, 3}});
    PipePainter::Options o;
    o.side = true;
    o.diameter = 500;
    o.pennants = false;
    const QImage img = c.paint([&](QPainter *p) { PipePainter::drawPipes(p, &c.map, raw(pipes), {}, o); });
    const QPoint inside = c.pixel(1.5, 3.1);
    QCOMPARE(img.pixel(inside) & 0xffffff, qRgb(128, 128, 128) & 0xffffff);
    QCOMPARE(img.pixel(c.pixel(0.5, 3.1)) & 0xffffff, qRgb(128, 128, 128) & 0xffffff);
}

void TstPipePainter::pipesOutsideTheViewAreLeftOut()
{
    // A long string mostly out of sight: what is in sight is the same as
    // when the whole string is drawn, pennants included.
    Canvas c;
    QList<QPointF> points;
    for (int i = 0; i < 400; ++i)
        points << QPointF(-300.0 + 3.0 * i, 3.0 + 0.3 * std::sin(i * 0.3));
    const auto pipes = pipesAt(points);
    PipePainter::Options o;
    o.side = true;
    o.diameter = 300;
    const PipePainter::Pipes all = raw(pipes);
    const QImage drawn = c.paint([&](QPainter *p) { PipePainter::drawPipes(p, &c.map, all, all, o); });
    PipePainter::Pipes near;
    for (TLessData *p : all) {
        double a = 0;
        p->VakData::getAway(a);
        if (a > -10 && a < 20)
            near.push_back(p);
    }
    const QImage expected = c.paint([&](QPainter *p) { PipePainter::drawPipes(p, &c.map, near, near, o); });
    QCOMPARE(drawn, expected);
    // Every pipe in sight is there: grey inside, across the whole view.
    const QImage bands = c.paint([&](QPainter *p) { PipePainter::drawPipes(p, &c.map, all, {}, o); });
    for (double away = 0.2; away < 9.5; away += 0.5) {
        const double i = (away + 300.0) / 3.0;
        const double e0 = 3.0 + 0.3 * std::sin(std::floor(i) * 0.3), e1 = 3.0 + 0.3 * std::sin((std::floor(i) + 1) * 0.3);
        const double e = e0 + (e1 - e0) * (i - std::floor(i));
        const QRgb c1 = bands.pixel(c.pixel(away, e)) & 0xffffff;
        QVERIFY2(c1 == (qRgb(128, 128, 128) & 0xffffff) || c1 == 0, qPrintable(QString("%1 %2 %3,%4 %5").arg(away).arg(e).arg(c.pixel(away, e).x()).arg(c.pixel(away, e).y()).arg(c1, 0, 16)));
    }
}

void TstPipePainter::negativeDiameterDrawsAsLine()
{
    // A diameter below nothing read from a file draws the band as a diameter
    // of nothing does, a line, not a band turned inside out.
    Canvas c;
    const auto pipes = pipesAt({{0.0, 3}, {2.0, 3.2}, {3.0, 3.1}});
    PipePainter::Options o;
    o.side = true;
    o.pennants = false;
    auto picture = [&](int diameter) {
        o.diameter = diameter;
        return c.paint([&](QPainter *p) { PipePainter::drawPipes(p, &c.map, raw(pipes), {}, o); });
    };
    const QImage line = picture(0);
    QCOMPARE(picture(-500), line);
    QCOMPARE(picture(-1), line);
    QVERIFY(picture(500) != line);
}

QTEST_MAIN(TstPipePainter)
#include "tst_pipepainter.moc"
