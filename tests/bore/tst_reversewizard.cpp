// The entry-reversing wizard: which jobs can be reversed, the mirror of every
// layer kind (twice gives the job back), the pitches the pages start from,
// the backup page and the check that a backup was really written.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

#include "boredoc.h"
#include "entryreversal.h"
#include "imagedoc.h"
#include "linedoc.h"
#include "obstdoc.h"
#include "planbuilder.h"
#include "plandoc.h"
#include "scriptedasker.h"
#include "spinangle.h"
#include "textdoc.h"
#include "tlessdata.h"
#include "topodoc.h"
#include "vakreverser.h"
#include "vakrevone.h"
#include "vakrevthree.h"
#include "vakrevtwo.h"
#include "vaktags.h"
#include "vaktest.h"

#include <memory>

using Layer = EntryReversal::Layer;

namespace {

// A layer that refuses to be mirrored, or even to be offered for it.
class StubbornPlan : public PlanDoc {
public:
    // isReversible returns the flag given to the constructor. reverseLayer counts its calls in
    // asked and always refuses. With false the layer makes checkReversible fail; with true it is
    // offered for mirroring and then refuses.
    explicit StubbornPlan(bool reversible) : reversible(reversible) {}
    bool isReversible() override { return reversible; }
    bool reverseLayer(double) override
    {
        ++asked;
        return false;
    }
    bool reversible;
    int asked = 0;
};

// A layer that throws while mirroring.
class ThrowingPlan : public PlanDoc {
public:
    // reverseLayer always throws. The "throws" row of refusingLayerStops expects reverseAll to
    // return false in this case instead of letting the exception out.
    bool reverseLayer(double) override { throw std::runtime_error("broken"); }
};

// One item's position in metres; the tests compare positions within 0.001.
struct Pos {
    double away, lateral, elevation;
};

// Every item's position in list order.
std::vector<Pos> positionsOf(VakInterface *layer)
{
    std::vector<Pos> out;
    auto add = [&](const VakData &r) {
        Pos p{};
        r.getAway(p.away);
        r.getLateral(p.lateral);
        r.getElevation(p.elevation);
        out.push_back(p);
    };
    // The layer's concrete type selects the accessor. A layer of any other type, BoreDoc included,
    // yields an empty list, which is why borePositions exists.
    if (auto *topo = dynamic_cast<TopoDoc *>(layer))
        for (int i = 0; i < topo->count(); ++i)
            add(topo->point(i));
    else if (auto *plan = dynamic_cast<PlanDoc *>(layer))
        for (int i = 0; i < plan->pointCount(); ++i)
            add(*plan->pointAt(i));
    else if (auto *line = dynamic_cast<LineDoc *>(layer))
        for (int i = 0; i < line->count(); ++i)
            add(line->vertex(i));
    else if (auto *obst = dynamic_cast<ObstDoc *>(layer))
        for (int i = 0; i < obst->count(); ++i)
            add(obst->point(i));
    else if (auto *text = dynamic_cast<TextDoc *>(layer))
        for (int i = 0; i < text->count(); ++i)
            add(text->note(i));
    else if (auto *image = dynamic_cast<ImageDoc *>(layer))
        for (int i = 0; i < image->count(); ++i)
            add(image->picture(i));
    return out;
}

// Reads each displayList entry, so the result reflects only the bore's last rebuild.
std::vector<Pos> borePositions(const BoreDoc &bore)
{
    std::vector<Pos> out;
    for (const TLessData *p : bore.displayList()) {
        Pos q{};
        p->getAway(q.away);
        p->getLateral(q.lateral);
        p->getElevation(q.elevation);
        out.push_back(q);
    }
    return out;
}

// Places an item through the layer's own point dialog, accepted unchanged.
void addThroughDialog(VakInterface *layer, double away, double lateral, double elevation)
{
    // The acceptance is armed before addItemAt, because the dialog opens inside that call; shown()
    // then confirms that a dialog actually appeared.
    auto answer = VakTest::acceptNextDialog();
    QVERIFY(layer->addItemAt(away, lateral, elevation));
    QVERIFY(answer.shown());
}

double centreOf(const std::vector<Layer> &layers)
{
    double centre = -1.0;
    if (!EntryReversal::mirrorCentre(layers, centre))
        QTest::qFail("no centre", __FILE__, __LINE__);
    return centre;
}

void flatGround(PlanDoc &plan)
{
    // Answers every ground-elevation question from the plan with 0.
    QObject::connect(&plan, &PlanDoc::getElevation, [](double, double &e) { e = 0.0; });
}

void tieBore(BoreDoc &bore, PlanDoc &plan)
{
    // Gives the bore flat ground at 0 and forwards its plan questions to the plan, so that
    // rebuilding lays the bore along the plan.
    QObject::connect(&bore, &BoreDoc::getElevation, [](double, double &e) { e = 0.0; });
    QObject::connect(&bore, &BoreDoc::getPlanParameter, &plan, &PlanDoc::getPlanParameter);
}

// The plan's answer to a first-point or last-point question.
std::unique_ptr<TLessData> askPlan(PlanDoc &plan, bool last)
{
    auto pipe = std::make_unique<TLessData>();
    QObject::connect(pipe.get(), qOverload<double, double &>(&TLessData::getElevation),
                     [](double, double &e) { e = 0.0; });
    // The question is carried by the flags: modified set means the last point, unset means the
    // first. The pitch tests check that deleted is clear once the plan has answered. updateDepth
    // then takes the depth against the flat ground.
    pipe->setDeleted(true);
    pipe->setModified(last);
    plan.getPlanParameter(*pipe);
    pipe->updateDepth();
    return pipe;
}

} // namespace

