// The bore record ("BORE"), with the drill string rebuilt over a sloping
// ground and the exit pitch estimated.
#include "boredoc.h"
#include "fakeserial.h"
#include "fuzzlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A record may ask for the display link: it opens a port in memory.
    static VakTest::FakeSerialFactory port;
    using QuietBore = Fuzz::QuietPipes<BoreDoc>;
    return Fuzz::layerRound<QuietBore>(data, size, [](QuietBore &doc) {
        doc.updateDrillString();
        doc.estimateExitPitch();
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
    });
}
