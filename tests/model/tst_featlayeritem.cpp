/*
 * Tests the line-feature layer's tree row and its properties dialog: the form's defaults and width
 * range, colour picking through the scripted asker, applying or cancelling the dialog, drawing
 * with the chosen width, and the absence of any toolbox ties. Records reach the layer through
 * loadRecord as a hand-written stream read back by load. The properties dialog itself is answered
 * by VakTest's modal handlers, while the colour dialog opened from inside it is answered by
 * ScriptedAsker steps. Each test gets a fresh WorkDir from init, and cleanup frees it.
 */
#include "featlayeritem.h"
#include "mapwidget.h"
#include "scriptedasker.h"
#include "vakdataview.h"
#include "vakfeatprops.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Loads a record with the given hidden flag and width into the layer.
void loadRecord(LineDoc &doc, bool hidden, int width)
{
    // Fields follow the order load reads: type tag, a number, title, hidden flag, colour, width, a
    // count of 2, then six doubles. The width is written as given, so 25 lies outside the dialog's
    // range.
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("LINE") << 3.0 << QStringLiteral("Kerb") << qint32(hidden);
        VakStream::writeColor(s, QColor(0, 0, 255));
        s << qint32(width) << qint32(2) << 0.0 << 0.0 << 6.0 << 10.0 << 0.0 << 6.0;
    });
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(doc.load(s));
}

// Answers the colour dialog with `colour` (OK), or cancels it when `colour`
// is invalid; notes the colour it started at and its parent.
std::function<int(QColorDialog &)> chooseColour(const QColor &colour, QList<QColor> *offered = nullptr,
                                                QList<QWidget *> *parents = nullptr)
{
    // The lists are captured as pointers, so they must outlive the dialog call. offered records
    // the colour before any change, which proves the dialog opens at the current line colour. The
    // result read after reject or accept is what the asker returns.
    return [=](QColorDialog &d) {
        if (offered)
            *offered << d.currentColor();
        if (parents)
            *parents << d.parentWidget();
        if (!colour.isValid()) {
            d.reject();
            return d.result();
        }
        d.setCurrentColor(colour);
        d.accept();
        return d.result();
    };
}

// The swatch's colour as it is painted.
QColor swatchColour(VakFeatProps &dlg)
{
    // Reads the painted middle pixel of frmColor rather than a property, so the swatch must be
    // sized and on the shown tab, as colourChooser arranges.
    QFrame *swatch = dlg.findChild<QFrame *>("frmColor");
    const QImage img = swatch->grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

} // namespace

// A toolbox stand-in offering every relay a layer could be tied to.
class FakeToolbox : public QObject {
    Q_OBJECT
public:
    // Counts every slot call; together with the spies on both signals, any tie from the layer to
    // this object would show as a nonzero total.
    int calls = 0;
signals:
    void updateTopo();
    void updatePlan();
public slots:
    void refreshMap() { ++calls; }
    void findElevation(double, double &) { ++calls; }
};

class TstFeatLayerItem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void propertiesForm();
    void widthRange_data();
    void widthRange();
    void colourChooser();
    void newEntry();
    void propertiesDialogApplies();
    void propertiesDialogCancel();
    void visibleFollowsHiddenFlag();
    void nothingTiedToToolbox();

private:
    // Made afresh for each test; holds the image that propertiesDialogApplies draws.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstFeatLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstFeatLayerItem::cleanup()
{
    m_dir.reset();
}

