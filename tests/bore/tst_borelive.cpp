// A bore connected to a display: records that cannot be stored are refused
// without a reply and reported once, and a download the display starts while
// connected reaches the download wizard.
#include "boredoc.h"
#include "dataorv.h"
#include "pipefixtures.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "vakdownload.h"
#include "vaktest.h"
#include "vakwidgetfour.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace VakTest;

namespace {

// A quiet bore that also keeps the messages it relays to the status line.
class LiveBore : public QuietDoc<BoreDoc> {
public:
    QStringList relayed;
    LiveBore()
    {
        connect(this, &BoreDoc::sendMessage, this, [this](const QString &m) { relayed << m; });
    }
};

QByteArray goodRecord(int depthMm)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    return QByteArray(reinterpret_cast<const char *>(r.data()), r.size());
}

QByteArray store(const QByteArray &record)
{
    return QByteArray("\x01\x02", 2) + record;
}

QByteArray damaged(QByteArray record)
{
    record[9] = char(record[9] ^ 0x20);
    return record;
}

// Closes any modal window still open after `ms`, so that a test that went
// wrong ends instead of waiting; only while the returned guard lives.
std::unique_ptr<QObject> closeModalsAfter(int ms)
{
    auto guard = std::make_unique<QObject>();
    QTimer::singleShot(ms, guard.get(), [] {
        while (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    return guard;
}

} // namespace

class TstBoreLive : public QObject {
    Q_OBJECT
private slots:
    void refusedRecordsAreToldOnce();
    void storePastLastPipeNumber();
    void downloadWhileConnected();
};

void TstBoreLive::refusedRecordsAreToldOnce()
{
    WorkDir wd;
    SimDisplay display(3);
    QVERIFY(display.isValid());
    LiveBore bore;
    bore.setConnection(true, 3, true);
    QVERIFY(bore.isConnected());
    const QByteArray good = goodRecord(5000);
    QByteArray silent, first, again, second;
    display.run([&](SimDisplay &d) {
        d.send(store(damaged(good)));       // refused, told
        d.send(store(damaged(good)));       // refused again, not told again
        silent = d.drain(300);
        d.send(store(good));                // stored: the first pipe
        first = d.expect(2);
        d.send(store(damaged(good)));       // a new run of refusals: told again
        again = d.drain(300);
        d.send(store(good));
        second = d.expect(2);
    });
    QVERIFY(display.waitFinished(15000));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(again), QString());
    QCOMPARE(toHex(first), QStringLiteral("00 00"));
    QCOMPARE(toHex(second), QStringLiteral("01 00"));
    QCOMPARE(int(bore.recordedPipes().size()), 2);
    QCOMPARE(bore.messages.size(), 2);
    for (const QString &m : bore.messages)
        QVERIFY2(m.contains(QStringLiteral("Checksum failed")), qPrintable(m));
    QCOMPARE(bore.relayed.size(), 3);
    QVERIFY(bore.isConnected());
    bore.setConnection(false, 3, true);
}

// The pipe numbers end at 2047: a store after the last number is refused,
// reported and not replied to; the link goes on answering.
void TstBoreLive::storePastLastPipeNumber()
{
    WorkDir wd;
    SimDisplay display(4);
    QVERIFY(display.isValid());
    LiveBore bore;
    auto &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    for (int i = 0; i <= TLessData::MaxRod; ++i) {
        auto p = std::make_unique<TLessData>();
        p->setAway(3.0 * (i + 1));
        p->setElevation(98.0);
        p->setLengthMm(3000);
        p->setChained(false);
        pipes.push_back(std::move(p));
    }
    bore.updateDrillString();
    bore.setConnection(true, 4, true);
    QVERIFY(bore.isConnected());
    const QByteArray saved = streamBytes([&](QDataStream &s) { bore.save(s); });
    QByteArray silent, ping;
    display.run([&](SimDisplay &d) {
        d.send(store(goodRecord(5000)));
        silent = d.drain(300);
        d.send(QByteArray("\x01\x00", 2));
        ping = d.expect(1);
    });
    const auto guard = closeModalsAfter(10000);
    QVERIFY(display.waitFinished(15000));
    QCOMPARE(toHex(silent), QString());
    QCOMPARE(toHex(ping), QStringLiteral("01"));
    // The refusal, then the ping's information.
    QTRY_COMPARE(bore.messages.size(), 2);
    QVERIFY2(bore.messages.front().contains(QStringLiteral("2048")), qPrintable(bore.messages.front()));
    QCOMPARE(bore.messages.back(), QStringLiteral("Orv Display Initialized!"));
    QCOMPARE(int(bore.recordedPipes().size()), TLessData::MaxRod + 1);
    QCOMPARE(toHex(streamBytes([&](QDataStream &s) { bore.save(s); })), toHex(saved));
    bore.setConnection(false, 4, true);
}

void TstBoreLive::downloadWhileConnected()
{
    WorkDir wd;
    SimDisplay display(5);
    QVERIFY(display.isValid());
    LiveBore bore;
    // The wizard opens for real; no message or question is expected.
    ScriptedAsker told;
    told.dialog<VakDownload>([](VakDownload &wizard) { return wizard.exec(); });
    bore.setConnection(true, 5, true);
    QVERIFY(bore.isConnected());

    // One job of two pipes recorded on 14 May 2009 at 9:07, then its end.
    QByteArray job = goodRecord(1000);
    job[0] = 1;
    job[2] = 0x05;
    job[3] = 0x14;
    job[4] = 0x09;
    job[5] = 0x07;
    job[6] = 0x09;
    char even = 0, odd = 0;
    for (int i = 0; i < 30; i += 2) {
        even ^= job[i];
        odd ^= job[i + 1];
    }
    job[30] = even;
    job[31] = odd;
    QByteArray block = job + job;
    block += QByteArray(8192 - block.size(), '\0');

    int shownPage = -1;
    bool jobOffered = false;
    onNextModal([&](QWidget *w) {
        if (auto *wizard = qobject_cast<VakDownload *>(w)) {
            shownPage = wizard->pageStack()->currentIndex();
            jobOffered = wizard->pageFour()->jobButton(1)->isEnabled();
            wizard->pageFour()->bttnDone->click();
        }
        if (w->isVisible())
            w->close();
    });
    const auto guard = closeModalsAfter(15000);
    QByteArray acks, reply;
    display.run([&](SimDisplay &d) {
        d.send(QByteArray("\x01\x04\x01", 3));
        acks = d.expect(1);
        d.send(block);
        acks += d.expect(1);
        // The link answers again once the wizard has closed.
        d.send(store(goodRecord(5000)));
        reply = d.expect(2, 10000);
    });
    QVERIFY(display.waitFinished(20000));
    QCOMPARE(toHex(acks), QStringLiteral("01 01"));
    QCOMPARE(shownPage, 3);
    QVERIFY(jobOffered);
    QCOMPARE(told.log, QStringList{QStringLiteral("run: VakDownload")});
    QFile saved(QStringLiteral("./data/J01_2009_5_14 at 9_7.orv"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(toHex(saved.readAll()), toHex(hex("000001a1 00000002 00000000 00000020") + job
                                           + hex("00000000 00000020") + job));
    QCOMPARE(toHex(reply), QStringLiteral("00 00"));
    QCOMPARE(int(bore.recordedPipes().size()), 1);
    QVERIFY(bore.isConnected());
    bore.setConnection(false, 5, true);
}

QTEST_MAIN(TstBoreLive)
#include "tst_borelive.moc"
