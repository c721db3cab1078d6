/*
 * Runs the toolbox's bore-planning and entry-reversing dialogs and applies their answers to the
 * toolbox's layers. Planning asks for the plan's two ends through the toolbox's getPlanParameter
 * signal, replaces the plan layer through PlanBuilder with getLowestPoint as its depth callback,
 * then adds a bore layer set up from the same answers. Reversing checks the layers, presets the
 * wizard's pitches, writes any backup before changing anything, then mirrors every layer about a
 * centre from EntryReversal. Failures are caught and told to the user through Asker.
 */
#include "wizarddrivers.h"

#include "asker.h"
#include "boredoc.h"
#include "entryreversal.h"
#include "planbuilder.h"
#include "planlayeritem.h"
#include "tlessdata.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vakplanner.h"
#include "vakreverser.h"
#include "vaktags.h"
#include "vaktoolbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTreeWidget>

#include <memory>
#include <vector>

// The texts keep the toolbox's translation context: the wizards are its commands.

namespace {

// Layers that are not a VakInterface give null, and each caller here skips or drops them.
VakInterface *layerOf(VakLayerItem *item)
{
    return dynamic_cast<VakInterface *>(item);
}

// Pairs each item's type with its interface, in list order; items without an interface are left
// out, so the result can be shorter than items.
std::vector<EntryReversal::Layer> reversalLayers(const std::vector<VakLayerItem *> &items)
{
    std::vector<EntryReversal::Layer> layers;
    for (VakLayerItem *item : items)
        if (VakInterface *layer = layerOf(item))
            layers.push_back({item->getType(), layer});
    return layers;
}

void tellFailure(VakToolbox &toolbox, const QString &caption, const QString &text)
{
    Asker::user().tell(&toolbox, QMessageBox::Critical, caption, text);
}

// The wait cursor for as long as it is wanted, and never longer.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { end(); }
    // Lets the cursor be restored before a message box appears; the flag keeps the destructor from
    // restoring it a second time.
    void end()
    {
        if (on)
            QApplication::restoreOverrideCursor();
        on = false;
    }

private:
    bool on = true;
};

} // namespace

WizardDrivers::WizardDrivers(VakToolbox &toolbox, const VakLayerFactory &factory)
    : toolbox(toolbox)
    , factory(factory)
{
}

// --- planning ------------------------------------------------------------

void WizardDrivers::askPlanEnds(TLessData &first, TLessData &last)
{
    // Connected before the pipes are asked, so any elevation they need while answering comes from
    // the toolbox.
    QObject::connect(&first, qOverload<double, double &>(&TLessData::getElevation), &toolbox,
                     &VakToolbox::getElevation);
    QObject::connect(&last, qOverload<double, double &>(&TLessData::getElevation), &toolbox,
                     &VakToolbox::getElevation);
    // Both ends start marked deleted, so one still deleted afterwards got no answer; they differ
    // only in the modified flag.
    first.setDeleted(true);
    first.setModified(false);
    last.setDeleted(true);
    last.setModified(true);
    emit toolbox.getPlanParameter(first);
    first.updateDepth();
    emit toolbox.getPlanParameter(last);
    last.updateDepth();
}

bool WizardDrivers::getLowestPoint(double &away, double &lateral, double &elevation)
{
    TLessData first, last;
    askPlanEnds(first, last);
    // With either end unanswered there is no range to search, so no point is reported.
    if (first.isDeleted() || last.isDeleted())
        return false;
    const double start = VakRecords::awayOf(first);
    const double end = VakRecords::awayOf(last);

    // Only points between the plan's ends count: the first point offered is
    // no exception, or an obstacle far beyond the exit would set the depth.
    std::vector<PlanBuilder::Point> offered;
    for (VakLayerItem *item : toolbox.layerItems()) {
        switch (item->getType()) {
        case VakLayerCode::Bore:
        case VakLayerCode::Ream:
        case VakLayerCode::Text:
        case VakLayerCode::Plan:
            continue;
        default:
            break;
        }
        VakInterface *layer = layerOf(item);
        PlanBuilder::Point p;
        // A layer without an interface, or whose getLowestPoint returns false, offers nothing.
        if (layer && layer->getLowestPoint(p.away, p.lateral, p.elevation))
            offered.push_back(p);
    }
    PlanBuilder::Point lowest;
    // Fails when no offered point lies between start and end; the outputs are then left untouched.
    if (!PlanBuilder::lowestBetween(offered, start, end, lowest))
        return false;
    away = lowest.away;
    lateral = lowest.lateral;
    elevation = lowest.elevation;
    return true;
}

