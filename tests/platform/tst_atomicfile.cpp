#include "atomicfile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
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
    }
}

QTEST_GUILESS_MAIN(TstAtomicFile)
#include "tst_atomicfile.moc"
