#pragma once
// The text layer's row in the toolbox's layer list, which at the same time is
// the layer document.

#include "textdoc.h"
#include "vaklayeritem.h"

class TextLayerItem : public TextDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit TextLayerItem(QTreeWidget *list);
    ~TextLayerItem() override;

    // Nothing of this layer needs relaying by the toolbox.
    void initConnections(QObject *toolbox) override;
    // The properties dialog: name and visibility. False when cancelled.
    bool editProperties() override;

public slots:
    void updateLayerName();
    void updateVisibility();
};
