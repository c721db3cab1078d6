/*
 * Checks that, once VakLayerKinds::registerAll has run, VakLayerFactory turns each layer code into
 * an item of the matching class that reports that code, and that line and gas layers come back
 * whole from a saved job. The data-driven case pairs each code with a dynamic_cast predicate, so
 * one test body covers every kind. The travel tests load a hand-built record into a layer on one
 * VakToolbox, save that toolbox, load the job into a second toolbox, and then compare the result
 * field by field and byte by byte. initTestCase registers the kinds before any test runs, and the
 * repeat-registration test relies on that first call having happened.
 */
#include "commlayeritem.h"
#include "eleclayeritem.h"
#include "featlayeritem.h"
#include "gaslayeritem.h"
#include "imagelayeritem.h"
#include "borelayeritem.h"
#include "planlayeritem.h"
#include "reamlayeritem.h"
#include "sewerlayeritem.h"
#include "textlayeritem.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayerkinds.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vaktoolbox.h"
#include "waterlayeritem.h"

#include <QTreeWidget>
#include <QtTest>

#include <functional>

// The program's table of layer kinds: every code of the job file that has a
// layer class makes an item of that class, carrying its own code.
class TstVakLayerKinds : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so every factory built below already sees the
    // registered kinds.
    void initTestCase() { VakLayerKinds::registerAll(); }
    void codeMakesItsKind_data();
    void codeMakesItsKind();
    void registeringTwiceChangesNothing();
    void lineLayerTravelsInTheJob();
    void obstacleLayerTravelsInTheJobAndFollowsTheSurvey();
};

using KindCheck = std::function<bool(VakLayerItem *)>;
// Registers KindCheck as a metatype so that a data column can carry the predicate and QFETCH can
// hand it back.
Q_DECLARE_METATYPE(KindCheck)

void TstVakLayerKinds::codeMakesItsKind_data()
{
    // Each row pairs a code with a predicate that is true only for the class that code must
    // produce; for example, the Line row expects a FeatLayerItem.
    QTest::addColumn<int>("code");
    QTest::addColumn<KindCheck>("isKind");
    QTest::newRow("topography") << int(VakLayerCode::Topo)
                                << KindCheck([](VakLayerItem *i) { return dynamic_cast<TopoLayerItem *>(i) != nullptr; });
    QTest::newRow("bore") << int(VakLayerCode::Bore)
                          << KindCheck([](VakLayerItem *i) { return dynamic_cast<BoreLayerItem *>(i) != nullptr; });
    QTest::newRow("backream") << int(VakLayerCode::Ream)
                              << KindCheck([](VakLayerItem *i) { return dynamic_cast<ReamLayerItem *>(i) != nullptr; });
    QTest::newRow("plan") << int(VakLayerCode::Plan)
                          << KindCheck([](VakLayerItem *i) { return dynamic_cast<PlanLayerItem *>(i) != nullptr; });
    QTest::newRow("text") << int(VakLayerCode::Text)
                          << KindCheck([](VakLayerItem *i) { return dynamic_cast<TextLayerItem *>(i) != nullptr; });
    QTest::newRow("image") << int(VakLayerCode::Image)
                           << KindCheck([](VakLayerItem *i) { return dynamic_cast<ImageLayerItem *>(i) != nullptr; });
    QTest::newRow("line feature") << int(VakLayerCode::Line)
                                  << KindCheck([](VakLayerItem *i) { return dynamic_cast<FeatLayerItem *>(i) != nullptr; });
    QTest::newRow("communications") << int(VakLayerCode::Comm)
                                    << KindCheck([](VakLayerItem *i) { return dynamic_cast<CommLayerItem *>(i) != nullptr; });
    QTest::newRow("electric") << int(VakLayerCode::Elec)
                              << KindCheck([](VakLayerItem *i) { return dynamic_cast<ElecLayerItem *>(i) != nullptr; });
    QTest::newRow("gas") << int(VakLayerCode::Gas)
                         << KindCheck([](VakLayerItem *i) { return dynamic_cast<GasLayerItem *>(i) != nullptr; });
    QTest::newRow("sewer") << int(VakLayerCode::Sewer)
                           << KindCheck([](VakLayerItem *i) { return dynamic_cast<SewerLayerItem *>(i) != nullptr; });
    QTest::newRow("water") << int(VakLayerCode::Water)
                           << KindCheck([](VakLayerItem *i) { return dynamic_cast<WaterLayerItem *>(i) != nullptr; });
}

