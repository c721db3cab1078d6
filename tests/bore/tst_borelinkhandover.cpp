// Handing display links over from one set of bores to the set that replaces
// it (an undo, a job opened again) and back when the replacement is dropped.
// A link that is handed over keeps its port and what the display has sent so
// far: a record that arrives half before and half after the hand-over is
// answered whole. A link closed and opened again would lose the first half.
#include "borelink.h"
#include "boredoc.h"
#include "dataorv.h"
#include "pipefixtures.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "vaktest.h"

#include <QtTest>

#include <memory>

using namespace VakTest;

namespace {

// A store of a pipe `depthMm` deep, as the Orv display sends it.
QByteArray storeRecord(int depthMm)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    return QByteArray("\x01\x02", 2) + QByteArray(reinterpret_cast<const char *>(r.data()), r.size());
}

using Bore = QuietDoc<BoreDoc>;

// The display sends the first part of a store and the link reads it.
void sendFirstHalf(SimDisplay &display, const QByteArray &store)
{
    display.send(store.left(store.size() / 2));
    QTest::qWait(400);
}

// The display sends bytes; the reply it got within 5 s.
QByteArray sendWhole(SimDisplay &display, const QByteArray &bytes)
{
    QByteArray reply;
    display.run([&](SimDisplay &d) {
        d.send(bytes);
        reply = d.expect(2, 5000);
    });
    if (!display.waitFinished(15000))
        return QByteArray("<no end>");
    return reply;
}

// The display sends the rest of a store begun by sendFirstHalf.
QByteArray sendRest(SimDisplay &display, const QByteArray &store)
{
    return sendWhole(display, store.mid(store.size() / 2));
}

} // namespace

class TstBoreLinkHandover : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void committedLinkAnswersTheNewBore();
    void uncommittedGivesEveryLinkBack_data();
    void uncommittedGivesEveryLinkBack();
    void otherProtocolReopensTheOldLink();

private:
    std::unique_ptr<WorkDir> wd;
};

void TstBoreLinkHandover::init()
{
    wd = std::make_unique<WorkDir>();
}

void TstBoreLinkHandover::cleanup()
{
    wd.reset();
}

// Taken and kept: the port stays open, and the record the display began
// before the hand-over is stored by the new bore and answered.
void TstBoreLinkHandover::committedLinkAnswersTheNewBore()
{
    constexpr int port = 21;
    SimDisplay display(port);
    QVERIFY(display.isValid());
    auto old = std::make_unique<Bore>();
    old->setConnection(true, port, true);
    QVERIFY(old->isConnected());
    const QByteArray store = storeRecord(2500);
    sendFirstHalf(display, store);

    Bore fresh;
    {
        BoreLink::Handover links;
        fresh.setConnection(true, port, true);
        QVERIFY(fresh.isConnected());
        links.commit();
    }
    old.reset();    // the link it had is the new bore's now
    QCOMPARE(fresh.messages, QStringList());
    QCOMPARE(toHex(sendRest(display, store)), QStringLiteral("00 00"));
    QCOMPARE(int(fresh.recordedPipes().size()), 1);
    QCOMPARE(fresh.recordedPipes().back()->getDepthMm(), 2500);
    // And the next store as well.
    QCOMPARE(toHex(sendWhole(display, storeRecord(3000))), QStringLiteral("01 00"));
    QCOMPARE(int(fresh.recordedPipes().size()), 2);
    fresh.setConnection(false, port, true);
}

void TstBoreLinkHandover::uncommittedGivesEveryLinkBack_data()
{
    QTest::addColumn<bool>("takerGoesFirst");
    QTest::newRow("the new bores go before the hand-over ends") << true;
    QTest::newRow("the hand-over ends while the new bores live") << false;
}

// Not committed (a failed undo or open): every link taken goes back to the
// bore it came from, port open, and that bore answers what the display
// began before the hand-over.
void TstBoreLinkHandover::uncommittedGivesEveryLinkBack()
{
    QFETCH(bool, takerGoesFirst);
    constexpr int portA = 22, portB = 23;
    SimDisplay displayA(portA), displayB(portB);
    QVERIFY(displayA.isValid() && displayB.isValid());
    Bore oldA, oldB;
    oldA.setConnection(true, portA, true);
    oldB.setConnection(true, portB, true);
    QVERIFY(oldA.isConnected() && oldB.isConnected());
    const QByteArray storeA = storeRecord(1500), storeB = storeRecord(1800);
    sendFirstHalf(displayA, storeA);
    sendFirstHalf(displayB, storeB);
    {
        auto freshA = std::make_unique<Bore>();
        auto freshB = std::make_unique<Bore>();
        BoreLink::Handover links;
        freshA->setConnection(true, portA, true);
        freshB->setConnection(true, portB, true);
        QVERIFY(freshA->isConnected() && freshB->isConnected());
        QCOMPARE(freshA->messages + freshB->messages, QStringList());
        if (takerGoesFirst) {
            freshA.reset();
            freshB.reset();
        }
        // Without commit the links go back, here or as the hand-over ends.
    }
    QVERIFY(oldA.isConnected() && oldB.isConnected());
    QCOMPARE(toHex(sendRest(displayA, storeA)), QStringLiteral("00 00"));
    QCOMPARE(toHex(sendRest(displayB, storeB)), QStringLiteral("00 00"));
    QCOMPARE(int(oldA.recordedPipes().size()), 1);
    QCOMPARE(int(oldB.recordedPipes().size()), 1);
    QCOMPARE(oldA.recordedPipes().back()->getDepthMm(), 1500);
    QCOMPARE(oldB.recordedPipes().back()->getDepthMm(), 1800);
    QCOMPARE(oldA.messages + oldB.messages, QStringList());
    oldA.setConnection(false, portA, true);
    oldB.setConnection(false, portB, true);
}

// The same port with the other protocol: the old link is closed for the new
// one; dropped without commit, the old bore's link is opened again.
void TstBoreLinkHandover::otherProtocolReopensTheOldLink()
{
    constexpr int port = 24;
    SimDisplay display(port);
    QVERIFY(display.isValid());
    Bore old;
    old.setConnection(true, port, true);
    QVERIFY(old.isConnected());
    {
        BoreLink::Handover links;
        Bore tev;
        tev.setConnection(true, port, false);
        QVERIFY(tev.isConnected());
        QCOMPARE(tev.messages, QStringList());
    }
    QVERIFY(old.isConnected());
    const QByteArray store = storeRecord(2200);
    QCOMPARE(toHex(sendWhole(display, store)), QStringLiteral("00 00"));
    QCOMPARE(int(old.recordedPipes().size()), 1);
    QCOMPARE(old.messages, QStringList());
    old.setConnection(false, port, true);
}

QTEST_MAIN(TstBoreLinkHandover)
#include "tst_borelinkhandover.moc"
