// A bore recording from a display through the main window: File > Open and
// Undo hand its link over to the bore that replaces it, port open, and a
// failed undo gives it back. The display sends half a record before the
// command and the rest after it: only a link handed over (not closed and
// opened again) still has the first half and answers the store.
#include "gui.h"

#include "boredoc.h"
#include "casefolders.h"
#include "dataorv.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "simdisplay.h"
#include "tlessdata.h"
#include "vaklayerkinds.h"
#include "vaklayeritem.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// The head of a BORE record up to its link fields: the layer named `title`,
// linked (or not) to an Orv display on `port`.
QByteArray boreHead(const QString &title, bool connected, int port)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("BORE") << 3.0 << title << qint32(0) << qint32(100) << qint32(3000) << qint32(40000)
          << qint32(connected) << qint32(port) << qint32(1);
    });
}

// The layers of a job: a plan, a topography and a bore without pipes linked
// to an Orv display on `port`; `broken` adds a text layer that cannot be read.
QByteArray linkedLayers(int port, bool broken = false)
{
    QByteArray layers = VakTest::streamBytes(
        [&](QDataStream &s) { s << qint32(broken ? 4 : 3) << qint32(VakLayerCode::Plan); });
    layers += planRecord({});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord({{0.0, 100.0}, {50.0, 100.0}});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Bore); });
    layers += boreHead(QStringLiteral("Drill"), true, port);
    layers += VakTest::streamBytes([](QDataStream &s) {
        for (int c = 0; c < 4 + 1 + 8; ++c)
            s << qint32(1);
        s << qint32(0) << qint32(0);   // no pipes, none deleted
    });
    if (broken)
        layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Text) << QStringLiteral("XXXX"); });
    return layers;
}

QByteArray jobWithLinkedBore(int port, const QString &name = QStringLiteral("River crossing"))
{
    return jobFile(2050, linkedLayers(port), 80, 12.5, -2.0, 3.25, 5000, name);
}

// A store of a pipe `depthMm` deep, as the Orv display sends it.
QByteArray storeRecord(int depthMm)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    return QByteArray("\x01\x02", 2) + QByteArray(reinterpret_cast<const char *>(r.data()), r.size());
}

// The display sends bytes; the reply it got within 5 s.
QByteArray sendWhole(VakTest::SimDisplay &display, const QByteArray &bytes)
{
    QByteArray reply;
    display.run([&](VakTest::SimDisplay &d) {
        d.send(bytes);
        reply = d.expect(2, 5000);
    });
    if (!display.waitFinished(15000))
        return QByteArray("<no end>");
    return reply;
}

// The display sends the first part of a store, and the link reads it.
void sendFirstHalf(VakTest::SimDisplay &display, const QByteArray &store)
{
    display.send(store.left(store.size() / 2));
    QTest::qWait(400);
}

// Waits for the rescale a load schedules: it saves the job and takes an undo
// step, which must come before the steps a test makes and looks at.
void settle(GUI &g)
{
    QTRY_COMPARE_WITH_TIMEOUT(g.undoCount(), 1, 10000);
}

BoreDoc *boreOf(GUI &g)
{
    for (VakLayerItem *item : g.getWorkspace()->getToolbox()->layerItems())
        if (auto *bore = dynamic_cast<BoreDoc *>(item))
            return bore;
    return nullptr;
}

// A main window whose questions and file choices come from the script and
// whose messages are kept; a real box that opens fails the test.
struct Window : VakTest::ScriptedWindow {
    VakTest::ModalAnswer noBox;

    Window()
    {
        noBox = VakTest::onNextModal(
            [](QWidget *box) {
                const auto *m = qobject_cast<QMessageBox *>(box);
                QFAIL(qPrintable(QStringLiteral("A box opened: ") + (m ? m->text() : box->objectName())));
            },
            60000);
    }
    ~Window()
    {
        noBox.cancel();
    }
};

} // namespace

class TstDisplayHandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cases.start(); }
    void init() { dir = cases.next(); }
    void cleanup() { cases.clear(); }
    void openTakesTheLinkOver_data();
    void openTakesTheLinkOver();
    void undoAnswersARecordBegunBeforeIt();
    void failedUndoGivesTheLinkBack();

private:
    VakTest::CaseFolders cases;
    QString dir;
};

void TstDisplayHandover::openTakesTheLinkOver_data()
{
    QTest::addColumn<bool>("sameJob");
    QTest::newRow("the same job opened again") << true;
    QTest::newRow("another job that wants the port") << false;
}

