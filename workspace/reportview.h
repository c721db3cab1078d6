#pragma once
// Form of the report window: a tool bar with "Save As HTML" and "Print", the
// report text and a Done button.

#include <QDialog>

#include "ui_reportview.h"

class ReportView : public QDialog, public Ui::ReportView
{
    Q_OBJECT

public:
    explicit ReportView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                        Qt::WindowFlags f = {});
    ~ReportView() override;

public slots:
    virtual void setText(QString html);
    virtual void print();
    virtual void publish();

protected slots:
    virtual void languageChange();
};
