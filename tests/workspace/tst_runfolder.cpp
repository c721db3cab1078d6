// The run folder can be copied or moved: a copy of it elsewhere starts the
// program, which loads its libraries from the copy, and no file in it names
// the build folder in its RUNPATH.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "vaktest.h"

// The probe library preloaded into the started copy, and the build folder no
// RUNPATH may name: tests/CMakeLists.txt gives both.
#ifndef VAKMAR_START_PROBE
#error "VAKMAR_START_PROBE (the start probe library's path) is not defined"
#endif
#ifndef VAKMAR_BUILD_DIR
#error "VAKMAR_BUILD_DIR (the build folder) is not defined"
#endif

namespace {

// Copies the folder `from` with everything in it into `to` (made); files keep
// their permissions.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target) && QFileInfo::exists(path)) {
            return false;    // (a test running beside this one may remove its file meanwhile)
        }
    }
    return true;
}

QString runDir()
{
    return QDir(QStringLiteral(VAKMAR_RUN_DIR)).canonicalPath();
}

} // namespace

class TstRunFolder : public QObject {
    Q_OBJECT
private slots:
    void copyStarts();
    void runpathRelative();
};

void TstRunFolder::copyStarts()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString copy = QDir(temp.path()).filePath(QStringLiteral("moved run"));
    QVERIFY(copyTree(runDir(), copy));
    const QString program = QDir(copy).filePath(QStringLiteral("vakmar"));
    QVERIFY(QFileInfo(program).isExecutable());
    // A used run folder: preferences there, so no first-start settings dialog.
    QVERIFY(VakTest::writeConfig(QDir(copy).filePath(QStringLiteral("vak.cfg"))));

    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(copy);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VAKMAR_START_PROBE));
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.remove(QStringLiteral("VAKMAR_RUN_DIR"));
    p.setProcessEnvironment(env);
    p.start();
    QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
    if (!p.waitForFinished(45000)) {
        p.kill();
        p.waitForFinished(5000);
        QFAIL(qPrintable("the copied program did not end at its control panel:\n" + p.readAllStandardOutput()
                         + p.readAllStandardError()));
    }
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(err));
    // The first window is the control panel (closed by the probe, which ends the program).
    QVERIFY2(out.startsWith(QStringLiteral("window VakControlPanel\n")), qPrintable(out + err));

    // Every library of the project came from the copy.
    QStringList libraries = out.split('\n').filter(QRegularExpression(QStringLiteral("^library ")));
    libraries.removeDuplicates();
    QCOMPARE(libraries.size(), 5);    // platform, model, tracker, bore, workspace
    const QString copyReal = QDir(copy).canonicalPath() + '/';
    for (const QString &line : libraries) {
        const QString path = QFileInfo(line.mid(8)).canonicalFilePath();
        QVERIFY2(path.startsWith(copyReal), qPrintable(line));
    }
}

void TstRunFolder::runpathRelative()
{
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QFAIL("missing: readelf (package binutils)");
    const QString build = QDir(QStringLiteral(VAKMAR_BUILD_DIR)).canonicalPath();
    QStringList files;
    QDirIterator it(runDir(), {QStringLiteral("vakmar"), QStringLiteral("*.so")}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    QVERIFY(files.size() >= 7);    // the program, its five libraries, the converter
    for (const QString &file : files) {
        QProcess p;
        p.start(readelf, {QStringLiteral("-d"), file});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QString dynamic = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QRegularExpression entry(QStringLiteral("\\((?:RUNPATH|RPATH)\\)[^\\[]*\\[([^\\]]*)\\]"));
        for (auto m = entry.globalMatch(dynamic); m.hasNext();) {
            const QString runpath = m.next().captured(1);
            QVERIFY2(!runpath.contains(build) && !runpath.contains(QStringLiteral(VAKMAR_BUILD_DIR)),
                     qPrintable(file + ": " + runpath));
            for (const QString &dir : runpath.split(':'))
                QVERIFY2(dir.startsWith(QStringLiteral("$ORIGIN")), qPrintable(file + ": " + runpath));
        }
    }
}

QTEST_GUILESS_MAIN(TstRunFolder)
#include "tst_runfolder.moc"
