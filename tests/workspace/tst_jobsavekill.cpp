// A save killed part-way leaves the job file whole; a save past the file-size
// limit fails with a message and the program goes on. A child process (this
// program in its saving mode) saves a list of jobs over one file with a
// file-size limit; the first write that would pass the limit kills it with
// SIGKILL, so the kill falls at a chosen byte of a chosen save whatever the
// machine's pace. After every round the file holds exactly the last job saved
// in full before the kill (or the file it started from), and only the job's
// own temporaries stand beside it.

#include "mainwidget.h"

#include "jobfixtures.h"
#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

// The probe preloaded into the started program: tests/CMakeLists.txt gives it.
#ifndef VAKMAR_MESSAGE_PROBE
#error "VAKMAR_MESSAGE_PROBE (the message probe library's path) is not defined"
#endif

namespace {

// Set in the environment of the saving child: the folder it works in, the jobs
// it saves in turn ("first,second") and the largest file it may write.
const char *const ChildMode = "VAKMAR_SAVEKILL_CHILD";
const char *const ChildSaves = "VAKMAR_SAVEKILL_SAVES";
const char *const ChildLimit = "VAKMAR_SAVEKILL_LIMIT";
const QString JobName = QStringLiteral("job.vak");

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

extern "C" void killAtTheLimit(int)
{
    ::kill(::getpid(), SIGKILL);
}

// The child: loads both jobs, then saves the listed ones over the job file. A
// write past the limit raises SIGXFSZ, which ends the child by SIGKILL at once.
int saveInTurn(const QString &folder)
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
    const qlonglong limit = qEnvironmentVariable(ChildLimit).toLongLong();
    if (limit >= 0) {
        std::signal(SIGXFSZ, killAtTheLimit);
        rlimit lower{};
        getrlimit(RLIMIT_FSIZE, &lower);
        lower.rlim_cur = rlim_t(limit);
        if (setrlimit(RLIMIT_FSIZE, &lower) != 0)
            return 5;
    }
    for (const QString &name : qEnvironmentVariable(ChildSaves).split(QLatin1Char(','))) {
        if (!(name == QLatin1String("first") ? first : second).save(job))
            return 4;
    }
    return 0;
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
    void saveOverTheSizeLimitKeepsTheJobOpen();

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
    const QMap<QString, QByteArray> image = {{"first", savedImage(work->filePath("first.vak"))},
                                             {"second", savedImage(work->filePath("second.vak"))}};
    const qint64 f = image["first"].size(), s = image["second"].size();
    QVERIFY(f > 400000);
    QVERIFY(s > 300000);
    QVERIFY(s < f);
    QVERIFY(image["first"] != image["second"]);

    QDir jobs(work->path());
    QVERIFY(jobs.mkpath(QStringLiteral("jobs")));
    QVERIFY(jobs.cd(QStringLiteral("jobs")));
    const QString job = jobs.filePath(JobName);
    QByteArray expected = jobFile(2050, twoLayers({{0, 1}}, {}));
    QVERIFY(VakTest::writeWholeFile(job, expected));

