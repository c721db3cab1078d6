/*
 * Builds the survey point form from the generated Ui::TopoEdit widgets, naming it "TopoEdit"
 * unless given a name and translating its texts; VakTopoEdit overrides init and the three
 * millimetre setters to work the spin boxes.
 */
#include "topoedit.h"

#include "layoutfloor.h"

TopoEdit::TopoEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TopoEdit"));
    setModal(modal);
    languageChange();
}

TopoEdit::~TopoEdit() = default;

void TopoEdit::languageChange()
{
    retranslateUi(this);
}

void TopoEdit::init()
{
    qWarning("TopoEdit::init(): Not implemented yet!");
}

void TopoEdit::setAway(int)
{
    qWarning("TopoEdit::setAway(int): Not implemented yet!");
}

void TopoEdit::setElevation(int)
{
    qWarning("TopoEdit::setElevation(int): Not implemented yet!");
}

void TopoEdit::setLateral(int)
{
    qWarning("TopoEdit::setLateral(int): Not implemented yet!");
}
