/*
 * Tests TmpFile, which builds a file name from a base path and a number and removes that file when
 * it is destroyed. The name is the base plus a dot and the number, or vak plus the number when the
 * base is null or empty. A file that was never written leaves the directory as it was. Each
 * instance removes only its own file, never the base file. Each test makes its own
 * VakTest::WorkDir.
 */
#include "tmpfile.h"
#include "vaktest.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TstTmpFile : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void neverWrittenIsHarmless();
    void deletingOneLeavesTheOther();
    void relativeBaseResolvesAgainstWorkingDir();
};

// Creates or truncates name and writes bytes; true only when the file opened and every byte was
// written.
static bool touch(const QString &name, const QByteArray &bytes = "snapshot")
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void TstTmpFile::names_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << QStringLiteral("C:/jobs/site.vak") << 3 << QStringLiteral("C:/jobs/site.vak.3");
    // A null and an empty base both fall back to the vak prefix.
    QTest::newRow("no job name") << QString() << 0 << QStringLiteral("vak.0");
    QTest::newRow("empty job name") << QStringLiteral("") << 2 << QStringLiteral("vak.2");
    QTest::newRow("relative") << QStringLiteral("jobs/a.vak") << 12 << QStringLiteral("jobs/a.vak.12");
}

void TstTmpFile::names()
{
    QFETCH(QString, base);
    QFETCH(int, number);
    QFETCH(QString, expected);
    TmpFile t(base, number);
    QCOMPARE(t.getFileName(), expected);
}

void TstTmpFile::neverWrittenIsHarmless()
{
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    // A listing taken before, compared after, shows that an unused TmpFile neither creates nor
    // leaves any entry.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        TmpFile t(dir.filePath("site.vak"), 0);
        QVERIFY(!QFile::exists(t.getFileName()));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TstTmpFile::deletingOneLeavesTheOther()
{
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    const QString job = dir.filePath("site.vak");
    QVERIFY(touch(job, "the job"));
    // Held in unique_ptr so that the test picks the order of destruction and checks the files
    // between the two resets.
    auto first = std::make_unique<TmpFile>(job, 0);
    auto second = std::make_unique<TmpFile>(job, 1);
    QVERIFY(first->getFileName() != second->getFileName());
    QVERIFY(touch(first->getFileName()));
    QVERIFY(touch(second->getFileName()));

    const QString firstName = first->getFileName();
    const QString secondName = second->getFileName();
    // Destroying the first removes only its own file; the second's file and the job file remain.
    first.reset();
    QVERIFY(!QFile::exists(firstName));
    QVERIFY(QFile::exists(secondName));
    QVERIFY(QFile::exists(job));
    second.reset();
    QVERIFY(!QFile::exists(secondName));
    QVERIFY(QFile::exists(job)); // the job file itself is never touched
}

void TstTmpFile::relativeBaseResolvesAgainstWorkingDir()
{
    VakTest::WorkDir dir; // the working directory for its lifetime
    QVERIFY(dir.isValid());
    {
        // A null base gives a relative name, so the file is made in the current directory, which
        // dir is while it lives.
        TmpFile t(QString(), 4);
        QCOMPARE(t.getFileName(), QStringLiteral("vak.4"));
        QVERIFY(touch(t.getFileName()));
        QVERIFY(QFile::exists(dir.filePath("vak.4")));
    }
    QVERIFY(!QFile::exists(dir.filePath("vak.4")));
}

QTEST_MAIN(TstTmpFile)
#include "tst_tmpfile.moc"
