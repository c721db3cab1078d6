#include "mapdraw.h"
#include "mapwidget.h"
#include "topodata.h"
#include "topodoc.h"
#include "vaktest.h"

#include <QPainter>
#include <QtTest>

// The drawing helpers of the layers: long lines cut to what the device shows,
// thin-line bands, and marks put down as pixels.
class TstMapDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clipSegment_data();
    void clipSegment();
    void visibleRunsKeepWhatShows();
    void quickBandMatchesTwoPixelRows();
    void groundLineFarOutsideStillCrossesView();
    void groundLineFollowsEdits();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

namespace {

void loadSurvey(TopoDoc &doc, const QList<std::array<double, 3>> &pts)
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("TOPO") << 3.02 << QStringLiteral("G") << qint32(0) << qint32(0) << qint32(pts.size());
        for (const auto &p : pts)
            s << p[0] << p[1] << p[2];
    });
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_2_1);
    QVERIFY(doc.load(s));
}

// Renders the side view of the survey as the canvas paints it.
QImage sideView(MapWidget &canvas, TopoDoc &doc)
{
    QImage img(canvas.width(), canvas.height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setWindow(0, 0, canvas.width(), canvas.height());
    p.setClipRect(0, 0, canvas.width(), canvas.height());
    canvas.useMapXForm(&p);
    doc.drawProfile(&p, &canvas);
    p.end();
    return img;
}

int countColour(const QImage &img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xffffff) == (c & 0xffffff);
    return n;
}

} // namespace

void TstMapDraw::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
}

void TstMapDraw::clipSegment_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPointF>("ca");
    QTest::addColumn<QPointF>("cb");
    // The rectangle is (0, 0) to (100, 50).
    QTest::newRow("inside") << QPointF(10, 10) << QPointF(90, 40) << true << QPointF(10, 10) << QPointF(90, 40);
    QTest::newRow("across") << QPointF(-100, 25) << QPointF(200, 25) << true << QPointF(0, 25) << QPointF(100, 25);
    QTest::newRow("leaves right") << QPointF(50, 0) << QPointF(150, 50) << true << QPointF(50, 0) << QPointF(100, 25);
    QTest::newRow("enters from above") << QPointF(20, -20) << QPointF(20, 20) << true << QPointF(20, 0) << QPointF(20, 20);
    QTest::newRow("far away both ends") << QPointF(-1e9, -1e9) << QPointF(1e9, 1e9) << true << QPointF(0, 0) << QPointF(50, 50);
    QTest::newRow("wholly left") << QPointF(-10, 0) << QPointF(-1, 50) << false << QPointF() << QPointF();
    QTest::newRow("passes a corner") << QPointF(90, -20) << QPointF(130, 20) << false << QPointF() << QPointF();
}

void TstMapDraw::clipSegment()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, visible);
    QFETCH(QPointF, ca);
    QFETCH(QPointF, cb);
    const QRectF r(0, 0, 100, 50);
    QCOMPARE(MapDraw::clipSegment(r, a, b), visible);
    if (visible) {
        QVERIFY2(QLineF(a, ca).length() < 1e-6 && QLineF(b, cb).length() < 1e-6,
                 qPrintable(QString("%1,%2 %3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }
}

void TstMapDraw::visibleRunsKeepWhatShows()
{
    const QRectF area(0, 0, 100, 100);
    // Points 0.25 device pixel apart: one per pixel is kept, the ends always.
    QPolygon dense;
    for (int i = 0; i <= 40; ++i)
        dense << QPoint(i, 40);
    auto runs = MapDraw::visibleRuns(dense, QTransform::fromScale(0.25, 1.0), area);
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0].size(), 11);
    QCOMPARE(runs[0].first(), QPointF(0, 40));
    QCOMPARE(runs[0].last(), QPointF(10, 40));

    // A line that leaves the area and comes back gives two runs, cut at the edge.
    const QPolygon out({QPoint(10, 10), QPoint(50, 10), QPoint(150, 10), QPoint(150, 60), QPoint(50, 60), QPoint(20, 60)});
    runs = MapDraw::visibleRuns(out, QTransform(), area);
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], QPolygonF({QPointF(10, 10), QPointF(50, 10), QPointF(100, 10)}));
    QCOMPARE(runs[1], QPolygonF({QPointF(100, 60), QPointF(50, 60), QPointF(20, 60)}));

    // Nothing of a line far outside.
    runs = MapDraw::visibleRuns(QPolygon({QPoint(-500, -500), QPoint(-400, 700)}), QTransform(), area);
    QVERIFY(runs.empty());
}

