#pragma once
// A serial device in memory for tests: scripted input, line errors and
// failures, with every call recorded.

#include "serialdevice.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace VakTest {

struct FakeSerialState {
    QByteArray input;        // bytes "on the line", read in order
    QByteArray output;       // everything written
    unsigned errors = 0;     // line-error bits reported (and cleared) by the next status()
    unsigned long failStatus = 0; // an error number status() throws, 0 for none
    unsigned long failOpen = 0;   // an error number open() throws
    unsigned long failConfigure = 0;
    bool open = false;
    QString path;
    SerialSettings settings;
    QStringList calls;       // "open", "configure", "purge rx", "purge rx tx", "close", ...
};

class FakeSerialDevice : public SerialDevice {
public:
    explicit FakeSerialDevice(std::shared_ptr<FakeSerialState> state) : m_s(std::move(state)) {}
    void open(const QString &path) override;
    void close() override;
    void configure(const SerialSettings &settings) override;
    SerialStatus status() override;
    unsigned read(void *buffer, unsigned count, int intervalMs, int totalMs) override;
    void write(const void *buffer, unsigned count, int totalMs) override;
    void purge(bool input, bool output) override;
    int descriptor() const override { return -1; }

private:
    std::shared_ptr<FakeSerialState> m_s;
};

// Installs a factory that makes fake devices sharing one state, for as long
// as the object lives.
class FakeSerialFactory {
public:
    FakeSerialFactory();
    ~FakeSerialFactory();
    std::shared_ptr<FakeSerialState> state;
};

} // namespace VakTest
