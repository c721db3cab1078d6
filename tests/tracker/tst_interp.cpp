/*
 * Tests the serial link base Interp through StepLink, a subclass whose steps are chosen by the
 * test. Interp gathers bytes into a step of the expected size and calls process(). It reads only
 * what the current step lacks in each poll pass, and reports line errors, a vanished port and
 * exceptions from a step as sendMessage texts ending in ":Interp::Poll". FakeSerialFactory
 * supplies a scripted port for most tests; SimDisplay drives a real device, so polls run from the
 * event loop.
 */
#include "fakeserial.h"
#include "interp.h"
#include "simdisplay.h"
#include "vaktest.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <stdexcept>

using namespace VakTest;

namespace {

// A protocol that takes steps of a size chosen by the test and records them.
class StepLink : public Interp {
public:
    std::function<void()> onStep; // runs when a step is complete
    // The bytes of each completed step, in order of completion.
    QList<QByteArray> steps;
    // Counts calls of process(), partial steps included.
    int passes = 0;
    // The size requested for the step after each completed one.
    int nextSize = 1;

    void expect(int n) { nextStep(n); }

protected:
    // process() is also called with a partial step, so it returns unless the step is full; the
    // next step is set before onStep runs.
    void process() override
    {
        ++passes;
        if (m_received != m_expected)
            return;
        steps << QByteArray(reinterpret_cast<char *>(buffer()), m_expected);
        const int size = nextSize;
        nextStep(size);
        if (onStep)
            onStep();
    }
};

} // namespace

class TstInterp : public QObject {
    Q_OBJECT
private slots:
    void stepTakesOnlyWhatItLacks();
    void passWithoutBytesRunsNothing();
    void emptyStepRunsAtNextByte();
    void connectMovesToNewPort();
    void lineErrorIsReportedAndPollingGoesOn();
    void transmitText();
    void connectFailureReachesCaller();
    void failingStepIsDropped_data();
    void failingStepIsDropped();
    void stepInModalLoopIsNotRunAgain();
    void vanishedPortIsReportedOnce();
    void notifierPollsWhenBytesArrive();
};

void TstInterp::stepTakesOnlyWhatItLacks()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    QVERIFY(link.isPolling());
    link.expect(32);
    fake.state->input = QByteArray(10, 'a');
    link.Poll();
    // A poll with only 10 of the 32 bytes keeps them and completes nothing.
    QCOMPARE(link.receivedCount(), 10);
    QVERIFY(link.steps.isEmpty());
    fake.state->input = QByteArray(22, 'b') + QByteArray(18, 'c');
    link.Poll();
    QCOMPARE(link.steps.size(), 1);
    // Of the 40 bytes offered, the pass reads only the 22 the step lacks; the 18 'c' bytes wait
    // for a later pass even though a new step has begun.
    QCOMPARE(link.steps[0], QByteArray(10, 'a') + QByteArray(22, 'b'));
    QCOMPARE(fake.state->input, QByteArray(18, 'c'));
}

void TstInterp::passWithoutBytesRunsNothing()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    link.Poll();
    link.Poll();
    // With no bytes waiting, process() is never called.
    QCOMPARE(link.passes, 0);
}

void TstInterp::emptyStepRunsAtNextByte()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    link.expect(0);
    link.Poll();
    QCOMPARE(link.passes, 0);
    fake.state->input = hex("01 00");
    // A zero-size step completes only once a byte is waiting, and it reads nothing; the next
    // one-byte step also waits for the following pass.
    link.Poll();
    QCOMPARE(link.steps, QList<QByteArray>{QByteArray()});
    QCOMPARE(fake.state->input, hex("01 00")); // nothing read
}

void TstInterp::connectMovesToNewPort()
{
    FakeSerialFactory fake;
    // The environment maps each port number to a device path.
    qputenv("VAKMAR_COM2", "/dev/fake2");
    qputenv("VAKMAR_COM4", "/dev/fake4");
    StepLink link;
    link.Connect(2, 9600);
    QCOMPARE(fake.state->path, QStringLiteral("/dev/fake2"));
    fake.state->calls.clear();
    link.Connect(4, 9600);
    // Connecting to another port purges receive input, then closes, then opens the new path.
    QCOMPARE(fake.state->calls.first(), QStringLiteral("purge rx"));
    QCOMPARE(fake.state->calls.mid(1, 2), QStringList({"close", "open"}));
    QCOMPARE(fake.state->path, QStringLiteral("/dev/fake4"));
    QCOMPARE(fake.state->settings.baud, 9600);
    QVERIFY(link.isPolling());
    link.Disconnect();
    QVERIFY(!link.isPolling());
    QVERIFY(!fake.state->open);
    QSignalSpy messages(&link, &Interp::sendMessage);
    link.Disconnect(); // already closed: nothing to say
    QCOMPARE(messages.size(), 0);
    qunsetenv("VAKMAR_COM2");
    qunsetenv("VAKMAR_COM4");
}

void TstInterp::lineErrorIsReportedAndPollingGoesOn()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    link.expect(4);
    fake.state->input = hex("01 02");
    link.Poll();
    QSignalSpy messages(&link, &Interp::sendMessage);
    fake.state->input = hex("03 04");
    fake.state->errors = SerialError::RxOver;
    link.Poll();
    QCOMPARE(messages.size(), 1);
    // The reported text is the error's name followed by ":Interp::Poll", and the link keeps
    // polling.
    QCOMPARE(messages[0][0].toString(), QStringLiteral("RX Overflow:Interp::Poll"));
    QVERIFY(link.isPolling());
    // The step keeps what it had and goes on waiting.
    QCOMPARE(link.receivedCount(), 2);
    fake.state->input = hex("05 06");
    link.Poll();
    QCOMPARE(link.steps, QList<QByteArray>{hex("01 02 05 06")});
    fake.state->input = hex("07");
    fake.state->errors = SerialError::Frame | SerialError::Overrun;
    link.Poll();
    // With both Frame and Overrun set, the last message names the frame error.
    QCOMPARE(messages.last()[0].toString(), QStringLiteral("Frame Error:Interp::Poll"));
}

