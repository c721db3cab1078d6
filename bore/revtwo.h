#pragma once
// Form: second page of the entry-reversing wizard, the pitches after reversal.

#include <QWidget>

#include "ui_revtwo.h"

class RevTwo : public QWidget, public Ui::RevTwo
{
    Q_OBJECT

public:
    explicit RevTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~RevTwo() override;

public slots:
    virtual void onCancel();
    virtual void onNext();
    virtual void updateEntryAngle(int);

protected slots:
    virtual void languageChange();
};
