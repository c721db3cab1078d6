#pragma once
// The topography layer's row in the toolbox's layer list, which at the same time
// is the layer document.

#include "topodoc.h"
#include "vaklayeritem.h"

class TopoLayerItem : public TopoDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit TopoLayerItem(QTreeWidget *list);
    ~TopoLayerItem() override;

    // The document's dataChanged() becomes the toolbox's updateTopo().
    void initConnections(QObject *toolbox) override;
    // The properties dialog: name, visibility and bearing. False when cancelled.
    bool editProperties() override;

    // The document's and the row's names for these would otherwise clash.
    using TopoDoc::getBearing;
    using TopoDoc::setBearing;

public slots:
    void updateLayerName();
    void updateVisibility();
    void updateBearing();
};
