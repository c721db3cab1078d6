#include "atomicfile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using VakTest::FileSizeLimit;

namespace {

// Makes every flock() of this process fail with the given error while it
// lives, as on a file system that keeps no locks (NFS without a lock manager
// gives ENOLCK, others EOPNOTSUPP or ENOSYS).
std::atomic<int> failingLocks{0};

struct LocksFail {
    explicit LocksFail(int error) { failingLocks = error; }
    ~LocksFail() { failingLocks = 0; }
};

// Makes every link() of this process fail with the given error while it
// lives, as on a file system without hard links (FAT gives EPERM).
std::atomic<int> failingLinks{0};

struct LinksFail {
    explicit LinksFail(int error) { failingLinks = error; }
    ~LinksFail() { failingLinks = 0; }
};

} // namespace

// Stands in for the C library's link(), for the writer's calls as well.
extern "C" int link(const char *from, const char *to) noexcept
{
    if (const int error = failingLinks.load()) {
        errno = error;
        return -1;
    }
    using Real = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "link"));
    return real(from, to);
}

// Stands in for the C library's flock(), for the writer's calls as well.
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

// While `watched` names a folder (its device and inode), every rename into it
// and every sync of it is noted in `steps`, in order: "rename NAME", "sync".
struct Watched {
    dev_t dev = 0;
    ino_t ino = 0;
};
std::atomic<bool> watching{false};
Watched watched;
QStringList steps;

bool isWatched(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_dev == watched.dev && info.st_ino == watched.ino;
}

} // namespace

// Stands in for the C library's rename(), for the writer's calls as well.
extern "C" int rename(const char *from, const char *to) noexcept
{
    using Real = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (watching && result == 0)
        steps << "rename " + QFileInfo(QFile::decodeName(to)).fileName();
    return result;
}

// Stands in for the C library's fsync(), for the writer's calls as well.
extern "C" int fsync(int fd)
{
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    if (watching && ::fstat(fd, &info) == 0 && isWatched(info))
        steps << "sync";
    return real(fd);
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The permission bits of a file (links followed); -1 when there is none.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The file a name stands for (links followed); 0 when there is none.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class TstAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void killedWriterLeavesOldOrNew();
    void staleTemporariesGoAtTheNextSave();
    void savesWhereLocksFail_data();
    void savesWhereLocksFail();
    void writesThroughAChainOfLinks_data();
    void writesThroughAChainOfLinks();
    void cleansUpBesideTheRealFileOnly_data();
    void cleansUpBesideTheRealFileOnly();
    void refusesALoopOfLinks();
    void keepsThePermissions_data();
    void keepsThePermissions();
    void togetherAllOrNone_data();
    void togetherAllOrNone();
    void rollBackSparesAnotherSave_data();
    void rollBackSparesAnotherSave();
    void killAtEachRenameLeavesOldOrNew_data();
    void killAtEachRenameLeavesOldOrNew();
    void folderSyncedAfterEachRename_data();
    void folderSyncedAfterEachRename();
};

void TstAtomicFile::writesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.vak");
    QString error;
    QVERIFY(AtomicFile::write(path, QByteArray("first"), &error));
    QCOMPARE(readAll(path), QByteArray("first"));
    QVERIFY(AtomicFile::write(path, [](QIODevice *d) { return d->write("second") == 6; }, &error));
    QCOMPARE(readAll(path), QByteArray("second"));
    QVERIFY(AtomicFile::write(path, QByteArray(), &error));   // an empty content is a content
    QCOMPARE(readAll(path), QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"job.vak"});   // no temporaries left
}

void TstAtomicFile::failureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");   // part of the reason given
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("file-size limit (full disk)") << "limit" << tooLarge;
    QTest::newRow("limit met only by the last bytes") << "limit-tail" << tooLarge;
    QTest::newRow("parent is a regular file") << "parent" << "";
    QTest::newRow("target is a folder") << "folder" << "is a folder";
    QTest::newRow("content refused by its maker") << "refused" << "could not be made";
    QTest::newRow("no file name") << "noname" << "no file name";
}

