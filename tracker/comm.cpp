/*
 * Comm drives a SerialDevice: it opens the device for a port number, applies the stored line
 * settings, and passes block reads and writes through with time-outs that grow with the byte
 * count. The m_open flag guards every device call. Reads, writes, Close and resetPort throw a C
 * string when the port is closed, while bytesAvailable and purgeRx just do nothing. Each setter
 * first closes an open port, so a new setting only takes effect at the next Open.
 */
#include "comm.h"

Comm::Comm(int port)
    : Comm(port, SerialDevice::create())
{
}

Comm::Comm(int port, std::unique_ptr<SerialDevice> device)
    : m_device(std::move(device))
    , m_port(port)
{
}

Comm::~Comm()
{
    // Close can throw, and an exception leaving a destructor would end the program, so every
    // failure is swallowed here.
    if (m_open) {
        try {
            Close();
        } catch (...) {
            // The device goes with the object in any case.
        }
    }
}

int Comm::descriptor() const
{
    return m_open ? m_device->descriptor() : -1;
}

void Comm::Open()
{
    if (m_open)
        return;
    m_device->open(serialDevicePath(m_port));
    m_open = true;
    try {
        SerialSettings settings;
        settings.baud = m_baud;
        settings.parity = m_parity;
        settings.bits = m_bits;
        settings.stop = m_stop;
        m_device->configure(settings);
        m_device->purge(true, true);
    } catch (...) {
        // A device that cannot be set up is released at once rather than
        // left held half-open.
        m_open = false;
        try {
            m_device->close();
        } catch (...) {
        }
        throw;
    }
}

void Comm::Close()
{
    if (!m_open)
        throw "Comm::Close, Port is not open!";
    // The flag is cleared before the purge, so the port counts as closed and the device is still
    // closed even if the purge throws.
    m_open = false;
    // Only the input is purged: the output has been drained by every Write,
    // and purging it would throw away bytes the peer has not taken yet.
    std::exception_ptr failure;
    try {
        m_device->purge(true, false);
    } catch (...) {
        failure = std::current_exception();
    }
    m_device->close();
    if (failure)
        std::rethrow_exception(failure);
}

void Comm::closeIfOpen()
{
    if (m_open)
        Close();
}

unsigned Comm::readBlock(void *buffer, unsigned count)
{
    if (!m_open)
        throw "Comm::Read, Port Closed";
    // A zero count returns at once and never reaches the device.
    if (count == 0)
        return 0;
    // The total read time-out grows with count: 50 bytes gives 50 * 10 + 100 = 600 ms, and a 100
    // ms gap between bytes also ends the read.
    return m_device->read(buffer, count, ReadIntervalTimeout,
                          int(count) * ReadTotalTimeoutMultiplier + ReadTotalTimeoutConstant);
}

unsigned Comm::Read(char *buffer, unsigned count) { return readBlock(buffer, count); }
unsigned Comm::Read(unsigned char *buffer, unsigned count) { return readBlock(buffer, count); }
unsigned Comm::Read(void *buffer, unsigned count) { return readBlock(buffer, count); }

void Comm::writeBlock(const void *buffer, unsigned count)
{
    if (!m_open)
        throw "Comm::Write, Port Closed";
    if (count == 0)
        return;
    // For example, writing 20 bytes allows 20 * 10 + 100 = 300 ms.
    m_device->write(buffer, count, int(count) * WriteTotalTimeoutMultiplier + WriteTotalTimeoutConstant);
}

void Comm::Write(const char *buffer, unsigned count) { writeBlock(buffer, count); }
void Comm::Write(const unsigned char *buffer, unsigned count) { writeBlock(buffer, count); }
void Comm::Write(const void *buffer, unsigned count) { writeBlock(buffer, count); }

unsigned Comm::bytesAvailable()
{
    if (!m_open)
        return 0;
    const SerialStatus s = m_device->status();
    if ((s.errors & SerialError::Reported) == 0)
        return s.waiting;
    // Input is purged before any throw. When several error flags are set, the first match in this
    // order picks the text: Frame plus Overrun reports "Frame Error".
    purgeRx();
    if (s.errors & SerialError::Ioe)
        throw "IO Error";
    if (s.errors & SerialError::Mode)
        throw "Mode Error";
    if (s.errors & SerialError::Frame)
        throw "Frame Error";
    if (s.errors & SerialError::Break)
        throw "Break Condition";
    if (s.errors & SerialError::Overrun)
        throw "OverRun Condition";
    if (s.errors & SerialError::RxOver)
        throw "RX Overflow";
    if (s.errors & SerialError::RxParity)
        throw "RX Parity";
    throw "Communications Error!";
}

void Comm::purgeRx()
{
    if (m_open)
        m_device->purge(true, false);
}

void Comm::setPort(int port)
{
    closeIfOpen();
    m_port = port;
}

void Comm::setBaud(int baud)
{
    closeIfOpen();
    m_baud = baud;
}

void Comm::setParity(int parity)
{
    closeIfOpen();
    // The port is closed even when the value is then rejected.
    if (parity < 0 || parity > 4)
        throw "Comm::setParity, Invalid parity setting";
    m_parity = parity;
}

void Comm::setBits(int bits)
{
    closeIfOpen();
    if (bits < 5 || bits > 8)
        throw "Comm::setBits, Invalid byte size";
    m_bits = bits;
}

void Comm::setStop(int stop)
{
    closeIfOpen();
    if (stop < 0 || stop > 2)
        throw "Comm::setStop, Invalid number of stop bits";
    m_stop = stop;
}

void Comm::resetPort()
{
    if (!m_open)
        throw "Comm::resetPort, Port is not open";
    Close();
    // The port reopens with the current settings.
    Open();
}
