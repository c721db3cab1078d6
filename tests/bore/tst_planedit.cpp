// The plan point dialog and the edits that run it.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "plandoc.h"
#include "spinangle.h"
#include "spinlength.h"
#include "vakplanedit.h"
#include "vaktest.h"

namespace {

// The dialog's values as whole numbers: lengths in millimetres and angles as grades, as
// editPoint's checks show (12.3456 m shows as 12346, pitch grade -1500 as -1500).
struct Shown {
    int away = 0, lateral = 0, depth = 0, pitch = 0, yaw = 0;
};

// Answers the next point dialog: records what it shows, enters new values, OK.
void answerPointDialog(Shown enter, Shown *shown = nullptr)
{
    // The dialog that opens must be a modal VakPlanEdit without a parent. Its values are copied to
    // shown before the new ones are entered.
    VakTest::acceptNextDialog([=](QDialog *d) {
        auto *dlg = qobject_cast<VakPlanEdit *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QVERIFY(!dlg->parentWidget());
        if (shown)
            *shown = {dlg->getAway(), dlg->getLateral(), dlg->getDepth(), dlg->getPitch(), dlg->getYaw()};
        dlg->setAway(enter.away);
        dlg->setLateral(enter.lateral);
        dlg->setDepth(enter.depth);
        dlg->setPitch(enter.pitch);
        dlg->setYaw(enter.yaw);
    });
}

void cancelPointDialog(Shown *shown = nullptr)
{
    // Like answerPointDialog, but the dialog is rejected, so the code under test sees a cancel.
    VakTest::onNextModal([=](QWidget *w) {
        auto *dlg = qobject_cast<VakPlanEdit *>(w);
        QVERIFY(dlg);
        if (shown)
            *shown = {dlg->getAway(), dlg->getLateral(), dlg->getDepth(), dlg->getPitch(), dlg->getYaw()};
        dlg->reject();
    });
}

// Ground falling 1 cm per metre from 10 m at away 0.
void slopedGround(double away, double &elevation)
{
    // For example, 9.8 at 20 m and 9.6 at 40 m.
    elevation = 10.0 - 0.01 * away;
}

using GroundSignal = void (PlanData::*)(double, double &);

// Together with toString below, this lets QCOMPARE compare Shown values and print them when they
// differ.
bool operator==(const Shown &a, const Shown &b)
{
    return a.away == b.away && a.lateral == b.lateral && a.depth == b.depth && a.pitch == b.pitch && a.yaw == b.yaw;
}

char *toString(const Shown &s)
{
    return QTest::toString(QStringLiteral("away %1 lateral %2 depth %3 pitch %4 yaw %5")
                               .arg(s.away).arg(s.lateral).arg(s.depth).arg(s.pitch).arg(s.yaw));
}

} // namespace

class TestPlanEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void formStubsOnlyWarn();
    void units_data();
    void units();
    void editPoint();
    void editBasePresets();
    void editProfileTakesDepthFromTheGround();
    void cancelLeavesPointUnchanged();
    void documentAddAndEdit();
    void hiddenPlanRefusesViewEdits();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TestPlanEdit::init()
{
    // Each test gets a fresh working directory; units writes its configuration there before
    // building the dialog.
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TestPlanEdit::cleanup()
{
    m_dir.reset();
}

void TestPlanEdit::form()
{
    VakPlanEdit dlg;
    VakTest::checkForm(&dlg, {
        {"", "objectName", "PlanEdit"},
        {"", "windowTitle", "Properties"},
        {"", "size", QSize(320, 294)},
        {"", "minimumSize", QSize(320, 240)},
        {"Frame15/lblAway", "text", "Away"},
        {"Frame15/spinAway", "value", 0},
        {"Frame15/lblLateral", "text", "Lateral"},
        {"Frame15/spinLateral", "value", 0},
        {"editFrame/lblDepth", "text", "Depth"},
        {"editFrame/spinDepth", "value", 0},
        {"editFrame/lblPitch", "text", "Pitch"},
        {"editFrame/spinPitch", "value", 0},
        {"editFrame/lblYaw", "text", "Yaw"},
        {"editFrame/spinYaw", "value", 0},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "autoDefault", true},
        {"buttonOk", "default", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "autoDefault", true},
        {"buttonCancel", "default", false},
    });
    QVERIFY(qobject_cast<SpinLength *>(dlg.spinAway));
    QVERIFY(qobject_cast<SpinLength *>(dlg.spinLateral));
    QVERIFY(qobject_cast<SpinLength *>(dlg.spinDepth));
    QVERIFY(qobject_cast<SpinAngle *>(dlg.spinPitch));
    QVERIFY(qobject_cast<SpinAngle *>(dlg.spinYaw));

    // OK and Cancel each close the shown dialog with the matching result.
    for (bool ok : {true, false}) {
        VakPlanEdit shown;
        shown.show();
        (ok ? shown.buttonOk : shown.buttonCancel)->click();
        QCOMPARE(shown.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!shown.isVisible());
    }
}

