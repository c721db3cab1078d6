/*
 * Reads and seals a 32-byte display record: two XOR check bytes guard it, and the date and time
 * come from BCD bytes. Every accessor first checks the size and gives up when it is wrong.
 */
#include "dataorv.h"

DataOrv::DataOrv() : RawData(RecordSize) { status = 0; }

DataOrv::~DataOrv() = default;

static void checkBytes(const RawData &r, unsigned char &even, unsigned char &odd)
{
    even = 0;
    odd = 0;
    // i runs 0, 2, ..., 28, so even covers bytes 0..28 and odd covers bytes 1..29.
    for (int i = 0; i < 30; i += 2) {
        even ^= r[i];
        odd ^= r[i + 1];
    }
}

bool DataOrv::isValid() const
{
    if (size() != RecordSize)
        return false;
    unsigned char even, odd;
    checkBytes(*this, even, odd);
    return (*this)[30] == even && (*this)[31] == odd;
}

void DataOrv::setChecksum()
{
    if (size() != RecordSize)
        return;
    unsigned char even, odd;
    checkBytes(*this, even, odd);
    (*this)[30] = even;
    (*this)[31] = odd;
}

int DataOrv::fromBcd(unsigned char bcd)
{
    // Example: 0x59 is 89, and 89 - 6 * 5 gives 59.
    return bcd - 6 * (bcd >> 4);
}

QDate DataOrv::date() const
{
    if (size() != RecordSize)
        return {};
    int year = fromBcd((*this)[6]);
    year += year < 70 ? 2000 : 1900;
    return QDate(year, fromBcd((*this)[2]), fromBcd((*this)[3]));
}

QTime DataOrv::time() const
{
    if (size() != RecordSize)
        return {};
    return QTime(fromBcd((*this)[4]), fromBcd((*this)[5]), 0);
}
