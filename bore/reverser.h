#pragma once
// Form: the entry-reversing wizard dialog; its pages sit on a stack the
// implementation puts into the layout.

#include <QDialog>

#include "ui_reverser.h"

class Reverser : public QDialog, public Ui::Reverser
{
    Q_OBJECT

public:
    explicit Reverser(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false, Qt::WindowFlags f = {});
    ~Reverser() override;

public slots:
    virtual void processCancel();
    virtual void processAccept();
    virtual void processPageOne();
    virtual void processPageTwo();
    virtual void processPageThree();

protected slots:
    virtual void languageChange();
};
