#pragma once
// Turns a layer type code into a new layer item, asking the user for the kind
// when the code is -1 (VakLayerCode::Ask).
//
// Each layer kind is a creator function in a table keyed by type code. The
// factory knows no kinds of its own: the program enters the kinds of the job
// file at start-up (VakLayerKinds::registerAll, in the workspace), one line per
// kind, and tests may add made-up kinds the same way:
//
//     VakLayerFactory::registerKind(VakLayerCode::Topo, VakLayerFactory::make<TopoLayerItem>);

#include "vaktags.h"

#include <functional>
#include <map>

class QTreeWidget;
class VakLayerItem;

class VakLayerFactory {
public:
    // Builds the layer item as a new top-level row of list.
    using Creator = std::function<VakLayerItem *(QTreeWidget *list)>;
    using Kinds = std::map<int, Creator>;

    VakLayerFactory();
    virtual ~VakLayerFactory();

    // The item of the code as a new top-level row of list; null (and nothing
    // created) for a code without a kind.
    VakLayerItem *createLayer(QTreeWidget *list, int code) const;
    // As createLayer, but code -1 first asks the user for the kind (modal, over
    // list); a cancelled dialog yields null.
    VakLayerItem *newLayer(QTreeWidget *list, int code) const;

    // Adds or replaces the kind of a code; false (nothing changed) for -1 or
    // an empty creator.
    static bool registerKind(int code, Creator create);
    // Removes the kind of a code; false when there was none.
    static bool unregisterKind(int code);
    static bool hasKind(int code);

    template <class Item>
    static VakLayerItem *make(QTreeWidget *list)
    {
        return new Item(list);
    }

private:
    static Kinds &kinds();
};