void TstAtomicFile::failureKeepsTheOldFile()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("job.vak");
    const QByteArray old(3000, 'o');
    QVERIFY(put(path, old));
    const QByteArray big(200000, 'n');
    QString error;
    bool ok = true;
    if (how == "limit") {
        FileSizeLimit limit(10000);
        QVERIFY(limit.ok);
        ok = AtomicFile::write(path, big, &error);
    } else if (how == "limit-tail") {
        FileSizeLimit limit(10000);
        QVERIFY(limit.ok);
        ok = AtomicFile::write(path, QByteArray(10100, 't'), &error);
    } else if (how == "parent") {
        ok = AtomicFile::write(path + "/inner.vak", big, &error);
    } else if (how == "folder") {
        ok = AtomicFile::write(dir.path(), big, &error);
    } else if (how == "refused") {
        ok = AtomicFile::write(path, [](QIODevice *d) { d->write("half"); return false; }, &error);
    } else {
        ok = AtomicFile::write(QString(), big, &error);
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"job.vak"});
}

// A writer killed at any instant leaves the old or the new file, whole.
void TstAtomicFile::killedWriterLeavesOldOrNew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.vak");
    const QByteArray a(4 << 20, 'a');
    const QByteArray b(3 << 20, 'b');
    QVERIFY(put(path, a));
    auto *rng = QRandomGenerator::global();
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                AtomicFile::write(path, (i % 2) ? a : b);
        }
        usleep(rng->bounded(1000, 60000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = readAll(path);
        QVERIFY2(now == a || now == b, qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
        // At most the temporary of the save the kill cut short stands beside
        // it: every save first removes those of the saves before.
        const QStringList others = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QVERIFY2(others.size() <= 2 && others.first() == "job.vak", qPrintable(others.join(' ')));
    }
    QVERIFY(AtomicFile::write(path, QByteArray("last")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.vak"});
}

// A save removes the temporaries that killed saves of the same file left, and
// nothing else: not a live save's, not a file or folder of a like name.
void TstAtomicFile::staleTemporariesGoAtTheNextSave()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QString path = dir.filePath("job.vak");
    QVERIFY(put(path, "old"));
    const QStringList stale = {"job.vak.vaksave-Ab12Cd", "job.vak.vaksave-zzzzzz", "job.vak.vaksave-000000"};
    const QStringList kept = {
        "job.vak.vaksave-Ab12C",    // too short
        "job.vak.vaksave-Ab12Cde",  // too long
        "job.vak.vaksave-Ab_2Cd",   // not a letter or digit
        "job.vak.backup",           // the user's
        "job.vak.AbCdEf",
        "job.vak.vaksave-",
        "other.vak.vaksave-Ab12Cd", // another file's
        "xjob.vak.vaksave-Ab12Cd",
        "ajob.vak.vaksave-Ab12Cd",
        "job.vak.vaksave-Live01",   // a save under way holds its lock
    };
    for (const QString &name : stale + kept)
        QVERIFY(put(folder.filePath(name), "partial"));
    QVERIFY(folder.mkdir("job.vak.vaksave-Folder"));
    QVERIFY(QFile::link(folder.filePath("job.vak.backup"), folder.filePath("job.vak.vaksave-Linked")));
    const int live = ::open(QFile::encodeName(folder.filePath("job.vak.vaksave-Live01")).constData(), O_RDONLY);
    QVERIFY(live >= 0);
    QCOMPARE(::flock(live, LOCK_EX), 0);

    QVERIFY(AtomicFile::write(path, QByteArray("new")));
    ::close(live);
    QCOMPARE(readAll(path), QByteArray("new"));
    QStringList left = kept + QStringList{"job.vak", "job.vak.vaksave-Linked"};
    left.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), left);
    QVERIFY(QFileInfo(folder.filePath("job.vak.vaksave-Folder")).isDir());
    for (const QString &name : kept)
        QCOMPARE(readAll(folder.filePath(name)), QByteArray("partial"));
    // Once the live save is gone, its temporary is stale too.
    QCOMPARE(AtomicFile::removeStaleTemporaries(path), 1);
    QVERIFY(!QFile::exists(folder.filePath("job.vak.vaksave-Live01")));
    QCOMPARE(AtomicFile::removeStaleTemporaries(path), 0);
    // Without the file itself, a temporary may be all that is left of it.
    QVERIFY(folder.remove("job.vak"));
    QVERIFY(put(folder.filePath("job.vak.vaksave-Only01"), "the only copy"));
    QCOMPARE(AtomicFile::removeStaleTemporaries(path), 0);
    QCOMPARE(readAll(folder.filePath("job.vak.vaksave-Only01")), QByteArray("the only copy"));
}

