#include "spinlength.h"

#include "saturatedint.h"
#include "spintext.h"
#include "vakdoublevalidator.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {
// Inches per millimetre and millimetres per inch and per foot, as the display
// and the entry use them.
const double inchesPerMm = 1.0 / 25.39999996;
const double mmPerInch = 25.39999996;
const double mmPerFoot = 304.79999953;
const double feetPerInch = 0.08333333333333333;
} // namespace

SpinLength::SpinLength(QWidget *parent, const QString &name)
    : QSpinBox(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    footMark = tr("'", "example: 3'6\" ");
    metreMark = tr(".", "example: 2.400 m");
    inchMark = tr(".", "example: 2.3 in");
    millimetreMark = tr(".", "example: 12.4 mm");
    inchSign = tr("\"", "example: 3'6\" ");
    metreSuffix = tr(" m", "example: 2.400 m");
    inchSuffix = tr(" in", "example: 2.3 in");
    millimetreSuffix = tr(" mm", "example: 12.4 mm");

    validator = new VakDoubleValidator(minimumMm * factor, maximumMm * factor, 2, this);
    validator->setDecimalMark(footMark);

    setKeyboardTracking(false);
    setRange(-5000000, 5000000);
    setSingleStep(127);
    setValue(0);
    // Typing alone changes nothing yet: the typed text is taken when the
    // edit is finished (Enter, leaving the box).
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed = true; });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (typed)
            restoreRange();
    });
}

void SpinLength::showStored(int mm)
{
    const int low = widened ? rangeMinimum : minimum();
    const int high = widened ? rangeMaximum : maximum();
    if (mm >= low && mm <= high) {
        setValue(mm);
        return;
    }
    rangeMinimum = low;
    rangeMaximum = high;
    widened = true;
    typed = false;
    setRange(std::min(mm, low), std::max(mm, high));
    putValue(mm);
}

void SpinLength::restoreRange()
{
    if (!widened)
        return;
    widened = false;
    typed = false;
    const int mm = std::clamp(value(), rangeMinimum, rangeMaximum);
    setRange(rangeMinimum, rangeMaximum);
    putValue(mm);
}

QSize SpinLength::minimumSizeHint() const
{
    // Never below 32 x 16, and never below the widest value with its unit:
    // a least size set on the box would let a layout squeeze its text.
    return QSpinBox::minimumSizeHint().expandedTo(QSize(32, 16));
}

SpinLength::~SpinLength() = default;

void SpinLength::setUnits(int newMode)
{
    const int mm = value();

    double newFactor;
    QString mark;
    int step;
    int newDecimals;
    switch (newMode) {
    case Inches:
        newFactor = inchesPerMm;
        mark = inchMark;
        step = imperialStep;
        newDecimals = 1;
        break;
    case FeetInches:
        newFactor = 0.0032808399;
        mark = footMark;
        step = imperialStep;
        newDecimals = 6;
        break;
    case Metres:
        newFactor = 0.001;
        mark = metreMark;
        step = metricStep;
        newDecimals = 3;
        break;
    default:
        newMode = Millimetres;
        newFactor = 1.0;
        mark = millimetreMark;
        step = metricStep;
        newDecimals = 1;
        break;
    }

    VakDoubleValidator *old = validator;
    validator = new VakDoubleValidator(minimumMm * newFactor, maximumMm * newFactor, newDecimals, this);
    validator->setDecimalMark(mark);
    setSingleStep(step);
    mode = newMode;
    decimals = newDecimals;
    factor = newFactor;
    // The unit text lives in the displayed text; this only drops the cached
    // size hints so the box can grow or shrink with it.
    setSuffix(QString());
    putValue(mm);
    updateGeometry();
    delete old;
}

QString SpinLength::unitSuffix() const
{
    switch (mode) {
    case Millimetres:
        return millimetreSuffix;
    case Inches:
        return inchSuffix;
    case FeetInches:
        return inchSign;
    case Metres:
        return metreSuffix;
    default:
        return QString();
    }
}

void SpinLength::setValue(int mm)
{
    // A new value replaces a stored one shown outside the range.
    if (widened) {
        widened = false;
        setRange(rangeMinimum, rangeMaximum);
    }
    putValue(mm);
}

