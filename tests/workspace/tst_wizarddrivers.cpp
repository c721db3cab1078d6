// The toolbox's wizard drivers: the planning wizard replaces the plan and
// adds a bore; the reversing wizard writes its backup under a free name,
// mirrors every layer, and stops when the backup could not be written.

#include "boredoc.h"
#include "featlayeritem.h"
#include "gui.h"
#include "imagelayeritem.h"
#include "mainwidget.h"
#include "planlayeritem.h"
#include "scriptedasker.h"
#include "spinangle.h"
#include "spinlength.h"
#include "textlayeritem.h"
#include "tlessdata.h"
#include "topodata.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vakplanner.h"
#include "vakplanone.h"
#include "vakplanthree.h"
#include "vakplantwo.h"
#include "vakreverser.h"
#include "vakrevone.h"
#include "vakrevthree.h"
#include "vakrevtwo.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <array>

namespace {

// A bore layer for jobs in these tests, used while the program registers none
// of its own.
class TestBoreLayer : public BoreDoc, public VakLayerItem {
public:
    // Sets the layer code to Bore and the name "Bore", so the item is listed and typed like a bore
    // layer; boresOf finds it through its BoreDoc base.
    explicit TestBoreLayer(QTreeWidget *list) : VakLayerItem(list)
    {
        VakLayerItem::setType(VakLayerCode::Bore);
        VakLayerItem::setName(QStringLiteral("Bore"));
    }
    // Forwards the bore's elevation and plan-parameter requests to the toolbox's signals of the
    // same signature, so whatever answers the toolbox also answers the bore; the reference
    // arguments carry the replies back.
    void initConnections(QObject *toolbox) override
    {
        connect(this, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &)));
        connect(this, SIGNAL(getPlanParameter(TLessData &)), toolbox, SIGNAL(getPlanParameter(TLessData &)));
    }
};

// Builds one topo record as bytes: tag, record version, the name "Ground", two zero int32 fields,
// the point count, then each point. Each point is given as away, lateral, elevation, so {40, 0.5,
// -2} is 40 m away, 0.5 m to the side and 2 m down.
QByteArray topoRecord(const QList<std::array<double, 3>> &points)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Topo << TopoDoc::RecordVersion << QStringLiteral("Ground") << qint32(0) << qint32(0)
          << qint32(points.size());
        for (const auto &p : points)
            TopoData(p[0], p[1], p[2]).write(s);
    });
}

// Reads with the Qt_2_1 stream version and returns the layer's own load result, so callers can
// wrap it in QVERIFY.
bool loadInto(VakInterface *layer, const QByteArray &bytes)
{
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_2_1);
    return layer->load(s);
}

// The toolbox's whole saved output; tests compare it before and after to prove nothing changed, or
// to check a backup's contents.
QByteArray saved(VakToolbox &tb)
{
    return VakTest::streamBytes([&](QDataStream &s) { tb.save(s); });
}

// Keeps, in list order, every layer item that is a BoreDoc; items of other kinds are skipped.
std::vector<BoreDoc *> boresOf(VakToolbox &tb)
{
    std::vector<BoreDoc *> bores;
    for (VakLayerItem *item : tb.layerItems())
        if (auto *b = dynamic_cast<BoreDoc *>(item))
            bores.push_back(b);
    return bores;
}

// One (away, lateral, elevation) triple per plan point, in plan order, read through the point's
// out-parameter getters.
std::vector<std::array<double, 3>> planPoints(VakToolbox &tb)
{
    std::vector<std::array<double, 3>> out;
    PlanLayerItem *plan = tb.planLayerItem();
    for (int i = 0; i < plan->pointCount(); ++i) {
        std::array<double, 3> p{};
        plan->pointAt(i)->getAway(p[0]);
        plan->pointAt(i)->getLateral(p[1]);
        plan->pointAt(i)->getElevation(p[2]);
        out.push_back(p);
    }
    return out;
}

