#pragma once
// The bore layer's row in the layer list, and the concrete bore object: the
// row's name, visible mark, flags option and connected mark follow the
// document.

#include "boredoc.h"
#include "vaklayeritem.h"

class QTreeWidget;

class BoreLayerItem : public BoreDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit BoreLayerItem(QTreeWidget *list);
    ~BoreLayerItem() override;

    // Ground, plan and coverage questions go to the toolbox, a new pipe makes
    // it pan the views, and a change of the plan rebuilds the drill string.
    void initConnections(QObject *toolbox) override;
    // The properties dialog; false when cancelled.
    bool editProperties() override;

    using BoreDoc::getFlags;
    using BoreDoc::isConnected;
    using BoreDoc::setFlags;

public slots:
    void updateLayerName();
    void updateVisibility();
    void updateConnection();
};
