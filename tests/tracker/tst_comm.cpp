/*
 * Tests the serial port wrapper Comm in two ways. Most tests use FakeSerialFactory, which records
 * each device call in fake.state->calls and lets a test inject incoming bytes, line-error bits or
 * a configure failure. The rest use SimDisplay, which, as missingDevice notes, makes
 * VAKMAR_COM<port> name a real device so that Comm reaches it. Each test creates the fake or the
 * simulator before the Comm it checks. Comm reports errors by throwing either a C string or an
 * unsigned long system code, and thrown() turns both into text that QCOMPARE can check.
 */
#include "comm.h"
#include "fakeserial.h"
#include "simdisplay.h"
#include "vaktest.h"

#include <QtTest>
#include <cerrno>
#include <functional>

using namespace VakTest;

namespace {

// The error a call throws: "text" for a C string, "errno N" for a system error.
QString thrown(const std::function<void()> &call)
{
    // Returns an empty string when the call finishes normally, so comparing with QString() checks
    // that nothing was thrown. Exceptions of any other type pass through to the test framework.
    try {
        call();
    } catch (const char *text) {
        return QString::fromLatin1(text);
    } catch (unsigned long code) {
        return QStringLiteral("errno %1").arg(code);
    }
    return QString();
}

// Builds the same text that thrown() gives for an unsigned long code, so an errno constant such as
// ENOENT can be compared directly.
QString errnoText(int code) { return QStringLiteral("errno %1").arg(code); }

} // namespace

class TstComm : public QObject {
    Q_OBJECT
private slots:
    void lineErrors_data();
    void lineErrors();
    void waitingBytesWithoutErrors();
    void useWhileClosed();
    void openOnOpenPortChangesNothing();
    void newBaudTakesEffectAtNextOpen();
    void invalidSettings_data();
    void invalidSettings();
    void closeTwice();
    void resetPortReopens();
    void destructorCloses();
    void failedSetUpReleasesDevice();
    void devicePath_data();
    void devicePath();

    void ptyTransfersEveryByte();
    void readReportsWhatArrived();
    void backToBackWritesAllArrive();
    void missingDevice_data();
    void missingDevice();
    void busyDevice();
    void notATerminal();
    void hungUpDeviceIsLost();
};

// The rows set out an order of precedence. When several bits are set, the earlier error in the
// list wins. For example, 0x8400 carries both the IO and the mode bit and is reported as "IO
// Error". A bit with no listed meaning, such as 0x0100, gives the generic text.
void TstComm::lineErrors_data()
{
    QTest::addColumn<unsigned>("bits");
    QTest::addColumn<QString>("text");
    QTest::newRow("io error") << 0x0400u << "IO Error";
    QTest::newRow("io error beats mode") << 0x8400u << "IO Error";
    QTest::newRow("mode") << 0x8000u << "Mode Error";
    QTest::newRow("mode beats frame") << 0x8008u << "Mode Error";
    QTest::newRow("frame") << 0x0008u << "Frame Error";
    QTest::newRow("frame and overrun") << 0x000Au << "Frame Error";
    QTest::newRow("break") << 0x0010u << "Break Condition";
    QTest::newRow("break beats overrun") << 0x0012u << "Break Condition";
    QTest::newRow("overrun") << 0x0002u << "OverRun Condition";
    QTest::newRow("overrun beats rx overflow") << 0x0003u << "OverRun Condition";
    QTest::newRow("rx overflow") << 0x0001u << "RX Overflow";
    QTest::newRow("rx overflow beats parity") << 0x0005u << "RX Overflow";
    QTest::newRow("parity") << 0x0004u << "RX Parity";
    QTest::newRow("tx full alone") << 0x0100u << "Communications Error!";
}

// The line error surfaces from bytesAvailable. Afterwards the received bytes have been purged,
// purge rx is the last device call, the port stays open, and a second query returns 0 without
// throwing.
void TstComm::lineErrors()
{
    QFETCH(unsigned, bits);
    QFETCH(QString, text);
    FakeSerialFactory fake;
    Comm comm(1);
    comm.Open();
    fake.state->input = hex("01 02 03");
    fake.state->errors = bits;
    QCOMPARE(thrown([&] { comm.bytesAvailable(); }), text);
    // The bytes received with the error are gone, the error is cleared.
    QVERIFY(fake.state->input.isEmpty());
    QCOMPARE(fake.state->calls.last(), QStringLiteral("purge rx"));
    QCOMPARE(comm.bytesAvailable(), 0u);
    QVERIFY(comm.isOpen());
}

