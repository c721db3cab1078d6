#pragma once
// Comm: the program's only access to a serial port. It opens the device of a
// port number for exclusive use, sets the line, counts, reads and writes
// blocks of bytes and turns line errors into short texts.
//
// Errors leave Comm as exceptions of two kinds: a C string (const char*, one
// of the fixed texts) for its own checks and for line errors, and the system
// error number (unsigned long, an errno value) when the device fails: ENOENT
// for a missing device, EBUSY for one in use.

#include "serialdevice.h"

#include <memory>

class Comm {
public:
    explicit Comm(int port);
    // A port on a device of the caller's choosing (tests use a fake one).
    Comm(int port, std::unique_ptr<SerialDevice> device);
    virtual ~Comm();
    Comm(const Comm &) = delete;
    Comm &operator=(const Comm &) = delete;

    bool isOpen() const { return m_open; }

    virtual unsigned bytesAvailable();
    virtual void Open();
    virtual void Close();
    // Each Read returns how many bytes really arrived (at most count).
    virtual unsigned Read(char *buffer, unsigned count);
    virtual unsigned Read(unsigned char *buffer, unsigned count);
    virtual unsigned Read(void *buffer, unsigned count);
    virtual void Write(const char *buffer, unsigned count);
    virtual void Write(const unsigned char *buffer, unsigned count);
    virtual void Write(const void *buffer, unsigned count);
    virtual void purgeRx();
    virtual void setPort(int port);
    virtual void setBaud(int baud);
    virtual void setParity(int parity);
    virtual void setBits(int bits);
    virtual void setStop(int stop);
    virtual void resetPort();

    int port() const { return m_port; }
    int baud() const { return m_baud; }
    int parity() const { return m_parity; }
    int bits() const { return m_bits; }
    int stop() const { return m_stop; }
    // The device's descriptor while open (readable when bytes arrive), else -1.
    int descriptor() const;

    // Time-outs in milliseconds.
    static constexpr int ReadIntervalTimeout = 100;
    static constexpr int ReadTotalTimeoutMultiplier = 10;
    static constexpr int ReadTotalTimeoutConstant = 100;
    static constexpr int WriteTotalTimeoutMultiplier = 10;
    static constexpr int WriteTotalTimeoutConstant = 100;

private:
    unsigned readBlock(void *buffer, unsigned count);
    void writeBlock(const void *buffer, unsigned count);
    void closeIfOpen();

    std::unique_ptr<SerialDevice> m_device;
    bool m_open = false;
    int m_port;
    int m_baud = 9600;
    int m_parity = 0;
    int m_bits = 8;
    int m_stop = 0;
};
