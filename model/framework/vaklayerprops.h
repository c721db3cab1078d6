#pragma once
// The properties dialog of a layer that has only a name and a visibility: the
// dialog (modal, over the layer list) offers the document's title and the
// row's visible mark; OK renames the row and the document and sets the hidden
// flag, Cancel changes nothing. Dialog needs setLayerName, setLayerVisible,
// getLayerName and getVisible.

#include "asker.h"
#include "vakdoc.h"
#include "vaklayeritem.h"

#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <memory>

namespace VakLayerProps {

// A properties dialog opens with its name field focused and the name
// selected, so that a name typed straight away replaces the offered one.
// Called from the dialog's showEvent: the toolkit would otherwise focus the
// first widget of the focus chain (a tab bar) or put the cursor after the name.
inline void focusName(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

template <class Dialog>
bool editNameAndVisibility(VakDoc &doc, VakLayerItem &item, const char *objectName)
{
    auto dlg = std::make_unique<Dialog>(item.treeWidget(), objectName, true);
    dlg->setLayerName(doc.getTitle());
    dlg->setLayerVisible(item.isVisible());
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    const QString name = dlg->getLayerName();
    item.setName(name);
    doc.setTitle(name);
    doc.setHidden(!dlg->getVisible());
    return true;
}

} // namespace VakLayerProps
