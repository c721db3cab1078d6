/*
 * Ties an obstacle layer document to its row in the layer list. The constructor connects the
 * document's title and visibility signals to the row, so a change in the document updates the
 * row's name and shown state. A kind calls setUpKind once to give the row its icon, type code and
 * colour. editProperties copies the document's values into the properties dialog and, only on OK,
 * writes the edited values back to both the row and the document.
 */
#include "obstlayeritem.h"
#include "asker.h"
#include "vakobstprops.h"

#include <QTreeWidget>
#include <memory>

ObstLayerItem::ObstLayerItem(QTreeWidget *list)
    : ObstDoc()
    , VakLayerItem(list)
{
    connect(this, &ObstDoc::titleChanged, this, &ObstLayerItem::updateLayerName);
    connect(this, &ObstDoc::visibilityChanged, this, &ObstLayerItem::updateVisibility);
}

ObstLayerItem::~ObstLayerItem() = default;

void ObstLayerItem::setUpKind(int code, const QString &iconFile, const QColor &colour)
{
    loadIcon(iconFile);
    setType(code);
    setVisible(true);
    setConnected(false);
    setName(tr("New Obstacle"));
    setColor(colour);
}

void ObstLayerItem::initConnections(QObject *toolbox)
{
    // Without a toolbox nothing is connected.
    if (!toolbox)
        return;
    // The toolbox's class is not known here: tie by signature.
    QObject::connect(this, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &)));
    // Each topography update re-derives the elevations from the stored depths.
    QObject::connect(toolbox, SIGNAL(updateTopo()), this, SLOT(updateObst()));
}

void ObstLayerItem::updateLayerName()
{
    setName(getTitle());
}

void ObstLayerItem::updateVisibility()
{
    // The row is shown exactly when the document is not hidden.
    setVisible(!VakDoc::isHidden());
}

bool ObstLayerItem::editProperties()
{
    // The dialog is owned here and deleted on every return, cancelled or accepted.
    auto dlg = std::make_unique<VakObstProps>(treeWidget(), "ObstProps", true);
    dlg->setLayerName(getTitle());
    dlg->setLayerVisible(VakLayerItem::isVisible());
    dlg->setZone(getZone());
    dlg->setDiameter(getDiameter());
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    // The new name goes to both the row and the document title.
    setName(name);
    setTitle(name);
    VakDoc::setHidden(!dlg->getVisible());
    setDiameter(dlg->getDiameter());
    setZone(dlg->getZone());
    return true;
}
