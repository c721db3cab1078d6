/*
 * A dialog built from its generated form. The constructor sets up the widgets, passes the dialog
 * to LayoutFloor::keep, then applies the optional object name and the modality. languageChange
 * re-applies the form's texts.
 */
#include "tlessdataview.h"

#include "layoutfloor.h"

#include <QtGlobal>

TLessDataView::TLessDataView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // A null name leaves the object name unset.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

TLessDataView::~TLessDataView() = default;

void TLessDataView::createReport()
{
    qWarning("TLessDataView::createReport(): Not implemented yet!");
}

void TLessDataView::languageChange()
{
    retranslateUi(this);
}
