/*
 * Sets up the sewer obstacle item with its kind code, icon and colour.
 */
#include "sewerlayeritem.h"

SewerLayerItem::SewerLayerItem(QTreeWidget *list)
    : ObstLayerItem(list)
{
    setUpKind(VakLayerCode::Sewer, QStringLiteral("./img/sewer.bmp"), QColor(0, 139, 69));    // springgreen4
}

SewerLayerItem::~SewerLayerItem() = default;
