/*
 * Gives the dialogs' print buttons the printer picture that Icons draws.
 */
#include "printerpicture.h"

#include "icons.h"

QPixmap PrinterPicture::pixmap()
{
    return Icons::printer();
}
