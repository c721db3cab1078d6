/*
 * Tests the InterpOrv protocol against a simulated display whose script runs on its own thread
 * while the test's event loop polls the link. Every command starts with the sync byte 01 followed
 * by a command byte: 00 ping, 01 delete, 02 store plus a 32-byte record, 03 query, and 04 download
 * plus a job count. Fixture wires each signal to a handler that records its input and sets the
 * status or record the link sends back. The handlers also throw or refuse as a test asks. Further
 * tests cover records split over passes, progress and cancel during downloads, line noise, a
 * vanished port, and a handler that opens a modal box.
 */
#include "interporv.h"
#include "simdisplay.h"
#include "vaktest.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace VakTest;

namespace {

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed * 13 + (i >> 8)) & 0xFF);
    return b;
}

// A valid 32-byte record whose first bytes are the given ones.
QByteArray orvRecord(int seed)
{
    // The checksum uses DataOrv's rule: bytes 0 to 28 at even indices XOR into byte 30, and bytes
    // 1 to 29 at odd indices into byte 31.
    QByteArray r = pattern(32, seed);
    char even = 0, odd = 0;
    for (int i = 0; i < 30; i += 2) {
        even ^= r[i];
        odd ^= r[i + 1];
    }
    r[30] = even;
    r[31] = odd;
    return r;
}

QProgressDialog *progressWindow()
{
    // Returns the first visible progress dialog among top-level widgets, or null when none is
    // shown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// The link under test on a simulated display, with handlers that record what
// they were given and answer as a document would.
struct Fixture {
    SimDisplay sim{1};
    InterpOrv link;
    int pings = 0;
    QList<QByteArray> stored;
    int deletes = 0;
    int queries = 0;
    QList<int> downloads;
    QByteArray downloaded;
    QStringList messages;
    // The store handler sets this status, and the link sends it back as two bytes, low byte first:
    // 7 gives "07 00", and 0x0203 gives "03 02".
    int storeStatus = 7;
    int refuseStores = 0;    // the next stores that the handler refuses

    Fixture()
    {
        QObject::connect(&link, &InterpOrv::sendPing, [this] { ++pings; });
        QObject::connect(&link, &InterpOrv::sendStore, [this](DataOrv *r) {
            // The thrown C string is reported as "Checksum failed:Interp::Poll", and no reply
            // follows.
            if (!r->isValid())
                throw "Checksum failed";
            if (refuseStores > 0) {
                --refuseStores;
                // A refused record gets no reply word, and nothing is added to stored.
                r->setStatus(99);
                r->setRefused(true);
                return;
            }
            stored << QByteArray(reinterpret_cast<char *>(r->data()), r->size());
            r->setStatus(storeStatus);
        });
        QObject::connect(&link, &InterpOrv::sendDelete, [this](DataOrv *r) {
            ++deletes;
            // 0x0102 goes back as "02 01".
            r->setStatus(0x0102);
        });
        QObject::connect(&link, &InterpOrv::sendQuery, [this](DataOrv *r) {
            ++queries;
            // The link sends this filled record back as the 32-byte answer to a query.
            const QByteArray bytes = orvRecord(99);
            std::memcpy(r->data(), bytes.constData(), 32);
        });
        QObject::connect(&link, &InterpOrv::sendDownload, [this](DownloadOrv *d) {
            downloads << d->count;
            downloaded = QByteArray(reinterpret_cast<const char *>(d->bytes.data()), int(d->bytes.size()));
        });
        QObject::connect(&link, &Interp::sendMessage, [this](const QString &m) { messages << m; });
        link.Connect(1, 9600);
    }

    // Runs the display's script while the test's event loop polls the link.
    bool play(std::function<void(SimDisplay &)> script, int timeoutMs = 10000)
    {
        sim.run(std::move(script));
        return sim.waitFinished(timeoutMs);
    }
};

} // namespace

class TstInterpOrv : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void recordSplitAcrossPasses();
    void recordFollowedByNextCommand();
    void download_data();
    void download();
    void progressWindow();
    void cancelDownload();
    void badChecksumGetsNoReply();
    void refusedStoreGetsNoReply();
    void lineNoise();
    void vanishedPort();
    void modalHandlerDoesNotRerunStep();
};

