#pragma once
// One surveyed point of the ground surface: a plain point record whose edit
// operations open the topography point dialog.

#include "vakdata.h"

class TopoData : public VakData {
public:
    TopoData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    ~TopoData() override;

    // The point dialog on the point's own values, each rounded to whole millimetres.
    bool editItem() override;
    // Away and lateral from a top-view point (truncated to millimetres), the
    // point's own elevation.
    bool editBase(double away, double lateral) override;
    // Away and elevation from a side-view point (rounded to millimetres), the
    // point's own lateral.
    bool editProfile(double away, double elevation) override;

private:
    // Runs the dialog on the given millimetres; on OK takes its three values.
    bool runDialog(int awayMm, int lateralMm, int elevationMm);
};
