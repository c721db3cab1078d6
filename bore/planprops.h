#pragma once
// Plan layer properties form: layer name, visibility and automatic punch-out.

#include <QDialog>

#include "ui_planprops.h"

class PlanProps : public QDialog, public Ui::PlanProps
{
    Q_OBJECT

public:
    explicit PlanProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags f = {});
    ~PlanProps() override;

protected slots:
    virtual void languageChange();
};
