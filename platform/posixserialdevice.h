#pragma once
// A serial port on a POSIX terminal device (a UART, a USB adapter or a
// pseudo-terminal), used in raw mode with the read and write time-outs done
// by poll().

#include "serialdevice.h"

#include <linux/serial.h>

class PosixSerialDevice : public SerialDevice {
public:
    PosixSerialDevice() = default;
    ~PosixSerialDevice() override;
    PosixSerialDevice(const PosixSerialDevice &) = delete;
    PosixSerialDevice &operator=(const PosixSerialDevice &) = delete;

    void open(const QString &path) override;
    void close() override;
    void configure(const SerialSettings &settings) override;
    SerialStatus status() override;
    unsigned read(void *buffer, unsigned count, int intervalMs, int totalMs) override;
    void write(const void *buffer, unsigned count, int totalMs) override;
    void purge(bool input, bool output) override;
    int descriptor() const override { return m_fd; }

private:
    void checkOpen() const;
    unsigned lineErrors();

    int m_fd = -1;
    bool m_counters = false; // the device keeps line-error counters
    serial_icounter_struct m_count{};
};
