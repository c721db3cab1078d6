#include "vakchooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace {

QString jobFilter()
{
    return VakChooser::tr("Vakmar file (*.vak)");
}

QString runSaveDialog(QWidget *parent)
{
    // The chooser asks its own question after ".vak" has been added, so the
    // dialog's own question (about the name as typed) is left out.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), jobFilter(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString runOpenDialog(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QDir::current().absoluteFilePath(QStringLiteral("data")),
                                        jobFilter());
}

QMessageBox::StandardButton runOverwriteQuestion(QWidget *parent, const QString &fileName)
{
    auto box = VakChooser::overwriteQuestion(parent, fileName);
    box->exec();
    return box->standardButton(box->clickedButton());
}

} // namespace

VakChooser::VakChooser(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : Chooser(parent, name, modal, f),
      askNewFileName(runSaveDialog),
      askOpenFileName(runOpenDialog),
      askOverwrite(runOverwriteQuestion)
{
    setMinimumSize(480, 320);
}

VakChooser::~VakChooser() = default;

QString VakChooser::getChosenFile() const
{
    return chosenFile;
}

bool VakChooser::getIsNew() const
{
    return isNew;
}

bool VakChooser::getUseTemplate() const
{
    return useTemplate;
}

std::unique_ptr<QMessageBox> VakChooser::overwriteQuestion(QWidget *parent, const QString &fileName)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, tr("Vakmar Warning"),
                                             tr("%1\nexists... Overwrite?\n").arg(fileName),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    // A file name is shown as it is, never taken for markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Yes)->setText(tr("&Yes"));
    box->button(QMessageBox::No)->setText(tr("&No"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

void VakChooser::selectNewFileName()
{
    for (;;) {
        chosenFile = askNewFileName(this);
        if (chosenFile.isEmpty())
            return;
        if (QFileInfo(chosenFile).suffix() != QLatin1String("vak"))
            chosenFile += QStringLiteral(".vak");
        // Asked about the name that will be written, with the extension added.
        if (!QFile::exists(chosenFile)) {
            isNew = true;
            break;
        }
        const QMessageBox::StandardButton answer = askOverwrite(this, chosenFile);
        if (answer == QMessageBox::Yes) {
            isNew = true;
            break;
        }
        if (answer == QMessageBox::No)
            isNew = false;
    }
    accept();
}

void VakChooser::selectOpenFileName()
{
    const QString name = askOpenFileName(this);
    if (name.isEmpty())
        return;
    chosenFile = name;
    isNew = false;
    accept();
}
