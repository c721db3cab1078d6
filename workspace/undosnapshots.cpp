#include "undosnapshots.h"

#include "asker.h"
#include "jobpaths.h"
#include "tmpfile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {
// The texts are the main window's, with its translations.
struct GuiText {
    Q_DECLARE_TR_FUNCTIONS(GUI)
};
} // namespace

UndoSnapshots::UndoSnapshots(QWidget *w, const QString &c)
    : QObject(w)
    , window(w)
    , caption(c)
{
    catchUpTimer = new QTimer(this);
    catchUpTimer->setSingleShot(true);
    catchUpTimer->setInterval(0);
    connect(catchUpTimer, &QTimer::timeout, this, &UndoSnapshots::catchUpNow);
}

UndoSnapshots::~UndoSnapshots() = default;

QStringList UndoSnapshots::names() const
{
    QStringList list;
    for (const auto &s : steps)
        list << s->getFileName();
    return list;
}

bool UndoSnapshots::take(const QString &jobFile, const Writer &write)
{
    // A snapshot never takes the place of a file that is there already.
    int n = count();
    while (JobPaths::taken(jobFile + QLatin1Char('.') + QString::number(n)))
        ++n;
    auto snapshot = std::make_unique<TmpFile>(jobFile, n);
    QString reason;
    if (!write(snapshot->getFileName(), &reason)) {
        emit statusMessage(GuiText::tr("Could not save the undo step %1: %2")
                               .arg(snapshot->getFileName(), reason),
                           0);
        if (!failureTold) {
            failureTold = true;
            Asker::user().tell(window, QMessageBox::Critical, caption,
                               GuiText::tr("Could not save the undo step %1:\n%2\n\nThe job "
                                                                  "stays open; this change cannot be undone.")
                                   .arg(snapshot->getFileName(), reason));
        }
        return false;
    }
    failureTold = false;
    steps.push_back(std::move(snapshot));
    return true;
}

void UndoSnapshots::undo(const Reader &read)
{
    if (steps.empty())
        return;
    // Off the stack now; its file goes when this returns, read or not.
    const std::unique_ptr<TmpFile> snapshot = std::move(steps.back());
    steps.pop_back();
    if (!QFileInfo(snapshot->getFileName()).isFile())
        throw GuiText::tr("The undo step's file has gone");
    read(snapshot->getFileName());
}

void UndoSnapshots::clear()
{
    steps.clear();    // each snapshot takes its file with it
}

QString UndoSnapshots::unusedBackupName(const QString &jobFile, const QString &base) const
{
    const QFileInfo info(jobFile);
    const QString file = info.fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString(QLatin1String(""));
    const QString folder = jobFile.left(jobFile.size() - file.size());
    for (int k = 1; k < 1000000; ++k) {
        const QString candidate = folder + file.left(dot) + base + QString::number(k) + file.mid(dot);
        // saveBackup appends ".vak" when the job file has another extension.
        if (!JobPaths::taken(candidate)
            && !JobPaths::taken(JobPaths::withExtension(candidate, QStringLiteral("vak"))))
            return candidate;
    }
    return QString(QLatin1String(""));
}

void UndoSnapshots::saveBackup(const QString &jobFile, QString &name, bool replace, const Writer &write)
{
    if (name.isEmpty())
        return;
    const QString given = name;
    name = JobPaths::withExtension(name, QStringLiteral("vak"));
    // A backup replaces a file only when the user agreed to replace that
    // very file; otherwise the caller sees an empty name.
    if (JobPaths::taken(name) && !(replace && name == given)) {
        emit statusMessage(GuiText::tr("Could not save %1: %2").arg(name, GuiText::tr("the file exists")), 0);
        name.clear();
        return;
    }
    // Nor does it take the place of the job's own file or an undo step,
    // which the next save or undo would overwrite or remove.
    bool ownFile = JobPaths::same(name, jobFile);
    for (const auto &s : steps)
        ownFile = ownFile || JobPaths::same(name, s->getFileName());
    if (ownFile) {
        emit statusMessage(
            GuiText::tr("Could not save %1: %2").arg(name, GuiText::tr("the job itself is kept there")), 0);
        name.clear();
        return;
    }
    emit statusMessage(GuiText::tr("Saving:") + name, 0);
    QString reason;
    if (!write(name, &reason)) {
        emit statusMessage(GuiText::tr("Could not save %1: %2").arg(name, reason), 0);
        name.clear();
        return;
    }
    emit statusMessage(GuiText::tr("Ready"), 2000);
}

void UndoSnapshots::armCatchUp()
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isModal() && w->isVisible())
            open << w;
    if (catchUpTimer->isActive()) {
        // A write is waiting already: only the windows open at every change
        // since then may be up when it is made.
        catchUpModals.removeIf([&open](const QPointer<QWidget> &w) { return !w || !open.contains(w.data()); });
    } else {
        catchUpModals.clear();
        for (QWidget *w : open)
            catchUpModals << w;
    }
    catchUpTimer->start(0);
}

void UndoSnapshots::cancelCatchUp()
{
    catchUpTimer->stop();
}

void UndoSnapshots::catchUpNow()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && !catchUpModals.contains(modal)) {
        catchUpTimer->start(CatchUpRetry);
        return;
    }
    catchUpModals.clear();
    emit catchUp();
}
