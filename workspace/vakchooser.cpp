#include "vakchooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "asker.h"

namespace {

QString jobFilter()
{
    return VakChooser::tr("Vakmar file (*.vak)");
}

} // namespace

VakChooser::VakChooser(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : Chooser(parent, name, modal, f)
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

std::unique_ptr<QMessageBox> VakChooser::overwriteQuestion(QWidget *parent, const QString &fileName,
                                                           const QString &other)
{
    const QString text = other.isEmpty() ? tr("%1\nexists... Overwrite?\n").arg(fileName)
                                         : tr("%1\nand\n%2\nexist... Overwrite both?\n").arg(fileName, other);
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, tr("Vakmar Warning"), text,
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
        // The chooser asks its own question after ".vak" has been added, so the
        // dialog's own question (about the name as typed) is left out.
        chosenFile = Asker::user().saveFileName(this, QString(), QString(), jobFilter(), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
        if (chosenFile.isEmpty())
            return;
        if (QFileInfo(chosenFile).suffix() != QLatin1String("vak"))
            chosenFile += QStringLiteral(".vak");
        // Asked about the name that will be written, with the extension added.
        if (!QFile::exists(chosenFile)) {
            isNew = true;
            break;
        }
        // Yes, No, or no button at all for a box closed without an answer.
        const auto box = overwriteQuestion(this, chosenFile);
        Asker::user().run(box.get());
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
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
    const QString name = Asker::user().openFileName(
        this, QString(), QDir::current().absoluteFilePath(QStringLiteral("data")), jobFilter());
    if (name.isEmpty())
        return;
    chosenFile = name;
    isNew = false;
    accept();
}
