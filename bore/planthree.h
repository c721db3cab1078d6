#pragma once
// Form: third page of the bore-planning wizard, the rig metrics.

#include <QWidget>

#include "ui_planthree.h"

class QTreeWidgetItem;

class PlanThree : public QWidget, public Ui::PlanThree
{
    Q_OBJECT

public:
    explicit PlanThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~PlanThree() override;

public slots:
    virtual void onCancel();
    virtual void onNext();
    virtual void initHDDSystem(QTreeWidgetItem *);

protected slots:
    virtual void languageChange();
};
