// The bore record ("BORE"), with the drill string rebuilt over a sloping
// ground and the exit pitch estimated.
#include "boredoc.h"
#include "fakeserial.h"
#include "fuzzlayer.h"

namespace {

class QuietBore : public BoreDoc {
public:
    QuietBore()
    {
        connect(this, &BoreDoc::getElevation, this, [](double away, double &e) { e = 100.0 + away * 0.1; });
    }

protected:
    void inform(const QString &) override {}
    void alert(const QString &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A record may ask for the display link: it opens a port in memory.
    static VakTest::FakeSerialFactory port;
    return Fuzz::layerRound<QuietBore>(data, size, [](QuietBore &doc) {
        doc.updateDrillString();
        doc.estimateExitPitch();
        doc.createReport(QStringLiteral("fuzz"));
    });
}
