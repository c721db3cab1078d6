#include "toolbox.h"

#include <QtDebug>

Toolbox::Toolbox(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Toolbox"));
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
