/*
 * Tests the plan layer item, which is both a top-level row in a QTreeWidget and a plan document,
 * so changes on the document side must show in its row. Each test builds its own tree and item;
 * init gives every test a fresh work directory and cleanup removes it. The properties tests queue
 * scripted answers for the modal VakPlanProps dialog with answerProperties before calling
 * editProperties. The toolbox test wires the item to FakeToolbox through initConnections and
 * answers its reference-argument signals with lambdas.
 */
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "planlayeritem.h"
#include "vakinterface.h"
#include "vakplanprops.h"
#include "vakstream.h"
#include "vaktest.h"

namespace {

// Stands in for the layer toolbox: the signals a plan layer is tied to.
class FakeToolbox : public QObject
{
    Q_OBJECT

signals:
    // Reference out-parameters only work because the lambdas connected in the tests run directly
    // in the emitting thread and write the answer back before emit returns.
    void getElevation(double away, double &elevation);
    void getBearing(int &bearing);
    void updatePlan();
    void updateTopo();
};

// Queues a handler for the next modal dialog, so it must be called before the call that opens it.
// The handler checks the dialog's type, modality and parent, copies what the dialog first showed
// into shown (name, visible or hidden, punch-out or not), then fills in the given answers and
// accepts or rejects.
void answerProperties(const QString &name, bool visible, bool punchout, bool accept, QStringList *shown = nullptr,
                      QWidget *expectedParent = nullptr)
{
    VakTest::onNextModal([=](QWidget *w) {
        auto *dlg = qobject_cast<VakPlanProps *>(w);
        // A failed check returns from this handler only, leaving the dialog unanswered and the
        // failure recorded.
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->parentWidget(), expectedParent);
        if (shown)
            *shown = {dlg->getLayerName(), dlg->getLayerVisible() ? "visible" : "hidden",
                      dlg->getPunchout() ? "punch-out" : "no punch-out"};
        dlg->setLayerName(name);
        dlg->setLayerVisible(visible);
        dlg->setPunchout(punchout);
        // Accepting makes editProperties return true and apply the fields; rejecting makes it
        // return false and leave the item unchanged.
        accept ? dlg->accept() : dlg->reject();
    });
}

} // namespace

class TestPlanLayerItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newItem();
    void rowFollowsTheDocument();
    void propertiesAccepted();
    void propertiesCancelled();
    void toolboxConnections();
    void deletingRemovesTheRow();

private:
    // Held by pointer so init can build a new directory before each test and cleanup can drop it
    // after.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TestPlanLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TestPlanLayerItem::cleanup()
{
    m_dir.reset();
}

void TestPlanLayerItem::newItem()
{
    QTreeWidget list;
    auto *item = new PlanLayerItem(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(item->getType(), -3);
    QCOMPARE(item->getName(), QStringLiteral("Plan"));
    QCOMPARE(item->getTitle(), QStringLiteral("Plan"));
    // The qualified calls pick the row side (VakLayerItem) or the document side (VakDoc) of the
    // item.
    QVERIFY(item->VakLayerItem::isVisible());
    // A new item has punch-out on and punchoness off; the later tests show the two are always
    // opposite.
    QVERIFY(item->getPunchout());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->VakDoc::isHidden());
    QVERIFY(!item->getPunchoness());
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QPixmap>().isNull()); // ./img/plan.bmp
}

void TestPlanLayerItem::rowFollowsTheDocument()
{
    QTreeWidget list;
    PlanLayerItem *item = new PlanLayerItem(&list);
    // The row's name follows the document's title.
    item->setTitle(QStringLiteral("Main route"));
    QCOMPARE(item->getName(), QStringLiteral("Main route"));
    // Hiding the document clears the row's visibility, and showing it again restores it.
    item->VakDoc::setHidden(true);
    QVERIFY(!item->VakLayerItem::isVisible());
    item->VakDoc::setHidden(false);
    QVERIFY(item->VakLayerItem::isVisible());
    // Setting punchoness turns punch-out off, and clearing it turns punch-out back on.
    item->setPunchoness(true);
    QVERIFY(!item->getPunchout());
    item->setPunchoness(false);
    QVERIFY(item->getPunchout());
}

