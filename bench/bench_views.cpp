// Redrawing both views of a job at 1920 x 1080: a 2 000-pipe bore, a 200-point
// plan and a 10 000-point survey, the whole job and zoomed on the last pipe,
// with the selection marks of the current layer; and the drill-string rebuild
// once the views have painted.
//
// Each row prints the median of its redraws ("median ... ms") besides the
// QBENCHMARK figure. Run from the run-time folder:
//     cd build/run && QT_QPA_PLATFORM=offscreen ../bench/bench_views

#include "basemap.h"
#include "boredoc.h"
#include "mapview.h"
#include "mapwidget.h"
#include "planlayeritem.h"
#include "profilemap.h"
#include "topolayeritem.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

// The survey covers (10000 - 1) * 0.7 = 6999.3 m of away.
constexpr int SurveyPoints = 10000;
constexpr int PlanPoints = 200;
constexpr int Pipes = 2000;
constexpr double SurveyStep = 0.7; // metres between survey points

// The seed is fixed at 11. Elevation steps by at most 0.2 and lateral by at most 0.05 per point,
// which keeps the ground smoother than in the topography bench.
QByteArray surveyRecord()
{
    QRandomGenerator rng(11);
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("TOPO") << 3.02 << QStringLiteral("Survey") << qint32(0) << qint32(0)
          << qint32(SurveyPoints);
        double elevation = 100.0;
        double lateral = 0.0;
        for (int i = 0; i < SurveyPoints; ++i) {
            elevation += (rng.bounded(2.0) - 1.0) * 0.2;
            lateral += (rng.bounded(2.0) - 1.0) * 0.05;
            s << i * SurveyStep << lateral << elevation;
        }
    });
}

// The vector is taken by copy, so sorting leaves the caller's samples in their order. For 21
// samples it returns index 10, the true median; for an even count it returns the upper of the two
// middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The toolbox and the map view wired as the job workspace wires them, with a
// bore drawn after the toolbox's layers.
struct Job {
    VakToolbox toolbox;
    MapView view;
    BoreDoc bore;
    // Read by the drawing lambdas at each repaint, so a test can switch the bore's selection marks
    // on or off between repaints.
    bool boreMarks = false;
    // Set once in the constructor, before the view is shown, and reported beside the later rebuild
    // times.
    double rebuildBeforeShown = 0; // ms, median

