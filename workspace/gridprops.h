#pragma once
// Grid properties form: the spacing of the map grid.

#include <QDialog>

#include "ui_gridprops.h"

class GridProps : public QDialog, public Ui::GridProps
{
    Q_OBJECT

public:
    explicit GridProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags f = {});
    ~GridProps() override;

public slots:
    virtual void init();
    virtual void setSize(int mm);

protected slots:
    virtual void languageChange();
};
