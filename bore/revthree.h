#pragma once
// Form: third page of the entry-reversing wizard, the backup of the original.

#include <QWidget>

#include "ui_revthree.h"

class RevThree : public QWidget, public Ui::RevThree
{
    Q_OBJECT

public:
    explicit RevThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~RevThree() override;

public slots:
    virtual void onCancel();
    virtual void onNext();
    virtual void onClickedSaveAs();
    virtual void onChooseBackupFilename();

protected slots:
    virtual void languageChange();
};
