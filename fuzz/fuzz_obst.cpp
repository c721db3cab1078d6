// The obstacle record ("Obst", layer codes 5 to 9), with the elevations
// derived again from a sloping ground.
#include "fuzzlayer.h"
#include "obstdoc.h"

#include <QTextStream>

namespace {

class GroundedObst : public ObstDoc {
public:
    GroundedObst()
    {
        connect(this, &ObstDoc::getElevation, this, [](double away, double &e) { e = 100.0 + away * 0.1; });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::layerRound<GroundedObst>(data, size, [](GroundedObst &doc) {
        doc.updateObst();
        double a = 0, l = 0, e = 0;
        doc.getLowestPoint(a, l, e);
        Fuzz::keepReport(doc.createReport(QStringLiteral("fuzz")));
        QString dxf;
        QTextStream s(&dxf);
        for (int code = VakLayerCode::Comm; code <= VakLayerCode::Water; ++code)
            doc.saveDXF(s, code);
    });
}
