/*
 * Reads pipes from outside files for a bore document and hands them on one at a time through
 * callbacks. Records of a display job file go to a store function, and text lines of a converted
 * older job go to a line function. Problems found here are reported through inform rather than
 * thrown.
 */
#include "pipeimport.h"

#include "convertedjob.h"
#include "dataorv.h"
#include "vakstream.h"

#include <QDataStream>
#include <QFile>
#include <QTextStream>
#include <memory>
#include <vector>

bool PipeImport::displayFile(const QString &fileName, const std::function<void(DataOrv *)> &store,
                             const Inform &inform, int &added)
{
    // added is reset first, so every early return reports zero.
    added = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        inform(tr("Could not open %1").arg(fileName));
        return false;
    }
    QDataStream s(&file);
    VakStream::prepare(s);
    qint32 format = 0;
    qint32 count = 0;
    s >> format >> count;
    // A negative count or a format other than DisplayFileFormat marks the file as foreign.
    if (s.status() != QDataStream::Ok || format != DisplayFileFormat || count < 0) {
        inform(tr("%1 is not a display job file.").arg(fileName));
        return false;
    }
    // Read every record before storing any, so that a damaged file adds nothing.
    std::vector<std::unique_ptr<DataOrv>> records;
    for (qint32 i = 0; i < count; ++i) {
        auto r = std::make_unique<DataOrv>();
        r->read(s);
        if (s.status() != QDataStream::Ok) {
            inform(tr("%1 is damaged and was not imported.").arg(fileName));
            return false;
        }
        records.push_back(std::move(r));
    }
    // The pipes are chained one to the next: a damaged record ends the import,
    // so that no pipe after it is laid in the wrong place.
    for (auto &r : records) {
        try {
            store(r.get());
        } catch (const QString &text) {
            // Only a thrown QString is caught here, and added + 1 numbers the failing record. For
            // example, a failure after two stored reads record 3 of 5.
            inform(tr("Import stopped at record %1 of %2: %3").arg(added + 1).arg(records.size()).arg(text));
            break;
        }
        ++added;
    }
    // Two of five stored gives true, a failure at the first of five gives false, and a file with
    // no records gives true.
    return added > 0 || records.empty();
}

bool PipeImport::convertedFile(const QString &fileName, const QString &library,
                               const std::function<void(const QString &)> &line, const Inform &inform)
{
    ConvertedJob job(fileName, library);
    if (job.result() == -1) {
        inform(tr("Could not load converter module!"));
        return false;
    }
    if (job.result() != 0) {
        inform(tr("Could not complete conversion!"));
        return false;
    }
    QFile file(job.filePath(QStringLiteral("kx_bore.txt")));
    // A missing pipe file fails without a message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    // The two heading lines are skipped.
    in.readLine();
    in.readLine();
    while (!in.atEnd()) {
        const QString text = in.readLine();
        if (text.isEmpty())
            break;
        line(text);
    }
    return true;
}
