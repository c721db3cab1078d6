#pragma once
// The two imports of the bore and backream documents: a display job file
// (".orv", the records the display stored, fed one by one to the document as
// if the display sent them) and an older job file (".trk") converted through
// the converter library into the "kx_" text files.

#include <QCoreApplication>
#include <QString>
#include <functional>

class DataOrv;

class PipeImport {
    Q_DECLARE_TR_FUNCTIONS(PipeImport)
public:
    // The format number at the head of a display job file.
    static constexpr qint32 DisplayFileFormat = 417;

    using Inform = std::function<void(const QString &text)>;

    // Reads every record of the file first (a file that cannot be opened, a
    // foreign or damaged one is reported and adds nothing), then hands them
    // to `store` in order; a text thrown by `store` is reported and ends the
    // import there. `added` counts the records stored. False when nothing
    // could be added from a file that held records.
    static bool displayFile(const QString &fileName, const std::function<void(DataOrv *)> &store,
                            const Inform &inform, int &added);

    // Converts the file with the converter library (empty: the one beside the
    // program) and hands every pipe line of "kx_bore.txt" to `line`, after the
    // two heading lines and up to the first empty line. Converter failures
    // are reported; the "kx_" files are removed in every case.
    static bool convertedFile(const QString &fileName, const QString &library,
                              const std::function<void(const QString &line)> &line, const Inform &inform);
};
