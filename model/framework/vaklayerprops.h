#pragma once
// The properties dialog of a layer that has only a name and a visibility: the
// dialog (modal, over the layer list) offers the document's title and the
// row's visible mark; OK renames the row and the document and sets the hidden
// flag, Cancel changes nothing. Dialog needs setLayerName, setLayerVisible,
// getLayerName and getVisible. Beside it, the rule by which the layer and
// item dialogs put the focus where typing starts as they open.

#include "asker.h"
#include "vakdoc.h"
#include "vaklayeritem.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QTreeWidget>
#include <memory>

namespace VakLayerProps {

// Whether a show event opens the dialog: the program showing it, not the
// window system showing it again (a minimised window restored, a desktop
// switched back), which sends its show event as a spontaneous one. A dialog
// puts the focus where typing should start only as it opens; shown again,
// the focus stays in the box the user was in.
inline bool opens(const QShowEvent *event)
{
    return event && !event->spontaneous();
}

// A properties dialog opens with its name field focused and the name
// selected, so that a name typed straight away replaces the offered one.
// Called from the dialog's showEvent: the toolkit would otherwise focus the
// first widget of the focus chain (a tab bar) or put the cursor after the name.
inline void focusName(const QShowEvent *event, QLineEdit *edit)
{
    if (!edit || !opens(event))
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// An item dialog opens with its first number focused and selected, so that a
// number typed straight away replaces the one shown, and not in the first
// widget of the focus chain (a check box, the note's text). Called from the
// dialog's showEvent; a box the dialog hides is left alone.
inline void focusFirstNumber(const QShowEvent *event, QAbstractSpinBox *box)
{
    if (!box || !opens(event) || !box->isVisibleTo(box->window()))
        return;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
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
