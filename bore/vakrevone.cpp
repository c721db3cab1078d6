/*
 * Shows whether reversal is possible and enables Next only then; onNext checks the button again,
 * so a disabled Next never emits requestNext.
 */
#include "vakrevone.h"

VakRevOne::VakRevOne(QWidget *parent, const char *name, Qt::WindowFlags f)
    : RevOne(parent, name, f)
{
}

VakRevOne::~VakRevOne() = default;

void VakRevOne::setReversible(bool ok)
{
    wizLabel->setText(ok ? tr("All layers are reversible") : tr("One or more layers are NOT reversible"));
    bttnNext->setEnabled(ok);
}

void VakRevOne::onCancel()
{
    emit requestCancel();
}

void VakRevOne::onNext()
{
    if (bttnNext->isEnabled())
        emit requestNext();
}
