#pragma once
// The water obstacle layer: type code 9, its own icon and colour.

#include "obstlayeritem.h"

class WaterLayerItem : public ObstLayerItem {
    Q_OBJECT
public:
    explicit WaterLayerItem(QTreeWidget *list);
    ~WaterLayerItem() override;
};
