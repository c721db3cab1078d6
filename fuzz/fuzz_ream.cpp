// The backream record ("REAM"), with the pass rebuilt over a sloping ground.
#include "fakeserial.h"
#include "fuzzlayer.h"
#include "reamdoc.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A record may ask for the display link: it opens a port in memory.
    static VakTest::FakeSerialFactory port;
    using QuietReam = Fuzz::QuietPipes<ReamDoc>;
    return Fuzz::layerRound<QuietReam>(data, size, [](QuietReam &doc) {
        doc.updateDrillString();
        doc.isReversible();
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
        QString dxf;
        QTextStream s(&dxf);
        doc.saveDXF(s, VakLayerCode::Ream);
    });
}
