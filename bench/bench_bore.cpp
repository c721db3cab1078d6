// Rebuilding a long drill string, as after every recorded pipe: a 2 000-pipe
// bore over a 10 000-point survey and a 50-point plan; and a save and a load of
// its "BORE" record.

#include "boredoc.h"
#include "plandoc.h"
#include "topodoc.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int SurveyPoints = 10000;
constexpr int PlanPoints = 50;
constexpr int Pipes = 2000;
constexpr double SurveyStep = 0.7;   // metres between survey points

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

struct Job {
    TopoDoc topo;
    PlanDoc plan;
    BoreDoc bore;

    Job()
    {
        const QByteArray survey = surveyRecord();
        QDataStream s(survey);
        VakStream::prepare(s);
        topo.load(s);
        QObject::connect(&plan, &PlanDoc::getElevation, &topo, &TopoDoc::getElevation);
        QObject::connect(&bore, &BoreDoc::getElevation, &topo, &TopoDoc::getElevation);
        QObject::connect(&bore, &BoreDoc::getPlanParameter, &plan,
                         [this](TLessData &p) { plan.getPlanParameter(p); });
        const double length = (SurveyPoints - 1) * SurveyStep * 0.95;
        for (int i = 0; i < PlanPoints; ++i) {
            const double away = length * i / (PlanPoints - 1);
            double ground = 0;
            topo.getElevation(away, ground);
            plan.addPoint(false, away, 0.0, ground - 8.0);
        }
    }

    // Recorded pipes, chained one after the other from the plan's first point.
    void record()
    {
        auto &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
        for (int i = 0; i < Pipes; ++i) {
            auto p = std::make_unique<TLessData>();
            p->setLengthMm(bore.getPipeLength());
            p->setChained(true);
            p->setWalkover(false);
            p->setPitchGrade((i % 40) - 20);
            p->setYawGrade((i % 30) - 15);
            pipes.push_back(std::move(p));
        }
    }
};

} // namespace

class BenchBore : public QObject {
    Q_OBJECT
private slots:
    void rebuild();
    void saveRecord();
    void loadRecord();
};

void BenchBore::rebuild()
{
    Job job;
    job.record();
    QBENCHMARK {
        job.bore.updateDrillString();
    }
    QVERIFY(job.bore.displayList().size() >= size_t(Pipes));
}

void BenchBore::saveRecord()
{
    Job job;
    job.record();
    QByteArray bytes;
    QBENCHMARK {
        bytes = VakTest::streamBytes([&](QDataStream &s) { job.bore.save(s); });
    }
    QVERIFY(bytes.size() > Pipes * 106);
}

void BenchBore::loadRecord()
{
    Job job;
    job.record();
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { job.bore.save(s); });
    QBENCHMARK {
        BoreDoc fresh;
        QDataStream s(bytes);
        VakStream::prepare(s);
        QVERIFY(fresh.load(s));
    }
}

QTEST_MAIN(BenchBore)
#include "bench_bore.moc"
