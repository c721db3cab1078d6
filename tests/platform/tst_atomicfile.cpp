#include "atomicfile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using VakTest::FileSizeLimit;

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

} // namespace

class TstAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void killedWriterLeavesOldOrNew();
    void staleTemporariesGoAtTheNextSave();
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
    QTest::newRow("file-size limit (full disk)") << "limit";
    QTest::newRow("limit met only by the last buffered bytes") << "limit-tail";
    QTest::newRow("parent is a regular file") << "parent";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("content refused by its maker") << "refused";
    QTest::newRow("no file name") << "noname";
}

void TstAtomicFile::failureKeepsTheOldFile()
{
    QFETCH(QString, how);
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
}

QTEST_GUILESS_MAIN(TstAtomicFile)
#include "tst_atomicfile.moc"
