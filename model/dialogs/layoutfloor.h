#pragma once
// Keeps a window at least as large as its layout needs to show every widget
// in it at its least size, with the least size the window was given as the
// floor. Qt lets a least size set on a window replace what its layout asks
// for; labels, buttons and boxes inside are then squeezed below their texts
// (a longer translation, a wider unit text) and cut off.

#include <QObject>
#include <QSize>

class QWidget;

class LayoutFloor : public QObject
{
    Q_OBJECT

public:
    // Watches `window` for its lifetime: before it is first shown and
    // whenever its layout changes, its least size becomes the larger of its
    // own (as set before, or set since by its code) and its layout's.
    static void keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LayoutFloor(QWidget *window);
    void raise();

    QWidget *window;
    QSize floor;      // the window's own least size
    QSize applied;    // the least size set here last
};
