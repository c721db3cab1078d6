// The five obstacle kinds in the layer list, their properties dialog, the
// point dialog, and their ties to the toolbox.
#include "commlayeritem.h"
#include "eleclayeritem.h"
#include "gaslayeritem.h"
#include "mapwidget.h"
#include "sewerlayeritem.h"
#include "spinlength.h"
#include "vakinterface.h"
#include "vakobstedit.h"
#include "vakobstprops.h"
#include "vakstream.h"
#include "vaktest.h"
#include "waterlayeritem.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTextStream>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Stands in for the layer toolbox: the signals an obstacle layer is tied to.
class FakeToolbox : public QObject {
    Q_OBJECT
signals:
    // The elevation comes back through the reference argument, so a receiver has to write into it
    // during the emit; the test's lambda puts the current ground value there.
    void getElevation(double away, double &elevation);
    void updateTopo();
};

using MakeKind = std::function<ObstLayerItem *(QTreeWidget *)>;

// Wraps a kind's constructor as a value, so a data row can say which obstacle kind to build; the
// test expects the new item to become the list's one top-level row.
template <class Kind>
MakeKind maker()
{
    return [](QTreeWidget *list) -> ObstLayerItem * { return new Kind(list); };
}

// Holds what the properties dialog showed when it opened; units stays -1 until a dialog has been
// answered.
struct PropsSeen {
    QString name;
    bool visible = false;
    int diameter = 0;
    int zone = 0;
    int units = -1;
    QWidget *parent = nullptr;
};

// Answers the next properties dialog: records what it shows, then types the
// given values and presses OK or Cancel.
void answerProperties(PropsSeen *seen, const QString &name, bool visible, int diameter, int zone, bool accept)
{
    // All values are read before any are set, so seen holds the dialog's starting state rather
    // than the answer.
    VakTest::onNextModal([=](QWidget *w) {
        auto *dlg = qobject_cast<VakObstProps *>(w);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        *seen = {dlg->getLayerName(), dlg->getVisible(), dlg->getDiameter(), dlg->getZone(),
                 dlg->spinDiameter->units(), dlg->parentWidget()};
        // The zone spin box must show the same unit as the diameter spin box.
        QCOMPARE(dlg->spinZone->units(), seen->units);
        dlg->setLayerName(name);
        dlg->setLayerVisible(visible);
        dlg->setDiameter(diameter);
        dlg->setZone(zone);
        // Accept or reject decides what editProperties returns in the tests that call it.
        accept ? dlg->accept() : dlg->reject();
    });
}

// Builds a whole record from the document's own header plus one point and loads it back, so title,
// hidden flag, diameter, zone and colour stay as they were and only the point list changes.
void addPoint(ObstDoc &doc, double away, double lateral, double elevation, double depth)
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        // Header order: tag, version, title, hidden, diameter, zone, colour word, point count
        // (here 1), then away, lateral, elevation and depth of that one point.
        s << QStringLiteral("Obst") << 3.0 << doc.getTitle() << qint32(doc.isHidden()) << qint32(doc.getDiameter())
          << qint32(doc.getZone()) << quint32(doc.getColor().rgb()) << qint32(1) << away << lateral << elevation
          << depth;
    });
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(doc.load(s));
}

QString dxfOf(ObstLayerItem &item)
{
    QString out;
    QTextStream s(&out);
    // Fixed notation with six decimals makes numbers print as, for example, 1.627000, so DXF lines
    // can be compared as text.
    s.setRealNumberNotation(QTextStream::FixedNotation);
    s.setRealNumberPrecision(6);
    item.saveDXF(s, item.getType());
    return out;
}

} // namespace

class TstObstLayerItem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newKind_data();
    void newKind();
    void rowFollowsTheDocument();
    void propertiesShowAndReturn_data();
    void propertiesShowAndReturn();
    void propertiesCancelled();
    void toolboxConnections();
    void pointDialogUnits_data();
    void pointDialogUnits();

private:
    // Each test function gets a fresh working directory from init, which cleanup removes;
    // setConfig writes its settings there.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstObstLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstObstLayerItem::cleanup()
{
    m_dir.reset();
}

