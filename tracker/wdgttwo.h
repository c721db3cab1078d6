/*
 * Declares a wizard page widget that uses its generated form, with continue and cancel slots and a
 * hook that translates the page again.
 */
#pragma once
// Form: a page of the download wizard.

#include <QWidget>

#include "ui_wdgttwo.h"

class wdgtTwo : public QWidget, public Ui::wdgtTwo {
    Q_OBJECT
public:
    explicit wdgtTwo(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~wdgtTwo() override;

public slots:
    virtual void onContinue();
    virtual void onCancel();

protected:
    virtual void languageChange();
};
