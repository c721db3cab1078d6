/*
 * Builds the text layer's list row over its document, keeping the row's name and visibility in
 * step with the document's title and hidden flag through two connections. editProperties runs a
 * modal VakTextProps on the current values and writes the new name to both row and document only
 * when accepted.
 */
#include "textlayeritem.h"
#include "vaktextprops.h"

#include "vaktags.h"

#include <memory>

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
    setVisible(!VakDoc::isHidden());
}

bool TextLayerItem::editProperties()
{
    // The unique_ptr destroys the dialog on either return.
    auto dlg = std::make_unique<VakTextProps>(treeWidget(), "TextProps", true);
    dlg->setLayerName(getTitle());
    dlg->setLayerVisible(isVisible());
    if (dlg->exec() != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    setName(name);
    setTitle(name);
    // The box means visible while the document stores hidden, hence the negation.
    VakDoc::setHidden(!dlg->getVisible());
    return true;
}
