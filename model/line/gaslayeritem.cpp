/*
 * Configures the gas obstacle row through setUpKind: type code, icon and colour.
 */
#include "gaslayeritem.h"

GasLayerItem::GasLayerItem(QTreeWidget *list)
    : ObstLayerItem(list)
{
    setUpKind(VakLayerCode::Gas, QStringLiteral("./img/gas.bmp"), QColor(238, 201, 0));    // gold2
}

GasLayerItem::~GasLayerItem() = default;
