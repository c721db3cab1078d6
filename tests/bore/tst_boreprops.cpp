/*
 * Qt Test suite for the bore properties dialog, run against two classes. BoreProps is the bare
 * form, whose slots only log a warning. VakBoreProps exposes the same widgets and adds working
 * slots and accessors. The anonymous-namespace helpers read the state back from the widgets
 * (ticked report items, pressed model buttons) or click a tree row, so each test can compare what
 * a setter or click did with what the user would see. Every test builds its own dialog. The units
 * tests first set up a VakTest::WorkDir so that init() reads configured unit options.
 */
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "boredoc.h"
#include "hddrill.h"
#include "spinlength.h"
#include "vakboreprops.h"
#include "vaktest.h"

namespace {

using Setter = bool (VakBoreProps::*)(bool);
using Getter = bool (VakBoreProps::*)() const;

// Pairs a report item's list text with its setter and getter as member-function pointers, so one
// loop can exercise all fourteen accessors. The tests show the setter returns the item's new
// checked state: true after set(true), false after set(false).
struct ReportAccessor {
    const char *text;
    Setter set;
    Getter is;
};

// Built from the code point, so degree-pitch comparisons do not depend on how this source file's
// literals are encoded.
const QString degreeSign = QString(QChar(0x00B0));

// The fourteen items in list order with their accessor pairs.
const ReportAccessor accessorTable[] = {
    {"Away", &VakBoreProps::setReportAway, &VakBoreProps::isReportAway},
    {"Lateral", &VakBoreProps::setReportLateral, &VakBoreProps::isReportLateral},
    {"Elevation", &VakBoreProps::setReportElevation, &VakBoreProps::isReportElevation},
    {"Depth", &VakBoreProps::setReportDepth, &VakBoreProps::isReportDepth},
    {"Pitch%", &VakBoreProps::setReportPitchPercent, &VakBoreProps::isReportPitchPercent},
    {"Pitch\u00B0", &VakBoreProps::setReportPitchDegrees, &VakBoreProps::isReportPitchDegrees},
    {"Deflection", &VakBoreProps::setReportDeflection, &VakBoreProps::isReportDeflection},
    {"Roll", &VakBoreProps::setReportRoll, &VakBoreProps::isReportRoll},
    {"BendRadius", &VakBoreProps::setReportBendRadius, &VakBoreProps::isReportBendRadius},
    {"Battery", &VakBoreProps::setReportBattery, &VakBoreProps::isReportBattery},
    {"Temperature", &VakBoreProps::setReportTemperature, &VakBoreProps::isReportTemperature},
    {"Date", &VakBoreProps::setReportDate, &VakBoreProps::isReportDate},
    {"Time", &VakBoreProps::setReportTime, &VakBoreProps::isReportTime},
    {"Length", &VakBoreProps::setReportLength, &VakBoreProps::isReportLength},
};

// Walks the top-level items in list order and collects the text of each one whose column 0 is
// Qt::Checked. A result of exactly one text proves a setter touched only its own item; an empty
// list proves nothing is ticked.
QStringList tickedTexts(const VakBoreProps &d)
{
    QStringList ticked;
    for (int i = 0; i < d.listReport->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = d.listReport->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            ticked << item->text(0);
    }
    return ticked;
}

// Collects the texts of the checked buttons in the fixed order OrvD, QuenD, TevD, so one
// QStringList compare shows both which buttons are pressed and how many.
QStringList models(const VakBoreProps &d)
{
    QStringList pressed;
    for (const QToolButton *b : {d.tbOrvd, d.tbQuend, d.tbTevd})
        if (b->isChecked())
            pressed << b->text();
    return pressed;
}

// Scrolls the item into view first, so its visual rectangle lies inside the viewport and the click
// at its centre lands on that row. The click goes to the viewport because item views take their
// mouse events there.
void clickRow(QTreeWidget *list, QTreeWidgetItem *item)
{
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestBoreProps : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void formStubs();
    void reportItems();
    void reportAccessors();
    void reportColumns();
    void selectAndClear();
    void modelButtons_data();
    void modelButtons();
    void orvMode();
    void connectedLocksPortAndModel();
    void rigList();
    void rigSelection();
    void units_data();
    void units();
    void positiveLengthsOnly_data();
    void positiveLengthsOnly();
    void accessors();
    void okAndCancel();
};

// Each checkForm row names an object path (parent/child object names, empty for the dialog
// itself), a property and the value it must hold after construction.
void TestBoreProps::form()
{
    BoreProps p;
    VakTest::checkForm(&p, {
        {"", "objectName", "BoreProps"},
        {"", "size", QSize(553, 415)},
        {"", "minimumSize", QSize(320, 240)},
        {"", "windowTitle", "Bore Properties"},
        {"", "sizeGripEnabled", true},
        {"Frame8/lblName", "text", "Layer Name"},
        {"Frame8/editName", "text", "New Bore"},
        {"Frame8/chkVisible", "text", "Visible"},
        {"Frame8/chkVisible", "checked", true},
        {"Frame8/chkFlags", "text", "Flags"},
        {"Frame8/chkFlags", "checked", true},
        {"Frame8/chkConnect", "text", "Connected"},
        {"Frame8/chkConnect", "checked", false},
        {"Frame8/spinPort", "prefix", "Serial Port# "},
        {"Frame8/spinPort", "minimum", 1},
        {"Frame8/spinPort", "maximum", 99},
        {"Frame8/spinPort", "value", 1},
        {"Frame9/lblMetricLength", "text", "Pipe Length"},
        {"Frame9/TextLabel1", "text", "Diameter"},
        {"Frame9/lblMetricRadius", "text", "Minimum Bend Radius"},
        {"Frame10/bttnSelect", "text", "Select All"},
        {"Frame10/bttnClear", "text", "Clear All"},
        {"Frame10/listReport", "objectName", "listReport"},
        {"Frame9/drillUnit", "objectName", "drillUnit"},
        {"Frame9/spinLength", "objectName", "spinLength"},
        {"Frame9/spinDiameter", "objectName", "spinDiameter"},
        {"Frame9/spinBend", "objectName", "spinBend"},
        {"Frame8/tbOrvd", "text", "OrvD"},
        {"Frame8/tbQuend", "text", "QuenD"},
        {"Frame8/tbTevd", "text", "TevD"},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "autoDefault", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "autoDefault", true},
    });

