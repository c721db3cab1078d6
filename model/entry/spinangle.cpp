/*
 * Slope spin box holding thousandths of a percent, shown and read as one-decimal percent text with
 * a translated decimal mark and the percent sign inside the text. validate and valueFromText both
 * parse through mapTextToValue, and SpinText supplies the shared parsing, selection and focus
 * rules. userIn is set on focus-in and passed to SpinText::keepsTyping.
 */
#include "spinangle.h"

#include "saturatedint.h"
#include "spintext.h"
#include "vakdoublevalidator.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QShowEvent>

#include <cmath>

SpinAngle::SpinAngle(QWidget *parent, const QString &name)
    : QSpinBox(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    decimalMark = tr(".", "decimal separator, 3.14");
    percentSuffix = tr(" %");
    // The validator's percent bounds are the int range divided by 1000: 157000 thousandths is
    // 157.0 %.
    validator = new VakDoubleValidator(-157.0, 157.0, 1, this);
    validator->setDecimalMark(decimalMark);
    setKeyboardTracking(false);
    setRange(-157000, 157000);
    setSingleStep(100);
    // The percent sign lives in the displayed text; see SpinLength.
    setSuffix(QString());
    QSpinBox::setValue(0);
    lineEdit()->setText(textFromValue(value()));
}

SpinAngle::~SpinAngle() = default;

QString SpinAngle::mapValueToText(int v) const
{
    // Example: -1500 shows as -1.5, followed by the suffix.
    return SpinText::withMark(QString::number(v * 0.001, 'f', 1), decimalMark) + percentSuffix;
}

int SpinAngle::mapTextToValue(const QString &text, bool *ok) const
{
    bool read = false;
    const double percent = SpinText::read(SpinText::numberPart(text, percentSuffix), validator->decimalMark(), &read);
    // A finite number can still overflow once scaled by 1000; such text does not read.
    read = read && std::isfinite(percent * 1000.0);
    if (ok)
        *ok = read;
    return read ? truncateTyped(percent) : 0;
}

int SpinAngle::mapTextToValue(bool *ok) const
{
    return mapTextToValue(lineEdit()->text(), ok);
}

int SpinAngle::truncateTyped(double percent)
{
    double v = percent * 1000.0;
    const double nearest = std::round(v);
    // A product within a millionth of a whole number is snapped to it before truncation, so a
    // product landing a hair under 2400 for "2.4" counts as 2400.
    if (std::fabs(v - nearest) < 1e-6)
        v = nearest;
    return saturatedInt(v);
}

void SpinAngle::selectAll()
{
    SpinText::selectNumber(lineEdit(), percentSuffix);
}

void SpinAngle::focusInEvent(QFocusEvent *event)
{
    // Read before userIn is set, because selection on entry depends on whether the user was
    // already in the box.
    const bool wasIn = userIn;
    userIn = true;
    QSpinBox::focusInEvent(event);
    if (SpinText::selectsOnEntry(*event, wasIn))
        selectAll();
}

void SpinAngle::focusOutEvent(QFocusEvent *event)
{
    // While SpinText::keepsTyping holds, the spin box handling is skipped and only QWidget's runs,
    // so the typed text stays.
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::focusOutEvent(event);
    SpinText::leaveEdit(event, lineEdit());
    QWidget::focusOutEvent(event);
}

void SpinAngle::hideEvent(QHideEvent *event)
{
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::hideEvent(event);
    QWidget::hideEvent(event);
}

void SpinAngle::showEvent(QShowEvent *event)
{
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::showEvent(event);
    QWidget::showEvent(event);
}

QString SpinAngle::textFromValue(int value) const
{
    return mapValueToText(value);
}

int SpinAngle::valueFromText(const QString &text) const
{
    // The text shown for the value stands for it (2345 shown as 2.3 %); see
    // SpinLength::valueFromText.
    if (text == textFromValue(value()))
        return value();
    bool ok = false;
    const int v = mapTextToValue(text, &ok);
    // Text that does not read keeps the current value.
    return ok ? v : value();
}

QValidator::State SpinAngle::validate(QString &input, int &pos) const
{
    bool ok = false;
    mapTextToValue(input, &ok);
    return SpinText::state(*validator, SpinText::numberPart(input, percentSuffix), pos, ok);
}

void SpinAngle::fixup(QString &) const
{
}
