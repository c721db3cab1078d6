#pragma once
// The pictures the program draws for its buttons, in a few strokes each: the
// main window's tool-bar pictures, the zoom factor written on its field, the
// printer of the print buttons in the dialogs, the preview and publish
// buttons, and the pan arrows of the map frame.

#include <QPixmap>
#include <QString>

class Icons
{
public:
    // A tool-bar picture of w x h pixels by kind: "save", "select",
    // "move", "draw", "erase", "ruler", "layerAdd", "layerDel", "view", "in",
    // "out", "wizard", "grid", "zIn", "zOut", "zFit". Any other kind is
    // written on a plain field: the zoom factor "1", "10" or "100".
    static QPixmap toolBar(const QString &kind, int w = 16, int h = 16);
    // The 16 x 16 printer of every print button: the main window's tool bar
    // and the print, preview and report windows.
    static QPixmap printer();
    // 16 x 16: a page under a magnifying glass (the print dialog's preview).
    static QPixmap preview();
    // 16 x 16: a page with a globe mark (the report window's Save as HTML).
    static QPixmap publish();
    // 16 x 16: an arrow pointing at the given angle (degrees, 0 = east,
    // counted clockwise on the screen), for the map frame's pan buttons.
    static QPixmap arrow(double degrees);
};
