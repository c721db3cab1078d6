/*
 * Builds the page-setup form from its designer layout and retranslates it when the language
 * changes.
 */
#include "pagesetup.h"

PageSetup::PageSetup(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

PageSetup::~PageSetup() = default;

void PageSetup::languageChange()
{
    retranslateUi(this);
}