class TstReverseWizard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void reversible_data();
    void reversible();
    void mirrorAboutTheMiddle();
    void centreLeavesDrillStringsOut();
    void mirrorTwice_data();
    void mirrorTwice();
    void refusingLayerStops_data();
    void refusingLayerStops();
    void pitchesFromThePlan_data();
    void pitchesFromThePlan();
    void pitchesFromTheBore();
    void pagesForward();
    void backupPage();
    void backupWritten();

private:
    std::unique_ptr<VakTest::WorkDir> dir;
};

void TstReverseWizard::init()
{
    // There is no cleanup slot; assigning a new WorkDir here releases the previous test's folder.
    dir = std::make_unique<VakTest::WorkDir>();
}

void TstReverseWizard::reversible_data()
{
    QTest::addColumn<QList<int>>("kinds"); // 100: refusing plan
    QTest::addColumn<bool>("withPoints");
    QTest::addColumn<bool>("expected");
    const int topo = VakLayerCode::Topo, plan = VakLayerCode::Plan, bore = VakLayerCode::Bore,
              ream = VakLayerCode::Ream;
    // The rows show that reversing needs points, at most one drill string, no mix of bore and
    // backream, and every layer reversible.
    QTest::newRow("plan and topography, no bore") << QList<int>{topo, plan} << true << true;
    QTest::newRow("one bore") << QList<int>{topo, plan, bore} << true << true;
    QTest::newRow("no point in any layer") << QList<int>{topo, plan} << false << false;
    QTest::newRow("two bores") << QList<int>{topo, plan, bore, bore} << true << false;
    QTest::newRow("bore and backream") << QList<int>{bore, plan, ream} << true << false;
    QTest::newRow("a layer that cannot be mirrored") << QList<int>{topo, 100, plan} << true << false;
}

void TstReverseWizard::reversible()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, withPoints);
    QFETCH(bool, expected);
    std::vector<std::unique_ptr<VakInterface>> docs;
    std::vector<Layer> layers;
    for (int k : kinds) {
        // Code 100 becomes a StubbornPlan(false) entered under the Plan code. Codes that
        // isBoreKind accepts get a BoreDoc, Topo gets a TopoDoc, and everything else gets a
        // PlanDoc.
        if (k == 100)
            docs.push_back(std::make_unique<StubbornPlan>(false));
        else if (EntryReversal::isBoreKind(k))
            docs.push_back(std::make_unique<BoreDoc>());
        else if (k == VakLayerCode::Topo)
            docs.push_back(std::make_unique<TopoDoc>());
        else
            docs.push_back(std::make_unique<PlanDoc>());
        layers.push_back({k == 100 ? VakLayerCode::Plan : k, docs.back().get()});
    }
    QCOMPARE(EntryReversal::checkReversible(layers, withPoints), expected);
}

