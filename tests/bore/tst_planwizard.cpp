// The bore-planning wizard: the plan builder on worked inputs, the lowest
// point search, the new bore's set-up, and the dialog driven page by page.

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "boredoc.h"
#include "hddrill.h"
#include "planbuilder.h"
#include "plandoc.h"
#include "spinangle.h"
#include "spinlength.h"
#include "vakplanner.h"
#include "vakplanone.h"
#include "vakplanthree.h"
#include "vakplantwo.h"
#include "vaktest.h"

using Point = PlanBuilder::Point;
// QTest data columns need a registered metatype, here for the offered survey points.
Q_DECLARE_METATYPE(std::vector<Point>)

namespace {

// One plan point flattened for comparison: the doubles are compared within 1e-6, the integer grade
// exactly.
struct Row {
    double away, lateral, elevation;
    int grade;
};

// Reads every point in order through the out-parameter getters.
std::vector<Row> rowsOf(const PlanDoc &plan)
{
    std::vector<Row> rows;
    for (int i = 0; i < plan.pointCount(); ++i) {
        const PlanData *p = plan.pointAt(i);
        double a, l, e;
        p->getAway(a);
        p->getLateral(l);
        p->getElevation(e);
        rows.push_back({a, l, e, p->getPitchGrade()});
    }
    return rows;
}

void compareRows(const std::vector<Row> &got, const std::vector<Row> &want)
{
    // QCOMPARE returns on a size mismatch, so the loop below never indexes past either vector.
    QCOMPARE(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        QVERIFY2(qAbs(got[i].away - want[i].away) < 1e-6, qPrintable(QString("away %1: %2").arg(i).arg(got[i].away)));
        QVERIFY2(qAbs(got[i].lateral - want[i].lateral) < 1e-6, qPrintable(QString("lateral %1").arg(i)));
        QVERIFY2(qAbs(got[i].elevation - want[i].elevation) < 1e-6,
                 qPrintable(QString("elevation %1: %2").arg(i).arg(got[i].elevation)));
        QCOMPARE(got[i].grade, want[i].grade);
    }
}

} // namespace

class TstPlanWizard : public QObject {
    Q_OBJECT

private slots:
    void lowestBetween_data();
    void lowestBetween();
    void criticalPoint_data();
    void criticalPoint();
    void gradePlan_data();
    void gradePlan();
    void criticalPlan();
    void boreSetUp_data();
    void boreSetUp();
    void pagesForward_data();
    void pagesForward();
    void cancelOnEveryPage_data();
    void cancelOnEveryPage();
    void rigRowAndUnits();
    void positiveRigLengthsOnly_data();
    void positiveRigLengthsOnly();
};

// The plan runs from 0 to 100 and both ends count as inside. Points outside that range are skipped
// without ending the search, a lower point inside replaces the one kept, an equal one does not,
// and finding none inside returns false.
void TstPlanWizard::lowestBetween_data()
{
    QTest::addColumn<std::vector<Point>>("offered");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("elevation");
    // The plan runs from away 0 to 100.
    QTest::newRow("nothing offered") << std::vector<Point>{} << false << 0.0 << 0.0;
    QTest::newRow("first offered lies beyond the exit")
        << std::vector<Point>{{150, 0, -9}, {40, 0, -2}} << true << 40.0 << -2.0;
    QTest::newRow("first offered lies before the entry, the only one")
        << std::vector<Point>{{-20, 0, -9}} << false << 0.0 << 0.0;
    QTest::newRow("lower one inside replaces")
        << std::vector<Point>{{10, 0, -1}, {60, 0, -3}, {80, 0, -2}} << true << 60.0 << -3.0;
    QTest::newRow("equal ones: the first stays")
        << std::vector<Point>{{10, 0, -3}, {60, 0, -3}} << true << 10.0 << -3.0;
    QTest::newRow("both ends count") << std::vector<Point>{{0, 0, -1}, {100, 0, -4}} << true << 100.0 << -4.0;
}

