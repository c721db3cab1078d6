#pragma once
// The backream layer's row in the layer list, and the concrete bore object: the
// row's name, visible mark, flags option and connected mark follow the
// document.

#include "reamdoc.h"
#include "vaklayeritem.h"

class QTreeWidget;

class ReamLayerItem : public ReamDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit ReamLayerItem(QTreeWidget *list);
    ~ReamLayerItem() override;

    // Ground and plan questions go to the toolbox, a new pipe makes
    // it pan the views, and a change of the plan rebuilds the drill string.
    void initConnections(QObject *toolbox) override;
    // The properties dialog; false when cancelled.
    bool editProperties() override;

    using ReamDoc::getFlags;
    using ReamDoc::isConnected;
    using ReamDoc::setFlags;

public slots:
    void updateLayerName();
    void updateVisibility();
    void updateConnection();
};