    Job()
    {
        const QByteArray survey = surveyRecord();
        QDataStream s(survey);
        VakStream::prepare(s);
        toolbox.topoLayerItem()->load(s);
        // With 95 % of the survey's span, 6999.3 * 0.95 = 6649.335 m, every plan point finds
        // ground inside the survey.
        const double length = (SurveyPoints - 1) * SurveyStep * 0.95;
        PlanLayerItem *plan = toolbox.planLayerItem();
        // The points are evenly spaced, about 33.4 m apart (6649.335 / 199), each 8 m below the
        // ground found at its away.
        for (int i = 0; i < PlanPoints; ++i) {
            const double away = length * i / (PlanPoints - 1);
            double ground = 0;
            toolbox.findElevation(away, ground);
            plan->addPoint(false, away, 0.0, ground - 8.0);
        }
        // The bore asks the toolbox for ground, plan and cover through these string-based
        // connections, as the job workspace wires it.
        QObject::connect(&bore, SIGNAL(getElevation(double, double &)), &toolbox, SIGNAL(getElevation(double, double &)));
        QObject::connect(&bore, SIGNAL(getPlanParameter(TLessData &)), &toolbox, SIGNAL(getPlanParameter(TLessData &)));
        QObject::connect(&bore, SIGNAL(checkTopo(double, bool *)), &toolbox, SLOT(checkTopo(double, bool *)));

        // The pipes are pushed straight into the recorded list, because addItem would open the
        // pipe editor for each one.
        auto &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
        for (int i = 0; i < Pipes; ++i) {
            auto p = std::make_unique<TLessData>();
            p->setLengthMm(bore.getPipeLength());
            p->setChained(true);
            p->setWalkover(false);
            // Pitch grades cycle through -20 to 19 and yaw grades through -15 to 14, so the string
            // bends all along its length.
            p->setPitchGrade((i % 40) - 20);
            p->setYawGrade((i % 30) - 15);
            pipes.push_back(std::move(p));
        }
        // Twenty-one rebuilds before any painting give the median kept in rebuildBeforeShown.
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            bore.updateDrillString();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        rebuildBeforeShown = median(times);
        // The last pipe of the displayed string is made current, which zoomLastPipe then reads
        // back as the position to pan to.
        bore.setCurrentIndex(int(bore.displayList().size()) - 1);

        // The toolbox's drawing is connected before the bore's lambdas, so its layers paint first
        // and the bore lands on top.
        QObject::connect(&view, &MapView::onDrawBase, &toolbox, &VakToolbox::drawBase);
        QObject::connect(&view, &MapView::onDrawProfile, &toolbox, &VakToolbox::drawProfile);
        QObject::connect(&view, &MapView::onDrawBase, &view, [this](QPainter *p, MapWidget *m) {
            bore.drawBase(p, m);
            if (boreMarks)
                bore.drawBaseSelection(p, m);
        });
        QObject::connect(&view, &MapView::onDrawProfile, &view, [this](QPainter *p, MapWidget *m) {
            bore.drawProfile(p, m);
            if (boreMarks)
                bore.drawProfileSelection(p, m);
        });
        QObject::connect(&view, &MapView::getMaxExtents, &toolbox, &VakToolbox::getMaxExtents);

        // The window is larger than the two canvases, so each canvas can hold its fixed 1920 x
        // 1080.
        view.resize(2000, 1250);
        view.show();
        for (MapWidget *c : {view.topMap()->mapCanvas(), view.sideMap()->mapCanvas()})
            c->setFixedSize(1920, 1080);
        (void)QTest::qWaitForWindowExposed(&view);
        QCoreApplication::processEvents();
    }

    // Zooms to the per-axis union of the bore's extent and the toolbox layers' extents: the
    // smaller of each minimum and the larger of each maximum.
    void zoomWhole()
    {
        double v[6];
        toolbox.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
        bore.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
        double b[6];
        toolbox.getMaxExtents(b[0], b[1], b[2], b[3], b[4], b[5]);
        view.zoomToExtent(std::min(v[0], b[0]), std::min(v[1], b[1]), std::min(v[2], b[2]),
                          std::max(v[3], b[3]), std::max(v[4], b[4]), std::max(v[5], b[5]));
    }

    void zoomLastPipe()
    {
        double a = 0, l = 0, e = 0;
        bore.currentPosition(a, l, e);
        view.setScale(20); // 20 mm per pixel: about 38 m across
        view.panTo(a, l, e);
    }
};

// Both are created in initTestCase and deleted in cleanupTestCase, so every test shares one job.
Job *job = nullptr;
VakTest::WorkDir *work = nullptr;


} // namespace

class BenchViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        work = new VakTest::WorkDir; // a prepared vak.cfg: no settings dialog
        job = new Job;
    }
    void cleanupTestCase()
    {
        delete job;
        delete work;
    }
    void redraw_data();
    void redraw();
    void boreMarksAgainstPlanMarks();
    void rebuildAfterPainting();
};

// Two views, two zooms and three mark choices give 12 rows.
void BenchViews::redraw_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<int>("marks"); // 0 plan current, 1 topography current, 2 bore marks
    for (bool side : {false, true})
        for (bool zoomed : {false, true})
            for (int marks : {0, 1, 2})
                QTest::addRow("%s %s, %s marks", side ? "side" : "top", zoomed ? "last pipe" : "whole job",
                              marks == 0 ? "plan" : marks == 1 ? "survey" : "bore")
                    << side << zoomed << marks;
}

