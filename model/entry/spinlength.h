#pragma once
// Length entry: a spin box whose value is a whole number of millimetres, shown
// and typed in millimetres, inches, feet and inches, or metres.
//
// The unit text is part of the displayed text (not the spin box suffix): in
// feet and inches a typed number counts as inches only while the inch sign is
// still in the text, so the widget must see whether the user deleted it.

#include <QSpinBox>
#include <QString>

class VakDoubleValidator;

class SpinLength : public QSpinBox {
    Q_OBJECT
public:
    enum Units { Millimetres = 0, Inches = 1, FeetInches = 2, Metres = 3 };

    explicit SpinLength(QWidget *parent = nullptr, const QString &name = QString());
    ~SpinLength() override;

    // Shows the same millimetres in another unit mode (any unknown mode
    // counts as millimetres).
    void setUnits(int mode);
    int units() const { return mode; }
    int decimalCount() const { return decimals; }
    double unitFactor() const { return factor; }
    // The unit text that follows the number in the current mode.
    QString unitSuffix() const;
    const VakDoubleValidator *doubleValidator() const { return validator; }

    // Text of a value in the current mode, unit text included.
    QString mapValueToText(int mm) const;
    // Millimetres of a text in the current mode; ok tells whether it reads.
    int mapTextToValue(const QString &text, bool *ok) const;
    // The same for the widget's own text.
    int mapTextToValue(bool *ok) const;

    // Rounding of typed lengths: floor, plus one only when the fraction is
    // greater than one half (an exact half goes down). Clamped to int.
    static int roundTyped(double y);

    QSize minimumSizeHint() const override;

    // A step selects the number only, as entering the box does.
    void stepBy(int steps) override;

    // Shows a stored length as it is, even one outside the box's range: the
    // range is widened to take it until the user edits the box (types into
    // it and finishes, or steps it), when the range holds again and the
    // value is brought into it. Within the range this is setValue.
    void showStored(int mm);
    // True while a stored length outside the range is shown untouched.
    bool holdsStored() const { return widened; }

public slots:
    // Sets the value and always refreshes the text, also for the same value;
    // a stored length shown outside the range gives way to it.
    void setValue(int mm);
    // Selects the number and leaves the unit text out, as a spin box leaves
    // out its suffix: typing then keeps the unit (in feet and inches, "6"
    // typed over 3'6" gives 6" and means six inches).
    void selectAll();

protected:
    QString textFromValue(int value) const override;
    // The text the box shows for its value reads as that value exactly, so
    // that Enter with nothing typed never rounds it to the display.
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    // Entering the box (Tab, a shortcut, the dialog opening) selects the
    // number only, so that a number typed straight away replaces it.
    void focusInEvent(QFocusEvent *event) override;
    // Leaving the window (minimised, another window activated) or a popup
    // opening leaves what the user typed as it stands, and coming back goes
    // on from there (see SpinText::keepsTyping); leaving the box takes it.
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A stored length shown outside the range steps either way (into the range).
    StepEnabled stepEnabled() const override;

private:
    // Replaces a selection of the whole text by one of the number only.
    void narrowWholeSelection();
    // Ends showStored's wider range: the value is brought into the range.
    void restoreRange();
    // Sets the value within the range as it stands and refreshes the text.
    void putValue(int mm);

    // The range while a stored length outside it is shown.
    bool widened = false;
    bool typed = false;    // the user typed into the box since
    // The user is in the box: entered it and has not left it, although the
    // window may have been left for a while.
    bool userIn = false;
    int rangeMinimum = 0;
    int rangeMaximum = 0;

    VakDoubleValidator *validator = nullptr;
    int decimals = 2;
    int minimumMm = -5000000;
    int maximumMm = 5000000;
    int imperialStep = 25;
    int metricStep = 10;
    QString footMark;
    QString metreMark;
    QString inchMark;
    QString millimetreMark;
    QString inchSign;
    QString metreSuffix;
    QString inchSuffix;
    QString millimetreSuffix;
    int mode = FeetInches;
    double factor = 0.0032808399;
};
