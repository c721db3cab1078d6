#include "printpreview.h"

#include "printerpicture.h"

#include <QtDebug>

PrintPreview::PrintPreview(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PrintPreview"));
    setModal(modal);
    const QPixmap picture = PrinterPicture::pixmap();
    bttnPrint->setIcon(QIcon(picture));
    pxView->setPixmap(picture);
    connect(bttnPrint, &QToolButton::clicked, this, &QDialog::accept);
    connect(bttnDone, &QPushButton::clicked, this, &QDialog::reject);
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::setImages(QList<QPixmap *> pages)
{
    images = pages;
    if (!images.isEmpty() && images.first() && !images.first()->isNull()) {
        resize(images.first()->size());
        pxView->setPixmap(*images.first());
    }
}

void PrintPreview::setImage(int page)
{
    if (page >= 1 && page <= images.size() && images.at(page - 1))
        pxView->setPixmap(*images.at(page - 1));
}

void PrintPreview::print()
{
    qWarning("PrintPreview::print(): Not implemented yet!");
}

void PrintPreview::languageChange()
{
    retranslateUi(this);
}
