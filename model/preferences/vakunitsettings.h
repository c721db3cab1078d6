/*
 * The units dialog passes length units as a combo position and decimals as a spin value, set
 * before running and read after.
 */
#pragma once
// The units dialog: length units and decimals.

#include "unitssettings.h"

class VakUnitSettings : public UnitsSettings {
    Q_OBJECT
public:
    explicit VakUnitSettings(QWidget *parent = nullptr, const char *name = nullptr,
                             bool modal = false, Qt::WindowFlags f = {});
    ~VakUnitSettings() override;

    void setUnits(int units);
    int getUnits() const;
    void setPrecision(int decimals);
    int getPrecision() const;
};
