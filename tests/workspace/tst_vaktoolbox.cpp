/*
 * Tests the layer toolbox. They cover how its tree orders, saves and reloads layers and how it
 * unites their extents. They also cover how it forwards edits, menus, cursors and zoom or pan
 * commands to the current layer, and how it relays signals between ground, plan and a bore-like
 * object. A made-up layer kind, registered under code 42 in initTestCase, writes every call the
 * toolbox makes into the shared callLog, and init clears that log before each case. Helpers load
 * single layers or whole lists from bytes with the Qt_2_1 stream version and read row names back
 * in tree order. A scripted asker answers message boxes, dialogs and popup menus, and one case
 * reads a printed PDF back through pdftotext.
 */
#include "mapwidget.h"
#include "pipelayerdoc.h"
#include "planlayeritem.h"
#include "reampipe.h"
#include "scriptedasker.h"
#include "tlessdata.h"
#include "topodata.h"
#include "topolayeritem.h"
#include "vakdoc.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakreportview.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <array>
#include <functional>

// A layer kind made up for the tests: it writes a "FAKE" record (title and an
// extent), logs every call the toolbox makes into one shared log, and answers
// with what the test set.
namespace {

// Type code under which FakeLayer is registered with the factory in initTestCase; list records
// built by the tests start with this code so that loading them makes a FakeLayer.
constexpr int FakeCode = 42;
// Shared by every FakeLayer instance, so its order shows the order in which the toolbox reached
// different layers; some tests clear it midway so that a later comparison sees only the calls made
// after that point.
QStringList callLog;

// Each override either logs its call with the layer's title or returns a value from the public
// fields below. A test therefore sets box, hasData, answer, propertiesAccepted or position before
// it calls the toolbox, and then checks callLog.
class FakeLayer : public QObject, public VakDoc, public VakLayerItem {
public:
    // Passing the toolbox's tree adds the row to it at once, which is why tests create layers with
    // a bare new and read them back through rowNames.
    explicit FakeLayer(QTreeWidget *list, const QString &name = QStringLiteral("fake"))
        : VakLayerItem(list)
    {
        setType(FakeCode);
        rename(name);
    }
    // Keeps title, which log lines, reports and the DXF use, in step with the row name that the
    // tree sorts on.
    void rename(const QString &name)
    {
        title = name;
        setName(name);
    }
    // Only logs, so addLayer can check that the toolbox wires a new layer before it opens the
    // layer's properties.
    void initConnections(QObject *) override { callLog << QStringLiteral("connect ") + title; }

    // Extent and answers.
    double box[6] = {1, 2, 3, 4, 5, 6};
    // When false, getStrictExtent and getLowestPoint fail while getExtent still returns box;
    // extentsUnite uses this to take a layer out of the union that counts only layers holding
    // data.
    bool hasData = true;
    // Returned by every add, select, edit, move, delete and can... override, so one flag makes the
    // layer accept or refuse any command.
    bool answer = true;
    // Result of editProperties; addLayer sets it to false to act as a cancelled properties dialog.
    bool propertiesAccepted = true;
    // Returned by currentPosition; withoutCurrentLayer expects a pan to away 7 and elevation 9
    // from it.
    double position[3] = {7, 8, 9};

    // Copies box in the order the parameters come, so box[0..2] are read as minima and box[3..5]
    // as maxima by the extent tests.
    void getExtent(double &a0, double &l0, double &e0, double &a1, double &l1, double &e1) override
    {
        a0 = box[0], l0 = box[1], e0 = box[2], a1 = box[3], l1 = box[4], e1 = box[5];
    }
    bool getStrictExtent(double &a0, double &l0, double &e0, double &a1, double &l1, double &e1) override
    {
        if (!hasData)
            return false;
        getExtent(a0, l0, e0, a1, l1, e1);
        return true;
    }
    // Reads back exactly what save writes: the tag, the title and six doubles. Any tag but "FAKE"
    // refuses the record, which the "TEXT" row of refusedListLeavesJobAsItWas relies on. A stream
    // cut short ends with a status other than Ok, so a truncated record also fails.
    bool load(QDataStream &s) override
    {
        QString tag, name;
        s >> tag;
        if (tag != QLatin1String("FAKE"))
            return false;
        s >> name;
        for (double &v : box)
            s >> v;
        rename(name);
        return s.status() == QDataStream::Ok;
    }
    // Tag, title, then the six box values; layerListRecordIsPinned compares these bytes literally.
    void save(QDataStream &s) override
    {
        s << QStringLiteral("FAKE") << title;
        for (double v : box)
            s << v;
    }
    // One line per layer: the title, a space, the number the toolbox passes, then a newline.
    void saveDXF(QTextStream &s, int code) override { s << title << ' ' << code << '\n'; }
    // The comma operator logs "properties <title>" first and then yields propertiesAccepted.
    bool editProperties() override { return log("properties"), propertiesAccepted; }
    // Embeds both the title and the job name, so the report test can tell which layer and which
    // job name reached the report view.
    QString createReport(QString job) override { return QStringLiteral("<p>report of %1 for %2</p>").arg(title, job); }
    void currentPosition(double &a, double &l, double &e) override { a = position[0], l = position[1], e = position[2]; }
    void importData() override { log("import"); }
    void exportData() override { log("export"); }
    bool canImport() override { return answer; }
    bool canExport() override { return answer; }
    bool addItem() override { return log("addItem"), answer; }
    // QString::arg on a double uses its shortest form, so addItemAt(1, 2, 3) logs "addItemAt 1 2 3
    // <title>", the form the edit rows expect.
    bool addItemAt(double a, double l, double e) override { return log(QStringLiteral("addItemAt %1 %2 %3").arg(a).arg(l).arg(e)), answer; }
    bool deleteItem() override { return log("deleteItem"), answer; }
    bool selectBase(double a, double l) override { return log(QStringLiteral("selectBase %1 %2").arg(a).arg(l)), answer; }
    bool selectProfile(double a, double e) override { return log(QStringLiteral("selectProfile %1 %2").arg(a).arg(e)), answer; }
    bool selectNext() override { return log("selectNext"), answer; }
    bool selectPrev() override { return log("selectPrev"), answer; }
    bool editBase(double a, double l) override { return log(QStringLiteral("editBase %1 %2").arg(a).arg(l)), answer; }
    bool editProfile(double a, double e) override { return log(QStringLiteral("editProfile %1 %2").arg(a).arg(e)), answer; }
    bool editItem() override { return log("editItem"), answer; }
    bool moveBase(double a, double l) override { return log(QStringLiteral("moveBase %1 %2").arg(a).arg(l)), answer; }
    bool moveProfile(double a, double e) override { return log(QStringLiteral("moveProfile %1 %2").arg(a).arg(e)), answer; }
    void drawBase(QPainter *, MapWidget *) override { log("drawBase"); }
    void drawProfile(QPainter *, MapWidget *) override { log("drawProfile"); }
    void drawBaseSelection(QPainter *, MapWidget *) override { log("drawBaseSelection"); }
    void drawProfileSelection(QPainter *, MapWidget *) override { log("drawProfileSelection"); }
    void printBase(QPainter *, MapWidget *) override { log("printBase"); }
    void printProfile(QPainter *, MapWidget *) override { log("printProfile"); }
    // Gives the minima in box as the point and succeeds only when hasData is set;
    // lowestPointOfSurroundings moves box[0..2] to place each layer's candidate point.
    bool getLowestPoint(double &a, double &l, double &e) override
    {
        a = box[0], l = box[1], e = box[2];
        return hasData;
    }
    bool reverseLayer(double) override { return true; }

protected:
    void notifyTitleChanged() override {}
    void notifyVisibilityChanged() override {}

private:
    // Every entry ends with a space and the title, so a test can tell which layer received a call.
    void log(const QString &what) { callLog << what + QLatin1Char(' ') + title; }
};

// A stand-in for a bore layer: the document signals a bore ties to the
// toolbox by their signatures, and the slot the toolbox drives.
class FakeBore : public QObject {
    Q_OBJECT
public:
    // Counts updateDrillString calls, that is, each updatePlan the toolbox emits once tieLikeABore
    // has run.
    int rebuilt = 0;
signals:
    // The signatures must match the strings in tieLikeABore; getElevation and checkTopo carry
    // out-parameters that whoever answers on the toolbox side fills during the direct call.
    void getElevation(double away, double &elevation);
    void getPlanParameter(TLessData &pipe);
    void checkTopo(double away, bool *covered);
    void refreshMap(double away, double lateral, double elevation);
    void sendMessage(QString text);
    void sendError(QString text);
public slots:
    void updateDrillString() { ++rebuilt; }
};

// String-based connects allow signal-to-signal links with reference and pointer parameters: the
// bore's requests go on to toolbox signals, refreshMap becomes panTo, checkTopo goes to a toolbox
// slot, and updatePlan comes back to the bore's slot. Each connect is checked, so a changed
// signature is reported.
void tieLikeABore(FakeBore *bore, QObject *toolbox)
{
    QVERIFY(QObject::connect(bore, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &))));
    QVERIFY(QObject::connect(bore, SIGNAL(getPlanParameter(TLessData &)), toolbox, SIGNAL(getPlanParameter(TLessData &))));
    QVERIFY(QObject::connect(bore, SIGNAL(refreshMap(double, double, double)), toolbox, SIGNAL(panTo(double, double, double))));
    QVERIFY(QObject::connect(bore, SIGNAL(sendMessage(QString)), toolbox, SIGNAL(sendMessage(QString))));
    QVERIFY(QObject::connect(bore, SIGNAL(sendError(QString)), toolbox, SIGNAL(sendError(QString))));
    QVERIFY(QObject::connect(toolbox, SIGNAL(updatePlan()), bore, SLOT(updateDrillString())));
    QVERIFY(QObject::connect(bore, SIGNAL(checkTopo(double, bool *)), toolbox, SLOT(checkTopo(double, bool *))));
}