void TestPlanEdit::formStubsOnlyWarn()
{
    // The generated form's slots only log a warning and leave the spin boxes at 0.
    PlanEdit form;
    QTest::ignoreMessage(QtWarningMsg, "PlanEdit::init(): Not implemented yet!");
    form.init();
    QTest::ignoreMessage(QtWarningMsg, "PlanEdit::setAway(int): Not implemented yet!");
    form.setAway(5);
    QTest::ignoreMessage(QtWarningMsg, "PlanEdit::setPitch(int): Not implemented yet!");
    form.setPitch(5);
    QCOMPARE(form.spinAway->value(), 0);
    QCOMPARE(form.spinPitch->value(), 0);
}

void TestPlanEdit::units_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("mode");
    QTest::newRow("metric") << false << int(SpinLength::Metres);
    QTest::newRow("imperial") << true << int(SpinLength::FeetInches);
}

void TestPlanEdit::units()
{
    QFETCH(bool, imperial);
    QFETCH(int, mode);
    // The imperial setting switches all three length spins to feet and inches. The pitch spin
    // shows a percent sign in both cases.
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    QVERIFY(m_dir->setConfig(o));
    VakPlanEdit dlg;
    QCOMPARE(dlg.spinAway->units(), mode);
    QCOMPARE(dlg.spinLateral->units(), mode);
    QCOMPARE(dlg.spinDepth->units(), mode);
    dlg.setPitch(2500);
    QVERIFY(dlg.spinPitch->text().contains(QLatin1Char('%')));
}

void TestPlanEdit::editPoint()
{
    // Halves round up in the dialog: -1000.5 mm shows as -1000 and 1234.5 mm as 1235.
    PlanData p(12.3456, -1.0005, 0.0);
    connect(&p, static_cast<GroundSignal>(&PlanData::getElevation), &slopedGround);
    p.setDepth(1.2345);
    p.setPitchGrade(-1500);
    p.setYawGrade(250);
    Shown shown;
    answerPointDialog({20000, 500, 3000, 2000, -100}, &shown);
    QVERIFY(p.editItem());
    QCOMPARE(shown, (Shown{12346, -1000, 1235, -1500, 250}));
    double v;
    p.getAway(v);
    QCOMPARE(v, 20.0);
    p.getLateral(v);
    QCOMPARE(v, 0.5);
    p.getDepth(v);
    QCOMPARE(v, 3.0);
    p.getElevation(v);
    // After the edit the depth is kept and elevation is derived from the ground at the new away:
    // 9.8 - 3.
    QCOMPARE(v, 9.8 - 3.0); // ground at the new away
    QCOMPARE(p.getPitchGrade(), 2000);
    QCOMPARE(p.getYawGrade(), -100);
}

void TestPlanEdit::editBasePresets()
{
    PlanData p(1.0, 1.0, 0.0);
    p.setDepthMm(2000);
    p.setPitchGrade(100);
    Shown shown;
    cancelPointDialog(&shown);
    // The dialog opens with the away and lateral passed in, rounded to millimetres (1999.5 becomes
    // 2000), and the point's own depth and pitch grade. Cancel makes editBase return false.
    QVERIFY(!p.editBase(12.3456, 1.9995));
    QCOMPARE(shown, (Shown{12346, 2000, 2000, 100, 0}));
}

