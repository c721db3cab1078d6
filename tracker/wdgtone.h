/*
 * Declares the form class of the wizard's first page; its Continue and Cancel slots and its
 * language refresh are virtual for subclasses to override.
 */
#pragma once
// Form: a page of the download wizard.

#include <QWidget>

#include "ui_wdgtone.h"

class wdgtOne : public QWidget, public Ui::wdgtOne {
    Q_OBJECT
public:
    explicit wdgtOne(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~wdgtOne() override;

public slots:
    virtual void onContinue();
    virtual void onCancel();

protected:
    virtual void languageChange();
};
