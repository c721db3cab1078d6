#pragma once
// Slope entry: a spin box whose value is a slope in thousandths of a percent,
// shown with one decimal and a percent sign.

#include <QSpinBox>
#include <QString>

class VakDoubleValidator;

class SpinAngle : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinAngle(QWidget *parent = nullptr, const QString &name = QString());
    ~SpinAngle() override;

    // The percent sign text that follows the number.
    QString unitSuffix() const { return percentSuffix; }
    const VakDoubleValidator *doubleValidator() const { return validator; }

    QString mapValueToText(int v) const;
    int mapTextToValue(const QString &text, bool *ok) const;
    int mapTextToValue(bool *ok) const;

    // Typed percent to thousandths, truncated toward zero. The product is
    // taken to the thousandth the decimal text stands for first, so "2.4"
    // is 2400 and never 2399.
    static int truncateTyped(double percent);

public slots:
    // Selects the number and leaves the percent sign out.
    void selectAll();

protected:
    // Entering the box (Tab, a shortcut, the dialog opening) selects the
    // number, so that a number typed straight away replaces it.
    void focusInEvent(QFocusEvent *event) override;
    // Leaving the window (minimised, another window activated) or a popup
    // opening leaves what the user typed as it stands, and coming back goes
    // on from there (see SpinText::keepsTyping); leaving the box takes it.
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QString textFromValue(int value) const override;
    // The text shown for the value reads as that value exactly.
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    // The user is in the box: entered it and has not left it, although the
    // window may have been left for a while.
    bool userIn = false;
    VakDoubleValidator *validator = nullptr;
    QString decimalMark;
    QString percentSuffix;
};
