#pragma once
// One vertex of a line feature: a plain point record, edited with the
// position dialog.

#include "vakdata.h"

class LineData : public VakData {
public:
    LineData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    ~LineData() override;
};
