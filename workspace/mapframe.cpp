/*
 * Builds the map frame's form from its generated layout and names it, falling back to "MapFrame"
 * when no name is given. It gives each of the eight arrow buttons an arrow icon for its direction
 * and connects each button's click to the pan slot of the same direction. languageChange reapplies
 * the form's translated texts.
 */
#include "mapframe.h"

#include "icons.h"

#include <QtDebug>


MapFrame::MapFrame(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("MapFrame"));
    // The angle handed to Icons::arrow grows by 45 per step, going clockwise from east: east 0,
    // south 90, west 180, north 270. Each diagonal sits halfway between its two neighbours.
    bttnE->setIcon(QIcon(Icons::arrow(0)));
    bttnSE->setIcon(QIcon(Icons::arrow(45)));
    bttnS->setIcon(QIcon(Icons::arrow(90)));
    bttnSW->setIcon(QIcon(Icons::arrow(135)));
    bttnW->setIcon(QIcon(Icons::arrow(180)));
    bttnNW->setIcon(QIcon(Icons::arrow(225)));
    bttnN->setIcon(QIcon(Icons::arrow(270)));
    bttnNE->setIcon(QIcon(Icons::arrow(315)));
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
