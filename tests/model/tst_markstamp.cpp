#include "imagedoc.h"
#include "mapwidget.h"
#include "markstamp.h"
#include "textdata.h"
#include "textdoc.h"
#include "topodoc.h"
#include "vakmarks.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPixmap>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <memory>

// Marks copied from one picture look, pixel for pixel, as the marks the
// painter draws one by one; where a copy could not, the painter draws them.
class TstMarkStamp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { work = std::make_unique<VakTest::WorkDir>(); } // the canvas reads the preferences
    void copiesLookAsDrawnMarks_data();
    void copiesLookAsDrawnMarks();
    void recordedMarksAreDrawn();
    void layerMarksAsDrawnOneByOne_data();
    void layerMarksAsDrawnOneByOne();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

namespace {

constexpr int Width = 300, Height = 200;
constexpr int Pixmap = -1;

// The mark kinds of the layers, put down in turn.
struct Kind {
    MarkStamp::Shape shape;
    QPen pen;
    QBrush brush;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list = {
        {MarkStamp::Rect, QPen(Qt::black, 2), Qt::NoBrush},               // a pipe, a note
        {MarkStamp::Rect, QPen(Qt::black, 2), QBrush(Qt::black)},         // the current pipe
        {MarkStamp::FilledRect, QPen(), QBrush(QColor(128, 64, 0))},      // the current note
        {MarkStamp::Ellipse, QPen(Qt::black, 2), Qt::NoBrush},            // a survey point
    };
    return list;
}

// A few hundred places: a dense run (marks overlapping, some on one pixel),
// scattered ones, and marks over every edge and corner of the window.
QList<QPoint> places()
{
    QList<QPoint> out;
    for (int i = 0; i < 200; ++i)
        out << QPoint(20 + i * 6 / 5, 100 + (i % 7) - 3);
    QRandomGenerator rng(7);
    for (int i = 0; i < 150; ++i)
        out << QPoint(rng.bounded(-12, Width + 12), rng.bounded(-12, Height + 12));
    out << QPoint(0, 0) << QPoint(-4, 50) << QPoint(-5, 60) << QPoint(Width - 1, Height - 1)
        << QPoint(Width + 4, 10) << QPoint(150, -4) << QPoint(150, Height + 4) << QPoint(150, Height + 5);
    return out;
}

int kindAt(qsizetype i)
{
    return i % 11 == 3 ? 1 : i % 13 == 5 ? 2 : i % 17 == 7 ? 3 : 0;
}

void drawOneByOne(QPainter &p, const QList<QPoint> &at)
{
    for (qsizetype i = 0; i < at.size(); ++i) {
        const Kind &k = kinds().at(kindAt(i));
        const QRect r(at[i].x() - 4, at[i].y() - 4, 8, 8);
        if (k.shape == MarkStamp::FilledRect) {
            p.fillRect(r, k.brush);
            continue;
        }
        p.setPen(k.pen);
        p.setBrush(k.brush);
        if (k.shape == MarkStamp::Rect)
            p.drawRect(r);
        else
            p.drawEllipse(r);
    }
}

// The stamped flag of every kind.
QList<bool> drawStamped(QPainter &p, const QList<QPoint> &at)
{
    MarkStamp stamp(&p);
    QList<int> ids;
    for (const Kind &k : kinds())
        ids << stamp.addMark(k.shape, QRect(-4, -4, 8, 8), k.pen, k.brush);
    for (qsizetype i = 0; i < at.size(); ++i)
        stamp.draw(ids.at(kindAt(i)), at[i]);
    stamp.finish();
    QList<bool> stamped;
    for (int id : ids)
        stamped << stamp.isStamped(id);
    return stamped;
}

using Setup = std::function<void(QPainter &)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

void TstMarkStamp::copiesLookAsDrawnMarks_data()
{
    QTest::addColumn<int>("format");   // of the picture; Pixmap: a pixmap, as the views draw on
    QTest::addColumn<qreal>("ratio");  // device pixels a pixel
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QList<bool>>("stamped"); // outline, filled, brown, ring
    const QList<bool> all = {true, true, true, true};
    const QList<bool> none = {false, false, false, false};
    const Setup plain = [](QPainter &) {};
    const QColor white(Qt::white);
    QTest::newRow("screen-like picture") << int(QImage::Format_RGB32) << qreal(1) << white << plain << all;
    QTest::newRow("premultiplied picture") << int(QImage::Format_ARGB32_Premultiplied) << qreal(1) << white << plain << all;
    QTest::newRow("three-byte picture") << int(QImage::Format_RGB888) << qreal(1) << white << plain << all;
    QTest::newRow("clipped to the view")
        << int(QImage::Format_RGB32) << qreal(1) << white << Setup([](QPainter &p) { p.setClipRect(10, 10, 200, 150); }) << all;
    QTest::newRow("window shifted by whole pixels")
        << int(QImage::Format_RGB32) << qreal(1) << white << Setup([](QPainter &p) { p.setWindow(-7, 3, Width, Height); }) << all;
    // Smoothing leaves the corners of the outline and the ring partly
    // covered; the filled squares stay whole.
    QTest::newRow("smoothed")
        << int(QImage::Format_RGB32) << qreal(1) << white
        << Setup([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); }) << QList<bool>{false, false, true, false};
    QTest::newRow("clip with a hole")
        << int(QImage::Format_RGB32) << qreal(1) << white
        << Setup([](QPainter &p) { p.setClipRegion(QRegion(10, 10, 200, 150) - QRegion(50, 50, 30, 30)); }) << none;
    QTest::newRow("smoothed clip path")
        << int(QImage::Format_RGB32) << qreal(1) << white << Setup([](QPainter &p) {
               p.setRenderHint(QPainter::Antialiasing);
               QPainterPath round;
               round.addEllipse(QRectF(20.5, 10.5, 250, 170));
               p.setClipPath(round);
           })
        << none;
    QTest::newRow("shifted by half a pixel")
        << int(QImage::Format_RGB32) << qreal(1) << white << Setup([](QPainter &p) { p.translate(0.5, 0.5); }) << none;
    QTest::newRow("enlarged twice") << int(QImage::Format_RGB32) << qreal(1) << white
                                    << Setup([](QPainter &p) { p.setWindow(0, 0, Width / 2, Height / 2); }) << none;
    QTest::newRow("half opacity")
        << int(QImage::Format_RGB32) << qreal(1) << white << Setup([](QPainter &p) { p.setOpacity(0.5); }) << none;
    QTest::newRow("plain copy of source")
        << int(QImage::Format_RGB32) << qreal(1) << white
        << Setup([](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Source); }) << none;
    // A clear pixel of a copy over a translucent, not premultiplied ground
    // would change it.
    QTest::newRow("translucent ground")
        << int(QImage::Format_ARGB32) << qreal(1) << QColor(40, 200, 90, 100) << plain << none;
    QTest::newRow("pixmap") << Pixmap << qreal(1) << white << plain << all;
    QTest::newRow("high-density picture") << int(QImage::Format_RGB32) << qreal(2) << white << plain << none;
    QTest::newRow("sixteen-bit picture") << int(QImage::Format_RGB16) << qreal(1) << white << plain << none;
}

