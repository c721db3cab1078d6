#pragma once
// The gas obstacle layer: type code 7, its own icon and colour.

#include "obstlayeritem.h"

class GasLayerItem : public ObstLayerItem {
    Q_OBJECT
public:
    explicit GasLayerItem(QTreeWidget *list);
    ~GasLayerItem() override;
};
