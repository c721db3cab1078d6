// The backream record ("REAM"), with the pass rebuilt over a sloping ground.
#include "fakeserial.h"
#include "fuzzlayer.h"
#include "reamdoc.h"

#include <QTextStream>

namespace {

class QuietReam : public ReamDoc {
public:
    QuietReam()
    {
        connect(this, &ReamDoc::getElevation, this, [](double away, double &e) { e = 100.0 + away * 0.1; });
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
    return Fuzz::layerRound<QuietReam>(data, size, [](QuietReam &doc) {
        doc.updateDrillString();
        doc.isReversible();
        doc.createReport(QStringLiteral("fuzz"));
        QString dxf;
        QTextStream s(&dxf);
        doc.saveDXF(s, VakLayerCode::Ream);
    });
}
