/*
 * The backream layer's list row: it hands PipeLayerItem its icon, layer code and default name, and
 * edits through the shared pipe-layer properties dialog.
 */
#include "reamlayeritem.h"

#include "pipelayerprops.h"
#include "vaktags.h"

ReamLayerItem::ReamLayerItem(QTreeWidget *list)
    : PipeLayerItem(list, QStringLiteral("./img/actual.bmp"), VakLayerCode::Ream, ReamDoc::tr("New Backream"))
{
}

ReamLayerItem::~ReamLayerItem() = default;

bool ReamLayerItem::editProperties()
{
    // The cast is valid because ReamDoc is a base of this item through PipeLayerItem<ReamDoc>, so
    // the dialog edits the layer's own data.
    return PipeLayerProps::edit(static_cast<ReamDoc &>(*this), *this, ReamDoc::tr("Backream Properties"));
}
