/*
 * Provides the bore layer's row in the layer list: its icon, layer code and title, the toolbox
 * connections with the topography cover question added, and the bore's properties dialog.
 */
#include "borelayeritem.h"

#include "pipelayerprops.h"
#include "vaktags.h"

BoreLayerItem::BoreLayerItem(QTreeWidget *list)
    : PipeLayerItem(list, QStringLiteral("./img/proposed.bmp"), VakLayerCode::Bore, BoreDoc::tr("New Bore"))
{
}

BoreLayerItem::~BoreLayerItem() = default;

void BoreLayerItem::initConnections(QObject *toolbox)
{
    if (!toolbox)
        return;
    PipeLayerItem::initConnections(toolbox);
    // Tied by signature, as the toolbox's class is not known here.
    connect(this, SIGNAL(checkTopo(double, bool *)), toolbox, SLOT(checkTopo(double, bool *)));
}

bool BoreLayerItem::editProperties()
{
    // The item is itself the bore document, so it is passed both as that document and as the item.
    return PipeLayerProps::edit(static_cast<BoreDoc &>(*this), *this);
}