void TstObstLayerItem::newKind_data()
{
    QTest::addColumn<MakeKind>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("dxfLayer");
    // Each row gives the kind's type code (5 to 9), its colour, its icon file and its DXF layer
    // name.
    QTest::newRow("communications") << maker<CommLayerItem>() << 5 << QColor(205, 102, 0)
                                    << "./img/communication.bmp" << "COMMO";
    QTest::newRow("electric") << maker<ElecLayerItem>() << 6 << QColor(255, 48, 48) << "./img/electric.bmp" << "ELEC";
    QTest::newRow("gas") << maker<GasLayerItem>() << 7 << QColor(238, 201, 0) << "./img/gas.bmp" << "GAS";
    QTest::newRow("sewer") << maker<SewerLayerItem>() << 8 << QColor(0, 139, 69) << "./img/sewer.bmp" << "SEWER";
    QTest::newRow("water") << maker<WaterLayerItem>() << 9 << QColor(131, 111, 255) << "./img/water.bmp" << "WATER";
}

void TstObstLayerItem::newKind()
{
    QFETCH(MakeKind, make);
    QFETCH(int, code);
    QFETCH(QColor, colour);
    QFETCH(QString, icon);
    QFETCH(QString, dxfLayer);
    QTreeWidget list;
    ObstLayerItem *item = make(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    // The cast goes through QTreeWidgetItem to check that the row is also a VakInterface.
    QVERIFY(dynamic_cast<VakInterface *>(static_cast<QTreeWidgetItem *>(item)));
    QCOMPARE(item->getType(), code);
    QCOMPARE(item->getName(), QStringLiteral("New Obstacle"));
    QCOMPARE(item->getTitle(), QStringLiteral("Obst."));    // until the user renames the layer
    // The qualified calls pick the row's visibility and the document's hidden flag by name.
    QVERIFY(item->VakLayerItem::isVisible());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->VakDoc::isHidden());
    QCOMPARE(item->getColor(), colour);
    const QPixmap shown = item->data(0, Qt::DecorationRole).value<QPixmap>();
    QVERIFY(!shown.isNull());
    // Both images are converted to RGB32, so a differing pixmap format does not fail the
    // comparison.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             QPixmap(icon).toImage().convertToFormat(QImage::Format_RGB32));

    // The record carries the kind's colour word.
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { item->save(s); });
    // 34 bytes come ahead of the hidden flag in the layout addPoint writes: tag "Obst" (4 + 8),
    // version (8) and title "Obst." (4 + 10). Hidden, diameter and zone add 12 more, and then the
    // colour word follows as 0xff and then red, green and blue.
    QCOMPARE(bytes.mid(34 + 12, 4), VakTest::hex("ff") + QByteArray(1, char(colour.red()))
                                        + QByteArray(1, char(colour.green())) + QByteArray(1, char(colour.blue())));

    // It draws in the kind's colour: a point 5 m along, in both views.
    addPoint(*item, 5, 0, 0, 1);
    MapWidget canvas;
    canvas.resize(200, 120);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(0, -3000);
    canvas.setGridShown(false);
    for (const bool side : {false, true}) {
        // The profile view uses a negative vertical model scale; the base view uses a positive
        // one.
        canvas.setModelScale(1000, side ? -1000 : 1000);
        QImage img(200, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        canvas.useMapXForm(&p);
        side ? item->drawProfile(&p, &canvas) : item->drawBase(&p, &canvas);
        p.end();
        int coloured = 0;
        // Counts the exact-colour pixels in the 31 by 31 square around the image centre (100, 60);
        // the white pixel near the top shows the drawing stays local.
        for (int y = 45; y <= 75; ++y)
            for (int x = 85; x <= 115; ++x)
                coloured += img.pixelColor(x, y) == colour;
        QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
        QCOMPARE(img.pixelColor(100, 5), QColor(Qt::white));
    }
    // The fourth line of the DXF output (index 3) is the layer name.
    QCOMPARE(dxfOf(*item).section('\n', 3, 3), dxfLayer);
}

