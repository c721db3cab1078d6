#include "printpreview.h"

#include "icons.h"
#include "windowfit.h"

#include <QtDebug>

PrintPreview::PrintPreview(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PrintPreview"));
    setModal(modal);
    const QPixmap picture = Icons::printer();
    bttnPrint->setIcon(QIcon(picture));
    pxView->setPixmap(picture);
    connect(bttnPrint, &QToolButton::clicked, this, &QDialog::accept);
    connect(bttnDone, &QPushButton::clicked, this, &QDialog::reject);
}

PrintPreview::~PrintPreview() = default;

QSize PrintPreview::fittedSize(const QSize &picture) const
{
    // The page picture is as wide as the canvas; a window of that size would
    // reach past the screen and hide its own buttons. It keeps the picture's
    // shape within the screen's free area, less room for the window frame.
    const QSize room = WindowFit::room(this);
    if (room.isEmpty() || (picture.width() <= room.width() && picture.height() <= room.height()))
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio).expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

void PrintPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Laid out, the window may have grown past the size it was given: it is
    // moved (and if need be shrunk) into the screen's free area.
    WindowFit::keepOnScreen(this);
}

void PrintPreview::setImages(QList<QPixmap *> pages)
{
    images = pages;
    if (!images.isEmpty() && images.first() && !images.first()->isNull()) {
        resize(fittedSize(images.first()->size()));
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