void TstAtomicFile::savesWhereLocksFail_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("ENOLCK (NFS without a lock manager)") << ENOLCK;
    QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
    QTest::newRow("ENOSYS") << ENOSYS;
}

// Without locks every save still replaces the file, with its permissions,
// and leaves no file of its own; a temporary a killed save left waits for a
// save where the locks work.
void TstAtomicFile::savesWhereLocksFail()
{
    QFETCH(int, error);
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QString path = dir.filePath("job.vak");
    QVERIFY(put(path, "old"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QString stale = folder.filePath("job.vak.vaksave-Stale1");
    QVERIFY(put(stale, "partial"));
    const QStringList both = {"job.vak", "job.vak.vaksave-Stale1"};
    {
        LocksFail noLocks(error);
        for (int round = 0; round < 5; ++round) {
            const QByteArray bytes = "save " + QByteArray::number(round);
            QString why;
            QVERIFY2(AtomicFile::write(path, bytes, &why), qPrintable(why));
            QCOMPARE(readAll(path), bytes);
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), both);
        }
        QCOMPARE(modeOf(path), 0640);
        // A save that fails part-way leaves no file of its own either.
        FileSizeLimit limit(10000);
        QVERIFY(limit.ok);
        QString why;
        QVERIFY(!AtomicFile::write(path, QByteArray(200000, 'n'), &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(readAll(path), QByteArray("save 4"));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), both);
    }
    QCOMPARE(readAll(stale), QByteArray("partial"));
    // Where the locks work again, the next save clears up.
    QVERIFY(AtomicFile::write(path, QByteArray("locked")));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"job.vak"});
    QCOMPARE(readAll(path), QByteArray("locked"));
}

void TstAtomicFile::writesThroughAChainOfLinks_data()
{
    // Links as written in them, each "name>points to", in the order made;
    // the save goes through the first, and the job file is `file`.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("file");
    QTest::newRow("one link") << QStringList{"link.vak>job.vak"} << "job.vak";
    QTest::newRow("two relative links") << QStringList{"chain.vak>link.vak", "link.vak>job.vak"} << "job.vak";
    QTest::newRow("two absolute links") << QStringList{"chain.vak>@/link.vak", "link.vak>@/job.vak"} << "job.vak";
    QTest::newRow("into another folder and back")
        << QStringList{"chain.vak>jobs/link.vak", "jobs/link.vak>../sites/job.vak"} << "sites/job.vak";
    QTest::newRow("three links to a file not there yet")
        << QStringList{"a.vak>b.vak", "b.vak>c.vak", "c.vak>new.vak"} << "new.vak";
}

// A save through links replaces the file at the end of the chain and keeps
// its permissions; every link stays a link, pointing where it pointed.
void TstAtomicFile::writesThroughAChainOfLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(folder.mkpath("jobs") && folder.mkpath("sites"));
    const QString job = folder.filePath(file);
    const bool existing = file != "new.vak";
    if (existing) {
        QVERIFY(put(job, "old"));
        QCOMPARE(::chmod(QFile::encodeName(job).constData(), 0600), 0);
    }
    QMap<QString, QByteArray> written;
    for (const QString &link : links) {
        const QString name = link.section('>', 0, 0);
        const QByteArray to = QFile::encodeName(link.section('>', 1).replace("@", dir.path()));
        QCOMPARE(::symlink(to.constData(), QFile::encodeName(folder.filePath(name)).constData()), 0);
        written[name] = to;
    }
    const QString first = folder.filePath(links.first().section('>', 0, 0));
    QString why;
    QVERIFY2(AtomicFile::write(first, QByteArray("new bytes"), &why), qPrintable(why));
    QCOMPARE(readAll(job), QByteArray("new bytes"));
    QVERIFY(!QFileInfo(job).isSymLink());
    for (auto l = written.cbegin(); l != written.cend(); ++l) {
        QVERIFY2(QFileInfo(folder.filePath(l.key())).isSymLink(), qPrintable(l.key()));
        char to[4096] = {};
        QCOMPARE(::readlink(QFile::encodeName(folder.filePath(l.key())).constData(), to, sizeof to - 1),
                 ssize_t(l.value().size()));
        QCOMPARE(QByteArray(to), l.value());
    }
    if (existing)
        QCOMPARE(modeOf(job), 0600);
    // Nothing else was left in any folder.
    for (const QString &sub : {QString("."), QString("jobs"), QString("sites")}) {
        const QStringList names = QDir(folder.filePath(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &n : names)
            QVERIFY2(!n.contains("vaksave"), qPrintable(sub + "/" + n));
    }
}

