#pragma once
// The new-layer dialog as laid out: a list of layer kinds with OK and Cancel.
// VakNewLayer fills the list and decides when OK may be pressed.

#include "ui_newlayer.h"

#include <QDialog>

class NewLayer : public QDialog, public Ui::NewLayer {
    Q_OBJECT

public:
    explicit NewLayer(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~NewLayer() override;

public slots:
    virtual void verify();
};
