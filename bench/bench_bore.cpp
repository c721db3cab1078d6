// Rebuilding a long drill string, as after every recorded pipe: a 2 000-pipe
// bore over a 10 000-point survey and a 50-point plan; a save and a load of
// its "BORE" record; and the display's wait for the reply to a store on that
// job over a simulated display, with the autosave and undo snapshot that every
// stored pipe triggers written to files.

#include "boredoc.h"
#include "dataorv.h"
#include "plandoc.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "topodoc.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <QtTest>

#include <algorithm>
#include <chrono>

namespace {

constexpr int SurveyPoints = 10000;
constexpr int PlanPoints = 50;
constexpr int Pipes = 2000;
constexpr double SurveyStep = 0.7;   // metres between survey points

// The seed is fixed at 11, so every run gets the same ground. Elevation starts at 100 and takes a
// random walk: bounded(2.0) - 1.0 falls in [-1, 1), so each point moves by less than 0.2 m from
// the one before.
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

// The members are loaded and wired together in the constructor. The bore asks the topo for
// elevations and the plan for plan parameters, and the plan asks the topo for elevations.
struct Job {
    TopoDoc topo;
    PlanDoc plan;
    BoreDoc bore;

    Job()
    {
        // The survey goes through bytes and TopoDoc::load, the same way a job file is read.
        const QByteArray survey = surveyRecord();
        QDataStream s(survey);
        VakStream::prepare(s);
        topo.load(s);
        // These connections are made before any plan point is added or any pipe is recorded.
        QObject::connect(&plan, &PlanDoc::getElevation, &topo, &TopoDoc::getElevation);
        QObject::connect(&bore, &BoreDoc::getElevation, &topo, &TopoDoc::getElevation);
        QObject::connect(&bore, &BoreDoc::getPlanParameter, &plan,
                         [this](TLessData &p) { plan.getPlanParameter(p); });
        // 9999 * 0.7 * 0.95 = 6649.3 m, so the plan ends inside the surveyed ground.
        const double length = (SurveyPoints - 1) * SurveyStep * 0.95;
        for (int i = 0; i < PlanPoints; ++i) {
            // The 50 points run from 0 to length, 6649.3 / 49 ≈ 135.7 m apart. Each point is
            // placed 8 m below the ground at its distance.
            const double away = length * i / (PlanPoints - 1);
            double ground = 0;
            topo.getElevation(away, ground);
            plan.addPoint(false, away, 0.0, ground - 8.0);
        }
    }

