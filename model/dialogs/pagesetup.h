#pragma once
// Page-setup form: orientation and page size. The caller fills the page-size list.

#include <QDialog>

#include "ui_pagesetup.h"

class PageSetup : public QDialog, public Ui::PageSetup {
    Q_OBJECT
public:
    explicit PageSetup(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags f = {});
    ~PageSetup() override;

protected slots:
    virtual void languageChange();
};
