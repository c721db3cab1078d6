// The display records of both models decoded into a pipe: the first byte
// chooses the model, the rest is the record.
#include "dataorv.h"
#include "datatev.h"
#include "fuzzsupport.h"
#include "tlessdata.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    if (size < 1)
        return 0;
    const bool orv = data[0] & 1;
    const bool fixChecksum = data[0] & 2;
    std::unique_ptr<RawData> record;
    if (orv)
        record = std::make_unique<DataOrv>();
    else
        record = std::make_unique<DataTev>();
    std::memcpy(record->data(), data + 1, std::min<size_t>(size - 1, size_t(record->size())));
    if (orv && fixChecksum)
        static_cast<DataOrv *>(record.get())->setChecksum();
    TLessData pipe;
    try {
        if (orv)
            pipe.decodeOrv(static_cast<DataOrv *>(record.get()));
        else
            pipe.decodeTev(static_cast<DataTev *>(record.get()));
    } catch (...) {
        return 0;
    }
    double v = 0;
    pipe.getDepth(v);
    pipe.getPitch(v);
    pipe.updateElevation();
    return 0;
}
