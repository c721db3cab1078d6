/*
 * Implements the bore and backream properties dialog. The constructor builds the checkable report
 * list in ReportItem order and keeps each row in reports, so every report accessor is an array
 * lookup guarded by reportItem's bounds check. Column accessors first translate a bore document
 * column through itemOfColumn. The three display model buttons share the exclusive models group,
 * and Tev starts pressed. init must run before filling: it loads the preferences and picks the
 * units of the three length boxes, whose values stay in millimetres.
 */
#include "vakboreprops.h"

#include <QButtonGroup>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "boredoc.h"
#include "hddrill.h"
#include "spinlength.h"
#include "vaklayerprops.h"
#include "vakpreferences.h"

namespace {

// Report item of each bore document column.
constexpr int itemOfColumn[BoreDoc::ColumnCount] = {
    VakBoreProps::ReportAway,         VakBoreProps::ReportLateral,
    VakBoreProps::ReportElevation,    VakBoreProps::ReportDepth,
    VakBoreProps::ReportPitchPercent, VakBoreProps::ReportPitchDegrees,
    VakBoreProps::ReportDeflection,   VakBoreProps::ReportRoll,
    VakBoreProps::ReportBattery,      VakBoreProps::ReportTemperature,
    VakBoreProps::ReportDate,         VakBoreProps::ReportTime,
    VakBoreProps::ReportBendRadius,   VakBoreProps::ReportLength,
};

} // namespace

VakBoreProps::VakBoreProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : BoreProps(parent, name, modal, f), prefs(new VakPreferences(this))
{
    // Index i here becomes reports[i], so these texts must keep the ReportItem order. Both pitch
    // rows start from the same "Pitch" text, followed by a percent sign or a degree sign.
    const QString texts[ReportItemCount] = {
        tr("Away", "attributes"),
        tr("Lateral", "attributes"),
        tr("Elevation", "attributes"),
        tr("Depth", "attributes"),
        tr("Pitch") + QLatin1Char('%'),
        tr("Pitch") + QChar(0x00B0),
        tr("Deflection", "attributes"),
        tr("Roll", "attributes"),
        tr("BendRadius", "attributes"),
        tr("Battery", "attributes"),
        tr("Temperature", "attributes"),
        tr("Date", "attributes"),
        tr("Time", "attributes"),
        tr("Length", "attributes"),
    };
    // With sorting off, the rows stay in the order they are added, which is the enum order.
    listReport->setSortingEnabled(false);
    for (int i = 0; i < ReportItemCount; ++i) {
        auto *item = new QTreeWidgetItem(listReport, QStringList{texts[i]});
        // Users may tick rows, and every row starts unticked, so a new dialog reports nothing
        // until the setters or the user tick rows.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        reports[i] = item;
    }

    // Nothing in the rig table starts selected, so the pipe length and bend radius change only
    // when a rig is chosen.
    HDDrill::fillList(drillUnit);
    drillUnit->clearSelection();

    // A pipe length, bend radius or diameter of zero or less makes no drill
    // string: the entries take positive lengths only. One read from a file
    // is shown as it is and kept unless the user edits its box.
    for (SpinLength *spin : {spinLength, spinBend, spinDiameter})
        spin->setMinimum(1);

    // One display model is always pressed: a click on the pressed button
    // keeps it, so the protocol never changes without the user seeing it.
    models = new QButtonGroup(this);
    models->setExclusive(true);
    for (QToolButton *button : {tbOrvd, tbQuend, tbTevd})
        models->addButton(button);
    // Pressing TevD at construction makes isOrvMode() false until a caller or the user picks OrvD
    // or QuenD.
    tbTevd->setChecked(true);
}

VakBoreProps::~VakBoreProps() = default;

void VakBoreProps::init()
{
    prefs->load();
    // Imperial shows pipe length and bend radius in feet and inches and the diameter in inches.
    // Metric shows metres and millimetres. Only the display changes; the values stay in
    // millimetres.
    if (prefs->isImperial()) {
        spinLength->setUnits(SpinLength::FeetInches);
        spinBend->setUnits(SpinLength::FeetInches);
        spinDiameter->setUnits(SpinLength::Inches);
    } else {
        spinLength->setUnits(SpinLength::Metres);
        spinBend->setUnits(SpinLength::Metres);
        spinDiameter->setUnits(SpinLength::Millimetres);
    }
    spinLength->setValue(0);
    spinBend->setValue(0);
}

// Only the pipe length and the bend radius come from the rig. The diameter is kept. If fromItem
// yields no rig, nothing changes.
void VakBoreProps::initHDDSystem(QTreeWidgetItem *item)
{
    const HDDrill *rig = HDDrill::fromItem(item);
    if (!rig)
        return;
    spinLength->setValue(rig->getPipeLength());
    spinBend->setValue(rig->getBendRadius());
}

// Set all and Clear all both skip the degree pitch row, so its tick stays as it was. After
// onReportSet, 13 of the 14 rows are ticked.
void VakBoreProps::setAllReports(bool on)
{
    for (int i = 0; i < ReportItemCount; ++i)
        if (i != ReportPitchDegrees)
            setReport(i, on);
}

void VakBoreProps::onReportClear()
{
    setAllReports(false);
}

