#pragma once
// Checks typed decimal numbers against a range and a number of decimals, with
// a translatable decimal mark.

#include <QString>
#include <QValidator>

class VakDoubleValidator : public QValidator {
    Q_OBJECT
public:
    VakDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr,
                       const char *name = nullptr);

    State validate(QString &input, int &pos) const override;

    virtual void setRange(double bottom, double top, int decimals);
    void setDecimals(int decimals);
    void setDecimalMark(const QString &mark);

    // Replaces the first occurrence of the decimal mark in text by ".".
    void replaceMark(QString &text) const;

    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    int decimals() const { return m_decimals; }
    QString decimalMark() const { return m_decimalMark; }

private:
    double m_bottom;
    double m_top;
    int m_decimals;
    QString m_decimalMark;
};