// File > Open while a bore records: the opened job's bore wants the port the
// open one holds, takes its link over with no message, and answers the store
// the display began before the open.
void TstDisplayHandover::openTakesTheLinkOver()
{
    QFETCH(bool, sameJob);
    constexpr int port = 31;
    VakTest::SimDisplay display(port);
    QVERIFY(display.isValid());
    const QString site = dir + QStringLiteral("/site.vak");
    const QString other = dir + QStringLiteral("/other.vak");
    QVERIFY(VakTest::writeWholeFile(site, jobWithLinkedBore(port)));
    QVERIFY(VakTest::writeWholeFile(other, jobWithLinkedBore(port, QStringLiteral("Other crossing"))));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    settle(g);
    QVERIFY(boreOf(g) && boreOf(g)->isConnected());
    QCOMPARE(VakTest::toHex(sendWhole(display, storeRecord(2000))), QStringLiteral("00 00"));
    QCOMPARE(int(boreOf(g)->recordedPipes().size()), 1);
    QVERIFY(g.undoCount() > 0);    // the store was saved with an undo step

    const QByteArray store = storeRecord(2600);
    sendFirstHalf(display, store);
    MainWidget *before = g.getWorkspace();
    w.asker.answer(QMessageBox::Yes, QStringLiteral("Save changes to")).openFile(sameJob ? site : other);
    w.trigger("fileOpen");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY(g.getWorkspace() != before);
    QCOMPARE(g.getFileName(), sameJob ? site : other);
    BoreDoc *bore = boreOf(g);
    QVERIFY(bore);
    QVERIFY(bore->isConnected());
    QCOMPARE(w.asker.messages, QStringList());
    const int pipes = sameJob ? 1 : 0;
    QCOMPARE(int(bore->recordedPipes().size()), pipes);

    QCOMPARE(VakTest::toHex(sendWhole(display, store.mid(store.size() / 2))),
             VakTest::toHex(QByteArray(1, char(pipes)) + QByteArray(1, '\0')));
    QCOMPARE(int(bore->recordedPipes().size()), pipes + 1);
    QCOMPARE(bore->recordedPipes().back()->getDepthMm(), 2600);
    QVERIFY(bore->isConnected());
    // The store saved the opened job, still linked to the display.
    QVERIFY(VakTest::readWholeFile(g.getFileName()).contains(boreHead(QStringLiteral("Drill"), true, port)));
    QCOMPARE(w.asker.messages, QStringList());
}

// Undo while a bore records: the restored bore takes the link over and
// answers the store the display began before the undo.
void TstDisplayHandover::undoAnswersARecordBegunBeforeIt()
{
    constexpr int port = 32;
    VakTest::SimDisplay display(port);
    QVERIFY(display.isValid());
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(VakTest::writeWholeFile(site, jobWithLinkedBore(port)));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    settle(g);
    QCOMPARE(VakTest::toHex(sendWhole(display, storeRecord(2000))), QStringLiteral("00 00"));

    g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
    const QByteArray store = storeRecord(2700);
    sendFirstHalf(display, store);
    MainWidget *before = g.getWorkspace();
    w.trigger("editUndo");
    QVERIFY(g.getWorkspace() != before);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("River crossing"));
    BoreDoc *bore = boreOf(g);
    QVERIFY(bore && bore->isConnected());
    QCOMPARE(int(bore->recordedPipes().size()), 1);

    QCOMPARE(VakTest::toHex(sendWhole(display, store.mid(store.size() / 2))), QStringLiteral("01 00"));
    QCOMPARE(int(bore->recordedPipes().size()), 2);
    QCOMPARE(bore->recordedPipes().back()->getDepthMm(), 2700);
    QCOMPARE(w.asker.messages, QStringList());
}

// An undo whose snapshot fails after its bore took the link: the user is
// told, the job stays as it was, and its bore has its link back, port open,
// with the store the display began before the undo.
void TstDisplayHandover::failedUndoGivesTheLinkBack()
{
    constexpr int port = 33;
    VakTest::SimDisplay display(port);
    QVERIFY(display.isValid());
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(VakTest::writeWholeFile(site, jobWithLinkedBore(port)));
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.load(site));
    settle(g);
    QCOMPARE(VakTest::toHex(sendWhole(display, storeRecord(2000))), QStringLiteral("00 00"));
    BoreDoc *bore = boreOf(g);

    g.getWorkspace()->setJobName(QStringLiteral("Renamed"));
    // The newest undo step now holds a bore linked to the port, and then a
    // layer that cannot be read.
    QVERIFY(!g.snapshotNames().isEmpty());
    QVERIFY(VakTest::writeWholeFile(g.snapshotNames().last(), jobFile(2050, linkedLayers(port, true))));
    const QByteArray store = storeRecord(2800);
    sendFirstHalf(display, store);
    MainWidget *before = g.getWorkspace();
    w.trigger("editUndo");
    QVERIFY(g.getWorkspace() == before);
    QCOMPARE(g.getWorkspace()->getJobName(), QStringLiteral("Renamed"));
    QVERIFY(boreOf(g) == bore);
    QCOMPARE(w.asker.messages.size(), 1);
    QVERIFY2(w.asker.messages.first().contains(QStringLiteral("Could not undo the last change")),
             qPrintable(w.asker.messages.first()));
    QVERIFY(bore->isConnected());

    QCOMPARE(VakTest::toHex(sendWhole(display, store.mid(store.size() / 2))), QStringLiteral("01 00"));
    QCOMPARE(int(bore->recordedPipes().size()), 2);
    QCOMPARE(bore->recordedPipes().back()->getDepthMm(), 2800);
    QCOMPARE(w.asker.messages.size(), 1);
}

QTEST_MAIN(TstDisplayHandover)
#include "tst_displayhandover.moc"