void TstMarkStamp::copiesLookAsDrawnMarks()
{
    QFETCH(int, format);
    QFETCH(qreal, ratio);
    QFETCH(QColor, ground);
    QFETCH(Setup, setup);
    QFETCH(QList<bool>, stamped);
    const QList<QPoint> at = places();
    QList<bool> seen;
    const auto paint = [&](const std::function<void(QPainter &)> &marks) {
        if (format == Pixmap) {
            QPixmap pixmap(Width, Height);
            pixmap.fill(ground);
            QPainter p(&pixmap);
            setup(p);
            marks(p);
            p.end();
            return pixmap.toImage();
        }
        QImage img(QSize(Width, Height) * ratio, QImage::Format(format));
        img.setDevicePixelRatio(ratio);
        img.fill(ground);
        QPainter p(&img);
        setup(p);
        marks(p);
        p.end();
        return img;
    };
    const QImage copied = paint([&](QPainter &p) { seen = drawStamped(p, at); });
    const QImage drawn = paint([&](QPainter &p) { drawOneByOne(p, at); });
    const QImage blank = paint([](QPainter &) {});
    QCOMPARE(seen, stamped);
    const QString differ = VakTest::firstDifference(copied, drawn); // copied against drawn
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QCOMPARE(copied, drawn);
    // Marks were drawn at all.
    QVERIFY(copied != blank);
}

void TstMarkStamp::recordedMarksAreDrawn()
{
    // A recording (as a printer takes it) keeps every mark as a shape.
    const QList<QPoint> at = places();
    QPicture copied, drawn;
    {
        QPainter p(&copied);
        QCOMPARE(drawStamped(p, at), QList<bool>({false, false, false, false}));
    }
    {
        QPainter p(&drawn);
        drawOneByOne(p, at);
    }
    QCOMPARE(copied.size(), drawn.size());
    QCOMPARE(QByteArray(copied.data(), int(copied.size())), QByteArray(drawn.data(), int(drawn.size())));
}

void TstMarkStamp::layerMarksAsDrawnOneByOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("overEdge"); // the current record's square over the window's edge
    for (const QString &kind : {QStringLiteral("notes"), QStringLiteral("pictures"), QStringLiteral("survey")}) {
        QTest::addRow("%s, top view", qPrintable(kind)) << kind << false << false;
        QTest::addRow("%s, top view, current over the edge", qPrintable(kind)) << kind << false << true;
        QTest::addRow("%s, side view", qPrintable(kind)) << kind << true << false;
    }
}

