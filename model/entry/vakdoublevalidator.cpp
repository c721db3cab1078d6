/*
 * Validates typed numbers for the entry boxes in three steps. A bare start of a number is
 * Intermediate and text without a digit is Invalid. Text with too many decimals, or outside the
 * range, stays Intermediate rather than Invalid, so the user can keep editing.
 */
#include "vakdoublevalidator.h"

#include <QRegularExpression>

VakDoubleValidator::VakDoubleValidator(double bottom, double top, int decimals, QObject *parent,
                                       const char *name)
    : QValidator(parent)
    , m_bottom(bottom)
    , m_top(top)
    , m_decimals(decimals)
    , m_decimalMark(QStringLiteral("."))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

QValidator::State VakDoubleValidator::validate(QString &input, int &) const
{
    // Blanks, an optional minus and an optional full stop: the start of a number.
    static const QRegularExpression start(QStringLiteral("^ *-?\\.? *$"));
    // Anything holding a digit may still become a number.
    static const QRegularExpression digits(QStringLiteral("[0-9]*.?[0-9]+"));

    if (start.match(input).hasMatch())
        return Intermediate;
    if (!digits.match(input).hasMatch())
        return Invalid;

    if (!m_decimalMark.isEmpty()) {
        const qsizetype at = input.indexOf(m_decimalMark);
        if (at >= 0) {
            int count = 0;
            for (qsizetype i = at + m_decimalMark.size(); i < input.size() && input.at(i) >= u'0' && input.at(i) <= u'9'; ++i)
                ++count;
            // With 2 decimals and mark ".", "1.234" counts 3 digits after the mark and stays
            // Intermediate.
            if (count > m_decimals)
                return Intermediate;
        }
    }

    bool ok = false;
    const double value = input.toDouble(&ok);
    // With range 0 to 10, "12" parses but lies outside the range, so it is Intermediate, not
    // Invalid.
    if (ok && m_bottom <= value && value <= m_top)
        return Acceptable;
    return Intermediate;
}

void VakDoubleValidator::setRange(double bottom, double top, int decimals)
{
    m_bottom = bottom;
    m_top = top;
    m_decimals = decimals;
}

void VakDoubleValidator::setDecimals(int decimals)
{
    // Keeps the bounds and changes only the decimals, going through setRange so that an override
    // of it sees the change.
    setRange(m_bottom, m_top, decimals);
}

void VakDoubleValidator::setDecimalMark(const QString &mark)
{
    m_decimalMark = mark;
}

void VakDoubleValidator::replaceMark(QString &text) const
{
    if (m_decimalMark.isEmpty())
        return;
    const qsizetype at = text.indexOf(m_decimalMark);
    if (at >= 0)
        text.replace(at, m_decimalMark.size(), QStringLiteral("."));
}
