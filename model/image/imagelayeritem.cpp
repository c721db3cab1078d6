/*
 * Makes the picture layer its own list row. The constructor gives the row its icon, name and type
 * code, and connects the document's title and visibility signals to slots that copy them onto the
 * row. editProperties hands this object to the shared name-and-visibility editor as both document
 * and row.
 */
#include "imagelayeritem.h"
#include "vakimageprops.h"
#include "vaklayerprops.h"
#include "vaktags.h"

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
    return VakLayerProps::editNameAndVisibility<VakImageProps>(*this, *this, "ImageProps");
}
