#pragma once
// The undo steps of the open job: a stack of snapshot files next to the job
// file ("site.vak.0", "site.vak.1", ...), each the whole job as it was before
// a change. A change takes a snapshot; Undo reads the newest one back and
// removes it. Dropping a step removes its file, and a snapshot never takes the
// place of a file that is there already.
//
// A snapshot that cannot be written is shown in the status bar (statusMessage)
// and, once until a snapshot can be written again, in a box.
//
// Backups of the job (the copy a wizard keeps before it changes the job) are
// named and written here too: never in place of the job's own file, an undo
// step, or a file the user did not agree to replace.
//
// It also times the write of the job file that follows a change: the autosave
// that a change sends comes before the change, so the job file would hold the
// change only at the next periodic save, and a crash in between would lose it.
// Once the change has been made (the event loop is back), catchUp() asks the
// owner to write the job file again; several changes in a row make one write.
// A change made through a dialog is made only when the dialog has closed, but
// the timer fires inside the dialog's own event loop: while a modal window is
// up that was not there at the change, the write waits for it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;
class TmpFile;

class UndoSnapshots : public QObject
{
    Q_OBJECT

public:
    // How often a catch-up write held back by a modal window looks again.
    static constexpr int CatchUpRetry = 100;

    // Writes the whole job to fileName; false, with the reason, when it could not.
    using Writer = std::function<bool(const QString &fileName, QString *reason)>;
    // Reads the job back from fileName; throws when it cannot.
    using Reader = std::function<void(const QString &fileName)>;

    // window: the parent of the boxes, and of this object; caption: theirs.
    UndoSnapshots(QWidget *window, const QString &caption);
    ~UndoSnapshots() override;

    int count() const { return int(steps.size()); }
    bool isEmpty() const { return steps.empty(); }
    // The snapshot files, oldest first.
    QStringList names() const;

    // Takes a snapshot of the job before a change: `write` writes it to the
    // next free name after jobFile. False when it could not be written (the
    // user has been told); the stack is as it was then.
    bool take(const QString &jobFile, const Writer &write);
    // Undoes the last change: the newest snapshot comes off the stack and
    // `read` reads it back. Its file goes either way. Throws what `read`
    // throws, and when the snapshot's file has gone (it would read as an
    // empty job). Nothing happens when there is nothing to undo.
    void undo(const Reader &read);
    // Drops every undo step with its file.
    void clear();

    // A backup name next to jobFile that nothing is at: the job file's name
    // with base and a number (1, 2, ...) before its last extension
    // ("siteOriginal1.vak"). Empty (not null) when the job file has no extension.
    QString unusedBackupName(const QString &jobFile, const QString &base) const;
    // Writes the job with `write` to the backup `name` (".vak" appended when
    // it has another extension). An existing file is replaced only when
    // `replace` says the user agreed to replace that very file, never in
    // place of a name that ".vak" had to be appended to, the job's own file
    // (jobFile) or an undo step. When nothing was written name is cleared and
    // the status bar says why.
    void saveBackup(const QString &jobFile, QString &name, bool replace, const Writer &write);

    // Asks for the catch-up write once the change just announced has been made.
    void armCatchUp();
    // Drops a catch-up write that is waiting.
    void cancelCatchUp();

signals:
    // A line for the status bar, shown for timeout ms (0: until the next).
    void statusMessage(const QString &text, int timeout);
    // The job file is to be written again now.
    void catchUp();

private:
    void catchUpNow();

    QWidget *window = nullptr;
    QString caption;
    std::vector<std::unique_ptr<TmpFile>> steps;
    // A snapshot failure has been told in a box; cleared by the next good one.
    bool failureTold = false;
    QTimer *catchUpTimer = nullptr;
    // The modal windows that were open at the changes the catch-up write is
    // waiting for; any other modal window holds the write back.
    QList<QPointer<QWidget>> catchUpModals;
};
