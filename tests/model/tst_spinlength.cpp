/*
 * Checks SpinLength, a spin box whose integer value is a length in millimetres and whose text
 * shows it in one of four modes: millimetres, inches, metres, or feet and inches. setUnits picks a
 * display factor, a step, a decimal count, a unit suffix and a VakDoubleValidator whose limits are
 * the millimetre range times the factor. Typed text passes that validator and is rounded back to
 * millimetres on Enter. The slots cover modes, shown and typed text per mode, what entry selects,
 * when valueChanged fires, translated marks, the tie rule of roundTyped, showStored values outside
 * the range, and keeping a finer stored value when Enter meets unedited text.
 */
#include "spinlength.h"
#include "vakdoublevalidator.h"

#include "entrytyping.h"

#include <QSignalSpy>
#include <QtTest>

using namespace EntryTyping;

class TstSpinLength : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void unitModes_data();
    void unitModes();
    void display_data();
    void display();
    void typing_data();
    void typing();
    void inchesWhileInchSignStays();
    void enteringSelectsNumberOnly_data();
    void enteringSelectsNumberOnly();
    void rejectedKeysKeepText();
    void setUnitsKeepsValue();
    void setValueRefreshesText();
    void valueChangesAtEnterOnly();
    void translatedMarks();
    void roundTyped_data();
    void roundTyped();
    void storedValueKeptUntilEdited_data();
    void storedValueKeptUntilEdited();
    void shownTextKeepsValue_data();
    void shownTextKeepsValue();
};

void TstSpinLength::construction()
{
    SpinLength box(nullptr, QStringLiteral("iAway"));
    QCOMPARE(box.objectName(), QStringLiteral("iAway"));
    QCOMPARE(box.minimum(), -5000000);
    QCOMPARE(box.maximum(), 5000000);
    QCOMPARE(box.singleStep(), 127);
    QCOMPARE(box.value(), 0);
    QCOMPARE(box.units(), int(SpinLength::FeetInches));
    QCOMPARE(box.unitSuffix(), QStringLiteral("\""));
    // The text "0'0\"" shows that the default mode is feet and inches. The unit sign is held in
    // unitSuffix(), while the widget's own suffix() stays empty.
    QVERIFY(box.suffix().isEmpty());
    QVERIFY(!box.keyboardTracking());
    // At least 32 x 16 as a hint, not as a least size of the widget: a set
    // least size would let a layout squeeze the box below its text.
    QCOMPARE(box.minimumSize(), QSize(0, 0));
    QVERIFY(box.minimumSizeHint().width() >= 32);
    QVERIFY(box.minimumSizeHint().height() >= 16);
    QCOMPARE(box.text(), QStringLiteral("0'0\""));
    QCOMPARE(box.doubleValidator()->decimals(), 2);
    QCOMPARE(box.doubleValidator()->decimalMark(), QStringLiteral("'"));
    // The validator works in the shown unit, feet here, so its top is the 5000000 mm maximum times
    // the feet-per-millimetre factor.
    QCOMPARE(box.doubleValidator()->top(), 5000000 * 0.0032808399);
}

void TstSpinLength::unitModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("mark");
    // Columns are: the mode passed to setUnits, the mode units() then reports, the mm-to-shown
    // factor, the step in mm, the decimals, the suffix and the validator's decimal mark. In feet
    // and inches that mark is the foot sign rather than a point.
    QTest::newRow("millimetres") << 0 << 0 << 1.0 << 10 << 1 << " mm" << ".";
    QTest::newRow("inches") << 1 << 1 << 1.0 / 25.39999996 << 25 << 1 << " in" << ".";
    QTest::newRow("feet and inches") << 2 << 2 << 0.0032808399 << 25 << 6 << "\"" << "'";
    QTest::newRow("metres") << 3 << 3 << 0.001 << 10 << 3 << " m" << ".";
    // Mode 7 is no known mode, so the box falls back to millimetres and reports 0.
    QTest::newRow("unknown is millimetres") << 7 << 0 << 1.0 << 10 << 1 << " mm" << ".";
}