    // Recorded pipes, chained one after the other from the plan's first point.
    void record(int count = Pipes)
    {
        // Pipes are appended straight into the list behind the const accessor. Nothing here
        // rebuilds the drill string, so a caller that needs it must call updateDrillString
        // afterwards.
        auto &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
        for (int i = 0; i < count; ++i) {
            auto p = std::make_unique<TLessData>();
            p->setLengthMm(bore.getPipeLength());
            p->setChained(true);
            p->setWalkover(false);
            // Pitch cycles from -20 to 19 every 40 pipes and yaw from -15 to 14 every 30. For pipe
            // 45, pitch is 5 - 20 = -15 and yaw is 15 - 15 = 0.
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
    void loadRecord_data();
    void loadRecord();
    void storeReply();
};

void BenchBore::rebuild()
{
    Job job;
    job.record();
    // Only the rebuild is timed. Building the job and recording the pipes happen before the loop.
    QBENCHMARK {
        job.bore.updateDrillString();
    }
    // The display list must hold at least one entry for each recorded pipe.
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
    // The saved record must be larger than 106 bytes per pipe, which is 212 000 bytes for 2 000
    // pipes.
    QVERIFY(bytes.size() > Pipes * 106);
}

void BenchBore::loadRecord_data()
{
    QTest::addColumn<int>("pipes");
    QTest::newRow("2000 pipes") << Pipes;
    // The second row has four times the pipes, to show how the load grows.
    QTest::newRow("8000 pipes") << 4 * Pipes;
}

void BenchBore::loadRecord()
{
    QFETCH(int, pipes);
    Job job;
    job.record(pipes);
    job.bore.updateDrillString();
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { job.bore.save(s); });
    // Each iteration loads into a new BoreDoc that is not connected to any topo or plan. Its
    // construction is part of the timed work.
    QBENCHMARK {
        BoreDoc fresh;
        QDataStream s(bytes);
        VakStream::prepare(s);
        QVERIFY(fresh.load(s));
    }
}

void BenchBore::storeReply()
{
    VakTest::WorkDir dir;
    // setConnection below is given the same 6 as this simulated display.
    VakTest::SimDisplay display(6);
    QVERIFY(display.isValid());
    Job job;
    job.record();
    job.bore.updateDrillString();
    QObject::connect(&job.bore, &BoreDoc::checkTopo, &job.topo,
                     [&job](double away, bool *covered) { *covered = job.topo.checkTopo(away); });
    // What the workspace does on every stored pipe before the reply goes out:
    // save the job and an undo snapshot of it.
    int saves = 0;
    // Every refreshMap writes the whole job twice, to the job file and to its undo copy, through
    // QSaveFile commits. A file that fails to open is skipped, but the save is still counted.
    QObject::connect(&job.bore, &BoreDoc::refreshMap, &job.bore, [&](double, double, double) {
        for (const QString &name : {QStringLiteral("bench.vak"), QStringLiteral("bench.vak.1")}) {
            QSaveFile f(name);
            if (!f.open(QIODevice::WriteOnly))
                continue;
            QDataStream s(&f);
            VakStream::prepare(s);
            job.topo.save(s);
            job.plan.save(s);
            job.bore.save(s);
            f.commit();
        }
        ++saves;
    });
    job.bore.setConnection(true, 6, true);
    QVERIFY(job.bore.isConnected());

    TLessData reading;
    reading.setDepthMm(8000);
    DataOrv record;
    reading.encodeOrv(&record);
    // Two fixed bytes come before the encoded reading, which carries a depth of 8000 mm.
    const QByteArray store = QByteArray("\x01\x02", 2)
        + QByteArray(reinterpret_cast<const char *>(record.data()), record.size());
    constexpr int Stores = 20;
    std::vector<double> waits;
    QByteArray replies;
    // For each store, the wait runs from the send to the first reply byte, with a 10 s limit, and
    // then one more byte is read within 1 s. A wait is kept only when the first reply arrives, so
    // a missed reply fails the count check below.
    display.run([&](VakTest::SimDisplay &d) {
        for (int i = 0; i < Stores; ++i) {
            d.send(store);
            const auto sent = std::chrono::steady_clock::now();
            const QByteArray first = d.expect(1, 10000);
            const auto answered = std::chrono::steady_clock::now();
            replies += first + d.expect(1, 1000);
            if (first.size() == 1)
                waits.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
        }
    });
    // 20 * 12 000 ms = 240 s, which covers the 11 s worst case for each store.
    QVERIFY(display.waitFinished(Stores * 12000));
    job.bore.setConnection(false, 6, true);
    QCOMPARE(int(waits.size()), Stores);
    QCOMPARE(saves, Stores);
    // Each store adds one recorded pipe, so the bore ends with 2 020.
    QCOMPARE(int(job.bore.recordedPipes().size()), Pipes + Stores);
    std::sort(waits.begin(), waits.end());
    // Once sorted, index 20 / 2 = 10 is the median of the 20 waits.
    qInfo("store reply on %d pipes over %d survey points: median %.1f ms, slowest %.1f ms (target < 50 ms)",
          Pipes, SurveyPoints, waits[waits.size() / 2], waits.back());
    QVERIFY2(waits.back() < 50.0, "the display waits too long for its reply");
}

QTEST_MAIN(BenchBore)
#include "bench_bore.moc"
