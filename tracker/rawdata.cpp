/*
 * Holds a record's bytes in a vector fixed in size at construction. resize() refills it with
 * zeros. read() accepts only a stream record of the same size, reads it into a spare buffer and
 * swaps it in whole, so a failed read leaves both the bytes and the status untouched.
 */
#include "rawdata.h"

#include <QIODevice>

// A zero or negative n gives an empty record, whose data() returns null.
RawData::RawData(int n) : bytes(std::size_t(n > 0 ? n : 0), 0) {}

RawData::~RawData() = default;

unsigned char *RawData::data() { return bytes.empty() ? nullptr : bytes.data(); }

const unsigned char *RawData::data() const { return bytes.empty() ? nullptr : bytes.data(); }

int RawData::size() const { return int(bytes.size()); }

void RawData::resize(int n) { bytes.assign(std::size_t(n > 0 ? n : 0), 0); }

void RawData::write(QDataStream &s) const
{
    s << qint32(status) << qint32(size());
    for (unsigned char b : bytes)
        s << qint8(b);
}

void RawData::read(QDataStream &s)
{
    qint32 st = 0;
    qint32 n = 0;
    s >> st >> n;
    if (s.status() != QDataStream::Ok)
        return;
    if (n != size()) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Read into a buffer first so that a short stream changes nothing.
    std::vector<unsigned char> in(std::size_t(n), 0);
    if (n > 0 && s.readRawData(reinterpret_cast<char *>(in.data()), n) != n) {
        s.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    bytes.swap(in);
    status = st;
}
