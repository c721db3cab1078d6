/*
 * Declares the dialog class around the generated units form: a name and modality at construction,
 * and retranslation on a language change.
 */
#pragma once
// Units form: length units and precision.

#include <QDialog>

#include "ui_unitssettings.h"

class UnitsSettings : public QDialog, public Ui::UnitsSettings {
    Q_OBJECT
public:
    explicit UnitsSettings(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                           Qt::WindowFlags f = {});
    ~UnitsSettings() override;

protected slots:
    virtual void languageChange();
};