// A "TOPO" record with the given points (away, lateral, elevation).
QByteArray topoRecord(const QList<std::array<double, 3>> &points, int bearing = 0)
{
    // Writes the record in the order the topography layer reads it: tag, record version, the title
    // "Ground", a zero, the bearing, the point count, then each point. That title is why a loaded
    // ground row is named "Ground" and not "Topography".
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Topo << TopoDoc::RecordVersion << QStringLiteral("Ground") << qint32(0) << qint32(bearing)
          << qint32(points.size());
        for (const auto &p : points)
            TopoData(p[0], p[1], p[2]).write(s);
    });
}

// Loads one layer on its own; the stream version is fixed to Qt_2_1 so strings and doubles are
// read in that layout.
bool loadInto(VakInterface *layer, const QByteArray &bytes)
{
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_2_1);
    return layer->load(s);
}

// Serves both as the output of a round trip and as a snapshot proving that a refused load or a
// declined removal left the job unchanged.
QByteArray saved(VakToolbox &tb)
{
    return VakTest::streamBytes([&](QDataStream &s) { tb.save(s); });
}

// Loads a whole list into an existing toolbox, read with the same stream version as loadInto.
bool loadList(VakToolbox &tb, const QByteArray &bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QDataStream s(&buf);
    s.setVersion(QDataStream::Qt_2_1);
    return tb.load(s);
}

// Names in the order layerItems returns them, which the tests compare as the tree's sorted order.
QStringList rowNames(VakToolbox &tb)
{
    QStringList names;
    for (VakLayerItem *item : tb.layerItems())
        names << item->getName();
    return names;
}

// Keeps only the lines that begin with prefix, so a drawing test can ignore any other calls logged
// during the same paint.
QStringList logged(const QString &prefix)
{
    QStringList out;
    for (const QString &line : callLog)
        if (line.startsWith(prefix))
            out << line;
    return out;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the case of
// the same name, and init runs before every case and every row.
class TstVakToolbox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each data row too, so calls logged by an earlier row never leak into the next
    // comparison.
    void init() { callLog.clear(); }

    void newToolboxHoldsTopographyAndPlan();
    void layersFollowCaseSensitiveNameOrder();
    void layerListRecordIsPinned();
    void layerListRoundTripsByteForByte();
    void refusedListLeavesJobAsItWas_data();
    void refusedListLeavesJobAsItWas();
    void missingTopographyOrPlanIsCreated();
    void extentsUnite();
    void jobExtentLeavesOutEmptyLayers_data();
    void jobExtentLeavesOutEmptyLayers();
    void editsReachCurrentLayer_data();
    void editsReachCurrentLayer();
    void withoutCurrentLayer();
    void deleteItemAsksFirst();
    void removeLayer_data();
    void removeLayer();
    void addLayer_data();
    void addLayer();
    void popupMenu();
    void relaysReachNeighbours();
    void groundChangeReachesPlanAndBores();
    void zoomAndPan();
    void reportWindowAndPrintedReport();
    void lowestPointOfSurroundings();
    void everyKindRoundTripsAndDraws_data();
    void everyKindRoundTripsAndDraws();

private:
    // Created once in initTestCase; the report test writes its PDF files into it.
    std::unique_ptr<VakTest::WorkDir> work;
};

// The factory registration of FakeLayer lasts for the whole run, so every case can load list
// records carrying FakeCode.
void TstVakToolbox::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    VakLayerFactory::registerKind(FakeCode, [](QTreeWidget *list) { return new FakeLayer(list); });
}

// A fresh toolbox already holds both fixed rows, shows the topography as current and starts at
// zoom scale 100.
void TstVakToolbox::newToolboxHoldsTopographyAndPlan()
{
    VakToolbox tb;
    QCOMPARE(rowNames(tb), (QStringList{"Plan", "Topography"}));
    QVERIFY(tb.topoLayerItem());
    QVERIFY(tb.planLayerItem());
    QCOMPARE(tb.listLayer->currentItem(), static_cast<QTreeWidgetItem *>(tb.topoLayerItem()));
    QCOMPARE(tb.currentLayer(), static_cast<VakInterface *>(tb.topoLayerItem()));
    QCOMPARE(tb.zoomScale(), 100);
}