    // All three model buttons must be checkable, start unpressed and show only a 32x32 icon in a
    // box at most 64 wide.
    for (QToolButton *button : {p.tbOrvd, p.tbQuend, p.tbTevd}) {
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->maximumWidth(), 64);
    }
    // The model buttons sit in a two-by-two grid: OrvD and QuenD share row 0, and TevD starts row
    // 1.
    auto *grid = p.findChild<QGridLayout *>(QStringLiteral("modelLayout"));
    QVERIFY(grid);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(p.tbOrvd), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(row, column), QPoint(0, 0));
    grid->getItemPosition(grid->indexOf(p.tbQuend), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(row, column), QPoint(0, 1));
    grid->getItemPosition(grid->indexOf(p.tbTevd), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(row, column), QPoint(1, 0));

    QCOMPARE(p.drillUnit->columnCount(), 1);
    QCOMPARE(p.drillUnit->headerItem()->text(0), QStringLiteral("HDD Unit"));
    QVERIFY(!p.drillUnit->header()->sectionsClickable());
    QVERIFY(qobject_cast<SpinLength *>(p.spinLength));
    QVERIFY(qobject_cast<SpinLength *>(p.spinDiameter));
    QVERIFY(qobject_cast<SpinLength *>(p.spinBend));
    QCOMPARE(p.listReport->columnCount(), 1);
    QCOMPARE(p.listReport->headerItem()->text(0), QStringLiteral("Attributes"));
    QVERIFY(!p.listReport->header()->sectionsClickable());
    QCOMPARE(p.listReport->header()->sectionResizeMode(0), QHeaderView::Fixed);

    // The second and third constructor arguments set the object name and make the dialog modal.
    BoreProps named(nullptr, "named", true);
    QCOMPARE(named.objectName(), QStringLiteral("named"));
    QVERIFY(named.isModal());
}

