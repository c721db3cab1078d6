/*
 * Sets up the water obstacle item with its kind code, icon and colour.
 */
#include "waterlayeritem.h"

WaterLayerItem::WaterLayerItem(QTreeWidget *list)
    : ObstLayerItem(list)
{
    setUpKind(VakLayerCode::Water, QStringLiteral("./img/water.bmp"), QColor(131, 111, 255));    // slateblue1
}

WaterLayerItem::~WaterLayerItem() = default;