// Sorting is case-sensitive, so capitals come before lower case: "A" < "Plan" < "Topography" < "a"
// < "b".
void TstVakToolbox::layersFollowCaseSensitiveNameOrder()
{
    VakToolbox tb;
    new FakeLayer(tb.listLayer, "b");
    new FakeLayer(tb.listLayer, "A");
    auto *a = new FakeLayer(tb.listLayer, "a");
    QCOMPARE(rowNames(tb), (QStringList{"A", "Plan", "Topography", "a", "b"}));

    // Drawing, printing and the DXF walk the same order; the current layer's
    // marks come last.
    tb.listLayer->setCurrentItem(a);
    // The fixed rows log nothing, so only the fakes appear in the log; the current layer "a" draws
    // its selection after every layer has drawn its base.
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    tb.drawBase(&p, nullptr);
    QCOMPARE(logged("draw"), (QStringList{"drawBase A", "drawBase a", "drawBase b", "drawBaseSelection a"}));
    callLog.clear();
    // Printing walks the same order but draws no selection marks.
    tb.printProfile(&p, nullptr);
    QCOMPARE(callLog, (QStringList{"printProfile A", "printProfile a", "printProfile b"}));
    p.end();
    QString dxf;
    QTextStream ts(&dxf);
    // The empty topography and plan add nothing to this text; each fake line ends with 42, the
    // value of FakeCode.
    tb.saveDXF(ts);
    ts.flush();
    QCOMPARE(dxf, QStringLiteral("A 42\na 42\nb 42\n"));

    // A renamed layer moves to its new place.
    a->rename("Z");
    QCOMPARE(rowNames(tb), (QStringList{"A", "Plan", "Topography", "Z", "b"}));
}

// Pins the saved list: a row count, then each row's record. Only the fake's record is written out
// literally. The plan and topography bodies are taken from their own save and follow their own
// four-byte words, and the startsWith checks pin only their opening bytes.
void TstVakToolbox::layerListRecordIsPinned()
{
    VakToolbox tb;
    auto *f = new FakeLayer(tb.listLayer, "F");
    // Gives the six doubles 0, 0.5, 1, 1.5, 2 and 2.5 that appear in the literal record.
    for (int i = 0; i < 6; ++i)
        f->box[i] = 0.5 * i;
    const QByteArray bytes = saved(tb);
    const QByteArray planBytes = VakTest::streamBytes([&](QDataStream &s) { tb.planLayerItem()->save(s); });
    const QByteArray topoBytes = VakTest::streamBytes([&](QDataStream &s) { tb.topoLayerItem()->save(s); });
    const QByteArray expected = VakTest::hex("00 00 00 03  00 00 00 2a") // count 3; "F" < "Plan" < "Topography"
        + VakTest::hex("00 00 00 08 00 46 00 41 00 4b 00 45  00 00 00 02 00 46"
                       "00 00 00 00 00 00 00 00  3f e0 00 00 00 00 00 00  3f f0 00 00 00 00 00 00"
                       "3f f8 00 00 00 00 00 00  40 00 00 00 00 00 00 00  40 04 00 00 00 00 00 00")
        + VakTest::hex("ff ff ff fd") + planBytes + VakTest::hex("ff ff ff fe") + topoBytes;
    QCOMPARE(VakTest::toHex(bytes), VakTest::toHex(expected));
    QVERIFY(planBytes.startsWith(VakTest::hex("00 00 00 08 00 50 00 4c 00 41 00 4e")));
    QVERIFY(topoBytes.startsWith(VakTest::hex("00 00 00 08 00 54 00 4f 00 50 00 4f")));
}

// The first job has a ground record with bearing 45, two plan points and the fakes "b" and "B".
// Loading its bytes into a second toolbox must replace that toolbox's rows and then save to
// identical bytes.
void TstVakToolbox::layerListRoundTripsByteForByte()
{
    VakToolbox first;
    QVERIFY(loadInto(first.topoLayerItem(), topoRecord({{0, 0, 100}, {50, 1, 98}, {100, -1, 96}}, 45)));
    QVERIFY(first.planLayerItem()->addPoint(false, 10, 0, 90));
    QVERIFY(first.planLayerItem()->addPoint(false, 80, 0, 91));
    new FakeLayer(first.listLayer, "b");
    new FakeLayer(first.listLayer, "B");
    const QByteArray bytes = saved(first);

    VakToolbox second;
    // The spies are attached before the load: a load emits updateTopo exactly once and updateMap
    // at least once.
    QSignalSpy topo(&second, &VakToolbox::updateTopo);
    QSignalSpy map(&second, &VakToolbox::updateMap);
    QVERIFY(loadList(second, bytes));
    QCOMPARE(saved(second), bytes);
    QCOMPARE(rowNames(second), (QStringList{"B", "Ground", "Plan", "b"}));
    QCOMPARE(second.topoLayerItem()->count(), 3);
    QCOMPARE(second.planLayerItem()->pointCount(), 2);
    QCOMPARE(second.currentLayer(), static_cast<VakInterface *>(second.topoLayerItem()));
    QCOMPARE(topo.count(), 1);
    QVERIFY(map.count() >= 1);
    // The loaded layers answer the toolbox's questions.
    int bearing = 0;
    // The loaded topography answers the toolbox's getBearing signal, which shows that the new row
    // was wired up during the load.
    emit second.getBearing(bearing);
    QCOMPARE(bearing, 45);
}

using Bytes = std::function<QByteArray()>;
// Declaring the type lets QTest data columns carry generators that build each row's bytes when the
// case runs.
Q_DECLARE_METATYPE(Bytes)

void TstVakToolbox::refusedListLeavesJobAsItWas_data()
{
    // Each row is a list the toolbox must refuse. fake(tag) writes FakeCode, the tag, the title
    // "x" and the doubles 0 to 5, while count and code each write a single qint32.
    QTest::addColumn<Bytes>("list");
    const auto fake = [](const char *tag) {
        return VakTest::streamBytes([&](QDataStream &s) {
            s << qint32(FakeCode) << QString::fromLatin1(tag) << QStringLiteral("x");
            for (int i = 0; i < 6; ++i)
                s << double(i);
        });
    };
    const auto count = [](qint32 n) { return VakTest::streamBytes([&](QDataStream &s) { s << n; }); };
    const auto code = count;
    // The second record carries code 11 in place of FakeCode; mid(4) drops the four-byte code that
    // fake() starts with.
    QTest::newRow("unknown type code") << Bytes([=] { return count(2) + fake("FAKE") + code(11) + fake("FAKE").mid(4); });
    // Two good records, then one tagged "TEXT" that FakeLayer::load refuses.
    QTest::newRow("third record refused") << Bytes([=] { return count(3) + fake("FAKE") + fake("FAKE") + fake("TEXT"); });
    // left(20) cuts the second record off inside its data.
    QTest::newRow("stream breaks off") << Bytes([=] { return count(2) + fake("FAKE") + fake("FAKE").left(20); });
    // The count promises more records than follow, once moderately and once at the largest qint32.
    QTest::newRow("count beyond the stream") << Bytes([=] { return count(1000) + fake("FAKE"); });
    QTest::newRow("huge count") << Bytes([=] { return count(0x7fffffff) + fake("FAKE"); });
    QTest::newRow("negative count") << Bytes([=] { return count(-1); });
    QTest::newRow("empty stream") << Bytes([] { return QByteArray(); });
    // Each topography record is valid alone, but a list holding two of them is refused.
    QTest::newRow("two topographies") << Bytes([=] {
        return count(2) + code(VakLayerCode::Topo) + topoRecord({{0, 0, 1}}) + code(VakLayerCode::Topo)
            + topoRecord({{0, 0, 2}});
    });
}

