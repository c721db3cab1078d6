/*
 * Sets up the generated point form, then names it (the object name falls back to "ObstEdit" when
 * none is given), sets its modality and translates it. The slots here only log a warning;
 * VakObstEdit overrides init, setAway and setLateral.
 */
#include "obstedit.h"

#include "layoutfloor.h"

ObstEdit::ObstEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // The form's widgets must exist before languageChange retranslates them, so this comes first.
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ObstEdit"));
    setModal(modal);
    languageChange();
}

ObstEdit::~ObstEdit() = default;

void ObstEdit::languageChange()
{
    retranslateUi(this);
}

void ObstEdit::init()
{
    qWarning("ObstEdit::init(): Not implemented yet!");
}

void ObstEdit::setAway(int)
{
    qWarning("ObstEdit::setAway(int): Not implemented yet!");
}

void ObstEdit::setElevation(int)
{
    qWarning("ObstEdit::setElevation(int): Not implemented yet!");
}

void ObstEdit::setLateral(int)
{
    qWarning("ObstEdit::setLateral(int): Not implemented yet!");
}

void ObstEdit::updateValues(QWidget *)
{
    qWarning("ObstEdit::updateValues(QWidget*): Not implemented yet!");
}