void TstSpinLength::unitModes()
{
    QFETCH(int, mode);
    QFETCH(int, storedMode);
    QFETCH(double, factor);
    QFETCH(int, step);
    QFETCH(int, decimals);
    QFETCH(QString, suffix);
    QFETCH(QString, mark);
    SpinLength box;
    box.setUnits(mode);
    QCOMPARE(box.units(), storedMode);
    QCOMPARE(box.unitFactor(), factor);
    QCOMPARE(box.singleStep(), step);
    QCOMPARE(box.decimalCount(), decimals);
    QCOMPARE(box.unitSuffix(), suffix);
    const VakDoubleValidator *v = box.doubleValidator();
    QCOMPARE(v->decimalMark(), mark);
    QCOMPARE(v->decimals(), decimals);
    // Both limits follow the ±5000000 mm range through the factor; for example, they are ±5000 in
    // metres.
    QCOMPARE(v->bottom(), -5000000 * factor);
    QCOMPARE(v->top(), 5000000 * factor);
}

void TstSpinLength::display_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mm");
    QTest::addColumn<QString>("text");
    QTest::newRow("mm") << 0 << 1234 << "1234.0 mm";
    QTest::newRow("mm negative") << 0 << -5 << "-5.0 mm";
    QTest::newRow("inches") << 1 << 305 << "12.0 in";
    QTest::newRow("metres") << 3 << 1234 << "1.234 m";
    QTest::newRow("metres negative") << 3 << -50 << "-0.050 m";
    // 1067 mm is 3.5007 ft, which is 3 feet and 6.008 inches, shown with whole inches.
    QTest::newRow("3'6") << 2 << 1067 << "3'6\"";
    // 300 mm is 11.81 inches. That rounds to 12, which carries into the feet as 1'0".
    QTest::newRow("inches carry into a foot") << 2 << 300 << "1'0\"";
    QTest::newRow("carry from 0'11.9") << 2 << 302 << "1'0\"";
    // -150 mm is -5.9 inches. The minus sign is kept although the feet are 0.
    QTest::newRow("-0'6") << 2 << -150 << "-0'6\"";
    QTest::newRow("negative carry") << 2 << -600 << "-2'0\"";
    QTest::newRow("-1'6") << 2 << -457 << "-1'6\"";
    QTest::newRow("zero") << 2 << 0 << "0'0\"";
}

void TstSpinLength::display()
{
    QFETCH(int, mode);
    QFETCH(int, mm);
    QFETCH(QString, text);
    SpinLength box;
    box.setUnits(mode);
    box.setValue(mm);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.mapValueToText(mm), text);
}

