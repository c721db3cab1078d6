/*
 * Converts numbers to the text of the length and slope boxes and back, and decides how those boxes
 * treat focus and window events. Text goes out through withMark and is read back through
 * numberPart and read, with state judging it while it is typed. selectsOnEntry, leavesForAWhile
 * and keepsTyping choose whether to select, keep or take the text.
 */
#include "spintext.h"

#include "vakdoublevalidator.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <cmath>

QString SpinText::withMark(QString number, const QString &mark)
{
    // Only the first '.' is replaced, which covers the single point QString::number writes: "2.5"
    // with mark "," gives "2,5".
    const qsizetype at = number.indexOf(u'.');
    if (at >= 0)
        number.replace(at, 1, mark);
    return number;
}

QString SpinText::numberPart(const QString &text, const QString &unit)
{
    QString s = text.trimmed();
    const QString sfx = unit.trimmed();
    // The unit is trimmed before matching, so "12.5 m" with unit " m" loses "m", and the final
    // trim gives "12.5".
    if (!sfx.isEmpty() && s.endsWith(sfx))
        s.chop(sfx.size());
    return s.trimmed();
}

double SpinText::read(QString text, const QString &mark, bool *ok)
{
    if (!mark.isEmpty() && mark != QLatin1String(".")) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            text.replace(at, mark.size(), QStringLiteral("."));
    }
    bool read = false;
    const double v = text.toDouble(&read);
    *ok = read && std::isfinite(v);
    return *ok ? v : 0.0;
}

QValidator::State SpinText::state(const VakDoubleValidator &validator, QString numberPart, int pos, bool reads)
{
    if (validator.validate(numberPart, pos) == QValidator::Invalid)
        return QValidator::Invalid;
    return reads ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinText::selectNumber(QLineEdit *edit, const QString &unit)
{
    const QString text = edit->text();
    qsizetype number = text.size();
    if (!unit.isEmpty() && text.endsWith(unit))
        number -= unit.size();
    edit->setSelection(0, int(number));
}

bool SpinText::selectsOnEntry(const QFocusEvent &event, bool wasIn)
{
    switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
        return !wasIn;
    default:
        return false;
    }
}

bool SpinText::leavesForAWhile(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }
    case QEvent::Hide:
    case QEvent::Show:
        // Minimised and restored: the window system's own hide and show.
        return event.spontaneous();
    default:
        return false;
    }
}

bool SpinText::keepsTyping(const QEvent &event, const QAbstractSpinBox &box, const QString &written, bool &userIn)
{
    if (!leavesForAWhile(event)) {
        userIn = false;
        return false;
    }
    return box.text() != written;
}

void SpinText::leaveEdit(QFocusEvent *event, QLineEdit *edit)
{
    // The cast reaches event() through QObject, where it is public; the call still dispatches
    // virtually to the line edit's own handler.
    static_cast<QObject *>(edit)->event(event);
}
