// Display job files written by the download wizard import back into a bore
// with the very pipes the display recorded.
#include "boredoc.h"
#include "dataorv.h"
#include "downloadorv.h"
#include "pipefixtures.h"
#include "tlessdata.h"
#include "vaktest.h"
#include "vakwidgetfour.h"

#include <QtTest>

#include <cstring>

using namespace VakTest;

namespace {

// A bore over a ground that rises 1 m in 20 m and a survey that covers it up
// to `surveyEnd`: beyond that, a pipe's depth no longer counts from the ground.
// With `plan`, the plan's questions are answered too.
class QuietBore : public BoreDoc {
public:
    QStringList messages;
    double surveyEnd = 20.0;
    FakePlan plan;

    QuietBore()
    {
        connect(this, &BoreDoc::getElevation, this, [](double away, double &e) { e = 50.0 + away / 20.0; });
        connect(this, &BoreDoc::checkTopo, this,
                [this](double away, bool *covered) { *covered = away >= 0.0 && away <= surveyEnd; });
        connect(this, &BoreDoc::getPlanParameter, this, [this](TLessData &p) { plan.answer(p); });
    }

private:
    KeptMessages kept{messages};
};

// The display's record of pipe `rod` of job `job`.
DataOrv displayRecord(int job, int rod)
{
    TLessData t;
    t.setRod(rod);
    t.setDepthMm(800 + 37 * rod + 5 * job);
    t.setPitchGrade(-12000 + 450 * rod);
    t.setYawGrade(job % 2 ? 300 * rod : -200 * rod);
    t.setRoll(1 + (rod + job) % 11);
    t.setDate(QDate(2009, job, 10 + rod % 15));
    t.setTime(QTime(8 + rod % 10, (7 * rod) % 60));
    t.setLengthMm(3048);
    DataOrv r;
    t.encodeOrv(&r);
    return r;
}

} // namespace

class TstDownloadImport : public QObject {
    Q_OBJECT
private slots:
    void jobsImportWithTheSamePipes_data();
    void jobsImportWithTheSamePipes();
    void importPlacesAsTheDisplay_data();
    void importPlacesAsTheDisplay();
};

void TstDownloadImport::jobsImportWithTheSamePipes_data()
{
    QTest::addColumn<QList<int>>("pipesPerJob");
    QTest::newRow("one job") << QList<int>{12};
    QTest::newRow("three jobs, one empty, one full") << QList<int>{5, 0, 256};
}

void TstDownloadImport::jobsImportWithTheSamePipes()
{
    QFETCH(QList<int>, pipesPerJob);
    WorkDir dir;
    const int jobs = int(pipesPerJob.size());
    QByteArray bytes(jobs * DownloadOrv::JobSize, '\0');
    std::vector<std::vector<DataOrv>> sent(static_cast<std::size_t>(jobs));
    for (int k = 1; k <= jobs; ++k) {
        for (int i = 0; i < pipesPerJob.at(k - 1); ++i) {
            DataOrv r = displayRecord(k, i % 255 + 1);
            sent[std::size_t(k - 1)].push_back(r);
            std::memcpy(bytes.data() + (k - 1) * DownloadOrv::JobSize + i * 32, r.data(), 32);
        }
    }
    VakWidgetFour page;
    {
        ScriptedAsker asker;    // the page writes its files without a message or a question
        DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), jobs);
        page.takeDownload(&download);
        QVERIFY(page.saveAll());
    }

    for (int k = 1; k <= jobs; ++k) {
        // The bore the display's records make when added one by one ...
        QuietBore expected;
        for (DataOrv &r : sent[std::size_t(k - 1)])
            expected.addPipe(&r);
        // ... and the bore that imports the job's file.
        QuietBore imported;
        QVERIFY2(imported.importDisplayFile(page.getFileName(k)), qPrintable(imported.messages.join('\n')));
        QCOMPARE(imported.messages, QStringList());
        QCOMPARE(int(imported.recordedPipes().size()), pipesPerJob.at(k - 1));
        QCOMPARE(toHex(saved(imported)), toHex(saved(expected)));
    }
}