void TstSpinLength::typing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("shown");
    // Typed metres become millimetres and are rounded with ties going down. For example, 1.2345 m
    // is 1234.5 mm, giving 1234, and -32.7615 m is -32761.5 mm, giving -32762.
    QTest::newRow("metres, exact half goes down") << 3 << 0 << "1.2345" << 1234 << "1.234 m";
    QTest::newRow("metres, above half") << 3 << 0 << "1.2346" << 1235 << "1.235 m";
    QTest::newRow("metres 2.4") << 3 << 0 << "2.4" << 2400 << "2.400 m";
    QTest::newRow("metres, another half") << 3 << 0 << "2.0015" << 2001 << "2.001 m";
    QTest::newRow("metres, negative half") << 3 << 0 << "-32.7615" << -32762 << "-32.762 m";
    QTest::newRow("metres negative") << 3 << 0 << "-0.5" << -500 << "-0.500 m";
    QTest::newRow("metres with unit") << 3 << 0 << "7.5 m" << 7500 << "7.500 m";
    // 9999 m is past the 5000 m limit, so the value clamps to 5000000.
    QTest::newRow("metres beyond range") << 3 << 0 << "9999" << 5000000 << "5000.000 m";
    // A lone minus sign reads as nothing, so the value set before, 1000, stays.
    QTest::newRow("metres, nothing readable") << 3 << 1000 << "-" << 1000 << "1.000 m";
    QTest::newRow("3'6") << 2 << 0 << "3'6" << 1067 << "3'6\"";
    // 11.9 inches is 302.26 mm, stored as 302. It shows as 1'0" because the shown inches round to
    // 12.
    QTest::newRow("0'11.9") << 2 << 0 << "0'11.9" << 302 << "1'0\"";
    QTest::newRow("-1'6") << 2 << 0 << "-1'6" << -457 << "-1'6\"";
    // 6 inches is 152.4 mm, and the leading minus applies although the feet are 0.
    QTest::newRow("-0'6 keeps its sign") << 2 << 0 << "-0'6" << -152 << "-0'6\"";
    // A foot sign with no inches after it is refused, and the earlier 1067 stays.
    QTest::newRow("3' alone is refused") << 2 << 1067 << "3'" << 1067 << "3'6\"";
    // A number with neither sign is read as feet: 6 ft is 1828.8 mm, giving 1829.
    QTest::newRow("feet without the inch sign") << 2 << 0 << "6" << 1829 << "6'0\"";
    QTest::newRow("feet and inches with the sign") << 2 << 0 << "3'6\"" << 1067 << "3'6\"";
    QTest::newRow("feet and inches with blanks") << 2 << 0 << " 3 ' 6 " << 1067 << "3'6\"";
    QTest::newRow("inches 12.0") << 1 << 0 << "12.0" << 305 << "12.0 in";
    // 1 in is 25.4 mm, rounded to 25, which shows back as 1.0 in.
    QTest::newRow("inches with unit") << 1 << 0 << "1 in" << 25 << "1.0 in";
    QTest::newRow("millimetres") << 0 << 0 << "1234.4" << 1234 << "1234.0 mm";
    QTest::newRow("millimetres, half goes down") << 0 << 0 << "12.5" << 12 << "12.0 mm";
    QTest::newRow("millimetres, above half") << 0 << 0 << "12.6" << 13 << "13.0 mm";
    // -12.5 ties downward to -13, not toward zero.
    QTest::newRow("millimetres, negative half") << 0 << 0 << "-12.5" << -13 << "-13.0 mm";
}

void TstSpinLength::typing()
{
    QFETCH(int, mode);
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, after);
    QFETCH(QString, shown);
    SpinLength box;
    box.setUnits(mode);
    box.setValue(before);
    typeAndEnter(&box, typed);
    QCOMPARE(box.value(), after);
    QCOMPARE(box.text(), shown);
}

void TstSpinLength::inchesWhileInchSignStays()
{
    SpinLength box;
    box.setUnits(SpinLength::FeetInches);
    box.setValue(1067);
    QCOMPARE(box.text(), QStringLiteral("3'6\""));
    // Replace "3'6" but leave the inch sign in place: six inches.
    editOf(&box)->setSelection(0, 3);
    QTest::keyClicks(&box, QStringLiteral("6"));
    QCOMPARE(box.text(), QStringLiteral("6\""));
    // With the inch sign still there, "6\"" reads as 6 inches, which is 152.4 mm, stored as 152.
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), 152);
    QCOMPARE(box.text(), QStringLiteral("0'6\""));

    // The same number after the user deleted the inch sign: six feet.
    editOf(&box)->selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("6"));
    QCOMPARE(box.text(), QStringLiteral("6"));
    // Without the inch sign, "6" is read as feet: 1828.8 mm, stored as 1829.
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), 1829);
}

void TstSpinLength::enteringSelectsNumberOnly_data()
{
    QTest::addColumn<int>("how");    // 0..2 focus reasons, 3 selectAll(), 4 a step
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("mm");
    // In every row 1067 mm is set first and the unit suffix must survive the typing, so the number
    // is read in that unit. In the inches row, 2 in is 50.8 mm, stored as 51.
    QTest::newRow("tab, feet and inches") << 0 << int(SpinLength::FeetInches) << "6" << "6\"" << 152;
    QTest::newRow("back tab, feet and inches") << 1 << int(SpinLength::FeetInches) << "6" << "6\"" << 152;
    QTest::newRow("shortcut, feet and inches") << 2 << int(SpinLength::FeetInches) << "6" << "6\"" << 152;
    QTest::newRow("selectAll, feet and inches") << 3 << int(SpinLength::FeetInches) << "6" << "6\"" << 152;
    QTest::newRow("step, feet and inches") << 4 << int(SpinLength::FeetInches) << "6" << "6\"" << 152;
    QTest::newRow("tab, metres") << 0 << int(SpinLength::Metres) << "2.5" << "2.5 m" << 2500;
    QTest::newRow("tab, millimetres") << 0 << int(SpinLength::Millimetres) << "42" << "42 mm" << 42;
    QTest::newRow("tab, inches") << 0 << int(SpinLength::Inches) << "2" << "2 in" << 51;
}

