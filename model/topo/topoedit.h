#pragma once
// Form: one survey point of the topography layer (away, lateral, elevation).

#include <QDialog>
#include "ui_topoedit.h"

class TopoEdit : public QDialog, public Ui::TopoEdit {
    Q_OBJECT
public:
    explicit TopoEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});
    ~TopoEdit() override;

public slots:
    virtual void init();
    virtual void setAway(int mm);
    virtual void setElevation(int mm);
    virtual void setLateral(int mm);

protected:
    virtual void languageChange();
};
