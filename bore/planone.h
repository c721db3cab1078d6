#pragma once
// Form: first page of the bore-planning wizard, the choice of method.

#include <QWidget>

#include "ui_planone.h"

class PlanOne : public QWidget, public Ui::PlanOne
{
    Q_OBJECT

public:
    explicit PlanOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~PlanOne() override;

public slots:
    virtual void onCancel();
    virtual void onNext();

    // "Plan a " and the label of the given tab; empty for none.
    virtual void onTab(QWidget *page);

protected slots:
    virtual void languageChange();

private:
    void showPictures();
};
