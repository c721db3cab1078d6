#pragma once
// Form: one located point of an obstacle layer (away, lateral, depth below
// the ground).

#include <QDialog>
#include "ui_obstedit.h"

class ObstEdit : public QDialog, public Ui::ObstEdit {
    Q_OBJECT
public:
    explicit ObstEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});
    ~ObstEdit() override;

public slots:
    virtual void init();
    virtual void setAway(int mm);
    virtual void setElevation(int mm);
    virtual void setLateral(int mm);
    virtual void updateValues(QWidget *widget);

protected:
    virtual void languageChange();
};
