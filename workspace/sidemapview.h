#pragma once
// The screen preview of the side view: its report page with the picture
// "profilemap.png" (MapPageView).

#include "mappageview.h"

class SideMapView : public MapPageView
{
    Q_OBJECT

public:
    explicit SideMapView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~SideMapView() override;
};