    // Each round starts from the file the round before left. A limit below a
    // save's size kills that save at that byte: at the first one, part-way,
    // at the last; a limit of -1 kills nothing.
    struct Round {
        qint64 limit;
        QStringList saves;
    };
    const QList<Round> rounds = {
        {0, {"first"}},                 // at the first byte, over the file it started from
        {1, {"second"}},
        {f / 2, {"first"}},
        {f - 1, {"first"}},             // at the last byte
        {-1, {"second"}},               // whole
        {4096, {"first"}},              // over a saved job
        {s - 1, {"second", "first"}},
        {s, {"second", "first"}},       // the second whole, the first cut
        {f, {"first", "second"}},       // both whole
        {-1, {"first"}},
        {s / 3, {"second"}},
        {f - 1, {"second", "first"}},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildMode), work->path());
    for (int round = 0; round < rounds.size(); ++round) {
        const Round &r = rounds[round];
        bool killed = false;
        for (const QString &name : r.saves) {
            if (r.limit >= 0 && image[name].size() > r.limit) {
                killed = true;
                break;
            }
            expected = image[name];
        }
        const QString what = QStringLiteral("round %1 (limit %2, saves %3)")
                                 .arg(round)
                                 .arg(r.limit)
                                 .arg(r.saves.join(QLatin1Char(',')));
        {
            // The process object kills and reaps the child on every way out.
            QProcess child;
            env.insert(QString::fromLatin1(ChildSaves), r.saves.join(QLatin1Char(',')));
            env.insert(QString::fromLatin1(ChildLimit), QString::number(r.limit));
            child.setProcessEnvironment(env);
            child.setProgram(QCoreApplication::applicationFilePath());
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start();
            QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
            QVERIFY2(child.waitForFinished(40000), qPrintable(what));
            if (killed) {
                QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(what + " was not killed"));
            } else {
                QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                         qPrintable(what + QStringLiteral(" ended with %1").arg(child.exitCode())));
            }
        }
        const QByteArray now = VakTest::readWholeFile(job);
        QVERIFY2(now == expected, qPrintable(QStringLiteral("%1: the job file holds %2 bytes, not the %3 expected")
                                                 .arg(what)
                                                 .arg(now.size())
                                                 .arg(expected.size())));
        // The save the kill cut short leaves its temporary beside the job;
        // every save first removes those of the saves before it.
        QStringList others = jobs.entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(others.removeAll(JobName) == 1, qPrintable(what));
        if (killed) {
            QCOMPARE(others.size(), 1);
            QVERIFY2(QRegularExpression(QStringLiteral("^job\\.vak\\.vaksave-[A-Za-z0-9]{6}$")).match(others[0]).hasMatch(),
                     qPrintable(what + ": " + others[0]));
        } else {
            QVERIFY2(others.isEmpty(), qPrintable(what + ": " + others.join(QLatin1Char(' '))));
        }
    }
    // Opening the job reads the whole job.
    QCOMPARE(savedImage(job), expected);
}

// The program itself, started on a job larger than the file-size limit it
// runs under: the save it makes once the job is open (and the snapshot with
// it) fails with "File too large", the user is told so while the job window
// stays open, and the program goes on (to its control panel once the job
// window is closed); the job file is untouched.
void TstJobSaveKill::saveOverTheSizeLimitKeepsTheJobOpen()
{
    QDir folder(work->path());
    QVERIFY(folder.mkpath(QStringLiteral("limit")));
    const QString job = folder.filePath(QStringLiteral("limit/") + JobName);
    const QByteArray old = largeJob(4000, 0.03);
    static constexpr rlim_t limit = 16384;
    QVERIFY(old.size() > qsizetype(4 * limit));
    QVERIFY(VakTest::writeWholeFile(job, old));

    QProcess p;
    p.setProgram(QDir(QStringLiteral(VAKMAR_RUN_DIR)).filePath(QStringLiteral("vakmar")));
    p.setArguments({job});
    p.setWorkingDirectory(work->path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VAKMAR_MESSAGE_PROBE));
    p.setProcessEnvironment(env);
    // The program starts as the user's shell would start it: the signal at
    // its default, only the limit lower.
    p.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit lower{};
        ::getrlimit(RLIMIT_FSIZE, &lower);
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    });
    p.start();
    QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
    const bool ended = p.waitForFinished(40000);
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString said = out + QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end:\n") + said));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the program was ended by signal %1:\n").arg(p.exitCode()) + said));

    // The first thing told is the failed save, with the job window open.
    const QStringList lines = out.split(QLatin1Char('\n'));
    const qsizetype told = lines.indexOf(QRegularExpression(QStringLiteral("message .*")));
    QVERIFY2(told >= 0, qPrintable(out));
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    QVERIFY2(lines[told].startsWith(QStringLiteral("message Could not save %1:\\n%2\\n").arg(job, tooLarge)),
             qPrintable(lines[told]));
    QStringList besides;
    for (qsizetype i = told + 1; i < lines.size() && lines[i].startsWith(QStringLiteral("open ")); ++i)
        besides << lines[i];
    QVERIFY2(besides.contains(QStringLiteral("open GUI")), qPrintable(out));
    // Once the job window was closed, the program went on to its control panel.
    QVERIFY2(lines.indexOf(QStringLiteral("window VakControlPanel")) > told, qPrintable(out));
    QCOMPARE(VakTest::readWholeFile(job), old);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("limit"))).entryList(QDir::Files | QDir::Hidden), QStringList{JobName});
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = qEnvironmentVariable(ChildMode);
    if (!folder.isEmpty())
        return saveInTurn(folder);
    TstJobSaveKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobsavekill.moc"
