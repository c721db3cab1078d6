// The plan record ("PLAN").
#include "fuzzlayer.h"
#include "plandoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A plan record likewise only has its report built and handed to keepReport.
    return Fuzz::layerRound<PlanDoc>(data, size, [](PlanDoc &doc) {
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
    });
}
