#pragma once
// The electric obstacle layer: type code 6, its own icon and colour.

#include "obstlayeritem.h"

class ElecLayerItem : public ObstLayerItem {
    Q_OBJECT
public:
    explicit ElecLayerItem(QTreeWidget *list);
    ~ElecLayerItem() override;
};
