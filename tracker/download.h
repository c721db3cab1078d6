#pragma once
// Form: the download wizard's frame (the pages are added by the implementation).

#include <QDialog>

#include "ui_download.h"

class Download : public QDialog, public Ui::Download {
    Q_OBJECT
public:
    explicit Download(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});
    ~Download() override;

protected:
    virtual void languageChange();
};
