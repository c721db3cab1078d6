#pragma once
// The pictures of the download wizard's pages: the display, the cable and the
// computer, with the part the page is about drawn in colour, and the picture
// of the job buttons.

#include <QPixmap>

namespace DownloadPictures {

// Page 1: the cable between display and computer; page 2: the computer's
// port; page 3: the display's keys. Any size.
QPixmap pagePicture(int page, int width, int height);
// A job file, 24 x 23.
QPixmap jobPicture();

} // namespace DownloadPictures
