#pragma once
// The screen preview of the side view: its report page with the view's
// picture; Print accepts it (the caller then prints the visible map), and
// publishing saves the page and "profilemap.png" beside it.

#include "reportview.h"

class SideMapView : public ReportView
{
    Q_OBJECT

public:
    explicit SideMapView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                Qt::WindowFlags f = {});
    ~SideMapView() override;

    QString html() const { return shownHtml; }

public slots:
    void setText(QString html) override;
    void print() override;
    void publish() override;

private:
    QString shownHtml;
};