// On a closed port bytesAvailable answers 0 instead of throwing. Read returns the number of bytes
// it actually got: 4 here, although 8 were asked for.
void TstComm::waitingBytesWithoutErrors()
{
    FakeSerialFactory fake;
    Comm comm(1);
    QCOMPARE(comm.bytesAvailable(), 0u); // closed: nothing there
    comm.Open();
    fake.state->input = hex("01 02 03 04");
    fake.state->errors = 0x0200; // not a line error
    QCOMPARE(comm.bytesAvailable(), 4u);
    unsigned char buf[8];
    QCOMPARE(comm.Read(buf, 8), 4u);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 4), hex("01 02 03 04"));
}

// Each operation on a port that was never opened throws its own message. Both the char and the
// void or unsigned char overloads of Read and Write are covered. purgeRx returns quietly instead.
// None of them reaches the device.
void TstComm::useWhileClosed()
{
    FakeSerialFactory fake;
    Comm comm(1);
    char buf[4] = {};
    QCOMPARE(thrown([&] { comm.Close(); }), QStringLiteral("Comm::Close, Port is not open!"));
    QCOMPARE(thrown([&] { comm.Read(buf, 1); }), QStringLiteral("Comm::Read, Port Closed"));
    QCOMPARE(thrown([&] { comm.Read(static_cast<void *>(buf), 1); }), QStringLiteral("Comm::Read, Port Closed"));
    QCOMPARE(thrown([&] { comm.Write(buf, 1); }), QStringLiteral("Comm::Write, Port Closed"));
    QCOMPARE(thrown([&] { comm.Write(reinterpret_cast<unsigned char *>(buf), 1); }),
             QStringLiteral("Comm::Write, Port Closed"));
    QCOMPARE(thrown([&] { comm.resetPort(); }), QStringLiteral("Comm::resetPort, Port is not open"));
    QCOMPARE(thrown([&] { comm.purgeRx(); }), QString());
    QVERIFY(fake.state->calls.isEmpty());
}

// Opening sends open, configure and then a purge of both directions, with the defaults of 9600
// baud, parity 0, 8 bits and stop 0. A second Open on an open port sends nothing more.
void TstComm::openOnOpenPortChangesNothing()
{
    FakeSerialFactory fake;
    Comm comm(3);
    QVERIFY(!comm.isOpen());
    comm.Open();
    QVERIFY(comm.isOpen());
    QCOMPARE(fake.state->calls, QStringList({"open", "configure", "purge rx tx"}));
    QCOMPARE(fake.state->settings.baud, 9600);
    QCOMPARE(fake.state->settings.parity, 0);
    QCOMPARE(fake.state->settings.bits, 8);
    QCOMPARE(fake.state->settings.stop, 0);
    comm.Open();
    QCOMPARE(fake.state->calls, QStringList({"open", "configure", "purge rx tx"}));
}

// Changing the baud or the port on an open port closes both the Comm and the device. The new value
// is applied only when Open is called again.
void TstComm::newBaudTakesEffectAtNextOpen()
{
    FakeSerialFactory fake;
    Comm comm(1);
    comm.Open();
    comm.setBaud(1200);
    QVERIFY(!comm.isOpen());
    QVERIFY(!fake.state->open);
    comm.Open();
    QCOMPARE(fake.state->settings.baud, 1200);
    comm.setPort(4);
    QVERIFY(!comm.isOpen());
    comm.Open();
    QCOMPARE(comm.port(), 4);
}

// The column "which" chooses the setter. Rows with empty text are the accepted edge values (parity
// 4, bits 5, stop 2), placed next to the first rejected value on each side.
void TstComm::invalidSettings_data()
{
    QTest::addColumn<int>("which"); // 0 parity, 1 bits, 2 stop
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("parity 5") << 0 << 5 << "Comm::setParity, Invalid parity setting";
    QTest::newRow("parity -1") << 0 << -1 << "Comm::setParity, Invalid parity setting";
    QTest::newRow("bits 4") << 1 << 4 << "Comm::setBits, Invalid byte size";
    QTest::newRow("bits 9") << 1 << 9 << "Comm::setBits, Invalid byte size";
    QTest::newRow("stop 3") << 2 << 3 << "Comm::setStop, Invalid number of stop bits";
    QTest::newRow("parity 4") << 0 << 4 << "";
    QTest::newRow("bits 5") << 1 << 5 << "";
    QTest::newRow("stop 2") << 2 << 2 << "";
}