BoreDoc *WizardDrivers::addBoreLayer()
{
    VakLayerItem *item = factory.createLayer(toolbox.listLayer, VakLayerCode::Bore);
    if (!item)
        return nullptr;
    item->initConnections(&toolbox);
    // An item that is not a BoreDoc is deleted here, so the caller gets either a bore layer or
    // null.
    auto *bore = dynamic_cast<BoreDoc *>(layerOf(item));
    if (!bore)
        delete item;
    return bore;
}

void WizardDrivers::planWizard()
{
    // Owned here so the dialog is destroyed on every path, including after a caught exception.
    auto planner = std::make_unique<VakPlanner>(&toolbox, nullptr, true);
    planner->setAnswers(PlanBuilder::presets());
    if (Asker::user().run(planner.get()) == QDialog::Accepted) {
        try {
            // The autosave comes before the plan layer is replaced, so the job is saved as it was.
            emit toolbox.autoSave();
            const PlanBuilder::Answers answers = planner->answers();
            PlanLayerItem *plan = toolbox.replacePlanLayer();
            PlanBuilder::buildPlan(*plan, answers, [this](double &away, double &lateral, double &elevation) {
                return getLowestPoint(away, lateral, elevation);
            });
            // When no bore layer can be made the new plan stands without one, and nothing is told.
            if (BoreDoc *bore = addBoreLayer())
                PlanBuilder::setUpBore(*bore, answers);
        } catch (...) {
            tellFailure(toolbox, QCoreApplication::translate("VakToolbox", "Bore Planning Wizard"),
                        QCoreApplication::translate("VakToolbox", "The bore plan could not be built."));
        }
    }
    planner.reset();
    // Topo and map are refreshed even when the dialog was cancelled.
    emit toolbox.updateTopo();
    emit toolbox.updateMap();
}

// --- reversing -----------------------------------------------------------

bool WizardDrivers::checkReversible()
{
    double a0, l0, e0, a1, l1, e1;
    // Only whether extents exist is used; the six values are discarded.
    const bool any = toolbox.getStrictMaxExtents(a0, l0, e0, a1, l1, e1);
    return EntryReversal::checkReversible(reversalLayers(toolbox.layerItems()), any);
}

bool WizardDrivers::reverseAll()
{
    const auto layers = reversalLayers(toolbox.layerItems());
    // Stays 0.0 if mirrorCentre does not set it.
    double centre = 0.0;
    EntryReversal::mirrorCentre(layers, centre);
    const bool ok = EntryReversal::reverseAll(layers, centre);
    emit toolbox.updateMap();
    return ok;
}

void WizardDrivers::reverseWizard()
{
    const QString caption = QCoreApplication::translate("VakToolbox", "Reversing Error");
    const QString unexpected =
        QCoreApplication::translate("VakToolbox", "An unexpected error occurred while reversing a layer.");
    try {
        auto wizard = std::make_unique<VakReverser>(&toolbox, nullptr, true);
        QString name;
        emit toolbox.getUnusedBackupFilename(QCoreApplication::translate("VakToolbox", "Original"), name);
        wizard->setBackupFilename(name);
        const bool reversible = checkReversible();
        wizard->setReversible(reversible);
        VakInterface *bore = nullptr;
        // Ends are asked and pitches preset only when reversal is possible; bore is the layer that
        // will take the new entry pitch.
        if (reversible) {
            wizard->setSaveBackup(true);
            TLessData first, last;
            askPlanEnds(first, last);
            bore = EntryReversal::presetPitches(*wizard, first, last, reversalLayers(toolbox.layerItems()));
        }
        // A cancel returns before the autosave, when nothing has changed.
        if (Asker::user().run(wizard.get()) != QDialog::Accepted)
            return;

        WaitCursor wait;
        emit toolbox.autoSave();
        // The backup comes first, while the job is untouched; one that could
        // not be written stops everything.
        if (wizard->getSaveBackup()) {
            QString backup = wizard->getBackupFilename();
            // Taken before saving and passed with the name, so backupWritten can judge the file
            // against the moment of saving.
            const QDateTime since = QDateTime::currentDateTime();
            emit toolbox.saveBackup(backup, wizard->getReplaceBackup());
            if (!EntryReversal::backupWritten(backup, since)) {
                wait.end();
                tellFailure(toolbox, caption,
                            QCoreApplication::translate(
                                "VakToolbox", "The original could not be saved as \"%1\".\nThe job has not been reversed.")
                                .arg(backup.isEmpty() ? wizard->getBackupFilename() : backup));
                return;
            }
        }
        if (bore)
            bore->setExitPitch(wizard->getNewEntryPitch() * -0.00001);
        bool ok = false;
        // Caught here so a throw inside the reversal counts as a failed result and is told after
        // the cursor is restored.
        try {
            ok = reverseAll();
        } catch (...) {
            ok = false;
        }
        wait.end();
        if (!ok)
            tellFailure(toolbox, caption, unexpected);
    } catch (...) {
        tellFailure(toolbox, caption, unexpected);
    }
}
