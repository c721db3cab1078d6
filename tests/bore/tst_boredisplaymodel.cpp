// The display model a bore talks to, chosen in its properties dialog: one of
// the three model buttons is always pressed, a click on the pressed one keeps
// it, and the pressed one still looks pressed while "Connected" greys them.
#include "borelayeritem.h"
#include "simdisplay.h"
#include "scriptedasker.h"
#include "tlessdata.h"
#include "dataorv.h"
#include "vakboreprops.h"
#include "vaktest.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace VakTest;

namespace {

QByteArray storeRecord(int depthMm)
{
    TLessData t;
    t.setDepthMm(depthMm);
    DataOrv r;
    t.encodeOrv(&r);
    return QByteArray("\x01\x02", 2) + QByteArray(reinterpret_cast<const char *>(r.data()), r.size());
}

} // namespace

class TstBoreDisplayModel : public QObject {
    Q_OBJECT
private slots:
    void clickOnPressedModelKeepsIt();
    void pressedModelShowsWhileConnected();
};

// An Orv bore: the user clicks the pressed OrvD, ticks Connected and presses
// OK. The bore then talks Orv: every record the display stores is answered.
void TstBoreDisplayModel::clickOnPressedModelKeepsIt()
{
    WorkDir wd;
    const int port = 6;
    SimDisplay display(port);
    QVERIFY(display.isValid());
    QTreeWidget list;
    auto *bore = new BoreLayerItem(&list);
    QVERIFY(bore->isOrvMode());

    ScriptedAsker asker;
    asker.takeMessages();
    bool orvAfterClick = false;
    asker.dialog<VakBoreProps>([&](VakBoreProps &d) {
        d.show();
        QTest::mouseClick(d.tbOrvd, Qt::LeftButton);
        orvAfterClick = d.tbOrvd->isChecked();
        d.spinPort->setValue(port);
        QTest::mouseClick(d.chkConnect, Qt::LeftButton);
        QTest::mouseClick(d.buttonOk, Qt::LeftButton);
        return d.result();
    });
    QVERIFY(bore->editProperties());
    QVERIFY(orvAfterClick);
    QVERIFY(bore->PipeLayerDoc::isConnected());
    QVERIFY(bore->isOrvMode());

    QByteArray replies;
    display.run([&](SimDisplay &s) {
        s.send(storeRecord(5000));
        replies = s.expect(2);
        s.send(storeRecord(5100));
        replies += s.expect(2);
        s.send(storeRecord(5200));
        replies += s.expect(2);
    });
    QVERIFY(display.waitFinished(15000));
    QCOMPARE(toHex(replies), QStringLiteral("00 00 01 00 02 00"));
    QCOMPARE(int(bore->recordedPipes().size()), 3);
    bore->setConnection(false, port, true);
}

// Greyed by Connected, the pressed button still differs from a released one.
void TstBoreDisplayModel::pressedModelShowsWhileConnected()
{
    VakBoreProps orv;
    orv.setOrvMode(true);
    orv.setConnected(true);
    VakBoreProps tev;
    tev.setOrvMode(false);
    tev.setConnected(true);
    orv.show();
    tev.show();
    QVERIFY(QTest::qWaitForWindowExposed(&orv));
    QVERIFY(QTest::qWaitForWindowExposed(&tev));
    QVERIFY(!orv.tbOrvd->isEnabled());
    QVERIFY(orv.tbOrvd->isChecked());
    QVERIFY(tev.tbTevd->isChecked());
    // Same button, same size, same picture: only the pressed state differs.
    const QImage pressed = orv.tbOrvd->grab().toImage();
    const QImage released = tev.tbOrvd->grab().toImage();
    QCOMPARE(pressed.size(), released.size());
    QVERIFY(pressed != released);
    QVERIFY(tev.tbTevd->grab().toImage() != orv.tbTevd->grab().toImage());
}

QTEST_MAIN(TstBoreDisplayModel)
#include "tst_boredisplaymodel.moc"