// Entering the box selects the number but not the unit text, so what the user
// types keeps the unit: in feet and inches a lone number stays inches.
void TstSpinLength::enteringSelectsNumberOnly()
{
    QFETCH(int, how);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, mm);
    SpinLength box;
    box.setUnits(mode);
    box.setValue(1067);
    const QString unit = box.unitSuffix();
    QVERIFY(box.text().endsWith(unit));
    if (how <= 2) {
        // Rows 0 to 2 send a FocusIn event straight to the box with the given reason, so no window
        // needs real focus.
        const Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason};
        QFocusEvent in(QEvent::FocusIn, reasons[how]);
        QApplication::sendEvent(&box, &in);
    } else if (how == 3) {
        box.selectAll();
    } else {
        // Stepping up and back returns to 1067 but redraws the text. The redrawn text must again
        // leave the unit unselected.
        box.stepBy(1);
        box.stepBy(-1);
    }
    // chopped drops as many characters as the unit suffix has, leaving the number part that should
    // be selected.
    QCOMPARE(editOf(&box)->selectedText(), box.text().chopped(unit.size()));
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), shown);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), mm);
}

void TstSpinLength::rejectedKeysKeepText()
{
    SpinLength box;
    box.setUnits(SpinLength::Metres);
    box.setValue(1500);
    editOf(&box)->selectAll();
    // The validator refuses the letter, so the text stays whole and Enter keeps 1500.
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("1.500 m"));
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), 1500);
}

void TstSpinLength::setUnitsKeepsValue()
{
    SpinLength box;
    box.setUnits(SpinLength::Metres);
    box.setValue(1000);
    QCOMPARE(box.text(), QStringLiteral("1.000 m"));
    // Changing units redraws the text from the kept millimetres. 1000 mm is 3.28 ft, which is 3
    // feet and 3.37 inches, shown as 3'3".
    box.setUnits(SpinLength::FeetInches);
    QCOMPARE(box.value(), 1000);
    QCOMPARE(box.text(), QStringLiteral("3'3\""));
    box.setUnits(SpinLength::Millimetres);
    QCOMPARE(box.value(), 1000);
    QCOMPARE(box.text(), QStringLiteral("1000.0 mm"));
    box.setUnits(SpinLength::Inches);
    // 1000 mm is 39.37 inches, shown with one decimal as 39.4.
    QCOMPARE(box.text(), QStringLiteral("39.4 in"));
}

void TstSpinLength::setValueRefreshesText()
{
    SpinLength box;
    box.setUnits(SpinLength::Metres);
    box.setValue(2000);
    editOf(&box)->selectAll();
    QTest::keyClicks(&box, QStringLiteral("7"));
    QCOMPARE(box.text(), QStringLiteral("7"));
    // The value is unchanged at 2000, yet setValue still replaces the typed "7" with the formatted
    // text.
    box.setValue(2000);
    QCOMPARE(box.text(), QStringLiteral("2.000 m"));
    QCOMPARE(box.value(), 2000);
}

void TstSpinLength::valueChangesAtEnterOnly()
{
    SpinLength box;
    box.setUnits(SpinLength::Metres);
    // keyboardTracking is off, as construction checks, so typing emits nothing until Enter.
    QSignalSpy spy(&box, &QSpinBox::valueChanged);
    editOf(&box)->selectAll();
    QTest::keyClicks(&box, QStringLiteral("12.5"));
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 12500);
}