// The job before the load has a two-point ground and one fake. A refused load must keep its saved
// bytes, the same topography and plan objects, its row names and its ground answers, and must emit
// no updateTopo. At away 10 the old ground still gives elevation 6.
void TstVakToolbox::refusedListLeavesJobAsItWas()
{
    QFETCH(Bytes, list);
    VakToolbox tb;
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 5}, {10, 0, 6}})));
    new FakeLayer(tb.listLayer, "kept");
    TopoLayerItem *topo = tb.topoLayerItem();
    PlanLayerItem *plan = tb.planLayerItem();
    const QByteArray before = saved(tb);
    QSignalSpy topoSignals(&tb, &VakToolbox::updateTopo);

    QVERIFY(!loadList(tb, list()));
    QCOMPARE(saved(tb), before);
    QCOMPARE(tb.topoLayerItem(), topo);
    QCOMPARE(tb.planLayerItem(), plan);
    QCOMPARE(rowNames(tb), (QStringList{"Ground", "Plan", "kept"}));
    QCOMPARE(topoSignals.count(), 0);
    double e = 0;
    emit tb.getElevation(10, e);
    QCOMPARE(e, 6.0);
}

// A list holding only a fake record replaces every starting row, as the QPointer to the old
// topography shows. The toolbox then adds an empty topography and plan, and that empty ground
// answers elevation 0 at away 3.
void TstVakToolbox::missingTopographyOrPlanIsCreated()
{
    VakToolbox tb;
    const QByteArray onlyFake = VakTest::streamBytes([](QDataStream &s) {
        s << qint32(1) << qint32(FakeCode) << QStringLiteral("FAKE") << QStringLiteral("only");
        for (int i = 0; i < 6; ++i)
            s << double(i);
    });
    QPointer<TopoLayerItem> oldTopo = tb.topoLayerItem();
    QVERIFY(loadList(tb, onlyFake));
    QVERIFY(!oldTopo); // the rows the toolbox started with are gone
    QVERIFY(tb.topoLayerItem());
    QVERIFY(tb.planLayerItem());
    QCOMPARE(rowNames(tb), (QStringList{"Plan", "Topography", "only"}));
    QCOMPARE(tb.listLayer->topLevelItemCount(), 3);
    // The new layers answer.
    double e = -1;
    emit tb.getElevation(3, e);
    QCOMPARE(e, 0.0);

    // An empty list: both layers again.
    QVERIFY(loadList(tb, VakTest::hex("00 00 00 00")));
    QCOMPARE(rowNames(tb), (QStringList{"Plan", "Topography"}));
}

void TstVakToolbox::extentsUnite()
{
    VakToolbox tb;
    double v[6] = {99, 99, 99, 99, 99, 99};
    // The empty topography and plan offer stand-ins round the origin (-10..10);
    // a layer with data makes the union alone.
    auto *pic = new FakeLayer(tb.listLayer, "pic");
    pic->box[0] = -20, pic->box[1] = -5, pic->box[2] = 103, pic->box[3] = 200, pic->box[4] = 5, pic->box[5] = 97;
    // pic is the only layer holding data, so the union is exactly its box.
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(v[i], pic->box[i]);

    // A second layer with data: the smaller minima and larger maxima of both.
    auto *wide = new FakeLayer(tb.listLayer, "wide");
    wide->box[0] = -3, wide->box[1] = -40, wide->box[2] = 90, wide->box[3] = 50, wide->box[4] = 1, wide->box[5] = 99;
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(v[0], -20.0);
    QCOMPARE(v[1], -40.0);
    QCOMPARE(v[2], 90.0);
    QCOMPARE(v[3], 200.0);
    QCOMPARE(v[4], 5.0);
    QCOMPARE(v[5], 99.0);

    // Strict extents skip layers without data.
    QVERIFY(tb.getStrictMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]));
    QCOMPARE(v[0], -20.0);
    QCOMPARE(v[5], 99.0);

    // No layer holds data: the union of every layer's extent, the stand-ins
    // of the empty topography and plan included.
    pic->hasData = wide->hasData = false;
    // The expected union is built from the fixed rows' own extents, so the check holds whatever
    // values those rows report.
    double t[6];
    tb.topoLayerItem()->getExtent(t[0], t[1], t[2], t[3], t[4], t[5]);
    double pl[6];
    tb.planLayerItem()->getExtent(pl[0], pl[1], pl[2], pl[3], pl[4], pl[5]);
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(v[i], std::min({t[i], pl[i], pic->box[i], wide->box[i]}));
        QCOMPARE(v[i + 3], std::max({t[i + 3], pl[i + 3], pic->box[i + 3], wide->box[i + 3]}));
    }
    QCOMPARE(v[0], -20.0);
    QCOMPARE(v[2], 10.0);    // the stand-ins' elevation minimum
    QCOMPARE(v[5], 99.0);
    // The strict form returns false and sets all six outputs to zero when no layer holds data.
    QVERIFY(!tb.getStrictMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]));
    for (double x : v)
        QCOMPARE(x, 0.0);

    // The current layer's extent alone.
    tb.listLayer->setCurrentItem(pic);
    // getExtent reads only the current layer, so the maximum away is pic's 200.
    tb.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(v[3], 200.0);

    // No layers at all: zeros.
    tb.listLayer->clear();
    for (double &x : v)
        x = 99;
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (double x : v)
        QCOMPARE(x, 0.0);
}

void TstVakToolbox::jobExtentLeavesOutEmptyLayers_data()
{
    // A layer of each kind added to a surveyed job, holding nothing; and a
    // bore added to a planned job, whose predicted pipes are data.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("planned");
    QTest::addColumn<bool>("surveyed");
    QTest::addColumn<bool>("onePipe");   // a located pipe recorded in the bore or backream
    VakToolbox registers; // enters the program's kinds
    // Only codes 0 to 20 with a registered kind become rows, so FakeCode 42 is never among them.
    for (int code = 0; code <= 20; ++code)
        if (VakLayerFactory::hasKind(code))
            QTest::addRow("empty, code %d", code) << code << false << true << false;
    QTest::newRow("bore following the plan") << int(VakLayerCode::Bore) << true << true << false;
    QTest::newRow("backream in a planned job") << int(VakLayerCode::Ream) << true << true << false;
    // Alone with data: the union is its extent, the empty survey and plan left out.
    QTest::newRow("backream with a located pipe") << int(VakLayerCode::Ream) << false << false << true;
    QTest::newRow("nothing holds data: every layer") << int(VakLayerCode::Ream) << false << false << false;
}

