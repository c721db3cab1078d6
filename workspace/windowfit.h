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
    // Room kept around a window for its frame and title bar.
    static constexpr int FrameAllowance = 64;

    // The free area of the screen the window opens on (its parent's, when it
    // has one), less room for the frame; an empty size when none is known.
    static QSize room(const QWidget *window);
    // The size for a window that wants `wanted`: bounded by room(), never
    // below `least`.
    static QSize sized(const QWidget *window, const QSize &wanted, const QSize &least);
    // Moves a shown window, and shrinks it where it must, so that it lies
    // within its screen's free area, frame included.
    static void keepOnScreen(QWidget *window);
};
