/*
 * Tests the plan properties dialog: PlanProps is checked widget by widget against its expected
 * names, texts, defaults and sizes; VakPlanProps's getters and setters must follow the name edit
 * and the two check boxes; and OK and Cancel must end a modal exec with Accepted and Rejected.
 * Buttons are clicked from a handler queued before exec, since exec blocks until the dialog
 * closes.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "vakplanprops.h"
#include "vaktest.h"

namespace {

// Queues a click on button for when the dialog shows modally, then runs exec and returns its
// result code.
int clickAndRun(QDialog &d, QPushButton *button)
{
    VakTest::onNextModal([button](QWidget *) { button->click(); });
    return d.exec();
}

} // namespace

class TestPlanProps : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void accessors();
    void buttons();
};

void TestPlanProps::form()
{
    PlanProps p;
    // Each entry names a child (empty for the dialog itself, a slash for a path through a parent),
    // a property and its expected value.
    VakTest::checkForm(&p, {
        {"", "objectName", "PlanProps"},
        {"", "size", QSize(320, 240)},
        {"", "minimumSize", QSize(320, 240)},
        {"", "windowTitle", "Plan Properties"},
        {"Frame5", "frameShape", int(QFrame::Box)},
        {"Frame5", "frameShadow", int(QFrame::Sunken)},
        {"lblName", "text", "Layer Name"},
        {"Frame5/editName", "text", ""},
        {"chkVisible", "text", "Visible"},
        {"chkVisible", "checked", true},
        {"chkPunchout", "text", "Automatic Punch Out"},
        {"chkPunchout", "checked", true},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "default", true},
        {"buttonOk", "autoDefault", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "default", false},
        {"buttonCancel", "autoDefault", true},
    });
    // The constructor takes a parent, an object name and a modal flag.
    PlanProps named(nullptr, "named", true);
    QCOMPARE(named.objectName(), QStringLiteral("named"));
    QVERIFY(named.isModal());
}

void TestPlanProps::accessors()
{
    VakPlanProps p;
    p.setLayerName(QStringLiteral("River"));
    p.setLayerVisible(false);
    p.setPunchout(false);
    QCOMPARE(p.editName->text(), QStringLiteral("River"));
    QCOMPARE(p.getLayerName(), QStringLiteral("River"));
    QVERIFY(!p.chkVisible->isChecked());
    QVERIFY(!p.getLayerVisible());
    QVERIFY(!p.chkPunchout->isChecked());
    QVERIFY(!p.getPunchout());
    QVERIFY(!p.isVisible()); // the box, not the dialog
    // The getter reads the check box each time, so a direct change to the box shows at once.
    p.chkPunchout->setChecked(true);
    QVERIFY(p.getPunchout());
}

void TestPlanProps::buttons()
{
    VakPlanProps p;
    QCOMPARE(clickAndRun(p, p.buttonOk), int(QDialog::Accepted));
    // The same dialog is run a second time after being accepted, this time closed with Cancel.
    QCOMPARE(clickAndRun(p, p.buttonCancel), int(QDialog::Rejected));
}

QTEST_MAIN(TestPlanProps)
#include "tst_planprops.moc"
