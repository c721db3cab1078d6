#pragma once
// The sewer obstacle layer: type code 8, its own icon and colour.

#include "obstlayeritem.h"

class SewerLayerItem : public ObstLayerItem {
    Q_OBJECT
public:
    explicit SewerLayerItem(QTreeWidget *list);
    ~SewerLayerItem() override;
};
