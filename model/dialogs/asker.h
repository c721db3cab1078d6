#pragma once
// Everything the program asks of the user goes through the one asker in
// place: a message to acknowledge, a question with buttons, a file to open or
// to save, a modal dialog to run, a choice from a popup menu. This class shows
// Qt's own boxes and dialogs; a test puts a scripted asker in place instead,
// which answers from its script and fails on a question it was not told of.
//
//   Asker::user().tell(this, QMessageBox::Warning, tr("Save"), text);
//   if (Asker::user().run(&dialog) == QDialog::Accepted) ...
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

class Asker {
public:
    Asker() = default;
    virtual ~Asker();
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    // The asker in place (Qt's dialogs unless another was installed).
    static Asker &user();
    // Puts `asker` in place (nullptr: Qt's dialogs again); answers the one it
    // replaces, which the caller puts back when done.
    static Asker *install(Asker *asker);

    // The texts of both kinds of message box are plain text: a file name or a
    // reason that looks like markup is shown as it is written.
    // A message box with only an OK button.
    virtual void tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text);
    // A message box with these buttons; the button chosen. `defaultButton`
    // answers Return; Escape (or closing the box) answers the escape button
    // Qt picks (No or Cancel when offered).
    virtual QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A file to read; empty when cancelled. `filter` lists the choices with
    // ";;" between them; `selectedFilter`, when given, gets the one chosen.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr,
                                 QFileDialog::Options options = {});
    // A file to write; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr,
                                 QFileDialog::Options options = {});
    // Runs a modal dialog the caller built (a form of the program's own, a
    // print, colour or font dialog); its result, QDialog::Accepted or Rejected.
    virtual int run(QDialog *dialog);
    // Shows a popup menu at `at` (global position); the entry chosen, or
    // nullptr when the menu was closed without a choice.
    virtual QAction *popup(QMenu *menu, const QPoint &at);
};
