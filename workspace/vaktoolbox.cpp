/*
 * The toolbox's workings: the constructor builds the layer factory, JobLayers and WizardDrivers
 * around the list and seeds it with a topography and a plan row. From then on most commands take
 * the current row as a VakInterface through a dynamic_cast and forward to it, doing nothing or
 * answering false when no layer is current. The two fixed rows sit in QPointers, so deleting such
 * a row elsewhere leaves the pointer null, and ensureJobLayers() refills them after a removal or a
 * load. Drawing, printing, DXF and extents walk layerItems() in list order.
 */
#include "vaktoolbox.h"

#include "asker.h"
#include "joblayers.h"
#include "planlayeritem.h"
#include "tlessdata.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakreportview.h"
#include "vaktags.h"
#include "vectorstate.h"
#include "wizarddrivers.h"

#include <QDataStream>
#include <QHeaderView>
#include <QMessageBox>
#include <QTextStream>
#include <QTreeWidget>

#include <limits>

VakToolbox::VakToolbox(QWidget *parent, const char *name, Qt::WindowFlags f)
    : Toolbox(parent, name, f)
{
    // With sorting on, the list order, and so the order of layerItems(), drawing and printing,
    // follows column 0 rather than the order rows were added.
    listLayer->setSortingEnabled(true);
    listLayer->sortByColumn(0, Qt::AscendingOrder);
    listLayer->header()->setSectionsClickable(true);
    listLayer->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(listLayer, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int) { dblClickHandler(item); });
    // Both handlers run for one menu request, the pressed one first; the item is null when the
    // click falls on empty space.
    connect(listLayer, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QTreeWidgetItem *item = listLayer->itemAt(at);
        const QPoint global = listLayer->viewport()->mapToGlobal(at);
        const int column = listLayer->columnAt(at.x());
        rightPressedHandler(item, global, column);
        rightClickHandler(item, global, column);
    });
    connect(listLayer, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item, QTreeWidgetItem *) { onCurrentChanged(item); });

    // The layers' questions arrive as the toolbox's own signals; a same-thread connection runs
    // these slots before emit returns, so answers come back through the reference arguments.
    connect(this, &VakToolbox::getElevation, this, &VakToolbox::findElevation);
    connect(this, &VakToolbox::getBearing, this, &VakToolbox::findBearing);
    connect(this, &VakToolbox::getPlanParameter, this, &VakToolbox::findPlanParameter);

    scale = 100;
    // One modal report window, owned by the toolbox as its Qt parent, reused by every viewLayer().
    reportView = new VakReportView(this, "reportView", true);
    // Kinds are registered before the factory is built; JobLayers and WizardDrivers keep a
    // reference to the factory, which the member order destroys last.
    VakLayerKinds::registerAll();
    factory = std::make_unique<VakLayerFactory>();
    jobLayers = std::make_unique<JobLayers>(listLayer, *factory, this);
    wizards = std::make_unique<WizardDrivers>(*this, *factory);

    // The fixed rows are created as children of the list and tied to the toolbox; the topography
    // row starts current.
    topoLayer = new TopoLayerItem(listLayer);
    topoLayer->initConnections(this);
    planLayer = new PlanLayerItem(listLayer);
    planLayer->initConnections(this);
    selectRow(topoLayer);
}

VakToolbox::~VakToolbox()
{
    // The rows go first, while the toolbox they are tied to is still whole;
    // emptying the list announces nothing (its receivers, the workspace
    // among them, may be half torn down already).
    listLayer->blockSignals(true);
    blockSignals(true);
    listLayer->clear();
}

// --- layer list ----------------------------------------------------------

VakInterface *VakToolbox::layerOf(QTreeWidgetItem *row) const
{
    // Null both for a null row and for a row that is not a layer.
    return dynamic_cast<VakInterface *>(row);
}

// Only top-level rows that are layer items; any other row is skipped.
std::vector<VakLayerItem *> VakToolbox::layerItems() const
{
    std::vector<VakLayerItem *> rows;
    const int n = listLayer->topLevelItemCount();
    rows.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        if (auto *item = dynamic_cast<VakLayerItem *>(listLayer->topLevelItem(i)))
            rows.push_back(item);
    return rows;
}

