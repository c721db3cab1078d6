// Saving and loading a large job file through the job workspace: a 10 000-point
// survey, a 200-point plan, 1 000 obstacles, a 2 000-pipe bore and a 2 000-pipe
// backream. The load is timed from the call to its return, on a fresh empty
// workspace (building and destroying the workspace is not part of it; the
// empty workspace's construction is measured on its own). The same job with
// 8 000 pipes in the bore and the backream shows how the load grows with the
// pipes. A planned bore (the same job with no pipe recorded in the bore and
// the backream) has its drill string predicted along the whole plan, about
// 2 200 pipes. The same job shown in a workspace times a layer renamed, added
// and deleted, with the layer pane fitted to the names and the map drawn anew
// when the pane's width changes. The job's extent (the union of its layers'
// extents that the whole-job zoom, the zoom percentage and the printed map
// take) and View > Fit Width are timed on the large job, as it is and with an
// empty layer added. Run from the run-time folder:
//     cd build/run && QT_QPA_PLATFORM=offscreen ../bench/bench_job

#include "boredoc.h"
#include "reamdoc.h"
#include "reampipe.h"
#include "mainwidget.h"
#include "planlayeritem.h"
#include "tlessdata.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int SurveyPoints = 10000;
constexpr int PlanPoints = 200;
constexpr int Obstacles = 1000;
constexpr int Pipes = 2000;
constexpr int ManyPipes = 8000;
constexpr int LoadRuns = 21;
constexpr double SurveyStep = 0.7;

QByteArray surveyRecord()
{
    QRandomGenerator rng(11);
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("TOPO") << 3.02 << QStringLiteral("Survey") << qint32(0) << qint32(0)
          << qint32(SurveyPoints);
        double elevation = 100.0;
        for (int i = 0; i < SurveyPoints; ++i) {
            elevation += (rng.bounded(2.0) - 1.0) * 0.2;
            s << i * SurveyStep << 0.0 << elevation;
        }
    });
}

QByteArray obstRecord()
{
    QRandomGenerator rng(12);
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("Obst") << 3.0 << QStringLiteral("Water") << qint32(0) << qint32(300) << qint32(1000)
          << quint32(0xFF836FFF) << qint32(Obstacles);
        for (int i = 0; i < Obstacles; ++i) {
            const double depth = 1.0 + rng.bounded(3.0);
            s << i * 5.0 << rng.bounded(20.0) - 10.0 << 100.0 - depth << depth;
        }
    });
}

bool loadRecord(VakInterface *layer, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    return layer->load(s);
}

VakInterface *addLayer(VakToolbox &toolbox, int code)
{
    if (!VakLayerFactory::hasKind(code))
        return nullptr;
    VakLayerFactory factory;
    VakLayerItem *item = factory.createLayer(toolbox.listLayer, code);
    if (!item)
        return nullptr;
    item->initConnections(&toolbox);
    return dynamic_cast<VakInterface *>(item);
}

// Recorded pipes chained one after the other: the bore's from the plan's
// first point, the backream's back from its origin, walkover pipes 5 m deep
// as the display records them.
void record(PipeLayerDoc *doc, int count)
{
    const bool ream = dynamic_cast<ReamDoc *>(doc) != nullptr;
    auto &pipes = const_cast<PipeLayerDoc::PipeList &>(doc->recordedPipes());
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TLessData> p;
        if (ream)
            p = std::make_unique<ReamPipe>();
        else
            p = std::make_unique<TLessData>();
        p->setLengthMm(doc->getPipeLength());
        p->setChained(true);
        p->setWalkover(ream);
        if (ream)
            p->setDepthMm(5000);
        p->setPitchGrade((i % 40) - 20);
        p->setYawGrade((i % 30) - 15);
        pipes.push_back(std::move(p));
    }
    doc->updateDrillString();
}

// Writes the large job with `pipes` pipes in the bore and in the backream;
// the kinds of layer it holds, for the report.
QStringList writeJob(const QString &path, int pipes)
{
    MainWidget job;
    VakToolbox &toolbox = *job.getToolbox();
    if (!loadRecord(toolbox.topoLayerItem(), surveyRecord()))
        return {};
    const double length = (SurveyPoints - 1) * SurveyStep * 0.95;
    for (int i = 0; i < PlanPoints; ++i) {
        const double away = length * i / (PlanPoints - 1);
        double ground = 0;
        toolbox.findElevation(away, ground);
        toolbox.planLayerItem()->addPoint(false, away, 0.0, ground - 8.0);
    }
    QStringList kinds{"survey", "plan"};
    if (VakInterface *obst = addLayer(toolbox, VakLayerCode::Water)) {
        if (!loadRecord(obst, obstRecord()))
            return {};
        kinds << QStringLiteral("%1 obstacles").arg(Obstacles);
    }
    for (int code : {int(VakLayerCode::Bore), int(VakLayerCode::Ream)}) {
        if (auto *doc = dynamic_cast<PipeLayerDoc *>(addLayer(toolbox, code))) {
            record(doc, pipes);
            kinds << QStringLiteral("%1-pipe %2").arg(pipes).arg(code == VakLayerCode::Bore ? "bore" : "backream");
        }
    }
    if (!job.save(path))
        return {};
    return kinds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median time of a load into a fresh workspace, in milliseconds.
double timeLoad(const QString &path)
{
    std::vector<double> runs;
    for (int i = 0; i < LoadRuns; ++i) {
        MainWidget fresh;
        QElapsedTimer timer;
        timer.start();
        fresh.load(path);
        runs.push_back(timer.nsecsElapsed() * 1e-6);
    }
    return median(runs);
}

} // namespace

