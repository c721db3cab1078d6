#pragma once
// The bore layer's row in the layer list, and the concrete bore object.

#include "boredoc.h"
#include "pipelayeritem.h"

class QTreeWidget;

class BoreLayerItem : public PipeLayerItem<BoreDoc> {
    Q_OBJECT
public:
    explicit BoreLayerItem(QTreeWidget *list);
    ~BoreLayerItem() override;

    // Coverage questions go to the toolbox as well.
    void initConnections(QObject *toolbox) override;
    // The properties dialog; false when cancelled.
    bool editProperties() override;
};
