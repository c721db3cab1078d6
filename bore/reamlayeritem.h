#pragma once
// The backream layer's row in the layer list, and the concrete backream
// object.

#include "pipelayeritem.h"
#include "reamdoc.h"

class QTreeWidget;

class ReamLayerItem : public PipeLayerItem<ReamDoc> {
    Q_OBJECT
public:
    explicit ReamLayerItem(QTreeWidget *list);
    ~ReamLayerItem() override;

    // The properties dialog; false when cancelled.
    bool editProperties() override;
};
