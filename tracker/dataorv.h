#pragma once
// The 32-byte record of the Orv and Quen displays; bytes 30 and 31 are its
// check bytes (XOR of the even and of the odd bytes 0..29).

#include "rawdata.h"

class DataOrv : public RawData {
public:
    static constexpr int RecordSize = 32;
    DataOrv();
    ~DataOrv() override;

    // The checksum test.
    bool isValid() const;
    // Fills bytes 30 and 31 so that the record passes the checksum test.
    void setChecksum();
};
