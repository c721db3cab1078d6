#pragma once
// Words over a picture. The pictures of the start-up dialogs and the wizards
// are drawn without words; each window paints its own words, taken from the
// message catalogue, where the picture is shown, so the picture speaks the
// user's language.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QString>

namespace PictureWords {

struct Word {
    QString text;
    // Where the line of text stands: its left end, right end or middle (by
    // `align`) at x, its middle at y, in the picture's pixels.
    QPointF at;
    int pixelSize = 10;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
    QColor colour = QColor(30, 30, 40);
    // The widest the line may be, when the picture leaves it less room than
    // its edges do (0: up to the picture's edges).
    qreal widest = 0;
};

// The picture with the words painted over it. A word too long for the room
// the picture leaves it is set smaller until it fits. An empty picture stays
// empty.
QPixmap withWords(const QPixmap &picture, const QList<Word> &words);

// The width a word may take at its place in a picture of the given width,
// and no more than its widest.
qreal room(const Word &word, qreal pictureWidth);

} // namespace PictureWords
