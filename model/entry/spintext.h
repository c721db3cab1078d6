#pragma once
// The text of the entry spin boxes (lengths, slopes): a number written with a
// translatable decimal mark and followed by its unit text. Shown, read back
// and checked while typing the same way in every one of them.

#include <QString>
#include <QValidator>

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
    // program moving the focus, and coming back to the window while the text
    // is as the box wrote it. A click places the cursor instead, and a closed
    // popup or menu gives the box back as it was left.
    static bool selectsOnEntry(const QFocusEvent &event, const QLineEdit &edit);
};