class BenchJob : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void save();
    void load();
    void growth();
    void plannedBore();
    void emptyWorkspace();
    void layerPane_data();
    void layerPane();
    void jobExtent_data();
    void jobExtent();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    std::unique_ptr<MainWidget> job;
    QString path;
};

void BenchJob::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    VakLayerKinds::registerAll();
    path = work->filePath("big.vak");
    const QStringList kinds = writeJob(path, Pipes);
    QVERIFY(!kinds.isEmpty());
    qInfo("job of %s: %lld bytes", qPrintable(kinds.join(", ")), QFile(path).size());
    job = std::make_unique<MainWidget>();
    job->load(path);
}

void BenchJob::save()
{
    QBENCHMARK {
        QVERIFY(job->save(path));
    }
}

// The whole large job, timed as the median of single loads.
void BenchJob::load()
{
    const double ms = timeLoad(path);
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    qInfo("load of the large job: median %.2f ms of %d (target < 5 ms)", ms, LoadRuns);
}

// The same job with 2 000 and with 8 000 pipes in the bore and in the
// backream: how the load grows with the pipes.
void BenchJob::growth()
{
    double ms[2] = {};
    const int counts[2] = {Pipes, ManyPipes};
    for (int i = 0; i < 2; ++i) {
        const QString file = work->filePath(QStringLiteral("job%1.vak").arg(counts[i]));
        QVERIFY(!writeJob(file, counts[i]).isEmpty());
        ms[i] = timeLoad(file);
        qInfo("load with %d pipes in the bore and the backream: median %.2f ms", counts[i], ms[i]);
    }
    qInfo("%d pipes against %d: %.2fx (target <= 4.4x)", ManyPipes, Pipes, ms[1] / ms[0]);
}

// The large job before any pipe is recorded: every pipe of the bore is
// predicted along the plan when the job is read.
void BenchJob::plannedBore()
{
    const QString file = work->filePath(QStringLiteral("planned.vak"));
    QVERIFY(!writeJob(file, 0).isEmpty());
    MainWidget probe;
    probe.load(file);
    int predicted = 0;
    for (VakLayerItem *item : probe.getToolbox()->layerItems()) {
        if (auto *bore = dynamic_cast<BoreDoc *>(item))
            predicted = int(bore->displayList().size() - bore->recordedPipes().size());
    }
    const double ms = timeLoad(file);
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    qInfo("load of the planned bore (%d predicted pipes): median %.2f ms of %d (target < 5 ms)", predicted, ms,
          LoadRuns);
}

// What a load pays for the workspace itself, before reading anything.
void BenchJob::emptyWorkspace()
{
    QBENCHMARK {
        MainWidget fresh;
    }
}

void BenchJob::layerPane_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rename, same width") << QStringLiteral("same");
    QTest::newRow("rename long and short") << QStringLiteral("long");
    QTest::newRow("add and delete a long layer") << QStringLiteral("add");
    // What the map costs when the pane's width changes by itself: the
    // splitter set 40 pixels wider and back, without a layer changed.
    QTest::newRow("splitter alone, 40 px") << QStringLiteral("splitter");
}

// The large job shown at 1000 x 700: a layer renamed or a layer added and
// deleted, and everything that follows until the window is still again (the
// list's columns, the fitting of the layer pane, the map drawn anew when the
// pane's width changed).
void BenchJob::layerPane()
{
    QFETCH(QString, change);
    MainWidget shown;
    shown.load(path);
    shown.resize(1000, 700);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // The layouts settled without pauses: what a change costs, not what a
    // wait adds.
    VakTest::settleLayouts(3, 0);
    VakToolbox &toolbox = *shown.getToolbox();
    VakLayerItem *obstacles = nullptr;
    for (VakLayerItem *item : toolbox.layerItems())
        if (item->getType() == VakLayerCode::Water)
            obstacles = item;
    QVERIFY(obstacles);
    const QString longName = QStringLiteral("Water main, Long Street 12-48 (north side) beside the old gas main");
    bool flip = false;
    QBENCHMARK {
        if (change == QLatin1String("splitter")) {
            const QList<int> now = shown.sizes();
            const int step = flip ? -40 : 40;
            shown.setSizes({now.at(0) + step, now.at(1) - step});
        } else if (change == QLatin1String("same")) {
            obstacles->setName(flip ? QStringLiteral("Water A") : QStringLiteral("Water B"));
        } else if (change == QLatin1String("long")) {
            obstacles->setName(flip ? longName : QStringLiteral("Water"));
        } else {
            auto *added = dynamic_cast<VakLayerItem *>(addLayer(toolbox, VakLayerCode::Gas));
            QVERIFY(added);
            added->setName(longName);
            VakTest::settleLayouts(3, 0);
            delete added;
        }
        flip = !flip;
        VakTest::settleLayouts(3, 0);
    }
}

void BenchJob::jobExtent_data()
{
    QTest::addColumn<bool>("emptyLayer");
    QTest::addColumn<bool>("fit");
    for (bool emptyLayer : {false, true})
        for (bool fit : {false, true})
            QTest::addRow("%s, %s", fit ? "Fit Width" : "extent", emptyLayer ? "with an empty layer" : "as it is")
                << emptyLayer << fit;
}

void BenchJob::jobExtent()
{
    QFETCH(bool, emptyLayer);
    QFETCH(bool, fit);
    MainWidget probe;
    probe.load(path);
    probe.resize(1280, 900);
    VakToolbox &toolbox = *probe.getToolbox();
    if (emptyLayer)
        QVERIFY(addLayer(toolbox, VakLayerCode::Text));
    double v[6] = {};
    QBENCHMARK {
        if (fit)
            probe.fitWidth();
        else
            toolbox.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}

QTEST_MAIN(BenchJob)
#include "bench_job.moc"

