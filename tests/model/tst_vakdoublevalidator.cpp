/*
 * Tests VakDoubleValidator set to a range of -157 to 157 with one decimal: which texts it finds
 * invalid, intermediate or acceptable, and how the decimal mark affects that. It also checks that
 * changing the decimals keeps the range, and that replaceMark swaps the set mark for a full stop.
 */
#include "vakdoublevalidator.h"

#include <QtTest>

class TstVakDoubleValidator : public QObject {
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void setDecimalsKeepsRange();
    void replaceMark_data();
    void replaceMark();
};

void TstVakDoubleValidator::validate_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");
    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    // Partial input stays intermediate so typing can go on: empty text, a lone minus, or minus and
    // stop with blanks.
    QTest::newRow("empty") << "." << "" << intermediate;
    QTest::newRow("lone minus") << "." << "-" << intermediate;
    QTest::newRow("minus and stop with blanks") << "." << " -. " << intermediate;
    QTest::newRow("letters") << "." << "abc" << invalid;
    QTest::newRow("two minus signs") << "." << "--" << invalid;
    // Too many decimals or a value outside the range is intermediate, not invalid.
    QTest::newRow("two decimals") << "." << "12.34" << intermediate;
    QTest::newRow("out of range") << "." << "200" << intermediate;
    QTest::newRow("below range") << "." << "-157.1" << intermediate;
    QTest::newRow("one decimal") << "." << "12.3" << acceptable;
    QTest::newRow("bottom") << "." << "-157" << acceptable;
    QTest::newRow("top") << "." << "157.0" << acceptable;
    // A single digit among letters is intermediate, while letters alone are invalid.
    QTest::newRow("digit among letters") << "." << "a1b" << intermediate;
    QTest::newRow("comma mark, two decimals") << "," << "12,34" << intermediate;
    // The validator reads with a full stop; the spin boxes accept the
    // translated mark through their own reading.
    QTest::newRow("comma mark, one decimal") << "," << "12,3" << intermediate;
}

void TstVakDoubleValidator::validate()
{
    QFETCH(QString, mark);
    QFETCH(QString, input);
    QFETCH(int, expected);
    VakDoubleValidator v(-157, 157, 1);
    v.setDecimalMark(mark);
    int pos = 0;
    QCOMPARE(int(v.validate(input, pos)), expected);
}

void TstVakDoubleValidator::setDecimalsKeepsRange()
{
    VakDoubleValidator v(-10, 10, 1);
    v.setDecimals(3);
    QCOMPARE(v.bottom(), -10.0);
    QCOMPARE(v.top(), 10.0);
    QCOMPARE(v.decimals(), 3);
    QString text = QStringLiteral("1.234");
    int pos = 0;
    // 1.234 fits three decimals. After setRange(0, 1, 0) it has too many decimals and is above 1,
    // so it drops to intermediate.
    QCOMPARE(v.validate(text, pos), QValidator::Acceptable);
    v.setRange(0, 1, 0);
    QCOMPARE(v.validate(text, pos), QValidator::Intermediate);
}

void TstVakDoubleValidator::replaceMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma") << "," << "1,5" << "1.5";
    // Only the first mark is replaced; any later one stays.
    QTest::newRow("first only") << "," << "1,5,6" << "1.5,6";
    QTest::newRow("absent") << "," << "15" << "15";
    // The mark can be any character: with an apostrophe, 3'6 becomes 3.6.
    QTest::newRow("foot mark") << "'" << "3'6" << "3.6";
}

void TstVakDoubleValidator::replaceMark()
{
    QFETCH(QString, mark);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    VakDoubleValidator v(0, 1, 1);
    v.setDecimalMark(mark);
    v.replaceMark(input);
    QCOMPARE(input, expected);
}

// The validator needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TstVakDoubleValidator)
#include "tst_vakdoublevalidator.moc"