// Stands in for the main window's backup functions: the job file is
// dir/site.vak; names get "Original" and the lowest free number.
struct BackupDesk {
    // Full path of the job; backup names are made by inserting text before its last dot.
    QString jobFile;
    // When false, saveBackup still settles the name (adding .vak) but writes nothing, so the
    // toolbox sees a failed backup.
    bool writes = true;
    // Paths of backups actually written; a failed open or a skipped write adds nothing.
    QStringList written;
    // Each base the toolbox asked a free name for, in order.
    QStringList asked;

    void attach(VakToolbox &tb)
    {
        // Tries base plus 1, 2, ... before the last dot until no file has that name. For
        // dir/site.vak with siteOriginal1.vak present, this gives dir/siteOriginal2.vak. A job
        // file with no dot leaves the name empty.
        QObject::connect(&tb, &VakToolbox::getUnusedBackupFilename, [this](QString base, QString &name) {
            asked << base;
            const int dot = jobFile.lastIndexOf(QLatin1Char('.'));
            name.clear();
            if (dot < 0)
                return;
            for (int k = 1;; ++k) {
                QString candidate = jobFile;
                candidate.insert(dot, base + QString::number(k));
                if (!QFileInfo::exists(candidate)) {
                    name = candidate;
                    return;
                }
            }
        });
        // The name comes by reference, so the .vak added here is what the toolbox sees. An empty
        // name, writes off or a file that cannot be opened, such as one in a missing folder, all
        // return without recording a write. The lambda captures this, so the desk must outlive any
        // emission.
        QObject::connect(&tb, &VakToolbox::saveBackup, [this, &tb](QString &name) {
            if (name.isEmpty())
                return;
            if (!name.endsWith(QLatin1String(".vak")))
                name += QStringLiteral(".vak");
            if (!writes)
                return;
            QFile f(name);
            if (!f.open(QIODevice::WriteOnly))
                return;
            f.write(saved(tb));
            written << name;
        });
    }
};

// Goes through the reversing wizard to Finish, with or without the backup.
std::function<int(VakReverser &)> finishReversing(bool keepBackup)
{
    // Clicking chkSaveAs turns the backup off, since the backup starts on; reverseWithBackup
    // checks that default. Returns the dialog's result.
    return [keepBackup](VakReverser &w) {
        w.firstPage()->bttnNext->click();
        w.secondPage()->bttnNext->click();
        if (!keepBackup)
            w.thirdPage()->chkSaveAs->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    };
}

// The captions of the messages told ("caption: text" each).
QStringList captionsOf(const QStringList &messages)
{
    // Keeps the text before the first ": ", so "Reversing Error: ..." gives "Reversing Error".
    QStringList captions;
    for (const QString &m : messages)
        captions << m.section(QStringLiteral(": "), 0, 0);
    return captions;
}

} // namespace

// Each private slot is one QtTest case, run in declaration order; a slot ending in _data supplies
// the rows for the slot of the same name.
class TstWizardDrivers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void planOnGrade();
    void planThroughCriticalPoint_data();
    void planThroughCriticalPoint();
    void planCancelled();
    void reverseWithBackup();
    void reverseStopsWhenBackupFails_data();
    void reverseStopsWhenBackupFails();
    void reverseWithoutBackup();
    void backupThroughTheMainWindow_data();
    void backupThroughTheMainWindow();
    void reverseGradeBoreTakesNewEntryPitch();
    void notReversible();

private:
    // A job: ground 0..100 m, a critical-point plan from the wizard's own
    // builder, one bore following it and a line feature.
    void buildJob(VakToolbox &tb);
    // Created once in initTestCase and shared by every case, so files written by one case are
    // still there in later ones.
    std::unique_ptr<VakTest::WorkDir> work;
};

// Registers the test bore only when no Bore kind is registered yet, so a kind the program
// registers itself is kept.
void TstWizardDrivers::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    if (!VakLayerFactory::hasKind(VakLayerCode::Bore))
        VakLayerFactory::registerKind(VakLayerCode::Bore, VakLayerFactory::make<TestBoreLayer>);
}

