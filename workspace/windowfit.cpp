/*
 * Fits windows to the usable screen area. frameAround estimates the thickness of a window frame,
 * room takes it off the screen's available size, and sized clamps a wanted size between that room
 * and a minimum. keepOnScreen shrinks and moves a window so its whole frame lies inside the
 * available geometry.
 */
#include "windowfit.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize WindowFit::frameAround(const QWidget *window)
{
    const auto frameOf = [](const QWidget *w) {
        // A negative difference is clamped to zero.
        return (w->frameGeometry().size() - w->size()).expandedTo(QSize(0, 0));
    };
    // A visible top-level parent's frame is used first, then a visible window's own; otherwise
    // FrameAllowance is assumed on both sides.
    const QWidget *over = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (over && over->isVisible())
        return frameOf(over);
    if (window && window->isVisible())
        return frameOf(window);
    return QSize(FrameAllowance, FrameAllowance);
}

QSize WindowFit::room(const QWidget *window)
{
    if (!window)
        return QSize();
    // With a parent, the parent's screen decides; an invalid or empty room answers an empty size.
    const QScreen *where = window->parentWidget() ? window->parentWidget()->screen() : window->screen();
    if (!where)
        return QSize();
    const QSize room = where->availableGeometry().size() - frameAround(window);
    return room.isValid() && !room.isEmpty() ? room : QSize();
}

QSize WindowFit::sized(const QWidget *window, const QSize &wanted, const QSize &least)
{
    const QSize free = room(window);
    // An empty room leaves the wanted size unbounded, and least wins over room: wanted 1200x900,
    // room 500x300, least 600x400 gives 600x400.
    const QSize bounded = free.isEmpty() ? wanted : wanted.boundedTo(free);
    return bounded.expandedTo(least);
}

void WindowFit::keepOnScreen(QWidget *window)
{
    if (!window)
        return;
    const QScreen *where = window->screen();
    if (!where)
        return;
    const QRect free = where->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize extra = frame.size() - window->size();
    // Shrinks to the room left after the frame, but never below the minimum size.
    const QSize fits = window->size().boundedTo(free.size() - extra).expandedTo(window->minimumSize());
    if (fits != window->size())
        window->resize(fits);
    // std::max keeps clamp's upper bound at least the left edge when the window is wider than the
    // room. Example: right 1919, width 800, frame 10 gives 1110, so x 1500 moves to 1110.
    const int x = std::clamp(frame.x(), free.left(),
                             std::max(free.left(), free.right() + 1 - fits.width() - extra.width()));
    const int y = std::clamp(frame.y(), free.top(),
                             std::max(free.top(), free.bottom() + 1 - fits.height() - extra.height()));
    if (QPoint(x, y) != frame.topLeft())
        window->move(x, y);
}
