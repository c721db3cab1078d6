#include "featlayeritem.h"
#include "imagelayeritem.h"
#include "planlayeritem.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QTreeWidget>
#include <QtTest>

#include <functional>

// The program's table of layer kinds: every code of the job file that has a
// layer class makes an item of that class, carrying its own code.
class TstVakLayerKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { VakLayerKinds::registerAll(); }
    void codeMakesItsKind_data();
    void codeMakesItsKind();
    void registeringTwiceChangesNothing();
};

using KindCheck = std::function<bool(VakLayerItem *)>;
Q_DECLARE_METATYPE(KindCheck)

void TstVakLayerKinds::codeMakesItsKind_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<KindCheck>("isKind");
    QTest::newRow("topography") << int(VakLayerCode::Topo)
                                << KindCheck([](VakLayerItem *i) { return dynamic_cast<TopoLayerItem *>(i) != nullptr; });
    QTest::newRow("plan") << int(VakLayerCode::Plan)
                          << KindCheck([](VakLayerItem *i) { return dynamic_cast<PlanLayerItem *>(i) != nullptr; });
    QTest::newRow("text") << int(VakLayerCode::Text)
                          << KindCheck([](VakLayerItem *i) { return dynamic_cast<TextLayerItem *>(i) != nullptr; });
    QTest::newRow("image") << int(VakLayerCode::Image)
                           << KindCheck([](VakLayerItem *i) { return dynamic_cast<ImageLayerItem *>(i) != nullptr; });
    QTest::newRow("line feature") << int(VakLayerCode::Line)
                                  << KindCheck([](VakLayerItem *i) { return dynamic_cast<FeatLayerItem *>(i) != nullptr; });
}

void TstVakLayerKinds::codeMakesItsKind()
{
    QFETCH(int, code);
    QFETCH(KindCheck, isKind);
    QTreeWidget list;
    VakLayerFactory factory;
    VakLayerItem *item = factory.createLayer(&list, code);
    QVERIFY(item);
    QVERIFY(isKind(item));
    QCOMPARE(item->getType(), code);
    QVERIFY(dynamic_cast<VakInterface *>(item));
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakLayerKinds::registeringTwiceChangesNothing()
{
    VakLayerKinds::registerAll();
    QTreeWidget list;
    VakLayerFactory factory;
    QVERIFY(dynamic_cast<TopoLayerItem *>(factory.createLayer(&list, VakLayerCode::Topo)));
    QCOMPARE(list.topLevelItemCount(), 1);
}

QTEST_MAIN(TstVakLayerKinds)
#include "tst_vaklayerkinds.moc"
