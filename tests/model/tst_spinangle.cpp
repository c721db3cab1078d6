/*
 * Checks SpinAngle, a spin box whose integer value holds a slope in thousandths of a percent and
 * whose text shows it with one decimal and a " %" suffix. Each slot builds a fresh box, then
 * either sets a value or types text through the EntryTyping helpers, and compares value() with
 * text(). The _data slots pair a table with a runner. The other slots check construction, that
 * every shown tenth reads back exactly, a translated decimal mark, and that Enter on unedited text
 * keeps a finer stored value.
 */
#include "spinangle.h"
#include "vakdoublevalidator.h"

#include "entrytyping.h"

#include <QtTest>

using namespace EntryTyping;

class TstSpinAngle : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void display_data();
    void display();
    void typing_data();
    void typing();
    void everyTenthReadsExactly();
    void translatedMark();
    void shownTextKeepsValue_data();
    void shownTextKeepsValue();
};

void TstSpinAngle::construction()
{
    SpinAngle box(nullptr, QStringLiteral("spinPitch"));
    QCOMPARE(box.objectName(), QStringLiteral("spinPitch"));
    QCOMPARE(box.minimum(), -157000);
    // The limits ±157000 match the validator's ±157.0 because the value is the shown number times
    // 1000, and a step of 100 is one shown tenth.
    QCOMPARE(box.maximum(), 157000);
    QCOMPARE(box.singleStep(), 100);
    QCOMPARE(box.value(), 0);
    QCOMPARE(box.text(), QStringLiteral("0.0 %"));
    QVERIFY(!box.keyboardTracking());
    QCOMPARE(box.doubleValidator()->bottom(), -157.0);
    QCOMPARE(box.doubleValidator()->top(), 157.0);
    QCOMPARE(box.doubleValidator()->decimals(), 1);
}

void TstSpinAngle::display_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("-24") << -24000 << "-24.0 %";
    QTest::newRow("2.4") << 2400 << "2.4 %";
    QTest::newRow("limit") << 157000 << "157.0 %";
    // 200000 lies past the maximum, so setValue clamps it and the text shows the limit.
    QTest::newRow("beyond limit") << 200000 << "157.0 %";
}

void TstSpinAngle::display()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    SpinAngle box;
    box.setValue(value);
    QCOMPARE(box.text(), text);
}

void TstSpinAngle::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2.4") << "2.4" << 2400 << "2.4 %";
    QTest::newRow("-24") << "-24" << -24000 << "-24.0 %";
    QTest::newRow("130.7") << "130.7" << 130700 << "130.7 %";
    QTest::newRow("-130.7") << "-130.7" << -130700 << "-130.7 %";
    // The value keeps three decimals by cutting toward zero, giving 2456 rather than 2457. The
    // text rounds that to one decimal, 2.5 %.
    QTest::newRow("truncated toward zero") << "2.4567" << 2456 << "2.5 %";
    QTest::newRow("negative truncated toward zero") << "-2.4567" << -2456 << "-2.5 %";
    QTest::newRow("with the percent sign") << "3.5 %" << 3500 << "3.5 %";
    QTest::newRow("above the limit") << "200" << 157000 << "157.0 %";
    QTest::newRow("below the limit") << "-200" << -157000 << "-157.0 %";
    // A lone minus sign holds no number, so the value stays at its starting 0.
    QTest::newRow("nothing readable") << "-" << 0 << "0.0 %";
}

void TstSpinAngle::typing()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    SpinAngle box;
    typeAndEnter(&box, typed);
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), shown);
}

void TstSpinAngle::everyTenthReadsExactly()
{
    // Every value the box shows reads back as itself.
    SpinAngle box;
    // This checks 3141 values, -157000 to 157000 in steps of 100. Any tenth whose text read back
    // with a floating-point error would fail here.
    for (int v = -157000; v <= 157000; v += 100) {
        bool ok = false;
        const int back = box.mapTextToValue(box.mapValueToText(v), &ok);
        QVERIFY(ok);
        QVERIFY2(back == v, qPrintable(QStringLiteral("%1 read back as %2").arg(v).arg(back)));
    }
    QCOMPARE(SpinAngle::truncateTyped(2.4), 2400);
    // Digits past the thousandth are dropped, and -0.0009 cuts to 0 with no negative remainder.
    QCOMPARE(SpinAngle::truncateTyped(2.4009), 2400);
    QCOMPARE(SpinAngle::truncateTyped(-0.0009), 0);
}

void TstSpinAngle::translatedMark()
{
    FakeTranslator tr;
    // The translator maps the "." mark to ",", so the box reads "2,4" and writes "2,4 %". The
    // translator is installed before the box is made.
    tr.add("SpinAngle", ".", "decimal separator, 3.14", QStringLiteral(","));
    Installed installed(&tr);
    SpinAngle box;
    typeAndEnter(&box, QStringLiteral("2,4"));
    QCOMPARE(box.value(), 2400);
    QCOMPARE(box.text(), QStringLiteral("2,4 %"));
    typeAndEnter(&box, QStringLiteral("-12,25"));
    QCOMPARE(box.value(), -12250);
}

void TstSpinAngle::shownTextKeepsValue_data()
{
    // A slope finer than the box shows it: Enter with nothing typed, or the
    // text taken otherwise, keeps it.
    QTest::addColumn<int>("stored");
    QTest::newRow("2345 (2.3 %)") << 2345;
    QTest::newRow("-2399 (-2.4 %)") << -2399;
    QTest::newRow("-200 (-0.2 %)") << -200;
    QTest::newRow("-49 (-0.0 %)") << -49;
}

void TstSpinAngle::shownTextKeepsValue()
{
    QFETCH(int, stored);
    SpinAngle box;
    box.setValue(stored);
    // 2345 shows as 2.3 %. If Enter re-read that text, the value would become 2300, so Return and
    // interpretText must both leave it at 2345.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), stored);
    box.interpretText();
    QCOMPARE(box.value(), stored);
}

QTEST_MAIN(TstSpinAngle)
#include "tst_spinangle.moc"