// Each row builds the job, adds one layer of its kind through the factory and wires it to the
// toolbox. The expected union is then computed here from the layers holding data, or from all
// three layers when none does.
void TstVakToolbox::jobExtentLeavesOutEmptyLayers()
{
    QFETCH(int, code);
    QFETCH(bool, planned);
    QFETCH(bool, surveyed);
    QFETCH(bool, onePipe);
    VakToolbox tb;
    if (surveyed)
        QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 100}, {40, 2, 101.6}, {80, -1, 99.8}})));
    if (planned) {
        PlanLayerItem *plan = tb.planLayerItem();
        QVERIFY(plan->addPoint(false, 0, 0, 100));
        QVERIFY(plan->addPoint(false, 15, 0, 97));
        QVERIFY(plan->addPoint(false, 60, 0, 97));
        QVERIFY(plan->addPoint(false, 78, 0, 100));
    }
    VakLayerFactory factory;
    VakLayerItem *item = factory.createLayer(tb.listLayer, code);
    QVERIFY(item);
    item->initConnections(&tb);
    // What the properties dialog's OK does to a bore or backream: its shown
    // list is built (a backream's holds its origin pipe).
    auto *added = dynamic_cast<VakInterface *>(item);
    QVERIFY(added);
    if (onePipe) {
        // A pass with one located pipe at away 30.
        QVERIFY(loadInto(added, VakTest::streamBytes([&](QDataStream &s) {
            s << (code == VakLayerCode::Ream ? VakTags::Ream : VakTags::Bore) << 3.0 << QStringLiteral("Pass")
              << qint32(0) << qint32(100) << qint32(3000) << qint32(30000) << qint32(0) << qint32(1) << qint32(1);
            for (int c = 0; c < 13; ++c)
                s << qint32(1);
            ReamPipe pipe;
            pipe.setAway(30);
            pipe.setChained(false);
            pipe.setLengthMm(3000);
            s << qint32(1);
            pipe.write(s);
            s << qint32(0);
        })));
    }
    // For pipe layers this builds the shown list; in a planned job that is what gives a bore its
    // predicted pipes.
    if (auto *pipes = dynamic_cast<PipeLayerDoc *>(item))
        pipes->updateDrillString();
    // A bore that follows a plan holds data; a backream in a planned job holds data only through a
    // located pipe.
    const bool withData = (planned && code == VakLayerCode::Bore) || onePipe;
    QCOMPARE(added->holdsData(), withData);

    // The expected union: the layers with data, or every layer when none has.
    QList<VakInterface *> taken;
    if (surveyed)
        taken << tb.topoLayerItem();
    if (planned)
        taken << tb.planLayerItem();
    if (withData)
        taken << added;
    if (taken.isEmpty())
        taken << tb.topoLayerItem() << tb.planLayerItem() << added;
    double want[6];
    bool first = true;
    for (VakInterface *layer : taken) {
        double b[6];
        layer->getExtent(b[0], b[1], b[2], b[3], b[4], b[5]);
        for (int i = 0; i < 3; ++i) {
            want[i] = first ? b[i] : std::min(want[i], b[i]);
            want[i + 3] = first ? b[i + 3] : std::max(want[i + 3], b[i + 3]);
        }
        first = false;
    }
    double v[6];
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(v[i], want[i]);
    if (surveyed) {
        // The job's middle elevation, not pulled down towards 0.
        QVERIFY2((v[2] + v[5]) / 2 > 95, qPrintable(QString::number((v[2] + v[5]) / 2)));
    }
}

using Op = std::function<bool(VakToolbox &)>;
Q_DECLARE_METATYPE(Op)

void TstVakToolbox::editsReachCurrentLayer_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("autoSaves");
    QTest::addColumn<bool>("result");

    struct Row {
        const char *name;
        Op op;
        QString call;
        int savesOnHit;  // snapshots when the layer answers true
        int savesOnMiss; // ... and when it answers false
    };
    // savesOnHit and savesOnMiss count the autoSave snapshots. Selection snapshots only when the
    // layer accepts; add, editItem, import, export and editLayer always snapshot; edit and move of
    // base or profile, and the can... queries, never do. The can... rows expect no log line
    // because FakeLayer does not log them.
    const QList<Row> rows = {
        {"addItemAt", [](VakToolbox &t) { return t.addItemAt(1, 2, 3); }, "addItemAt 1 2 3", 1, 1},
        {"addItem", [](VakToolbox &t) { return t.addItem(); }, "addItem", 1, 1},
        {"selectBase", [](VakToolbox &t) { return t.selectBase(4, 5); }, "selectBase 4 5", 1, 0},
        {"selectProfile", [](VakToolbox &t) { return t.selectProfile(4, 6); }, "selectProfile 4 6", 1, 0},
        {"editItem", [](VakToolbox &t) { return t.editItem(); }, "editItem", 1, 1},
        {"editBase", [](VakToolbox &t) { return t.editBase(1, 1); }, "editBase 1 1", 0, 0},
        {"editProfile", [](VakToolbox &t) { return t.editProfile(1, 2); }, "editProfile 1 2", 0, 0},
        {"moveBase", [](VakToolbox &t) { return t.moveBase(3, 1); }, "moveBase 3 1", 0, 0},
        {"moveProfile", [](VakToolbox &t) { return t.moveProfile(3, 2); }, "moveProfile 3 2", 0, 0},
        {"canImport", [](VakToolbox &t) { return t.canImport(); }, "", 0, 0},
        {"canExport", [](VakToolbox &t) { return t.canExport(); }, "", 0, 0},
        {"importData", [](VakToolbox &t) { return t.importData(), true; }, "import", 1, 1},
        {"exportData", [](VakToolbox &t) { return t.exportData(), true; }, "export", 1, 1},
        {"editLayer", [](VakToolbox &t) { return t.editLayer(), true; }, "properties", 1, 1},
    };
    for (const Row &r : rows) {
        // These operations return nothing, so their lambdas yield true even on a miss.
        const bool always = QByteArray(r.name).endsWith("Data") || QByteArray(r.name) == "editLayer";
        QTest::addRow("%s hit", r.name) << r.op << true << r.call << r.savesOnHit << true;
        QTest::addRow("%s miss", r.name) << r.op << false << r.call << r.savesOnMiss << always;
    }
}

// Two fakes give opposite answers and only target is current, so a call sent to the wrong layer
// would both change the result and show up in the log.
void TstVakToolbox::editsReachCurrentLayer()
{
    QFETCH(Op, op);
    QFETCH(bool, answer);
    QFETCH(QString, call);
    QFETCH(int, autoSaves);
    QFETCH(bool, result);

    VakToolbox tb;
    auto *other = new FakeLayer(tb.listLayer, "other");
    auto *target = new FakeLayer(tb.listLayer, "target");
    other->answer = !answer;
    target->answer = answer;
    tb.listLayer->setCurrentItem(target);
    callLog.clear();
    QSignalSpy saves(&tb, &VakToolbox::autoSave);

    QCOMPARE(op(tb), result);
    if (!call.isEmpty())
        QCOMPARE(callLog, QStringList{call + " target"});
    QCOMPARE(saves.count(), autoSaves);
}

