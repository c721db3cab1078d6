#pragma once
// Form of the layer toolbox: a sunken frame holding the layer list with the
// columns "Name", "Visible" and "Connected".

#include <QWidget>

#include "ui_toolbox.h"

class Toolbox : public QWidget, public Ui::Toolbox
{
    Q_OBJECT

public:
    explicit Toolbox(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~Toolbox() override;

public slots:
    virtual void toggleListLayer();

protected slots:
    virtual void languageChange();
};
