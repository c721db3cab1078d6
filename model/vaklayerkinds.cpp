// The layer kinds the job file knows, by type code (see VakLayerCode). Each
// layer item class enters itself here with one line, for example
//
//     kinds[VakLayerCode::Topo] = make<TopoLayerItem>;
//
// Listing them here (rather than in static registrars next to each class) keeps
// every kind linked into the program from the static subsystem libraries.

#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "planlayeritem.h"
#include "topolayeritem.h"

void VakLayerFactory::addStandardKinds(Kinds &kinds)
{
    kinds[VakLayerCode::Plan] = make<PlanLayerItem>;
    kinds[VakLayerCode::Topo] = make<TopoLayerItem>;
}
