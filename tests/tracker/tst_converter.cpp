/*
 * Tests a converter that turns a text job file into several output files through a library loaded
 * by absolute path, and the dialog that picks the import type. stander() gives the library path,
 * and WorkDir gives each test its own working folder. ConvertedJob writes its outputs into a
 * folder of its own, which its destructor clears. ConverterModule refuses bare and relative
 * library names. The dialog test scripts the file-open answers in advance through ScriptedAsker
 * and records what was asked.
 */
#include "convertedjob.h"
#include "convertermodule.h"
#include "scriptedasker.h"
#include "vakimportprops.h"
#include "vaktest.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace VakTest;

namespace {
// The VAKMAR_RUN_DIR environment variable wins; the build-time VAKMAR_RUN_DIR macro is used only
// when the variable is unset or empty.
QString stander()
{
    QString run = qEnvironmentVariable("VAKMAR_RUN_DIR");
    if (run.isEmpty())
        run = QStringLiteral(VAKMAR_RUN_DIR);
    return QDir(run).absoluteFilePath(QStringLiteral("libplexcon.so"));
}

// QVERIFY inside this void helper returns only from the helper, so a failed open is recorded as a
// failure while the caller carries on.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// An unreadable file gives the marker text "<missing>" rather than an empty array, so it can never
// match expected empty content.
QByteArray readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}
} // namespace

class TstConverter : public QObject {
    Q_OBJECT
private slots:
    void convertsIntoPrivateFolder();
    void failures_data();
    void failures();
    void missingLibrary_data();
    void missingLibrary();
    void importKinds();
};

void TstConverter::convertsIntoPrivateFolder()
{
    WorkDir wd;
    QVERIFY(wd.isValid());
    // Two records, each with ten comma-separated fields, follow a comment line and a JOB heading.
    writeText(wd.filePath("site.trk"),
              "TRK 1\n# a comment\nJOB Main St\n"
              "BORE 1,1.5,4,-12.25,28,90,3.0,0.1,99.0,1.2\n"
              "DELETED 2,0,0,0,0,0,6.0,0,98.5,-0.4\n");
    // The user's own file of the same name in the working folder stays as it is.
    writeText(wd.filePath("kx_bore.txt"), "mine\n");

    QString dir;
    {
        // The inner block ends the job's lifetime, so the checks after it see what its destructor
        // left behind.
        ConvertedJob job(wd.filePath("site.trk"), stander());
        QCOMPARE(job.result(), 0);
        for (const QString &name : ConvertedJob::fileNames())
            QVERIFY2(QFile::exists(job.filePath(name)), qPrintable(name));
        const QList<QByteArray> lines = readText(job.filePath("kx_bore.txt")).split('\n');
        QCOMPARE(lines.size(), 5);   // two headings, two pipes, the final newline
        // Traced from the input: fields 1 to 6 are copied, "0,0,0" is inserted for BORE ("1,0,0"
        // for DELETED on the next line), fields 7 to 9 follow, and the last field changes sign
        // (1.2 becomes -1.2, -0.4 becomes 0.4).
        QCOMPARE(lines[2], QByteArray("1,1.5,4,-12.25,28,90,0,0,0,3.0,0.1,99.0,-1.2"));
        QCOMPARE(lines[3], QByteArray("2,0,0,0,0,0,1,0,0,6.0,0,98.5,0.4"));
        QVERIFY(readText(job.filePath("kx_hdr.txt")).contains("Main St"));
        dir = QFileInfo(job.filePath("kx_bore.txt")).absolutePath();
        QVERIFY(dir != QFileInfo(wd.filePath("kx_bore.txt")).absolutePath());
    }
    // Once the job is gone its private copy is deleted, while the user's file of the same name is
    // untouched.
    QVERIFY(!QFile::exists(QDir(dir).filePath("kx_bore.txt")));
    QCOMPARE(readText(wd.filePath("kx_bore.txt")), QByteArray("mine\n"));
}

