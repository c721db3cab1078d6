#pragma once
// The communications obstacle layer: type code 5, its own icon and colour.

#include "obstlayeritem.h"

class CommLayerItem : public ObstLayerItem {
    Q_OBJECT
public:
    explicit CommLayerItem(QTreeWidget *list);
    ~CommLayerItem() override;
};
