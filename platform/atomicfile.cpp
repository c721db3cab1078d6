#include "atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save's temporary is named after its target: "job.vak" is written as
// "job.vak.vaksave-" and six letters or digits, then renamed over "job.vak".
const QLatin1String TemporaryMark(".vaksave-");
constexpr int TemporaryTail = 6;

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isTemporaryName(const QString &name, const QString &prefix)
{
    if (name.size() != prefix.size() + TemporaryTail || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

QString randomTail()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tail;
    for (int i = 0; i < TemporaryTail; ++i)
        tail += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return tail;
}

// Whether path still names the file open on fd.
bool namesOpenFile(const QByteArray &path, int fd)
{
    struct stat byPath {}, byHandle {};
    return ::lstat(path.constData(), &byPath) == 0 && ::fstat(fd, &byHandle) == 0
        && byPath.st_dev == byHandle.st_dev && byPath.st_ino == byHandle.st_ino;
}

// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

// What a link points to, as written in it.
bool readLink(const QByteArray &path, QByteArray &to)
{
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            to = buffer.left(n);
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The file a save of fileName replaces: fileName itself or, for a link, the
// file at the end of its chain of links (a link to a link to the file). The
// links stay as they are. A chain that loops, or runs longer than the system
// would follow, is refused.
bool followLinks(const QString &fileName, QString &target, QString *error)
{
    target = fileName;
    for (int hops = 0;; ++hops) {
        const QByteArray path = QFile::encodeName(target);
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        if (hops == MaxLinks)
            return fail(error, systemError(ELOOP));
        QByteArray to;
        if (!readLink(path, to))
            return fail(error, systemError(errno));
        QString next = QFile::decodeName(to);
        // A relative link is read from the folder the link is in.
        const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
        if (!next.startsWith(QLatin1Char('/')) && slash >= 0)
            next = target.left(slash + 1) + next;
        target = next;
    }
}

// Removes a temporary this save made and does not use: by its name, and only
// while the name is still that file's.
void dropUnused(QFile &file)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    if (file.isOpen() && namesOpenFile(path, file.handle()))
        ::unlink(path.constData());
    file.close();
}

// Locks the temporary open on fd. False when the file system keeps no locks
// (ENOLCK where NFS runs no lock manager, EOPNOTSUPP or ENOSYS elsewhere).
bool lockTemporary(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Creates the temporary beside target and locks it where the file system
// keeps locks: the lock tells a live save's temporary from one a killed save
// left behind. Where it keeps none, the save goes on without the lock; no
// temporary is then taken for stale (the clean-up waits for a save where the
// locks work), and the save still replaces the file.
bool createTemporary(const QString &target, QFile &file, QString *error)
{
    const QString prefix = target + TemporaryMark;
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(prefix + randomTail());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(file.fileName()))
                continue;
            return fail(error, file.errorString());
        }
        lockTemporary(file.handle());
        // Another save's clean-up may have taken the file between its making
        // and the lock; then it is no longer ours and a new one is made.
        if (namesOpenFile(QFile::encodeName(file.fileName()), file.handle()))
            return true;
        dropUnused(file);
    }
    return fail(error, systemError(EEXIST));
}

// Removes the temporary after a failed save. By its name first: closing it
// may try once more to write what the failure left buffered.
bool discard(QFile &file, QString *error, const QString &why)
{
    ::unlink(QFile::encodeName(file.fileName()).constData());
    file.close();
    return fail(error, why);
}

// The folder that holds `target` as the system resolves it: every link and
// every ".." of the folder part followed, in that order (a ".." after a link
// leads out of the folder the link points to, not out of the link's own).
// Empty when the folder cannot be reached.
QString realFolderOf(const QString &target)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : target.left(slash);
    char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!real)
        return QString();
    const QString resolved = QFile::decodeName(real);
    std::free(real);
    return resolved;
}

} // namespace

bool AtomicFile::write(const QString &fileName, const QByteArray &bytes, QString *error)
{
    if (fileName.isEmpty())
        return fail(error, QCoreApplication::translate("AtomicFile", "no file name"));
    const QFileInfo given(fileName);
    if (given.isDir())
        return fail(error, QCoreApplication::translate("AtomicFile", "%1 is a folder").arg(fileName));
    // Links are followed: the file at the end of the chain is replaced, and
    // every link stays a link.
    QString target;
    if (!followLinks(fileName, target, error))
        return false;
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    const bool replacing = ::stat(targetPath.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return fail(error, QCoreApplication::translate("AtomicFile", "%1 is a folder").arg(fileName));
    if (replacing && ::access(targetPath.constData(), W_OK) != 0)
        return fail(error, systemError(errno));

    removeStaleTemporaries(target);
    QFile file;
    if (!createTemporary(target, file, error))
        return false;
    // The new file keeps the permissions of the one it replaces.
    if (replacing && ::fchmod(file.handle(), old.st_mode & 07777) != 0)
        return discard(file, error, systemError(errno));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return discard(file, error, file.errorString());
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return discard(file, error, file.errorString());
    if (::fsync(file.handle()) != 0)
        return discard(file, error, systemError(errno));
    if (::rename(QFile::encodeName(file.fileName()).constData(), targetPath.constData()) != 0)
        return discard(file, error, systemError(errno));
    file.close();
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

int AtomicFile::removeStaleTemporaries(const QString &fileName)
{
    // The temporaries lie beside the file a save replaces: at the end of any
    // links, in the folder the system reaches. The path is never cut as text
    // (a ".." after a link would lead to an unrelated folder).
    QString target;
    if (!followLinks(fileName, target, nullptr))
        return 0;
    const QString name = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    const QString real = realFolderOf(target);
    if (name.isEmpty() || real.isEmpty())
        return 0;
    const QDir folder(real);
    const QString prefix = name + TemporaryMark;
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &entry : names) {
        if (!isTemporaryName(entry, prefix))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // A save under way holds the lock on its temporary; a killed one holds
        // nothing, and its temporary goes.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && namesOpenFile(path, fd) && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}
