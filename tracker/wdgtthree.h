/*
 * Declares the form class of the wizard's third page; its Continue, Cancel and language refresh
 * are virtual so that a page class can override them.
 */
#pragma once
// Form: a page of the download wizard.

#include <QWidget>

#include "ui_wdgtthree.h"

class wdgtThree : public QWidget, public Ui::wdgtThree {
    Q_OBJECT
public:
    explicit wdgtThree(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~wdgtThree() override;

public slots:
    virtual void onContinue();
    virtual void onCancel();

protected:
    virtual void languageChange();
};