void TstInterpOrv::commands_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("pings");
    QTest::addColumn<int>("stores");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<int>("queries");
    QTest::newRow("ping") << hex("01 00") << hex("01") << 1 << 0 << 0 << 0;
    QTest::newRow("delete") << hex("01 01") << hex("02 01") << 0 << 0 << 1 << 0;
    QTest::newRow("store") << hex("01 02") + orvRecord(1) << hex("07 00") << 0 << 1 << 0 << 0;
    QTest::newRow("query") << hex("01 03") << orvRecord(99) << 0 << 0 << 0 << 1;
    // The 05 before the sync byte is skipped, and 09 after it is not a command, so nothing is
    // answered.
    QTest::newRow("not a command") << hex("05 01 09") << QByteArray() << 0 << 0 << 0 << 0;
    // Bytes are skipped until the sync byte, even a 00 that would otherwise be a ping code.
    QTest::newRow("garbage before sync") << hex("ff 7e 00 02 01 00") << hex("01") << 1 << 0 << 0 << 0;
    // The second 01 is taken as the delete command, and the trailing 00, lacking a sync byte,
    // starts nothing.
    QTest::newRow("sync twice is delete") << hex("01 01 00") << hex("02 01") << 0 << 0 << 1 << 0;
}

void TstInterpOrv::commands()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, reply);
    Fixture f;
    QByteArray got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(sent);
        got = d.expect(reply.size());
        // Draining for 150 ms proves that no extra reply follows.
        got += d.drain(150); // and nothing more
    }));
    QCOMPARE(toHex(got), toHex(reply));
    QTEST(f.pings, "pings");
    QTEST(int(f.stored.size()), "stores");
    QTEST(f.deletes, "deletes");
    QTEST(f.queries, "queries");
    if (!f.stored.isEmpty())
        QCOMPARE(f.stored[0], orvRecord(1));
    QCOMPARE(f.messages, QStringList());
    // State 0 means the link is between commands; state 3 is seen while a store record is pending.
    QCOMPARE(f.link.state(), 0);
}

void TstInterpOrv::recordSplitAcrossPasses()
{
    // The record arrives in three parts, each only once the link has taken the
    // part before in a poll pass of its own: the record stays pending, with
    // no store and no reply, until its last byte is in.
    Fixture f;
    f.storeStatus = 0x0203;
    const QByteArray record = orvRecord(5);
    // Two header bytes plus 10 record bytes leave 10 pending; 5 more make 15. The expected count
    // stays 32 throughout.
    const QList<QPair<QByteArray, int>> parts = {{hex("01 02") + record.left(10), 10}, {record.mid(10, 5), 15}};
    for (const auto &[bytes, pending] : parts) {
        f.sim.send(bytes);
        QTRY_COMPARE(f.link.receivedCount(), pending);
        QCOMPARE(f.link.state(), 3);
        QCOMPARE(f.link.expectedCount(), 32);
        QCOMPARE(f.stored.size(), 0);
    }
    f.sim.send(record.mid(15));
    QTRY_COMPARE(f.stored.size(), 1);
    QCOMPARE(f.stored[0], record);
    QCOMPARE(toHex(f.sim.expect(2)), QStringLiteral("03 02"));
    QCOMPARE(f.link.state(), 0);
    QCOMPARE(f.messages, QStringList());
}

void TstInterpOrv::recordFollowedByNextCommand()
{
    Fixture f;
    QByteArray got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("01 02") + orvRecord(2) + hex("01 00") + hex("01 02") + orvRecord(3) + hex("01 03"));
        // Replies in order: store "07 00", ping "01", store "07 00", then the 32 query bytes.
        got = d.expect(2 + 1 + 2 + 32);
        got += d.drain(150);
    }));
    QCOMPARE(toHex(got), toHex(hex("07 00 01 07 00") + orvRecord(99)));
    QCOMPARE(f.stored, QList<QByteArray>({orvRecord(2), orvRecord(3)}));
    QCOMPARE(f.pings, 1);
    QCOMPARE(f.queries, 1);
}