// Ground falls from 10 m at 0 m to 5 m at 100 m; the wizard's on-grade tab builds the plan.
void TstWizardDrivers::planOnGrade()
{
    VakToolbox tb;
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 10}, {100, 0, 5}})));
    // A stray point, so the test can show the wizard replaces the whole plan rather than adding to
    // it.
    QVERIFY(tb.planLayerItem()->addPoint(false, 3, 0, 1)); // replaced by the new plan
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    QSignalSpy topo(&tb, &VakToolbox::updateTopo);
    QSignalSpy map(&tb, &VakToolbox::updateMap);
    int runs = 0;
    // Any preset that differs rejects the dialog, which makes the later checks fail. Lengths are
    // in millimetres (10000 is 10 m) and grades in thousandths of a percent (-1000 is -1 %).
    const auto onGrade = [&](VakPlanner &w) {
        ++runs;
        // The presets.
        if (w.getPipeLength() != 3000 || w.getEntryPitch() != -24000 || w.getPlanLength() != 100000
            || w.getBaseDepth() != 1500 || w.getNearAway() != 0 || w.getPlanGrade() != 0)
            return int(QDialog::Rejected);
        // Index 1 is the on-grade tab; the critical-point tab is index 0.
        w.firstPage()->wizards->setCurrentIndex(1);
        w.firstPage()->bttnNext->click();
        w.secondPage()->nearAway->setValue(10000);
        w.secondPage()->baseDepth->setValue(2000);
        w.secondPage()->planGrade->setValue(-1000);
        w.secondPage()->planLength->setValue(60000);
        w.secondPage()->bttnNext->click();
        w.thirdPage()->pipeLength->setValue(4000);
        w.thirdPage()->btnNext->click();
        return w.result();
    };
    VakTest::ScriptedAsker asker;
    asker.dialog<VakPlanner>(onGrade);
    tb.planWizard();
    QCOMPARE(runs, 1);
    // An accepted run autosaves once and updates the topo view once.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(topo.count(), 1);
    QVERIFY(map.count() >= 1);
    // Ground at 10 m is 9.5 m: the near point 2 m below it, then -1 % over 60 m.
    const auto points = planPoints(tb);
    // Two points only: the stray point from before the run is gone.
    QCOMPARE(points.size(), size_t(2));
    QCOMPARE(points[0][0], 10.0);
    QVERIFY(qAbs(points[0][2] - 7.5) < 1e-9);
    QCOMPARE(points[1][0], 70.0);
    QVERIFY(qAbs(points[1][2] - 6.9) < 1e-9);
    const auto bores = boresOf(tb);
    QCOMPARE(bores.size(), size_t(1));
    // The pipe length set on the third page reaches the new bore.
    QCOMPARE(bores[0]->getPipeLength(), 4000);
    QCOMPARE(bores[0]->getBendRadius(), 45000);
    QVERIFY(!bores[0]->displayList().empty());

    // Each run adds one more bore.
    asker.dialog<VakPlanner>(onGrade);
    // The plan is replaced again, but the bore from the first run stays, so bores accumulate.
    tb.planWizard();
    QCOMPARE(boresOf(tb).size(), size_t(2));
}

void TstWizardDrivers::planThroughCriticalPoint_data()
{
    QTest::addColumn<bool>("obstacleBeyondExit");
    QTest::newRow("lowest ground inside") << false;
    QTest::newRow("a lower line point beyond the exit is no critical point") << true;
}