void TstPlanWizard::lowestBetween()
{
    QFETCH(std::vector<Point>, offered);
    QFETCH(bool, found);
    QFETCH(double, away);
    QFETCH(double, elevation);
    // The -77 values show the output is left untouched when nothing is found.
    Point lowest{-77, -77, -77};
    QCOMPARE(PlanBuilder::lowestBetween(offered, 0.0, 100.0, lowest), found);
    if (found) {
        QCOMPARE(lowest.away, away);
        QCOMPARE(lowest.elevation, elevation);
    } else {
        QCOMPARE(lowest.away, -77.0);
    }
}

void TstPlanWizard::criticalPoint_data()
{
    QTest::addColumn<int>("entryAway");
    QTest::addColumn<int>("planLength");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("haveLowest");
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("lateral");
    QTest::addColumn<double>("elevation");
    // Lengths are whole millimetres: the lowest point at -2.0 with a depth of 1500 gives -3.5,
    // keeping its away and lateral.
    QTest::newRow("below the lowest point") << 0 << 100000 << 1500 << true << 40.0 << 0.7 << -3.5;
    // Without a lowest point: halfway, at the depth asked for, to the millimetre.
    QTest::newRow("fallback keeps half metres") << 0 << 100000 << 1500 << false << 50.0 << 0.0 << -1.5;
    // Half of 100002 mm is 50.001 m, and a depth of 2345 mm gives elevation -2.345.
    QTest::newRow("fallback keeps the odd millimetre") << 0 << 100002 << 2345 << false << 50.001 << 0.0 << -2.345;
    // Halfway from an entry at 12.5 m over 60 m lies at 12.5 + 30 = 42.5 m.
    QTest::newRow("fallback from a later entry") << 12500 << 60000 << 900 << false << 42.5 << 0.0 << -0.9;
}

void TstPlanWizard::criticalPoint()
{
    QFETCH(int, entryAway);
    QFETCH(int, planLength);
    QFETCH(int, depth);
    QFETCH(bool, haveLowest);
    QFETCH(double, away);
    QFETCH(double, lateral);
    QFETCH(double, elevation);
    PlanBuilder::Answers a;
    a.nearAway = entryAway;
    a.planLength = planLength;
    a.baseDepth = depth;
    const Point lowest{40.0, 0.7, -2.0};
    // A null lowest point selects the fallback, halfway and at minus the depth.
    const Point p = PlanBuilder::criticalPoint(a, haveLowest ? &lowest : nullptr);
    QVERIFY(qAbs(p.away - away) < 1e-9);
    QVERIFY(qAbs(p.lateral - lateral) < 1e-9);
    QVERIFY(qAbs(p.elevation - elevation) < 1e-9);
}

void TstPlanWizard::gradePlan_data()
{
    QTest::addColumn<int>("nearAway");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("nearElevation");
    QTest::addColumn<double>("farElevation");
    // Ground: 10 m at away 0, falling 5 cm per metre.
    QTest::newRow("presets") << 0 << 1500 << 0 << 100000 << 8.5 << 8.5;
    // Near point 2 m under the ground at 10 m (9.5 m), then -2 % over 50 m: -1 m.
    QTest::newRow("falling grade") << 10000 << 2000 << -2000 << 50000 << 7.5 << 6.5;
    // The far point follows the grade, not the ground.
    QTest::newRow("rising grade") << 20000 << 3000 << 1500 << 40000 << 6.0 << 6.6;
}

void TstPlanWizard::gradePlan()
{
    QFETCH(int, nearAway);
    QFETCH(int, depth);
    QFETCH(int, grade);
    QFETCH(int, length);
    QFETCH(double, nearElevation);
    QFETCH(double, farElevation);
    PlanDoc plan;
    connect(&plan, &PlanDoc::getElevation, [](double a, double &e) { e = 10.0 - 0.05 * a; });
    PlanBuilder::Answers a;
    a.method = PlanBuilder::GradeMethod;
    a.nearAway = nearAway;
    a.baseDepth = depth;
    a.planGrade = grade;
    a.planLength = length;
    bool asked = false;
    // The grade method must never ask for a lowest point.
    PlanBuilder::buildPlan(plan, a, [&](double &, double &, double &) { return asked = true; });
    QVERIFY(!asked);
    // Both points carry the plan's grade.
    compareRows(rowsOf(plan), {{nearAway * 0.001, 0, nearElevation, grade},
                               {(nearAway + length) * 0.001, 0, farElevation, grade}});
}

