/*
 * Configures the communications obstacle row through setUpKind: type code, icon file and colour.
 */
#include "commlayeritem.h"

CommLayerItem::CommLayerItem(QTreeWidget *list)
    : ObstLayerItem(list)
{
    setUpKind(VakLayerCode::Comm, QStringLiteral("./img/communication.bmp"), QColor(205, 102, 0));    // darkorange3
}

CommLayerItem::~CommLayerItem() = default;
