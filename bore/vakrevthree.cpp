/*
 * Keeps the backup choice in three fields the wizard reads back: whether to save, the file name,
 * and whether that file is to be replaced. The check box drives the flag and enables the name and
 * Browse. setBackupFilename records a name with replacement off, and Browse goes through it before
 * setting replacement from whether the file already existed.
 */
#include "vakrevthree.h"
#include "asker.h"
#include "startfolder.h"

#include <QFileInfo>

VakRevThree::VakRevThree(QWidget *parent, const char *name, Qt::WindowFlags f)
    : RevThree(parent, name, f)
{
    // clicked fires on user clicks, not on setChecked, so setSaveBackup has to call
    // onClickedSaveAs itself.
    connect(chkSaveAs, &QCheckBox::clicked, this, [this] { onClickedSaveAs(); });
}

VakRevThree::~VakRevThree() = default;

void VakRevThree::setSaveBackup(bool on)
{
    chkSaveAs->setChecked(on);
    // The flag, the name label and Browse follow the box, so what the page
    // shows is what the wizard does.
    onClickedSaveAs();
}

void VakRevThree::setBackupFilename(const QString &name)
{
    backupFilename = name;
    replaceBackup = false;
    fnSaveAs->setText(name);
}

void VakRevThree::onClickedSaveAs()
{
    saveBackup = chkSaveAs->isChecked();
    fnSaveAs->setEnabled(saveBackup);
    btnSave->setEnabled(saveBackup);
}

void VakRevThree::onChooseBackupFilename()
{
    for (;;) {
        // Starts at the name proposed, beside the job.
        const QString proposed = fnSaveAs->text();
        QString name = Asker::user().saveFileName(this, QString(),
                                                  proposed.isEmpty() ? StartFolder::path() : proposed,
                                                  tr("Vakmar file (*.vak)"), nullptr, QFileDialog::DontConfirmOverwrite);
        // An empty answer leaves the name and both flags as they were.
        if (name.isEmpty())
            return;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // A name not ending in exactly "vak" after its last dot gets the suffix: "site" becomes
        // "site.vak" and "site.txt" becomes "site.txt.vak".
        if (dot < 0 || name.mid(dot + 1) != QLatin1String("vak"))
            name += QStringLiteral(".vak");
        const bool exists = QFileInfo::exists(name);
        if (exists) {
            const bool overwrite = Asker::user().ask(this, QMessageBox::Warning, tr("Vakmar Warning"),
                                                     tr("%1\nexists... Overwrite?\n").arg(name),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
            if (!overwrite)
                continue;
        }
        setBackupFilename(name);
        // This must come after setBackupFilename, which clears replaceBackup; it ends up true only
        // after a Yes for an existing file.
        replaceBackup = exists;
        return;
    }
}

void VakRevThree::onCancel()
{
    emit requestCancel();
}

void VakRevThree::onNext()
{
    emit requestNext();
}

void VakRevThree::onPrev()
{
    emit requestPrev();
}
