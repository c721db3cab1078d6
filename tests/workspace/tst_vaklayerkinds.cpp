#include "featlayeritem.h"
#include "imagelayeritem.h"
#include "planlayeritem.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayerkinds.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vaktoolbox.h"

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
    void lineLayerTravelsInTheJob();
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

void TstVakLayerKinds::lineLayerTravelsInTheJob()
{
    VakTest::WorkDir dir;
    VakToolbox first;
    VakLayerFactory factory;
    auto *line = dynamic_cast<FeatLayerItem *>(factory.createLayer(first.listLayer, VakLayerCode::Line));
    QVERIFY(line);
    const QByteArray record = VakTest::hex("00000008 004c0049004e0045 4008000000000000 00000008 004b 0065 0072 0062"
                                           "00000000 ff00ff00 00000004 00000002"
                                           "0000000000000000 0000000000000000 4018000000000000"
                                           "4024000000000000 0000000000000000 4018000000000000");
    QDataStream in(record);
    VakStream::prepare(in);
    QVERIFY(line->load(in));
    const QByteArray job = VakTest::streamBytes([&](QDataStream &s) { first.save(s); });
    QVERIFY(job.contains(VakTest::hex("00000003") + record));    // its code, then its record

    VakToolbox second;
    QDataStream back(job);
    VakStream::prepare(back);
    QVERIFY(second.load(back));
    FeatLayerItem *read = nullptr;
    for (VakLayerItem *item : second.layerItems())
        if (auto *f = dynamic_cast<FeatLayerItem *>(item))
            read = f;
    QVERIFY(read);
    QCOMPARE(read->text(0), QStringLiteral("Kerb"));
    QCOMPARE(read->getType(), int(VakLayerCode::Line));
    QCOMPARE(read->getColor(), QColor(0, 255, 0));
    QCOMPARE(read->getWidth(), 4);
    QCOMPARE(read->count(), 2);
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { second.save(s); }), job);
}

QTEST_MAIN(TstVakLayerKinds)
#include "tst_vaklayerkinds.moc"
