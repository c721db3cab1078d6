/*
 * Drives a terminal device as a raw, non-blocking serial port and reports each failure by throwing
 * its errno as an unsigned long. open must come first: it takes an exclusive flock and TIOCEXCL
 * and snapshots the kernel line-error counters, which status later compares to report new errors.
 * close, configure, status, read, write and purge start with checkOpen, so a closed device throws
 * EBADF; read and write loop over non-blocking calls and wait in poll until steady-clock
 * deadlines.
 */
#include "posixserialdevice.h"

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Every failure leaves through here, so callers catch one type and can hand it to
// serialDeviceLost.
[[noreturn]] void fail(int error)
{
    throw static_cast<unsigned long>(error);
}

[[noreturn]] void failErrno()
{
    fail(errno);
}

// Only the listed standard rates are accepted; any other value, e.g. 14400, gives B0, which
// configure refuses with EINVAL.
speed_t speedFor(int baud)
{
    switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

// Clamped at 0, so a passed deadline means no further wait and the result fits poll's int
// time-out.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

} // namespace

PosixSerialDevice::~PosixSerialDevice()
{
    if (m_fd >= 0) {
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
}

void PosixSerialDevice::checkOpen() const
{
    if (m_fd < 0)
        fail(EBADF);
}

void PosixSerialDevice::open(const QString &path)
{
    if (m_fd >= 0)
        fail(EBUSY);
    if (path.isEmpty())
        fail(ENOENT);
    const QByteArray name = path.toLocal8Bit();
    int fd;
    // O_NONBLOCK keeps open from waiting on modem lines and lets read and write poll; O_NOCTTY
    // keeps the port from becoming the controlling terminal.
    do
        fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        failErrno();
    // Exclusive use: the lock keeps out every program that locks its port the
    // same way (and other ports of this program); TIOCEXCL keeps out any other
    // opener of a terminal.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere reports EWOULDBLOCK, turned into EBUSY so callers see one busy
        // error.
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        fail(error);
    }
    ::ioctl(fd, TIOCEXCL);
    m_fd = fd;
    // Counters are optional: when TIOCGICOUNT fails, lineErrors reports nothing; on success
    // m_count is the baseline for the first status.
    m_counters = ::ioctl(fd, TIOCGICOUNT, &m_count) == 0;
}

void PosixSerialDevice::close()
{
    checkOpen();
    const int fd = m_fd;
    // The descriptor is forgotten before close runs, so even a failing close leaves the object
    // closed and the destructor does not close it again.
    m_fd = -1;
    ::ioctl(fd, TIOCNXCL);
    if (::close(fd) != 0 && errno != EINTR)
        failErrno();
}

void PosixSerialDevice::configure(const SerialSettings &settings)
{
    checkOpen();
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        failErrno();
    const speed_t speed = speedFor(settings.baud);
    if (speed == B0)
        fail(EINVAL);
    ::cfmakeraw(&tio);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNPAR | PARMRK | IGNBRK | BRKINT);
    // Size, parity, stop and hardware flow bits are cleared so the switches below only add bits;
    // CLOCAL ignores modem-control lines and CREAD enables the receiver.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD;
    switch (settings.bits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
    }
    // Parity 3 and 4 use CMSPAR stick parity: with PARODD the bit is always 1 (mark), without it
    // always 0 (space); any other value means none.
    switch (settings.parity) {
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
    case 3: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    // One and a half stop bits do not exist here; the nearest is two.
    if (settings.stop != 0)
        tio.c_cflag |= CSTOPB;
    // VMIN 0 and VTIME 0 make read return at once with what is queued, or 0 when nothing is; the
    // waiting is left to poll.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        failErrno();
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        failErrno();
    // Raise DTR and RTS (a pseudo-terminal has no modem lines).
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIS, &lines);
}

// Sets a SerialError bit for each kernel counter that moved since the stored snapshot, then stores
// the new one; e.g. frame going 3 to 5 reports Frame once.
unsigned PosixSerialDevice::lineErrors()
{
    if (!m_counters)
        return 0;
    serial_icounter_struct now{};
    if (::ioctl(m_fd, TIOCGICOUNT, &now) != 0)
        return 0;
    unsigned bits = 0;
    if (now.frame != m_count.frame)
        bits |= SerialError::Frame;
    if (now.overrun != m_count.overrun)
        bits |= SerialError::Overrun;
    if (now.parity != m_count.parity)
        bits |= SerialError::RxParity;
    if (now.brk != m_count.brk)
        bits |= SerialError::Break;
    if (now.buf_overrun != m_count.buf_overrun)
        bits |= SerialError::RxOver;
    m_count = now;
    return bits;
}