void TstWizardDrivers::planThroughCriticalPoint()
{
    // Both rows must give the same plan, so the line point never becomes the critical point.
    QFETCH(bool, obstacleBeyondExit);
    VakToolbox tb;
    // Ground with its lowest point at 40 m, -2 m.
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{-10, 0, 0}, {0, 0, 0}, {40, 0.5, -2}, {100, 0, 0}})));
    if (obstacleBeyondExit) {
        // Named to come before the ground in the list, so it is offered first.
        auto *line = new FeatLayerItem(tb.listLayer);
        line->setName(QStringLiteral("A line"));
        // Adding the point opens a dialog; this accepts it, and shown() proves the dialog
        // appeared.
        auto answer = VakTest::acceptNextDialog();
        QVERIFY(line->addItemAt(150.0, 0.0, -9.0));
        QVERIFY(answer.shown());
        QCOMPARE(tb.layerItems().front(), static_cast<VakLayerItem *>(line));
    }
    VakTest::ScriptedAsker asker;
    asker.dialog<VakPlanner>([](VakPlanner &w) {
        w.firstPage()->bttnNext->click(); // the critical-point tab is first
        w.secondPage()->bttnNext->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    });
    tb.planWizard();
    const auto points = planPoints(tb);
    // With the presets (start 0 m, length 100 m, base depth 1.5 m), the middle point sits at the
    // lowest ground, -2 m, minus 1.5 m, which is -3.5 m. It keeps the ground point's 0.5 m
    // lateral.
    QCOMPARE(points.size(), size_t(3));
    QCOMPARE(points[0][0], 0.0);
    QCOMPARE(points[0][2], 0.0);
    QCOMPARE(points[1][0], 40.0);
    QCOMPARE(points[1][1], 0.5);
    QVERIFY(qAbs(points[1][2] - -3.5) < 1e-9);
    QCOMPARE(points[2][0], 100.0);
    // Entry at the preset -24000, level at the critical point, and the mirrored +24000 at the
    // exit.
    QCOMPARE(tb.planLayerItem()->pointAt(0)->getPitchGrade(), -24000);
    QCOMPARE(tb.planLayerItem()->pointAt(1)->getPitchGrade(), 0);
    QCOMPARE(tb.planLayerItem()->pointAt(2)->getPitchGrade(), 24000);
    QCOMPARE(boresOf(tb).size(), size_t(1));
}

void TstWizardDrivers::planCancelled()
{
    VakToolbox tb;
    PlanLayerItem *plan = tb.planLayerItem();
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    QSignalSpy topo(&tb, &VakToolbox::updateTopo);
    QSignalSpy map(&tb, &VakToolbox::updateMap);
    VakTest::ScriptedAsker asker;
    // Cancelling on the first page must leave the plan object itself in place and add no bore.
    asker.dialog<VakPlanner>([](VakPlanner &w) {
        w.firstPage()->bttnCancel->click();
        return w.result();
    });
    tb.planWizard();
    QCOMPARE(saves.count(), 0);
    QCOMPARE(tb.planLayerItem(), plan);
    QVERIFY(boresOf(tb).empty());
    // The topo and map updates are still sent on cancel; only the autosave depends on the result.
    QCOMPARE(topo.count(), 1);
    QVERIFY(map.count() >= 1);
}

void TstWizardDrivers::buildJob(VakToolbox &tb)
{
    // Ground has one inner point at 30 m, 1 m to the side, 0.5 m down; reversing must move it to
    // 70 m.
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 0}, {30, 1, -0.5}, {100, 0, 0}})));
    {
        VakTest::ScriptedAsker asker;
        asker.dialog<VakPlanner>([](VakPlanner &w) {
            // Set before the first page's Next; with the default critical-point tab the plan runs
            // from 5 m to 95 m.
            w.secondPage()->nearAway->setValue(5000);
            w.secondPage()->planLength->setValue(90000);
            w.firstPage()->bttnNext->click();
            w.secondPage()->bttnNext->click();
            w.thirdPage()->btnNext->click();
            return w.result();
        });
        tb.planWizard();
    }
    QCOMPARE(boresOf(tb).size(), size_t(1));
    // One item each in a line feature, a text note and a picture layer.
    const std::array<VakLayerItem *, 3> sites{new FeatLayerItem(tb.listLayer), new TextLayerItem(tb.listLayer),
                                              new ImageLayerItem(tb.listLayer)};
    // Each item is connected to the toolbox before its point is added at 20 m away, 3 m lateral. A
    // failed QVERIFY here returns from buildJob only, but the failure is still recorded.
    for (VakLayerItem *item : sites) {
        item->initConnections(&tb);
        auto answer = VakTest::acceptNextDialog();
        QVERIFY(dynamic_cast<VakInterface *>(item)->addItemAt(20.0, 3.0, 0.0));
        QVERIFY(answer.shown());
    }
}

