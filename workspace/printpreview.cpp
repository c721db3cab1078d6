#include "printpreview.h"

#include "icons.h"

#include <QScreen>

#include <algorithm>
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
    QScreen *where = parentWidget() ? parentWidget()->screen() : screen();
    if (!where)
        return picture;
    const QSize room = where->availableGeometry().size() - QSize(FrameAllowance, FrameAllowance);
    if (room.width() <= 0 || room.height() <= 0 || (picture.width() <= room.width() && picture.height() <= room.height()))
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio).expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

void PrintPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Laid out, the window may have grown past the size it was given: it is
    // moved (and if need be shrunk) into the screen's free area.
    QScreen *where = screen();
    if (!where)
        return;
    const QRect free = where->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize extra = frame.size() - size();
    const QSize fits = size().boundedTo(free.size() - extra);
    if (fits != size())
        resize(fits);
    const int x = std::clamp(frame.x(), free.left(), std::max(free.left(), free.right() + 1 - fits.width() - extra.width()));
    const int y = std::clamp(frame.y(), free.top(), std::max(free.top(), free.bottom() + 1 - fits.height() - extra.height()));
    if (QPoint(x, y) != frame.topLeft())
        move(x, y);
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