void TstReverseWizard::mirrorAboutTheMiddle()
{
    // Points from away 0 to 100: every away a becomes 100 - a.
    TopoDoc topo;
    PlanDoc plan;
    flatGround(plan);
    addThroughDialog(&topo, 0.0, 1.0, 0.5);
    addThroughDialog(&topo, 30.0, -2.0, 0.25);
    addThroughDialog(&topo, 100.0, 0.0, 0.0);
    // The plan spans away 10 to 70 m, as the centre of 40 in centreLeavesDrillStringsOut confirms.
    plan.addEntryPoint(10000, 0, -24000);
    plan.addExitPoint(60000, 24000);
    std::vector<Layer> layers{{VakLayerCode::Topo, &topo}, {VakLayerCode::Plan, &plan}};
    const double centre = centreOf(layers);
    // The topography's 0 to 100 m span encloses the plan, so the centre is 50 and each away a
    // becomes 100 - a.
    QCOMPARE(centre, 50.0);
    QVERIFY(EntryReversal::reverseAll(layers, centre));
    const auto t = positionsOf(&topo);
    QCOMPARE(t.size(), size_t(3));
    // The topography list comes back sorted by away. The point at 30 with lateral -2 becomes 70
    // with lateral 2 and keeps its elevation. The old point at 0 with lateral 1 now stands last at
    // 100 with lateral -1.
    QCOMPARE(t[0].away, 0.0);
    QCOMPARE(t[1].away, 70.0);
    QCOMPARE(t[1].lateral, 2.0);
    QCOMPARE(t[1].elevation, 0.25);
    QCOMPARE(t[2].away, 100.0);
    QCOMPARE(t[2].lateral, -1.0);
    // Entry and exit trade places: 100 - 70 = 30 and 100 - 10 = 90. The new entry keeps the
    // falling pitch and the new exit the rising one.
    QCOMPARE(plan.pointAt(0)->getAwayMm(), 30000);
    QCOMPARE(plan.pointAt(0)->getPitchGrade(), -24000);
    QCOMPARE(plan.pointAt(1)->getAwayMm(), 90000);
    QCOMPARE(plan.pointAt(1)->getPitchGrade(), 24000);
}

void TstReverseWizard::centreLeavesDrillStringsOut()
{
    PlanDoc plan;
    flatGround(plan);
    plan.addEntryPoint(10000, 0, -24000);
    plan.addExitPoint(60000, 24000);
    BoreDoc bore;
    tieBore(bore, plan);
    bore.updateDrillString();
    double a0, l0, e0, a1, l1, e1;
    QVERIFY(bore.getStrictExtent(a0, l0, e0, a1, l1, e1));
    double centre = -1;
    QVERIFY(EntryReversal::mirrorCentre({{VakLayerCode::Bore, &bore}, {VakLayerCode::Plan, &plan}}, centre));
    // The centre comes from the plan's 10 to 70 m alone; the bore's extent is not counted.
    QCOMPARE(centre, 40.0);
    // A job of drill strings only is mirrored about their middle.
    QVERIFY(EntryReversal::mirrorCentre({{VakLayerCode::Bore, &bore}}, centre));
    // With only drill strings in the job, the centre is the middle of the bore's strict extent.
    QCOMPARE(centre, a0 + (a1 - a0) * 0.5);
    PlanDoc empty;
    // An empty plan gives no centre.
    QVERIFY(!EntryReversal::mirrorCentre({{VakLayerCode::Plan, &empty}}, centre));
}

void TstReverseWizard::mirrorTwice_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("topography") << int(VakLayerCode::Topo);
    QTest::newRow("plan") << int(VakLayerCode::Plan);
    QTest::newRow("line feature") << int(VakLayerCode::Line);
    QTest::newRow("obstacle") << int(VakLayerCode::Gas);
    QTest::newRow("text note") << int(VakLayerCode::Text);
    QTest::newRow("picture") << int(VakLayerCode::Image);
    QTest::newRow("bore") << int(VakLayerCode::Bore);
}

