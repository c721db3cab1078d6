/*
 * Wires a stack of wizard pages so that each page change moves the default button and the focus to
 * the new page. It also fits every read-only text view found when follow runs to its longest word.
 * follow applies the current page at once, then again on each currentChanged.
 */
#include "wizardpages.h"

#include "wholewords.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// The first field of the page, in the window's focus chain, that takes typing.
QWidget *firstEntry(QWidget *page)
{
    QWidget *start = page->window();
    // Walks the window's focus chain and stops on coming back to the window, so Tab order decides
    // which field is first.
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(page)
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QAbstractSpinBox *>(w))
            return w;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            if (!edit->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                return w;
    }
    return nullptr;
}

void showPage(QStackedWidget *stack, const QList<QPushButton *> &buttons, int index)
{
    QPushButton *own = buttons.value(index);
    // Other buttons lose default first, so at most one button is default at a time.
    for (QPushButton *b : buttons)
        if (b && b != own)
            b->setDefault(false);
    if (own)
        own->setDefault(true);
    if (QWidget *page = stack->widget(index))
        if (QWidget *entry = firstEntry(page))
            entry->setFocus(Qt::OtherFocusReason);
}

} // namespace

void WizardPages::follow(QStackedWidget *stack, const QList<QPushButton *> &buttons)
{
    for (QTextEdit *help : stack->findChildren<QTextEdit *>())
        if (help->isReadOnly())
            WholeWords::keep(help);
    QObject::connect(stack, &QStackedWidget::currentChanged, stack,
                     [stack, buttons](int index) { showPage(stack, buttons, index); });
    showPage(stack, buttons, stack->currentIndex());
}
