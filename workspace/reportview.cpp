#include "reportview.h"

#include "printerpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QtDebug>

namespace {

// The tool bar pictures: a page with a globe mark (save as HTML) and a printer.
QIcon publishIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 10, 13);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(7, 7, 8, 8);
    return QIcon(pm);
}

} // namespace

ReportView::ReportView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ReportView"));
    setModal(modal);
    bttnPublish->setIcon(publishIcon());
    bttnPrint->setIcon(QIcon(PrinterPicture::pixmap()));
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
