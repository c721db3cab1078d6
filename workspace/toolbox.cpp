#include "toolbox.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QtDebug>

Toolbox::Toolbox(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Toolbox"));
    // Each column as wide as its header and its widest layer, and the list
    // asking to be as wide as its columns (the workspace bounds what it gets).
    listLayer->header()->setStretchLastSection(false);
    listLayer->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    listLayer->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Where the pane is too narrow for a long name, the list scrolls across
    // pixel by pixel, so the end of a name wider than the list can be reached.
    listLayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listLayer->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

Toolbox::~Toolbox() = default;

void Toolbox::toggleListLayer()
{
    qWarning("Toolbox::toggleListLayer(): Not implemented yet!");
}

void Toolbox::languageChange()
{
    retranslateUi(this);
}