void TstSpinLength::translatedMarks()
{
    FakeTranslator tr;
    // Each unit has its own translation entry, told apart by the comment; all three map "." to
    // ",".
    tr.add("SpinLength", ".", "example: 2.400 m", QStringLiteral(","));
    tr.add("SpinLength", ".", "example: 2.3 in", QStringLiteral(","));
    tr.add("SpinLength", ".", "example: 12.4 mm", QStringLiteral(","));
    Installed installed(&tr);

    SpinLength box;
    box.setUnits(SpinLength::Metres);
    box.setValue(1234);
    QCOMPARE(box.text(), QStringLiteral("1,234 m"));
    typeAndEnter(&box, QStringLiteral("2,5"));
    QCOMPARE(box.value(), 2500);
    QCOMPARE(box.text(), QStringLiteral("2,500 m"));
    // More decimals than shown still read, through the translated mark.
    typeAndEnter(&box, QStringLiteral("1,2346"));
    // 1.2346 m is 1234.6 mm, so rounding gives 1235.
    QCOMPARE(box.value(), 1235);

    box.setUnits(SpinLength::Inches);
    typeAndEnter(&box, QStringLiteral("12,0"));
    QCOMPARE(box.value(), 305);
    QCOMPARE(box.text(), QStringLiteral("12,0 in"));

    // Inches of a feet-and-inches length take the inch mark too.
    box.setUnits(SpinLength::FeetInches);
    typeAndEnter(&box, QStringLiteral("0'11,9"));
    // 11.9 inches is 302.26 mm, giving 302.
    QCOMPARE(box.value(), 302);

    box.setUnits(SpinLength::Millimetres);
    typeAndEnter(&box, QStringLiteral("12,6"));
    QCOMPARE(box.value(), 13);
    QCOMPARE(box.text(), QStringLiteral("13,0 mm"));
}

void TstSpinLength::roundTyped_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("expected");
    // Ties go toward minus infinity: 2.5 gives 2 and -2.5 gives -3, so the rule is not symmetric
    // about zero.
    QTest::newRow("half goes down") << 2.5 << 2;
    QTest::newRow("negative half goes down") << -2.5 << -3;
    QTest::newRow("above half") << 2.5001 << 3;
    QTest::newRow("below half") << 2.4999 << 2;
    // 12 times the inch factor is 304.7999..., which still rounds to 305.
    QTest::newRow("304.799...") << 12.0 * 25.39999996 << 305;
    // A value past the int range is clamped to the largest int.
    QTest::newRow("huge") << 1e12 << std::numeric_limits<int>::max();
}

void TstSpinLength::roundTyped()
{
    QFETCH(double, y);
    QFETCH(int, expected);
    QCOMPARE(SpinLength::roundTyped(y), expected);
}

void TstSpinLength::storedValueKeptUntilEdited_data()
{
    // A box that takes 1 mm to 5 km, as the bore's properties dialog has
    // them, given a stored length; then what the user does, and the value.
    QTest::addColumn<int>("stored");
    // edit is empty for no action, or one of "enter", "up", "down" or "set", or else text to type.
    // held is what holdsStored() should report afterwards.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("held");
    QTest::newRow("zero, untouched") << 0 << "" << 0 << true;
    QTest::newRow("negative, untouched") << -30000 << "" << -30000 << true;
    QTest::newRow("negative, Enter without typing") << -30000 << "enter" << -30000 << true;
    QTest::newRow("negative, typed within the range") << -30000 << "2.5" << 2500 << false;
    // -2 m lies below the minimum of 1 mm, so it clamps to 1.
    QTest::newRow("negative, typed below the range") << -30000 << "-2" << 1 << false;
    // Typing the stored text back counts as an edit, so the range applies again and -30000 clamps
    // to 1.
    QTest::newRow("negative, retyped as it was") << -30000 << "-30" << 1 << false;
    // Stepping from 0 ends at 11, which is the minimum 1 plus the metre step of 10.
    QTest::newRow("zero, stepped up") << 0 << "up" << 11 << false;
    QTest::newRow("negative, stepped down") << -30000 << "down" << 1 << false;
    // 3048 is inside the range, so showStored holds nothing.
    QTest::newRow("within the range") << 3048 << "" << 3048 << false;
    // A value set by the program also ends the hold.
    QTest::newRow("set by the program") << -30000 << "set" << 4000 << false;
}

