#pragma once
// About box form: the product and version text and an OK button.

#include <QDialog>

#include "ui_about.h"

class About : public QDialog, public Ui::About
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                   Qt::WindowFlags f = {});
    ~About() override;

protected slots:
    virtual void languageChange();
};