void BenchViews::redraw()
{
    QFETCH(bool, side);
    QFETCH(bool, zoomed);
    QFETCH(int, marks);
    if (zoomed)
        job->zoomLastPipe();
    else
        job->zoomWhole();
    // The current layer in the layer list is the topography for marks 1 and the plan otherwise;
    // for marks 2 the plan stays current while the bore's own marks are also drawn.
    job->toolbox.listLayer->setCurrentItem(marks == 1 ? static_cast<QTreeWidgetItem *>(job->toolbox.topoLayerItem())
                                                      : static_cast<QTreeWidgetItem *>(job->toolbox.planLayerItem()));
    job->boreMarks = marks == 2;
    VakMapFrame *frame = side ? static_cast<VakMapFrame *>(job->view.sideMap()) : static_cast<VakMapFrame *>(job->view.topMap());
    job->view.tabs()->setCurrentWidget(frame);
    MapWidget *canvas = frame->mapCanvas();
    QCOMPARE(canvas->size(), QSize(1920, 1080));
    // An untimed repaint first, so the timed ones do not pay for the view switch and zoom.
    canvas->repaint();

    std::vector<double> times;
    // The body runs once: the 21 timed repaints inside give the median, and QBENCHMARK reports
    // only their total.
    QBENCHMARK_ONCE {
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            canvas->repaint();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    qInfo("median %.2f ms", median(times));
}

// The whole job with the bore's marks against the same view with the plan's,
// redrawn in turn so that both meet the same load: the top view, the side
// view and both views.
void BenchViews::boreMarksAgainstPlanMarks()
{
    job->zoomWhole();
    job->toolbox.listLayer->setCurrentItem(job->toolbox.planLayerItem());
    MapWidget *top = job->view.topMap()->mapCanvas();
    MapWidget *side = job->view.sideMap()->mapCanvas();
    auto redraw = [](MapWidget *canvas) {
        QElapsedTimer t;
        t.start();
        canvas->repaint();
        return t.nsecsElapsed() / 1e6;
    };
    // times[b][s] holds the repaint times with bore marks b (0 or 1) in view s (0 top, 1 side).
    std::vector<double> times[2][2]; // [bore marks][side]
    QBENCHMARK_ONCE {
        for (MapWidget *canvas : {top, side}) {
            // s is 1 for the side canvas and 0 for the top one.
            const int s = canvas == side;
            job->view.tabs()->setCurrentWidget(s ? static_cast<QWidget *>(job->view.sideMap())
                                                 : static_cast<QWidget *>(job->view.topMap()));
            canvas->repaint();
            // Plan marks and bore marks alternate within each of the 41 rounds, so both settings
            // meet the same load.
            for (int i = 0; i < 41; ++i) {
                for (bool bore : {false, true}) {
                    job->boreMarks = bore;
                    times[bore][s].push_back(redraw(canvas));
                }
            }
        }
    }
    // Switched back off so that later tests do not draw the bore's marks.
    job->boreMarks = false;
    for (int s : {0, 1}) {
        const double plan = median(times[0][s]), bore = median(times[1][s]);
        qInfo("%s view, whole job: bore marks %.2f ms, plan marks %.2f ms, %.2fx", s ? "side" : "top", bore, plan,
              bore / plan);
    }
    // The both-views figures add the per-view medians.
    const double plan = median(times[0][0]) + median(times[0][1]), bore = median(times[1][0]) + median(times[1][1]);
    qInfo("both views, whole job: bore marks %.2f ms, plan marks %.2f ms, %.2fx", bore, plan, bore / plan);
}

void BenchViews::rebuildAfterPainting()
{
    // Both views are repainted first, so the rebuilds are timed after painting and can be compared
    // with the rebuilds timed before the views were shown.
    job->view.topMap()->mapCanvas()->repaint();
    job->view.sideMap()->mapCanvas()->repaint();
    std::vector<double> times;
    QBENCHMARK_ONCE {
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            job->bore.updateDrillString();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    qInfo("median %.2f ms, before the views were shown %.2f ms", median(times), job->rebuildBeforeShown);
}

QTEST_MAIN(BenchViews)
#include "bench_views.moc"
