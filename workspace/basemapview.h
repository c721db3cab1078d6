#pragma once
// The screen preview of the top view: its report page with the picture
// "basemap.png" (MapPageView).

#include "mappageview.h"

class BaseMapView : public MapPageView
{
    Q_OBJECT

public:
    explicit BaseMapView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~BaseMapView() override;
};
