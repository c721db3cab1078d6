#pragma once
// The screen preview of the top view: its report page with the view's
// picture; Print accepts it (the caller then prints the visible map), and
// publishing saves the page and "basemap.png" beside it.

#include "reportview.h"

class BaseMapView : public ReportView
{
    Q_OBJECT

public:
    explicit BaseMapView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                Qt::WindowFlags f = {});
    ~BaseMapView() override;

    QString html() const { return shownHtml; }

public slots:
    void setText(QString html) override;
    void print() override;
    void publish() override;

private:
    QString shownHtml;
};