// With default answers the critical method is expected to give an entry at 0 and an exit at 100 at
// the ground, pitched -24000 and +24000, and a level point 1.5 m below the lowest point offered.
void TstPlanWizard::criticalPlan()
{
    PlanDoc plan;
    connect(&plan, &PlanDoc::getElevation, [](double, double &e) { e = 0.0; });
    PlanBuilder::Answers a;
    a.method = PlanBuilder::CriticalMethod;
    int pointsWhenAsked = -1;
    PlanBuilder::buildPlan(plan, a, [&](double &away, double &lateral, double &elevation) {
        pointsWhenAsked = plan.pointCount();
        away = 40.0;
        lateral = 0.7;
        elevation = -2.0;
        return true;
    });
    // The lowest point is asked for only after the entry and exit are already in the plan.
    QCOMPARE(pointsWhenAsked, 2);
    compareRows(rowsOf(plan), {{0, 0, 0, -24000}, {40, 0.7, -3.5, 0}, {100, 0, 0, 24000}});

    // Nothing offers a lowest point: the middle, 1.5 m down.
    PlanDoc fallback;
    connect(&fallback, &PlanDoc::getElevation, [](double, double &e) { e = 0.0; });
    // When the callback offers nothing, the middle point falls back to away 50, 1.5 m below ground
    // 0.
    PlanBuilder::buildPlan(fallback, a, [](double &, double &, double &) { return false; });
    compareRows(rowsOf(fallback), {{0, 0, 0, -24000}, {50, 0, -1.5, 0}, {100, 0, 0, 24000}});

    // Nor inside a survey whose points all lie beyond the ends: 1.5 m below
    // the ground there, not below level 0.
    PlanDoc high;
    // Ground is 100 + 0.02·away: 101 at away 50, so the middle point is at 99.5, with the ends at
    // 100 and 102.
    connect(&high, &PlanDoc::getElevation, [](double away, double &e) { e = 100.0 + 0.02 * away; });
    PlanBuilder::buildPlan(high, a, [](double &, double &, double &) { return false; });
    compareRows(rowsOf(high), {{0, 0, 100, -24000}, {50, 0, 99.5, 0}, {100, 0, 102, 24000}});
}

void TstPlanWizard::boreSetUp_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("expectedBend");
    // A product radius wider than the 45000 minimum is kept, and a product radius of 0 gives
    // 45000.
    QTest::newRow("grade, product bends wider") << PlanBuilder::GradeMethod << 50000 << 50000;
    QTest::newRow("grade, no product bend") << PlanBuilder::GradeMethod << 0 << 45000;
    QTest::newRow("critical, product bends wider") << PlanBuilder::CriticalMethod << 60000 << 60000;
    QTest::newRow("critical, no product bend") << PlanBuilder::CriticalMethod << 0 << 45000;
}

void TstPlanWizard::boreSetUp()
{
    QFETCH(QString, method);
    QFETCH(int, product);
    QFETCH(int, expectedBend);
    PlanDoc plan;
    BoreDoc bore;
    connect(&plan, &PlanDoc::getElevation, [](double, double &e) { e = 0.0; });
    connect(&bore, &BoreDoc::getElevation, [](double, double &e) { e = 0.0; });
    // The bore asks the plan for its parameters through this connection, which is how the drill
    // string can follow the plan.
    connect(&bore, &BoreDoc::getPlanParameter, &plan, &PlanDoc::getPlanParameter);
    PlanBuilder::Answers a;
    a.method = method;
    a.productBendRadius = product;
    a.pipeLength = 4500;
    PlanBuilder::buildPlan(plan, a, [](double &, double &, double &) { return false; });
    PlanBuilder::setUpBore(bore, a);
    QCOMPARE(PlanBuilder::boreBendRadius(a), expectedBend);
    QCOMPARE(bore.getBendRadius(), expectedBend);
    QCOMPARE(bore.getPipeLength(), 4500);
    // The drill string reaches along the plan.
    QVERIFY(!bore.displayList().empty());
    double lastAway = 0;
    bore.displayList().back()->getAway(lastAway);
    // The drill string must reach past the middle of the 100 m plan.
    QVERIFY2(lastAway > 50.0, qPrintable(QString::number(lastAway)));
}

