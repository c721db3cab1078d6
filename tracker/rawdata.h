#pragma once
// A record exactly as it travels between the program and a tracker display,
// with the two-byte reply word the display receives after a store or delete.

#include <QDataStream>
#include <cstddef>
#include <vector>

class RawData {
public:
    explicit RawData(int n);
    virtual ~RawData();

    virtual unsigned char *data();
    const unsigned char *data() const;
    virtual int size() const;
    // Replaces the bytes by n zero bytes.
    virtual void resize(int n);

    int getStatus() const { return status; }
    void setStatus(int s) { status = s; }
    // A handler that does not take a stored record refuses it: the display
    // then gets no reply word for it. The protocol clears the mark before
    // every store.
    bool isRefused() const { return refused; }
    void setRefused(bool on) { refused = on; }

    // Stream form of the display job files: Q_INT32 status, Q_INT32 size, then
    // the bytes one Q_INT8 each.
    void write(QDataStream &s) const;
    // Reads that form in place. Only a record of this record's own size is
    // taken, and only when the stream holds all of it; anything else marks the
    // stream as corrupt and leaves the record as it was.
    void read(QDataStream &s);

    unsigned char operator[](int i) const { return bytes[std::size_t(i)]; }
    unsigned char &operator[](int i) { return bytes[std::size_t(i)]; }

protected:
    std::vector<unsigned char> bytes;
    int status = 0;
    bool refused = false;
};
