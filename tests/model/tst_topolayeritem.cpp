/*
 * Qt Test cases for the topography layer row and its survey properties dialog. Each test gets a
 * fresh working directory from init, which cleanup drops. Rows are built under a QTreeWidget,
 * which owns them. The tests check that document-side setters show up in column 0. They also check
 * that the properties dialog, answered through a VakTest hook registered before editProperties
 * opens it, writes name, visibility and bearing back with one signal each. A point added through
 * the edit dialog must reach a fake toolbox's updateTopo signal once initConnections has linked
 * the two.
 */
#include "topolayeritem.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vaktest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Answers the next point dialog: checks what it shows, types new millimetres, OK.
void answerPointDialog(int away, int lateral, int elevation, QList<int> *shown = nullptr)
{
    // The hook has to be queued before the call that opens the dialog. The lambda copies its
    // arguments, including the pointer, so it can run after this function returns, but the list
    // behind shown must still exist then.
    VakTest::acceptNextDialog([=](QDialog *d) {
        auto *dlg = qobject_cast<VakTopoEdit *>(d);
        QVERIFY(dlg);
        if (shown)
            *shown = {dlg->getAway(), dlg->getLateral(), dlg->getElevation()};
        dlg->setAway(away);
        dlg->setLateral(lateral);
        dlg->setElevation(elevation);
    });
}

} // namespace

// A toolbox stand-in with the relay signal the topography layer feeds.
class FakeToolbox : public QObject {
    Q_OBJECT
signals:
    // The class is declared in this .cpp, so the .moc include at the end of the file is what
    // generates this signal.
    void updateTopo();
};

class TstTopoLayerItem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void propertiesForm();
    void newEntry();
    void propertiesDialogRenames();
    void propertiesDialogCancel();
    void bearingRange();
    void dataChangedReachesToolbox();

private:
    // Recreated in init and reset in cleanup, so no test sees files left by another.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstTopoLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstTopoLayerItem::cleanup()
{
    m_dir.reset();
}

void TstTopoLayerItem::propertiesForm()
{
    VakTopoProps dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("TopoProps"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Survey Properties"));
    QCOMPARE(dlg.minimumSize(), QSize(320, 240));
    QCOMPARE(dlg.findChild<QLabel *>("lblName")->text(), QStringLiteral("Layer Name"));
    QCOMPARE(dlg.findChild<QLabel *>("lblBearing")->text(), QStringLiteral("Reference Heading/Bearing (degrees)"));
    auto *spin = dlg.findChild<QSpinBox *>("spinBearing");
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 360);
    QVERIFY(dlg.findChild<QCheckBox *>("chkVisible")->isChecked());
    QCOMPARE(dlg.findChild<QCheckBox *>("chkVisible")->text(), QStringLiteral("Visible"));
    QVERIFY(dlg.findChild<QFrame *>("Frame3"));
    dlg.setLayerName("Ground");
    QCOMPARE(dlg.getLayerName(), QStringLiteral("Ground"));
    dlg.setLayerVisible(false);
    QVERIFY(!dlg.getVisible());
    QVERIFY(!dlg.isVisible());    // the dialog itself stays as it is
}

void TstTopoLayerItem::newEntry()
{
    QTreeWidget list;
    list.setColumnCount(3);
    // Passing the tree to the constructor adds the row as a top-level item, and the tree deletes
    // it when the tree is destroyed.
    auto *item = new TopoLayerItem(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(item->getType(), -2);
    QCOMPARE(item->getName(), QStringLiteral("Topography"));
    QCOMPARE(item->text(0), QStringLiteral("Topography"));
    QVERIFY(item->isVisible());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QPixmap>().isNull());    // the survey icon
    // Both base classes offer a bearing getter, so each call names one, and the test checks that
    // the two sides agree.
    QCOMPARE(item->VakLayerItem::getBearing(), 0);
    // Changes of the document show in the row.
    item->setTitle("Ground");
    QCOMPARE(item->text(0), QStringLiteral("Ground"));
    item->VakDoc::setHidden(true);
    QVERIFY(!item->isVisible());
    int b = 90;
    item->TopoDoc::setBearing(b);
    QCOMPARE(item->VakLayerItem::getBearing(), 90);
    // The row is the layer.
    QTreeWidgetItem *row = list.topLevelItem(0);
    QVERIFY(dynamic_cast<VakInterface *>(row));
    // Deleting a QTreeWidgetItem removes it from its tree, so the tree's destructor does not touch
    // it again.
    delete row;
}