void TestPlanEdit::editProfileTakesDepthFromTheGround()
{
    PlanData p(5.0, 0.75, 0.0);
    QList<double> asked;
    connect(&p, static_cast<GroundSignal>(&PlanData::getElevation), [&asked](double a, double &e) {
        asked << a;
        slopedGround(a, e);
    });
    Shown shown;
    answerPointDialog({30000, 750, 2500, 0, 0}, &shown);
    // The ground is asked at the clicked away first: 9.6 at 40 m, and 9.6 - 7.1 gives the preset
    // depth of 2500 mm.
    QVERIFY(p.editProfile(40.0, 7.1));
    QCOMPARE(shown, (Shown{40000, 750, 2500, 0, 0})); // ground 9.6 at 40 m
    QCOMPARE(asked.first(), 40.0);
    double e;
    p.getElevation(e);
    // The entered away of 30 m puts the ground at 9.7, and the entered depth is 2.5.
    QCOMPARE(e, 9.7 - 2.5);
}

void TestPlanEdit::cancelLeavesPointUnchanged()
{
    PlanData p(3.0, 4.0, -1.0);
    p.setPitch(0.1);
    cancelPointDialog();
    QVERIFY(!p.editItem());
    double v;
    p.getAway(v);
    QCOMPARE(v, 3.0);
    p.getElevation(v);
    QCOMPARE(v, -1.0);
    p.getPitch(v);
    QCOMPARE(v, 0.1);
}

void TestPlanEdit::documentAddAndEdit()
{
    PlanDoc doc;
    connect(&doc, &PlanDoc::getElevation, &slopedGround);
    QSignalSpy data(&doc, &PlanDoc::dataChanged);

    cancelPointDialog();
    // A cancelled add leaves the plan empty and emits no dataChanged.
    QVERIFY(!doc.addItemAt(10.0, 0.0, 8.0));
    QCOMPARE(doc.pointCount(), 0);
    QCOMPARE(data.count(), 0);

    Shown shown;
    answerPointDialog({10000, 0, 2000, 0, 0}, &shown);
    QVERIFY(doc.addItemAt(10.0, 0.0, 8.0));
    // The ground at 10 m is 9.9, and 9.9 - 8.0 gives 1.9 m.
    QCOMPARE(shown.depth, 1900); // from the ground at 10 m
    answerPointDialog({50000, 0, 1000, 0, 0});
    QVERIFY(doc.addItem());
    QCOMPARE(doc.pointCount(), 2);
    QCOMPARE(data.count(), 2);
    QCOMPARE(doc.currentIndex(), 1);

    // An edit that moves the point before the others sorts the list again.
    answerPointDialog({5000, 0, 1000, 0, 0});
    // The current point moves from 50 m to 5 m, so it becomes index 0 and dataChanged fires a
    // third time.
    QVERIFY(doc.editItem());
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(data.count(), 3);

    cancelPointDialog();
    // With its first argument true, addPoint opens the dialog; the cancel adds nothing.
    QVERIFY(!doc.addPoint(true, 1.0, 0.0, 0.0));
    QCOMPARE(doc.pointCount(), 2);
    answerPointDialog({70000, 0, 1000, 0, 0});
    QVERIFY(doc.addPoint(true, 1.0, 0.0, 0.0));
    QCOMPARE(doc.pointCount(), 3);
}

void TestPlanEdit::hiddenPlanRefusesViewEdits()
{
    PlanDoc doc;
    QVERIFY(doc.addPoint(false, 10.0, 0.0, -1.0));
    doc.setHidden(true);
    // Both view edits return false at once on a hidden plan.
    QVERIFY(!doc.editBase(10.0, 0.0));    // no dialog opens
    QVERIFY(!doc.editProfile(10.0, -1.0));
    answerPointDialog({12000, 0, 1000, 0, 0});
    QVERIFY(doc.editItem()); // the point's own dialog still works
}

QTEST_MAIN(TestPlanEdit)
#include "tst_planedit.moc"
