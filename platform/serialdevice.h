#pragma once
// The operating-system side of a serial port: open a device for one port
// number, set its line, count, read, write and purge its queues, and report
// line errors. Comm (tracker/) keeps the port's state and texts on top of it;
// tests plug in a device of their own through setFactory().
//
// Failures of system calls are thrown as the error number (unsigned long,
// an errno value); nothing here throws anything else.

#include <QString>
#include <functional>
#include <memory>

// Line-error bits, as the port reports them (the classic communications
// error word, so the order and meaning of the bits never depend on the
// device behind them).
namespace SerialError {
enum : unsigned {
    RxOver = 0x0001,   // input buffer overflow
    Overrun = 0x0002,  // character lost in the hardware
    RxParity = 0x0004, // parity error
    Frame = 0x0008,    // framing error
    Break = 0x0010,    // break condition seen
    TxFull = 0x0100,   // output buffer full
    Ioe = 0x0400,      // I/O error while talking to the device
    Mode = 0x8000,     // the requested mode is not supported
    Reported = 0x851F, // every bit that counts as a line error
};
}

struct SerialSettings {
    int baud = 9600;
    int parity = 0; // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int bits = 8;   // 5..8
    int stop = 0;   // 0 one, 1 one and a half, 2 two
};

struct SerialStatus {
    unsigned errors = 0;  // SerialError bits gathered since the last call
    unsigned waiting = 0; // received bytes waiting to be read
};

// The device path for port n: $VAKMAR_COMn when set, else /dev/ttyS(n-1).
// A number outside 1..255 has no device (an empty path).
QString serialDevicePath(int port);

class SerialDevice {
public:
    virtual ~SerialDevice();

    // Opens the device for exclusive use; throws the error number when it is
    // missing (ENOENT), busy (EBUSY) or cannot be opened.
    virtual void open(const QString &path) = 0;
    virtual void close() = 0;
    virtual void configure(const SerialSettings &settings) = 0;
    // Collects and clears the line errors and counts the waiting bytes.
    // A device that has gone away throws (EIO, ENODEV ...).
    virtual SerialStatus status() = 0;
    // Reads up to count bytes; gives up after intervalMs without a new byte
    // (once one arrived) or totalMs in all. Returns the bytes really read.
    virtual unsigned read(void *buffer, unsigned count, int intervalMs, int totalMs) = 0;
    // Writes the whole block and waits until it has left; on failure or
    // after totalMs the unsent rest is discarded and the error thrown.
    virtual void write(const void *buffer, unsigned count, int totalMs) = 0;
    virtual void purge(bool input, bool output) = 0;
    // A descriptor that becomes readable when bytes arrive, or -1.
    virtual int descriptor() const = 0;

    // A new device of the installed kind (the POSIX terminal device unless a
    // test installed a factory).
    static std::unique_ptr<SerialDevice> create();
    using Factory = std::function<std::unique_ptr<SerialDevice>()>;
    // Installs a factory (an empty one restores the POSIX device).
    static void setFactory(Factory factory);
};

// True for error numbers after which the device is of no further use
// (unplugged adapter, hung-up line, closed descriptor).
bool serialDeviceLost(unsigned long error);
