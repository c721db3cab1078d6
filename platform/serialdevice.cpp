/*
 * Keeps the process-wide factory that create consults, falling back to the POSIX device when none
 * is installed, and maps port numbers to device paths and error numbers to a lost-device verdict.
 */
#include "serialdevice.h"
#include "posixserialdevice.h"

#include <cerrno>

namespace {
SerialDevice::Factory &factory()
{
    static SerialDevice::Factory f;
    return f;
}
} // namespace

SerialDevice::~SerialDevice() = default;

std::unique_ptr<SerialDevice> SerialDevice::create()
{
    if (factory())
        return factory()();
    return std::make_unique<PosixSerialDevice>();
}

void SerialDevice::setFactory(Factory f)
{
    factory() = std::move(f);
}

QString serialDevicePath(int port)
{
    if (port < 1 || port > 255)
        return {};
    const QByteArray value = qgetenv(QStringLiteral("VAKMAR_COM%1").arg(port).toLatin1().constData());
    if (!value.isEmpty())
        return QString::fromLocal8Bit(value);
    // Port numbers start at 1 and tty names at 0: port 1 is /dev/ttyS0, port 4 is /dev/ttyS3.
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

bool serialDeviceLost(unsigned long error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF || error == EPIPE;
}