void TstWizardDrivers::reverseWithBackup()
{
    VakToolbox tb;
    buildJob(tb);
    BackupDesk desk;
    desk.jobFile = work->filePath("site.vak");
    // Takes the first free name, so the backup must go to siteOriginal2.vak.
    QFile taken(work->filePath("siteOriginal1.vak"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("older backup");
    taken.close();
    desk.attach(tb);
    // Taken before reversing: the backup file must hold exactly these bytes.
    const QByteArray before = saved(tb);
    const auto planBefore = planPoints(tb);
    // The ground spans 0..100 m; the bore's drill string does not count.
    const double c = 50.0;
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    VakTest::ScriptedAsker asker;
    // Messages are collected in asker.messages instead of shown; a clean run must leave it empty.
    asker.takeMessages();
    asker.dialog<VakReverser>([](VakReverser &w) {
        // Next must be open on a reversible job, and the backup must start on.
        if (!w.firstPage()->bttnNext->isEnabled() || !w.getSaveBackup())
            return int(QDialog::Rejected);
        w.firstPage()->bttnNext->click();
        // The plan ends and starts on the ground: its pitches, mirrored.
        if (w.secondPage()->entryPitch->value() != -24000 || w.secondPage()->entryPitch->isEnabled())
            return int(QDialog::Rejected);
        w.secondPage()->bttnNext->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    });
    tb.reverseWizard();
    QCOMPARE(asker.messages, QStringList());
    // The toolbox asks for one name, with the base "Original".
    QCOMPARE(desk.asked, QStringList{"Original"});
    QCOMPARE(desk.written, QStringList{work->filePath("siteOriginal2.vak")});
    QCOMPARE(saves.count(), 1);
    QFile backup(work->filePath("siteOriginal2.vak"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), before);

    // Mirrored about the middle of the job: away a becomes 2c - a.
    const auto planAfter = planPoints(tb);
    QCOMPARE(planAfter.size(), planBefore.size());
    // Worked example: plan points at 5, 30 and 95 m become 5, 70 and 95 m in reverse order, with
    // lateral negated and elevation kept.
    for (size_t i = 0; i < planAfter.size(); ++i) {
        const auto &b = planBefore[planBefore.size() - 1 - i];
        QVERIFY(qAbs(planAfter[i][0] - (2 * c - b[0])) < 1e-9);
        QVERIFY(qAbs(planAfter[i][1] + b[1]) < 1e-9);
        QVERIFY(qAbs(planAfter[i][2] - b[2]) < 1e-9);
    }
    // 30 m becomes 70 m, allowing 1 mm of rounding.
    QVERIFY(qAbs(tb.topoLayerItem()->point(1).getAwayMm() - (2 * c - 30) * 1000) <= 1);
    QCOMPARE(tb.topoLayerItem()->point(1).getLateralMm(), -1000);
    int sites = 0;
    for (VakLayerItem *item : tb.layerItems()) {
        const int type = item->getType();
        if (type != VakLayerCode::Line && type != VakLayerCode::Text && type != VakLayerCode::Image)
            continue;
        double a = 0, l = 0, e = 0;
        dynamic_cast<VakInterface *>(item)->currentPosition(a, l, e);
        // Each of the three items moves from 20 m to 80 m and from lateral 3 m to -3 m.
        QVERIFY2(qAbs(a - (2 * c - 20.0)) < 1e-9, qPrintable(QString::number(a)));
        QCOMPARE(l, -3.0);
        ++sites;
    }
    QCOMPARE(sites, 3);
    // The bore starts again at the new first plan point.
    double entryAway = 0;
    // Within a metre, since the bore is rebuilt rather than mirrored point for point.
    boresOf(tb).front()->displayList().front()->getAway(entryAway);
    QVERIFY2(qAbs(entryAway - planAfter.front()[0]) < 1.0, qPrintable(QString::number(entryAway)));

    // Reversed again (without a backup): the job as it was.
    asker.dialog<VakReverser>(finishReversing(false));
    tb.reverseWizard();
    const auto planAgain = planPoints(tb);
    QCOMPARE(planAgain.size(), planBefore.size());
    for (size_t i = 0; i < planAgain.size(); ++i)
        for (int k = 0; k < 3; ++k)
            QVERIFY(qAbs(planAgain[i][size_t(k)] - planBefore[i][size_t(k)]) <= 0.001);
    QCOMPARE(tb.topoLayerItem()->point(1).getAwayMm(), 30000);
    QCOMPARE(tb.topoLayerItem()->point(1).getLateralMm(), 1000);
    double entryAgain = 0;
    boresOf(tb).front()->displayList().front()->getAway(entryAgain);
    QVERIFY2(qAbs(entryAgain - planBefore.front()[0]) < 1.0, qPrintable(QString::number(entryAgain)));
}

void TstWizardDrivers::reverseStopsWhenBackupFails_data()
{
    // Every row ends with no backup written. "site" has no dot, so no name is made; in a missing
    // folder a name is made, but opening it fails.
    QTest::addColumn<QString>("jobFile");
    QTest::addColumn<bool>("writes");
    QTest::newRow("the write fails") << "site.vak" << false;
    QTest::newRow("no backup name can be made") << "site" << true;
    QTest::newRow("the folder is missing") << "missing/site.vak" << true;
}

void TstWizardDrivers::reverseStopsWhenBackupFails()
{
    QFETCH(QString, jobFile);
    QFETCH(bool, writes);
    VakToolbox tb;
    buildJob(tb);
    BackupDesk desk;
    desk.jobFile = work->filePath(jobFile);
    desk.writes = writes;
    desk.attach(tb);
    const QByteArray before = saved(tb);
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    asker.dialog<VakReverser>(finishReversing(true));
    tb.reverseWizard();
    // Exactly one message, with this caption, and the job left as it was.
    QCOMPARE(captionsOf(asker.messages), QStringList{"Reversing Error"});
    QCOMPARE(saved(tb), before); // nothing mirrored
    // No override cursor may be left set after the failure.
    QVERIFY(!QApplication::overrideCursor());
}

void TstWizardDrivers::reverseWithoutBackup()
{
    VakToolbox tb;
    buildJob(tb);
    BackupDesk desk;
    desk.jobFile = work->filePath("plain.vak");
    desk.attach(tb);
    int backups = 0;
    // With the box unchecked, saveBackup must not even be emitted.
    connect(&tb, &VakToolbox::saveBackup, [&backups](QString &) { ++backups; });
    VakTest::ScriptedAsker asker;
    asker.dialog<VakReverser>(finishReversing(false));
    tb.reverseWizard();
    QCOMPARE(backups, 0);
    QVERIFY(desk.written.isEmpty());
    // The job was still reversed: the ground point left 30 m.
    QVERIFY(tb.topoLayerItem()->point(1).getAwayMm() != 30000);
}

void TstWizardDrivers::backupThroughTheMainWindow_data()
{
    QTest::addColumn<QStringList>("browse");     // names chosen with Browse, in turn
    QTest::addColumn<QStringList>("overwrite");  // answers to "... exists... Overwrite?"
    QTest::addColumn<bool>("takenMeanwhile");    // the proposed name's file appears before Finish
    QTest::addColumn<QString>("backup");         // where the original goes; empty: nowhere, not reversed
    QTest::newRow("the proposed name") << QStringList{} << QStringList{} << false << "siteOriginal1.vak";
    QTest::newRow("an existing file, Yes") << QStringList{"copy.vak"} << QStringList{"yes"} << false << "copy.vak";
    // "fresh" has no extension, and the backup is expected at fresh.vak.
    QTest::newRow("an existing file, No, then a new one")
        << QStringList{"copy.vak", "fresh"} << QStringList{"no"} << false << "fresh.vak";
    // The chosen file appearing before Finish must stop the reversing rather than overwrite it.
    QTest::newRow("a new name, taken before Finish") << QStringList{"fresh"} << QStringList{} << true << "";
    QTest::newRow("the proposed name, taken before Finish") << QStringList{} << QStringList{} << true << "";
}

void TstWizardDrivers::backupThroughTheMainWindow()
{
    QFETCH(QStringList, browse);
    QFETCH(QStringList, overwrite);
    QFETCH(bool, takenMeanwhile);
    QFETCH(QString, backup);
    const QString site = work->filePath("site.vak");
    // Clears files left in the shared folder by earlier rows and cases, so each row starts from
    // the same state.
    for (const char *f : {"site.vak", "siteOriginal1.vak", "copy.vak", "fresh.vak"})
        QFile::remove(work->filePath(QString::fromLatin1(f)));
    // An existing copy.vak, so choosing it brings up the overwrite question.
    QVERIFY(VakTest::writeWholeFile(work->filePath("copy.vak"), "an older copy"));

    // Outlives the window, whose end may ask. The window's own alerts and the
    // wizard's messages both reach it: only the wizard's refusal may be told.
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    GUI g(QStringLiteral("Vak"));
    // Stops timed autosaves, so only the steps below write files.
    g.getAutosaveTimer()->stop();
    VakToolbox &tb = *g.getWorkspace()->getToolbox();
    asker.passOn();    // the job's point dialogs open for real
    buildJob(tb);
    asker.passOn(false);
    // Names the job site.vak, so the proposed backup is siteOriginal1.vak.
    QVERIFY(g.setFileAndSave(site, true));
    const QByteArray before = g.getWorkspace()->jobBytes();

    QStringList asked;
    asker.dialog<VakReverser>([&](VakReverser &w) {
        w.firstPage()->bttnNext->click();
        w.secondPage()->bttnNext->click();
        VakRevThree *three = w.thirdPage();
        if (!browse.isEmpty()) {
            // Browse: the names in turn; an existing file gets the next answer to "... Overwrite?".
            VakTest::ScriptedAsker browsing;
            QStringList answers = overwrite;
            for (const QString &name : browse) {
                browsing.saveFile(work->filePath(name));
                if (QFileInfo::exists(work->filePath(name)) && !answers.isEmpty())
                    browsing.answer(answers.takeFirst() == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No,
                                    work->filePath(name) + QStringLiteral("\nexists... Overwrite?"));
            }
            three->btnSave->click();
            // Only "ask" calls are overwrite questions; their count must match the answers
            // scripted.
            for (const VakTest::ScriptedAsker::Call &c : browsing.calls)
                if (c.kind == QLatin1String("ask"))
                    asked << c.text;
        }
        if (takenMeanwhile)
            VakTest::writeWholeFile(three->getBackupFilename(), "somebody else's file");
        three->btnNext->click();
        return w.result();
    });
    // Runs through the window's command, so the window's own backup functions answer the toolbox,
    // not a BackupDesk.
    g.command(QStringLiteral("wizardReverse"))->trigger();

    QCOMPARE(asked.size(), overwrite.size());
    if (backup.isEmpty()) {
        // A name the user did not agree to replace is never replaced.
        QCOMPARE(captionsOf(asker.messages), QStringList{"Reversing Error"});
        QCOMPARE(g.getWorkspace()->jobBytes(), before);
        // The file that appeared before Finish must keep the other writer's content.
        const QString taken = browse.isEmpty() ? work->filePath("siteOriginal1.vak") : work->filePath("fresh.vak");
        QCOMPARE(VakTest::readWholeFile(taken), QByteArray("somebody else's file"));
    } else {
        QCOMPARE(asker.messages, QStringList());
        QCOMPARE(VakTest::readWholeFile(work->filePath(backup)), before);
        QVERIFY(g.getWorkspace()->jobBytes() != before);    // reversed
    }
    // copy.vak changes only in the row that agreed to overwrite it.
    if (backup != QLatin1String("copy.vak"))
        QCOMPARE(VakTest::readWholeFile(work->filePath("copy.vak")), QByteArray("an older copy"));
    // Writing a backup must not change the job's own file name.
    QCOMPARE(g.getFileName(), site);
    // The window's end asks about the undo steps left: No.
    if (g.undoCount() > 0)
        asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
}

void TstWizardDrivers::reverseGradeBoreTakesNewEntryPitch()
{
    // A grade plan ends below the ground: the bore gives the pitches and the
    // new entry pitch stays open to change.
    VakToolbox tb;
    // Flat ground at 0 m; the grade plan runs from 20 m to 60 m, below it at the preset base
    // depth.
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{-50, 0, 0}, {150, 0, 0}})));
    VakTest::ScriptedAsker asker;
    asker.dialog<VakPlanner>([](VakPlanner &w) {
        w.firstPage()->wizards->setCurrentIndex(1);
        w.firstPage()->bttnNext->click();
        w.secondPage()->nearAway->setValue(20000);
        w.secondPage()->planLength->setValue(40000);
        w.secondPage()->bttnNext->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    });
    tb.planWizard();
    QCOMPARE(boresOf(tb).size(), size_t(1));
    BoreDoc *bore = boresOf(tb).front();
    // The bore is built from at least three pieces, so it supplies the pitches.
    QVERIFY(bore->displayList().size() >= 3);
    bool editable = false;
    asker.dialog<VakReverser>([&](VakReverser &w) {
        w.firstPage()->bttnNext->click();
        editable = w.secondPage()->entryPitch->isEnabled();
        // -15000 thousandths of a percent is 15 %; after reversing, the bore's exit pitch must
        // read 0.15.
        w.secondPage()->entryPitch->setValue(-15000);
        w.secondPage()->bttnNext->click();
        // Backup off; no BackupDesk answers in this case.
        w.thirdPage()->chkSaveAs->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    });
    tb.reverseWizard();
    QVERIFY(editable);
    double exitPitch = 0;
    bore->getExitPitch(exitPitch);
    QVERIFY2(qAbs(exitPitch - 0.15) < 1e-12, qPrintable(QString::number(exitPitch)));
}