void TstPlanWizard::pagesForward_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("nearLabel");
    QTest::addColumn<QString>("depthLabel");
    QTest::addColumn<bool>("gradeShown");
    // The first tab is the critical-point method ("C") and the second the grade method ("G"); the
    // method sets the second page's labels and whether the grade field shows.
    QTest::newRow("critical point (first tab)") << 0 << "C" << "Entry Away" << "Critical Depth" << false;
    QTest::newRow("grade") << 1 << "G" << "Near Away" << "Base Depth" << true;
}

void TstPlanWizard::pagesForward()
{
    QFETCH(int, tab);
    QFETCH(QString, method);
    QFETCH(QString, nearLabel);
    QFETCH(QString, depthLabel);
    QFETCH(bool, gradeShown);
    VakTest::WorkDir dir;
    VakPlanner w(nullptr, nullptr, true);
    w.setAnswers(PlanBuilder::presets());
    QCOMPARE(w.objectName(), QStringLiteral("Bore Planning Wizard"));
    QCOMPARE(w.pageStack()->currentWidget(), w.firstPage());
    QCOMPARE(w.firstPage()->wizards->currentIndex(), 0);
    QCOMPARE(w.firstPage()->wizLabel->text(), QStringLiteral("Plan a Critical-Point Bore"));
    // No method is chosen until Next is clicked on the first page.
    QVERIFY(w.getMethod().isEmpty());
    w.firstPage()->wizards->setCurrentIndex(tab);
    QCOMPARE(w.firstPage()->wizLabel->text(),
             tab ? QStringLiteral("Plan a Grade Bore") : QStringLiteral("Plan a Critical-Point Bore"));

    w.firstPage()->bttnNext->click();
    QCOMPARE(w.getMethod(), method);
    QCOMPARE(w.pageStack()->currentWidget(), w.secondPage());
    QCOMPARE(w.secondPage()->TextLabel7->text(), nearLabel);
    QCOMPARE(w.secondPage()->TextLabel8->text(), depthLabel);
    QCOMPARE(!w.secondPage()->planGrade->isHidden(), gradeShown);
    QCOMPARE(!w.secondPage()->TextLabel9_2->isHidden(), gradeShown);
    QVERIFY(w.secondPage()->helpText->toPlainText().contains(depthLabel));

    w.secondPage()->nearAway->setValue(12000);
    w.secondPage()->baseDepth->setValue(2500);
    w.secondPage()->bendRadius->setValue(50000);
    w.secondPage()->bttnNext->click();
    QCOMPARE(w.pageStack()->currentWidget(), w.thirdPage());
    // The wizard stays Rejected until Next on the last page accepts it.
    QCOMPARE(w.result(), int(QDialog::Rejected));
    w.thirdPage()->btnNext->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));

    const PlanBuilder::Answers a = w.answers();
    QCOMPARE(a.method, method);
    QCOMPARE(a.nearAway, 12000);
    QCOMPARE(a.baseDepth, 2500);
    QCOMPARE(a.productBendRadius, 50000);
    // The minimum bend radius keeps its preset of 45000 while the product radius typed on the
    // second page is what getBendRadius reports; pipe length, entry pitch and plan length are the
    // presets.
    QCOMPARE(a.minBendRadius, 45000);
    QCOMPARE(w.getBendRadius(), 50000);
    QCOMPARE(a.pipeLength, 3000);
    QCOMPARE(a.entryPitch, -24000);
    QCOMPARE(a.planLength, 100000);
}

