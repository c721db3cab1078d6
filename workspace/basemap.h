#pragma once
// The top view: away across the screen, lateral down it.

#include "vakmapframe.h"

class BaseMap : public VakMapFrame
{
    Q_OBJECT

public:
    explicit BaseMap(QWidget *parent = nullptr, const char *name = nullptr);
    ~BaseMap() override;
};
