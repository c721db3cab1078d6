/*
 * Keeps one process-wide job-file source, replaced by each setJobFile and cleared only by the
 * owner that set it, and turns the file it yields, asked anew on every call, into a chooser's
 * start folder.
 */
#include "startfolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Source {
    const void *owner = nullptr;
    std::function<QString()> jobFile;
};

Source &source()
{
    static Source s;
    return s;
}

} // namespace

QString StartFolder::forJob(const QString &jobFile)
{
    // An empty name, or a file not yet on disk, falls back to the home folder.
    if (!jobFile.isEmpty()) {
        const QFileInfo job(jobFile);
        if (job.exists() && job.absoluteDir().exists())
            return job.absolutePath();
    }
    return QDir::homePath();
}

QString StartFolder::path()
{
    const Source &s = source();
    return forJob(s.jobFile ? s.jobFile() : QString());
}

QString StartFolder::filePath(const QString &name)
{
    return QDir(path()).filePath(name);
}

void StartFolder::setJobFile(const void *owner, std::function<QString()> jobFile)
{
    source() = Source{owner, std::move(jobFile)};
}

void StartFolder::clearJobFile(const void *owner)
{
    if (source().owner == owner)
        source() = Source{};
}