// The form alone only logs its slots, also when its own widgets call them.
void TestBoreProps::formStubs()
{
    // Each ignoreMessage must be registered before the call that emits the warning. It silences
    // that warning, and the test fails if the warning never arrives, so every slot is also proved
    // to be connected. The button clicks and setValue reach their stub slots only through signal
    // connections.
    BoreProps p;
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::init(): Not implemented yet!");
    p.init();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::initHDDSystem(QTreeWidgetItem*): Not implemented yet!");
    p.initHDDSystem(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::onReportClear(): Not implemented yet!");
    p.bttnClear->click();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::onReportSet(): Not implemented yet!");
    p.bttnSelect->click();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::remoteConnect(bool): Not implemented yet!");
    p.remoteConnect(true);
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::setOrvd(bool): Not implemented yet!");
    p.tbOrvd->click();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::setQuend(bool): Not implemented yet!");
    p.tbQuend->click();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::setTevd(bool): Not implemented yet!");
    p.tbTevd->click();
    QTest::ignoreMessage(QtWarningMsg, "BoreProps::setComPort(int): Not implemented yet!");
    p.spinPort->setValue(5);
    // Without the implementation the buttons are not exclusive.
    QVERIFY(p.tbOrvd->isChecked() && p.tbQuend->isChecked() && p.tbTevd->isChecked());
}

void TestBoreProps::reportItems()
{
    // The list holds the fourteen items in accessorTable order, all user-checkable and all
    // unchecked. reportItem(i) returns that same item pointer.
    VakBoreProps d;
    QCOMPARE(d.listReport->topLevelItemCount(), int(VakBoreProps::ReportItemCount));
    for (int i = 0; i < VakBoreProps::ReportItemCount; ++i) {
        const QTreeWidgetItem *item = d.listReport->topLevelItem(i);
        QCOMPARE(item->text(0), QString::fromUtf8(accessorTable[i].text));
        QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(item->checkState(0), Qt::Unchecked);
        QCOMPARE(d.reportItem(i), item);
    }
    // Indices outside 0..ReportItemCount-1 give a null item, and setReport and isReport return
    // false for them instead of touching the list.
    QVERIFY(!d.reportItem(-1));
    QVERIFY(!d.reportItem(VakBoreProps::ReportItemCount));
    QVERIFY(!d.setReport(VakBoreProps::ReportItemCount, true));
    QVERIFY(!d.isReport(-1));
    QVERIFY(tickedTexts(d).isEmpty());
}

void TestBoreProps::reportAccessors()
{
    // A fresh dialog for each item guarantees that the single ticked text can only come from this
    // accessor.
    for (int i = 0; i < VakBoreProps::ReportItemCount; ++i) {
        const ReportAccessor &a = accessorTable[i];
        const QString text = QString::fromUtf8(a.text);
        VakBoreProps d;
        QVERIFY2((d.*a.set)(true), a.text);
        QVERIFY2((d.*a.is)(), a.text);
        QCOMPARE(tickedTexts(d), QStringList{text});
        QVERIFY(d.isReport(i));
        QVERIFY2(!(d.*a.set)(false), a.text);
        QVERIFY2(!(d.*a.is)(), a.text);
        QVERIFY(tickedTexts(d).isEmpty());
        // A tick made by the user reads back through the getter.
        d.listReport->topLevelItem(i)->setCheckState(0, Qt::Checked);
        QVERIFY2((d.*a.is)(), a.text);
    }
}

// The document's column order differs from the list's (bend radius).
void TestBoreProps::reportColumns()
{
    // The map is keyed by BoreDoc column names rather than positions, so setReportColumn must
    // translate a document column into the matching list row; BendRadius is where the two orders
    // part.
    const QHash<int, QString> textOf = {
        {BoreDoc::ColAway, "Away"},
        {BoreDoc::ColLateral, "Lateral"},
        {BoreDoc::ColElevation, "Elevation"},
        {BoreDoc::ColDepth, "Depth"},
        {BoreDoc::ColPitchPercent, "Pitch%"},
        {BoreDoc::ColPitchDegrees, "Pitch" + degreeSign},
        {BoreDoc::ColDeflection, "Deflection"},
        {BoreDoc::ColRoll, "Roll"},
        {BoreDoc::ColBattery, "Battery"},
        {BoreDoc::ColTemperature, "Temperature"},
        {BoreDoc::ColDate, "Date"},
        {BoreDoc::ColTime, "Time"},
        {BoreDoc::ColBendRadius, "BendRadius"},
        {BoreDoc::ColLength, "Length"},
    };
    for (int c = 0; c < BoreDoc::ColumnCount; ++c) {
        VakBoreProps d;
        QVERIFY(d.setReportColumn(c, true));
        QVERIFY(d.isReportColumn(c));
        QCOMPARE(tickedTexts(d), QStringList{textOf.value(c)});
    }
    // Column -1 and ColumnCount are rejected with false and leave every item unticked.
    VakBoreProps d;
    QVERIFY(!d.setReportColumn(-1, true));
    QVERIFY(!d.setReportColumn(BoreDoc::ColumnCount, true));
    QVERIFY(!d.isReportColumn(BoreDoc::ColumnCount));
    QVERIFY(tickedTexts(d).isEmpty());
}

void TestBoreProps::selectAndClear()
{
    // Select All ticks thirteen of the fourteen items and leaves the degree pitch item alone.
    VakBoreProps d;
    QTest::mouseClick(d.bttnSelect, Qt::LeftButton);
    QCOMPARE(tickedTexts(d).size(), 13);
    QVERIFY(!d.isReportPitchDegrees());
    QVERIFY(d.isReportPitchPercent() && d.isReportLength() && d.isReportAway());

    QTest::mouseClick(d.bttnClear, Qt::LeftButton);
    QVERIFY(tickedTexts(d).isEmpty());

    // The degree pitch item keeps its state either way.
    d.setReportPitchDegrees(true);
    // Clear All also skips the degree pitch item, so its earlier tick survives, and a following
    // Select All brings the total to fourteen.
    QTest::mouseClick(d.bttnClear, Qt::LeftButton);
    QCOMPARE(tickedTexts(d), QStringList{"Pitch" + degreeSign});
    QTest::mouseClick(d.bttnSelect, Qt::LeftButton);
    QCOMPARE(tickedTexts(d).size(), 14);
}

// With no clicks, TevD is pressed by default. Each click leaves exactly the clicked button
// pressed, and clicking the pressed button again does not release it. The orv column expects
// isOrvMode() true for OrvD and QuenD and false for TevD.
void TestBoreProps::modelButtons_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<bool>("orv");
    QTest::newRow("none") << QStringList{} << QStringList{"TevD"} << false;
    QTest::newRow("OrvD") << QStringList{"OrvD"} << QStringList{"OrvD"} << true;
    QTest::newRow("QuenD after OrvD") << QStringList{"OrvD", "QuenD"} << QStringList{"QuenD"} << true;
    QTest::newRow("TevD after OrvD and QuenD")
        << QStringList{"OrvD", "QuenD", "TevD"} << QStringList{"TevD"} << false;
    // A click on the pressed button keeps it pressed.
    QTest::newRow("TevD clicked again") << QStringList{"TevD", "TevD"} << QStringList{"TevD"} << false;
    QTest::newRow("OrvD clicked again") << QStringList{"OrvD", "OrvD"} << QStringList{"OrvD"} << true;
    QTest::newRow("QuenD clicked again") << QStringList{"QuenD", "QuenD"} << QStringList{"QuenD"} << true;
    QTest::newRow("OrvD after TevD") << QStringList{"TevD", "OrvD"} << QStringList{"OrvD"} << true;
    QTest::newRow("QuenD after TevD") << QStringList{"TevD", "QuenD"} << QStringList{"QuenD"} << true;
}

