#pragma once
// Sizes and places a window within the free area of its screen: a window
// opened for its content is made large enough to show it where the screen
// allows, and a shown window that reaches past the screen is moved (and if
// need be shrunk) into it.

#include <QSize>

class QWidget;

class WindowFit
{
public:
    // Room kept around a window for its frame and title bar while no frame
    // is known: neither the window nor the one it opens over is shown.
    static constexpr int FrameAllowance = 64;

    // What the frame and title bar add to the window: as much as the shown
    // window it opens over has (the window system frames both alike), else
    // its own once shown, else FrameAllowance each way.
    static QSize frameAround(const QWidget *window);
    // The free area of the screen the window opens on (its parent's, when it
    // has one), less its frame; an empty size when none is known.
    static QSize room(const QWidget *window);
    // The size for a window that wants `wanted`: bounded by room(), never
    // below `least`.
    static QSize sized(const QWidget *window, const QSize &wanted, const QSize &least);
    // Moves a shown window, and shrinks it where it must, so that it lies
    // within its screen's free area, frame included.
    static void keepOnScreen(QWidget *window);
};
