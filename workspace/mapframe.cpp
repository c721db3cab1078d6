#include "mapframe.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QtDebug>

namespace {

// A 16 x 16 arrow picture pointing at the given angle (degrees, 0 = east,
// counted clockwise on the screen).
QIcon arrow(double degrees)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    p.rotate(degrees);
    // A shaft and a head, so the diagonal ones read as clearly as the others.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-6.5, 0), QPointF(1, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(7, 0), QPointF(0, -4.5), QPointF(0, 4.5)}));
    return QIcon(pm);
}

} // namespace

MapFrame::MapFrame(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("MapFrame"));
    bttnE->setIcon(arrow(0));
    bttnSE->setIcon(arrow(45));
    bttnS->setIcon(arrow(90));
    bttnSW->setIcon(arrow(135));
    bttnW->setIcon(arrow(180));
    bttnNW->setIcon(arrow(225));
    bttnN->setIcon(arrow(270));
    bttnNE->setIcon(arrow(315));
    connect(bttnN, &QToolButton::clicked, this, &MapFrame::panN);
    connect(bttnNE, &QToolButton::clicked, this, &MapFrame::panNE);
    connect(bttnE, &QToolButton::clicked, this, &MapFrame::panE);
    connect(bttnSE, &QToolButton::clicked, this, &MapFrame::panSE);
    connect(bttnS, &QToolButton::clicked, this, &MapFrame::panS);
    connect(bttnSW, &QToolButton::clicked, this, &MapFrame::panSW);
    connect(bttnW, &QToolButton::clicked, this, &MapFrame::panW);
    connect(bttnNW, &QToolButton::clicked, this, &MapFrame::panNW);
}

MapFrame::~MapFrame() = default;

void MapFrame::panSE() { qWarning("MapFrame::panSE(): Not implemented yet!"); }
void MapFrame::panSW() { qWarning("MapFrame::panSW(): Not implemented yet!"); }
void MapFrame::panNW() { qWarning("MapFrame::panNW(): Not implemented yet!"); }
void MapFrame::panNE() { qWarning("MapFrame::panNE(): Not implemented yet!"); }
void MapFrame::panE() { qWarning("MapFrame::panE(): Not implemented yet!"); }
void MapFrame::panW() { qWarning("MapFrame::panW(): Not implemented yet!"); }
void MapFrame::panS() { qWarning("MapFrame::panS(): Not implemented yet!"); }
void MapFrame::panN() { qWarning("MapFrame::panN(): Not implemented yet!"); }

void MapFrame::languageChange()
{
    retranslateUi(this);
}
