/*
 * Pairs each of twelve layer type codes with a factory function that makes the matching layer item
 * class, and enters each pair into VakLayerFactory; the includes above bring in every item class
 * named.
 */
#include "vaklayerkinds.h"

#include "commlayeritem.h"
#include "eleclayeritem.h"
#include "featlayeritem.h"
#include "gaslayeritem.h"
#include "imagelayeritem.h"
#include "borelayeritem.h"
#include "planlayeritem.h"
#include "reamlayeritem.h"
#include "sewerlayeritem.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"
#include "waterlayeritem.h"

void VakLayerKinds::registerAll()
{
    VakLayerFactory::registerKind(VakLayerCode::Bore, VakLayerFactory::make<BoreLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Ream, VakLayerFactory::make<ReamLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Plan, VakLayerFactory::make<PlanLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Topo, VakLayerFactory::make<TopoLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Text, VakLayerFactory::make<TextLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Image, VakLayerFactory::make<ImageLayerItem>);
    // Line is the only code here whose item class, FeatLayerItem, is not named after it, so a
    // layer of this code becomes a feature item.
    VakLayerFactory::registerKind(VakLayerCode::Line, VakLayerFactory::make<FeatLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Comm, VakLayerFactory::make<CommLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Elec, VakLayerFactory::make<ElecLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Gas, VakLayerFactory::make<GasLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Sewer, VakLayerFactory::make<SewerLayerItem>);
    VakLayerFactory::registerKind(VakLayerCode::Water, VakLayerFactory::make<WaterLayerItem>);
}
