/*
 * Ties the plan document to its row in the layer list. The constructor sets the row's icon, type,
 * name and marks, then links the document's title, visibility and punch-out signals to slots that
 * copy each value into the row. The row's marks are the inverses of the document's flags: visible
 * when not hidden, punch-out when punchoness is false. initConnections links the document to a
 * toolbox by signature, and editProperties changes the name and both flags through a dialog.
 */
#include "planlayeritem.h"

#include <QTreeWidget>

#include <memory>

#include "asker.h"
#include "vakplanprops.h"
#include "vaktags.h"

PlanLayerItem::PlanLayerItem(QTreeWidget *list)
    : PlanDoc()
    , VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/plan.bmp"));
    setType(VakLayerCode::Plan);
    setName(PlanDoc::tr("Plan"));
    setVisible(true);
    // A new document has punchoness false, so a marked punch-out matches what updatePunchoness
    // would set.
    setPunchout(true);
    setConnected(false);

    connect(this, &PlanDoc::titleChanged, this, &PlanLayerItem::updateLayerName);
    connect(this, &PlanDoc::visibilityChanged, this, &PlanLayerItem::updateVisibility);
    connect(this, &PlanDoc::punchonessChanged, this, &PlanLayerItem::updatePunchoness);
}

PlanLayerItem::~PlanLayerItem() = default;

void PlanLayerItem::initConnections(QObject *toolbox)
{
    // With no toolbox, nothing is linked, and ground and bearing questions leave their reference
    // arguments as the caller set them.
    if (!toolbox)
        return;
    // The toolbox's class is not known here: tie by signature.
    connect(this, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &)));
    // The answer comes back through the reference argument, which the toolbox's receivers fill
    // during the emit.
    connect(this, SIGNAL(getBearing(int &)), toolbox, SIGNAL(getBearing(int &)));
    connect(this, SIGNAL(dataChanged()), toolbox, SIGNAL(updatePlan()));
    // A ground change makes the plan derive every elevation again from its depths.
    connect(toolbox, SIGNAL(updateTopo()), this, SLOT(updatePlan()));
}

bool PlanLayerItem::editProperties()
{
    auto dialog = std::make_unique<VakPlanProps>(treeWidget(), nullptr, true);
    dialog->setLayerName(getTitle());
    dialog->setLayerVisible(VakLayerItem::isVisible());
    dialog->setPunchout(getPunchout());
    // A cancelled dialog changes nothing, and the false result tells the caller so.
    if (Asker::user().run(dialog.get()) != QDialog::Accepted)
        return false;
    const QString name = dialog->getLayerName();
    setName(name);
    setTitle(name);
    VakDoc::setHidden(!dialog->getLayerVisible());
    // A ticked punch-out box means automatic punch-out, so punchoness is set to false.
    setPunchoness(!dialog->getPunchout());
    return true;
}

void PlanLayerItem::updateLayerName()
{
    setName(getTitle());
}

void PlanLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
}

void PlanLayerItem::updatePunchoness()
{
    setPunchout(!getPunchoness());
}
