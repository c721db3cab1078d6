#pragma once
// Form: the bore-planning wizard dialog; its pages sit on a stack the
// implementation puts into the layout.

#include <QDialog>

#include "ui_planner.h"

class Planner : public QDialog, public Ui::Planner
{
    Q_OBJECT

public:
    explicit Planner(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false, Qt::WindowFlags f = {});
    ~Planner() override;

public slots:
    virtual void processCancel();
    virtual void processAccept();
    virtual void processPageOne();
    virtual void processPageTwo();
    virtual void processPageThree();

protected slots:
    virtual void languageChange();
};
