#include "vaklayerkinds.h"

#include "planlayeritem.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"

void VakLayerKinds::registerAll()
{
    VakLayerFactory::registerKind(VakLayerCode::Plan, VakLayerFactory::make<PlanLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Topo, VakLayerFactory::make<TopoLayerItem>);
}
