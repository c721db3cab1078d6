#pragma once
// The 32-byte record of the Orv and Quen displays; bytes 30 and 31 are its
// check bytes (XOR of the even and of the odd bytes 0..29).

#include "rawdata.h"

#include <QDate>
#include <QTime>

class DataOrv : public RawData {
public:
    static constexpr int RecordSize = 32;
    DataOrv();
    ~DataOrv() override;

    // The checksum test.
    bool isValid() const;
    // Fills bytes 30 and 31 so that the record passes the checksum test.
    void setChecksum();

    // The date and time the display wrote into the record, all BCD: month
    // (byte 2), day (3), hour (4), minute (5) and the year of the century
    // (6; below 70 means the 2000s). Invalid when the digits make no
    // calendar date or time of day.
    QDate date() const;
    QTime time() const;
    // BCD digits back to a number: b - 6 (b >> 4), which also reads a tens
    // digit above 9.
    static int fromBcd(unsigned char bcd);
};
