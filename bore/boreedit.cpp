/*
 * Builds the pipe editor dialog from its generated form, applies the object name and modality it
 * is given, and re-applies the form's texts when the language changes.
 */
#include "boreedit.h"

#include "layoutfloor.h"

#include <QtGlobal>

BoreEdit::BoreEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

BoreEdit::~BoreEdit() = default;

void BoreEdit::init()
{
    qWarning("BoreEdit::init(): Not implemented yet!");
}

void BoreEdit::setAway(int)
{
    qWarning("BoreEdit::setAway(int): Not implemented yet!");
}

void BoreEdit::setElevation(int)
{
    qWarning("BoreEdit::setElevation(int): Not implemented yet!");
}

void BoreEdit::setLateral(int)
{
    qWarning("BoreEdit::setLateral(int): Not implemented yet!");
}

void BoreEdit::updateValues(QWidget *)
{
    qWarning("BoreEdit::updateValues(QWidget*): Not implemented yet!");
}

void BoreEdit::languageChange()
{
    // Re-applies all texts of the generated form in the current language.
    retranslateUi(this);
}