void TestPlanLayerItem::propertiesAccepted()
{
    QTreeWidget list;
    auto *item = new PlanLayerItem(&list);
    // The accepted dialog below turns punch-out off, which should emit punchonessChanged exactly
    // once.
    QSignalSpy punch(item, &PlanDoc::punchonessChanged);
    QStringList shown;
    answerProperties(QStringLiteral("Crossing"), false, false, true, &shown, &list);
    QVERIFY(item->editProperties());
    // The dialog opens filled from the new item: default name, visible, punch-out on.
    QCOMPARE(shown, (QStringList{"Plan", "visible", "punch-out"}));
    QCOMPARE(item->getName(), QStringLiteral("Crossing"));
    QCOMPARE(item->getTitle(), QStringLiteral("Crossing"));
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->VakLayerItem::isVisible());
    QVERIFY(item->getPunchoness());
    QVERIFY(!item->getPunchout());
    QCOMPARE(punch.count(), 1);

    // The next record written carries the choice in its last field.
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { item->save(s); });
    // QDataStream writes big-endian by default, so the saved record ends with the four bytes of
    // the integer 1.
    QVERIFY(bytes.endsWith(VakTest::hex("00000001")));

    // The dialog shows the layer as it now is.
    answerProperties(QStringLiteral("Crossing"), true, true, true, &shown, &list);
    QVERIFY(item->editProperties());
    // The second dialog opens with what the first one set; answering punch-out on clears
    // punchoness again.
    QCOMPARE(shown, (QStringList{"Crossing", "hidden", "no punch-out"}));
    QVERIFY(!item->getPunchoness());
}

void TestPlanLayerItem::propertiesCancelled()
{
    QTreeWidget list;
    auto *item = new PlanLayerItem(&list);
    QSignalSpy titles(item, &PlanDoc::titleChanged);
    // Rejecting without reading the dialog must leave name, title, visibility and punchoness as
    // they were and emit no titleChanged.
    answerProperties(QStringLiteral("Other"), false, false, false, nullptr, &list);
    QVERIFY(!item->editProperties());
    QCOMPARE(item->getName(), QStringLiteral("Plan"));
    QCOMPARE(item->getTitle(), QStringLiteral("Plan"));
    QVERIFY(!item->VakDoc::isHidden());
    QVERIFY(!item->getPunchoness());
    QCOMPARE(titles.count(), 0);
}

void TestPlanLayerItem::toolboxConnections()
{
    QTreeWidget list;
    auto *item = new PlanLayerItem(&list);
    FakeToolbox toolbox;
    // Ties the item's getElevation, getBearing and updatePlan to the toolbox and lets the
    // toolbox's updateTopo reach the item.
    item->initConnections(&toolbox);

    // Ground is 100 minus away, so at away 10 it is 90; the point added at elevation 88 gets depth
    // 90 - 88 = 2.
    connect(&toolbox, &FakeToolbox::getElevation, [](double a, double &e) { e = 100.0 - a; });
    connect(&toolbox, &FakeToolbox::getBearing, [](int &b) { b = 270; });
    QSignalSpy plans(&toolbox, &FakeToolbox::updatePlan);

    QVERIFY(item->addPoint(false, 10.0, 0.0, 88.0)); // depth from the toolbox's ground
    // Each added point emits updatePlan once through the toolbox.
    QCOMPARE(plans.count(), 1);
    double d;
    item->currentPoint()->getDepth(d);
    QCOMPARE(d, 2.0);
    int bearing = -1;
    // The item's own getBearing signal reaches the toolbox and comes back with the lambda's 270.
    emit item->getBearing(bearing);
    QCOMPARE(bearing, 270);

    // A change of the ground: elevations again from the depths, and the bores follow.
    disconnect(&toolbox, &FakeToolbox::getElevation, nullptr, nullptr);
    connect(&toolbox, &FakeToolbox::getElevation, [](double, double &e) { e = 50.0; });
    // On updateTopo the point keeps its depth of 2 and takes elevation 50 - 2 = 48, and the plan
    // is announced a second time.
    emit toolbox.updateTopo();
    double e;
    item->currentPoint()->getElevation(e);
    QCOMPARE(e, 48.0);
    QCOMPARE(plans.count(), 2);
}

void TestPlanLayerItem::deletingRemovesTheRow()
{
    QTreeWidget list;
    auto *item = new PlanLayerItem(&list);
    QVERIFY(item->addPoint(false, 1.0, 0.0, 0.0));
    // Deleting a QTreeWidgetItem takes it out of its tree, here with a point already stored in it.
    delete item;
    QCOMPARE(list.topLevelItemCount(), 0);
}

QTEST_MAIN(TestPlanLayerItem)
#include "tst_planlayeritem.moc"
