#pragma once
// The row of a bore or backream layer in the layer list, on top of its
// document: the row's name, visible mark, flags option and connected mark
// follow the document, and the document's ground and plan questions and its
// messages go to the toolbox.

#include "vaklayeritem.h"

#include <QObject>
#include <QString>

class QTreeWidget;

template <class Doc>
class PipeLayerItem : public Doc, public VakLayerItem {
public:
    // Ground and plan questions go to the toolbox, a new pipe makes it pan
    // the views, and a change of the plan rebuilds the pipes shown.
    void initConnections(QObject *toolbox) override
    {
        if (!toolbox)
            return;
        // The toolbox's class is not known here: tie by signature.
        QObject::connect(this, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &)));
        QObject::connect(this, SIGNAL(getPlanParameter(TLessData &)), toolbox,
                         SIGNAL(getPlanParameter(TLessData &)));
        QObject::connect(this, SIGNAL(refreshMap(double, double, double)), toolbox,
                         SIGNAL(panTo(double, double, double)));
        QObject::connect(this, SIGNAL(sendMessage(QString)), toolbox, SIGNAL(sendMessage(QString)));
        QObject::connect(this, SIGNAL(sendError(QString)), toolbox, SIGNAL(sendError(QString)));
        QObject::connect(toolbox, SIGNAL(updatePlan()), this, SLOT(updateDrillString()));
    }

    using Doc::getFlags;
    using Doc::isConnected;
    using Doc::setFlags;

    void updateLayerName() { setName(Doc::getTitle()); }
    void updateVisibility()
    {
        setVisible(!Doc::isHidden());
        VakLayerItem::setFlags(!Doc::getFlags());
    }
    void updateConnection() { setConnected(Doc::isConnected()); }

protected:
    PipeLayerItem(QTreeWidget *list, const QString &icon, int type, const QString &name) : Doc(), VakLayerItem(list)
    {
        loadIcon(icon);
        setType(type);
        setName(name);
        setVisible(true);
        VakLayerItem::setFlags(true);
        setConnected(false);

        QObject::connect(this, &Doc::titleChanged, this, &PipeLayerItem::updateLayerName);
        QObject::connect(this, &Doc::visibilityChanged, this, &PipeLayerItem::updateVisibility);
        QObject::connect(this, &Doc::connectionChanged, this, &PipeLayerItem::updateConnection);
        QObject::connect(this, &Doc::bendChanged, this, &Doc::dataChanged);
    }
};
