/*
 * Tests the bore and backream rows of a QTreeWidget layer list. A FakeToolbox provides the signals
 * and the checkTopo slot that a row's initConnections ties to. answerWith builds the scripted step
 * for the VakBoreProps dialog: it records what the dialog opened with into a Shown, then types in
 * an Answer. QtTest's init and cleanup give each test its own WorkDir. The template helpers run
 * the same checks for the BoreLayerItem/BoreDoc pair and the ReamLayerItem/ReamDoc pair.
 */
#include "borelayeritem.h"
#include "pipelayerprops.h"
#include "reamlayeritem.h"
#include "scriptedasker.h"
#include "vaktest.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Stands in for the layer toolbox: the signals and the slot a bore or
// backream layer is tied to.
class FakeToolbox : public QObject {
    Q_OBJECT
public:
    // Counts checkTopo calls, so a test can show that a forwarded coverage question reached this
    // slot exactly once.
    int coverageQuestions = 0;
signals:
    void getElevation(double away, double &elevation);
    void getPlanParameter(TLessData &pipe);
    void panTo(double away, double lateral, double elevation);
    void sendMessage(QString text);
    void sendError(QString text);
    void updatePlan();
public slots:
    // Answers every coverage question with covered, whatever the away.
    void checkTopo(double, bool *covered)
    {
        ++coverageQuestions;
        *covered = true;
    }
};

// What the dialog showed, and what the user answers.
struct Answer {
    // These defaults differ from a new layer's own values (3000 length, 40000 bend, 100 or 450
    // diameter), so every accepted field shows up as a change.
    QString name = QStringLiteral("Crossing");
    bool visible = true;
    bool flags = true;
    bool connected = false;
    int length = 4500;
    int bend = 35000;
    int diameter = 300;
    bool accept = true;
};

// Zeroed and false at first, so a field the dialog never reported reads as unset.
struct Shown {
    QString caption, name;
    bool visible = false, flags = false, connected = false, degrees = false;
    int length = 0, bend = 0, diameter = 0, port = 0;
};

// The properties dialog's step: notes what it shows, types in the answer and
// presses OK or Cancel (a port of `port`, when given, is typed in last).
std::function<int(VakBoreProps &)> answerWith(const Answer &a, Shown *shown, int port = 0)
{
    // The Answer is copied into the step but the Shown is held by pointer, so the Shown must
    // outlive the dialog call. Everything is read before anything is written, so Shown holds the
    // dialog's opening state. ColRoll is always switched on, which lets tests see report columns
    // carried through.
    return [a, shown, port](VakBoreProps &d) {
        shown->caption = d.windowTitle();
        shown->name = d.getName();
        shown->visible = d.isLayerVisible();
        shown->flags = d.getFlags();
        shown->connected = d.isConnected();
        shown->length = d.getPipeLength();
        shown->bend = d.getBendRadius();
        shown->diameter = d.getDiameter();
        shown->port = d.getSerialPort();
        shown->degrees = d.isReportColumn(PipeOutput::ColPitchDegrees);
        d.setName(a.name);
        d.setLayerVisible(a.visible);
        d.setFlags(a.flags);
        d.setPipeLength(a.length);
        d.setBendRadius(a.bend);
        d.setDiameter(a.diameter);
        d.setConnected(a.connected);
        d.setReportColumn(PipeOutput::ColRoll, true);
        // A port of 0 keeps whatever port the dialog opened with.
        if (port)
            d.setSerialPort(port);
        if (a.accept)
            d.accept();
        else
            d.reject();
        // Returning result() passes Accepted or Rejected back as the dialog's exec answer.
        return d.result();
    };
}

} // namespace

// The bore and backream rows of the layer list: their columns follow the
// document, they are wired to the toolbox and run the properties dialog.
template <class Item, class Doc>
struct Kind {
    using ItemType = Item;
    using DocType = Doc;
};

class TstPipeLayerItems : public QObject {
    Q_OBJECT
    std::unique_ptr<VakTest::WorkDir> dir;

    template <class Item, class Doc>
    void newItemFor(int type, const QString &listText, const QString &title);
    template <class Item, class Doc>
    void propertiesFor(const QString &caption);
    template <class Item, class Doc>
    void toolboxFor(bool asksCoverage);

private slots:
    // QtTest runs init and cleanup around every test slot, so each test gets a fresh WorkDir that
    // is torn down afterwards.
    void init() { dir = std::make_unique<VakTest::WorkDir>(); }
    void cleanup() { dir.reset(); }
    void newItems();
    void properties();
    void propertiesCancelled();
    void toolboxConnections();
    void connectingToMissingPort();
};

