// The one real-to-int rule and the one exception-to-text rule.
#include "reasonof.h"
#include "saturatedint.h"

#include <QTest>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

class TestSaturatedInt : public QObject {
    Q_OBJECT
private slots:
    void edges_data();
    void edges();
    void reasons();
};

// Each row pairs a double with the int the test expects: truncation toward zero inside the range,
// INT_MAX or INT_MIN beyond it or at an infinity, and 0 for NaN.
void TestSaturatedInt::edges_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("truncates up") << 2.9 << 2;
    QTest::newRow("truncates toward zero") << -2.9 << -2;
    QTest::newRow("just inside top") << 2147483646.9 << 2147483646;
    QTest::newRow("top") << 2147483647.0 << INT_MAX;
    QTest::newRow("beyond top") << 1e12 << INT_MAX;
    QTest::newRow("bottom") << -2147483648.0 << INT_MIN;
    // The expected value here is -2147483647, because truncation goes toward zero rather than down
    // to INT_MIN.
    QTest::newRow("just inside bottom") << -2147483647.5 << -2147483647;
    QTest::newRow("beyond bottom") << -1e12 << INT_MIN;
    QTest::newRow("+inf") << inf << INT_MAX;
    QTest::newRow("-inf") << -inf << INT_MIN;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestSaturatedInt::edges()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(saturatedInt(value), expected);
}

void TestSaturatedInt::reasons()
{
    // The argument is thrown and caught again so that std::current_exception holds an exception of
    // exactly that type, as a real catch-all handler would give reasonOf.
    const auto caught = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return reasonOf(std::current_exception());
        }
    };
    QCOMPARE(caught(std::runtime_error("disk full")), QStringLiteral("disk full"));
    QCOMPARE(caught(QStringLiteral("bad record")), QStringLiteral("bad record"));
    // A thrown string literal arrives as a const char pointer, whose text the test expects back
    // unchanged.
    QCOMPARE(caught("The file is not a job file."), QStringLiteral("The file is not a job file."));
    QCOMPARE(caught(42), QStringLiteral("An unknown error occurred."));
    // The test expects a null exception pointer to get the same fallback text as a thrown int.
    QCOMPARE(reasonOf(nullptr), QStringLiteral("An unknown error occurred."));
    // A caller's own words for what nobody should throw; known kinds unchanged.
    const auto withOwnWords = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            // The second argument is the fallback text; the test expects it only for kinds with no
            // text of their own.
            return reasonOf(std::current_exception(), QStringLiteral("Unknown error"));
        }
    };
    QCOMPARE(withOwnWords(42), QStringLiteral("Unknown error"));
    QCOMPARE(withOwnWords(std::runtime_error("port gone")), QStringLiteral("port gone"));
}

QTEST_GUILESS_MAIN(TestSaturatedInt)
#include "tst_saturatedint.moc"
