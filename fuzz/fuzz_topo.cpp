// The topography record ("TOPO").
#include "fuzzlayer.h"
#include "topodoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::layerRound<TopoDoc>(data, size, [](TopoDoc &doc) {
        double e = 0;
        // Asks the height at distance zero and at a distance of 1e9, reusing the same e; neither
        // value is checked.
        doc.getElevation(0.0, e);
        doc.getElevation(1e9, e);
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
    });
}
