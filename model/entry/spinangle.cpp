#include "spinangle.h"

#include "vakdoublevalidator.h"

#include <QLineEdit>

#include <climits>
#include <cmath>

SpinAngle::SpinAngle(QWidget *parent, const QString &name)
    : QSpinBox(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    decimalMark = tr(".", "decimal separator, 3.14");
    percentSuffix = tr(" %");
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
    QString s = QString::number(v * 0.001, 'f', 1);
    const qsizetype at = s.indexOf(u'.');
    if (at >= 0)
        s.replace(at, 1, decimalMark);
    return s + percentSuffix;
}

QString SpinAngle::cleanText(const QString &text) const
{
    QString s = text.trimmed();
    const QString sfx = percentSuffix.trimmed();
    if (!sfx.isEmpty() && s.endsWith(sfx))
        s.chop(sfx.size());
    return s.trimmed();
}

int SpinAngle::mapTextToValue(const QString &text, bool *ok) const
{
    QString t = cleanText(text);
    validator->replaceMark(t);
    bool read = false;
    const double percent = t.toDouble(&read);
    read = read && std::isfinite(percent) && std::isfinite(percent * 1000.0);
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
    if (std::isnan(v))
        return 0;
    const double nearest = std::round(v);
    if (std::fabs(v - nearest) < 1e-6)
        v = nearest;
    v = std::trunc(v);
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

QString SpinAngle::textFromValue(int value) const
{
    return mapValueToText(value);
}

int SpinAngle::valueFromText(const QString &text) const
{
    bool ok = false;
    const int v = mapTextToValue(text, &ok);
    return ok ? v : value();
}

QValidator::State SpinAngle::validate(QString &input, int &pos) const
{
    QString clean = cleanText(input);
    int cleanPos = pos;
    if (validator->validate(clean, cleanPos) == QValidator::Invalid)
        return QValidator::Invalid;
    bool ok = false;
    mapTextToValue(input, &ok);
    return ok ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinAngle::fixup(QString &) const
{
}
