/*
 * Checks the grid-size dialog in three layers: the form's built-in layout and property values, the
 * warnings from its unfinished slots, and how VakGridProps shows a size in metric or imperial
 * units and takes it back through OK or Cancel. Sizes are whole millimetres, and the preferences
 * written by VakTest::WorkDir decide which units the spin box uses. The unit cases build the work
 * folder before the dialog, because the dialog reads the preferences when it is constructed and
 * again on init().
 */
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include "spinlength.h"
#include "vakgridprops.h"
#include "vaktest.h"

class TestGridProps : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void formStubs();
    void units_data();
    void units();
    void initFollowsPreferences();
    void okAndCancel();
};

void TestGridProps::form()
{
    GridProps p;
    // An empty path names the dialog itself; a slash-separated path names a child of a named
    // child.
    VakTest::checkForm(&p, {
        {"", "objectName", "GridProps"},
        {"", "size", QSize(204, 135)},
        {"", "windowTitle", "Properties"},
        {"", "sizeGripEnabled", true},
        {"Frame6", "frameShape", int(QFrame::Box)},
        {"Frame6", "frameShadow", int(QFrame::Sunken)},
        {"Frame6/lblSize_m", "text", "Grid Size"},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "default", true},
        {"buttonOk", "autoDefault", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "default", false},
        {"buttonCancel", "autoDefault", true},
    });
    auto *frame = p.findChild<QFrame *>(QStringLiteral("Frame6"));
    QVERIFY(frame);
    // The size box must sit inside the frame and the OK button outside it.
    QVERIFY(frame->isAncestorOf(p.gridSize));
    QVERIFY(qobject_cast<SpinLength *>(p.gridSize));
    QVERIFY(!frame->isAncestorOf(p.buttonOk));
    // The label stands left of the box, in one row.
    QCOMPARE(p.layout()->indexOf(frame), 0);
    for (QLayout *l : {p.layout(), frame->layout()}) {
        QCOMPARE(l->spacing(), 6);
        QCOMPARE(l->contentsMargins(), QMargins(11, 11, 11, 11));
    }

    // The third argument makes the dialog modal, while the default-built one above is not.
    GridProps named(nullptr, "named", true);
    QCOMPARE(named.objectName(), QStringLiteral("named"));
    QVERIFY(named.isModal());
    QVERIFY(!p.isModal());
}

void TestGridProps::formStubs()
{
    GridProps p;
    // ignoreMessage also fails the test if the expected warning is never printed.
    QTest::ignoreMessage(QtWarningMsg, "GridProps::init(): Not implemented yet!");
    p.init();
    QTest::ignoreMessage(QtWarningMsg, "GridProps::setSize(int): Not implemented yet!");
    p.setSize(1000);
}

void TestGridProps::units_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("gridText");
    // Worked example: 3048 mm is exactly 10 ft, so it shows as 10'0"; the 5000 mm default is 16.40
    // ft, about 16 ft 4.85 in, which rounds to 16'5".
    QTest::newRow("metric") << false << int(SpinLength::Metres) << QStringLiteral("5.000 m")
                            << QStringLiteral("3.048 m");
    QTest::newRow("imperial") << true << int(SpinLength::FeetInches) << QStringLiteral("16'5\"")
                              << QStringLiteral("10'0\"");
}

void TestGridProps::units()
{
    QFETCH(bool, imperial);
    QFETCH(int, mode);
    QFETCH(QString, defaultText);
    QFETCH(QString, gridText);
    VakTest::ConfigOptions options;
    options.imperial = imperial;
    VakTest::WorkDir dir(options);
    QVERIFY(dir.isValid());

    VakGridProps d;
    // With no size set yet, the box starts at 5000 mm in the units the preferences choose.
    QCOMPARE(d.gridSize->units(), mode);
    QCOMPARE(d.gridSize->value(), 5000);
    QCOMPARE(d.gridSize->text(), defaultText);
    d.setSize(3048);
    QCOMPARE(d.gridSize->value(), 3048);
    QCOMPARE(d.getSize(), 3048);
    QCOMPARE(d.gridSize->text(), gridText);
}

// init() reads the preferences again: a change of units since construction shows.
void TestGridProps::initFollowsPreferences()
{
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    VakGridProps d;
    d.setSize(3048);
    QCOMPARE(d.gridSize->units(), int(SpinLength::Metres));

    VakTest::ConfigOptions imperial;
    imperial.imperial = true;
    QVERIFY(dir.setConfig(imperial));
    // Writing new preferences does not change the units of a dialog that is already built.
    QCOMPARE(d.gridSize->units(), int(SpinLength::Metres));
    d.init();
    QCOMPARE(d.gridSize->units(), int(SpinLength::FeetInches));
    // The value stays in millimetres across the switch; only the text is redrawn.
    QCOMPARE(d.gridSize->value(), 3048);
    QCOMPARE(d.gridSize->text(), QStringLiteral("10'0\""));
}

void TestGridProps::okAndCancel()
{
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());

    VakGridProps typed(nullptr, nullptr, true);
    typed.setSize(2000);
    // selectAll makes the typed "2.5" replace the shown 2 m, so the box reads 2500 mm.
    VakTest::onNextModal([&typed](QWidget *) {
        typed.gridSize->selectAll();
        QTest::keyClicks(typed.gridSize, QStringLiteral("2.5"));
        // Enter takes the typed text and presses the default button.
        QTest::keyClick(typed.gridSize, Qt::Key_Return);
    });
    QCOMPARE(typed.exec(), int(QDialog::Accepted));
    QCOMPARE(typed.gridSize->value(), 2500);

    VakGridProps cancelled(nullptr, nullptr, true);
    cancelled.setSize(2000);
    // Cancel must leave the size set before exec at 2000.
    VakTest::onNextModal([&cancelled](QWidget *) { cancelled.buttonCancel->click(); });
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
    QCOMPARE(cancelled.getSize(), 2000);
}

QTEST_MAIN(TestGridProps)
#include "tst_gridprops.moc"