void TstAtomicFile::cleansUpBesideTheRealFileOnly_data()
{
    // The name saved to; in every row it leads through the folder link
    // L -> a/b and then up out of a/b, to a/sites/job.vak. Cut as text,
    // "L/.." would be the top folder, and the file sites/job.vak.
    QTest::addColumn<QString>("saved");
    QTest::newRow("a link in a linked folder, pointing up") << "L/link.vak";
    QTest::newRow("a name going up out of a linked folder") << "L/../sites/job.vak";
}

// A save clears the temporaries killed saves left beside the file it
// replaces, found as the system resolves the path (links, then ".."), and
// touches nothing in the folder that cutting ".." as text would name.
void TstAtomicFile::cleansUpBesideTheRealFileOnly()
{
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QDir top(dir.path());
    QVERIFY(top.mkpath("a/b") && top.mkpath("a/sites") && top.mkpath("sites"));
    QCOMPARE(::symlink("a/b", QFile::encodeName(top.filePath("L")).constData()), 0);
    QCOMPARE(::symlink("../sites/job.vak", QFile::encodeName(top.filePath("a/b/link.vak")).constData()), 0);
    const QString job = top.filePath("a/sites/job.vak");
    QVERIFY(put(job, "old"));
    QVERIFY(put(top.filePath("a/sites/job.vak.vaksave-Stale1"), "partial"));
    // Not locked, so a save of sites/job.vak would take it for its own.
    const QString decoy = top.filePath("sites/job.vak.vaksave-Decoy1");
    QVERIFY(put(decoy, "another job's"));

    QString why;
    QVERIFY2(AtomicFile::write(top.filePath(saved), QByteArray("new bytes"), &why), qPrintable(why));
    QCOMPARE(readAll(job), QByteArray("new bytes"));
    QCOMPARE(QDir(top.filePath("a/sites")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak"});
    QCOMPARE(readAll(decoy), QByteArray("another job's"));
    QCOMPARE(QDir(top.filePath("sites")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak.vaksave-Decoy1"});
    QVERIFY(QFileInfo(top.filePath("L")).isSymLink());
    QVERIFY(QFileInfo(top.filePath("a/b/link.vak")).isSymLink());

    // Asked by the same name, the clean-up looks beside the real file too.
    QVERIFY(put(top.filePath("a/sites/job.vak.vaksave-Stale2"), "partial"));
    QCOMPARE(AtomicFile::removeStaleTemporaries(top.filePath(saved)), 1);
    QCOMPARE(QDir(top.filePath("a/sites")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"job.vak"});
    QCOMPARE(readAll(decoy), QByteArray("another job's"));
}

// Links that lead round in a circle name no file: the save is refused and
// the links stay as they are.
void TstAtomicFile::refusesALoopOfLinks()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(QFile::link("b.vak", folder.filePath("a.vak")));
    QVERIFY(QFile::link("a.vak", folder.filePath("b.vak")));
    QVERIFY(QFile::link("self.vak", folder.filePath("self.vak")));
    for (const QString name : {"a.vak", "self.vak"}) {
        QString why;
        QVERIFY(!AtomicFile::write(folder.filePath(name), QByteArray("new"), &why));
        QVERIFY(!why.isEmpty());
    }
    QVERIFY(QFileInfo(folder.filePath("a.vak")).isSymLink());
    QVERIFY(QFileInfo(folder.filePath("b.vak")).isSymLink());
    QVERIFY(QFileInfo(folder.filePath("self.vak")).isSymLink());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{"a.vak", "b.vak", "self.vak"}));
}

void TstAtomicFile::keepsThePermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600, fewer than a new file gets") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0604") << 0604;
    QTest::newRow("0666, more than the umask lets a new file have") << 0666;
    QTest::newRow("0755") << 0755;
}

