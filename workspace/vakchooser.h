#pragma once
// The job chooser: the user names a new job file or picks an existing one.
//
// The chooser asks through three replaceable functions (the file names and the
// question before an existing file is replaced); by default they run the real
// file dialogs and message box with the chooser as parent.

#include <QMessageBox>
#include <functional>
#include <memory>

#include "chooser.h"

class VakChooser : public Chooser
{
    Q_OBJECT

public:
    explicit VakChooser(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                        Qt::WindowFlags f = {});
    ~VakChooser() override;

    QString getChosenFile() const;
    // The chosen file is to be created as a new job (and replaces a file of that name).
    bool getIsNew() const;
    // A new job starts from the job template.
    bool getUseTemplate() const;

    // The question before an existing file is replaced: Yes and No, No the default
    // and the answer to Escape. Built here, run by askOverwrite.
    static std::unique_ptr<QMessageBox> overwriteQuestion(QWidget *parent, const QString &fileName);

    // A name for a new job file (empty when cancelled); nothing is checked or added yet.
    std::function<QString(QWidget *parent)> askNewFileName;
    // An existing job file (empty when cancelled).
    std::function<QString(QWidget *parent)> askOpenFileName;
    // Whether the existing file may be replaced: Yes, No, or anything else for
    // a box closed without an answer.
    std::function<QMessageBox::StandardButton(QWidget *parent, const QString &fileName)> askOverwrite;

public slots:
    void selectNewFileName() override;
    void selectOpenFileName() override;

private:
    bool useTemplate = true;
    QString chosenFile;
    bool isNew = false;
};