void TstInterpOrv::download_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("0 jobs") << 0;
    QTest::newRow("1 job") << 1;
    QTest::newRow("10 jobs") << 10;
    QTest::newRow("13 jobs, more than the live buffer holds") << 13;
}

void TstInterpOrv::download()
{
    QFETCH(int, jobs);
    Fixture f;
    // Each job is 8192 bytes, so 13 jobs send 106496 bytes.
    const QByteArray data = pattern(jobs * 8192, jobs);
    QByteArray afterCount, afterData, afterPing;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("01 04") + QByteArray(1, char(jobs)));
        // The count is acknowledged with 01, and after the data the count itself is echoed.
        afterCount = d.expect(1);
        d.send(data);
        if (jobs == 0)
            d.send(hex("01 00")); // a zero download completes at the next byte, which stays
        afterData = d.expect(1);
        if (jobs != 0)
            d.send(hex("01 00"));
        afterPing = d.expect(1);
        afterPing += d.drain(100);
    }));
    QCOMPARE(toHex(afterCount), QStringLiteral("01"));
    QCOMPARE(toHex(afterData), toHex(QByteArray(1, char(jobs))));
    QCOMPARE(toHex(afterPing), QStringLiteral("01"));
    QCOMPARE(f.downloads, QList<int>{jobs});
    QVERIFY(f.downloaded == data);
    QCOMPARE(f.pings, 1);
    QCOMPARE(f.messages, QStringList());
    // The progress window closes once the download ends.
    QTRY_VERIFY(!::progressWindow());
}

void TstInterpOrv::progressWindow()
{
    // The script's variables outlive the display, whose end joins it.
    std::atomic<bool> go{false};
    QByteArray got;
    Fixture f;
    // The go flag holds the script before the data and again midway, so the test can inspect the
    // dialog at 0 and at 5000 bytes.
    f.sim.run([&](SimDisplay &d) {
        d.send(hex("01 04 02"));
        got = d.expect(1);
        while (!go && !d.stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        d.send(pattern(5000, 1));
        while (go && !d.stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        d.send(pattern(16384 - 5000, 2));
        got += d.expect(1);
    });
    QTRY_VERIFY(::progressWindow());
    QProgressDialog *p = ::progressWindow();
    QCOMPARE(p->windowTitle(), QStringLiteral("Downloading 2 jobs"));
    QCOMPARE(p->labelText(), QStringLiteral("Downloading: 0 of 16384 bytes"));
    // 16384 is 2 jobs of 8192 bytes.
    QCOMPARE(p->maximum(), 16384);
    // The dialog is not modal, so the event loop keeps polling the link while it shows.
    QVERIFY(!p->isModal());
    go = true;
    QTRY_COMPARE(p->value(), 5000);
    QCOMPARE(p->labelText(), QStringLiteral("Downloading: 5000 of 16384 bytes"));
    go = false;
    QVERIFY(f.sim.waitFinished());
    QCOMPARE(toHex(got), QStringLiteral("01 02"));
    QCOMPARE(f.downloads, QList<int>{2});
}

void TstInterpOrv::cancelDownload()
{
    QByteArray got, afterCancel, ping;
    Fixture f;
    f.sim.run([&](SimDisplay &d) {
        d.send(hex("01 04 01"));
        got = d.expect(1);
        d.send(pattern(100, 3));
        // After a cancel the link answers 00 instead of the count; the 5000 ms wait covers the
        // time the test takes to click.
        afterCancel = d.expect(1, 5000);
        d.send(hex("01 00"));
        ping = d.expect(1);
    });
    QTRY_VERIFY(::progressWindow());
    QTRY_COMPARE(::progressWindow()->value(), 100);
    QPushButton *cancel = ::progressWindow()->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(f.sim.waitFinished());
    QCOMPARE(toHex(got), QStringLiteral("01"));
    QCOMPARE(toHex(afterCancel), QStringLiteral("00"));
    QCOMPARE(toHex(ping), QStringLiteral("01"));
    // A cancelled download raises no sendDownload, and the link returns to state 0 to answer the
    // next ping.
    QCOMPARE(f.downloads, QList<int>());
    QCOMPARE(f.link.state(), 0);
    QTRY_VERIFY(!::progressWindow());
}

void TstInterpOrv::badChecksumGetsNoReply()
{
    Fixture f;
    QByteArray bad = orvRecord(4);
    // Flipping one bit of byte 3 breaks the even checksum.
    bad[3] = char(bad[3] ^ 0x10);
    QByteArray silent, got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("01 02") + bad);
        // 200 ms of silence shows that the bad record got no reply, while the link stays ready for
        // the next store.
        silent = d.drain(200);
        d.send(hex("01 02") + orvRecord(6));
        got = d.expect(2);
    }));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(got), QStringLiteral("07 00"));
    QCOMPARE(f.messages, QStringList{"Checksum failed:Interp::Poll"});
    QCOMPARE(f.stored, QList<QByteArray>{orvRecord(6)});
    QVERIFY(f.link.isPolling());
}