// The replacing file has the permission bits of the file it replaces,
// whatever the umask gives a new file.
void TstAtomicFile::keepsThePermissions()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("job.vak");
    QVERIFY(put(path, "old"));
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    const mode_t before = ::umask(022);
    const bool ok = AtomicFile::write(path, QByteArray("new"));
    ::umask(before);
    QVERIFY(ok);
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(modeOf(path), mode);
}

void TstAtomicFile::togetherAllOrNone_data()
{
    // Files a.png, b.htm (and c.txt) saved together; those that exist hold
    // "old <name>" with the permissions 0640 first.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("how");      // what happens part-way; "" nothing
    QTest::addColumn<int>("linkError");    // link() fails so (no hard links); 0 it works
    QTest::addColumn<QString>("failed");   // the file the save fails on; "" it succeeds
    QTest::addColumn<QString>("reason");   // part of the reason given
    const QStringList two{"a.png", "b.htm"};
    const QStringList three{"a.png", "b.htm", "c.txt"};
    const QString isDir = QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("both replaced") << two << two << "" << 0 << "" << "";
    QTest::newRow("both new") << two << QStringList{} << "" << 0 << "" << "";
    QTest::newRow("both replaced, no hard links") << two << two << "" << EPERM << "" << "";
    QTest::newRow("the second becomes a folder: the first put back")
        << two << two << "folder b.htm" << 0 << "b.htm" << isDir;
    QTest::newRow("the second becomes a folder: the new first removed")
        << two << QStringList{"b.htm"} << "folder b.htm" << 0 << "b.htm" << isDir;
    QTest::newRow("the second becomes a folder, no hard links: the first put back from its copy")
        << two << two << "folder b.htm" << EPERM << "b.htm" << isDir;
    QTest::newRow("the third becomes a folder: both before it put back")
        << three << three << "folder c.txt" << 0 << "c.txt" << isDir;
    QTest::newRow("the second does not fit on the disk: nothing replaced")
        << two << two << "limit b.htm" << 0 << "b.htm" << QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("the second is a folder when staged")
        << two << QStringList{"a.png"} << "folder before b.htm" << 0 << "b.htm" << "is a folder";
}

// Files saved together land together or not at all: a failure while one is
// staged replaces nothing; a failure to put one in place puts back the ones
// replaced before it (the old file itself, bytes and permissions) and
// removes the ones that were new; no temporary or kept file stays behind.
void TstAtomicFile::togetherAllOrNone()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, existing);
    QFETCH(QString, how);
    QFETCH(int, linkError);
    QFETCH(QString, failed);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QDir folder(dir.path());
    std::map<QString, ino_t> inodes;
    for (const QString &name : existing) {
        QVERIFY(put(folder.filePath(name), "old " + name.toUtf8()));
        QCOMPARE(::chmod(QFile::encodeName(folder.filePath(name)).constData(), 0640), 0);
        inodes[name] = inodeOf(folder.filePath(name));
    }
    const QString victim = how.section(QLatin1Char(' '), -1);
    if (how.startsWith("folder before")) {
        QVERIFY(!QFileInfo::exists(folder.filePath(victim)));
        QVERIFY(folder.mkdir(victim));
    }
    const auto bytesOf = [](const QString &name) { return QByteArray(20000, name.at(0).toLatin1()); };

    bool ok = true;
    {
        LinksFail noLinks(linkError);
        AtomicFile::Together save;
        for (const QString &name : names) {
            std::unique_ptr<FileSizeLimit> limit;
            if (how == "limit " + name) {
                limit = std::make_unique<FileSizeLimit>(10000);
                QVERIFY(limit->ok);
            }
            ok = save.stage(folder.filePath(name), bytesOf(name)) && ok;
        }
        // Everything staged; nothing replaced yet.
        for (const QString &name : existing)
            QCOMPARE(readAll(folder.filePath(name)), "old " + name.toUtf8());
        if (how == "folder " + victim) {
            // The file the save will put last in place turns into a folder.
            if (QFileInfo::exists(folder.filePath(victim)))
                QVERIFY(folder.remove(victim));
            QVERIFY(folder.mkdir(victim));
        }
        ok = save.commit() && ok;
        QCOMPARE(save.failedFile(), failed.isEmpty() ? QString() : folder.filePath(failed));
        QVERIFY2(save.errorString().contains(reason), qPrintable(save.errorString()));
    }
    QCOMPARE(ok, failed.isEmpty());
    QStringList files;
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (failed.isEmpty()) {
            QCOMPARE(readAll(path), bytesOf(name));
            QCOMPARE(modeOf(path), existing.contains(name) ? 0640 : modeOf(path));
            files << name;
        } else if (name == victim && how.startsWith("folder")) {
            QVERIFY(QFileInfo(path).isDir());
        } else if (existing.contains(name)) {
            // Exactly as it was: its bytes and permissions, and the same
            // file where a link kept it (without links a copy did).
            QCOMPARE(readAll(path), "old " + name.toUtf8());
            if (!linkError)
                QCOMPARE(inodeOf(path), inodes[name]);
            QCOMPARE(modeOf(path), 0640);
            files << name;
        } else {
            QVERIFY2(!QFileInfo::exists(path), qPrintable(name));
        }
    }
    files.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), files);
}

