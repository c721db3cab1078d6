// The undo steps of a job on their own, without a main window: snapshot files
// next to the job file, undo reading the newest back, a snapshot that cannot
// be written told once, files gone with their steps, backups kept off the
// steps' names, and the catch-up write held back by a dialog opened after it.
#include "undosnapshots.h"

#include "scriptedasker.h"
#include "vaktest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

const auto readFile = VakTest::readWholeFile;
const auto writeFile = VakTest::writeWholeFile;

// A job held as bytes: what a snapshot writes and what undo reads back.
struct Job {
    QByteArray bytes;
    QString failWith;    // non-empty: the next writes fail with this reason

    UndoSnapshots::Writer writer()
    {
        return [this](const QString &name, QString *reason) {
            if (!failWith.isEmpty()) {
                writeFile(name, "half");    // a write that broke off
                *reason = failWith;
                return false;
            }
            return writeFile(name, bytes);
        };
    }
    UndoSnapshots::Reader reader()
    {
        return [this](const QString &name) { bytes = readFile(name); };
    }
};

} // namespace

class TstUndoSnapshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void snapshotNeverTakesAName_data();
    void snapshotNeverTakesAName();
    void undoGivesBackTheJobBefore();
    void undoOfAGoneOrUnreadableStep();
    void failedSnapshotToldOnce();
    void droppedStepsTakeTheirFiles();
    void backupNeverOnAnUndoStep();
    void catchUpWaitsForANewDialog();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString job;
};

void TstUndoSnapshots::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    job = dir->filePath(QStringLiteral("site.vak"));
}

void TstUndoSnapshots::snapshotNeverTakesAName_data()
{
    QTest::addColumn<QString>("there");    // what is at "site.vak.0" already
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing") << "" << QStringList{"site.vak.0", "site.vak.1"};
    QTest::newRow("a file") << "file" << QStringList{"site.vak.1", "site.vak.2"};
    QTest::newRow("a folder") << "folder" << QStringList{"site.vak.1", "site.vak.2"};
    QTest::newRow("a dangling link") << "link" << QStringList{"site.vak.1", "site.vak.2"};
}

void TstUndoSnapshots::snapshotNeverTakesAName()
{
    QFETCH(QString, there);
    QFETCH(QStringList, names);
    const QString zero = job + QStringLiteral(".0");
    if (there == QLatin1String("file"))
        QVERIFY(writeFile(zero, "somebody else's"));
    else if (there == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(zero));
    else if (there == QLatin1String("link"))
        QVERIFY(QFile::link(dir->filePath(QStringLiteral("nowhere")), zero));

    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    Job j;
    j.bytes = "first";
    QVERIFY(steps.take(job, j.writer()));
    j.bytes = "second";
    QVERIFY(steps.take(job, j.writer()));
    QStringList expected;
    for (const QString &n : names)
        expected << dir->filePath(n);
    QCOMPARE(steps.names(), expected);
    QCOMPARE(steps.count(), 2);
    QCOMPARE(readFile(expected.at(0)), QByteArray("first"));
    QCOMPARE(readFile(expected.at(1)), QByteArray("second"));
    if (there == QLatin1String("file"))
        QCOMPARE(readFile(zero), QByteArray("somebody else's"));
}

void TstUndoSnapshots::undoGivesBackTheJobBefore()
{
    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    Job j;
    for (const char *state : {"one", "two", "three"}) {
        j.bytes = state;
        QVERIFY(steps.take(job, j.writer()));    // the job before the change
    }
    j.bytes = "four";
    const QStringList names = steps.names();
    for (const char *before : {"three", "two", "one"}) {
        steps.undo(j.reader());
        QCOMPARE(j.bytes, QByteArray(before));
        QVERIFY(!QFile::exists(names.at(steps.count())));    // read, then removed
    }
    QVERIFY(steps.isEmpty());
    bool read = false;
    steps.undo([&read](const QString &) { read = true; });    // nothing left: nothing happens
    QVERIFY(!read);

    // A step taken after an undo uses the number that came free.
    QVERIFY(steps.take(job, j.writer()));
    QCOMPARE(steps.names(), QStringList{names.at(0)});
}

void TstUndoSnapshots::undoOfAGoneOrUnreadableStep()
{
    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    Job j;
    j.bytes = "kept";
    QVERIFY(steps.take(job, j.writer()));
    QVERIFY(steps.take(job, j.writer()));
    QVERIFY(steps.take(job, j.writer()));
    const QStringList names = steps.names();

    // A step whose file has gone would read as an empty job: refused, dropped.
    QVERIFY(QFile::remove(names.at(2)));
    bool read = false;
    QString reason;
    try {
        steps.undo([&read](const QString &) { read = true; });
    } catch (const QString &text) {
        reason = text;
    }
    QCOMPARE(reason, QStringLiteral("The undo step's file has gone"));
    QVERIFY(!read);
    QCOMPARE(steps.names(), names.mid(0, 2));

    // A reader that fails: its reason comes through, and the step goes all the same.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             steps.undo([](const QString &) { throw std::runtime_error("not a job"); }));
    QCOMPARE(steps.names(), names.mid(0, 1));
    QVERIFY(!QFile::exists(names.at(1)));
    QVERIFY(QFile::exists(names.at(0)));
}

