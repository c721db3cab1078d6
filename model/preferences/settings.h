#pragma once
// Settings form: language, font, length units, precision, date and time order.

#include <QDialog>

#include "ui_settings.h"

class Settings : public QDialog, public Ui::Settings {
    Q_OBJECT
public:
    explicit Settings(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~Settings() override;

public slots:
    virtual void changeFont();

protected slots:
    virtual void languageChange();
};
