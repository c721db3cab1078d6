#include "atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool AtomicFile::write(const QString &fileName, const QByteArray &bytes, QString *error)
{
    if (fileName.isEmpty())
        return fail(error, QCoreApplication::translate("AtomicFile", "no file name"));
    const QFileInfo target(fileName);
    if (target.isDir())
        return fail(error, QCoreApplication::translate("AtomicFile", "%1 is a folder").arg(fileName));
    QSaveFile file(fileName);
    // No direct-write fallback: a folder that takes no new files fails the
    // save instead of having the old file overwritten in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return fail(error, why);
        }
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(error, why);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool AtomicFile::write(const QString &fileName, const std::function<bool(QIODevice *)> &produce,
                       QString *error)
{
    // The content is made in memory first, so nothing on disk changes until
    // it is complete; a job file is small next to the memory the program has.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!produce || !produce(&buffer))
        return fail(error, QCoreApplication::translate("AtomicFile", "the content could not be made"));
    buffer.close();
    return write(fileName, bytes, error);
}