void TstTopoLayerItem::propertiesDialogRenames()
{
    QTreeWidget list;
    auto *item = new TopoLayerItem(&list);
    QSignalSpy title(item, &TopoDoc::titleChanged);
    QSignalSpy vis(item, &TopoDoc::visibilityChanged);
    QSignalSpy bearing(item, &TopoDoc::bearingChanged);
    // The tree is captured so the dialog's parent can be compared with it; the dialog must be
    // modal and parented to the list.
    VakTest::acceptNextDialog([&list](QDialog *d) {
        auto *dlg = qobject_cast<VakTopoProps *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->parentWidget(), &list);
        QCOMPARE(dlg->getLayerName(), QStringLiteral("Topography"));
        QVERIFY(dlg->getVisible());
        QCOMPARE(dlg->getBearing(), 0);
        // The angle brackets stay raw in the title and must come out escaped as &lt; and &gt; in
        // the report checked below.
        dlg->setLayerName("North <bank>");
        dlg->setLayerVisible(false);
        // 360 is the spin box maximum, so it is accepted as is.
        int b = 360;
        dlg->setBearing(b);
    });
    QVERIFY(item->editProperties());
    QCOMPARE(item->text(0), QStringLiteral("North <bank>"));
    QCOMPARE(item->getTitle(), QStringLiteral("North <bank>"));
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->isVisible());
    QCOMPARE(item->TopoDoc::getBearing(), 360);
    QCOMPARE(item->VakLayerItem::getBearing(), 360);
    // Exactly one emission each, although all three values changed in a single accept.
    QCOMPARE(title.count(), 1);
    QCOMPARE(vis.count(), 1);
    QCOMPARE(bearing.count(), 1);
    QVERIFY(item->createReport("J").contains("<b>North &lt;bank&gt;</b>"));
}

void TstTopoLayerItem::propertiesDialogCancel()
{
    QTreeWidget list;
    auto *item = new TopoLayerItem(&list);
    // Here the hook rejects the dialog itself, so editProperties returns false and the typed name
    // "Other" never reaches the row.
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<VakTopoProps *>(w);
        QVERIFY(dlg);
        dlg->setLayerName("Other");
        dlg->reject();
    });
    QVERIFY(!item->editProperties());
    QCOMPARE(item->getTitle(), QStringLiteral("Topography"));
    QCOMPARE(item->text(0), QStringLiteral("Topography"));
}

void TstTopoLayerItem::bearingRange()
{
    VakTopoProps dlg;
    int b = 360;
    dlg.setBearing(b);
    QCOMPARE(dlg.getBearing(), 360);
    b = 361;
    // 361 lies above the maximum of 360, so the value is clamped to 360 rather than refused.
    dlg.setBearing(b);
    QCOMPARE(dlg.getBearing(), 360);
    auto *spin = dlg.findChild<QSpinBox *>("spinBearing");
    // The spin box's own line edit; text beyond the range fails its validator, so
    // hasAcceptableInput is false.
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText("361");
    QVERIFY(!edit->hasAcceptableInput());
}

void TstTopoLayerItem::dataChangedReachesToolbox()
{
    QTreeWidget list;
    auto *item = new TopoLayerItem(&list);
    FakeToolbox toolbox;
    item->initConnections(&toolbox);
    QSignalSpy relayed(&toolbox, &FakeToolbox::updateTopo);
    // Queued before addItem opens the point dialog; the point lies 1000 mm away with no lateral or
    // elevation offset.
    answerPointDialog(1000, 0, 0);
    QVERIFY(item->addItem());
    QCOMPARE(relayed.count(), 1);
}

QTEST_MAIN(TstTopoLayerItem)
#include "tst_topolayeritem.moc"
