/*
 * Declares the plan-point dialog as a QDialog that also inherits its generated form, so the form's
 * widgets are its own members; the set slots take whole numbers, named as grade for pitch and yaw
 * and as millimetres for the positions.
 */
#pragma once
// Form: one plan point (away, lateral, depth, pitch and yaw).

#include <QDialog>

#include "ui_planedit.h"

class PlanEdit : public QDialog, public Ui::PlanEdit
{
    Q_OBJECT

public:
    explicit PlanEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~PlanEdit() override;

public slots:
    virtual void init();
    virtual void setPitch(int grade);
    virtual void setYaw(int grade);
    virtual void setAway(int mm);
    virtual void setDepth(int mm);
    virtual void setLateral(int mm);

protected slots:
    virtual void languageChange();
};
