// An obstacle layer of 1 000 located points: a save and load of the "Obst"
// record, and a full redraw of both views into 1920 x 1080 pictures, the
// points spread over the whole picture (every circle on screen).

#include "mapwidget.h"
#include "obstdoc.h"
#include "vaktest.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int Obstacles = 1000;

// The seed is fixed at 11. The points run from x = 0 to 499.5 m and y falls in [-10, 10). Depth
// falls in [1, 4) m and the stored elevation is 100 - depth, from 96 to 99.
QByteArray obstRecord()
{
    QRandomGenerator rng(11);
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("Obst") << 3.0 << QStringLiteral("Water") << qint32(0) << qint32(300) << qint32(1000)
          << quint32(0xFF836FFF) << qint32(Obstacles);
        for (int i = 0; i < Obstacles; ++i) {
            const double depth = 1.0 + rng.bounded(3.0);
            s << i * 0.5 << rng.bounded(20.0) - 10.0 << 100.0 - depth << depth;
        }
    });
}

bool load(ObstDoc &doc, const QByteArray &bytes)
{
    return VakTest::loadRecord(doc, bytes);
}

void setUpCanvas(MapWidget &canvas, bool side, double minY, double maxY)
{
    // The view spans 1000 * 0.5 = 500 m, the same length the points cover.
    VakTest::fullHdCanvas(canvas, side, Obstacles * 0.5, minY, maxY);
}

void redraw(MapWidget &canvas, ObstDoc &doc, bool side, QImage &image)
{
    VakTest::paintView(doc, canvas, side, image);
}

} // namespace

class BenchObst : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveAndLoad();
    void redrawBothViews();
    void redrawCloseUp();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
    QByteArray m_record;
};

// The record is built once and reused by every benchmark.
void BenchObst::initTestCase()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
    m_record = obstRecord();
}

void BenchObst::saveAndLoad()
{
    ObstDoc doc;
    QVERIFY(load(doc, m_record));
    QCOMPARE(doc.count(), Obstacles);
    // Each iteration saves and then loads into a new doc. The count check confirms that all 1 000
    // points survived the round trip.
    QBENCHMARK {
        const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
        ObstDoc back;
        QVERIFY(load(back, bytes));
        QCOMPARE(back.count(), Obstacles);
    }
}

void BenchObst::redrawBothViews()
{
    ObstDoc doc;
    QVERIFY(load(doc, m_record));
    doc.setColor(QColor(131, 111, 255));
    doc.selectNext();
    MapWidget top, side;
    setUpCanvas(top, false, -12.0, 12.0);
    // The side view's range from 94 to 101 covers elevations 96 to 99.
    setUpCanvas(side, true, 94.0, 101.0);
    QImage topImage(1920, 1080, QImage::Format_RGB32), sideImage(1920, 1080, QImage::Format_RGB32);
    QBENCHMARK {
        redraw(top, doc, false, topImage);
        redraw(side, doc, true, sideImage);
    }
}

void BenchObst::redrawCloseUp()
{
    // Zoomed in to 20 m across: big circles, most of them off the picture.
    ObstDoc doc;
    QVERIFY(load(doc, m_record));
    doc.setColor(QColor(131, 111, 255));
    MapWidget top, side;
    for (MapWidget *c : {&top, &side}) {
        const bool isSide = c == &side;
        c->resize(1920, 1080);
        // As in the other views, the side canvas uses a negative vertical model scale.
        c->setModelScale(1000, isSide ? -1000 : 1000);
        // 20 000 model units span 1920 pixels. At a model scale of 1000, that is 20 m across the
        // picture.
        c->setMapScale(1920.0 / 20000.0);
        int mx = 0, my = 0;
        // The origin is placed at x = 240 m, so the picture covers about 240 to 260 m. That is
        // obstacles 480 to 520; the rest lie off the picture.
        c->modelToMap(240.0, isSide ? 103.0 : -6.0, mx, my);
        c->setMapOrigin(mx, my);
    }
    QImage topImage(1920, 1080, QImage::Format_RGB32), sideImage(1920, 1080, QImage::Format_RGB32);
    QBENCHMARK {
        redraw(top, doc, false, topImage);
        redraw(side, doc, true, sideImage);
    }
}

QTEST_MAIN(BenchObst)
#include "bench_obst.moc"