void TstObstLayerItem::rowFollowsTheDocument()
{
    QTreeWidget list;
    auto *item = new SewerLayerItem(&list);
    item->setTitle(QStringLiteral("Sewer main"));
    QCOMPARE(item->getName(), QStringLiteral("Sewer main"));
    item->VakDoc::setHidden(true);
    QVERIFY(!item->VakLayerItem::isVisible());
    item->VakDoc::setHidden(false);
    QVERIFY(item->VakLayerItem::isVisible());
    // A loaded layer shows its stored title.
    auto *loaded = new WaterLayerItem(&list);
    // The stored hidden flag is 1 and there are no points; loading it must set the row's name and
    // hide the row.
    const QByteArray bytes = VakTest::streamBytes([](QDataStream &s) {
        s << QStringLiteral("Obst") << 3.0 << QStringLiteral("Water 2") << qint32(1) << qint32(100) << qint32(1000)
          << quint32(0xFF836FFF) << qint32(0);
    });
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(loaded->load(s));
    QCOMPARE(loaded->getName(), QStringLiteral("Water 2"));
    QVERIFY(!loaded->VakLayerItem::isVisible());
}

void TstObstLayerItem::propertiesShowAndReturn_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("units");
    QTest::newRow("metric: millimetres") << false << int(SpinLength::Millimetres);
    QTest::newRow("imperial: inches") << true << int(SpinLength::Inches);
}

void TstObstLayerItem::propertiesShowAndReturn()
{
    QFETCH(bool, imperial);
    QFETCH(int, units);
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    // The imperial flag in the written config decides the units the dialog's spin boxes use.
    QVERIFY(m_dir->setConfig(o));
    QTreeWidget list;
    auto *item = new GasLayerItem(&list);
    addPoint(*item, 2, 0, -1, 1);
    // Each spy must count exactly one emit per changed property, and none when nothing changes.
    QSignalSpy titles(item, &ObstDoc::titleChanged);
    QSignalSpy diameters(item, &ObstDoc::diameterChanged);
    QSignalSpy zones(item, &ObstDoc::zoneChanged);
    QSignalSpy visibility(item, &ObstDoc::visibilityChanged);

    PropsSeen seen;
    // The answer renames the layer, hides it, and sets diameter 254 and zone 1500, then presses
    // OK.
    answerProperties(&seen, QStringLiteral("Gas line"), false, 254, 1500, true);
    QVERIFY(item->editProperties());
    QCOMPARE(seen.name, QStringLiteral("Obst."));
    QVERIFY(seen.visible);
    QCOMPARE(seen.diameter, 100);
    QCOMPARE(seen.zone, 1000);
    QCOMPARE(seen.units, units);
    // The dialog must be parented to the list widget holding the row.
    QCOMPARE(seen.parent, &list);

    QCOMPARE(item->getName(), QStringLiteral("Gas line"));
    QCOMPARE(item->getTitle(), QStringLiteral("Gas line"));
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->VakLayerItem::isVisible());
    QCOMPARE(item->getDiameter(), 254);
    QCOMPARE(item->getZone(), 1500);
    QCOMPARE(item->getColor(), QColor(238, 201, 0));    // not offered
    QCOMPARE(titles.count(), 1);
    QCOMPARE(diameters.count(), 1);
    QCOMPARE(zones.count(), 1);
    QCOMPARE(visibility.count(), 1);
    // The DXF radius follows at once: 127 + 1500 mm.
    QCOMPARE(dxfOf(*item).section('\n', 11, 11), QStringLiteral("1.627000"));

    // Opened again, it shows the layer as it now is.
    answerProperties(&seen, QStringLiteral("Gas line"), true, 254, 1500, true);
    QVERIFY(item->editProperties());
    QCOMPARE(seen.name, QStringLiteral("Gas line"));
    QVERIFY(!seen.visible);
    QCOMPARE(seen.diameter, 254);
    QVERIFY(item->VakLayerItem::isVisible());
}

