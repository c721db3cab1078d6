// Saving and loading a large job file through the job workspace: a 10 000-point
// survey, a 200-point plan, 1 000 obstacles and, where the layer kinds are
// there, a 2 000-pipe bore and a 2 000-pipe backream. Run from the run-time folder:
//     cd build/run && QT_QPA_PLATFORM=offscreen ../bench/bench_job

#include "boredoc.h"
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

#include <QFile>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

namespace {

constexpr int SurveyPoints = 10000;
constexpr int PlanPoints = 200;
constexpr int Obstacles = 1000;
constexpr int Pipes = 2000;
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

// Recorded pipes chained one after the other from the plan's first point.
void record(BoreDoc *bore)
{
    auto &pipes = const_cast<BoreDoc::PipeList &>(bore->recordedPipes());
    for (int i = 0; i < Pipes; ++i) {
        auto p = std::make_unique<TLessData>();
        p->setLengthMm(bore->getPipeLength());
        p->setChained(true);
        p->setWalkover(false);
        p->setPitchGrade((i % 40) - 20);
        p->setYawGrade((i % 30) - 15);
        pipes.push_back(std::move(p));
    }
    bore->updateDrillString();
}

} // namespace

class BenchJob : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void save();
    void load();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    std::unique_ptr<MainWidget> job;
    QString path;
};

void BenchJob::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    VakLayerKinds::registerAll();
    job = std::make_unique<MainWidget>();
    VakToolbox &toolbox = *job->getToolbox();
    QVERIFY(loadRecord(toolbox.topoLayerItem(), surveyRecord()));
    const double length = (SurveyPoints - 1) * SurveyStep * 0.95;
    for (int i = 0; i < PlanPoints; ++i) {
        const double away = length * i / (PlanPoints - 1);
        double ground = 0;
        toolbox.findElevation(away, ground);
        toolbox.planLayerItem()->addPoint(false, away, 0.0, ground - 8.0);
    }
    QStringList kinds{"survey", "plan"};
    if (VakInterface *obst = addLayer(toolbox, VakLayerCode::Water)) {
        QVERIFY(loadRecord(obst, obstRecord()));
        kinds << "1000 obstacles";
    }
    for (int code : {int(VakLayerCode::Bore), int(VakLayerCode::Ream)}) {
        if (auto *bore = dynamic_cast<BoreDoc *>(addLayer(toolbox, code))) {
            record(bore);
            kinds << (code == VakLayerCode::Bore ? "2000-pipe bore" : "2000-pipe backream");
        }
    }
    path = work->filePath("big.vak");
    QVERIFY(job->save(path));
    qInfo("job of %s: %lld bytes", qPrintable(kinds.join(", ")), QFile(path).size());
}

void BenchJob::save()
{
    QBENCHMARK {
        QVERIFY(job->save(path));
    }
}

void BenchJob::load()
{
    QBENCHMARK {
        MainWidget fresh;
        fresh.load(path);
    }
}

QTEST_MAIN(BenchJob)
#include "bench_job.moc"
