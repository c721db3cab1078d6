#pragma once
// The pages of a wizard, one shown at a time on a stack. The page shown gives
// Enter to its own button (Next, Finish, Continue, Done), whichever page set
// itself up last, and the focus to its first entry field, so that what the
// user types on a new page goes into it. The help texts of the pages keep
// their words whole (WholeWords): the window grows for a long word.

#include <QList>

class QPushButton;
class QStackedWidget;

class WizardPages {
public:
    // `buttons` holds the button of each page, in page order; null where a
    // page has none (Enter then presses nothing there).
    static void follow(QStackedWidget *stack, const QList<QPushButton *> &buttons);
};