TopoLayerItem *VakToolbox::topoLayerItem() const
{
    // Null once the row has been deleted, since the QPointer clears itself.
    return topoLayer.data();
}

PlanLayerItem *VakToolbox::planLayerItem() const
{
    return planLayer.data();
}

VakInterface *VakToolbox::currentLayer() const
{
    return layerOf(listLayer->currentItem());
}

void VakToolbox::selectRow(QTreeWidgetItem *row)
{
    // A null row is ignored, so callers may pass a pointer that may have been cleared.
    if (!row)
        return;
    listLayer->setCurrentItem(row);
    row->setSelected(true);
}

PlanLayerItem *VakToolbox::replacePlanLayer()
{
    // Deleting the old item takes its row out of the list; deleting a pointer that is already null
    // does nothing. The new row is tied to the toolbox like the first one.
    delete planLayer.data();
    planLayer = new PlanLayerItem(listLayer);
    planLayer->initConnections(this);
    return planLayer.data();
}

TopoLayerItem *VakToolbox::replaceTopoLayer()
{
    delete topoLayer.data();
    topoLayer = new TopoLayerItem(listLayer);
    topoLayer->initConnections(this);
    return topoLayer.data();
}

// Refills whichever fixed layer is missing after a removal or a load.
void VakToolbox::ensureJobLayers()
{
    if (!topoLayer)
        replaceTopoLayer();
    if (!planLayer)
        replacePlanLayer();
}

bool VakToolbox::ask(const QString &caption, const QString &text)
{
    // Only an explicit Yes answers true; No or a closed box answers false.
    return Asker::user().ask(this, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes)
        == QMessageBox::Yes;
}

void VakToolbox::addLayer()
{
    // The snapshot is taken before the kind is chosen, so it is taken even when the chooser is
    // cancelled.
    emit autoSave();
    VakLayerItem *item = nullptr;
    {
        VakNewLayer chooser(listLayer, "NewLayer", true);
        // The chooser lives only in this block; an item is made only when it was accepted.
        if (Asker::user().run(&chooser) == QDialog::Accepted)
            item = factory->createLayer(listLayer, chooser.layerType());
    }
    if (!item)
        return;
    item->initConnections(this);
    VakInterface *layer = layerOf(item);
    bool kept = false;
    // A layer is kept only when its property dialog accepts; a refusal or any exception counts as
    // cancel and the new item is deleted again, so no half-made layer stays in the list.
    try {
        kept = layer && layer->editProperties();
    } catch (...) {
        kept = false;
    }
    if (!kept) {
        delete item;
        return;
    }
    selectRow(item);
}

void VakToolbox::removeLayer()
{
    emit autoSave();
    QTreeWidgetItem *row = listLayer->currentItem();
    if (row) {
        // A row that is not a layer is deleted without asking.
        auto *item = dynamic_cast<VakLayerItem *>(row);
        if (!item) {
            delete row;
        } else {
            const QString caption = item->getName();
            const int code = item->getType();
            // The held plan or topography row is never removed, only emptied: after Yes it is
            // replaced by a new row and dependents are told. A row with the plan or topography
            // code that is not the held one falls through to the plain removal.
            if (code == VakLayerCode::Plan && item == static_cast<VakLayerItem *>(planLayer.data())) {
                if (ask(caption, tr("Do you wish to remove all data points?"))) {
                    selectRow(replacePlanLayer());
                    emit updatePlan();
                }
            } else if (code == VakLayerCode::Topo && item == static_cast<VakLayerItem *>(topoLayer.data())) {
                if (ask(caption, tr("Do you wish to remove all data points?"))) {
                    selectRow(replaceTopoLayer());
                    emit updateTopo();
                }
            } else if (ask(caption, tr("Do you wish to remove this layer and delete it's data?"))) {
                delete item;
                // Refills a fixed layer in case the deletion cleared one of the pointers.
                ensureJobLayers();
            }
        }
    }
    // The map is redrawn even when nothing was removed.
    emit updateMap();
}

