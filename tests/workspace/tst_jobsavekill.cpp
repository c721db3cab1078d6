// A save killed at any instant leaves the job file whole: a child process
// (this program in its saving mode) saves two large, different jobs in turn
// over one file until it is killed with SIGKILL; after every kill the file
// holds exactly one of the two jobs, or still the file it started from, and
// no temporary file stands in its place.

#include "mainwidget.h"

#include "jobfixtures.h"
#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Set in the environment of the saving child: the folder it works in, and
// which job it saves first.
const char *const ChildMode = "VAKMAR_SAVEKILL_CHILD";
const char *const ChildStart = "VAKMAR_SAVEKILL_START";
const QString JobName = QStringLiteral("job.vak");
const QString ChildReady = QStringLiteral("saving");

// A large job: a survey of `points` points and a plan, the survey's shape set
// by `rise`, so that two calls with different arguments give different jobs.
QByteArray largeJob(int points, double rise)
{
    QList<QPointF> survey;
    survey.reserve(points);
    for (int i = 0; i < points; ++i)
        survey << QPointF(i * 0.5, 100.0 + rise * (i % 97));
    return jobFile(2050, twoLayers(survey, {{0, 95}, {points * 0.25, 90}, {points * 0.5, 96}}));
}

// The child: loads both jobs, says so on its output, then saves them in turn
// over the job file until it is killed.
int saveForever(const QString &folder)
{
    VakLayerKinds::registerAll();
    if (!QDir::setCurrent(folder))
        return 2;
    MainWidget first, second;
    try {
        first.load(QStringLiteral("first.vak"));
        second.load(QStringLiteral("second.vak"));
    } catch (...) {
        return 3;
    }
    const QString job = QDir(QStringLiteral("jobs")).filePath(JobName);
    std::printf("%s\n", qPrintable(ChildReady));
    std::fflush(stdout);
    // Started in turn with one job and the other, so that a kill that falls
    // soon after the start finds either.
    MainWidget *next = qEnvironmentVariableIntValue(ChildStart) ? &second : &first;
    for (;;) {
        if (!next->save(job))
            return 4;
        next = next == &first ? &second : &first;
    }
}

// The bytes a job saves as, through the program's own writer.
QByteArray savedImage(const QString &path)
{
    MainWidget w;
    w.load(path);
    return w.jobBytes();
}

} // namespace

class TstJobSaveKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedSavesLeaveAWholeJob();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

void TstJobSaveKill::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    VakLayerKinds::registerAll();
}

void TstJobSaveKill::killedSavesLeaveAWholeJob()
{
    QVERIFY(VakTest::writeWholeFile(work->filePath("first.vak"), largeJob(20000, 0.01)));
    QVERIFY(VakTest::writeWholeFile(work->filePath("second.vak"), largeJob(16000, -0.02)));
    const QByteArray first = savedImage(work->filePath("first.vak"));
    const QByteArray second = savedImage(work->filePath("second.vak"));
    QVERIFY(first.size() > 400000);
    QVERIFY(second.size() > 300000);
    QVERIFY(first != second);

    QDir jobs(work->path());
    QVERIFY(jobs.mkpath(QStringLiteral("jobs")));
    QVERIFY(jobs.cd(QStringLiteral("jobs")));
    const QString job = jobs.filePath(JobName);
    const QByteArray initial = jobFile(2050, twoLayers({{0, 1}}, {}));
    QVERIFY(VakTest::writeWholeFile(job, initial));

    // Kill instants spread over a few saves, however fast this machine saves.
    qint64 oneSave = 1;
    {
        MainWidget timing;
        timing.load(work->filePath("first.vak"));
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY(timing.save(work->filePath("timing.vak")));
            oneSave = std::max(oneSave, clock.elapsed());
        }
    }
    const int spreadMs = int(std::clamp<qint64>(4 * oneSave, 20, 200));
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill instants: seed %u, up to %d ms after the child starts saving", seed, spreadMs);
    QRandomGenerator random(seed);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildMode), work->path());
    int seenFirst = 0, seenSecond = 0, seenInitial = 0, strays = 0;
    for (int round = 0; round < 100; ++round) {
        {
            // The process object kills and reaps the child on every way out.
            QProcess child;
            env.insert(QString::fromLatin1(ChildStart), QString::number(round % 2));
            child.setProcessEnvironment(env);
            child.setProgram(QCoreApplication::applicationFilePath());
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start();
            QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
            QByteArray said;
            QElapsedTimer wait;
            wait.start();
            while (!said.contains(ChildReady.toLatin1()) && wait.elapsed() < 20000) {
                if (!child.waitForReadyRead(int(std::max<qint64>(1, 20000 - wait.elapsed())))
                    && child.state() != QProcess::Running)
                    break;
                said += child.readAllStandardOutput();
            }
            QVERIFY2(said.contains(ChildReady.toLatin1()),
                     qPrintable(QStringLiteral("the child did not start saving (exit %1): %2")
                                    .arg(child.exitCode())
                                    .arg(QString::fromLocal8Bit(child.readAllStandardError()))));
            QThread::usleep(random.bounded(spreadMs * 1000 + 1));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        }
        const QByteArray now = VakTest::readWholeFile(job);
        if (now == first)
            ++seenFirst;
        else if (now == second)
            ++seenSecond;
        else if (now == initial)
            ++seenInitial;
        else
            QFAIL(qPrintable(QStringLiteral("round %1: the job file holds %2 bytes of neither job")
                                 .arg(round)
                                 .arg(now.size())));
        // A save cut short may leave its temporary beside the job; the job
        // file itself is never one, and opening the job reads the whole job.
        for (const QString &name : jobs.entryList(QDir::Files | QDir::Hidden)) {
            if (name == JobName)
                continue;
            QVERIFY2(name.startsWith(JobName) && name != JobName, qPrintable(name));
            QVERIFY(jobs.remove(name));
            ++strays;
        }
        if (round % 25 == 24)
            QCOMPARE(savedImage(job).size(), now.size());
    }
    qInfo("after 100 kills: first job %d times, second %d, the initial file %d; %d temporaries left", seenFirst,
          seenSecond, seenInitial, strays);
    // Some kills fell after a save had been made (which job depends on the
    // machine's pace).
    QVERIFY(seenFirst + seenSecond > 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = qEnvironmentVariable(ChildMode);
    if (!folder.isEmpty())
        return saveForever(folder);
    TstJobSaveKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobsavekill.moc"