namespace {

QByteArray displayFile(const std::vector<DataOrv> &records)
{
    return streamBytes([&](QDataStream &s) {
        s << qint32(BoreDoc::DisplayFileFormat) << qint32(records.size());
        for (const DataOrv &r : records)
            r.write(s);
    });
}

// What tells two pipes apart, for a readable failure.
QString pipeText(const TLessData &p)
{
    double a, l, e;
    p.VakData::getAway(a);
    p.VakData::getLateral(l);
    p.VakData::getElevation(e);
    return QStringLiteral("#%1 %2 %3 %4 depth %5 bend %6 walkover %7")
        .arg(p.getRod())
        .arg(a, 0, 'f', 4)
        .arg(l, 0, 'f', 4)
        .arg(e, 0, 'f', 4)
        .arg(p.getDepthMm())
        .arg(p.getBendMm())
        .arg(p.isWalkover());
}

QStringList pipeTexts(const std::vector<TLessData *> &pipes)
{
    QStringList out;
    for (const TLessData *p : pipes)
        out << pipeText(*p);
    return out;
}

} // namespace

// A display job file's records are stored as if the display had sent them one
// by one: each pipe placed from the one before it where the drill string lays
// it, and judged a walkover there. Where the string leaves the survey a pipe
// placed from anywhere else is judged on the wrong side of the survey's end.
void TstDownloadImport::importPlacesAsTheDisplay_data()
{
    QTest::addColumn<int>("pipes");
    QTest::addColumn<double>("surveyEnd");
    QTest::addColumn<bool>("withPlan");
    QTest::addColumn<int>("split");   // records sent live before the file is imported

    QTest::newRow("three pipes, survey ends at 5 m") << 3 << 5.0 << false << 0;
    QTest::newRow("three pipes along a plan") << 3 << 5.0 << true << 0;
    QTest::newRow("imported after pipes sent live") << 12 << 14.0 << true << 4;
    QTest::newRow("forty pipes, survey ends at 50 m") << 40 << 50.0 << false << 0;
}

void TstDownloadImport::importPlacesAsTheDisplay()
{
    QFETCH(int, pipes);
    QFETCH(double, surveyEnd);
    QFETCH(bool, withPlan);
    QFETCH(int, split);
    WorkDir dir;
    std::vector<DataOrv> records;
    for (int i = 1; i <= pipes; ++i)
        records.push_back(displayRecord(3, i));

    QuietBore live, imported;
    for (QuietBore *bore : {&live, &imported}) {
        bore->surveyEnd = surveyEnd;
        if (withPlan)
            bore->plan.points = {{0.0, 0.0, 49.0, -15000, 0}, {60.0, 0.0, 45.0, 0, 0}, {120.0, 2.0, 52.0, 8000, 0}};
        bore->updateDrillString();
    }
    for (DataOrv &r : records)
        live.addPipe(&r);
    for (int i = 0; i < split; ++i)
        imported.addPipe(&records[size_t(i)]);
    const QString file = dir.filePath(QStringLiteral("job.orv"));
    QVERIFY(writeWholeFile(file, displayFile({records.begin() + split, records.end()})));
    QVERIFY2(imported.importDisplayFile(file), qPrintable(imported.messages.join('\n')));
    QCOMPARE(imported.messages, QStringList());

    // The string really leaves the survey: walkover pipes, then others.
    const auto &recorded = live.recordedPipes();
    QCOMPARE(int(recorded.size()), pipes);
    QVERIFY(recorded.front()->isWalkover());
    QVERIFY(!recorded.back()->isWalkover());

    QCOMPARE(pipeTexts(imported.displayList()), pipeTexts(live.displayList()));
    QCOMPARE(toHex(saved(imported)), toHex(saved(live)));
    QCOMPARE(imported.currentIndex(), live.currentIndex());
}

QTEST_MAIN(TstDownloadImport)
#include "tst_downloadimport.moc"
