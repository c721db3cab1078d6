#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "vakplanprops.h"
#include "vaktest.h"

namespace {

int clickAndRun(QDialog &d, QPushButton *button)
{
    QTimer::singleShot(0, button, &QPushButton::click);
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
    QCOMPARE(p.objectName(), QStringLiteral("PlanProps"));
    QCOMPARE(p.size(), QSize(320, 240));
    QCOMPARE(p.minimumSize(), QSize(320, 240));
    QCOMPARE(p.windowTitle(), QStringLiteral("Plan Properties"));
    auto *frame = p.findChild<QFrame *>(QStringLiteral("Frame5"));
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    QCOMPARE(p.lblName->text(), QStringLiteral("Layer Name"));
    QVERIFY(frame->isAncestorOf(p.editName));
    QVERIFY(p.editName->text().isEmpty());
    QCOMPARE(p.chkVisible->text(), QStringLiteral("Visible"));
    QVERIFY(p.chkVisible->isChecked());
    QCOMPARE(p.chkPunchout->text(), QStringLiteral("Automatic Punch Out"));
    QVERIFY(p.chkPunchout->isChecked());
    QCOMPARE(p.buttonOk->text(), QStringLiteral("&OK"));
    QVERIFY(p.buttonOk->isDefault());
    QVERIFY(p.buttonOk->autoDefault());
    QCOMPARE(p.buttonCancel->text(), QStringLiteral("&Cancel"));
    QVERIFY(!p.buttonCancel->isDefault());
    QVERIFY(p.buttonCancel->autoDefault());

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
    p.chkPunchout->setChecked(true);
    QVERIFY(p.getPunchout());
}

void TestPlanProps::buttons()
{
    VakPlanProps p;
    QCOMPARE(clickAndRun(p, p.buttonOk), int(QDialog::Accepted));
    QCOMPARE(clickAndRun(p, p.buttonCancel), int(QDialog::Rejected));
}

QTEST_MAIN(TestPlanProps)
#include "tst_planprops.moc"