void VakToolbox::save(QDataStream &s)
{
    jobLayers->save(s);
}

bool VakToolbox::load(QDataStream &s)
{
    // On failure the toolbox is untouched.
    if (!jobLayers->load(s))
        return false;
    // The fixed rows now come from the freshly read list; missing ones are made, and updateTopo
    // lets plan and obstacles derive their elevations from the new ground.
    topoLayer = jobLayers->topoLayer();
    planLayer = jobLayers->planLayer();
    ensureJobLayers();
    selectRow(topoLayer);
    emit updateTopo();
    emit updateMap();
    return true;
}

void VakToolbox::saveDXF(QTextStream &s)
{
    // Each layer writes itself with its own type code.
    for (VakLayerItem *item : layerItems())
        if (VakInterface *layer = layerOf(item))
            layer->saveDXF(s, item->getType());
}

// --- extents -------------------------------------------------------------

void VakToolbox::getExtent(double &minAway, double &minLateral, double &minElevation,
                           double &maxAway, double &maxLateral, double &maxElevation)
{
    // Only the current layer; with none, the outputs keep whatever the caller put in them.
    if (VakInterface *layer = currentLayer())
        layer->getExtent(minAway, minLateral, minElevation, maxAway, maxLateral, maxElevation);
}

namespace {

// v[0..2] are the minima and v[3..5] the maxima of away, lateral and elevation; unite widens each.
// Example: {0,0,0,5,5,5} united with {-1,2,0,3,9,1} gives {-1,0,0,5,9,5}.
struct Box {
    double v[6] = {0, 0, 0, 0, 0, 0};
    void unite(const Box &o)
    {
        for (int i = 0; i < 3; ++i) {
            v[i] = std::min(v[i], o.v[i]);
            v[i + 3] = std::max(v[i + 3], o.v[i + 3]);
        }
    }
};

} // namespace

void VakToolbox::getMaxExtents(double &minAway, double &minLateral, double &minElevation,
                               double &maxAway, double &maxLateral, double &maxElevation)
{
    // The union of the padded extents of the layers that hold data. An empty
    // layer offers a stand-in extent round the origin, which would pull the
    // whole-job view and the printed map away from the job; only when no
    // layer holds data (a new job) do the stand-ins make the union.
    Box held, every;
    bool anyHeld = false, anyLayer = false;
    // The first box replaces the zero default instead of being united with it; otherwise a layer
    // spanning away 10..20 would yield 0..20.
    const auto join = [](Box &into, bool &any, const Box &b) {
        if (any)
            into.unite(b);
        else
            into = b;
        any = true;
    };
    for (VakLayerItem *item : layerItems()) {
        VakInterface *layer = layerOf(item);
        if (!layer)
            continue;
        Box b;
        layer->getExtent(b.v[0], b.v[1], b.v[2], b.v[3], b.v[4], b.v[5]);
        join(every, anyLayer, b);
        if (layer->holdsData())
            join(held, anyHeld, b);
    }
    // Without layers both boxes keep their zero default, so every output is 0.
    const Box &all = anyHeld ? held : every;
    minAway = all.v[0];
    minLateral = all.v[1];
    minElevation = all.v[2];
    maxAway = all.v[3];
    maxLateral = all.v[4];
    maxElevation = all.v[5];
}

bool VakToolbox::getStrictMaxExtents(double &minAway, double &minLateral, double &minElevation,
                                     double &maxAway, double &maxLateral, double &maxElevation)
{
    Box all;
    bool any = false;
    for (VakLayerItem *item : layerItems()) {
        VakInterface *layer = layerOf(item);
        if (!layer)
            continue;
        Box b;
        // Layers without a strict extent add nothing; the answer tells whether any did, and with
        // none all outputs are 0.
        if (!layer->getStrictExtent(b.v[0], b.v[1], b.v[2], b.v[3], b.v[4], b.v[5]))
            continue;
        if (any)
            all.unite(b);
        else
            all = b;
        any = true;
    }
    minAway = all.v[0];
    minLateral = all.v[1];
    minElevation = all.v[2];
    maxAway = all.v[3];
    maxLateral = all.v[4];
    maxElevation = all.v[5];
    return any;
}

