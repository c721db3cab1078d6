/*
 * Sets up the entry-reversing wizard dialog from its designer form, names it, applies the
 * requested modality and sets its translated title.
 */
#include "reverser.h"

Reverser::Reverser(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    // A null name falls back to the wizard's title as the object name.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Entry Reversing Wizard"));
    setModal(modal);
    // Runs after setupUi because retranslateUi needs the widgets to exist, and the explicit title
    // replaces whatever the form set.
    languageChange();
}

Reverser::~Reverser() = default;

void Reverser::languageChange()
{
    retranslateUi(this);
    setWindowTitle(tr("Entry Reversing Wizard"));
}

void Reverser::processCancel()
{
    qWarning("Reverser::processCancel(): Not implemented yet!");
}

void Reverser::processAccept()
{
    qWarning("Reverser::processAccept(): Not implemented yet!");
}

void Reverser::processPageOne()
{
    qWarning("Reverser::processPageOne(): Not implemented yet!");
}

void Reverser::processPageTwo()
{
    qWarning("Reverser::processPageTwo(): Not implemented yet!");
}

void Reverser::processPageThree()
{
    qWarning("Reverser::processPageThree(): Not implemented yet!");
}
