#pragma once
// Form: first page of the entry-reversing wizard, whether the job can be reversed.

#include <QWidget>

#include "ui_revone.h"

class RevOne : public QWidget, public Ui::RevOne
{
    Q_OBJECT

public:
    explicit RevOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~RevOne() override;

public slots:
    virtual void onCancel();
    virtual void onNext();

protected slots:
    virtual void languageChange();

private:
    void showPicture();
};