bool VakToolbox::getLowestPoint(double &away, double &lateral, double &elevation)
{
    return wizards->getLowestPoint(away, lateral, elevation);
}

// --- edit forwarding -----------------------------------------------------

void VakToolbox::emitCursor(QCursor &(VakInterface::*which)())
{
    VakInterface *layer = currentLayer();
    // With no current layer the forbidden cursor is sent; the signal takes a non-const reference,
    // hence the local copy.
    QCursor cursor = layer ? (layer->*which)() : QCursor(Qt::ForbiddenCursor);
    emit setMouseCursor(cursor);
}

void VakToolbox::useDrawCursor()
{
    emitCursor(&VakInterface::getDrawCursor);
}

void VakToolbox::useSelectCursor()
{
    emitCursor(&VakInterface::getSelectCursor);
}

void VakToolbox::useMoveCursor()
{
    emitCursor(&VakInterface::getMoveCursor);
}

void VakToolbox::useEraseCursor()
{
    emitCursor(&VakInterface::getEraseCursor);
}

bool VakToolbox::addItemAt(double away, double lateral, double elevation)
{
    // The snapshot is taken even when there is no current layer.
    emit autoSave();
    VakInterface *layer = currentLayer();
    return layer && layer->addItemAt(away, lateral, elevation);
}

bool VakToolbox::addItem()
{
    VakInterface *layer = currentLayer();
    if (!layer)
        return false;
    // Unlike addItemAt, the snapshot is taken only when a layer exists.
    emit autoSave();
    return layer->addItem();
}

bool VakToolbox::selectBase(double away, double lateral)
{
    VakInterface *layer = currentLayer();
    // The snapshot follows a successful selection and is skipped when nothing was selected.
    if (!layer || !layer->selectBase(away, lateral))
        return false;
    emit autoSave();
    return true;
}

bool VakToolbox::selectProfile(double away, double elevation)
{
    VakInterface *layer = currentLayer();
    if (!layer || !layer->selectProfile(away, elevation))
        return false;
    emit autoSave();
    return true;
}

bool VakToolbox::stepAndCentre(bool next)
{
    VakInterface *layer = currentLayer();
    if (!layer)
        return false;
    // The position is read after stepping and panTo is sent even when the step did not move, e.g.
    // at the last item.
    const bool moved = next ? layer->selectNext() : layer->selectPrev();
    double a = 0, l = 0, e = 0;
    layer->currentPosition(a, l, e);
    emit panTo(a, l, e);
    return moved;
}

bool VakToolbox::selectNext()
{
    return stepAndCentre(true);
}

bool VakToolbox::selectPrev()
{
    return stepAndCentre(false);
}

bool VakToolbox::editItem()
{
    // Taken whether or not a layer is current or the edit succeeds.
    emit autoSave();
    VakInterface *layer = currentLayer();
    return layer && layer->editItem();
}

bool VakToolbox::editBase(double away, double lateral)
{
    VakInterface *layer = currentLayer();
    return layer && layer->editBase(away, lateral);
}

bool VakToolbox::editProfile(double away, double elevation)
{
    VakInterface *layer = currentLayer();
    return layer && layer->editProfile(away, elevation);
}

bool VakToolbox::moveBase(double away, double lateral)
{
    VakInterface *layer = currentLayer();
    return layer && layer->moveBase(away, lateral);
}

bool VakToolbox::moveProfile(double away, double elevation)
{
    VakInterface *layer = currentLayer();
    return layer && layer->moveProfile(away, elevation);
}

