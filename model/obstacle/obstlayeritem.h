#pragma once
// An obstacle layer's row in the toolbox's layer list, which at the same time
// is the layer document. The five kinds (communications, electric, gas, sewer,
// water) derive from it and differ only in type code, icon and colour.

#include "obstdoc.h"
#include "vaklayeritem.h"

class ObstLayerItem : public ObstDoc, public VakLayerItem {
    Q_OBJECT
public:
    explicit ObstLayerItem(QTreeWidget *list);
    ~ObstLayerItem() override;

    // The ground questions go to the toolbox's getElevation(double,double&),
    // and its updateTopo() derives every elevation again (updateObst).
    void initConnections(QObject *toolbox) override;
    // The properties dialog: name, visibility, diameter and clearance zone.
    // False when cancelled.
    bool editProperties() override;

public slots:
    void updateLayerName();
    void updateVisibility();

protected:
    // What a kind sets up: its icon, type code and colour; the row is listed
    // visible, unconnected, as "New Obstacle".
    void setUpKind(int code, const QString &iconFile, const QColor &colour);
};