void TestBoreProps::modelButtons()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, pressed);
    QFETCH(bool, orv);
    VakBoreProps d;
    const QHash<QString, QToolButton *> button = {
        {"OrvD", d.tbOrvd}, {"QuenD", d.tbQuend}, {"TevD", d.tbTevd}};
    // The click names must match the hash keys; an unknown name would make value() return a null
    // button.
    for (const QString &name : clicks)
        QTest::mouseClick(button.value(name), Qt::LeftButton);
    QCOMPARE(models(d), pressed);
    QCOMPARE(d.isOrvMode(), orv);
}

void TestBoreProps::orvMode()
{
    // A bore recorded with the Tev model shows TevD pressed.
    VakBoreProps fresh;
    // setOrvMode returns the mode it set. false always presses TevD alone and true OrvD alone,
    // even when QuenD was the pressed button.
    QVERIFY(!fresh.setOrvMode(false));
    QCOMPARE(models(fresh), QStringList{"TevD"});
    QVERIFY(!fresh.isOrvMode());

    VakBoreProps d;
    QVERIFY(d.setOrvMode(true));
    QCOMPARE(models(d), QStringList{"OrvD"});
    QVERIFY(!d.setOrvMode(false));
    QCOMPARE(models(d), QStringList{"TevD"});

    // From any pressed model: true means OrvD alone, false TevD alone.
    d.tbQuend->click();
    QVERIFY(d.setOrvMode(true));
    QCOMPARE(models(d), QStringList{"OrvD"});
    d.tbQuend->click();
    QVERIFY(!d.setOrvMode(false));
    QCOMPARE(models(d), QStringList{"TevD"});
    d.tbTevd->click();
    QVERIFY(!d.setOrvMode(false));
    QCOMPARE(models(d), QStringList{"TevD"});
    QVERIFY(d.setOrvMode(true));
    QCOMPARE(models(d), QStringList{"OrvD"});
}