bool VakToolbox::deleteItem()
{
    VakInterface *layer = currentLayer();
    if (!layer)
        return false;
    // Asking comes before the snapshot, so a declined deletion takes none.
    if (!ask(tr("Confirm Deletion"), tr("Do you wish to remove this item and delete it's data?")))
        return false;
    emit autoSave();
    return layer->deleteItem();
}

bool VakToolbox::canImport()
{
    VakInterface *layer = currentLayer();
    return layer && layer->canImport();
}

bool VakToolbox::canExport()
{
    VakInterface *layer = currentLayer();
    return layer && layer->canExport();
}

int VakToolbox::printReport(QPrinter *printer, int firstPage)
{
    VakInterface *layer = currentLayer();
    // With no layer nothing is printed and firstPage comes back; e.g. from page 3 a two-page
    // report answers 5.
    if (!layer)
        return firstPage;
    QString job;
    // The job name arrives through the reference; it stays empty if no receiver fills it.
    emit getJobname(job);
    return VakReportView::printHtml(printer, layer->createReport(job), firstPage);
}

int VakToolbox::printReport(QPainter *painter, QPrinter *printer, int firstPage, bool continued)
{
    VakInterface *layer = currentLayer();
    if (!layer)
        return firstPage;
    QString job;
    emit getJobname(job);
    return VakReportView::printHtml(painter, printer, layer->createReport(job), firstPage, continued);
}

// --- list handlers -------------------------------------------------------

void VakToolbox::dblClickHandler(QTreeWidgetItem *item)
{
    // The snapshot is taken even for a row that is not a layer; the dialog's answer is ignored and
    // the layer stays either way.
    emit autoSave();
    if (VakInterface *layer = layerOf(item)) {
        layer->editProperties();
        emit updateMap();
    }
}

void VakToolbox::rightClickHandler(QTreeWidgetItem *, const QPoint &, int)
{
}

void VakToolbox::rightPressedHandler(QTreeWidgetItem *row, const QPoint &, int)
{
    auto *item = dynamic_cast<VakLayerItem *>(row);
    if (!item)
        return;
    // Ids outside 0..2 end here without a snapshot or redraw; any id in 0..2 takes the snapshot
    // and redraws, whichever action, if either, it matches.
    const int id = item->popupMenu();
    if (id < 0 || id > 2)
        return;
    emit autoSave();
    if (VakInterface *layer = layerOf(item)) {
        if (id == VakLayerItem::MenuAddItem)
            layer->addItem();
        else if (id == VakLayerItem::MenuProperties)
            layer->editProperties();
    }
    emit updateMap();
}

void VakToolbox::onCurrentChanged(QTreeWidgetItem *)
{
    // Tools depend on the current layer, so the toolbar is reset on every change of row.
    emit resetToolbar();
    emit updateMap();
}

void VakToolbox::editLayer()
{
    emit autoSave();
    if (VakInterface *layer = currentLayer())
        layer->editProperties();
    emit updateMap();
}

void VakToolbox::importData()
{
    // Import and export take the snapshot only when a layer is current.
    if (VakInterface *layer = currentLayer()) {
        emit autoSave();
        layer->importData();
    }
}

void VakToolbox::exportData()
{
    if (VakInterface *layer = currentLayer()) {
        emit autoSave();
        layer->exportData();
    }
}

void VakToolbox::viewLayer()
{
    VakInterface *layer = currentLayer();
    if (!layer)
        return;
    QString job;
    emit getJobname(job);
    // The same report window is filled anew and shown each time.
    reportView->setText(layer->createReport(job));
    Asker::user().run(reportView);
}

void VakToolbox::nextLayer()
{
    // -1 when no row is current. With three rows and index 2 current, 3 is not below 3, so the
    // selection stays; the toolbar reset and redraw happen anyway.
    const int i = listLayer->indexOfTopLevelItem(listLayer->currentItem());
    if (i >= 0 && i + 1 < listLayer->topLevelItemCount())
        selectRow(listLayer->topLevelItem(i + 1));
    emit resetToolbar();
    emit updateMap();
}

