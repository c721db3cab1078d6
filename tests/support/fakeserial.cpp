/*
 * Every FakeSerialDevice works on one FakeSerialState shared through a shared pointer, so a test
 * scripts input and failures before the code runs and inspects output, settings and the call log
 * afterwards. FakeSerialFactory registers a SerialDevice factory whose devices all share its
 * state, and its destructor installs an empty factory.
 */
#include "fakeserial.h"

#include <cstring>

namespace VakTest {

void FakeSerialDevice::open(const QString &path)
{
    m_s->calls << QStringLiteral("open");
    // The throw comes before open and path are set, so a failed open leaves them unchanged but is
    // still logged.
    if (m_s->failOpen)
        throw m_s->failOpen;
    m_s->open = true;
    m_s->path = path;
}

void FakeSerialDevice::close()
{
    m_s->calls << QStringLiteral("close");
    m_s->open = false;
}

void FakeSerialDevice::configure(const SerialSettings &settings)
{
    m_s->calls << QStringLiteral("configure");
    if (m_s->failConfigure)
        throw m_s->failConfigure;
    m_s->settings = settings;
}

SerialStatus FakeSerialDevice::status()
{
    if (m_s->failStatus)
        throw m_s->failStatus;
    SerialStatus s;
    s.errors = m_s->errors;
    s.waiting = unsigned(m_s->input.size());
    // Errors are reported once: if errors is 4, this status returns 4 and the next returns 0.
    m_s->errors = 0;
    return s;
}

unsigned FakeSerialDevice::read(void *buffer, unsigned count, int, int)
{
    // The timeouts are ignored. With count 10 and 3 bytes queued, this returns 3 and leaves input
    // empty.
    const unsigned n = std::min<unsigned>(count, unsigned(m_s->input.size()));
    std::memcpy(buffer, m_s->input.constData(), n);
    m_s->input.remove(0, int(n));
    return n;
}

void FakeSerialDevice::write(const void *buffer, unsigned count, int)
{
    m_s->output.append(static_cast<const char *>(buffer), int(count));
}

void FakeSerialDevice::purge(bool input, bool output)
{
    m_s->calls << (input && output ? QStringLiteral("purge rx tx")
                   : input         ? QStringLiteral("purge rx")
                                   : QStringLiteral("purge tx"));
    // Only input is cleared; output keeps everything written, so tests can still inspect it.
    if (input)
        m_s->input.clear();
}

FakeSerialFactory::FakeSerialFactory()
    : state(std::make_shared<FakeSerialState>())
{
    auto s = state;
    SerialDevice::setFactory([s] { return std::make_unique<FakeSerialDevice>(s); });
}

FakeSerialFactory::~FakeSerialFactory()
{
    SerialDevice::setFactory({});
}

} // namespace VakTest
