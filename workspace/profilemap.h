#pragma once
// The side view: away across the screen, elevation up it. Its first paint
// lets the map view (its parent) publish the zoom percentage.

#include "vakmapframe.h"

class ProfileMap : public VakMapFrame
{
    Q_OBJECT

public:
    explicit ProfileMap(QWidget *parent = nullptr, const char *name = nullptr);
    ~ProfileMap() override;
};
