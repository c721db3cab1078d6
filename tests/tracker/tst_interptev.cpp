/*
 * Tests the InterpTev serial link against a simulated display on port 3. A fixture wires the
 * link's store, delete and query signals to handlers that count calls, keep stored records and
 * answer with fixed statuses. A scripted display then sends bytes, and the replies it reads back
 * are compared. The cases cover port and baud choice, each command's reply, a record split across
 * poll passes, a record that fails its check, a refused store, and a port that disappears.
 */
#include "fakeserial.h"
#include "interptev.h"
#include "simdisplay.h"
#include "vaktest.h"

#include <QSignalSpy>
#include <QtTest>

using namespace VakTest;

namespace {

// The query handler copies these 12 bytes into every query, so a query's expected reply is this
// record followed by the status bytes.
const QByteArray queryRecord = hex("10 20 30 40 05 05 06 06 07 07 08 08");

struct Fixture {
    SimDisplay sim{3};
    InterpTev link;
    QList<QByteArray> stored;
    int deletes = 0;
    int queries = 0;
    QStringList messages;
    int refuseStores = 0;    // the next stores that the handler refuses

    Fixture()
    {
        // The replies expected in commands_data send each status low byte first: for example,
        // 0x0201 goes out as "01 02" and 3 goes out as "03 00".
        QObject::connect(&link, &InterpTev::sendStore, [this](DataTev *r) {
            // The link catches this thrown text and reports it through sendMessage with
            // ":Interp::Poll" appended, as badRecordGetsNoReply expects.
            if (!r->isValid())
                throw "Checksum failed";
            if (refuseStores > 0) {
                --refuseStores;
                // A refused store gets no reply and keeps nothing, while the same record sent
                // again is stored and answered normally.
                r->setStatus(99);
                r->setRefused(true);
                return;
            }
            stored << QByteArray(reinterpret_cast<char *>(r->data()), r->size());
            r->setStatus(3);
        });
        QObject::connect(&link, &InterpTev::sendDelete, [this](DataTev *r) {
            ++deletes;
            r->setStatus(0x0201);
        });
        QObject::connect(&link, &InterpTev::sendQuery, [this](DataTev *r) {
            ++queries;
            // The handler writes exactly 12 bytes, the size of a record, into the link's buffer.
            std::memcpy(r->data(), queryRecord.constData(), 12);
            r->setStatus(0x0009);
        });
        QObject::connect(&link, &Interp::sendMessage, [this](const QString &m) { messages << m; });
        // sim is declared before link, so the simulated port 3 already exists when the link opens
        // it.
        link.Connect(3);
    }

    bool play(std::function<void(SimDisplay &)> script)
    {
        sim.run(std::move(script));
        // This returns false if the script has not finished within 10000 ms, so callers wrap it in
        // QVERIFY.
        return sim.waitFinished(10000);
    }
};

} // namespace

class TstInterpTev : public QObject {
    Q_OBJECT
private slots:
    void connectsAt1200();
    void commands_data();
    void commands();
    void recordSplitAcrossPasses();
    void badRecordGetsNoReply();
    void refusedStoreGetsNoReply();
    void vanishedPort();
};

void TstInterpTev::connectsAt1200()
{
    FakeSerialFactory fake;
    // The environment variable sends port 6 to this path, and it is cleared at the end so later
    // tests see the default mapping.
    qputenv("VAKMAR_COM6", "/dev/fake6");
    InterpTev link;
    link.Connect(6);
    QCOMPARE(fake.state->settings.baud, 1200);
    QCOMPARE(fake.state->path, QStringLiteral("/dev/fake6"));
    // With no number given, the link opens /dev/ttyS0, and the baud stays at 1200 unless it is
    // passed.
    link.Connect();
    QCOMPARE(fake.state->settings.baud, 1200);
    QCOMPARE(fake.state->path, QStringLiteral("/dev/ttyS0"));
    link.Connect(2, 9600);
    QCOMPARE(fake.state->settings.baud, 9600);
    qunsetenv("VAKMAR_COM6");
}

