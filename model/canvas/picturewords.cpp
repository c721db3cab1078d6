/*
 * Paints lines of text onto a copy of a picture. `room` works out how wide each word may be from
 * its alignment and the picture's width in device-independent pixels. `withWords` shrinks the font
 * one pixel at a time until the text fits that width or the smallest size is reached, then elides
 * whatever still overflows.
 */
#include "picturewords.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace PictureWords {

namespace {

const int smallestPixelSize = 7;
const qreal margin = 3;

QFont fontOf(const Word &word, int pixelSize)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    f.setBold(word.bold);
    return f;
}

} // namespace

qreal room(const Word &word, qreal pictureWidth)
{
    const qreal x = word.at.x();
    qreal space;
    if (word.align & Qt::AlignRight)
        space = x - margin;
    else if (word.align & Qt::AlignHCenter)
        space = 2 * std::min(x, pictureWidth - x) - 2 * margin;
    else
        space = pictureWidth - x - margin;
    // A centred word at x 40 in a 100-wide picture gets 2 * min(40, 60) - 6 = 74, or `widest` if
    // that is set and smaller.
    return word.widest > 0 ? std::min(space, word.widest) : space;
}

QPixmap withWords(const QPixmap &picture, const QList<Word> &words)
{
    if (picture.isNull())
        return picture;
    QPixmap shown = picture;
    const qreal ratio = shown.devicePixelRatio();
    // The painter works in device-independent pixels, so a 200-pixel picture at ratio 2 is 100
    // wide here.
    const qreal width = shown.width() / ratio;
    QPainter p(&shown);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Word &w : words) {
        if (w.text.isEmpty())
            continue;
        // Room goes negative when the word sits within the margin of an edge, so it is kept at 1
        // or more.
        const qreal space = std::max<qreal>(room(w, width), 1);
        int size = w.pixelSize;
        QFont f = fontOf(w, size);
        while (size > smallestPixelSize && QFontMetricsF(f).horizontalAdvance(w.text) > space)
            f = fontOf(w, --size);
        const qreal textWidth = std::min(QFontMetricsF(f).horizontalAdvance(w.text), space);
        const qreal height = QFontMetricsF(f).height();
        qreal left = w.at.x();
        if (w.align & Qt::AlignRight)
            left -= textWidth;
        else if (w.align & Qt::AlignHCenter)
            left -= textWidth / 2;
        const QRectF box(left, w.at.y() - height / 2, textWidth, height);
        p.setFont(f);
        p.setPen(w.colour);
        const QString text = QFontMetricsF(f).elidedText(w.text, Qt::ElideRight, space);
        p.drawText(box, int(w.align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }
    return shown;
}

} // namespace PictureWords