void TstAtomicFile::rollBackSparesAnotherSave_data()
{
    // A save of a.png and b.htm (a picture, then its page) is held just
    // before the page is put in place; meanwhile another save writes
    // `other` (those of a.png and b.htm it names, "B ..."); then the held
    // save's page fails. Whether the older picture existed, and what each
    // file holds at the end.
    QTest::addColumn<int>("linkError");
    QTest::addColumn<bool>("olderPicture");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("page");
    for (const int linkError : {0, EPERM}) {
        const QString how = linkError ? " (no hard links)" : "";
        QTest::newRow(qPrintable("nobody else: the older picture put back" + how))
            << linkError << true << QStringList{} << "old a.png" << "old b.htm";
        QTest::newRow(qPrintable("another save of both: both stay" + how))
            << linkError << true << QStringList{"a.png", "b.htm"} << "B a.png" << "B b.htm";
        QTest::newRow(qPrintable("another save of the picture: it stays" + how))
            << linkError << true << QStringList{"a.png"} << "B a.png" << "old b.htm";
        QTest::newRow(qPrintable("a new picture, saved by another too: it stays" + how))
            << linkError << false << QStringList{"a.png"} << "B a.png" << "old b.htm";
    }
}

// A failed save puts an older file back only over the file it put there
// itself: a file another save (a second program publishing to the same
// folder) put in place meanwhile stays, and the failure says so.
void TstAtomicFile::rollBackSparesAnotherSave()
{
    QFETCH(int, linkError);
    QFETCH(bool, olderPicture);
    QFETCH(QStringList, other);
    QFETCH(QString, picture);
    QFETCH(QString, page);
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QString a = folder.filePath("a.png"), b = folder.filePath("b.htm");
    if (olderPicture)
        QVERIFY(put(a, "old a.png"));
    QVERIFY(put(b, "old b.htm"));
    LinksFail noLinks(linkError);
    AtomicFile::Together held;
    QVERIFY(held.stage(a, "A a.png"));
    QVERIFY(held.stage(b, "A b.htm"));
    bool otherSaved = false;
    held.setBeforeRename([&](std::size_t next) {
        if (next != 1)
            return 0;
        // The picture is in place, the page not yet.
        if (readAll(a) != "A a.png")
            return EINVAL;
        AtomicFile::Together another;
        for (const QString &name : other)
            another.stage(folder.filePath(name), "B " + name.toUtf8());
        otherSaved = other.isEmpty() || another.commit();
        return EIO;
    });
    QVERIFY(!held.commit());
    QVERIFY(otherSaved);
    QCOMPARE(held.failedFile(), b);
    QCOMPARE(readAll(a), picture.toUtf8());
    QCOMPARE(readAll(b), page.toUtf8());
    const QString error = held.errorString();
    QVERIFY2(error.startsWith(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(error));
    const bool spared = other.contains("a.png");
    QVERIFY2(error.contains("another program") == spared && (!spared || error.contains(a)), qPrintable(error));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), (QStringList{"a.png", "b.htm"}));
}

void TstAtomicFile::killAtEachRenameLeavesOldOrNew_data()
{
    // A save of a.png and b.htm killed just before the rename of the file
    // `at` (2: after both), with or without hard links; how many of the two
    // hold their new bytes then.
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("linkError");
    for (const int linkError : {0, EPERM}) {
        for (const int at : {0, 1, 2}) {
            QTest::newRow(qPrintable(QString("killed before rename %1%2").arg(at).arg(linkError ? ", no hard links" : "")))
                << at << linkError;
        }
    }
}