void TstMarkStamp::layerMarksAsDrawnOneByOne()
{
    // A few hundred records in away order, most less than a pixel apart, over
    // the top and bottom edges and beyond the left and right ones; one current.
    QFETCH(QString, kind);
    QFETCH(bool, side);
    QFETCH(bool, overEdge);
    QList<QPointF> at; // (away, lateral or elevation)
    for (int i = 0; i < 300; ++i)
        at << QPointF(-0.4 + 0.052 * i, 5.0 + 5.6 * std::sin(i * 0.04));
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        if (kind == QLatin1String("notes")) {
            s << QStringLiteral("TEXT") << 3.0 << QStringLiteral("Notes") << qint32(0) << qint32(at.size());
            for (const QPointF &p : at) {
                s << p.x() << (side ? 0.0 : p.y()) << (side ? p.y() : 0.0);
                VakStream::writeFont(s, QFont(QStringLiteral("DejaVu Sans"), 12));
                VakStream::writeColor(s, Qt::blue);
                s << QStringLiteral("n") << TextData::buildHtml(QStringLiteral("n"), Qt::blue);
            }
        } else if (kind == QLatin1String("survey")) {
            s << QStringLiteral("TOPO") << 3.02 << QStringLiteral("Survey") << qint32(0) << qint32(0) << qint32(at.size());
            for (const QPointF &p : at)
                s << p.x() << (side ? 0.0 : p.y()) << (side ? p.y() : 0.0);
        } else {
            s << QStringLiteral("IMAGE") << 3.0 << QStringLiteral("Pictures") << qint32(0) << qint32(at.size());
            for (const QPointF &p : at)
                s << p.x() << (side ? 0.0 : p.y()) << (side ? p.y() : 0.0) << QStringLiteral("missing.png");
        }
    });
    std::unique_ptr<VakInterface> layer;
    if (kind == QLatin1String("notes"))
        layer = std::make_unique<TextDoc>();
    else if (kind == QLatin1String("survey"))
        layer = std::make_unique<TopoDoc>();
    else
        layer = std::make_unique<ImageDoc>();
    QVERIFY(VakTest::loadRecord(*layer, bytes));

    MapWidget canvas;
    canvas.resize(Width, Height);
    canvas.setModelScale(1000, -1000);
    canvas.setMapScale(0.02); // 50 mm a pixel: 15 m across, 10 m up
    canvas.setMapOrigin(0, -10000);
    canvas.setGridShown(false);
    const auto pixelOf = [&](const QPointF &p) { return VakMarks::pixelOf(&canvas, p.x(), p.y()); };
    // The current record: one well inside, or one whose square reaches over
    // the left or bottom edge. A click selects the first record within a
    // metre of it.
    auto selectedBy = [&](qsizetype i) {
        for (qsizetype j = 0; j < i; ++j)
            if (std::abs(at[j].x() - at[i].x()) < 1.0 && std::abs(at[j].y() - at[i].y()) < 1.0)
                return j;
        return i;
    };
    qsizetype current = -1;
    for (qsizetype i = 0; i < at.size() && current < 0; ++i) {
        const QPoint px = pixelOf(at[selectedBy(i)]);
        const bool inside = px.x() > 100 && px.y() > 40 && px.y() < Height - 40;
        const bool edge = (px.x() >= -3 && px.x() <= 2) || (px.y() >= Height - 3 && px.y() <= Height + 2);
        if (overEdge ? edge : inside)
            current = i;
    }
    QVERIFY(current >= 0);
    QVERIFY(side ? layer->selectProfile(at[current].x(), at[current].y())
                 : layer->selectBase(at[current].x(), at[current].y()));
    current = selectedBy(current);

    QImage stamped(Width, Height, QImage::Format_RGB32), single(Width, Height, QImage::Format_RGB32);
    stamped.fill(Qt::white);
    single.fill(Qt::white);
    {
        QPainter p(&stamped);
        p.setClipRect(0, 0, Width, Height);
        canvas.useMapXForm(&p);
        if (side)
            layer->drawProfileSelection(&p, &canvas);
        else
            layer->drawBaseSelection(&p, &canvas);
    }
    {
        // Notes and pictures: squares in list order, the current one filled.
        // The survey: rings, then the current point's filled square over them.
        const bool rings = kind == QLatin1String("survey");
        QPainter p(&single);
        p.setPen(QPen(Qt::black, 2));
        for (qsizetype i = 0; i < at.size(); ++i) {
            const QPoint px = pixelOf(at[i]);
            if (i == current && !rings)
                p.fillRect(px.x() - 4, px.y() - 4, 8, 8, QColor(128, 64, 0));
            else if (rings && i != current)
                p.drawEllipse(px.x() - 4, px.y() - 4, 8, 8);
            else if (!rings)
                p.drawRect(px.x() - 4, px.y() - 4, 8, 8);
        }
        if (rings) {
            const QPoint px = pixelOf(at[current]);
            p.fillRect(px.x() - 4, px.y() - 4, 8, 8, QColor(128, 64, 0));
        }
    }
    const QString differ = VakTest::firstDifference(stamped, single); // stamped against drawn one by one
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // The current square shows (later outlines cross it).
    int brown = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            brown += stamped.pixel(x, y) == qRgb(128, 64, 0);
    QVERIFY(brown > 0);
}

QTEST_MAIN(TstMarkStamp)
#include "tst_markstamp.moc"
