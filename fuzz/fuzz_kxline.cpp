// A line of a converted bore ("kx" lines), read into a pipe and encoded for
// both displays.
#include "dataorv.h"
#include "datatev.h"
#include "fuzzsupport.h"
#include "tlessdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    TLessData pipe;
    pipe.readKxLine(QString::fromLatin1(Fuzz::bytes(data, size)));
    DataOrv orv;
    DataTev tev;
    pipe.encodeOrv(&orv);
    pipe.encodeTev(&tev);
    Fuzz::keepSaved(QByteArray(reinterpret_cast<const char *>(orv.data()), orv.size())
                    + QByteArray(reinterpret_cast<const char *>(tev.data()), tev.size()));
    TLessData back;
    try {
        back.decodeOrv(&orv);
        back.decodeTev(&tev);
    } catch (...) {
        Fuzz::fail("an encoded pipe fails its own check");
    }
    return 0;
}
