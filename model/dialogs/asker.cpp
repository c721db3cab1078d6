/*
 * Holds the asker in place as one process-wide pointer, with a static default that shows Qt's own
 * message boxes, file dialogs, dialogs and menus.
 */
#include "asker.h"

#include <QDialog>
#include <QMenu>
#include <QPoint>
#include <QPointer>

namespace {
// Not owned here; the installer keeps it alive and puts the previous one back.
Asker *installed = nullptr;
}

Asker::~Asker()
{
    // An asker destroyed while installed clears the slot, so user() falls back to the default and
    // never answers a dead object.
    if (installed == this)
        installed = nullptr;
}

Asker &Asker::user()
{
    // Built on first use and lives until exit.
    static Asker qtDialogs;
    return installed ? *installed : qtDialogs;
}

Asker *Asker::install(Asker *asker)
{
    Asker *previous = installed;
    // Nothing is stacked here; restoring relies on the caller keeping the returned pointer.
    installed = asker;
    return previous;
}

void Asker::tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton Asker::ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                       const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.exec();
    // A box closed without a button (Escape with no escape button) answers NoButton.
    QAbstractButton *clicked = box.clickedButton();
    // Otherwise the clicked button is mapped back to its standard button.
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

QString Asker::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString Asker::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

int Asker::run(QDialog *dialog)
{
    // A null dialog answers Rejected, as if cancelled.
    return dialog ? dialog->exec() : int(QDialog::Rejected);
}

QAction *Asker::popup(QMenu *menu, const QPoint &at)
{
    // A null menu answers no choice.
    return menu ? menu->exec(at) : nullptr;
}