void TstPlanWizard::cancelOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("method") << 0;
    QTest::newRow("path") << 1;
    QTest::newRow("rig") << 2;
}

void TstPlanWizard::cancelOnEveryPage()
{
    QFETCH(int, page);
    VakTest::WorkDir dir;
    VakPlanner w(nullptr, nullptr, true);
    QSignalSpy accepted(&w, &QDialog::accepted);
    QSignalSpy rejected(&w, &QDialog::rejected);
    // Next is clicked up to the page under test; Cancel there must reject once and never accept.
    if (page >= 1)
        w.firstPage()->bttnNext->click();
    if (page >= 2)
        w.secondPage()->bttnNext->click();
    QCOMPARE(w.pageStack()->currentIndex(), page);
    QPushButton *cancel = page == 0 ? w.firstPage()->bttnCancel
        : page == 1                 ? w.secondPage()->bttnCancel
                                    : w.thirdPage()->bttnCancel;
    cancel->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
}

void TstPlanWizard::rigRowAndUnits()
{
    // An imperial configuration makes the length spins use feet and inches, and the metric
    // directory below gives metres.
    VakTest::ConfigOptions imperial;
    imperial.imperial = true;
    VakTest::WorkDir dir(imperial);
    VakPlanner w(nullptr, nullptr, true);
    w.setAnswers(PlanBuilder::presets());
    QCOMPARE(w.secondPage()->planLength->units(), int(SpinLength::FeetInches));
    QCOMPARE(w.thirdPage()->pipeLength->units(), int(SpinLength::FeetInches));
    QTreeWidget *list = w.thirdPage()->drillUnit;
    // No rig is selected at first, and the list holds the same rows as HDDrill::fillList.
    QVERIFY(list->selectedItems().isEmpty());
    QTreeWidget table;
    HDDrill::fillList(&table);
    QCOMPARE(list->topLevelItemCount(), table.topLevelItemCount());
    const HDDrill::Rig &rig = HDDrill::rigTable[0];
    // Choosing the first rig copies its pipe length and bend radius into the page and leaves the
    // entry pitch at -24000.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(w.getPipeLength(), rig.pipeLength);
    QCOMPARE(w.thirdPage()->bendRadius->value(), rig.bendRadius);
    QCOMPARE(w.getEntryPitch(), -24000);

    VakTest::WorkDir metricDir;
    VakPlanner metric(nullptr, nullptr, true);
    QCOMPARE(metric.secondPage()->baseDepth->units(), int(SpinLength::Metres));
    QCOMPARE(metric.thirdPage()->bendRadius->units(), int(SpinLength::Metres));
}

void TstPlanWizard::positiveRigLengthsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // Zero or negative input is raised to 1 mm, and 2.5 m is stored as 2500 mm.
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("positive") << "2.5" << 2500;
}

void TstPlanWizard::positiveRigLengthsOnly()
{
    // The new bore takes the pipe length and bend radius: as its properties
    // dialog, the wizard gives positive lengths only, so the bore's record
    // always reads back.
    QFETCH(QString, typed);
    QFETCH(int, expected);
    VakTest::WorkDir dir;
    VakPlanner w(nullptr, nullptr, true);
    w.setAnswers(PlanBuilder::presets());
    w.firstPage()->bttnNext->click();
    // With no product radius, the bore's bend radius comes from the rig page's bendRadius.
    w.secondPage()->bendRadius->setValue(0);
    w.secondPage()->bttnNext->click();
    for (SpinLength *spin : {w.thirdPage()->pipeLength, w.thirdPage()->bendRadius}) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Return commits the typed text to the spin's value.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(spin->value(), expected);
    }
    w.thirdPage()->btnNext->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    const PlanBuilder::Answers a = w.answers();
    BoreDoc bore;
    PlanBuilder::setUpBore(bore, a);
    // Both lengths reach the new bore as they were entered on the rig page.
    QCOMPARE(bore.getPipeLength(), expected);
    QCOMPARE(bore.getBendRadius(), expected);
}

QTEST_MAIN(TstPlanWizard)
#include "tst_planwizard.moc"
