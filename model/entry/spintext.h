#pragma once
// The text of the entry spin boxes (lengths, slopes): a number written with a
// translatable decimal mark and followed by its unit text. Shown, read back
// and checked while typing the same way in every one of them.

#include <QString>
#include <QValidator>

class QAbstractSpinBox;
class QEvent;
class QFocusEvent;
class QLineEdit;
class VakDoubleValidator;

class SpinText {
public:
    // `number` as QString::number writes it, its decimal point written as `mark`.
    static QString withMark(QString number, const QString &mark);
    // The number part of a text: blanks and the unit text at its end left out.
    static QString numberPart(const QString &text, const QString &unit);
    // The number a text stands for, with `mark` (when given) read as the
    // decimal point. ok tells whether it reads as a finite number; 0 when not.
    static double read(QString text, const QString &mark, bool *ok);
    // The state of a typed text whose number part is `numberPart` (cursor at
    // `pos`): Invalid when the validator refuses the number part, otherwise
    // Acceptable when the whole text `reads` and Intermediate when not.
    static QValidator::State state(const VakDoubleValidator &validator, QString numberPart, int pos, bool reads);

    // Selects the number of an entry's text, leaving the unit text at its end
    // out as a spin box leaves out its suffix; the cursor stays at the
    // number's end.
    static void selectNumber(QLineEdit *edit, const QString &unit);
    // Whether entering a box this way selects its number, so that what the
    // user types replaces it: by Tab, a shortcut, the dialog opening or the
    // program moving the focus, and the window becoming active with the
    // focus coming into the box for the first time since the user was last
    // in it (`wasIn`: a dialog that leaves its first focus to the window
    // system). A click places the cursor instead, and coming back to the
    // window or from a popup or menu gives the box back as it was left, as
    // a line edit does.
    static bool selectsOnEntry(const QFocusEvent &event, bool wasIn);
    // Whether an event takes the user out of a box only for a while: the
    // focus going with the window (another window activated, the window
    // minimised) or to a popup, the window system hiding the window and
    // showing it again. Any other focus out or hide means the user left the
    // box.
    static bool leavesForAWhile(const QEvent &event);
    // Whether a length or slope box lets this event by with its text as it
    // stands: an event that leavesForAWhile, while the text is not the one
    // the box wrote for its value (`written`), that is, while what the user
    // typed is not taken yet. The user is still in the box: the text,
    // the cursor and the selection stay, as in a line edit, and the number
    // is taken when the user leaves the box for real (Tab, a click
    // elsewhere, Enter, OK). Otherwise the spin box handles the event
    // itself, which takes the number and writes it anew. Any other focus
    // out, hide or show ends `userIn` (see selectsOnEntry): the user left
    // the box, or the dialog is shown anew.
    static bool keepsTyping(const QEvent &event, const QAbstractSpinBox &box, const QString &written, bool &userIn);
    // The line edit's own handling of the focus leaving a box that keeps
    // the typing: the cursor stops blinking, the text and selection stay.
    static void leaveEdit(QFocusEvent *event, QLineEdit *edit);
};