void TstInterp::transmitText()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    link.Transmit(QString(QChar(u'A')) + QChar(0x0101));
    QCOMPARE(fake.state->output, hex("41 01 01"));
    link.Disconnect();
    QSignalSpy messages(&link, &Interp::sendMessage);
    // Once the port is closed, Transmit reports through sendMessage rather than writing.
    link.Transmit(QStringLiteral("A"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("Error in Interp::Transmit~Comm::Write, Port Closed"));
}

void TstInterp::connectFailureReachesCaller()
{
    FakeSerialFactory fake;
    fake.state->failOpen = EBUSY;
    StepLink link;
    unsigned long code = 0;
    try {
        // A failed open reaches the caller as the errno value thrown as unsigned long, and polling
        // never starts.
        link.Connect(1, 9600);
    } catch (unsigned long c) {
        code = c;
    }
    QCOMPARE(code, (unsigned long)EBUSY);
    QVERIFY(!link.isPolling());
}

void TstInterp::failingStepIsDropped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // The texts of a C string, a QString and a std::exception are kept; any other thrown value
    // becomes "Unknown error".
    QTest::newRow("C string") << 0 << "Checksum failed:Interp::Poll";
    QTest::newRow("QString") << 1 << "Pipe number out of range:Interp::Poll";
    QTest::newRow("std::exception") << 2 << "bad thing:Interp::Poll";
    QTest::newRow("anything else") << 3 << "Unknown error:Interp::Poll";
}

void TstInterp::failingStepIsDropped()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    link.nextSize = 5;
    link.onStep = [&] {
        switch (kind) {
        case 0: throw "Checksum failed";
        case 1: throw QStringLiteral("Pipe number out of range");
        case 2: throw std::runtime_error("bad thing");
        default: throw 42;
        }
    };
    QSignalSpy messages(&link, &Interp::sendMessage);
    // The first byte completes a one-byte step whose handler throws; the second byte is left for
    // the next pass.
    fake.state->input = hex("aa bb");
    link.Poll();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), message);
    // Dropped: the link waits for a fresh one-byte step and keeps polling.
    QCOMPARE(link.expectedCount(), 1);
    QCOMPARE(link.receivedCount(), 0);
    QVERIFY(link.isPolling());
    link.onStep = nullptr;
    link.Poll();
    QCOMPARE(link.steps.last(), hex("bb"));
}

void TstInterp::stepInModalLoopIsNotRunAgain()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    int inside = 0;
    int passesInside = -1;
    link.onStep = [&] {
        // Only the first call enters the modal loop; calls made from inside it would return at
        // once.
        if (inside++)
            return;
        // A handler with a modal dialog: the event loop (and the poll
        // timer) runs on while the step is under way.
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        passesInside = link.passes;
    };
    fake.state->input = hex("11 22 33");
    link.Poll();
    // One pass means the timer-driven polls inside the loop never ran process() again.
    QCOMPARE(passesInside, 1);
    // Nothing was read meanwhile; the next bytes wait for the next pass.
    QCOMPARE(fake.state->input, hex("22 33"));
    // QTRY_COMPARE spins the event loop, so timer polls take the remaining bytes, one step per
    // pass.
    QTRY_COMPARE(link.steps.size(), 3);
    QCOMPARE(link.steps, QList<QByteArray>({hex("11"), hex("22"), hex("33")}));
}

void TstInterp::vanishedPortIsReportedOnce()
{
    FakeSerialFactory fake;
    StepLink link;
    link.Connect(1, 9600);
    QSignalSpy messages(&link, &Interp::sendMessage);
    // A failing status read makes the port vanish; two polls and a wait must still give one
    // message only.
    fake.state->failStatus = EIO;
    link.Poll();
    link.Poll();
    QTest::qWait(30);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0][0].toString().endsWith(QStringLiteral(":Interp::Poll")));
    QVERIFY(!link.isPolling());
    QVERIFY(!fake.state->open);
    // Back again: the owner connects once more.
    fake.state->failStatus = 0;
    link.Connect(1, 9600);
    fake.state->input = hex("44");
    link.Poll();
    QCOMPARE(link.steps.last(), hex("44"));
}

void TstInterp::notifierPollsWhenBytesArrive()
{
    SimDisplay sim(1);
    StepLink link;
    link.Connect(1, 9600);
    // The first step is one byte; size 3 applies from the second step on.
    link.nextSize = 3;
    sim.send(hex("01"));
    QTRY_COMPARE(link.steps.size(), 1);
    sim.send(hex("02 03 04"));
    QTRY_COMPARE(link.steps.size(), 2);
    QCOMPARE(link.steps[1], hex("02 03 04"));
    // On hang-up polling stops by itself, and even after a further wait only one message has been
    // sent.
    sim.hangUp();
    QSignalSpy messages(&link, &Interp::sendMessage);
    QTRY_VERIFY(!link.isPolling());
    QTest::qWait(50);
    QCOMPARE(messages.size(), 1);
}

QTEST_MAIN(TstInterp)
#include "tst_interp.moc"
