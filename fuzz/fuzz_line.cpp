// The line feature record ("LINE").
#include "fuzzlayer.h"
#include "linedoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Beyond what layerRound does with the bytes, a line record only has its report built and
    // kept.
    return Fuzz::layerRound<LineDoc>(data, size, [](LineDoc &doc) {
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
    });
}
