/*
 * Configures the electric obstacle row through setUpKind: type code, icon file and colour.
 */
#include "eleclayeritem.h"

ElecLayerItem::ElecLayerItem(QTreeWidget *list)
    : ObstLayerItem(list)
{
    setUpKind(VakLayerCode::Elec, QStringLiteral("./img/electric.bmp"), QColor(255, 48, 48));    // firebrick1
}

ElecLayerItem::~ElecLayerItem() = default;
