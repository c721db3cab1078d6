#pragma once
// Form: the topography layer's properties (name, visibility, reference bearing).

#include <QDialog>
#include "ui_topoprops.h"

class TopoProps : public QDialog, public Ui::TopoProps {
    Q_OBJECT
public:
    explicit TopoProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~TopoProps() override;

protected:
    virtual void languageChange();
};
