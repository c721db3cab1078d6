#pragma once
// The map grid's properties dialog. The caller fills in the current spacing
// with setSize() and, after OK, reads the new one from gridSize (millimetres).

#include "gridprops.h"

class VakPreferences;

class VakGridProps : public GridProps
{
    Q_OBJECT

public:
    explicit VakGridProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags f = {});
    ~VakGridProps() override;

    // The spacing shown, in millimetres.
    int getSize() const;

public slots:
    void init() override;
    void setSize(int mm) override;

private:
    void applyUnits();

    VakPreferences *prefs = nullptr;
};