void TstMapDraw::quickBandMatchesTwoPixelRows()
{
    // The quick band of a level and of an upright line covers the very pixels
    // a two-pixel pen covers.
    const std::vector<QPolygonF> runs = {QPolygonF({QPointF(10, 20), QPointF(60, 20)}),
                                         QPolygonF({QPointF(30, 30), QPointF(30, 70)})};
    QPen pen(Qt::black, 2);
    pen.setCosmetic(true);
    QImage quick(80, 80, QImage::Format_RGB32), exact(80, 80, QImage::Format_RGB32);
    quick.fill(Qt::white);
    exact.fill(Qt::white);
    {
        QPainter p(&quick);
        MapDraw::strokeRuns(&p, runs, pen, true);
        QVERIFY(MapDraw::isPlainPixels(&p));
    }
    {
        QPainter p(&exact);
        MapDraw::strokeRuns(&p, runs, pen, false);
    }
    // Away from the ends (caps differ by a pixel) the bands are the same.
    QCOMPARE(quick.copy(15, 12, 40, 14), exact.copy(15, 12, 40, 14));
    QCOMPARE(quick.copy(20, 35, 20, 30), exact.copy(20, 35, 20, 30));
    QCOMPARE(countColour(quick.copy(15, 12, 40, 14), qRgb(0, 0, 0)), 80);

    // An enlarged painter is no plain-pixel painter.
    QImage big(160, 160, QImage::Format_RGB32);
    QPainter p(&big);
    p.setWindow(0, 0, 80, 80);
    QVERIFY(!MapDraw::isPlainPixels(&p));
}

void TstMapDraw::groundLineFarOutsideStillCrossesView()
{
    // Zoomed in far on the middle of a long survey leg: both of its points lie
    // millions of pixels away, yet the leg crosses the view.
    MapWidget canvas;
    canvas.resize(200, 100);
    canvas.setModelScale(1000, -1000);
    canvas.setGridShown(false);
    canvas.setMapScale(1.0); // a pixel per millimetre
    TopoDoc doc;
    loadSurvey(doc, {{0, 0, 10}, {5000, 0, 10}});
    int mx = 0, my = 0;
    canvas.modelToMap(2500, 10, mx, my);
    canvas.setMapOrigin(mx - 100, my - 50);
    const QImage img = sideView(canvas, doc);
    for (int x : {0, 50, 199})
        QCOMPARE(img.pixel(x, 50) & 0xffffff, qRgb(128, 64, 0) & 0xffffff);
    QCOMPARE(img.pixel(100, 47) & 0xffffff, 0xffffffu);
    QCOMPARE(img.pixel(100, 52) & 0xffffff, 0xffffffu);
}

void TstMapDraw::groundLineFollowsEdits()
{
    // The kept polyline is rebuilt after a change of the survey and for
    // another canvas.
    MapWidget canvas;
    canvas.resize(200, 100);
    canvas.setModelScale(1000, -1000);
    canvas.setGridShown(false);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-500, -6000);
    TopoDoc doc;
    loadSurvey(doc, {{0, 0, 3}, {5, 0, 3}});
    const QRgb brown = qRgb(128, 64, 0) & 0xffffff;
    const auto brownAt = [&](const QImage &img, int x, int y) {
        return (img.pixel(x, y) & 0xffffff) == brown || (img.pixel(x, y - 1) & 0xffffff) == brown;
    };
    const QImage before = sideView(canvas, doc);
    QVERIFY(brownAt(before, 60, 60)); // away 2.5 m, elevation 3 m
    QVERIFY(doc.moveProfile(5, 1));   // the last point read is current: down two metres
    const QImage after = sideView(canvas, doc);
    QVERIFY(!brownAt(after, 60, 60));
    QVERIFY(brownAt(after, 60, 80));  // elevation 2 m half way

    // The top view of the same document on a canvas of its own.
    MapWidget top;
    top.resize(200, 100);
    top.setModelScale(1000, 1000);
    top.setGridShown(false);
    top.setMapScale(0.02);
    top.setMapOrigin(-500, -2500);
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    top.useMapXForm(&p);
    doc.drawBase(&p, &top);
    p.end();
    QCOMPARE(img.pixel(60, 50) & 0xffffff, qRgb(128, 64, 0) & 0xffffff);
}

QTEST_MAIN(TstMapDraw)
#include "tst_mapdraw.moc"
