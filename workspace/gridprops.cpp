/*
 * Sets up the grid properties dialog from its generated form, names it, and sets its modality. OK
 * and Cancel close it with accept and reject, so the caller checks exec's result before reading
 * the size.
 */
#include "gridprops.h"

#include <QtDebug>

GridProps::GridProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("GridProps"));
    setModal(modal);
    // OK returns Accepted and Cancel returns Rejected from exec.
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

GridProps::~GridProps() = default;

void GridProps::init()
{
    qWarning("GridProps::init(): Not implemented yet!");
}

void GridProps::setSize(int)
{
    qWarning("GridProps::setSize(int): Not implemented yet!");
}

void GridProps::languageChange()
{
    retranslateUi(this);
}