// spinPort and the three model buttons are the widgets that Connected disables.
void TestBoreProps::connectedLocksPortAndModel()
{
    VakBoreProps d;
    const QList<QWidget *> locked = {d.spinPort, d.tbOrvd, d.tbQuend, d.tbTevd};
    for (QWidget *w : locked)
        QVERIFY(w->isEnabled());

    // A real click on chkConnect and a call to setConnected must both lock or unlock the same four
    // widgets, while the name, connect box and length entries stay enabled.
    QTest::mouseClick(d.chkConnect, Qt::LeftButton);
    QVERIFY(d.isConnected());
    for (QWidget *w : locked)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(d.editName->isEnabled());
    QVERIFY(d.chkConnect->isEnabled());
    QVERIFY(d.spinLength->isEnabled());

    d.setConnected(false);
    QVERIFY(!d.isConnected());
    for (QWidget *w : locked)
        QVERIFY(w->isEnabled());

    d.setConnected(true);
    for (QWidget *w : locked)
        QVERIFY(!w->isEnabled());
    // The values stay readable while locked.
    QVERIFY(!d.isOrvMode());
    // 1 is spinPort's starting value, unchanged because nothing set the port while it was locked.
    QCOMPARE(d.getSerialPort(), 1);
}

void TestBoreProps::rigList()
{
    // One tree item per HDDrill::rigTable entry, each mapping back to its rig through
    // HDDrill::fromItem with the table's pipe length and bend radius. Translated names are not
    // compared because their text depends on the loaded translator.
    VakBoreProps d;
    QCOMPARE(d.drillUnit->topLevelItemCount(), HDDrill::rigCount);
    for (int i = 0; i < HDDrill::rigCount; ++i) {
        const HDDrill *rig = HDDrill::fromItem(d.drillUnit->topLevelItem(i));
        QVERIFY(rig);
        QCOMPARE(rig->getPipeLength(), HDDrill::rigTable[i].pipeLength);
        QCOMPARE(rig->getBendRadius(), HDDrill::rigTable[i].bendRadius);
        if (!HDDrill::rigTable[i].translated)
            QCOMPARE(rig->getName(), QString::fromLatin1(HDDrill::rigTable[i].name));
    }
    QCOMPARE(d.drillUnit->topLevelItem(HDDrill::rigCount - 1)->text(0), QStringLiteral("Other"));
    // Nothing is preselected, so opening the dialog does not overwrite the stored lengths with a
    // rig's values.
    QVERIFY(d.drillUnit->selectedItems().isEmpty());
}