void TstSpinLength::storedValueKeptUntilEdited()
{
    QFETCH(int, stored);
    QFETCH(QString, edit);
    QFETCH(int, value);
    QFETCH(bool, held);
    SpinLength box;
    box.setUnits(SpinLength::Metres);
    // The minimum of 1 puts 0 and the negative stored lengths outside the range, so only
    // showStored can show them.
    box.setMinimum(1);
    box.showStored(stored);
    // Shown as it is, not as the range would have it.
    QCOMPARE(box.value(), stored);
    QCOMPARE(box.text(), box.mapValueToText(stored));
    if (edit == QLatin1String("enter")) {
        QTest::keyClick(&box, Qt::Key_Enter);
    } else if (edit == QLatin1String("up")) {
        QTest::keyClick(&box, Qt::Key_Up);
    } else if (edit == QLatin1String("down")) {
        QTest::keyClick(&box, Qt::Key_Down);
    } else if (edit == QLatin1String("set")) {
        box.setValue(4000);
    } else if (!edit.isEmpty()) {
        typeAndEnter(&box, edit);
    }
    QCOMPARE(box.value(), value);
    QCOMPARE(box.holdsStored(), held);
    QCOMPARE(box.text(), box.mapValueToText(value));
    // Once edited, the range holds again.
    if (!held)
        QCOMPARE(box.minimum(), 1);
}

void TstSpinLength::shownTextKeepsValue_data()
{
    // A length finer than the box shows it, and one it shows exactly: Enter
    // with nothing typed, or the text taken otherwise, keeps it to the
    // millimetre. Typing changes it to what was typed.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("typedValue");
    // -100 mm shows as -0'4". Typing that text back reads -4 inches, which is -101.6 mm, stored as
    // -102, so the typed value differs from the stored one.
    QTest::newRow("feet and inches, -100 (-0'4\")") << int(SpinLength::FeetInches) << -100 << "-0'4" << -102;
    // -98'5" is -1181 inches, which is -29997.4 mm, giving -29997.
    QTest::newRow("feet and inches, -30000 (-98'5\")") << int(SpinLength::FeetInches) << -30000 << "-98'5" << -29997;
    QTest::newRow("feet and inches, 3000 (9'10\")") << int(SpinLength::FeetInches) << 3000 << "9'10" << 2997;
    QTest::newRow("feet and inches, 3048 (10'0\")") << int(SpinLength::FeetInches) << 3048 << "10'0" << 3048;
    // -100 mm is -3.94 in, shown as -3.9. Typed back, that is -99.06 mm, giving -99.
    QTest::newRow("inches, -100 (-3.9 in)") << int(SpinLength::Inches) << -100 << "-3.9" << -99;
    // -1 mm shows as -0.0 in, and typing that text gives 0.
    QTest::newRow("inches, -1 (-0.0 in)") << int(SpinLength::Inches) << -1 << "-0.0" << 0;
    // 39.4 in is 1000.76 mm, giving 1001.
    QTest::newRow("inches, 1000 (39.4 in)") << int(SpinLength::Inches) << 1000 << "39.4" << 1001;
    QTest::newRow("inches, -450 (-17.7 in)") << int(SpinLength::Inches) << -450 << "-17.7" << -450;
    QTest::newRow("metres, -100") << int(SpinLength::Metres) << -100 << "-0.1" << -100;
    QTest::newRow("metres, -30000") << int(SpinLength::Metres) << -30000 << "-30" << -30000;
    QTest::newRow("millimetres, 3000") << int(SpinLength::Millimetres) << 3000 << "3000" << 3000;
}

void TstSpinLength::shownTextKeepsValue()
{
    QFETCH(int, mode);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, typedValue);
    SpinLength box;
    box.setUnits(mode);
    box.setValue(stored);
    const QString shown = box.text();
    QSignalSpy spy(&box, &QSpinBox::valueChanged);
    // Return, Enter and interpretText are each tried. None of them may re-read the rounded text
    // over the stored value or emit valueChanged.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), stored);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), stored);
    box.interpretText();
    QCOMPARE(box.value(), stored);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(box.text(), shown);

    // The shown number typed in over another value reads as it stands.
    typeAndEnter(&box, QStringLiteral("0"));
    QCOMPARE(box.value(), 0);
    typeAndEnter(&box, typed);
    QCOMPARE(box.value(), typedValue);
}

QTEST_MAIN(TstSpinLength)
#include "tst_spinlength.moc"
