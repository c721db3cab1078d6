/*
 * Builds the generated form into the dialog, names it, sets its modality and fills in the
 * translated texts.
 */
#include "download.h"

Download::Download(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Download"));
    setModal(modal);
    languageChange();
}

Download::~Download() = default;

void Download::languageChange()
{
    retranslateUi(this);
}
