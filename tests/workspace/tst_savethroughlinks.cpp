// Saving a job through the main window where the user keeps files in ways a
// desktop allows: opened through a chain of links (the file at the end of the
// chain gets the new bytes, every link stays a link), and on a file system
// that keeps no locks (NFS without a lock manager: every save still lands and
// leaves no file of its own behind).
#include "gui.h"

#include "casefolders.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// While set, every flock() of this process fails with this error.
std::atomic<int> failingLocks{0};

} // namespace

// Stands in for the C library's flock(), for the program's calls as well.
extern "C" int flock(int fd, int operation) noexcept
{
    if (const int error = failingLocks.load()) {
        errno = error;
        return -1;
    }
    using Real = int (*)(int, int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "flock"));
    return real(fd, operation);
}

namespace {

// The job name stored in a job file, read back through a workspace.
QString jobNameIn(const QString &path)
{
    MainWidget w(nullptr, QStringLiteral("Vak"));
    try {
        w.load(path);
    } catch (...) {
        return QStringLiteral("<unreadable>");
    }
    return w.getJobName();
}

QByteArray linkText(const QString &path)
{
    char to[4096] = {};
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), to, sizeof to - 1);
    return n < 0 ? QByteArray("<no link>") : QByteArray(to, int(n));
}

int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class TstSaveThroughLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cases.start(); }
    void init()
    {
        dir = cases.next();
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/jobs")));
    }
    void cleanup() { cases.clear(); }
    void fileSaveThroughAChainOfLinks();
    void fileSaveThroughALinkThatGoesUp();
    void fileSaveWhereLocksFail();

private:
    VakTest::CaseFolders cases;
    QString dir;
};

// chain.vak -> link.vak -> jobs/job.vak, opened as chain.vak: a change and
// File > Save write jobs/job.vak, with its permissions, and both links stay.
void TstSaveThroughLinks::fileSaveThroughAChainOfLinks()
{
    const QString job = dir + QStringLiteral("/jobs/job.vak");
    const QString link = dir + QStringLiteral("/link.vak");
    const QString chain = dir + QStringLiteral("/chain.vak");
    QVERIFY(VakTest::writeWholeFile(job, jobFile(2050, twoLayers({{0.0, 100.0}, {40.0, 99.0}}))));
    QCOMPARE(::chmod(QFile::encodeName(job).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("jobs/job.vak"), link));
    QVERIFY(QFile::link(link, chain));   // absolute

    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        QVERIFY(g.load(chain));
        QCOMPARE(g.getFileName(), chain);
        QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("River crossing"));

        // A change saves the job as it was before it (and an undo step);
        // File > Save then writes the change, through the links.
        QVERIFY(VakTest::writeWholeFile(job, "not a job"));
        g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
        QCOMPARE(jobNameIn(job), QStringLiteral("River crossing"));
        g.command(QStringLiteral("fileSave"))->trigger();
        QCOMPARE(jobNameIn(job), QStringLiteral("Renamed"));
        QCOMPARE(VakTest::readWholeFile(chain), VakTest::readWholeFile(job));

        QVERIFY(QFileInfo(chain).isSymLink());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo(job).isSymLink());
        QCOMPARE(linkText(chain), QFile::encodeName(link));
        QCOMPARE(linkText(link), QByteArray("jobs/job.vak"));
        QCOMPARE(modeOf(job), 0600);
        asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
    }
    QCOMPARE(asker.messages, QStringList());
    QCOMPARE(asker.pending(), 0);
    // Beside the links and the job only the undo steps' files were ever made,
    // and they went with the window.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{"chain.vak", "link.vak"}));
    QCOMPARE(QDir(dir + QStringLiteral("/jobs")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak"});
}

// L -> a/b and a/b/link.vak -> ../sites/job.vak, opened as L/link.vak: the
// ".." is taken from where the link L leads, so File > Save writes
// a/sites/job.vak and clears the temporary a killed save left beside it;
// sites/ (what cutting "L/.." as text would give) is not touched, though an
// unlocked temporary of a job.vak lies there.
void TstSaveThroughLinks::fileSaveThroughALinkThatGoesUp()
{
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/a/b")) && QDir().mkpath(dir + QStringLiteral("/a/sites"))
            && QDir().mkpath(dir + QStringLiteral("/sites")));
    const QString job = dir + QStringLiteral("/a/sites/job.vak");
    const QString opened = dir + QStringLiteral("/L/link.vak");
    QVERIFY(VakTest::writeWholeFile(job, jobFile(2050, twoLayers({{0.0, 100.0}, {40.0, 99.0}}))));
    QVERIFY(QFile::link(QStringLiteral("a/b"), dir + QStringLiteral("/L")));
    QVERIFY(QFile::link(QStringLiteral("../sites/job.vak"), dir + QStringLiteral("/a/b/link.vak")));
    QCOMPARE(linkText(dir + QStringLiteral("/a/b/link.vak")), QByteArray("../sites/job.vak"));
    const QString stale = dir + QStringLiteral("/a/sites/job.vak.vaksave-Killed");
    const QString decoy = dir + QStringLiteral("/sites/job.vak.vaksave-Other1");
    QVERIFY(VakTest::writeWholeFile(stale, "partial"));
    QVERIFY(VakTest::writeWholeFile(decoy, "another job's save"));

    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        QVERIFY(g.load(opened));
        g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
        g.command(QStringLiteral("fileSave"))->trigger();
        QCOMPARE(jobNameIn(job), QStringLiteral("Renamed"));
        QVERIFY(!QFileInfo::exists(stale));
        QCOMPARE(VakTest::readWholeFile(decoy), QByteArray("another job's save"));
        QVERIFY(QFileInfo(dir + QStringLiteral("/L")).isSymLink());
        QCOMPARE(linkText(dir + QStringLiteral("/a/b/link.vak")), QByteArray("../sites/job.vak"));
        asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
    }
    QCOMPARE(asker.messages, QStringList());
    QCOMPARE(asker.pending(), 0);
    QCOMPARE(QDir(dir + QStringLiteral("/a/sites")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak"});
    QCOMPARE(QDir(dir + QStringLiteral("/sites")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak.vaksave-Other1"});
}

// No locks: File > Save, the change saves and the undo steps all go through,
// and nothing is left beside the job.
void TstSaveThroughLinks::fileSaveWhereLocksFail()
{
    const QString job = dir + QStringLiteral("/jobs/job.vak");
    QVERIFY(VakTest::writeWholeFile(job, jobFile(2050, twoLayers({{0.0, 100.0}, {40.0, 99.0}}))));
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        QVERIFY(g.load(job));
        failingLocks = ENOLCK;
        VakTest::AtScopeEnd locksBack([] { failingLocks = 0; });
        QVERIFY(VakTest::writeWholeFile(job, "not a job"));
        g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
        QCOMPARE(g.undoCount(), 1);
        QCOMPARE(jobNameIn(job), QStringLiteral("River crossing"));
        g.command(QStringLiteral("fileSave"))->trigger();
        QCOMPARE(jobNameIn(job), QStringLiteral("Renamed"));
        QCOMPARE(QDir(dir + QStringLiteral("/jobs")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 (QStringList{"job.vak", "job.vak.0"}));
        asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
    }
    QCOMPARE(asker.messages, QStringList());
    QCOMPARE(QDir(dir + QStringLiteral("/jobs")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak"});
}

QTEST_MAIN(TstSaveThroughLinks)
#include "tst_savethroughlinks.moc"