void SpinLength::putValue(int mm)
{
    QSpinBox::setValue(mm);
    const QString text = textFromValue(value());
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void SpinLength::selectAll()
{
    SpinText::selectNumber(lineEdit(), unitSuffix());
}

void SpinLength::narrowWholeSelection()
{
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    if (!text.isEmpty() && edit->selectionStart() == 0 && edit->selectedText().size() == text.size())
        selectAll();
}

void SpinLength::focusInEvent(QFocusEvent *event)
{
    const bool wasIn = userIn;
    userIn = true;
    QSpinBox::focusInEvent(event);
    if (SpinText::selectsOnEntry(*event, wasIn))
        selectAll();
    else
        narrowWholeSelection();
}

void SpinLength::focusOutEvent(QFocusEvent *event)
{
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::focusOutEvent(event);
    SpinText::leaveEdit(event, lineEdit());
    QWidget::focusOutEvent(event);
}

void SpinLength::hideEvent(QHideEvent *event)
{
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::hideEvent(event);
    QWidget::hideEvent(event);
}

void SpinLength::showEvent(QShowEvent *event)
{
    if (!SpinText::keepsTyping(*event, *this, textFromValue(value()), userIn))
        return QSpinBox::showEvent(event);
    QWidget::showEvent(event);
}

QAbstractSpinBox::StepEnabled SpinLength::stepEnabled() const
{
    if (widened)
        return StepUpEnabled | StepDownEnabled;
    return QSpinBox::stepEnabled();
}

void SpinLength::stepBy(int steps)
{
    // A step from a stored length outside the range starts from its edge.
    restoreRange();
    QSpinBox::stepBy(steps);
    narrowWholeSelection();
}

QString SpinLength::mapValueToText(int mm) const
{
    const auto withMark = SpinText::withMark;
    switch (mode) {
    case Millimetres:
        return withMark(QString::number(double(mm), 'f', decimals), millimetreMark) + millimetreSuffix;
    case Inches:
        return withMark(QString::number(mm * inchesPerMm, 'f', decimals), inchMark) + inchSuffix;
    case Metres:
        return withMark(QString::number(mm * 0.001, 'f', decimals), metreMark) + metreSuffix;
    case FeetInches: {
        const double ft = mm * inchesPerMm * feetPerInch;
        long long whole = static_cast<long long>(std::trunc(ft));
        double inches = std::fabs(ft - double(whole)) * 12.0;
        if (inches >= 11.5) {
            whole += (mm < 0) ? -1 : 1;
            inches = 0.0;
        }
        QString text;
        if (mm < 0 && whole == 0)
            text = QStringLiteral("-");
        text += QString::number(whole) + footMark
                + QString::number(static_cast<long long>(std::floor(inches + 0.5)));
        return text + inchSign;
    }
    default:
        return QString();
    }
}

int SpinLength::mapTextToValue(const QString &text, bool *ok) const
{
    bool dummy = false;
    bool &good = ok ? *ok : dummy;
    good = false;
    const QString t = SpinText::numberPart(text, unitSuffix());

    switch (mode) {
    case Millimetres:
    case Inches:
    case Metres: {
        const double x = SpinText::read(t, validator->decimalMark(), &good);
        if (!good)
            return 0;
        const double scale = mode == Millimetres ? 1.0 : mode == Inches ? mmPerInch : 1000.0;
        const double mm = x * scale;
        good = std::isfinite(mm);
        return good ? roundTyped(mm) : 0;
    }
    case FeetInches: {
        // The inches may carry the inch decimal mark; the feet mark itself
        // separates feet from inches.
        const QString inchDecimal = inchMark == footMark ? QString() : inchMark;
        double total;
        const qsizetype p = t.indexOf(footMark);
        if (p >= 0) {
            const QString feetText = t.left(p).trimmed();
            const QString inchText = t.mid(p + footMark.size()).trimmed();
            // The sign belongs to the whole length: "-0'6" is half a foot
            // below zero, although minus zero is not negative.
            const bool negative = feetText.startsWith(u'-');
            double feet = 0.0;
            if (!feetText.isEmpty() && feetText != QLatin1String("-")) {
                feet = SpinText::read(feetText, QString(), &good);
                if (!good)
                    return 0;
            }
            const double inches = SpinText::read(inchText, inchDecimal, &good);
            if (!good)
                return 0;
            total = negative ? feet - inches / 12.0 : feet + inches / 12.0;
        } else {
            total = SpinText::read(t, inchDecimal, &good);
            if (!good)
                return 0;
            // A plain number is inches while the inch sign is still there.
            if (text.indexOf(inchSign) > 0)
                total /= 12.0;
        }
        const double mm = total * mmPerFoot;
        good = std::isfinite(mm);
        return good ? roundTyped(mm) : 0;
    }
    default:
        good = true;
        return 0;
    }
}

int SpinLength::mapTextToValue(bool *ok) const
{
    return mapTextToValue(lineEdit()->text(), ok);
}

int SpinLength::roundTyped(double y)
{
    // A typed decimal half ("1.2345 m") may land a hair off the half in
    // binary; take it as the exact half it stands for.
    const double twice = std::round(y * 2.0);
    if (std::fabs(y * 2.0 - twice) < 1e-6)
        y = twice / 2.0;
    const double f = std::floor(y);
    return saturatedInt(y - f > 0.5 ? f + 1.0 : f);
}

QString SpinLength::textFromValue(int value) const
{
    return mapValueToText(value);
}

int SpinLength::valueFromText(const QString &text) const
{
    // The text the box shows for its value stands for that value: Enter or
    // OK with nothing typed keeps a length finer than the display (3000 mm
    // shown as 9'10") instead of rounding it to what is shown.
    if (text == textFromValue(value()))
        return value();
    bool ok = false;
    const int mm = mapTextToValue(text, &ok);
    return ok ? mm : value();
}

QValidator::State SpinLength::validate(QString &input, int &pos) const
{
    bool ok = false;
    mapTextToValue(input, &ok);
    return SpinText::state(*validator, SpinText::numberPart(input, unitSuffix()), pos, ok);
}

void SpinLength::fixup(QString &) const
{
    // Typed text is never rewritten: what does not read leaves the value as it was.
}
