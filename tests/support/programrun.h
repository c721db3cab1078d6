#pragma once
// Outside programs a test reads its outputs with (poppler's pdftoppm, a
// python reader, ...): run to their end with a time limit, and what is
// missing named with the package that brings it.

#include <QString>
#include <QStringList>

namespace VakTest {

// What a program did: its exit code (-1 when it did not start, crashed or
// did not end in time), what it wrote to its standard output and error, and
// why it did not run to its end (empty when it did).
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
    QString failure;

    bool ok() const { return exitCode == 0; }
    // All it said, for a test's failure message: why it did not run to its
    // end, then its output.
    QString said() const;
};

// Runs `program` (found on PATH unless given with a path) and waits up to
// timeoutMs for its end; a program that does not end by then is killed.
// Where the program is not installed, the failure names its package.
ProgramRun runProgram(const QString &program, const QStringList &args, int timeoutMs = 30000);

// Those of `programs` not found on PATH, each with the package that installs
// it ("pdftoppm (package poppler-utils)"), joined by commas; empty when all
// are there.
QString missingPrograms(const QStringList &programs);

} // namespace VakTest
