/*
 * Builds the position form from its generated UI and applies the given Qt name and modality;
 * languageChange reapplies the generated texts after a language switch.
 */
#include "dataview.h"

#include "layoutfloor.h"

#include <QtGlobal>

DataView::DataView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // A null name leaves the object name unset.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

DataView::~DataView() = default;

void DataView::init()
{
    qWarning("DataView::init(): Not implemented yet!");
}

void DataView::setAway(int)
{
    qWarning("DataView::setAway(int): Not implemented yet!");
}

void DataView::setElevation(int)
{
    qWarning("DataView::setElevation(int): Not implemented yet!");
}

void DataView::setLateral(int)
{
    qWarning("DataView::setLateral(int): Not implemented yet!");
}

void DataView::languageChange()
{
    retranslateUi(this);
}