void TstInterpTev::commands_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("stores");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<int>("queries");
    const QByteArray record = hex("01 02 03 04 11 11 22 22 33 33 44 44");
    QTest::newRow("ping") << hex("00 00") << hex("01") << 0 << 0 << 0;
    QTest::newRow("delete") << hex("00 01") << hex("01 02") << 0 << 1 << 0;
    QTest::newRow("store") << hex("00 02") + record << hex("03 00") << 1 << 0 << 0;
    QTest::newRow("query") << hex("00 03") << queryRecord + hex("09 00") << 0 << 0 << 1;
    // The leading 01 arrives before the 00 sync byte and is dropped, leaving a ping.
    QTest::newRow("garbage before sync") << hex("01 00 00") << hex("01") << 0 << 0 << 0;
    // An unknown command byte gets no reply, and the parser resynchronises on the following 00 00.
    QTest::newRow("not a command, then ping") << hex("00 07 00 00") << hex("01") << 0 << 0 << 0;
    QTest::newRow("04 is not a command either") << hex("00 04 00 00") << hex("01") << 0 << 0 << 0;
    // Two commands in one read are both answered, in the order they arrived.
    QTest::newRow("store then query in one read")
        << hex("00 02") + record + hex("00 03") << hex("03 00") + queryRecord + hex("09 00") << 1 << 0 << 1;
    QTest::newRow("noise then delete") << hex("ff fe 80 7f 55 aa 00 01") << hex("01 02") << 0 << 1 << 0;
}

void TstInterpTev::commands()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, reply);
    Fixture f;
    QByteArray got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(sent);
        got = d.expect(reply.size());
        // Draining for 150 ms catches any bytes beyond the expected reply, so a doubled or stray
        // reply fails the comparison.
        got += d.drain(150);
    }));
    QCOMPARE(toHex(got), toHex(reply));
    QTEST(int(f.stored.size()), "stores");
    QTEST(f.deletes, "deletes");
    QTEST(f.queries, "queries");
    QCOMPARE(f.messages, QStringList());
    // State 0 after every row shows the parser is back to waiting for a command.
    QCOMPARE(f.link.state(), 0);
}

void TstInterpTev::recordSplitAcrossPasses()
{
    // The rest of the record is sent only once the link has taken its first
    // part in a poll pass: the record stays pending, with no store and no
    // reply, until its last byte is in.
    Fixture f;
    const QByteArray record = hex("0a 0b 0c 0d 01 01 02 02 03 03 04 04");
    f.sim.send(hex("00 02") + record.left(5));
    QTRY_COMPARE(f.link.receivedCount(), 5);
    // State 3 with an expected count of 12 means the store is still collecting its record.
    QCOMPARE(f.link.state(), 3);
    QCOMPARE(f.link.expectedCount(), 12);
    QCOMPARE(f.stored.size(), 0);
    f.sim.send(record.mid(5));
    QTRY_COMPARE(f.stored.size(), 1);
    QCOMPARE(f.stored[0], record);
    QCOMPARE(toHex(f.sim.expect(2)), QStringLiteral("03 00"));
    QCOMPARE(f.link.state(), 0);
    QCOMPARE(f.messages, QStringList());
}

void TstInterpTev::badRecordGetsNoReply()
{
    Fixture f;
    QByteArray silent, got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("00 02 01 02 03 04 11 11 22 23 33 33 44 44")); // bytes 6 and 7 differ
        silent = d.drain(200);
        // A ping after the silence shows that the rejected record left the link in sync.
        d.send(hex("00 00"));
        got = d.expect(1);
    }));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(got), QStringLiteral("01"));
    QCOMPARE(f.messages, QStringList{"Checksum failed:Interp::Poll"});
    QVERIFY(f.stored.isEmpty());
}

void TstInterpTev::refusedStoreGetsNoReply()
{
    Fixture f;
    f.refuseStores = 1;
    const QByteArray record = hex("01 02 03 04 11 11 22 22 33 33 44 44");
    QByteArray silent, got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("00 02") + record);
        silent = d.drain(200);
        d.send(hex("00 02") + record);
        got = d.expect(2);
    }));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(got), QStringLiteral("03 00"));
    QCOMPARE(f.messages, QStringList());
    QCOMPARE(f.stored, QList<QByteArray>{record});
}

void TstInterpTev::vanishedPort()
{
    Fixture f;
    f.sim.hangUp();
    QTRY_VERIFY(!f.link.isPolling());
    // The wait catches any repeated report, since the lost port must produce exactly one message.
    QTest::qWait(100);
    QCOMPARE(f.messages.size(), 1);
    SimDisplay again(3);
    // Reconnecting on the same number, against a fresh simulated display, must work again after
    // the hang-up.
    f.link.Connect(3);
    QByteArray got;
    again.run([&](SimDisplay &d) {
        d.send(hex("00 00"));
        got = d.expect(1);
    });
    QVERIFY(again.waitFinished());
    QCOMPARE(toHex(got), QStringLiteral("01"));
}

QTEST_MAIN(TstInterpTev)
#include "tst_interptev.moc"