void TstUndoSnapshots::failedSnapshotToldOnce()
{
    VakTest::ScriptedAsker asker;
    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    QSignalSpy status(&steps, &UndoSnapshots::statusMessage);
    Job j;
    j.bytes = "before";
    QVERIFY(steps.take(job, j.writer()));
    const QString failing = job + QStringLiteral(".1");

    // Told in a box once; the status bar says it every time.
    asker.message(QStringLiteral("Vak: Could not save the undo step %1:\ndisk full\n\nThe job stays open; this "
                                 "change cannot be undone.")
                      .arg(failing));
    j.failWith = QStringLiteral("disk full");
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QVERIFY(!steps.take(job, j.writer()));
        QCOMPARE(status.count(), attempt);
        QCOMPARE(status.last().at(0).toString(),
                 QStringLiteral("Could not save the undo step ") + failing + QStringLiteral(": disk full"));
        QCOMPARE(status.last().at(1).toInt(), 0);
        QCOMPARE(asker.pending(), 0);
    }
    QCOMPARE(asker.messages.size(), 1);
    QCOMPARE(steps.names(), QStringList{job + QStringLiteral(".0")});
    QVERIFY(!QFile::exists(failing));    // the broken write left nothing behind
    QCOMPARE(readFile(job + QStringLiteral(".0")), QByteArray("before"));

    // A snapshot that works again, then the next failure is told again.
    j.failWith.clear();
    QVERIFY(steps.take(job, j.writer()));
    j.failWith = QStringLiteral("gone");
    asker.message(QStringLiteral("gone"));
    QVERIFY(!steps.take(job, j.writer()));
    QCOMPARE(asker.messages.size(), 2);
    QCOMPARE(steps.count(), 2);
}

void TstUndoSnapshots::droppedStepsTakeTheirFiles()
{
    QVERIFY(writeFile(job, "the job"));
    Job j;
    j.bytes = "x";
    QStringList names;
    {
        UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
        QVERIFY(steps.take(job, j.writer()));
        QVERIFY(steps.take(job, j.writer()));
        names = steps.names();
        steps.clear();
        QVERIFY(steps.isEmpty());
        for (const QString &n : names)
            QVERIFY(!QFile::exists(n));

        QVERIFY(steps.take(job, j.writer()));
        QVERIFY(steps.take(job, j.writer()));
        QCOMPARE(steps.names(), names);
    }
    // Gone with the object that held them; the job file itself stays.
    for (const QString &n : names)
        QVERIFY(!QFile::exists(n));
    QCOMPARE(readFile(job), QByteArray("the job"));
}

void TstUndoSnapshots::backupNeverOnAnUndoStep()
{
    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    QSignalSpy status(&steps, &UndoSnapshots::statusMessage);
    Job j;
    j.bytes = "before";
    QVERIFY(steps.take(job, j.writer()));
    j.bytes = "now";

    // A backup name that leads to a step's file, the user agreeing to replace
    // it: refused all the same, or the next undo would remove the backup.
    QString name = dir->filePath(QStringLiteral("alias.vak"));
    QVERIFY(QFile::link(steps.names().first(), name));
    steps.saveBackup(job, name, true, j.writer());
    QCOMPARE(name, QString());
    QCOMPARE(readFile(steps.names().first()), QByteArray("before"));
    QVERIFY(status.last().at(0).toString().endsWith(QStringLiteral("the job itself is kept there")));

    // The name the undo steps offer is written.
    name = steps.unusedBackupName(job, QStringLiteral("Original"));
    QCOMPARE(name, dir->filePath(QStringLiteral("siteOriginal1.vak")));
    steps.saveBackup(job, name, false, j.writer());
    QCOMPARE(name, dir->filePath(QStringLiteral("siteOriginal1.vak")));
    QCOMPARE(readFile(name), QByteArray("now"));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("Ready"));
    QCOMPARE(steps.unusedBackupName(job, QStringLiteral("Original")),
             dir->filePath(QStringLiteral("siteOriginal2.vak")));
}

void TstUndoSnapshots::catchUpWaitsForANewDialog()
{
    UndoSnapshots steps(nullptr, QStringLiteral("Vak"));
    QSignalSpy catchUp(&steps, &UndoSnapshots::catchUp);

    // Several changes in a row: one write, once the event loop is back.
    steps.armCatchUp();
    steps.armCatchUp();
    QCOMPARE(catchUp.count(), 0);
    QTRY_COMPARE(catchUp.count(), 1);
    QTest::qWait(3 * UndoSnapshots::CatchUpRetry);
    QCOMPARE(catchUp.count(), 1);

    // A dialog opened after the change holds the write back until it closes.
    QDialog dialog;
    dialog.setModal(true);
    steps.armCatchUp();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(3 * UndoSnapshots::CatchUpRetry);
    QCOMPARE(catchUp.count(), 1);
    dialog.hide();
    QTRY_COMPARE(catchUp.count(), 2);

    // A change made while the dialog was up is written while it is still up.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    steps.armCatchUp();
    QTRY_COMPARE(catchUp.count(), 3);
    QVERIFY(dialog.isVisible());

    // Dropped when asked: nothing is written.
    steps.armCatchUp();
    steps.cancelCatchUp();
    QTest::qWait(3 * UndoSnapshots::CatchUpRetry);
    QCOMPARE(catchUp.count(), 3);
    dialog.hide();
}

QTEST_MAIN(TstUndoSnapshots)
#include "tst_undosnapshots.moc"