void TstObstLayerItem::propertiesCancelled()
{
    QTreeWidget list;
    auto *item = new CommLayerItem(&list);
    QSignalSpy titles(item, &ObstDoc::titleChanged);
    QSignalSpy diameters(item, &ObstDoc::diameterChanged);
    PropsSeen seen;
    answerProperties(&seen, QStringLiteral("Other"), false, 5, 5, false);
    // A rejected dialog makes editProperties return false and leaves the defaults (diameter 100,
    // zone 1000) and the signal counts untouched.
    QVERIFY(!item->editProperties());
    QCOMPARE(item->getName(), QStringLiteral("New Obstacle"));
    QCOMPARE(item->getTitle(), QStringLiteral("Obst."));
    QVERIFY(!item->VakDoc::isHidden());
    QCOMPARE(item->getDiameter(), 100);
    QCOMPARE(item->getZone(), 1000);
    QCOMPARE(titles.count(), 0);
    QCOMPARE(diameters.count(), 0);
}

void TstObstLayerItem::toolboxConnections()
{
    QTreeWidget list;
    FakeToolbox toolbox;
    double ground = 0.0;
    // The toolbox is the lambda's context object, so the lambda runs at once when getElevation is
    // emitted and fills in the current ground.
    connect(&toolbox, &FakeToolbox::getElevation, &toolbox, [&](double, double &e) { e = ground; });
    auto *item = new ElecLayerItem(&list);
    item->initConnections(&toolbox);
    // The point starts at 3 m along with elevation -2 and depth 2, read while the ground is still
    // 0.
    addPoint(*item, 3, 0, -2, 2);
    QSignalSpy data(item, &ObstDoc::dataChanged);

    // The survey changes: the toolbox's updateTopo derives the elevation again.
    ground = 100.0;
    // With the ground at 100 and depth 2 kept, the elevation is derived as 100 - 2 = 98, and one
    // dataChanged is emitted.
    emit toolbox.updateTopo();
    double e = 0, d = 0;
    item->point(0).getElevation(e);
    item->point(0).getDepth(d);
    QCOMPARE(e, 98.0);
    QCOMPARE(d, 2.0);
    QCOMPARE(data.count(), 1);

    // A move asks the toolbox for the ground at the new place.
    item->selectNext();
    // The ground is still 100, so a move to elevation 95 gives depth 100 - 95 = 5.
    QVERIFY(item->moveProfile(4, 95));
    item->point(0).getDepth(d);
    QCOMPARE(d, 5.0);

    // No toolbox: nothing is tied and nothing breaks.
    auto *alone = new GasLayerItem(&list);
    // With a null toolbox, neither initConnections nor updateObst may crash.
    alone->initConnections(nullptr);
    alone->updateObst();
}

void TstObstLayerItem::pointDialogUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("units");
    QTest::newRow("metric: metres") << false << int(SpinLength::Metres);
    QTest::newRow("imperial: feet and inches") << true << int(SpinLength::FeetInches);
}

void TstObstLayerItem::pointDialogUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, units);
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    QVERIFY(m_dir->setConfig(o));
    // The arguments are a null parent, the object name, and true for a modal dialog.
    VakObstEdit dlg(nullptr, "ObstEdit", true);
    QCOMPARE(dlg.objectName(), QStringLiteral("ObstEdit"));
    for (SpinLength *spin : {dlg.spinAway, dlg.spinLateral, dlg.spinDepth}) {
        QCOMPARE(spin->units(), units);
        QCOMPARE(spin->value(), 0);
    }
    // Values are whole numbers in the spin boxes' base unit; a negative lateral offset must come
    // back unchanged.
    dlg.setAway(12345);
    dlg.setLateral(-678);
    dlg.setDepth(1500);
    QCOMPARE(QList<int>({dlg.getAway(), dlg.getLateral(), dlg.getDepth()}), QList<int>({12345, -678, 1500}));
    // The elevation slot stays with the form.
    QTest::ignoreMessage(QtWarningMsg, "ObstEdit::setElevation(int): Not implemented yet!");
    dlg.setElevation(5);
}

// QTEST_MAIN builds the application and runs each private slot, with init before and cleanup after
// each one.
QTEST_MAIN(TstObstLayerItem)
#include "tst_obstlayeritem.moc"
