#include "printpreview.h"

#include <QPainter>
#include <QtDebug>

namespace {

QPixmap printerPicture()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    return pm;
}

} // namespace

PrintPreview::PrintPreview(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PrintPreview"));
    setModal(modal);
    const QPixmap picture = printerPicture();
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
