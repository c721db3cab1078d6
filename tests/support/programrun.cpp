/*
 * Runs outside programs for tests under a time limit and reports what they wrote and why they did
 * not finish. runProgram first asks missingPrograms, which uses found and packageOf, whether the
 * program is there, then starts it with QProcess and waits for it, killing it when the time runs
 * out. The ProgramRun it fills is turned into one message by said().
 */
#include "programrun.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace VakTest {

namespace {

// The packages of the programs the tests run (tools/deps installs them).
QString packageOf(const QString &program)
{
    // Keyed by bare program name; looking up the file name means "/usr/bin/pdfinfo" finds the same
    // package as "pdfinfo".
    static const QHash<QString, QString> packages{
        {QStringLiteral("pdftoppm"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdftotext"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdfinfo"), QStringLiteral("poppler-utils")},
        {QStringLiteral("python3"), QStringLiteral("python3")},
        {QStringLiteral("readelf"), QStringLiteral("binutils")},
        {QStringLiteral("xvfb-run"), QStringLiteral("xvfb")},
        {QStringLiteral("xauth"), QStringLiteral("xauth")},
    };
    // An unknown program gives an empty string, and the caller then names the program alone.
    return packages.value(QFileInfo(program).fileName());
}

bool found(const QString &program)
{
    // A name with a slash is taken as a path and checked where it stands, not searched on PATH.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

QString ProgramRun::said() const
{
    QString text = failure;
    // A newline goes between the two parts only when both the failure and the output have text.
    if (!text.isEmpty() && !(out + err).isEmpty())
        text += QLatin1Char('\n');
    return text + out + err;
}

ProgramRun runProgram(const QString &program, const QStringList &args, int timeoutMs)
{
    ProgramRun run;
    const QString missing = missingPrograms({program});
    if (!missing.isEmpty()) {
        run.failure = QStringLiteral("missing: ") + missing;
        return run;
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs)) {
        run.failure = program + QStringLiteral(" did not start: ") + p.errorString();
        return run;
    }
    // A timed-out program is killed and given a few more seconds to end, so its partial output can
    // still be read.
    const bool ended = p.waitForFinished(timeoutMs);
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    // exitCode is set only on a normal end, so every other case keeps -1 and ok() is false. A
    // timeoutMs of 30000 reads "did not end within 30 s".
    if (!ended)
        run.failure = program + QStringLiteral(" did not end within %1 s").arg(timeoutMs / 1000.0);
    else if (p.exitStatus() != QProcess::NormalExit)
        run.failure = program + QStringLiteral(" crashed");
    else
        run.exitCode = p.exitCode();
    return run;
}

QString missingPrograms(const QStringList &programs)
{
    QStringList missing;
    for (const QString &program : programs) {
        if (found(program))
            continue;
        const QString package = packageOf(program);
        missing << (package.isEmpty() ? program : program + QStringLiteral(" (package ") + package + QLatin1Char(')'));
    }
    return missing.join(QStringLiteral(", "));
}

} // namespace VakTest