void VakBoreProps::onReportSet()
{
    setAllReports(true);
}

void VakBoreProps::remoteConnect(bool)
{
}

void VakBoreProps::setComPort(int)
{
}

// A false call does nothing, because the group's other buttons are released by exclusivity alone.
// Releasing the pressed button this way is refused, which keeps one model pressed.
void VakBoreProps::pressAlone(QToolButton *button, bool on)
{
    // The group releases the others; the pressed button cannot be released.
    if (on)
        button->setChecked(true);
}

void VakBoreProps::setOrvd(bool on)
{
    pressAlone(tbOrvd, on);
}

void VakBoreProps::setQuend(bool on)
{
    pressAlone(tbQuend, on);
}

void VakBoreProps::setTevd(bool on)
{
    pressAlone(tbTevd, on);
}

void VakBoreProps::showEvent(QShowEvent *event)
{
    BoreProps::showEvent(event);
    VakLayerProps::focusName(event, editName);
}

void VakBoreProps::setName(const QString &name)
{
    editName->setText(name);
}

QString VakBoreProps::getName() const
{
    return editName->text();
}

void VakBoreProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

bool VakBoreProps::isLayerVisible() const
{
    return chkVisible->isChecked();
}

void VakBoreProps::setFlags(bool on)
{
    chkFlags->setChecked(on);
}

bool VakBoreProps::getFlags() const
{
    return chkFlags->isChecked();
}

void VakBoreProps::setConnected(bool on)
{
    chkConnect->setChecked(on);
}

bool VakBoreProps::isConnected() const
{
    return chkConnect->isChecked();
}

void VakBoreProps::setSerialPort(int port)
{
    spinPort->setValue(port);
}

int VakBoreProps::getSerialPort() const
{
    return spinPort->value();
}

// True presses OrvD and false presses TevD. QuenD is reached only through setQuend or a click. The
// return value is read back from the buttons, so setOrvMode(true) returns true.
bool VakBoreProps::setOrvMode(bool on)
{
    pressAlone(on ? tbOrvd : tbTevd, true);
    return isOrvMode();
}

bool VakBoreProps::isOrvMode() const
{
    // QuenD counts as Orv mode as well. With QuenD pressed, isOrvMode() is true.
    return tbOrvd->isChecked() || tbQuend->isChecked();
}

void VakBoreProps::setPipeLength(int mm)
{
    spinLength->showStored(mm);
}

int VakBoreProps::getPipeLength() const
{
    return spinLength->value();
}

void VakBoreProps::setDiameter(int mm)
{
    spinDiameter->showStored(mm);
}

int VakBoreProps::getDiameter() const
{
    return spinDiameter->value();
}

void VakBoreProps::setBendRadius(int mm)
{
    spinBend->showStored(mm);
}

int VakBoreProps::getBendRadius() const
{
    return spinBend->value();
}

QTreeWidgetItem *VakBoreProps::reportItem(int item) const
{
    // Any item below zero or at ReportItemCount or above gives null, which every report accessor
    // relies on.
    return item >= 0 && item < ReportItemCount ? reports[item] : nullptr;
}

bool VakBoreProps::setReport(int item, bool on)
{
    if (QTreeWidgetItem *entry = reportItem(item))
        entry->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    // The result is read back, so an out-of-range item returns false even when on is true.
    return isReport(item);
}

bool VakBoreProps::isReport(int item) const
{
    const QTreeWidgetItem *entry = reportItem(item);
    return entry && entry->checkState(0) == Qt::Checked;
}

bool VakBoreProps::setReportColumn(int column, bool on)
{
    // Columns and items follow different orders. Column 8 maps to ReportBattery (item 9), while
    // ReportBendRadius (item 8) is reached through column 12.
    if (column < 0 || column >= BoreDoc::ColumnCount)
        return false;
    return setReport(itemOfColumn[column], on);
}

bool VakBoreProps::isReportColumn(int column) const
{
    if (column < 0 || column >= BoreDoc::ColumnCount)
        return false;
    return isReport(itemOfColumn[column]);
}

// Each use defines the setReportX and isReportX pair for one ReportItem by forwarding to setReport
// and isReport. The #undef below keeps the macro local to this file.
#define VAK_REPORT_ACCESSORS(Name)                                                                 \
    bool VakBoreProps::setReport##Name(bool on) { return setReport(Report##Name, on); }          \
    bool VakBoreProps::isReport##Name() const { return isReport(Report##Name); }

VAK_REPORT_ACCESSORS(Away)
VAK_REPORT_ACCESSORS(Lateral)
VAK_REPORT_ACCESSORS(Elevation)
VAK_REPORT_ACCESSORS(Depth)
VAK_REPORT_ACCESSORS(PitchPercent)
VAK_REPORT_ACCESSORS(PitchDegrees)
VAK_REPORT_ACCESSORS(Deflection)
VAK_REPORT_ACCESSORS(Roll)
VAK_REPORT_ACCESSORS(BendRadius)
VAK_REPORT_ACCESSORS(Battery)
VAK_REPORT_ACCESSORS(Temperature)
VAK_REPORT_ACCESSORS(Date)
VAK_REPORT_ACCESSORS(Time)
VAK_REPORT_ACCESSORS(Length)

#undef VAK_REPORT_ACCESSORS
