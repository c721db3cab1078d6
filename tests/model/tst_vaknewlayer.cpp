/*
 * Checks the new-layer dialog: its widget properties, its ten layer-type rows and their icons, how
 * the current row enables OK and sets layerType(), and that OK and Cancel both end exec() without
 * clearing the chosen row. It also checks that the base NewLayer form's verify() only logs a
 * warning.
 */
#include "vaknewlayer.h"
#include "vaktest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TstVakNewLayer : public QObject {
    Q_OBJECT
private slots:
    void form();
    void rows_data();
    void rows();
    void okFollowsCurrentRow();
    void formStubOnlyLogs();
    void buttons_data();
    void buttons();
};

void TstVakNewLayer::form()
{
    // The third argument makes the dialog modal; with no row chosen, layerType() is -1.
    VakNewLayer d(nullptr, "NewLayer", true);
    QVERIFY(d.isModal());
    VakTest::checkForm(&d, {
        {"", "objectName", "NewLayer"},
        {"", "windowTitle", "New Layer"},
        {"", "size", QSize(332, 321)},
        {"", "minimumSize", QSize(320, 240)},
        {"lblType", "text", "Layer Type"},
        {"lstLayerTypes", "toolTip", "Select a layer type"},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "enabled", false},
        {"buttonOk", "default", true},
        {"buttonOk", "toolTip", "Select a layer type to continue..."},
        {"buttonCancel", "text", "&Cancel"},
    });
    QCOMPARE(d.layerType(), -1);
}

void TstVakNewLayer::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("bore") << 0 << "Pilot Bore" << "./img/proposed.bmp";
    QTest::newRow("backream") << 1 << "Backream (As-Installed)" << "./img/actual.bmp";
    QTest::newRow("text") << 2 << "Text Feature" << "./img/text.bmp";
    QTest::newRow("line") << 3 << "Line Feature" << "./img/line.bmp";
    QTest::newRow("image") << 4 << "Image Feature" << "./img/image.bmp";
    QTest::newRow("communications") << 5 << "Communications Obst." << "./img/communication.bmp";
    QTest::newRow("electric") << 6 << "Electric Obst." << "./img/electric.bmp";
    QTest::newRow("gas") << 7 << "Gas Obst." << "./img/gas.bmp";
    QTest::newRow("sewer") << 8 << "Sewer Obst." << "./img/sewer.bmp";
    QTest::newRow("water") << 9 << "Water Obst." << "./img/water.bmp";
}

void TstVakNewLayer::rows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    VakNewLayer d;
    QCOMPARE(d.lstLayerTypes->count(), 10);
    QListWidgetItem *item = d.lstLayerTypes->item(row);
    QCOMPARE(item->text(), text);
    // Icons load from paths relative to the working directory, so ./img must be reachable from
    // there. Both images are converted to RGB32 so a pixel-format difference alone cannot fail the
    // compare.
    const QPixmap expected(icon);
    QVERIFY(!expected.isNull());
    QVERIFY(!item->icon().isNull());
    const QImage shown = item->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected.toImage().convertToFormat(QImage::Format_RGB32));
}

void TstVakNewLayer::okFollowsCurrentRow()
{
    VakNewLayer d;
    d.show();
    QVERIFY(!d.buttonOk->isEnabled());
    d.lstLayerTypes->setCurrentRow(4);
    QVERIFY(d.buttonOk->isEnabled());
    QCOMPARE(d.layerType(), 4);
    // Clearing the current row and running verify() disables OK again and resets layerType() to
    // -1.
    d.lstLayerTypes->setCurrentRow(-1);
    d.verify();
    QVERIFY(!d.buttonOk->isEnabled());
    QCOMPARE(d.layerType(), -1);

    // A click on a row is enough.
    QListWidget *lst = d.lstLayerTypes;
    // Clicks the centre of row 2's rectangle in the viewport, which needs the dialog to be shown
    // as above.
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(lst->item(2)).center());
    QVERIFY(d.buttonOk->isEnabled());
    QCOMPARE(d.layerType(), 2);
}

void TstVakNewLayer::formStubOnlyLogs()
{
    NewLayer form;
    // The test fails unless exactly this warning is logged, and the warning is kept out of the
    // output.
    QTest::ignoreMessage(QtWarningMsg, "NewLayer::verify(): Not implemented yet!");
    form.verify();
    QVERIFY(!form.buttonOk->isEnabled());
}

void TstVakNewLayer::buttons_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TstVakNewLayer::buttons()
{
    QFETCH(bool, ok);
    VakNewLayer d(nullptr, nullptr, true);
    // Picks row 5 and presses OK or Cancel, then rejects if the dialog is still open so exec()
    // cannot hang. layerType() stays 5 either way.
    VakTest::onNextModal([ok](QWidget *w) {
        auto *n = qobject_cast<VakNewLayer *>(w);
        if (!n)
            return;
        n->lstLayerTypes->setCurrentRow(5);
        (ok ? n->buttonOk : n->buttonCancel)->click();
        if (n->isVisible())
            n->reject();
    });
    QCOMPARE(d.exec(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(d.layerType(), 5);
}

QTEST_MAIN(TstVakNewLayer)
#include "tst_vaknewlayer.moc"
