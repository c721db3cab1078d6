#include "atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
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

// Syncs the folder that holds path, so that a rename in it reaches the disk
// before anything that follows. A file system that cannot sync a folder
// (EINVAL) keeps its renames in order by itself, or not at all: the files are
// in place either way, and the save goes on.
void syncFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

// Writes size bytes to the file open on fd, straight to the file, so that a
// write cut short (a full disk, a file-size limit) is seen at once and told
// by its own reason.
bool writeAll(int fd, const char *data, qint64 size, QString *error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(error, systemError(n < 0 ? errno : EIO));
        data += n;
        size -= n;
    }
    return true;
}

// Copies everything from the file open on `from` into the file open on `to`,
// every write checked, and syncs it.
bool copyWhole(int from, int to, QString *error)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(error, systemError(errno));
        if (n == 0)
            break;
        if (!writeAll(to, buffer, n, error))
            return false;
    }
    if (::fsync(to) != 0)
        return fail(error, systemError(errno));
    return true;
}

} // namespace

// One file of a save: the file as given, the file it replaces at the end of
// any links, and its temporary, written whole and open (and locked) until the
// save ends. While a later file of the same save is put in place, the file
// this one replaced is kept under a temporary's name of its own, open (and
// locked the same way) on `kept`, so that it can be put back.
struct AtomicFile::Together::Staged {
    QString fileName;
    QByteArray targetPath;
    bool replacing = false;
    QFile file;
    bool replaced = false;
    // The replaced file, kept under `keptPath`: a second link to it, or a copy
    // of it where the file system has no hard links.
    QFile kept;
    QByteArray keptPath;

    bool write(const QString &name, const QByteArray &bytes, QString *error);
    bool keepReplaced(QString *error);
    bool linkAside(bool &noLinks, QString *error);
    bool copyAside(QString *error);
    // Whether the target's name still holds the file this save put there.
    bool holdsOwnFile() const { return namesOpenFile(targetPath, file.handle()); }
    // Removes the kept file's temporary name, while it is still the kept file's.
    void dropKept()
    {
        if (!keptPath.isEmpty() && kept.isOpen() && namesOpenFile(keptPath, kept.handle()))
            ::unlink(keptPath.constData());
        keptPath.clear();
        kept.close();
    }
};

// Writes bytes to a new temporary beside the file fileName replaces: every
// write checked and the whole synced to disk. Nothing else on disk changes.
bool AtomicFile::Together::Staged::write(const QString &name, const QByteArray &bytes, QString *error)
{
    fileName = name;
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
    targetPath = QFile::encodeName(target);
    struct stat old {};
    replacing = ::stat(targetPath.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return fail(error, QCoreApplication::translate("AtomicFile", "%1 is a folder").arg(fileName));
    if (replacing && ::access(targetPath.constData(), W_OK) != 0)
        return fail(error, systemError(errno));

    AtomicFile::removeStaleTemporaries(target);
    if (!createTemporary(target, file, error))
        return false;
    // The new file keeps the permissions of the one it replaces.
    if (replacing && ::fchmod(file.handle(), old.st_mode & 07777) != 0)
        return discard(file, error, systemError(errno));
    QString why;
    if (!writeAll(file.handle(), bytes.constData(), bytes.size(), &why))
        return discard(file, error, why);
    if (::fsync(file.handle()) != 0)
        return discard(file, error, systemError(errno));
    return true;
}

// Keeps the file a staged one is about to replace under a temporary's name,
// to be put back if a later file of the save cannot be put in place. Its own
// name keeps it meanwhile: a second link gives it the temporary's name, or,
// where the file system has no links, a copy of it is made there.
bool AtomicFile::Together::Staged::keepReplaced(QString *error)
{
    bool noLinks = false;
    return linkAside(noLinks, error) || (noLinks && copyAside(error));
}

// A second link to the old file, named as a temporary. The old file is locked
// before that name exists, so that no clean-up takes it for a killed save's
// temporary. `noLinks` tells that the link itself could not be made (a file
// system without hard links, EPERM on FAT, say), where a copy stands in.
bool AtomicFile::Together::Staged::linkAside(bool &noLinks, QString *error)
{
    const char *path = targetPath.constData();
    int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, systemError(errno));
    kept.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // Where the file system keeps no locks, no clean-up takes anything.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QString target = QFile::decodeName(targetPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = QFile::encodeName(target + TemporaryMark + randomTail());
        if (::link(path, name.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            const int why = errno;
            kept.close();
            noLinks = true;
            return fail(error, systemError(why));
        }
        if (!namesOpenFile(name, fd)) {
            // The file at the target changed in between: the save goes on
            // without keeping it, which only a later file's failure needs.
            ::unlink(name.constData());
            kept.close();
            return fail(error, systemError(EBUSY));
        }
        keptPath = name;
        return true;
    }
    kept.close();
    return fail(error, systemError(EEXIST));
}