// A store the handler refuses gets no reply word; the next one is answered
// as usual (the mark does not stay on the record).
void TstInterpOrv::refusedStoreGetsNoReply()
{
    Fixture f;
    f.refuseStores = 1;
    QByteArray silent, got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("01 02") + orvRecord(4));
        silent = d.drain(200);
        d.send(hex("01 02") + orvRecord(6));
        got = d.expect(2);
    }));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(got), QStringLiteral("07 00"));
    QCOMPARE(f.messages, QStringList());
    QCOMPARE(f.stored, QList<QByteArray>{orvRecord(6)});
    QVERIFY(f.link.isPolling());
}

void TstInterpOrv::lineNoise()
{
    Fixture f;
    QByteArray noise;
    // Setting the high bit keeps every byte above 0x7f, so none is the sync byte 01.
    for (int i = 0; i < 500; ++i)
        noise.append(char(0x80 | ((i * 37) & 0x7F))); // no sync byte in it
    QByteArray got;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(noise);
        d.send(hex("01 01"));
        got = d.expect(2);
        got += d.drain(100);
    }));
    QCOMPARE(toHex(got), QStringLiteral("02 01"));
    QCOMPARE(f.deletes, 1);
}

void TstInterpOrv::vanishedPort()
{
    Fixture f;
    // The hang-up happens before any command, so the only effect is the one message and the stop.
    f.sim.hangUp();
    QTRY_VERIFY(!f.link.isPolling());
    QTest::qWait(100);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages[0].endsWith(":Interp::Poll"));
    // The display is back (on a new device): connecting again answers.
    SimDisplay again(1);
    f.link.Connect(1, 9600);
    QByteArray got;
    again.run([&](SimDisplay &d) {
        d.send(hex("01 00"));
        got = d.expect(1);
    });
    QVERIFY(again.waitFinished());
    QCOMPARE(toHex(got), QStringLiteral("01"));
}

void TstInterpOrv::modalHandlerDoesNotRerunStep()
{
    Fixture f;
    int pingsInBox = -1;
    // This handler is connected after the Fixture's, so it runs after the count is raised; the
    // first ping sees f.pings == 1.
    QObject::connect(&f.link, &InterpOrv::sendPing, [&] {
        if (f.pings != 1)
            return;
        // The first ping shows a box; the display pings again meanwhile.
        QMessageBox box(QMessageBox::Information, "Ping", "Ping");
        // The box closes itself after 300 ms; a pingsInBox of 1 shows that the second ping was not
        // handled while the box was open.
        QTimer::singleShot(300, &box, [&] {
            pingsInBox = f.pings;
            box.accept();
        });
        box.exec();
    });
    QByteArray first, second;
    QVERIFY(f.play([&](SimDisplay &d) {
        d.send(hex("01 00"));
        first = d.expect(1);
        d.send(hex("01 00"));
        // The 3000 ms wait outlasts the box, and the second ping is answered only once the box
        // closes.
        second = d.expect(1, 3000);
    }));
    QCOMPARE(toHex(first), QStringLiteral("01"));
    QCOMPARE(toHex(second), QStringLiteral("01"));
    QCOMPARE(pingsInBox, 1);
    QCOMPARE(f.pings, 2);
}

QTEST_MAIN(TstInterpOrv)
#include "tst_interporv.moc"
