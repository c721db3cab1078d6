/*
 * Builds the topography layer's list row over its document and mirrors the document's title,
 * hidden flag and bearing onto the row through three connections. initConnections relays data
 * changes to the toolbox; editProperties edits all three values in a modal VakTopoProps.
 */
#include "topolayeritem.h"
#include "asker.h"
#include "vaktopoprops.h"

#include <memory>

TopoLayerItem::TopoLayerItem(QTreeWidget *list)
    : TopoDoc()
    , VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/survey.bmp"));
    setType(VakLayerCode::Topo);
    // The row is seeded from the document now, as the connections report only later changes.
    setName(getTitle());
    VakLayerItem::setBearing(TopoDoc::getBearing());
    setVisible(!VakDoc::isHidden());
    setConnected(false);
    connect(this, &TopoDoc::titleChanged, this, &TopoLayerItem::updateLayerName);
    connect(this, &TopoDoc::visibilityChanged, this, &TopoLayerItem::updateVisibility);
    connect(this, &TopoDoc::bearingChanged, this, &TopoLayerItem::updateBearing);
}

TopoLayerItem::~TopoLayerItem() = default;

void TopoLayerItem::initConnections(QObject *toolbox)
{
    // A signal-to-signal relay checked only at run time; a null toolbox gets no connection.
    if (toolbox)
        QObject::connect(this, SIGNAL(dataChanged()), toolbox, SIGNAL(updateTopo()));
}

void TopoLayerItem::updateLayerName()
{
    setName(getTitle());
}

void TopoLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
}

void TopoLayerItem::updateBearing()
{
    VakLayerItem::setBearing(TopoDoc::getBearing());
}

bool TopoLayerItem::editProperties()
{
    auto dlg = std::make_unique<VakTopoProps>(treeWidget(), "TopoProps", true);
    dlg->setLayerName(getTitle());
    dlg->setLayerVisible(isVisible());
    // The dialog's setBearing takes a non-const reference, hence the local copy.
    int b = VakLayerItem::getBearing();
    dlg->setBearing(b);
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    setName(name);
    setTitle(name);
    VakDoc::setHidden(!dlg->getVisible());
    int bearing = dlg->getBearing();
    TopoDoc::setBearing(bearing);
    return true;
}
