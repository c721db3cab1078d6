#include "vakplanthree.h"

#include "hddrill.h"

#include <QTreeWidget>

VakPlanThree::VakPlanThree(QWidget *parent, const char *name, Qt::WindowFlags f)
    : PlanThree(parent, name, f)
{
    const QSignalBlocker quiet(drillUnit);
    HDDrill::fillList(drillUnit);
    drillUnit->setCurrentItem(nullptr);
    drillUnit->clearSelection();
    // The new bore takes these: as in its properties, a pipe length or bend
    // radius of zero or less makes no drill string.
    for (SpinLength *spin : {pipeLength, bendRadius})
        spin->setMinimum(1);
}

VakPlanThree::~VakPlanThree() = default;

void VakPlanThree::setImperial(bool imperial)
{
    const int units = imperial ? SpinLength::FeetInches : SpinLength::Metres;
    pipeLength->setUnits(units);
    bendRadius->setUnits(units);
}

void VakPlanThree::initHDDSystem(QTreeWidgetItem *item)
{
    const HDDrill *rig = HDDrill::fromItem(item);
    if (!rig)
        return;
    pipeLength->setValue(rig->getPipeLength());
    bendRadius->setValue(rig->getBendRadius());
}

void VakPlanThree::onCancel()
{
    emit requestCancel();
}

void VakPlanThree::onNext()
{
    emit requestNext();
}

void VakPlanThree::onPrev()
{
    emit requestPrev();
}
