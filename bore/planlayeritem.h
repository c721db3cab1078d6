#pragma once
// The plan layer's row in the layer list, and the concrete plan object: the
// row's name, visible mark and punch-out mark follow the document.

#include "plandoc.h"
#include "vaklayeritem.h"

class QTreeWidget;

class PlanLayerItem : public PlanDoc, public VakLayerItem
{
    Q_OBJECT

public:
    explicit PlanLayerItem(QTreeWidget *list);
    ~PlanLayerItem() override;

    // Ground and bearing questions go to the toolbox, a change of the plan
    // makes it tell every bore to project again, and a change of the ground
    // makes the plan derive its elevations again.
    void initConnections(QObject *toolbox) override;

    // The document's bearing question and the row's bearing field.
    using PlanDoc::getBearing;
    using VakLayerItem::getBearing;

    // Name, visibility and automatic punch-out; false when cancelled.
    bool editProperties() override;

public slots:
    void updateLayerName();
    void updateVisibility();
    void updatePunchoness();
};
