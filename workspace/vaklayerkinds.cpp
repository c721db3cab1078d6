#include "vaklayerkinds.h"

#include "featlayeritem.h"
#include "planlayeritem.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"

void VakLayerKinds::registerAll()
{
    VakLayerFactory::registerKind(VakLayerCode::Plan, VakLayerFactory::make<PlanLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Topo, VakLayerFactory::make<TopoLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Line, VakLayerFactory::make<FeatLayerItem>);
}