void TstVakLayerKinds::codeMakesItsKind()
{
    QFETCH(int, code);
    QFETCH(KindCheck, isKind);
    QTreeWidget list;
    VakLayerFactory factory;
    // The new item is hung on the given tree, and the count check below shows that exactly one
    // top-level item is added.
    VakLayerItem *item = factory.createLayer(&list, code);
    QVERIFY(item);
    QVERIFY(isKind(item));
    // The item keeps the code it was made from, so getType returns the same number that was asked
    // for.
    QCOMPARE(item->getType(), code);
    // Every kind must also implement VakInterface, which this checks with a cross-cast from the
    // item pointer.
    QVERIFY(dynamic_cast<VakInterface *>(item));
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakLayerKinds::registeringTwiceChangesNothing()
{
    // A second registration after initTestCase must neither duplicate nor replace a kind: the
    // factory still makes a single Topo item, and the tree gains one row.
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
    // The layer is created on the first toolbox's own layer list, so that toolbox's save writes it
    // into the job.
    auto *line = dynamic_cast<FeatLayerItem *>(factory.createLayer(first.listLayer, VakLayerCode::Line));
    QVERIFY(line);
    // A record in the layer's stored format, built by hand; load must accept all of it.
    const QByteArray record = VakTest::hex("00000008 004c0049004e0045 4008000000000000 00000008 004b 0065 0072 0062"
                                           "00000000 ff00ff00 00000004 00000002"
                                           "0000000000000000 0000000000000000 4018000000000000"
                                           "4024000000000000 0000000000000000 4018000000000000");
    QDataStream in(record);
    // Both this stream and the job streams below are set up the same way, so the bytes written by
    // save can be compared with the bytes read here.
    VakStream::prepare(in);
    QVERIFY(line->load(in));
    const QByteArray job = VakTest::streamBytes([&](QDataStream &s) { first.save(s); });
    // The job must hold the layer's code immediately followed by the unchanged record bytes, which
    // shows that save writes a layer exactly as it was read.
    QVERIFY(job.contains(VakTest::hex("00000003") + record));    // its code, then its record

    VakToolbox second;
    QDataStream back(job);
    VakStream::prepare(back);
    // Loading into a fresh toolbox rebuilds its layers through the registered kinds, so the line
    // layer must come back as a FeatLayerItem.
    QVERIFY(second.load(back));
    FeatLayerItem *read = nullptr;
    // Layers of other kinds fail the cast and are skipped; the last FeatLayerItem found is the one
    // checked.
    for (VakLayerItem *item : second.layerItems())
        if (auto *f = dynamic_cast<FeatLayerItem *>(item))
            read = f;
    QVERIFY(read);
    // The name, code, colour, width and point count read back must match what the hand-built
    // record set.
    QCOMPARE(read->text(0), QStringLiteral("Kerb"));
    QCOMPARE(read->getType(), int(VakLayerCode::Line));
    QCOMPARE(read->getColor(), QColor(0, 255, 0));
    QCOMPARE(read->getWidth(), 4);
    QCOMPARE(read->count(), 2);
    // Saving the reloaded toolbox must reproduce the job byte for byte, so nothing is lost or
    // reordered across a load and save.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { second.save(s); }), job);
}

void TstVakLayerKinds::obstacleLayerTravelsInTheJobAndFollowsTheSurvey()
{
    VakTest::WorkDir dir;
    VakToolbox first;
    VakLayerFactory factory;
    // Created on the first toolbox's layer list, so the gas layer is saved with the job.
    auto *gas = dynamic_cast<GasLayerItem *>(factory.createLayer(first.listLayer, VakLayerCode::Gas));
    QVERIFY(gas);
    // "Obst" 3.0, title "Gas", visible, 100 mm, 1000 mm, gold, one point
    // stored at elevation 5 with depth 1.5.
    const QByteArray record = VakTest::hex("00000008 004f006200730074 4008000000000000 00000006 0047 0061 0073"
                                           "00000000 00000064 000003e8 ffeec900 00000001"
                                           "4024000000000000 0000000000000000 4014000000000000 3ff8000000000000");
    QDataStream in(record);
    VakStream::prepare(in);
    QVERIFY(gas->load(in));
    // The survey: level ground at 100 m.
    const QByteArray topo = VakTest::hex("00000008 0054004f0050004f 400828f5c28f5c29 00000002 0054 00000000"
                                         "00000000 00000001 0000000000000000 0000000000000000 4059000000000000");
    QDataStream topoIn(topo);
    VakStream::prepare(topoIn);
    // The survey goes into the toolbox's own topography layer, so it is saved in the same job and
    // is present again after the reload.
    QVERIFY(first.topoLayerItem()->load(topoIn));
    const QByteArray job = VakTest::streamBytes([&](QDataStream &s) { first.save(s); });
    QVERIFY(job.contains(VakTest::hex("00000007") + record));    // its code, then its record

    VakToolbox second;
    QDataStream back(job);
    VakStream::prepare(back);
    // The reload must both rebuild the gas layer and reconnect it to the second toolbox.
    QVERIFY(second.load(back));
    GasLayerItem *read = nullptr;
    for (VakLayerItem *item : second.layerItems())
        if (auto *g = dynamic_cast<GasLayerItem *>(item))
            read = g;
    QVERIFY(read);
    QCOMPARE(read->text(0), QStringLiteral("Gas"));
    QCOMPARE(read->getColor(), QColor(238, 201, 0));
    QCOMPARE(read->count(), 1);
    // Tied to the toolbox: the elevation follows the survey, the depth stays.
    emit second.updateTopo();
    double e = 0, d = 0;
    read->point(0).getElevation(e);
    read->point(0).getDepth(d);
    QCOMPARE(e, 98.5);
    QCOMPARE(d, 1.5);
    // The planning wizard is offered its point as the lowest one.
    double a = 0, l = 0, low = 0;
    // getLowestPoint fills its three outputs and reports success; with a single point, the lowest
    // elevation is that point's 98.5.
    QVERIFY(read->getLowestPoint(a, l, low));
    QCOMPARE(low, 98.5);
}

QTEST_MAIN(TstVakLayerKinds)
#include "tst_vaklayerkinds.moc"
