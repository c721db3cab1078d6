#include "reportview.h"

#include "icons.h"

#include <QtDebug>


ReportView::ReportView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ReportView"));
    setModal(modal);
    bttnPublish->setIcon(QIcon(Icons::publish()));
    bttnPrint->setIcon(QIcon(Icons::printer()));
    connect(bttnPublish, &QToolButton::clicked, this, &ReportView::publish);
    connect(bttnPrint, &QToolButton::clicked, this, &ReportView::print);
    connect(bttnDone, &QPushButton::clicked, this, &QDialog::reject);
}

ReportView::~ReportView() = default;

void ReportView::setText(QString)
{
    qWarning("ReportView::setText(QString): Not implemented yet!");
}

void ReportView::print()
{
    qWarning("ReportView::print(): Not implemented yet!");
}

void ReportView::publish()
{
    qWarning("ReportView::publish(): Not implemented yet!");
}

void ReportView::languageChange()
{
    retranslateUi(this);
}