// Any setter closes the port, whether or not it accepts the value. A rejected value leaves the
// default in place: for example, "bits 9" throws, bits stays 8, and reopening configures the
// device with 8. An accepted value is stored and sent to the device at the next Open.
void TstComm::invalidSettings()
{
    QFETCH(int, which);
    QFETCH(int, value);
    QFETCH(QString, text);
    FakeSerialFactory fake;
    Comm comm(1);
    comm.Open();
    const QString error = thrown([&] {
        switch (which) {
        case 0: comm.setParity(value); break;
        case 1: comm.setBits(value); break;
        default: comm.setStop(value); break;
        }
    });
    QCOMPARE(error, text);
    QVERIFY(!comm.isOpen()); // closed, valid or not
    const int stored = which == 0 ? comm.parity() : which == 1 ? comm.bits() : comm.stop();
    const int before = which == 0 ? 0 : which == 1 ? 8 : 0;
    QCOMPARE(stored, text.isEmpty() ? value : before);
    comm.Open();
    const SerialSettings &s = fake.state->settings;
    QCOMPARE(which == 0 ? s.parity : which == 1 ? s.bits : s.stop, stored);
}

void TstComm::closeTwice()
{
    FakeSerialFactory fake;
    Comm comm(1);
    comm.Open();
    comm.Close();
    QVERIFY(!fake.state->open);
    // After a normal Close, a second Close throws the same message as closing a port that was
    // never opened.
    QCOMPARE(thrown([&] { comm.Close(); }), QStringLiteral("Comm::Close, Port is not open!"));
}

// The calls are cleared after Open so that only the reset is recorded: purge rx and close,
// followed by the full opening sequence.
void TstComm::resetPortReopens()
{
    FakeSerialFactory fake;
    Comm comm(1);
    comm.Open();
    fake.state->calls.clear();
    comm.resetPort();
    QVERIFY(comm.isOpen());
    QCOMPARE(fake.state->calls, QStringList({"purge rx", "close", "open", "configure", "purge rx tx"}));
}

// Leaving the scope runs Comm's destructor, which closes the device it opened; close is the last
// call recorded.
void TstComm::destructorCloses()
{
    FakeSerialFactory fake;
    {
        Comm comm(1);
        comm.Open();
        QVERIFY(fake.state->open);
    }
    QVERIFY(!fake.state->open);
    QCOMPARE(fake.state->calls.last(), QStringLiteral("close"));
}

// The configure failure comes out of Open as an errno code. The device is released, so once the
// failure is cleared, a later Open on the same Comm succeeds.
void TstComm::failedSetUpReleasesDevice()
{
    FakeSerialFactory fake;
    fake.state->failConfigure = EINVAL;
    Comm comm(1);
    QCOMPARE(thrown([&] { comm.Open(); }), errnoText(EINVAL));
    QVERIFY(!comm.isOpen());
    QVERIFY(!fake.state->open);
    fake.state->failConfigure = 0;
    comm.Open();
    QVERIFY(comm.isOpen());
}

// Without the variable, port n maps to /dev/ttyS(n-1): port 12 gives /dev/ttyS11. Within 1 to 255
// the variable overrides that path. Ports outside this range give an empty path even when the
// variable is set.
void TstComm::devicePath_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("environment"); // value of VAKMAR_COM<port>, empty for unset
    QTest::addColumn<QString>("path");
    QTest::newRow("port 1") << 1 << QByteArray() << "/dev/ttyS0";
    QTest::newRow("port 3") << 3 << QByteArray() << "/dev/ttyS2";
    QTest::newRow("port 12") << 12 << QByteArray() << "/dev/ttyS11";
    QTest::newRow("port 255") << 255 << QByteArray() << "/dev/ttyS254";
    QTest::newRow("port 12 from environment") << 12 << QByteArray("/dev/ttyUSB0") << "/dev/ttyUSB0";
    QTest::newRow("port 0") << 0 << QByteArray("/dev/ttyUSB0") << "";
    QTest::newRow("port 256") << 256 << QByteArray("/dev/ttyUSB0") << "";
    QTest::newRow("port -1") << -1 << QByteArray() << "";
}

// Sets the environment before asking for the path, checks that Open passes the same path to the
// fake, and removes the variable afterwards.
void TstComm::devicePath()
{
    QFETCH(int, port);
    QFETCH(QByteArray, environment);
    QFETCH(QString, path);
    const QByteArray name = "VAKMAR_COM" + QByteArray::number(port);
    if (environment.isEmpty())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), environment);
    QCOMPARE(serialDevicePath(port), path);
    FakeSerialFactory fake;
    Comm comm(port);
    comm.Open();
    QCOMPARE(fake.state->path, path);
    qunsetenv(name.constData());
}

