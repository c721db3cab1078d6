/*
 * Accepts a 12-byte record only when its four repeated byte pairs agree.
 */
#include "datatev.h"

DataTev::DataTev() : RawData(RecordSize) { status = 0; }

DataTev::~DataTev() = default;

bool DataTev::isValid() const
{
    if (size() != RecordSize)
        return false;
    const RawData &r = *this;
    return r[4] == r[5] && r[6] == r[7] && r[8] == r[9] && r[10] == r[11];
}
