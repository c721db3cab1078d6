#pragma once
// The 12-byte record of the Tev display: bytes 4/5, 6/7, 8/9 and 10/11 each
// carry one value sent twice.

#include "rawdata.h"

class DataTev : public RawData {
public:
    static constexpr int RecordSize = 12;
    DataTev();
    ~DataTev() override;

    // The pair test.
    bool isValid() const;
};
