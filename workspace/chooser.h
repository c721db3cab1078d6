#pragma once
// Job chooser form: a short help text and the two buttons that pick a new or an
// existing job file.

#include <QDialog>

#include "ui_chooser.h"

class Chooser : public QDialog, public Ui::Chooser
{
    Q_OBJECT

public:
    explicit Chooser(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                     Qt::WindowFlags f = {});
    ~Chooser() override;

public slots:
    virtual void selectNewFileName();
    virtual void selectOpenFileName();

protected slots:
    virtual void languageChange();
};