void VakToolbox::prevLayer()
{
    const int i = listLayer->indexOfTopLevelItem(listLayer->currentItem());
    if (i > 0)
        selectRow(listLayer->topLevelItem(i - 1));
    emit resetToolbar();
    emit updateMap();
}

void VakToolbox::toggleListLayer()
{
    // A hidden list is shown, a shown one hidden.
    listLayer->setVisible(listLayer->isHidden());
}

// --- drawing -------------------------------------------------------------

void VakToolbox::drawBase(QPainter *p, MapWidget *map)
{
    // Cleared before each screen pass; every layer draws in list order, then the current layer's
    // selection goes on top. Printing neither clears nor draws a selection.
    VectorState::clearUpperHalves();
    for (VakLayerItem *item : layerItems())
        if (VakInterface *layer = layerOf(item))
            layer->drawBase(p, map);
    if (VakInterface *layer = currentLayer())
        layer->drawBaseSelection(p, map);
}

void VakToolbox::drawProfile(QPainter *p, MapWidget *map)
{
    VectorState::clearUpperHalves();
    for (VakLayerItem *item : layerItems())
        if (VakInterface *layer = layerOf(item))
            layer->drawProfile(p, map);
    if (VakInterface *layer = currentLayer())
        layer->drawProfileSelection(p, map);
}

void VakToolbox::printBase(QPainter *p, MapWidget *map)
{
    for (VakLayerItem *item : layerItems())
        if (VakInterface *layer = layerOf(item))
            layer->printBase(p, map);
}

void VakToolbox::printProfile(QPainter *p, MapWidget *map)
{
    for (VakLayerItem *item : layerItems())
        if (VakInterface *layer = layerOf(item))
            layer->printProfile(p, map);
}

// --- questions between layers --------------------------------------------

void VakToolbox::findElevation(double away, double &elevation)
{
    // Without a topography layer the elevation is left as the asker set it.
    if (topoLayer)
        topoLayer->getElevation(away, elevation);
}

void VakToolbox::findBearing(int &bearing)
{
    // The qualified call runs TopoDoc's getBearing without virtual dispatch.
    if (topoLayer)
        bearing = topoLayer->TopoDoc::getBearing();
}

void VakToolbox::checkTopo(double away, bool *covered)
{
    // A null flag is ignored; without a topography layer the flag is left unchanged.
    if (covered && topoLayer)
        *covered = topoLayer->checkTopo(away);
}

void VakToolbox::findPlanParameter(TLessData &pipe)
{
    if (planLayer)
        planLayer->getPlanParameter(pipe);
}

// --- pan, zoom, grid -----------------------------------------------------

void VakToolbox::goE() { emit panE(); }
void VakToolbox::goN() { emit panN(); }
void VakToolbox::goNE() { emit panNE(); }
void VakToolbox::goNW() { emit panNW(); }
void VakToolbox::goS() { emit panS(); }
void VakToolbox::goSE() { emit panSE(); }
void VakToolbox::goSW() { emit panSW(); }
void VakToolbox::goW() { emit panW(); }

void VakToolbox::zoomIn()
{
    // Halving floors at 1: 100, 50, 25, 12, 6, 3, 1, 1.
    scale = std::max(1, scale / 2);
    emit setScale(scale);
}

void VakToolbox::zoomOut()
{
    // Doubling stops short of overflowing.
    if (scale <= std::numeric_limits<int>::max() / 2)
        scale *= 2;
    // setScale is sent even when doubling was refused and the scale did not change.
    emit setScale(scale);
}

void VakToolbox::setGridSize(int metres)
{
    emit autoSave();
    // Map units are thousandths of a metre here: 5 metres sends 5000.
    emit setGrid(metres * 1000);
}

// --- wizards -------------------------------------------------------------

void VakToolbox::planWizard()
{
    // The wizards live in WizardDrivers; these slots only pass on.
    wizards->planWizard();
}

bool VakToolbox::checkReversible()
{
    return wizards->checkReversible();
}

bool VakToolbox::reverseAll()
{
    return wizards->reverseAll();
}

void VakToolbox::reverseWizard()
{
    wizards->reverseWizard();
}
