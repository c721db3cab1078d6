/*
 * Keeps a table of layer creators keyed by type code and builds layer items from it. The table is
 * a function-local static, so it is built on first use, and every factory instance shares it.
 * newLayer turns code -1 into a kind chosen in the new-layer dialog, then hands off to
 * createLayer.
 */
#include "vaklayerfactory.h"

#include "asker.h"
#include "vaklayeritem.h"
#include "vaknewlayer.h"

#include <QTreeWidget>

VakLayerFactory::VakLayerFactory() = default;

VakLayerFactory::~VakLayerFactory() = default;

VakLayerFactory::Kinds &VakLayerFactory::kinds()
{
    static Kinds table;
    return table;
}

bool VakLayerFactory::registerKind(int code, Creator create)
{
    if (code == VakLayerCode::Ask || !create)
        return false;
    kinds()[code] = std::move(create);
    return true;
}

bool VakLayerFactory::unregisterKind(int code)
{
    return kinds().erase(code) > 0;
}

bool VakLayerFactory::hasKind(int code)
{
    return kinds().count(code) > 0;
}

VakLayerItem *VakLayerFactory::createLayer(QTreeWidget *list, int code) const
{
    const Kinds &table = kinds();
    const auto it = table.find(code);
    if (it == table.end())
        return nullptr;
    return it->second(list);
}

VakLayerItem *VakLayerFactory::newLayer(QTreeWidget *list, int code) const
{
    if (code == VakLayerCode::Ask) {
        VakNewLayer dialog(list, "NewLayer", true);
        // On a cancelled dialog the code stays -1. registerKind never accepts -1, so createLayer
        // finds no kind and returns null.
        if (Asker::user().run(&dialog) == QDialog::Accepted)
            code = dialog.layerType();
    }
    return createLayer(list, code);
}
