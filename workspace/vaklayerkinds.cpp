#include "vaklayerkinds.h"

#include "featlayeritem.h"
#include "imagelayeritem.h"
#include "planlayeritem.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"

void VakLayerKinds::registerAll()
{
    VakLayerFactory::registerKind(VakLayerCode::Plan, VakLayerFactory::make<PlanLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Topo, VakLayerFactory::make<TopoLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Text, VakLayerFactory::make<TextLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Image, VakLayerFactory::make<ImageLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Line, VakLayerFactory::make<FeatLayerItem>);
}
