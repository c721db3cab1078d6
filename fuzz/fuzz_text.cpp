// The text note record ("TEXT"): rich text laid out and drawn at each note.
#include "fuzzlayer.h"
#include "textdoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::layerRound<TextDoc>(data, size, [](TextDoc &doc) {
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
        // Hidden notes draw nothing: shown, they are laid out.
        doc.setHidden(false);
    });
}
