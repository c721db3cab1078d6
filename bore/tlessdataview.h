#pragma once
// Pipe view form: a drill pipe's values as a small HTML page.

#include <QDialog>

#include "ui_tlessdataview.h"

class TLessDataView : public QDialog, public Ui::TLessDataView {
    Q_OBJECT
public:
    explicit TLessDataView(QWidget *parent = nullptr, const char *name = nullptr,
                           bool modal = false, Qt::WindowFlags f = {});
    ~TLessDataView() override;

public slots:
    virtual void createReport();

protected slots:
    virtual void languageChange();
};