void TstWizardDrivers::notReversible()
{
    VakToolbox tb;
    buildJob(tb);
    VakTest::ScriptedAsker asker;
    // A second planWizard run adds a second bore; with two bores the job must be reported not
    // reversible.
    asker.dialog<VakPlanner>([](VakPlanner &w) { // a second bore
        w.firstPage()->bttnNext->click();
        w.secondPage()->bttnNext->click();
        w.thirdPage()->btnNext->click();
        return w.result();
    });
    tb.planWizard();
    QVERIFY(!tb.checkReversible());
    const QByteArray before = saved(tb);
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    bool nextOpen = true;
    asker.dialog<VakReverser>([&](VakReverser &w) {
        // Next must be closed on the first page, so only Cancel leads out.
        nextOpen = w.firstPage()->bttnNext->isEnabled();
        w.firstPage()->bttnCancel->click();
        return w.result();
    });
    tb.reverseWizard();
    QVERIFY(!nextOpen);
    // Cancelling leaves no autosave and the saved bytes unchanged.
    QCOMPARE(saves.count(), 0);
    QCOMPARE(saved(tb), before);

    VakToolbox empty;
    // A toolbox with no job is not reversible either.
    QVERIFY(!empty.checkReversible());
}

// Creates the application object QtTest needs and runs the slots in declaration order.
QTEST_MAIN(TstWizardDrivers)
#include "tst_wizarddrivers.moc"