template <class Item, class Doc>
void TstPipeLayerItems::newItemFor(int type, const QString &listText, const QString &title)
{
    QTreeWidget list;
    // The list owns the item, and deleting the item removes its row. The count check at the end
    // relies on this.
    auto *item = new Item(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(item->getType(), type);
    QCOMPARE(item->getName(), listText);
    QCOMPARE(item->getTitle(), title);
    QVERIFY(item->VakLayerItem::isVisible());
    QVERIFY(item->VakLayerItem::getFlags());
    QVERIFY(!item->VakLayerItem::isConnected());

    // The row follows the document.
    item->setTitle(QStringLiteral("Renamed"));
    QCOMPARE(item->getName(), QStringLiteral("Renamed"));
    // The qualified calls choose which base's member is meant where the row and the document share
    // a name.
    item->VakDoc::setHidden(true);
    QVERIFY(!item->VakLayerItem::isVisible());
    // The document's flags field has the opposite sense: true means pennants off, so the row's
    // getFlags reads false.
    item->Doc::setFlags(true);   // pennants off
    QVERIFY(!item->VakLayerItem::getFlags());
    // A new bend radius counts as a change of the data.
    QSignalSpy data(item, &Doc::dataChanged);
    // One bend change gives exactly one dataChanged.
    item->setBendRadius(20000);
    QCOMPARE(data.count(), 1);
    delete item;
    QCOMPARE(list.topLevelItemCount(), 0);
}

void TstPipeLayerItems::newItems()
{
    newItemFor<BoreLayerItem, BoreDoc>(0, QStringLiteral("New Bore"), QStringLiteral("Bore"));
    newItemFor<ReamLayerItem, ReamDoc>(1, QStringLiteral("New Backream"), QStringLiteral("Backream"));
}

template <class Item, class Doc>
void TstPipeLayerItems::propertiesFor(const QString &caption)
{
    QTreeWidget list;
    auto *item = new Item(&list);
    Shown shown;
    Answer a;
    // Unticking flags in the dialog sets the document's flags field to true, as checked below.
    a.flags = false;   // pennants off
    VakTest::ScriptedAsker asker;
    asker.dialog<VakBoreProps>(answerWith(a, &shown));
    QSignalSpy bend(item, &Doc::bendChanged);
    QSignalSpy data(item, &Doc::dataChanged);
    QVERIFY(item->editProperties());
    QCOMPARE(shown.caption, caption);
    const bool isBore = std::is_same_v<Doc, BoreDoc>;
    QCOMPARE(shown.name, isBore ? QStringLiteral("Bore") : QStringLiteral("Backream"));
    QVERIFY(shown.visible);
    QVERIFY(shown.flags);
    QVERIFY(!shown.connected);
    QCOMPARE(shown.length, 3000);
    QCOMPARE(shown.bend, 40000);
    QCOMPARE(shown.diameter, isBore ? 100 : 450);
    // A new layer's dialog opens on port 1 with the pitch-in-degrees column off.
    QCOMPARE(shown.port, 1);
    QVERIFY(!shown.degrees);

    QCOMPARE(item->getTitle(), QStringLiteral("Crossing"));
    QCOMPARE(item->getName(), QStringLiteral("Crossing"));
    QVERIFY(item->Doc::getFlags());              // the document's flags field set...
    QVERIFY(!item->VakLayerItem::getFlags());    // ...and the row shows the pennants off
    QCOMPARE(item->getPipeLength(), 4500);
    QCOMPARE(item->getBendRadius(), 35000);
    QCOMPARE(item->getDiameter(), 300);
    QVERIFY(item->getColumn(PipeOutput::ColRoll));
    QCOMPARE(bend.count(), 1);
    // At least two dataChanged: one relayed from bendChanged and one from the rebuild that follows
    // OK.
    QVERIFY(data.count() >= 2);   // the bend relay and the rebuild
    QVERIFY(!item->displayList().empty());   // rebuilt: the origin
}

void TstPipeLayerItems::properties()
{
    propertiesFor<BoreLayerItem, BoreDoc>(QStringLiteral("Bore Properties"));
    propertiesFor<ReamLayerItem, ReamDoc>(QStringLiteral("Backream Properties"));
}

void TstPipeLayerItems::propertiesCancelled()
{
    QTreeWidget list;
    auto *item = new BoreLayerItem(&list);
    Shown shown;
    Answer a;
    a.accept = false;
    VakTest::ScriptedAsker asker;
    asker.dialog<VakBoreProps>(answerWith(a, &shown));
    QVERIFY(!item->editProperties());
    // Rejected: the title and length keep their defaults, and no rebuild fills the display list.
    QCOMPARE(item->getTitle(), QStringLiteral("Bore"));
    QCOMPARE(item->getPipeLength(), 3000);
    QVERIFY(item->displayList().empty());
}

template <class Item, class Doc>
void TstPipeLayerItems::toolboxFor(bool asksCoverage)
{
    QTreeWidget list;
    auto *item = new Item(&list);
    FakeToolbox toolbox;
    // The row is wired before the test's own lambdas are connected. Toolbox signals then reach the
    // row, and the row's questions reach these handlers.
    item->initConnections(&toolbox);
    connect(&toolbox, &FakeToolbox::getElevation, &toolbox, [](double, double &e) { e = 42.0; });
    int planQuestions = 0;
    connect(&toolbox, &FakeToolbox::getPlanParameter, &toolbox, [&](TLessData &) { ++planQuestions; });
    QSignalSpy pans(&toolbox, &FakeToolbox::panTo);
    QSignalSpy messages(&toolbox, &FakeToolbox::sendMessage);
    QSignalSpy errors(&toolbox, &FakeToolbox::sendError);

    double ground = 0;
    emit item->getElevation(1.0, ground);
    QCOMPARE(ground, 42.0);
    // updatePlan rebuilds the string. With no pipes it holds one entry, the origin. Only the bore
    // asks getPlanParameter while doing so.
    emit toolbox.updatePlan();   // rebuilds the string
    QCOMPARE(int(item->displayList().size()), 1);
    if (std::is_same_v<Doc, BoreDoc>)
        QVERIFY(planQuestions > 0);
    // refreshMap is passed on as panTo with the same three numbers.
    emit item->refreshMap(1, 2, 3);
    QCOMPARE(pans.count(), 1);
    QCOMPARE(pans.front(), QVariantList({1.0, 2.0, 3.0}));
    emit item->sendMessage(QStringLiteral("m"));
    emit item->sendError(QStringLiteral("e"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(errors.count(), 1);
    if (asksCoverage) {
        bool covered = false;
        // Called by name with DirectConnection, so the bool behind the pointer is set before
        // invokeMethod returns. Only the bore run makes this check.
        QMetaObject::invokeMethod(item, "checkTopo", Qt::DirectConnection, Q_ARG(double, 3.0), Q_ARG(bool *, &covered));
        QVERIFY(covered);
        QCOMPARE(toolbox.coverageQuestions, 1);
    }
}

void TstPipeLayerItems::toolboxConnections()
{
    toolboxFor<BoreLayerItem, BoreDoc>(true);
    toolboxFor<ReamLayerItem, ReamDoc>(false);
}

void TstPipeLayerItems::connectingToMissingPort()
{
    // The environment maps port 9 to a device path that does not exist, so the connection attempt
    // fails.
    qputenv("VAKMAR_COM9", "/nonexistent/ttyVAK");
    QTreeWidget list;
    auto *item = new ReamLayerItem(&list);
    Shown shown;
    Answer a;
    a.connected = true;
    VakTest::ScriptedAsker asker;
    // The dialog answer asks to connect on port 9. message() queues an answer for the message box
    // that follows.
    asker.dialog<VakBoreProps>(answerWith(a, &shown, 9)).message();
    QVERIFY(item->editProperties());
    // editProperties still returns true, but neither the row nor the document ends up connected.
    QVERIFY(!item->VakLayerItem::isConnected());
    QVERIFY(!item->ReamDoc::isConnected());
    QCOMPARE(asker.calls.size(), 2);
    // The asker's second call is the critical message box captioned "Vakmar", raised for the
    // failed port.
    QCOMPARE(asker.calls.at(1).icon, QMessageBox::Critical);
    QCOMPARE(asker.calls.at(1).caption, QStringLiteral("Vakmar"));
    // The mapping is cleared at the end, so later runs in the same process do not see it.
    qunsetenv("VAKMAR_COM9");
}

// QTEST_MAIN provides the application object these widget tests need. The .moc include covers the
// Q_OBJECT classes declared in this file.
QTEST_MAIN(TstPipeLayerItems)
#include "tst_pipelayeritems.moc"
