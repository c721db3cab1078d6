#pragma once
// Replaces a file whole or not at all: the bytes go to a temporary file beside
// the target ("job.vak.vaksave-" and six letters or digits), every write is
// checked and flushed to disk, and only then is the temporary renamed over the
// old file. A crash, a kill or a full disk part-way leaves the old file exactly
// as it was.
//
// QSaveFile is not used: its commit() can report success (and replace the old
// file) when the last buffered write failed, and the temporary a killed save
// leaves could not be told from a file of the user's. Here a save holds a lock
// on its temporary while it writes, and the next save of the same file removes
// the temporaries that no live save holds. Where the file system keeps no
// locks (NFS without a lock manager, say), saves still go through and leave
// no file of their own behind; only the clean-up after killed saves waits for
// a save where the locks work.
//
// A link is followed to the end of its chain (a link to a link to the file):
// the file it ends at is replaced with the same permissions, and every link
// stays a link.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

class AtomicFile {
public:
    // Writes bytes as the whole new content of fileName. On failure returns
    // false, leaves the old file untouched and puts a readable reason in *error.
    static bool write(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

    // Lets produce write into a device (a stream over it, say) and commits what
    // it wrote only when produce returns true and every write reached the disk.
    static bool write(const QString &fileName, const std::function<bool(QIODevice *)> &produce,
                      QString *error = nullptr);

    // Files replaced together, all of them or none (a page and the picture it
    // shows, say). Each is staged first: written whole to its temporary,
    // flushed and checked, with nothing on disk replaced. commit() then puts
    // them in place in the order staged, one rename each, and syncs the
    // folder after each, so that they reach the disk in that order too. When
    // one cannot be put in place, the ones already replaced are put back (the
    // old bytes and permissions) and the ones that did not exist before are
    // removed; but only where the name still holds the file this save put
    // there: a file another save has put in place meanwhile stays, and the
    // failure says so. While the later ones are put in place, each file
    // replaced is kept under a temporary's name beside it: by a second link
    // to it, or, on a file system without links, by a copy of it. Its own
    // name holds it all the while, so at every instant each name holds its
    // old bytes or its new ones, whole. What was staged and not committed is
    // removed when the object goes.
    //
    // A kill (or a power loss) between the renames leaves the files put in
    // place before it new and the ones after it old, each whole: a new
    // picture beside the old page, say; so a page is staged after its picture.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together &) = delete;
        Together &operator=(const Together &) = delete;

        // Stages bytes as the whole new content of fileName. False when it
        // cannot be (nothing on disk changed): the save then commits nothing.
        bool stage(const QString &fileName, const QByteArray &bytes);
        // Replaces every staged file, or none (above); false when one could
        // not be put in place or a staging failed.
        bool commit();
        // Why the save failed, and the file (as given) it failed on.
        QString errorString() const;
        QString failedFile() const;

        // For tests: called just before each file is renamed into place (its
        // index in the order staged, the old file already kept) and once
        // more, with the number of files, when all are in place. An error
        // number other than 0 fails that rename as if the system had
        // answered so.
        void setBeforeRename(std::function<int(std::size_t)> hook);

    private:
        struct Staged;
        void putBack(std::size_t failed);
        std::vector<std::unique_ptr<Staged>> m_staged;
        std::function<int(std::size_t)> m_beforeRename;
        QString m_error, m_failedFile;
        bool m_failed = false;
    };

    // Removes the temporaries that saves of fileName killed part-way left
    // beside the file those saves replace (links followed, the folder as the
    // system reaches it), and nothing else; answers how many. Every write
    // does this first. While the file itself is missing nothing is removed:
    // a temporary may then be all that is left of it.
    static int removeStaleTemporaries(const QString &fileName);
};
