/*
 * Builds the about box from its generated form, keeps its layout floor, and names it "About" when
 * no name is given.
 */
#include "about.h"

#include "layoutfloor.h"

About::About(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("About"));
    setModal(modal);
}

About::~About() = default;

void About::languageChange()
{
    retranslateUi(this);
}