void TstReverseWizard::mirrorTwice()
{
    QFETCH(int, kind);
    // Every job holds a plan; the layer under test is mirrored with it.
    PlanDoc plan;
    flatGround(plan);
    PlanBuilder::Answers a;
    a.method = PlanBuilder::CriticalMethod;
    a.nearAway = 3217;
    a.planLength = 87433;
    PlanBuilder::buildPlan(plan, a, [](double &, double &, double &) { return false; });
    plan.addPoint(false, 20.123, 0.457, -0.811);

    std::unique_ptr<VakInterface> other;
    BoreDoc *bore = nullptr;
    if (kind == VakLayerCode::Topo) {
        other = std::make_unique<TopoDoc>();
        addThroughDialog(other.get(), -5.331, 0.25, 1.111);
        addThroughDialog(other.get(), 41.007, -3.5, -0.73);
        addThroughDialog(other.get(), 97.5, 0.0, 0.4);
    } else if (kind == VakLayerCode::Line) {
        other = std::make_unique<LineDoc>();
        addThroughDialog(other.get(), 12.345, 6.789, 0.0);
        addThroughDialog(other.get(), 70.001, -1.203, 0.0);
    } else if (kind == VakLayerCode::Gas || kind == VakLayerCode::Text || kind == VakLayerCode::Image) {
        if (kind == VakLayerCode::Gas)
            other = std::make_unique<ObstDoc>();
        else if (kind == VakLayerCode::Text)
            other = std::make_unique<TextDoc>();
        else
            other = std::make_unique<ImageDoc>();
        addThroughDialog(other.get(), 8.25, 1.5, -0.5);
        addThroughDialog(other.get(), 63.125, -4.75, -1.25);
        QCOMPARE(positionsOf(other.get()).size(), size_t(2));
    } else if (kind == VakLayerCode::Bore) {
        auto b = std::make_unique<BoreDoc>();
        tieBore(*b, plan);
        // The bore is laid from the same answers as the plan and must yield display entries.
        PlanBuilder::setUpBore(*b, a);
        bore = b.get();
        other = std::move(b);
        QVERIFY(!bore->displayList().empty());
    }
    std::vector<Layer> layers{{VakLayerCode::Plan, &plan}};
    if (other)
        layers.push_back({kind, other.get()});

    // Collects the plan's points followed by the other layer's items, reading the bore through its
    // display list.
    auto snapshot = [&] {
        std::vector<Pos> all = positionsOf(&plan);
        if (bore) {
            const auto b = borePositions(*bore);
            all.insert(all.end(), b.begin(), b.end());
        } else if (other) {
            const auto o = positionsOf(other.get());
            all.insert(all.end(), o.begin(), o.end());
        }
        return all;
    };
    const std::vector<Pos> before = snapshot();
    const double centre = centreOf(layers);
    QVERIFY(EntryReversal::reverseAll(layers, centre));
    const std::vector<Pos> once = snapshot();
    // The second mirror computes its centre afresh from the already mirrored job.
    QVERIFY(EntryReversal::reverseAll(layers, centreOf(layers)));
    const std::vector<Pos> after = snapshot();

    QCOMPARE(after.size(), before.size());
    bool moved = false;
    for (size_t i = 0; i < before.size(); ++i) {
        const QString where = QStringLiteral("item %1: %2/%3/%4 became %5/%6/%7")
                                  .arg(i)
                                  .arg(before[i].away)
                                  .arg(before[i].lateral)
                                  .arg(before[i].elevation)
                                  .arg(after[i].away)
                                  .arg(after[i].lateral)
                                  .arg(after[i].elevation);
        // After two mirrors every item must be back within 1 mm in all three coordinates.
        QVERIFY2(qAbs(after[i].away - before[i].away) <= 0.001, qPrintable(where));
        QVERIFY2(qAbs(after[i].lateral - before[i].lateral) <= 0.001, qPrintable(where));
        QVERIFY2(qAbs(after[i].elevation - before[i].elevation) <= 0.001, qPrintable(where));
        // At least one away must have changed after the first mirror, so a reverseAll that moves
        // nothing cannot pass.
        if (i < once.size() && qAbs(once[i].away - before[i].away) > 0.001)
            moved = true;
    }
    QVERIFY(moved); // the first mirror did change the job
}

void TstReverseWizard::refusingLayerStops_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("refuses") << false;
    QTest::newRow("throws") << true;
}

