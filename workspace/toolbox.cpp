#include "toolbox.h"

#include <QHeaderView>
#include <QtDebug>

Toolbox::Toolbox(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Toolbox"));
    // Each column as wide as its header and its widest layer, and the list
    // as wide as its columns.
    listLayer->header()->setStretchLastSection(false);
    listLayer->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    listLayer->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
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