void TstFeatLayerItem::propertiesForm()
{
    VakFeatProps dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("FeatProps"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Feature Properties"));
    QCOMPARE(dlg.minimumSize(), QSize(320, 240));
    QVERIFY(dlg.isSizeGripEnabled());
    auto *tabs = dlg.findChild<QTabWidget *>("tabWidget");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("wgtBore"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tab"));
    // Before anything is set the form reads visible, width 1 and an invalid colour.
    QCOMPARE(dlg.getLayerName(), QStringLiteral("New Feature"));
    QVERIFY(dlg.getVisible());
    QCOMPARE(dlg.getLineWidth(), 1);
    QVERIFY(!dlg.getLineColor().isValid());
    // The second argument becomes the object name.
    FeatProps named(nullptr, "Named");
    QCOMPARE(named.objectName(), QStringLiteral("Named"));
    // The accessors work the boxes; the dialog itself stays hidden.
    dlg.setLayerName("Fence");
    dlg.setLayerVisible(false);
    dlg.setConnected(true);
    QCOMPARE(dlg.findChild<QLineEdit *>("editName")->text(), QStringLiteral("Fence"));
    QVERIFY(!dlg.findChild<QCheckBox *>("chkVisible")->isChecked());
    QVERIFY(!dlg.isVisible());
}

void TstFeatLayerItem::widthRange_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("shown");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("10") << 10 << 10;
    // Out-of-range widths clamp to the nearest end: 25 gives 10, and 0 or -7 gives 1.
    QTest::newRow("0 clamps up") << 0 << 1;
    QTest::newRow("25 clamps down") << 25 << 10;
    QTest::newRow("negative") << -7 << 1;
}

void TstFeatLayerItem::widthRange()
{
    QFETCH(int, given);
    QFETCH(int, shown);
    VakFeatProps dlg;
    dlg.setLineWidth(given);
    QCOMPARE(dlg.getLineWidth(), shown);
    // Typing 11 into the spin box's own edit is not acceptable input, so the top limit also holds
    // for typed text.
    auto *edit = dlg.findChild<QSpinBox *>("spinWidth")->findChild<QLineEdit *>();
    edit->setText("11");
    QVERIFY(!edit->hasAcceptableInput());
}

void TstFeatLayerItem::colourChooser()
{
    VakFeatProps dlg;
    // The size and the second tab give the swatch an area to grab.
    dlg.resize(320, 240);
    dlg.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
    dlg.setLineColor(QColor(0, 0, 255));
    QCOMPARE(swatchColour(dlg), QColor(0, 0, 255));

    QList<QColor> offered;
    QList<QWidget *> parents;
    VakTest::ScriptedAsker asker;
    // The first click is cancelled and must leave colour and swatch blue; the second picks
    // 200,10,20. Both times the dialog starts at the current colour with dlg as parent.
    asker.dialog<QColorDialog>(chooseColour(QColor(), &offered, &parents))    // cancelled
        .dialog<QColorDialog>(chooseColour(QColor(200, 10, 20), &offered, &parents));
    auto *button = dlg.findChild<QToolButton *>("bttnColor");
    button->click();
    QCOMPARE(dlg.getLineColor(), QColor(0, 0, 255));
    QCOMPARE(swatchColour(dlg), QColor(0, 0, 255));
    button->click();
    QCOMPARE(dlg.getLineColor(), QColor(200, 10, 20));
    QCOMPARE(swatchColour(dlg), QColor(200, 10, 20));
    QCOMPARE(offered, QList<QColor>({QColor(0, 0, 255), QColor(0, 0, 255)}));
    QCOMPARE(parents, QList<QWidget *>({&dlg, &dlg}));
}

void TstFeatLayerItem::newEntry()
{
    QTreeWidget list;
    list.setColumnCount(3);
    auto *item = new FeatLayerItem(&list);
    QCOMPARE(item->getType(), 3);
    // Column 0 shows the type label until a title is set, although the title is already New Line.
    QCOMPARE(item->text(0), QStringLiteral("Line Feature"));
    QCOMPARE(item->getTitle(), QStringLiteral("New Line"));
    QCOMPARE(item->getColor(), QColor(Qt::black));
    QCOMPARE(item->getWidth(), 1);
    QVERIFY(item->isVisible());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QPixmap>().isNull());    // the line icon
    // Changes of the document show in the row.
    item->setTitle("Fence");
    QCOMPARE(item->text(0), QStringLiteral("Fence"));
    // The qualified call sets the document's hidden flag; the row follows it, so isVisible turns
    // false.
    item->VakDoc::setHidden(true);
    QVERIFY(!item->isVisible());
    QTreeWidgetItem *row = list.topLevelItem(0);
    // The row is the layer item itself, so deleting it frees the layer before the tree goes away.
    QVERIFY(dynamic_cast<VakInterface *>(row));
    delete row;
}