void TestBoreProps::rigSelection()
{
    // The dialog must be shown and exposed before the mouse clicks, so the tree has real geometry
    // and clickRow's rectangle maps to a row on screen.
    VakBoreProps d;
    d.resize(800, 600);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setPipeLength(1);
    d.setDiameter(250);
    d.setBendRadius(2);

    // Focus alone selects no rig and changes nothing.
    d.drillUnit->setFocus();
    QCOMPARE(d.getPipeLength(), 1);
    QCOMPARE(d.getBendRadius(), 2);

    QTreeWidgetItem *other = d.drillUnit->topLevelItem(HDDrill::rigCount - 1);
    clickRow(d.drillUnit, other);
    QCOMPARE(d.drillUnit->selectedItems(), QList<QTreeWidgetItem *>{other});
    // Choosing the Other row loads 3048 mm pipe length and 30480 mm bend radius. The diameter is
    // not taken from the rig and keeps its 250.
    QCOMPARE(d.getPipeLength(), 3048);
    QCOMPARE(d.getBendRadius(), 30480);
    QCOMPARE(d.getDiameter(), 250);

    QTreeWidgetItem *first = d.drillUnit->topLevelItem(0);
    clickRow(d.drillUnit, first);
    QCOMPARE(d.getPipeLength(), HDDrill::rigTable[0].pipeLength);
    QCOMPARE(d.getBendRadius(), HDDrill::rigTable[0].bendRadius);
    QCOMPARE(d.getDiameter(), 250);

    // A cleared selection, no item or an item that is no rig changes nothing.
    d.setPipeLength(7);
    d.setBendRadius(8);
    // A cleared selection, a null item and a plain item that fromItem cannot map to a rig must all
    // leave the 7 and 8 in place.
    d.drillUnit->clearSelection();
    d.initHDDSystem(nullptr);
    QTreeWidgetItem plain(QStringList{"Not a rig"});
    d.initHDDSystem(&plain);
    QCOMPARE(d.getPipeLength(), 7);
    QCOMPARE(d.getBendRadius(), 8);
}

// The configured unit system selects the SpinLength units: metres and millimetres, or feet-inches
// and inches. otherLength is how the Other rig's 3048 mm pipe length reads in each system.
void TestBoreProps::units_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("lengthUnits");
    QTest::addColumn<int>("diameterUnits");
    QTest::addColumn<QString>("otherLength");
    QTest::newRow("metric") << false << int(SpinLength::Metres) << int(SpinLength::Millimetres)
                            << QStringLiteral("3.048 m");
    QTest::newRow("imperial") << true << int(SpinLength::FeetInches) << int(SpinLength::Inches)
                              << QStringLiteral("10'0\"");
}

void TestBoreProps::units()
{
    QFETCH(bool, imperial);
    QFETCH(int, lengthUnits);
    QFETCH(int, diameterUnits);
    QFETCH(QString, otherLength);
    // The WorkDir writes the imperial option where init() reads it, so it must exist and be valid
    // before init() runs.
    VakTest::ConfigOptions options;
    options.imperial = imperial;
    VakTest::WorkDir dir(options);
    QVERIFY(dir.isValid());

    // The lengths are set before init() to show that init() resets pipe length and bend radius to
    // 1, the smallest accepted value, while the diameter keeps its 150.
    VakBoreProps d;
    d.setPipeLength(4000);
    d.setBendRadius(5000);
    d.setDiameter(150);
    d.init();
    QCOMPARE(d.spinLength->units(), lengthUnits);
    QCOMPARE(d.spinBend->units(), lengthUnits);
    QCOMPARE(d.spinDiameter->units(), diameterUnits);
    // Cleared to the smallest length the entries take.
    QCOMPARE(d.getPipeLength(), 1);
    QCOMPARE(d.getBendRadius(), 1);
    QCOMPARE(d.getDiameter(), 150);

    d.initHDDSystem(d.drillUnit->topLevelItem(HDDrill::rigCount - 1));
    QCOMPARE(d.spinLength->text(), otherLength);
}

// Rows give text typed in display units and the stored millimetres expected for pipe length and
// bend radius. Zero and negative input are raised to 1, and "2.5" becomes 2500.
void TestBoreProps::positiveLengthsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("positive") << "2.5" << 2500;
}

