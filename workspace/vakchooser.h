#pragma once
// The job chooser: the user names a new job file or picks an existing one.
//
// The file names and the question before an existing file is replaced are
// asked through the asker in place, with the chooser as parent.

#include <QMessageBox>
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
    // and the answer to Escape. Built here and run as a dialog through the asker
    // (so that its own button texts, plain text and escape button stay). With
    // `other`, one question names both files, and Yes replaces both.
    static std::unique_ptr<QMessageBox> overwriteQuestion(QWidget *parent, const QString &fileName,
                                                          const QString &other = QString());

public slots:
    void selectNewFileName() override;
    void selectOpenFileName() override;

private:
    bool useTemplate = true;
    QString chosenFile;
    bool isNew = false;
};
