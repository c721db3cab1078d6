/*
 * Makes the line feature layer its own list row. The constructor sets the icon, type code and
 * name, and connects the document's title and visibility signals to slots that copy them onto the
 * row. editProperties fills a modal dialog from the document, runs it through the asker and writes
 * the results back only when it is accepted.
 */
#include "featlayeritem.h"
#include "asker.h"
#include "vakfeatprops.h"
#include "vaktags.h"

#include <memory>

FeatLayerItem::FeatLayerItem(QTreeWidget *list)
    : LineDoc()
    , VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/line.bmp"));
    setType(VakLayerCode::Line);
    setName(tr("Line Feature"));
    setVisible(true);
    setConnected(false);
    connect(this, &LineDoc::titleChanged, this, &FeatLayerItem::updateLayerName);
    connect(this, &LineDoc::visibilityChanged, this, &FeatLayerItem::updateVisibility);
}

FeatLayerItem::~FeatLayerItem() = default;

void FeatLayerItem::initConnections(QObject *)
{
}

void FeatLayerItem::updateLayerName()
{
    setName(getTitle());
}

void FeatLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
}

bool FeatLayerItem::editProperties()
{
    auto dlg = std::make_unique<VakFeatProps>(treeWidget(), "FeatProps", true);
    dlg->setLayerName(getTitle());
    dlg->setLayerVisible(!VakDoc::isHidden());
    dlg->setLineWidth(getWidth());
    dlg->setLineColor(getColor());
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    // The name goes to the row and the document title alike, and an unticked box hides the
    // document.
    setName(name);
    setTitle(name);
    VakDoc::setHidden(!dlg->getVisible());
    setColor(dlg->getLineColor());
    setWidth(dlg->getLineWidth());
    return true;
}
