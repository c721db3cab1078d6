/*
 * Builds the new-layer form from its generated form, keeps its layout floor, and calls verify
 * whenever the selection in the layer-type list changes.
 */
#include "newlayer.h"

#include "layoutfloor.h"

NewLayer::NewLayer(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    connect(lstLayerTypes, &QListWidget::itemSelectionChanged, this, &NewLayer::verify);
}

NewLayer::~NewLayer() = default;

void NewLayer::verify()
{
    qWarning("NewLayer::verify(): Not implemented yet!");
}