void TstReverseWizard::refusingLayerStops()
{
    QFETCH(bool, throws);
    // List order: bore, topography, the refusing layer, a plan. The bore
    // goes last, so a refusal in the first pass leaves it and the plan alone.
    PlanDoc plan;
    flatGround(plan);
    plan.addEntryPoint(0, 0, -24000);
    plan.addExitPoint(50000, 24000);
    TopoDoc topo;
    addThroughDialog(&topo, 10.0, 0.0, 0.0);
    BoreDoc bore;
    tieBore(bore, plan);
    bore.updateDrillString();
    const auto boreBefore = borePositions(bore);
    std::unique_ptr<PlanDoc> refusing;
    if (throws)
        refusing = std::make_unique<ThrowingPlan>();
    else
        refusing = std::make_unique<StubbornPlan>(true);
    std::vector<Layer> layers{{VakLayerCode::Bore, &bore},
                              {VakLayerCode::Topo, &topo},
                              {VakLayerCode::Plan, refusing.get()},
                              {VakLayerCode::Plan, &plan}};
    // A centre of 25 maps the topography point at 10 to 40, before the refusing layer stops the
    // run.
    QVERIFY(!EntryReversal::reverseAll(layers, 25.0));
    QCOMPARE(topo.count(), 1);
    QCOMPARE(topo.point(0).getAwayMm(), 40000);            // mirrored before the refusal
    QCOMPARE(plan.pointAt(0)->getAwayMm(), 0);              // not reached
    QCOMPARE(borePositions(bore).size(), boreBefore.size()); // second pass never ran
    QCOMPARE(borePositions(bore).front().away, boreBefore.front().away);
}

void TstReverseWizard::pitchesFromThePlan_data()
{
    // An entry 1500 mm below the ground turns the pitches that come from it into "(automatic)" on
    // the page.
    QTest::addColumn<int>("entryDepth");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("entry and exit on the ground") << 0 << false;
    QTest::newRow("entry below the ground") << 1500 << true;
}

void TstReverseWizard::pitchesFromThePlan()
{
    QFETCH(int, entryDepth);
    QFETCH(bool, automatic);
    PlanDoc plan;
    flatGround(plan);
    plan.addEntryPoint(0, entryDepth, -24000);
    plan.addExitPoint(100000, 24000);
    const auto first = askPlan(plan, false);
    const auto last = askPlan(plan, true);
    QVERIFY(!first->isDeleted());
    QVERIFY(!last->isDeleted());
    VakReverser w(nullptr, nullptr, true);
    BoreDoc bore;
    std::vector<Layer> layers{{VakLayerCode::Plan, &plan}, {VakLayerCode::Bore, &bore}};
    // With both pitches available from the plan, presetPitches picks no bore and returns nullptr.
    QCOMPARE(EntryReversal::presetPitches(w, *first, *last, layers), nullptr);
    VakRevTwo *page = w.secondPage();
    // The new entry pitch shows -24000 and is disabled, and the old exit shows its 24000. On the
    // ground, the old entry and the new exit both show -24000.
    QCOMPARE(page->entryPitch->value(), -24000);
    QVERIFY(!page->entryPitch->isEnabled());
    QCOMPARE(page->exitPitchOrig->value(), 24000);
    const QString help = page->helpText->toPlainText();
    QVERIFY(help.contains(QStringLiteral("please 'Cancel'")));
    QCOMPARE(help.contains(QStringLiteral("automatic")), automatic);
    if (automatic) {
        QCOMPARE(page->entryPitchOrig->text(), QStringLiteral("(automatic)"));
        QCOMPARE(page->exitPitch->text(), QStringLiteral("(automatic)"));
    } else {
        QCOMPARE(page->entryPitchOrig->value(), -24000);
        QCOMPARE(page->exitPitch->value(), -24000);
    }
}

