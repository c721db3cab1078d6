/*
 * Builds the text layer's list row on top of its document and, through the two connections made in
 * the constructor, keeps the row's name and visibility following the document's title and hidden
 * flag.
 */
#include "textlayeritem.h"
#include "vaktextprops.h"
#include "vaklayerprops.h"
#include "vaktags.h"

TextLayerItem::TextLayerItem(QTreeWidget *list)
    : TextDoc()
    , VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/text.bmp"));
    setName(tr("Text Feature"));
    setVisible(true);
    setConnected(false);
    setType(VakLayerCode::Text);
    connect(this, &TextDoc::titleChanged, this, &TextLayerItem::updateLayerName);
    connect(this, &TextDoc::visibilityChanged, this, &TextLayerItem::updateVisibility);
}

TextLayerItem::~TextLayerItem() = default;

void TextLayerItem::initConnections(QObject *)
{
}

void TextLayerItem::updateLayerName()
{
    setName(getTitle());
}

void TextLayerItem::updateVisibility()
{
    // The row is shown exactly when the document is not hidden.
    setVisible(!VakDoc::isHidden());
}

bool TextLayerItem::editProperties()
{
    return VakLayerProps::editNameAndVisibility<VakTextProps>(*this, *this, "TextProps");
}