void TstConverter::failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    // A missing or wrong header, including an empty file, gives 2; a bad body line gives 3; a file
    // that does not exist gives 1.
    QTest::newRow("not a trk file") << QByteArray("Vak\n") << 2;
    QTest::newRow("empty") << QByteArray() << 2;
    QTest::newRow("short pipe line") << QByteArray("TRK 1\nBORE 1,2,3\n") << 3;
    QTest::newRow("text in a number") << QByteArray("TRK 1\nBORE 1,x,4,0,0,0,0,0,0,0\n") << 3;
    QTest::newRow("unknown record") << QByteArray("TRK 1\nPLAN 1\n") << 3;
}

void TstConverter::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    WorkDir wd;
    writeText(wd.filePath("bad.trk"), content);
    ConvertedJob job(wd.filePath("bad.trk"), stander());
    QCOMPARE(job.result(), result);

    ConvertedJob none(wd.filePath("absent.trk"), stander());
    QCOMPARE(none.result(), 1);
}

void TstConverter::missingLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("loads");
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/libplexcon.so") << false;
    QTest::newRow("bare name") << QStringLiteral("libplexcon.so") << false;
    QTest::newRow("relative path") << QStringLiteral("./libplexcon.so") << false;
    // libm loads but lacks the converter's export, so isLoaded is true and conversion still
    // returns -1.
    QTest::newRow("library without the export") << QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6") << true;
}

void TstConverter::missingLibrary()
{
    QFETCH(QString, library);
    QFETCH(bool, loads);
    WorkDir wd;
    // A library of the right name in the working folder must never be taken.
    QFile::copy(stander(), wd.filePath("libplexcon.so"));
    writeText(wd.filePath("site.trk"), "TRK 1\n");
    ConverterModule module(library);
    QCOMPARE(module.isLoaded(), loads);
    QByteArray src("site.trk");
    // -1 is returned whenever the module cannot convert, and no output file may appear.
    QCOMPARE(module.convertTrkToDest(src.data(), "kx"), -1);
    QVERIFY(!QFile::exists(wd.filePath("kx_bore.txt")));
}

void TstConverter::importKinds()
{
    ScriptedAsker asker;
    // The answers are used in order: the first open returns an empty name, as a cancelled dialog
    // does, and the second returns the path.
    asker.openFile(QString()).openFile(QStringLiteral("/jobs/old.trk"));
    VakImportProps dlg;
    // Before any click the file name defaults to m1.orv and neither kind is set.
    QCOMPARE(dlg.getFileName(), QStringLiteral("m1.orv"));
    QVERIFY(!dlg.orvKind && !dlg.converterKind);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Choose Type"));
    QVERIFY(dlg.minimumWidth() >= 480 && dlg.minimumHeight() >= 320);
    QVERIFY(dlg.TextView1->toPlainText().contains("Pipe information from the Orv Data file will be added"));

    // A cancelled file dialog still accepts, with an empty name.
    QTest::mouseClick(dlg.tbNew, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.orvKind);
    QVERIFY(!dlg.converterKind);
    QVERIFY(dlg.getFileName().isEmpty());

    QTest::mouseClick(dlg.tbExisting, Qt::LeftButton);
    QVERIFY(dlg.converterKind);
    QVERIFY(!dlg.orvKind);
    QCOMPARE(dlg.getFileName(), QStringLiteral("/jobs/old.trk"));
    QStringList asked;
    for (const ScriptedAsker::Call &c : asker.calls) {
        asked << c.dir + QLatin1Char('|') + c.filter;
        QCOMPARE(c.parent, &dlg);
    }
    // Each click asks exactly once, with a matching start name and filter and with the dialog as
    // parent.
    QCOMPARE(asked, QStringList({"file.orv|*.orv", "file.trk|*.trk"}));
}

QTEST_MAIN(TstConverter)
#include "tst_converter.moc"