void TstReverseWizard::pitchesFromTheBore()
{
    // A grade plan ends below the ground: the bore gives the pitches.
    PlanDoc plan;
    flatGround(plan);
    PlanBuilder::Answers a;
    a.method = PlanBuilder::GradeMethod;
    a.nearAway = 20000;
    a.planLength = 40000;
    PlanBuilder::buildPlan(plan, a, {});
    BoreDoc bore;
    tieBore(bore, plan);
    PlanBuilder::setUpBore(bore, a);
    QVERIFY(bore.displayList().size() >= 3);
    const auto first = askPlan(plan, false);
    const auto last = askPlan(plan, true);
    QVERIFY(last->getDepthMm() > 0);

    VakReverser w(nullptr, nullptr, true);
    TopoDoc topo;
    BoreDoc laterBore;
    std::vector<Layer> layers{{VakLayerCode::Topo, &topo}, {VakLayerCode::Bore, &bore},
                              {VakLayerCode::Bore, &laterBore}};
    // The bore listed first is the one returned, not laterBore.
    QCOMPARE(EntryReversal::presetPitches(w, *first, *last, layers), static_cast<VakInterface *>(&bore));
    VakRevTwo *page = w.secondPage();
    QVERIFY(page->entryPitch->isEnabled());
    double entry = 0;
    QVERIFY(bore.calcEntryPitch());
    bore.getEntryPitch(entry);
    // For example, an entry of -0.24 gives trunc(24000) = 24000, which is shown as -24000.
    QCOMPARE(page->entryPitchOrig->value(), -int(std::trunc(entry * -100000.0)));
    QCOMPARE(page->exitPitch->text(), QStringLiteral("(automatic)"));
    // The exit pitch is only checked when it can be estimated. An exit of 0.24 then gives a new
    // entry pitch of trunc(-24000) = -24000.
    if (bore.estimateExitPitch()) {
        double exit = 0;
        bore.getExitPitch(exit);
        QCOMPARE(page->entryPitch->value(), int(std::trunc(exit * -100000.0)));
    }
}

void TstReverseWizard::pagesForward()
{
    VakReverser w(nullptr, nullptr, true);
    QCOMPARE(w.objectName(), QStringLiteral("Entry Reversing Wizard"));
    QCOMPARE(w.pageStack()->currentWidget(), w.firstPage());
    // Next is disabled until setReversible has run, and after setReversible(false) even a forced
    // onNext stays on the first page.
    QVERIFY(!w.firstPage()->bttnNext->isEnabled());

    w.setReversible(false);
    QCOMPARE(w.firstPage()->wizLabel->text(), QStringLiteral("One or more layers are NOT reversible"));
    w.firstPage()->onNext(); // even a forced Next stays on the page
    QCOMPARE(w.pageStack()->currentWidget(), w.firstPage());

    w.setReversible(true);
    QCOMPARE(w.firstPage()->wizLabel->text(), QStringLiteral("All layers are reversible"));
    w.firstPage()->bttnNext->click();
    QCOMPARE(w.pageStack()->currentWidget(), w.secondPage());
    w.secondPage()->entryPitch->setValue(-15000);
    w.secondPage()->bttnNext->click();
    QCOMPARE(w.pageStack()->currentWidget(), w.thirdPage());
    QSignalSpy accepted(&w, &QDialog::accepted);
    // Next on the third page accepts the dialog, and getNewEntryPitch returns the value set on the
    // second page.
    w.thirdPage()->btnNext->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(w.getNewEntryPitch(), -15000);

    VakReverser cancelled(nullptr, nullptr, true);
    cancelled.setReversible(true);
    cancelled.firstPage()->bttnNext->click();
    QSignalSpy rejected(&cancelled, &QDialog::rejected);
    cancelled.secondPage()->bttnCancel->click();
    QCOMPARE(rejected.count(), 1);
}

