#pragma once
// The dialog that asks which kind of layer to add. Its rows are the type codes
// 0..9 of the kinds a user may add; topography and plan are never offered
// (every job holds exactly one of each).

#include "newlayer.h"

class VakNewLayer : public NewLayer {
    Q_OBJECT

public:
    explicit VakNewLayer(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});

    // The type code of the chosen kind (the current row), -1 when none.
    int layerType() const;

public slots:
    // OK is enabled exactly while a row is current.
    void verify() override;
};