SerialStatus PosixSerialDevice::status()
{
    checkOpen();
    // A zero time-out poll checks for hang-up without waiting, so a lost device throws before any
    // byte count is taken.
    pollfd p{m_fd, POLLIN, 0};
    int r;
    do
        r = ::poll(&p, 1, 0);
    while (r < 0 && errno == EINTR);
    if (r < 0)
        failErrno();
    if (p.revents & POLLNVAL)
        fail(EBADF);
    if (p.revents & (POLLHUP | POLLERR))
        fail(EIO); // the line hung up: adapter unplugged or peer gone
    int waiting = 0;
    if (::ioctl(m_fd, FIONREAD, &waiting) != 0)
        failErrno();
    SerialStatus s;
    s.errors = lineErrors();
    s.waiting = waiting > 0 ? unsigned(waiting) : 0;
    return s;
}

// Two deadlines run: the total from the start, and an interval one restarted after each chunk but
// never beyond the total; e.g. intervalMs 50, totalMs 1000, bytes at 200 ms end the read near 250
// ms if nothing follows.
unsigned PosixSerialDevice::read(void *buffer, unsigned count, int intervalMs, int totalMs)
{
    checkOpen();
    auto *out = static_cast<unsigned char *>(buffer);
    unsigned got = 0;
    const auto start = Clock::now();
    const auto totalDeadline = start + std::chrono::milliseconds(totalMs);
    auto deadline = totalDeadline;
    while (got < count) {
        const ssize_t n = ::read(m_fd, out + got, count - got);
        if (n > 0) {
            got += unsigned(n);
            deadline = std::min(totalDeadline, Clock::now() + std::chrono::milliseconds(intervalMs));
            continue;
        }
        if (n == 0) {
            // End of file on a terminal: nothing waiting (VMIN 0), or hung up.
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN) {
            // An error after some bytes returns them; only an error before the first byte is
            // thrown.
            if (got)
                return got;
            failErrno();
        }
        const int wait = msLeft(deadline);
        if (wait == 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR)
            failErrno();
        // POLLHUP together with POLLIN is left to the next read, so data still queued is taken
        // before the hang-up ends the read.
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLIN)) {
            if (got)
                return got;
            fail(p.revents & POLLNVAL ? EBADF : EIO);
        }
    }
    return got;
}

// One deadline covers the whole block; each failure sets error and breaks, so a single exit
// flushes the unsent rest before throwing.
void PosixSerialDevice::write(const void *buffer, unsigned count, int totalMs)
{
    checkOpen();
    ::ioctl(m_fd, TIOCCBRK); // end a break state, where the line has one
    const auto *in = static_cast<const unsigned char *>(buffer);
    unsigned sent = 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(totalMs);
    int error = 0;
    while (sent < count) {
        const ssize_t n = ::write(m_fd, in + sent, count - sent);
        if (n > 0) {
            sent += unsigned(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            error = errno;
            break;
        }
        const int wait = msLeft(deadline);
        if (wait == 0) {
            error = ETIMEDOUT;
            break;
        }
        pollfd p{m_fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR) {
            error = errno;
            break;
        }
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            error = p.revents & POLLNVAL ? EBADF : EIO;
            break;
        }
    }
    if (error) {
        // Only what could not be sent is thrown away: never purge output
        // that went out (on a pseudo-terminal that would discard bytes the
        // peer has not read yet).
        ::tcflush(m_fd, TCOFLUSH);
        fail(error);
    }
    int r;
    do
        r = ::tcdrain(m_fd);
    while (r != 0 && errno == EINTR);
}

void PosixSerialDevice::purge(bool input, bool output)
{
    checkOpen();
    // With neither queue requested, which is -1 and nothing is flushed.
    const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : output ? TCOFLUSH : -1;
    if (which >= 0 && ::tcflush(m_fd, which) != 0)
        failErrno();
}