void TstVakToolbox::withoutCurrentLayer()
{
    VakToolbox tb;
    tb.listLayer->setCurrentItem(nullptr);
    QVERIFY(!tb.currentLayer());
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    QSignalSpy pans(&tb, &VakToolbox::panTo);

    // addItemAt snapshots before it finds there is no layer and then returns false; the other
    // commands return false with no snapshot and no pan.
    QVERIFY(!tb.addItemAt(1, 2, 3));
    QCOMPARE(saves.count(), 1); // the snapshot is taken all the same
    QVERIFY(!tb.addItem());
    QVERIFY(!tb.selectNext());
    QVERIFY(!tb.canImport());
    QVERIFY(!tb.deleteItem());
    QCOMPARE(saves.count(), 1);
    QCOMPARE(pans.count(), 0);

    // Forbidden cursor; with a layer, the layer's own.
    QCursor seen;
    int cursors = 0;
    // setMouseCursor passes a reference, so the lambda copies the cursor to check its shape after
    // the signal returns.
    connect(&tb, &VakToolbox::setMouseCursor, this, [&](QCursor &c) {
        seen = c;
        ++cursors;
    });
    tb.useDrawCursor();
    QCOMPARE(seen.shape(), Qt::ForbiddenCursor);
    tb.useEraseCursor();
    QCOMPARE(seen.shape(), Qt::ForbiddenCursor);
    tb.listLayer->setCurrentItem(tb.topoLayerItem());
    tb.useDrawCursor();
    QCOMPARE(seen.shape(), tb.topoLayerItem()->getDrawCursor().shape());
    tb.useMoveCursor();
    QCOMPARE(seen.shape(), tb.topoLayerItem()->getMoveCursor().shape());
    // One emission for each of the four use...Cursor calls, whether or not a layer was current.
    QCOMPARE(cursors, 4);

    // Next on a layer that cannot move still centres on its current item.
    auto *f = new FakeLayer(tb.listLayer, "f");
    f->answer = false;
    tb.listLayer->setCurrentItem(f);
    QVERIFY(!tb.selectPrev());
    QCOMPARE(pans.count(), 1);
    QCOMPARE(pans.at(0).at(0).toDouble(), 7.0);
    QCOMPARE(pans.at(0).at(2).toDouble(), 9.0);

    // A printed report without a layer prints nothing.
    tb.listLayer->setCurrentItem(nullptr);
    // printReport returns the next page number; with no current layer nothing is printed and the 3
    // passed in comes back unchanged.
    QCOMPARE(tb.printReport(nullptr, 3), 3);
}

// The toolbox asks before it deletes. With No there is no snapshot and the layer is never called;
// with Yes there is one snapshot and then the layer's deleteItem. The asker records the caption
// and text exactly.
void TstVakToolbox::deleteItemAsksFirst()
{
    VakToolbox tb;
    auto *f = new FakeLayer(tb.listLayer, "f");
    tb.listLayer->setCurrentItem(f);
    VakTest::ScriptedAsker asker;
    asker.answer(QMessageBox::No);
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    callLog.clear();
    QVERIFY(!tb.deleteItem());
    QCOMPARE(asker.log, QStringList{"ask: Confirm Deletion: Do you wish to remove this item and delete it's data?"});
    QCOMPARE(saves.count(), 0);
    QVERIFY(callLog.isEmpty());
    asker.answer(QMessageBox::Yes);
    QVERIFY(tb.deleteItem());
    QCOMPARE(saves.count(), 1);
    QCOMPARE(callLog, QStringList{"deleteItem f"});
}

void TstVakToolbox::removeLayer_data()
{
    QTest::addColumn<int>("which"); // 0 plan, 1 topography, 2 other
    QTest::addColumn<bool>("yes");
    QTest::newRow("plan yes") << 0 << true;
    QTest::newRow("plan no") << 0 << false;
    QTest::newRow("topography yes") << 1 << true;
    QTest::newRow("topography no") << 1 << false;
    QTest::newRow("other yes") << 2 << true;
    QTest::newRow("other no") << 2 << false;
}

// Whatever the answer, removeLayer snapshots once and updates the map. A fixed row is asked about
// its points and is replaced by an empty row of the same kind, so three rows remain; any other
// layer is asked about itself and removed, leaving two.
void TstVakToolbox::removeLayer()
{
    QFETCH(int, which);
    QFETCH(bool, yes);
    VakToolbox tb;
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 5}})));
    QVERIFY(tb.planLayerItem()->addPoint(false, 1, 0, 2));
    auto *other = new FakeLayer(tb.listLayer, "other");
    QPointer<TopoLayerItem> topo = tb.topoLayerItem();
    QPointer<PlanLayerItem> plan = tb.planLayerItem();
    QTreeWidgetItem *row = which == 0 ? static_cast<QTreeWidgetItem *>(plan.data())
        : which == 1                  ? static_cast<QTreeWidgetItem *>(topo.data())
                                      : static_cast<QTreeWidgetItem *>(other);
    tb.listLayer->setCurrentItem(row);
    VakTest::ScriptedAsker asker;
    asker.answer(yes ? QMessageBox::Yes : QMessageBox::No);
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    QSignalSpy maps(&tb, &VakToolbox::updateMap);
    const QByteArray before = saved(tb);
    tb.removeLayer();

    QCOMPARE(saves.count(), 1);
    QVERIFY(maps.count() >= 1);
    // The ground row is captioned "Ground" because its title comes from the loaded record.
    const QString caption = which == 0 ? QString("Plan") : which == 1 ? QString("Ground") : QString("other");
    const QString text = which == 2 ? QString("Do you wish to remove this layer and delete it's data?")
                                    : QString("Do you wish to remove all data points?");
    QCOMPARE(asker.log, QStringList{"ask: " + caption + ": " + text});
    // Declining leaves the saved list byte for byte as it was.
    if (!yes) {
        QCOMPARE(saved(tb), before);
        return;
    }
    QCOMPARE(tb.listLayer->topLevelItemCount(), which == 2 ? 2 : 3);
    QVERIFY(tb.topoLayerItem() && tb.planLayerItem());
    if (which == 0) {
        QVERIFY(!plan);
        QCOMPARE(tb.planLayerItem()->pointCount(), 0);
        // After the plan is removed, its empty replacement becomes the current layer.
        QCOMPARE(tb.currentLayer(), static_cast<VakInterface *>(tb.planLayerItem()));
    } else if (which == 1) {
        QVERIFY(!topo);
        QCOMPARE(tb.topoLayerItem()->count(), 0);
        // The replacement answers the ground questions.
        double e = -1;
        emit tb.getElevation(0, e);
        QCOMPARE(e, 0.0);
    } else {
        QCOMPARE(rowNames(tb), (QStringList{"Ground", "Plan"}));
    }
}

void TstVakToolbox::addLayer_data()
{
    // The new-layer dialog offers the text-note row; its kind stands in for
    // the made-up one (or has no class at all).
    QTest::addColumn<bool>("kindChosen");   // OK in the new-layer dialog, else Cancel
    QTest::addColumn<bool>("hasClass");
    QTest::addColumn<bool>("accepted");     // the new layer's properties
    QTest::addColumn<int>("rows");
    // Three rows only when a kind is chosen, its class exists and its properties are accepted;
    // otherwise the job is back to the two fixed rows.
    QTest::newRow("accepted") << true << true << true << 3;
    QTest::newRow("properties cancelled") << true << true << false << 2;
    QTest::newRow("kind cancelled") << false << true << true << 2;
    QTest::newRow("kind without class") << true << false << true << 2;
}

void TstVakToolbox::addLayer()
{
    QFETCH(bool, kindChosen);
    QFETCH(bool, hasClass);
    QFETCH(bool, accepted);
    QFETCH(int, rows);
    VakToolbox tb;
    // Re-registers the program's kinds when the case ends, so that the Text kind replaced or
    // removed here, and the lambda holding a reference to this case's locals, do not reach later
    // cases.
    VakTest::AtScopeEnd restore([] { VakLayerKinds::registerAll(); });
    if (hasClass) {
        VakLayerFactory::registerKind(VakLayerCode::Text, [&](QTreeWidget *list) {
            auto *f = new FakeLayer(list, "new");
            f->propertiesAccepted = accepted;
            return f;
        });
    } else {
        VakLayerFactory::unregisterKind(VakLayerCode::Text);
    }
    VakTest::ScriptedAsker asker;
    // The scripted dialog selects the Text row, using its code as the row index, then clicks OK or
    // Cancel and returns the dialog's result.
    asker.dialog<VakNewLayer>([&](VakNewLayer &d) {
        d.lstLayerTypes->setCurrentRow(VakLayerCode::Text);
        (kindChosen ? d.buttonOk : d.buttonCancel)->click();
        return d.result();
    });
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    tb.addLayer();
    // One snapshot for every outcome, cancelled ones included.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(tb.listLayer->topLevelItemCount(), rows);
    if (rows == 3) {
        // The new layer is wired before its properties dialog opens, and the new row becomes
        // current.
        QCOMPARE(callLog, (QStringList{"connect new", "properties new"}));
        QCOMPARE(tb.listLayer->currentItem()->text(0), QString("new"));
    }
}