// A copy of the old file, its bytes and permissions, under a temporary's name
// of its own, locked as a save's temporary is and synced to disk.
bool AtomicFile::Together::Staged::copyAside(QString *error)
{
    const int from = ::open(targetPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (from < 0)
        return fail(error, systemError(errno));
    struct stat old {};
    bool ok = ::fstat(from, &old) == 0 || fail(error, systemError(errno));
    ok = ok && createTemporary(QFile::decodeName(targetPath), kept, error);
    if (ok && ::fchmod(kept.handle(), old.st_mode & 07777) != 0)
        ok = discard(kept, error, systemError(errno));
    QString why;
    if (ok && !copyWhole(from, kept.handle(), &why))
        ok = discard(kept, error, why);
    ::close(from);
    if (ok)
        keptPath = QFile::encodeName(kept.fileName());
    return ok;
}

AtomicFile::Together::Together() = default;

AtomicFile::Together::~Together()
{
    for (auto &staged : m_staged)
        if (staged->file.isOpen() && !staged->replaced)
            dropUnused(staged->file);
}

void AtomicFile::Together::setBeforeRename(std::function<int(std::size_t)> hook)
{
    m_beforeRename = std::move(hook);
}

bool AtomicFile::Together::stage(const QString &fileName, const QByteArray &bytes)
{
    auto staged = std::make_unique<Staged>();
    if (m_failed || !staged->write(fileName, bytes, &m_error)) {
        if (!m_failed)
            m_failedFile = fileName;
        m_failed = true;
        return false;
    }
    m_staged.push_back(std::move(staged));
    return true;
}

bool AtomicFile::Together::commit()
{
    if (m_failed)
        return false;
    m_failed = true;   // nothing is committed twice
    for (std::size_t i = 0; i < m_staged.size(); ++i) {
        Staged &staged = *m_staged[i];
        const bool last = i + 1 == m_staged.size();
        // The last file's failure changes nothing of its own: only the files
        // before it are kept, to be put back.
        bool ok = last || !staged.replacing || staged.keepReplaced(&m_error);
        const int refused = ok && m_beforeRename ? m_beforeRename(i) : 0;
        if (refused)
            ok = fail(&m_error, systemError(refused));
        if (ok && ::rename(QFile::encodeName(staged.file.fileName()).constData(), staged.targetPath.constData()) != 0)
            ok = fail(&m_error, systemError(errno));
        if (!ok) {
            m_failedFile = staged.fileName;
            putBack(i);
            return false;
        }
        staged.replaced = true;
        // On the disk in this order too: a power loss keeps a later file's
        // rename only with the earlier ones'.
        syncFolderOf(staged.targetPath);
    }
    if (m_beforeRename)
        m_beforeRename(m_staged.size());
    // Every file is in place: the kept ones go.
    for (auto &staged : m_staged) {
        staged->dropKept();
        staged->file.close();
    }
    return true;
}

void AtomicFile::Together::putBack(std::size_t failed)
{
    // Newest first: each file is as it was before the save.
    for (std::size_t i = failed + 1; i-- > 0;) {
        Staged &staged = *m_staged[i];
        const QString target = QFile::decodeName(staged.targetPath);
        if (staged.replaced && !staged.holdsOwnFile()) {
            // Another save has put its own file there since: that one stays.
            m_error += QLatin1Char('\n')
                + QCoreApplication::translate("AtomicFile", "The earlier %1 was not put back: another program has "
                                                            "replaced it since.")
                      .arg(target);
        } else if (staged.replaced && !staged.keptPath.isEmpty()) {
            if (::rename(staged.keptPath.constData(), staged.targetPath.constData()) == 0) {
                staged.keptPath.clear();
                syncFolderOf(staged.targetPath);
            } else {
                // Left under its kept name, which the next save of the file
                // takes for a killed save's temporary: the user hears of it.
                m_error += QLatin1Char('\n')
                    + QCoreApplication::translate("AtomicFile", "The earlier %1 could not be put back (it is in %2): %3")
                          .arg(target, QFile::decodeName(staged.keptPath), systemError(errno));
                staged.keptPath.clear();
            }
        } else if (staged.replaced) {
            // A file that did not exist before the save.
            ::unlink(staged.targetPath.constData());
            syncFolderOf(staged.targetPath);
        }
        // Whatever is still kept is not needed (its own name never left it).
        staged.dropKept();
        staged.replaced = false;
        if (staged.file.isOpen())
            dropUnused(staged.file);
    }
    for (std::size_t i = failed + 1; i < m_staged.size(); ++i)
        dropUnused(m_staged[i]->file);
}

QString AtomicFile::Together::errorString() const
{
    return m_error;
}

QString AtomicFile::Together::failedFile() const
{
    return m_failedFile;
}

bool AtomicFile::write(const QString &fileName, const QByteArray &bytes, QString *error)
{
    Together save;
    if (save.stage(fileName, bytes) && save.commit())
        return true;
    return fail(error, save.errorString());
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
    // Where the file itself is missing, a temporary beside it may be all
    // that is left of it: nothing is taken then.
    struct stat file {};
    if (::stat(QFile::encodeName(target).constData(), &file) != 0)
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