void TstFeatLayerItem::propertiesDialogApplies()
{
    QTreeWidget list;
    auto *item = new FeatLayerItem(&list);
    loadRecord(*item, false, 25);    // a width no dialog gives
    // The spies prove one emission per changed property.
    QSignalSpy title(item, &LineDoc::titleChanged);
    QSignalSpy vis(item, &LineDoc::visibilityChanged);
    QSignalSpy colour(item, &LineDoc::colorChanged);
    QSignalSpy width(item, &LineDoc::widthChanged);
    // The properties dialog itself opens for real.
    VakTest::ScriptedAsker asker;
    // passOn lets the properties dialog fall through to the real modal handler, while the colour
    // dialog opened inside it takes the scripted red.
    asker.passOn().dialog<QColorDialog>(chooseColour(QColor(255, 0, 0)));
    VakTest::acceptNextDialog([&list](QDialog *d) {
        auto *dlg = qobject_cast<VakFeatProps *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->parentWidget(), &list);
        QCOMPARE(dlg->getLayerName(), QStringLiteral("Kerb"));
        QVERIFY(dlg->getVisible());
        QCOMPARE(dlg->getLineColor(), QColor(0, 0, 255));
        // The loaded 25 is shown as 10.
        QCOMPARE(dlg->getLineWidth(), 10);    // shown clamped
        dlg->findChild<QToolButton *>("bttnColor")->click();
        dlg->setLayerName("Road <edge>");
    });
    QVERIFY(item->editProperties());
    QCOMPARE(item->text(0), QStringLiteral("Road <edge>"));
    QCOMPARE(item->getTitle(), QStringLiteral("Road <edge>"));
    QVERIFY(!item->VakDoc::isHidden());
    QCOMPARE(item->getColor(), QColor(255, 0, 0));
    QCOMPARE(item->getWidth(), 10);    // stored clamped
    // Each signal fires exactly once, the width change from 25 to 10 included.
    QCOMPARE(QList<int>({int(title.count()), int(vis.count()), int(colour.count()), int(width.count())}),
             QList<int>({1, 1, 1, 1}));
    // The report escapes the title's angle brackets.
    QVERIFY(item->createReport("J").contains("<b>Road &lt;edge&gt;</b>"));

    // The next drawing uses the new colour and width.
    VakTest::acceptNextDialog([](QDialog *d) { qobject_cast<VakFeatProps *>(d)->setLineWidth(4); });
    // The second run sets width 4, and the colour stays red.
    QVERIFY(item->editProperties());
    MapWidget canvas;
    canvas.resize(300, 200);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, -1000);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-1000, -12000);    // model (0, 6) at pixel (20, 120)
    canvas.setGridShown(false);
    connect(&canvas, &MapWidget::onDraw, item, [item](QPainter *p, MapWidget *m) { item->drawProfile(p, m); });
    const QString file = m_dir->filePath("line.png");
    QVERIFY(canvas.saveReportImage(file, 1));
    const QImage img(file);
    int thickness = 0;
    // Counts red pixels down column 100 over rows 100 to 139, around the line's row 120; a 4-pixel
    // pen gives 4.
    for (int y = 100; y < 140; ++y)
        thickness += img.pixelColor(100, y) == QColor(255, 0, 0) ? 1 : 0;
    QCOMPARE(thickness, 4);
}

void TstFeatLayerItem::propertiesDialogCancel()
{
    QTreeWidget list;
    auto *item = new FeatLayerItem(&list);
    QSignalSpy colour(item, &LineDoc::colorChanged);
    VakTest::ScriptedAsker asker;
    asker.passOn().dialog<QColorDialog>(chooseColour(QColor(255, 0, 0)));
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<VakFeatProps *>(w);
        QVERIFY(dlg);
        dlg->setLayerName("Other");
        dlg->setLineWidth(7);
        dlg->findChild<QToolButton *>("bttnColor")->click();
        dlg->reject();
    });
    // Rejecting discards the name, width and the colour chosen inside, and no colorChanged fires.
    QVERIFY(!item->editProperties());
    QCOMPARE(item->getTitle(), QStringLiteral("New Line"));
    QCOMPARE(item->text(0), QStringLiteral("Line Feature"));
    QCOMPARE(item->getWidth(), 1);
    QCOMPARE(item->getColor(), QColor(Qt::black));
    QCOMPARE(colour.count(), 0);
}

void TstFeatLayerItem::visibleFollowsHiddenFlag()
{
    QTreeWidget list;
    auto *item = new FeatLayerItem(&list);
    loadRecord(*item, true, 2);
    item->setVisible(true);    // the row's mark disagrees with the layer
    bool shown = true;
    // The dialog opens from the layer's hidden flag, not the row's mark, so getVisible reads
    // false.
    VakTest::acceptNextDialog([&shown](QDialog *d) { shown = qobject_cast<VakFeatProps *>(d)->getVisible(); });
    QVERIFY(item->editProperties());
    QVERIFY(!shown);
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->isVisible());    // confirming puts the mark right
}

void TstFeatLayerItem::nothingTiedToToolbox()
{
    QTreeWidget list;
    auto *item = new FeatLayerItem(&list);
    FakeToolbox toolbox;
    QSignalSpy topo(&toolbox, &FakeToolbox::updateTopo);
    QSignalSpy plan(&toolbox, &FakeToolbox::updatePlan);
    // Tying to the toolbox and then to null must leave nothing connected to it.
    item->initConnections(&toolbox);
    item->initConnections(nullptr);
    // addItem opens a VakDataView, which this handler answers.
    VakTest::acceptNextDialog([](QDialog *d) { qobject_cast<VakDataView *>(d)->setAway(2000); });
    QVERIFY(item->addItem());
    QVERIFY(item->moveBase(3, 1));
    QVERIFY(item->deleteItem());
    // Both signal counts and the slot calls must all stay zero through add, move and delete.
    QCOMPARE(topo.count() + plan.count() + toolbox.calls, 0);
}

QTEST_MAIN(TstFeatLayerItem)
#include "tst_featlayeritem.moc"
