/*
 * Runs one conversion of a job file into a fresh temporary folder and keeps the converter's
 * answer. The constructor does all the work, and the destructor deletes the seven files named by
 * fileNames() before the folder member itself is destroyed.
 */
#include "convertedjob.h"
#include "convertermodule.h"

#include <QFile>

const QStringList &ConvertedJob::fileNames()
{
    static const QStringList names{
        QStringLiteral("kx_hdr.txt"), QStringLiteral("kx_topo.txt"), QStringLiteral("kx_feat.txt"),
        QStringLiteral("kx_obst.txt"), QStringLiteral("kx_plan.txt"), QStringLiteral("kx_bore.txt"),
        QStringLiteral("kx_notes.txt")};
    return names;
}

ConvertedJob::ConvertedJob(const QString &trkPath, const QString &libraryPath)
{
    // Without a usable temporary folder no conversion runs, and result() answers 4.
    if (!dir.isValid()) {
        code = 4;
        return;
    }
    ConverterModule module(libraryPath.isEmpty() ? ConverterModule::defaultLibraryPath() : libraryPath);
    QByteArray source = QFile::encodeName(trkPath);   // private 8-bit copy
    const QByteArray prefix = QFile::encodeName(dir.filePath(QStringLiteral("kx")));
    code = module.convertTrkToDest(source.data(), prefix.constData());
}

ConvertedJob::~ConvertedJob()
{
    for (const QString &name : fileNames())
        QFile::remove(filePath(name));
}

QString ConvertedJob::filePath(const QString &name) const { return dir.filePath(name); }
