#ifndef PRINTERPICTURE_H
#define PRINTERPICTURE_H

#include <QPixmap>

// The 16 x 16 printer of the print buttons in the dialogs (drawn by Icons).
class PrinterPicture
{
public:
    static QPixmap pixmap();
};

#endif // PRINTERPICTURE_H
