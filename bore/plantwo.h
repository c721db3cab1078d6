/*
 * Declares the wizard's second page as a QWidget that also inherits its generated form, with slots
 * for Cancel, Next, updateProductBend, updatePipeBend and useProductParams.
 */
#pragma once
// Form: second page of the bore-planning wizard, the path parameters.

#include <QWidget>

#include "ui_plantwo.h"

class PlanTwo : public QWidget, public Ui::PlanTwo
{
    Q_OBJECT

public:
    explicit PlanTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~PlanTwo() override;

public slots:
    virtual void onCancel();
    virtual void onNext();
    virtual void updateProductBend(int);
    virtual void updatePipeBend(int);
    virtual void useProductParams(bool);

protected slots:
    virtual void languageChange();
};
