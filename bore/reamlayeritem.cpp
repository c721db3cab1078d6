#include "reamlayeritem.h"

#include "pipelayerprops.h"
#include "vaktags.h"

ReamLayerItem::ReamLayerItem(QTreeWidget *list) : ReamDoc(), VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/actual.bmp"));
    setType(VakLayerCode::Ream);
    setName(ReamDoc::tr("New Backream"));
    setVisible(true);
    VakLayerItem::setFlags(true);
    setConnected(false);

    connect(this, &ReamDoc::titleChanged, this, &ReamLayerItem::updateLayerName);
    connect(this, &ReamDoc::visibilityChanged, this, &ReamLayerItem::updateVisibility);
    connect(this, &ReamDoc::connectionChanged, this, &ReamLayerItem::updateConnection);
    connect(this, &ReamDoc::bendChanged, this, &ReamDoc::dataChanged);
}

ReamLayerItem::~ReamLayerItem() = default;

void ReamLayerItem::initConnections(QObject *toolbox)
{
    if (!toolbox)
        return;
    // The toolbox's class is not known here: tie by signature.
    connect(this, SIGNAL(getElevation(double, double &)), toolbox, SIGNAL(getElevation(double, double &)));
    connect(this, SIGNAL(getPlanParameter(TLessData &)), toolbox, SIGNAL(getPlanParameter(TLessData &)));
    connect(this, SIGNAL(refreshMap(double, double, double)), toolbox, SIGNAL(panTo(double, double, double)));
    connect(this, SIGNAL(sendMessage(QString)), toolbox, SIGNAL(sendMessage(QString)));
    connect(this, SIGNAL(sendError(QString)), toolbox, SIGNAL(sendError(QString)));
    connect(toolbox, SIGNAL(updatePlan()), this, SLOT(updateDrillString()));
}

bool ReamLayerItem::editProperties()
{
    return PipeLayerProps::edit(static_cast<ReamDoc &>(*this), *this, ReamDoc::tr("Backream Properties"));
}

void ReamLayerItem::updateLayerName()
{
    setName(getTitle());
}

void ReamLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
    VakLayerItem::setFlags(!ReamDoc::getFlags());
}

void ReamLayerItem::updateConnection()
{
    setConnected(ReamDoc::isConnected());
}
