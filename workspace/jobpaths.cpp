/*
 * Decides questions about file names with QFileInfo alone: adding an extension, testing whether a
 * path is in use, and telling whether two paths reach one file.
 */
#include "jobpaths.h"

#include <QFileInfo>

QString JobPaths::withExtension(const QString &name, const QString &ext)
{
    return QFileInfo(name).suffix() == ext ? name : name + QLatin1Char('.') + ext;
}

bool JobPaths::taken(const QString &name)
{
    const QFileInfo info(name);
    // exists follows links, so without isSymLink a link to nothing would look free.
    return info.exists() || info.isSymLink();
}

bool JobPaths::same(const QString &a, const QString &b)
{
    const QFileInfo x(a), y(b);
    return x.absoluteFilePath() == y.absoluteFilePath()
        || (x.exists() && x.canonicalFilePath() == y.canonicalFilePath());
}
