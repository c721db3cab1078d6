#include "interp.h"

#include "rawdata.h"
#include "reasonof.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstring>
#include <exception>

namespace {
// With a notifier on the port the timer only catches what raises no input
// (a line error on a quiet line); a device without a descriptor is polled.
constexpr int SafetyNetInterval = 250;
constexpr int PollInterval = 5;

QString systemErrorText(unsigned long error)
{
    return QString::fromLocal8Bit(std::strerror(int(error)));
}

// The text of the exception being handled.
QString caughtText()
{
    return reasonOf(std::current_exception());
}
} // namespace

Interp::Interp()
    : m_comm(1)
    , m_buffer(BufferSize)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &Interp::Poll);
}

Interp::~Interp()
{
    stopPolling();
    // The port closes with m_comm.
}

bool Interp::isPolling() const
{
    return m_timer->isActive();
}

void Interp::startPolling()
{
    stopPolling();
    const int fd = m_comm.descriptor();
    if (fd >= 0) {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &Interp::Poll);
        m_timer->start(SafetyNetInterval);
    } else {
        m_timer->start(PollInterval);
    }
}

void Interp::stopPolling()
{
    m_timer->stop();
    if (m_notifier) {
        // A step may close the link from within the notifier's own signal
        // (a download handler): the notifier goes once that has returned.
        m_notifier->setEnabled(false);
        disconnect(m_notifier, nullptr, this, nullptr);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
}

void Interp::setNotifierEnabled(bool enabled)
{
    if (m_notifier)
        m_notifier->setEnabled(enabled);
}

void Interp::Connect(int port, int baud)
{
    try {
        stopPolling();
        if (m_comm.isOpen())
            m_comm.Close();
        m_comm.setPort(port);
        m_comm.setBaud(baud);
        m_comm.Open(); // a device that cannot be opened throws its error to the caller
        startPolling();
    } catch (const char *) {
        emit sendMessage(QStringLiteral("Error in Interp::Connect~") + caughtText());
    }
}

void Interp::Connect()
{
    Connect(1, 9600);
}

void Interp::Disconnect()
{
    stopPolling();
    try {
        if (m_comm.isOpen())
            m_comm.Close();
    } catch (const char *) {
        emit sendMessage(QStringLiteral("Error in Interp::Disconnect~") + caughtText());
    } catch (unsigned long error) {
        emit sendMessage(QStringLiteral("Error in Interp::Disconnect~") + systemErrorText(error));
    }
}

void Interp::Transmit(unsigned char *data, unsigned int count)
{
    try {
        m_comm.Write(data, count);
    } catch (const char *) {
        emit sendMessage(QStringLiteral("Error in Interp::Transmit~") + caughtText());
    }
}

void Interp::Transmit(QString text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.cell()));
        if (c.row() != 0)
            bytes.append(char(c.row()));
    }
    Transmit(reinterpret_cast<unsigned char *>(bytes.data()), unsigned(bytes.size()));
}

void Interp::transmitByte(unsigned char byte)
{
    Transmit(&byte, 1);
}

void Interp::toSync()
{
    m_state = 0;
    nextStep(1);
}

void Interp::sendWord(const RawData &record)
{
    const int status = record.getStatus();
    unsigned char word[2] = {static_cast<unsigned char>(status & 0xFF),
                             static_cast<unsigned char>((status >> 8) & 0xFF)};
    Transmit(word, 2);
}

void Interp::nextStep(int count)
{
    if (count < 0)
        count = 0;
    if (std::size_t(count) > m_buffer.size())
        m_buffer.resize(std::size_t(count));
    m_received = 0;
    m_expected = count;
}

void Interp::report(const QString &text)
{
    emit sendMessage(text + QStringLiteral(":Interp::Poll"));
}

void Interp::portLost(unsigned long error)
{
    // A port that has gone away is reported once; polling it again would
    // only repeat the message. The owner connects again when it is back.
    report(systemErrorText(error));
    stopPolling();
    try {
        if (m_comm.isOpen())
            m_comm.Close();
    } catch (...) {
        // Released in any case.
    }
    dropStep();
}

void Interp::Poll()
{
    if (m_busy || !m_comm.isOpen())
        return;
    try {
        unsigned n = m_comm.bytesAvailable();
        if (n == 0)
            return;
        const int lacking = m_expected - m_received;
        n = std::min(n, unsigned(std::max(lacking, 0)));
        if (n > 0)
            m_received += int(m_comm.Read(m_buffer.data() + m_received, n));
    } catch (const char *) {
        // A line error: the step keeps what it has and goes on waiting.
        report(caughtText());
        return;
    } catch (unsigned long error) {
        if (serialDeviceLost(error))
            portLost(error);
        else
            report(systemErrorText(error));
        return;
    }
    runStep();
}

void Interp::runStep()
{
    // Handlers of the step may open modal dialogs whose event loops keep the
    // timer and notifier alive: the guard keeps those passes out, and the
    // notifier rests so that waiting bytes do not wake the loop again and again.
    m_busy = true;
    setNotifierEnabled(false);
    QString failure;
    unsigned long systemError = 0;
    try {
        process();
    } catch (unsigned long error) {
        // The port's own error codes: a device that went away closes the link.
        systemError = error;
        failure = systemErrorText(error);
    } catch (...) {
        // What the program never throws keeps the link's own short words.
        failure = reasonOf(std::current_exception(), QStringLiteral("Unknown error"));
    }
    m_busy = false;
    setNotifierEnabled(true);
    if (failure.isNull())
        return;
    if (systemError && serialDeviceLost(systemError)) {
        portLost(systemError);
    } else {
        report(failure);
        dropStep();
    }
}

void Interp::process()
{
    if (m_received != m_expected)
        return;
    emit sendData(m_buffer.data(), unsigned(m_expected));
    nextStep(int(m_comm.bytesAvailable()));
}

void Interp::dropStep()
{
    nextStep(1);
}