// A save killed at any of its renames leaves every name holding its old
// bytes or its new ones, whole: the picture new beside the old page at
// worst. Nothing the next save clears up is the only copy of a file, and the
// next save goes through.
void TstAtomicFile::killAtEachRenameLeavesOldOrNew()
{
    QFETCH(int, at);
    QFETCH(int, linkError);
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QStringList names{"a.png", "b.htm"};
    const auto bytes = [](const char *what, const QString &name) {
        return QByteArray(what) + ' ' + name.toUtf8() + QByteArray(30000, name.at(0).toLatin1());
    };
    for (const QString &name : names)
        QVERIFY(put(folder.filePath(name), bytes("old", name)));
    LinksFail noLinks(linkError);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        AtomicFile::Together save;
        for (const QString &name : names)
            save.stage(folder.filePath(name), bytes("new", name));
        save.setBeforeRename([at](std::size_t next) {
            if (int(next) == at)
                ::kill(::getpid(), SIGKILL);
            return 0;
        });
        save.commit();
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString("status %1").arg(status)));

    const auto check = [&](const QString &when) {
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray expected = bytes(i < at ? "new" : "old", names[i]);
            const QByteArray now = readAll(folder.filePath(names[i]));
            QVERIFY2(now == expected, qPrintable(QString("%1: %2 holds %3 bytes (%4...), not %5...")
                                                     .arg(when, names[i])
                                                     .arg(now.size())
                                                     .arg(QString::fromLatin1(now.left(9)), QString::fromLatin1(expected.left(9)))));
        }
    };
    check("after the kill");
    // What the killed save left beside the files is its temporaries alone,
    // and clearing them up takes nothing either name needs.
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names)
        QVERIFY(left.removeOne(name));
    for (const QString &name : left)
        QVERIFY2(name.contains(".vaksave-"), qPrintable(name));
    for (const QString &name : names)
        AtomicFile::removeStaleTemporaries(folder.filePath(name));
    check("after the clean-up");
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), names);

    AtomicFile::Together next;
    for (const QString &name : names)
        QVERIFY(next.stage(folder.filePath(name), bytes("next", name)));
    QVERIFY2(next.commit(), qPrintable(next.errorString()));
    for (const QString &name : names)
        QCOMPARE(readAll(folder.filePath(name)), bytes("next", name));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), names);
}

void TstAtomicFile::folderSyncedAfterEachRename_data()
{
    // The files saved together (a.png then b.htm, both there before), the
    // rename that fails (-1: none), and the renames into the folder and its
    // syncs, in order.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one file") << QStringList{"a.png"} << -1 << QStringList{"rename a.png", "sync"};
    QTest::newRow("two files: the picture on the disk before the page")
        << QStringList{"a.png", "b.htm"} << -1 << QStringList{"rename a.png", "sync", "rename b.htm", "sync"};
    QTest::newRow("the page fails: the older picture back on the disk")
        << QStringList{"a.png", "b.htm"} << 1 << QStringList{"rename a.png", "sync", "rename a.png", "sync"};
}

// Every rename reaches the disk before the next step: a power loss keeps the
// page's rename only with the picture's, and a roll-back as well.
void TstAtomicFile::folderSyncedAfterEachRename()
{
    QFETCH(QStringList, names);
    QFETCH(int, failing);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QDir folder(dir.path());
    for (const QString &name : names)
        QVERIFY(put(folder.filePath(name), "old " + name.toUtf8()));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(dir.path()).constData(), &info), 0);
    watched = {info.st_dev, info.st_ino};
    AtomicFile::Together save;
    for (const QString &name : names)
        QVERIFY(save.stage(folder.filePath(name), "new " + name.toUtf8()));
    save.setBeforeRename([failing](std::size_t next) { return int(next) == failing ? EIO : 0; });
    steps.clear();
    watching = true;
    const bool ok = save.commit();
    watching = false;
    QCOMPARE(ok, failing < 0);
    QCOMPARE(steps, expected);
    for (const QString &name : names)
        QCOMPARE(readAll(folder.filePath(name)), (ok ? "new " : "old ") + name.toUtf8());
}

QTEST_GUILESS_MAIN(TstAtomicFile)
#include "tst_atomicfile.moc"