void TstVakToolbox::popupMenu()
{
    VakToolbox tb;
    auto *f = new FakeLayer(tb.listLayer, "E");
    // The row's own menu: closed without a choice, then each entry.
    VakTest::ScriptedAsker asker;
    // Popup answers are taken in order: the first press closes the menu with no choice, the second
    // picks Add Item and the third picks Properties.
    asker.popupEntry(QString()).popupEntry("Add Item").popupEntry("Properties");
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    QSignalSpy maps(&tb, &VakToolbox::updateMap);
    callLog.clear();
    tb.rightPressedHandler(f, QPoint(), 0);
    // Closing the menu with no choice neither snapshots nor redraws.
    QCOMPARE(saves.count() + maps.count(), 0);
    tb.rightPressedHandler(f, QPoint(), 0);
    tb.rightPressedHandler(f, QPoint(), 0);
    QCOMPARE(callLog, (QStringList{"addItem E", "properties E"}));
    QCOMPARE(saves.count(), 2);
    QCOMPARE(maps.count(), 2);
    tb.dblClickHandler(f);
    QCOMPARE(callLog.last(), QString("properties E"));
    QCOMPARE(saves.count(), 3);
    // A right press on no row does nothing.
    tb.rightPressedHandler(nullptr, QPoint(), 0);
    QCOMPARE(saves.count(), 3);

    // Walking the list.
    tb.listLayer->setCurrentItem(f);
    QSignalSpy resets(&tb, &VakToolbox::resetToolbar);
    // The rows sort as "E", "Plan", "Topography"; nextLayer stops at the last row and prevLayer
    // steps back one, and each move emits resetToolbar.
    tb.nextLayer();
    QCOMPARE(tb.listLayer->currentItem()->text(0), QString("Plan"));
    tb.nextLayer();
    tb.nextLayer(); // at the last row: stays
    QCOMPARE(tb.listLayer->currentItem()->text(0), QString("Topography"));
    tb.prevLayer();
    QCOMPARE(tb.listLayer->currentItem()->text(0), QString("Plan"));
    QVERIFY(resets.count() >= 4);

    tb.toggleListLayer();
    QVERIFY(tb.listLayer->isHidden());
    tb.toggleListLayer();
    QVERIFY(!tb.listLayer->isHidden());
}

// The ground falls from 100 at away 0 to 80 at away 100, so midway it gives 90. checkTopo reports
// the ground as covered at its last point, 100, but not at 100.5. The bearing 123 comes from the
// record.
void TstVakToolbox::relaysReachNeighbours()
{
    VakToolbox tb;
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 100}, {100, 0, 80}}, 123)));
    QVERIFY(tb.planLayerItem()->addPoint(false, 10, 0, 90));
    QVERIFY(tb.planLayerItem()->addPoint(false, 60, 0, 70));
    FakeBore bore;
    tieLikeABore(&bore, &tb);

    double e = 0;
    emit bore.getElevation(50, e);
    QCOMPARE(e, 90.0);
    bool covered = false;
    emit bore.checkTopo(100, &covered);
    QVERIFY(covered);
    emit bore.checkTopo(100.5, &covered);
    QVERIFY(!covered);
    int bearing = 0;
    emit tb.getBearing(bearing);
    QCOMPARE(bearing, 123);

    // The plan answers the pipe's question: deleted alone asks for the first point.
    TLessData pipe;
    pipe.setDeleted(true);
    pipe.setModified(false);
    emit bore.getPlanParameter(pipe);
    QVERIFY(!pipe.isDeleted());
    QCOMPARE(VakRecords::awayOf(pipe), 10.0);

    QSignalSpy pans(&tb, &VakToolbox::panTo);
    QSignalSpy messages(&tb, &VakToolbox::sendMessage);
    QSignalSpy errors(&tb, &VakToolbox::sendError);
    // The bore's refreshMap, sendMessage and sendError each reach the matching toolbox signal
    // exactly once.
    emit bore.refreshMap(1, 2, 3);
    emit bore.sendMessage("m");
    emit bore.sendError("e");
    QCOMPARE(pans.count(), 1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(errors.count(), 1);

    // A plan change reaches the bores.
    QVERIFY(tb.planLayerItem()->addPoint(false, 90, 0, 70));
    QCOMPARE(bore.rebuilt, 1);
}

// The plan point at 90 under ground at 100 lies 10 deep. When the ground drops to 50, the point
// moves to 40 and the bore is rebuilt. A job loaded from the saved bytes gives the same 40.
void TstVakToolbox::groundChangeReachesPlanAndBores()
{
    VakToolbox tb;
    FakeBore bore;
    tieLikeABore(&bore, &tb);
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 100}, {100, 0, 100}})));
    // A plan point 10 m below the ground keeps its depth when the ground moves.
    QVERIFY(tb.planLayerItem()->addPoint(false, 50, 0, 90));
    const int before = bore.rebuilt;
    TopoLayerItem *ground = tb.replaceTopoLayer();
    QVERIFY(loadInto(ground, topoRecord({{0, 0, 50}, {100, 0, 50}})));
    // Emitting dataChanged after the new ground is loaded is what makes the toolbox re-derive the
    // plan and rebuild the bores.
    emit ground->dataChanged();
    QCOMPARE(VakRecords::elevationOf(*tb.planLayerItem()->pointAt(0)), 40.0);
    QVERIFY(bore.rebuilt > before);

    // A loaded job derives the plan from the loaded ground.
    VakToolbox other;
    QVERIFY(loadList(other, saved(tb)));
    QCOMPARE(VakRecords::elevationOf(*other.planLayerItem()->pointAt(0)), 40.0);
}

void TstVakToolbox::zoomAndPan()
{
    VakToolbox tb;
    QSignalSpy scales(&tb, &VakToolbox::setScale);
    tb.zoomIn();
    // Zooming in halves the scale and zooming out doubles it: 100 to 50, then twice out to 200.
    // Twelve zoom-ins from 200 end at 1, the smallest scale reached.
    QCOMPARE(scales.last().at(0).toInt(), 50);
    tb.zoomOut();
    tb.zoomOut();
    QCOMPARE(scales.last().at(0).toInt(), 200);
    for (int i = 0; i < 12; ++i)
        tb.zoomIn();
    QCOMPARE(scales.last().at(0).toInt(), 1);

    QStringList pans;
    // Records the name of each no-argument pan signal, so the list shows that each go... call
    // emits exactly its own signal, in call order.
    const auto spyOn = [&](void (VakToolbox::*sig)(), const char *name) {
        connect(&tb, sig, this, [&pans, name] { pans << name; });
    };
    spyOn(&VakToolbox::panE, "E");
    spyOn(&VakToolbox::panN, "N");
    spyOn(&VakToolbox::panNE, "NE");
    spyOn(&VakToolbox::panNW, "NW");
    spyOn(&VakToolbox::panS, "S");
    spyOn(&VakToolbox::panSE, "SE");
    spyOn(&VakToolbox::panSW, "SW");
    spyOn(&VakToolbox::panW, "W");
    tb.goE(), tb.goN(), tb.goNE(), tb.goNW(), tb.goS(), tb.goSE(), tb.goSW(), tb.goW();
    QCOMPARE(pans, (QStringList{"E", "N", "NE", "NW", "S", "SE", "SW", "W"}));

    QSignalSpy grids(&tb, &VakToolbox::setGrid);
    QSignalSpy saves(&tb, &VakToolbox::autoSave);
    // A grid size of 3 is sent as 3000 and takes one snapshot.
    tb.setGridSize(3);
    QCOMPARE(grids.last().at(0).toInt(), 3000);
    QCOMPARE(saves.count(), 1);
}

