// The picture record ("IMAGE"): each picture's file is looked for (and loaded
// when it is there) as it is drawn.
#include "fuzzlayer.h"
#include "imagedoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::layerRound<ImageDoc>(data, size, [](ImageDoc &doc) {
        double a = 0, l = 0, e = 0;
        doc.getLowestPoint(a, l, e);
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
        // A picture layer starts hidden: shown, its pictures are drawn.
        doc.setHidden(false);
    });
}
