#pragma once
// The line feature layer's row in the toolbox's layer list, which at the same
// time is the layer document.

#include "linedoc.h"
#include "vaklayeritem.h"

class FeatLayerItem : public LineDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit FeatLayerItem(QTreeWidget *list);
    ~FeatLayerItem() override;

    // The layer asks nothing of the toolbox and tells it nothing.
    void initConnections(QObject *toolbox) override;
    // The properties dialog: name, visibility, line width and colour. False
    // when cancelled.
    bool editProperties() override;

public slots:
    void updateLayerName();
    void updateVisibility();
};
