#include "borelayeritem.h"

#include "pipelayerprops.h"
#include "vaktags.h"

BoreLayerItem::BoreLayerItem(QTreeWidget *list) : BoreDoc(), VakLayerItem(list)
{
    loadIcon(QStringLiteral("./img/proposed.bmp"));
    setType(VakLayerCode::Bore);
    setName(BoreDoc::tr("New Bore"));
    setVisible(true);
    VakLayerItem::setFlags(true);
    setConnected(false);

    connect(this, &BoreDoc::titleChanged, this, &BoreLayerItem::updateLayerName);
    connect(this, &BoreDoc::visibilityChanged, this, &BoreLayerItem::updateVisibility);
    connect(this, &BoreDoc::connectionChanged, this, &BoreLayerItem::updateConnection);
    connect(this, &BoreDoc::bendChanged, this, &BoreDoc::dataChanged);
}

BoreLayerItem::~BoreLayerItem() = default;

void BoreLayerItem::initConnections(QObject *toolbox)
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
    connect(this, SIGNAL(checkTopo(double, bool *)), toolbox, SLOT(checkTopo(double, bool *)));
}

bool BoreLayerItem::editProperties()
{
    return PipeLayerProps::edit(static_cast<BoreDoc &>(*this), *this);
}

void BoreLayerItem::updateLayerName()
{
    setName(getTitle());
}

void BoreLayerItem::updateVisibility()
{
    setVisible(!VakDoc::isHidden());
    VakLayerItem::setFlags(!BoreDoc::getFlags());
}

void BoreLayerItem::updateConnection()
{
    setConnected(BoreDoc::isConnected());
}
