/*
 * Raises a window's least size to what its layout needs, remembering the size the window's code
 * set as the floor. The filter is created as a child of the window, so it is destroyed with it.
 */
#include "layoutfloor.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutFloor::LayoutFloor(QWidget *window)
    : QObject(window)
    , window(window)
    , floor(window->minimumSize())
    , applied(floor)
{
    setObjectName(QStringLiteral("layoutFloor"));
}

void LayoutFloor::keep(QWidget *window)
{
    // At most one floor per window: a second keep finds the direct child and installs nothing.
    if (window && !window->findChild<LayoutFloor *>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new LayoutFloor(window));
}

bool LayoutFloor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && (event->type() == QEvent::Polish || event->type() == QEvent::LayoutRequest))
        raise();
    return QObject::eventFilter(watched, event);
}

void LayoutFloor::raise()
{
    QLayout *layout = window->layout();
    if (!layout)
        return;
    // A least size the code set since is the window's own.
    if (window->minimumSize() != applied)
        floor = window->minimumSize();
    // A floor of 300 x 200 and a layout needing 350 x 180 give 350 x 200, kept within the maximum
    // size.
    const QSize least = floor.expandedTo(layout->totalMinimumSize()).boundedTo(window->maximumSize());
    applied = least;
    if (window->minimumSize() != least)
        window->setMinimumSize(least);
}
