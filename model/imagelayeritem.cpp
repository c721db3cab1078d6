/*
 * Makes the picture layer its own list row and copies the document's title and visibility onto the
 * row through connected slots. Name and visibility are edited in a modal properties dialog
 * parented to the list.
 */
#include "imagelayeritem.h"
#include "vakimageprops.h"

#include "vaktags.h"

#include <memory>

ImageLayerItem::ImageLayerItem(QTreeWidget *list)
    : ImageDoc()
    , VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/image.bmp"));
    setName(tr("Image Feature"));
    setType(VakLayerCode::Image);
    setVisible(true);    // the mark is on although the new document is hidden
    setConnected(false);
    connect(this, &ImageDoc::titleChanged, this, &ImageLayerItem::updateLayerName);
    connect(this, &ImageDoc::visibilityChanged, this, &ImageLayerItem::updateVisibility);
}

ImageLayerItem::~ImageLayerItem() = default;

void ImageLayerItem::initConnections(QObject *)
{
}

void ImageLayerItem::updateLayerName()
{
    setName(getTitle());
}

void ImageLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
}

bool ImageLayerItem::editProperties()
{
    auto dlg = std::make_unique<VakImageProps>(treeWidget(), "ImageProps", true);
    dlg->setLayerName(getTitle());
    dlg->setLayerVisible(isVisible());
    if (dlg->exec() != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    // On acceptance the name goes to both the row and the document title, and the document is
    // hidden when the box is unticked.
    setName(name);
    setTitle(name);
    VakDoc::setHidden(!dlg->getVisible());
    return true;
}