void TestBoreProps::positiveLengthsOnly()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);
    VakTest::WorkDir dir;
    VakBoreProps d;
    d.init();
    // Each box starts at 4000 and is fully selected, so the typed text replaces the old value and
    // Return commits it.
    for (SpinLength *spin : {d.spinLength, d.spinBend, d.spinDiameter}) {
        spin->setValue(4000);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        const int mm = spin->value();
        // A zero or negative length never reaches the document.
        QVERIFY2(mm > 0, qPrintable(spin->objectName()));
        // The diameter box uses other units, as units() shows, so only its positivity is checked
        // here.
        if (spin != d.spinDiameter)
            QCOMPARE(mm, expected);
    }
    // A stored length outside the range (older wizards wrote them) is shown
    // as it is and kept until the user edits its box; then the range holds.
    d.setPipeLength(0);
    QCOMPARE(d.getPipeLength(), 0);
    d.setBendRadius(-40000);
    QCOMPARE(d.getBendRadius(), -40000);
    d.setDiameter(0);
    QCOMPARE(d.getDiameter(), 0);
    d.spinBend->selectAll();
    QTest::keyClicks(d.spinBend, typed);
    QTest::keyClick(d.spinBend, Qt::Key_Return);
    QCOMPARE(d.getBendRadius(), expected);
    QCOMPARE(d.getPipeLength(), 0);
    QCOMPARE(d.getDiameter(), 0);
}

void TestBoreProps::accessors()
{
    // Each setter must update its widget, and the getter must read back the same value.
    VakBoreProps d;
    d.setName(QStringLiteral("Crossing 7"));
    QCOMPARE(d.editName->text(), QStringLiteral("Crossing 7"));
    QCOMPARE(d.getName(), QStringLiteral("Crossing 7"));

    d.setLayerVisible(false);
    QVERIFY(!d.chkVisible->isChecked());
    QVERIFY(!d.isLayerVisible());
    QVERIFY(!d.isVisible()); // the box, not the dialog
    d.setFlags(false);
    QVERIFY(!d.chkFlags->isChecked());
    QVERIFY(!d.getFlags());
    d.chkFlags->setChecked(true);
    QVERIFY(d.getFlags());

    // setSerialPort is held to spinPort's 1..99 range (0 reads back as 1, 100 as 99), and the
    // displayed text carries the "Serial Port# " prefix.
    d.setSerialPort(4);
    QCOMPARE(d.spinPort->value(), 4);
    QCOMPARE(d.getSerialPort(), 4);
    QCOMPARE(d.spinPort->text(), QStringLiteral("Serial Port# 4"));
    d.setSerialPort(0);
    QCOMPARE(d.getSerialPort(), 1);
    d.setSerialPort(100);
    QCOMPARE(d.getSerialPort(), 99);

    d.setPipeLength(4572);
    d.setDiameter(203);
    d.setBendRadius(45720);
    QCOMPARE(d.spinLength->value(), 4572);
    QCOMPARE(d.spinDiameter->value(), 203);
    QCOMPARE(d.spinBend->value(), 45720);
    QCOMPARE(d.getPipeLength(), 4572);
    QCOMPARE(d.getDiameter(), 203);
    QCOMPARE(d.getBendRadius(), 45720);
}

void TestBoreProps::okAndCancel()
{
    // acceptNextDialog's callback gets the running dialog inside exec(). The edits it makes (name,
    // QuenD press, depth report) must still be readable after exec() returns Accepted.
    VakBoreProps ok(nullptr, nullptr, true);
    VakTest::acceptNextDialog([](QDialog *dialog) {
        auto *d = qobject_cast<VakBoreProps *>(dialog);
        QVERIFY(d);
        d->editName->setText(QStringLiteral("Typed"));
        QTest::mouseClick(d->tbQuend, Qt::LeftButton);
        d->setReportDepth(true);
    });
    QCOMPARE(ok.exec(), int(QDialog::Accepted));
    QCOMPARE(ok.getName(), QStringLiteral("Typed"));
    QVERIFY(ok.isOrvMode());
    QVERIFY(ok.isReportDepth());

    VakBoreProps cancel(nullptr, nullptr, true);
    VakTest::rejectNextDialog();
    QCOMPARE(cancel.exec(), int(QDialog::Rejected));

    // The same dialog is run twice. Clicking buttonCancel and then buttonOk while each modal loop
    // runs proves the buttons themselves end exec() with Rejected and Accepted.
    VakBoreProps clicked(nullptr, nullptr, true);
    VakTest::onNextModal([&clicked](QWidget *) { clicked.buttonCancel->click(); });
    QCOMPARE(clicked.exec(), int(QDialog::Rejected));
    VakTest::onNextModal([&clicked](QWidget *) { clicked.buttonOk->click(); });
    QCOMPARE(clicked.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestBoreProps)
#include "tst_boreprops.moc"
