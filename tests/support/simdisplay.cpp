/*
 * Plays the display end of a serial link over a pseudo-terminal. The constructor opens the master,
 * publishes the slave's path in an environment variable, and the destructor removes it. send,
 * sendPaced, expect and drain work on the non-blocking master and watch m_stop so that stop() can
 * end them. run starts a script on its own thread, and waitFinished spins the caller's event loop
 * until that script sets m_finished.
 */
#include "simdisplay.h"

#include <cerrno>
#include <chrono>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace VakTest {

using Clock = std::chrono::steady_clock;

SimDisplay::SimDisplay(int port)
    : m_port(port)
{
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Any failure here leaves m_master at -1, so isValid() is false and no variable is set.
    if (fd < 0)
        return;
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
        ::close(fd);
        return;
    }
    const char *name = ::ptsname(fd);
    if (!name) {
        ::close(fd);
        return;
    }
    m_slave = QString::fromLocal8Bit(name);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_master = fd;
    // Port 1 gives VAKMAR_COM1.
    qputenv(QStringLiteral("VAKMAR_COM%1").arg(port).toLatin1().constData(), m_slave.toLocal8Bit());
}

SimDisplay::~SimDisplay()
{
    // The thread is stopped before the master closes, so a running script cannot use a closed
    // descriptor.
    stop();
    hangUp();
    qunsetenv(QStringLiteral("VAKMAR_COM%1").arg(m_port).toLatin1().constData());
}

void SimDisplay::send(const QByteArray &bytes)
{
    int sent = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // Sending gives up after ten seconds, on stop, or once the master is closed.
    while (m_master >= 0 && sent < bytes.size() && Clock::now() < deadline && !m_stop) {
        const ssize_t n = ::write(m_master, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n > 0) {
            sent += int(n);
            continue;
        }
        // When no byte could be written, this waits up to 10 ms for room before trying again.
        pollfd p{m_master, POLLOUT, 0};
        ::poll(&p, 1, 10);
    }
}

void SimDisplay::sendPaced(const QByteArray &bytes, int bytesPerSecond)
{
    constexpr int chunk = 8;
    const auto start = Clock::now();
    // Sleeps in short steps so that stop() is heard.
    const auto sleepUntil = [this](Clock::time_point due) {
        while (!m_stop && Clock::now() < due)
            std::this_thread::sleep_for(std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(10)));
    };
    for (int at = 0; at < bytes.size() && !m_stop; at += chunk) {
        // Chunk k starts at k·8·10⁶/rate µs; at 960 B/s, the chunk at byte 16 is due 16666 µs
        // after the start.
        sleepUntil(start + std::chrono::microseconds(qint64(at) * 1000000 / bytesPerSecond));
        send(bytes.mid(at, chunk));
    }
    // The last chunk takes its own time on the line too.
    sleepUntil(start + std::chrono::microseconds(qint64(bytes.size()) * 1000000 / bytesPerSecond));
}

QByteArray SimDisplay::expect(int count, int timeoutMs)
{
    QByteArray got;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[4096];
    while (m_master >= 0 && got.size() < count && !m_stop) {
        const ssize_t n = ::read(m_master, buf, size_t(std::min<int>(count - got.size(), int(sizeof buf))));
        if (n > 0) {
            got.append(buf, int(n));
            continue;
        }
        // An EIO read means the slave has no open side. The short sleep keeps the loop from
        // spinning.
        if (n < 0 && errno == EIO) // the port side is not open (yet, or any more)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd p{m_master, POLLIN, 0};
        ::poll(&p, 1, int(std::min<qint64>(left, 10)));
    }
    return got;
}

QByteArray SimDisplay::drain(int quietMs)
{
    QByteArray got;
    for (;;) {
        // The deadline of each expect is fixed when it starts, so draining ends at the first
        // window of quietMs in which nothing arrived.
        const QByteArray more = expect(4096, quietMs);
        if (more.isEmpty())
            return got;
        got += more;
    }
}

void SimDisplay::hangUp()
{
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

void SimDisplay::run(std::function<void(SimDisplay &)> script)
{
    // A previous script's thread is joined first, since assigning to a joinable std::thread
    // terminates the program.
    join();
    m_stop = false;
    m_finished = false;
    m_thread = std::thread([this, script = std::move(script)] {
        script(*this);
        m_finished = true;
    });
}

bool SimDisplay::waitFinished(int timeoutMs, int checkMs)
{
    // Waiting in an event loop, rather than blocking, lets the link that polls on this thread keep
    // reading and writing.
    if (!m_finished) {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        QTimer check;
        check.setInterval(checkMs);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (m_finished || clock.elapsed() > timeoutMs)
                loop.quit();
        });
        check.start();
        loop.exec();
    }
    // On timeout the script is told to stop and its thread joined before false is returned.
    if (!m_finished) {
        stop();
        return false;
    }
    join();
    return true;
}

void SimDisplay::stop()
{
    m_stop = true;
    join();
}

void SimDisplay::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace VakTest
