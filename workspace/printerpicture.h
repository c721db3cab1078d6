#ifndef PRINTERPICTURE_H
#define PRINTERPICTURE_H

#include <QPixmap>

// The 16 x 16 printer drawn on every print button of the program.
class PrinterPicture
{
public:
    static QPixmap pixmap();
};

#endif // PRINTERPICTURE_H