// viewLayer gets the job name through the connected lambda, builds the current layer's report and
// shows it; the scripted dialog captures the HTML.
void TstVakToolbox::reportWindowAndPrintedReport()
{
    VakToolbox tb;
    auto *f = new FakeLayer(tb.listLayer, "f");
    tb.listLayer->setCurrentItem(f);
    connect(&tb, &VakToolbox::getJobname, this, [](QString &name) { name = QStringLiteral("Main St"); });
    QString shown;
    VakTest::ScriptedAsker asker;
    asker.dialog<VakReportView>([&](VakReportView &d) {
        shown = d.html();
        return 0;
    });
    tb.viewLayer();
    QCOMPARE(shown, QString("<p>report of f for Main St</p>"));

    // A report of several pages, numbered from 3.
    const QString pdf = work->filePath("report.pdf");
    const int lines = 120;
    int next = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QString html;
        for (int i = 0; i < lines; ++i)
            html += QStringLiteral("<p>line %1</p>").arg(i);
        next = VakReportView::printHtml(&printer, html, 3);
    }
    QProcess text;
    // With -layout, pdftotext writes the text to stdout and separates pages with form feeds, which
    // the split below relies on.
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        QFAIL("pdftotext did not run: is it missing? (package poppler-utils)");
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList pages = out.split(QChar('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    QCOMPARE(next, 3 + int(pages.size()));
    QVERIFY(pages.first().contains("line 0\n"));
    QVERIFY(pages.last().contains(QStringLiteral("line %1\n").arg(lines - 1)));
    // Every line is printed once, and each page carries its number last.
    for (int i = 0; i < lines; ++i)
        QCOMPARE(out.count(QStringLiteral("line %1\n").arg(i)), 1);
    // The last line of each page is its number, counting up from 3.
    for (int k = 0; k < pages.size(); ++k)
        QCOMPARE(pages[k].trimmed().split('\n').last().trimmed(), QString::number(3 + k));

    // The toolbox prints the current layer's report.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(work->filePath("short.pdf"));
    // A one-page report that starts at page 7 returns 8.
    QCOMPARE(tb.printReport(&printer, 7), 8);
}

void TstVakToolbox::lowestPointOfSurroundings()
{
    VakToolbox tb;
    double a = -1, l = -1, e = -1;
    // With no plan there is no lowest point, and the outputs keep their values.
    QVERIFY(!tb.getLowestPoint(a, l, e)); // no plan
    QCOMPARE(a, -1.0);
    QVERIFY(loadInto(tb.topoLayerItem(), topoRecord({{0, 0, 10}, {30, 0, 8}, {100, 0, 10}})));
    QVERIFY(tb.planLayerItem()->addPoint(false, 10, 0, 5));
    QVERIFY(tb.planLayerItem()->addPoint(false, 90, 0, 5));
    // Only points between the plan's ends count: "A" comes first but lies
    // beyond the exit, "c" is lower but lies beyond it too; the ground's
    // lowest point inside the plan is taken.
    auto *first = new FakeLayer(tb.listLayer, "A");
    first->box[0] = 200, first->box[1] = 1, first->box[2] = 9;
    auto *outside = new FakeLayer(tb.listLayer, "c");
    outside->box[0] = 95, outside->box[1] = 0, outside->box[2] = -50;
    QVERIFY(tb.getLowestPoint(a, l, e));
    QCOMPARE(a, 30.0);
    QCOMPARE(e, 8.0);

    // Nothing inside the plan: no lowest point at all.
    QVERIFY(loadInto(tb.replaceTopoLayer(), topoRecord({{95, 0, 1}})));
    a = l = e = -1;
    QVERIFY(!tb.getLowestPoint(a, l, e));
    QCOMPARE(a, -1.0);
}

void TstVakToolbox::everyKindRoundTripsAndDraws_data()
{
    // Every kind the program knows, as the factory's table has it: a kind
    // added to the table is checked here without a change to this test.
    QTest::addColumn<int>("code");
    VakToolbox registers; // enters the program's kinds
    // Codes run from Plan to 20, leaving out Ask; a code counts only when the factory has a kind
    // registered for it.
    for (int code = VakLayerCode::Plan; code <= 20; ++code)
        if (code != VakLayerCode::Ask && VakLayerFactory::hasKind(code))
            QTest::addRow("code %d", code) << code;
}

void TstVakToolbox::everyKindRoundTripsAndDraws()
{
    QFETCH(int, code);
    VakToolbox tb;
    VakLayerFactory factory;
    // The topography and plan already exist in a fresh toolbox; any other kind is added and made
    // current so that its selection marks are drawn too.
    if (code != VakLayerCode::Topo && code != VakLayerCode::Plan) {
        VakLayerItem *item = factory.createLayer(tb.listLayer, code);
        QVERIFY(item);
        item->initConnections(&tb);
        tb.listLayer->setCurrentItem(item);
    }
    QCOMPARE(tb.layerItems().size(), size_t(code == VakLayerCode::Topo || code == VakLayerCode::Plan ? 2 : 3));

    // Saved and read back byte for byte, each row of its own kind again.
    const QByteArray bytes = saved(tb);
    VakToolbox other;
    QVERIFY(loadList(other, bytes));
    QCOMPARE(saved(other), bytes);
    QList<int> codes, otherCodes;
    for (VakLayerItem *i : tb.layerItems())
        codes << i->getType();
    for (VakLayerItem *i : other.layerItems())
        otherCodes << i->getType();
    QCOMPARE(otherCodes, codes);

    // Drawn in both views and printed, its marks included.
    MapWidget top, side;
    top.setModelScale(1000, 1000);
    // No pixels are checked: every kind, in both the original and the reloaded toolbox, only has
    // to draw and print in the top and side views without failing.
    for (MapWidget *canvas : {&top, &side}) {
        canvas->resize(200, 100);
        canvas->setMapScale(0.02);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        canvas->useMapXForm(&p);
        for (VakToolbox *box : {&tb, &other}) {
            if (canvas == &top) {
                box->drawBase(&p, canvas);
                box->printBase(&p, canvas);
            } else {
                box->drawProfile(&p, canvas);
                box->printProfile(&p, canvas);
            }
        }
        p.end();
    }
}

// Creates the application object that the widgets and painters in these cases need, then runs
// every case.
QTEST_MAIN(TstVakToolbox)
#include "tst_vaktoolbox.moc"