// Sends every byte value from 0 to 255 both ways at each of two baud rates, with a fresh Comm for
// each rate. QTRY_COMPARE keeps polling because the bytes reach the device some time after
// sending.
void TstComm::ptyTransfersEveryByte()
{
    SimDisplay sim(1);
    QVERIFY(sim.isValid());
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    for (int baud : {9600, 1200}) {
        Comm comm(1);
        comm.setBaud(baud);
        comm.Open();
        sim.send(all);
        QTRY_COMPARE(comm.bytesAvailable(), 256u);
        QByteArray got(256, '\0');
        QCOMPARE(comm.Read(got.data(), 256), 256u);
        QCOMPARE(got, all);
        QCOMPARE(comm.bytesAvailable(), 0u);
        comm.Write(all.constData(), 256);
        QCOMPARE(sim.expect(256), all);
    }
}

void TstComm::readReportsWhatArrived()
{
    SimDisplay sim(1);
    Comm comm(1);
    comm.Open();
    sim.send(hex("0a 0b 0c"));
    QTRY_COMPARE(comm.bytesAvailable(), 3u);
    unsigned char buf[8] = {};
    QCOMPARE(comm.Read(buf, 8), 3u);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 3), hex("0a 0b 0c"));
    // Reading zero bytes returns 0 without error.
    QCOMPARE(comm.Read(buf, 0), 0u);
}

void TstComm::backToBackWritesAllArrive()
{
    // A reply in two writes (a record, then its word) must reach the peer whole.
    SimDisplay sim(1);
    Comm comm(1);
    comm.Open();
    const QByteArray record = hex("01 02 03 04 05 05 06 06 07 07 08 08");
    comm.Write(record.constData(), 12);
    comm.Write(hex("03 00").constData(), 2);
    // Waits for all 14 bytes as one block, so losing either write, or changing their order, fails
    // the check.
    QCOMPARE(sim.expect(14), record + hex("03 00"));
}

// The rows that point at the simulator's device use ports 0 and 256. Those ports resolve to an
// empty path, as devicePath shows, so Open still fails with ENOENT although the variable names a
// working device.
void TstComm::missingDevice_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("pointAtPty");
    QTest::newRow("no such file") << 7 << false;
    QTest::newRow("port 0") << 0 << true;
    QTest::newRow("port 256") << 256 << true;
}

void TstComm::missingDevice()
{
    QFETCH(int, port);
    QFETCH(bool, pointAtPty);
    SimDisplay sim(port); // VAKMAR_COM<port> names a real device ...
    if (!pointAtPty) // ... or one that does not exist
        qputenv(QByteArray("VAKMAR_COM" + QByteArray::number(port)).constData(), "/nonexistent/ttyVAK");
    Comm comm(port);
    QCOMPARE(thrown([&] { comm.Open(); }), errnoText(ENOENT));
    QVERIFY(!comm.isOpen());
    QCOMPARE(comm.bytesAvailable(), 0u);
}

// A second Comm on a port already held gets EBUSY. Once the first one closes, the second can open.
void TstComm::busyDevice()
{
    SimDisplay sim(2);
    Comm first(2);
    first.Open();
    Comm second(2);
    QCOMPARE(thrown([&] { second.Open(); }), errnoText(EBUSY));
    QVERIFY(!second.isOpen());
    // The holder is not disturbed.
    sim.send(hex("42"));
    QTRY_COMPARE(first.bytesAvailable(), 1u);
    first.Close();
    second.Open();
    QVERIFY(second.isOpen());
}

void TstComm::notATerminal()
{
    // /dev/null exists but is not a terminal, so Open fails with ENOTTY rather than ENOENT.
    qputenv("VAKMAR_COM9", "/dev/null");
    Comm comm(9);
    QCOMPARE(thrown([&] { comm.Open(); }), errnoText(ENOTTY));
    QVERIFY(!comm.isOpen());
    qunsetenv("VAKMAR_COM9");
}

// After the simulator hangs up, bytesAvailable throws a system code that serialDeviceLost
// recognises as a lost device.
void TstComm::hungUpDeviceIsLost()
{
    SimDisplay sim(1);
    Comm comm(1);
    comm.Open();
    sim.hangUp();
    unsigned long code = 0;
    try {
        comm.bytesAvailable();
    } catch (unsigned long c) {
        code = c;
    }
    QVERIFY(code != 0);
    QVERIFY(serialDeviceLost(code));
    thrown([&] { comm.Close(); }); // the purge may fail on a dead line; the device is released anyway
    QVERIFY(!comm.isOpen());
}

QTEST_GUILESS_MAIN(TstComm)
#include "tst_comm.moc"
