// Topography layer with a 10 000-point survey: the ground query that every pipe
// of every bore asks when a drill string is rebuilt, a full redraw of both views
// into 1920 x 1080 pictures, and a save and load of the "TOPO" record.

#include "mapwidget.h"
#include "topodoc.h"
#include "vaktest.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Survey points are 0.5 m apart, so the survey spans 5000 m of away, the figure the ground query
// wraps at and the canvas width in setUpCanvas.
constexpr int SurveyPoints = 10000;

// The seed is fixed at 7, so every run streams the same survey. After the header and the point
// count come away, lateral and elevation triples.
QByteArray surveyRecord()
{
    QRandomGenerator rng(7);
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("TOPO") << 3.02 << QStringLiteral("Survey") << qint32(0) << qint32(0)
          << qint32(SurveyPoints);
        double elevation = 100.0;
        for (int i = 0; i < SurveyPoints; ++i) {
            // A random walk: each point moves the elevation by an amount in [-1, 1) from the one
            // before, starting at 100.
            elevation += rng.bounded(2.0) - 1.0;
            // Away grows by 0.5 per point (point 3 sits at 1.5), and lateral is drawn from [-2,
            // 2).
            s << i * 0.5 << rng.bounded(4.0) - 2.0 << elevation;
        }
    });
}

bool load(TopoDoc &doc, const QByteArray &bytes)
{
    return VakTest::loadRecord(doc, bytes);
}

// A canvas of full-HD size showing the whole survey, as the views set theirs up.
void setUpCanvas(MapWidget &canvas, bool side, double minY, double maxY)
{
    // The width passed is SurveyPoints * 0.5 = 5000, the survey's whole away span.
    VakTest::fullHdCanvas(canvas, side, SurveyPoints * 0.5, minY, maxY);
}

void redraw(MapWidget &canvas, TopoDoc &doc, bool side, QImage &image)
{
    VakTest::paintView(doc, canvas, side, image, true);
}

} // namespace

class BenchTopo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void groundQuery();
    void redrawBothViews();
    void saveAndLoad();
    void linesOnly();
    void marksOnly();

private:
    void drawSidePart(bool marks);

    std::unique_ptr<VakTest::WorkDir> m_dir;
    QByteArray m_record;
};

void BenchTopo::initTestCase()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
    m_record = surveyRecord();
}

void BenchTopo::groundQuery()
{
    TopoDoc doc;
    QVERIFY(load(doc, m_record));
    QCOMPARE(doc.count(), SurveyPoints);
    // The summed elevations keep the queries from being dropped as unused, and the check after the
    // loop needs them.
    double sum = 0.0;
    double away = 0.0;
    // Away steps by 0.37 and returns to 0 past 5000, so the queries move along the whole survey
    // rather than hitting one point.
    QBENCHMARK {
        double e = 0.0;
        doc.getElevation(away, e);
        sum += e;
        away += 0.37;
        if (away > SurveyPoints * 0.5)
            away = 0.0;
    }
    QVERIFY(sum != 0.0);
}

void BenchTopo::redrawBothViews()
{
    TopoDoc doc;
    QVERIFY(load(doc, m_record));
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    // The padding of 1 m on each side keeps the outermost points off the picture's edge.
    QVERIFY(doc.getStrictExtent(a0, l0, e0, a1, l1, e1));
    MapWidget top, side;
    // The top view's vertical range is the survey's lateral extent; the side view's is its
    // elevation extent.
    setUpCanvas(top, false, l0 - 1.0, l1 + 1.0);
    setUpCanvas(side, true, e0 - 1.0, e1 + 1.0);
    QImage topImage(1920, 1080, QImage::Format_RGB32);
    QImage sideImage(1920, 1080, QImage::Format_RGB32);
    QBENCHMARK {
        redraw(top, doc, false, topImage);
        redraw(side, doc, true, sideImage);
    }
}

void BenchTopo::linesOnly()
{
    drawSidePart(false);
}

void BenchTopo::marksOnly()
{
    drawSidePart(true);
}

void BenchTopo::drawSidePart(bool marks)
{
    // The side view's ground line alone, or its point marks alone.
    TopoDoc doc;
    QVERIFY(load(doc, m_record));
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    QVERIFY(doc.getStrictExtent(a0, l0, e0, a1, l1, e1));
    MapWidget side;
    setUpCanvas(side, true, e0 - 1.0, e1 + 1.0);
    QImage img(1920, 1080, QImage::Format_RGB32);
    QBENCHMARK {
        img.fill(Qt::white);
        QPainter p(&img);
        p.setWindow(0, 0, 1920, 1080);
        side.useMapXForm(&p);
        if (marks)
            doc.drawProfileSelection(&p, &side);
        else
            doc.drawProfile(&p, &side);
    }
}

// Each pass streams the whole record out and reads it into a fresh document, checking that all 10
// 000 points survive.
void BenchTopo::saveAndLoad()
{
    TopoDoc doc;
    QVERIFY(load(doc, m_record));
    QBENCHMARK {
        const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
        TopoDoc copy;
        QVERIFY(load(copy, bytes));
        QCOMPARE(copy.count(), SurveyPoints);
    }
}

QTEST_MAIN(BenchTopo)
#include "bench_topo.moc"
