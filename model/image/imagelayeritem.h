#pragma once
// The image layer's row in the toolbox's layer list, which at the same time is
// the layer document.

#include "imagedoc.h"
#include "vaklayeritem.h"

class ImageLayerItem : public ImageDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit ImageLayerItem(QTreeWidget *list);
    ~ImageLayerItem() override;

    // Nothing of this layer needs relaying by the toolbox.
    void initConnections(QObject *toolbox) override;
    // The properties dialog: name and visibility. False when cancelled.
    bool editProperties() override;

public slots:
    void updateLayerName();
    void updateVisibility();
};
