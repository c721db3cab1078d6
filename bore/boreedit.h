#pragma once
// Pipe editor form: depth, pitch, yaw and length of a drill pipe, the walkover
// and manual-locate checks, and away and lateral for a pipe located by hand.

#include <QDialog>

#include "ui_boreedit.h"

class BoreEdit : public QDialog, public Ui::BoreEdit {
    Q_OBJECT
public:
    explicit BoreEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~BoreEdit() override;

public slots:
    virtual void init();
    virtual void setAway(int mm);
    virtual void setElevation(int mm);
    virtual void setLateral(int mm);
    virtual void updateValues(QWidget *w);

protected slots:
    virtual void languageChange();
};