void TstReverseWizard::backupPage()
{
    VakReverser w(nullptr, nullptr, true);
    VakRevThree *page = w.thirdPage();
    w.setBackupFilename(dir->filePath("siteOriginal1.vak"));
    w.setSaveBackup(true);
    QVERIFY(w.getSaveBackup());
    QVERIFY(page->chkSaveAs->isChecked());
    QCOMPARE(page->fnSaveAs->text(), dir->filePath("siteOriginal1.vak"));

    // Unchecking disables the name field and the Save button, and checking again enables them.
    page->chkSaveAs->click();
    QVERIFY(!w.getSaveBackup());
    QVERIFY(!page->fnSaveAs->isEnabled());
    QVERIFY(!page->btnSave->isEnabled());
    page->chkSaveAs->click();
    QVERIFY(w.getSaveBackup());
    QVERIFY(page->btnSave->isEnabled());

    // Browse: a name without extension gets ".vak"; an existing file is
    // offered for overwriting, and No asks again.
    QFile existing(dir->filePath("taken.vak"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("x");
    existing.close();
    const QString taken = dir->filePath("taken.vak") + QStringLiteral("\nexists... Overwrite?");
    VakTest::ScriptedAsker asker;
    // Picks out the message-box questions from all the calls the scripted asker has seen.
    const auto questions = [&asker] {
        QList<VakTest::ScriptedAsker::Call> asked;
        for (const VakTest::ScriptedAsker::Call &c : asker.calls)
            if (c.kind == QLatin1String("ask"))
                asked << c;
        return asked;
    };
    asker.saveFile(dir->filePath("copy"));
    page->btnSave->click();
    // "copy" has no extension, so ".vak" is appended; no file of that name exists, so nothing is
    // asked.
    QCOMPARE(w.getBackupFilename(), dir->filePath("copy.vak"));
    QCOMPARE(page->fnSaveAs->text(), dir->filePath("copy.vak"));
    QVERIFY(questions().isEmpty());
    QVERIFY(!w.getReplaceBackup());    // nothing there to replace
    // The page asks about an existing file itself.
    QVERIFY(asker.calls.at(0).options.testFlag(QFileDialog::DontConfirmOverwrite));

    // taken.vak is refused twice and the third dialog is cancelled with an empty name, so the
    // earlier name stays.
    asker.saveFile(dir->filePath("taken.vak"))
        .answer(QMessageBox::No, taken)
        .saveFile(dir->filePath("taken.vak"))
        .answer(QMessageBox::No, taken)
        .saveFile(QString());
    page->btnSave->click(); // taken.vak refused twice, then cancelled
    QCOMPARE(questions().size(), 2);
    for (const VakTest::ScriptedAsker::Call &c : questions()) {
        QCOMPARE(c.icon, QMessageBox::Warning);
        QCOMPARE(c.caption, QStringLiteral("Vakmar Warning"));
        QCOMPARE(c.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(c.defaultButton, QMessageBox::No);
    }
    QCOMPARE(w.getBackupFilename(), dir->filePath("copy.vak"));

    asker.saveFile(dir->filePath("taken.vak")).answer(QMessageBox::Yes, taken);
    page->btnSave->click();
    QCOMPARE(w.getBackupFilename(), dir->filePath("taken.vak"));
    QVERIFY(w.getReplaceBackup());    // the user agreed to replace it

    // A proposed name is never one to replace.
    w.setBackupFilename(dir->filePath("taken.vak"));
    QVERIFY(!w.getReplaceBackup());

    asker.saveFile(dir->filePath("odd.VAK"));
    page->btnSave->click();
    // The upper-case ".VAK" does not count as the extension, so ".vak" is appended.
    QCOMPARE(w.getBackupFilename(), dir->filePath("odd.VAK.vak"));
    QVERIFY(!w.getReplaceBackup());
}

void TstReverseWizard::backupWritten()
{
    const QDateTime since = QDateTime::currentDateTime();
    // Only a file that exists, is not empty and was written after since counts. An empty name, a
    // missing file, an empty file, an older file and a folder do not.
    QVERIFY(!EntryReversal::backupWritten(QString(), since));
    QVERIFY(!EntryReversal::backupWritten(dir->filePath("missing.vak"), since));

    QFile fresh(dir->filePath("fresh.vak"));
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    fresh.write("Vak");
    fresh.close();
    QVERIFY(EntryReversal::backupWritten(fresh.fileName(), since));

    QFile empty(dir->filePath("empty.vak"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!EntryReversal::backupWritten(empty.fileName(), since));

    // An older file of that name is no proof of a backup written now.
    QFile stale(dir->filePath("stale.vak"));
    QVERIFY(stale.open(QIODevice::ReadWrite));
    stale.write("Vak");
    // Flushing before setFileTime keeps the write that close would otherwise perform from moving
    // the modification time back to now.
    QVERIFY(stale.flush());
    QVERIFY(stale.setFileTime(since.addSecs(-3600), QFileDevice::FileModificationTime));
    stale.close();
    QVERIFY(!EntryReversal::backupWritten(stale.fileName(), since));

    QVERIFY(!EntryReversal::backupWritten(dir->path(), since)); // a folder
}

QTEST_MAIN(TstReverseWizard)
#include "tst_reversewizard.moc"
