/*
 * Tests the position dialog: the layout and buttons of the DataView form, and the VakDataView
 * subclass whose SpinLength boxes take their units from the preferences. It also tests the VakData
 * edit methods that open that dialog modally. Each edit test arms a handler for the next modal
 * dialog before calling the edit method. The handler reads or types into the three boxes and then
 * accepts or cancels. The test then checks what the record holds. WorkDir, built from
 * ConfigOptions, decides whether the boxes use metres or feet and inches.
 */
#include "vakdata.h"
#include "vakdataview.h"
#include "spinlength.h"
#include "vaktest.h"

#include "entrytyping.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace VakTest;
using namespace EntryTyping;

namespace {
// Holds what the dialog showed when it opened: the three values as integer millimetres and the
// unit mode of the away box. units starts at -1 so a dialog that never appeared stands out.
struct Seen {
    int away = 0;
    int lateral = 0;
    int elevation = 0;
    int units = -1;
};

// Accepts the next position dialog unchanged, remembering what it showed.
void acceptRemembering(Seen &seen)
{
    acceptNextDialog([&seen](QDialog *d) {
        auto *view = qobject_cast<VakDataView *>(d);
        QVERIFY(view);
        // Captured inside the handler, while the dialog is still open.
        seen = {view->away(), view->lateral(), view->elevation(), view->iAway->units()};
    });
}

using VakRecords::awayOf;
using VakRecords::elevationOf;
using VakRecords::lateralOf;
} // namespace

class TstVakDataView : public QObject {
    Q_OBJECT
private slots:
    void form();
    void formStubsOnlyWarn();
    void unitsFollowPreferences_data();
    void unitsFollowPreferences();
    void editItemPrefillsRounded();
    void editBaseTruncatesClickedPoint();
    void editProfileTakesSideViewPoint();
    void cancelLeavesRecord();
    void okTakesTypedValues();
    void typedFeetAndInchesKeepSign();
};

void TstVakDataView::form()
{
    WorkDir dir;
    DataView form;
    checkForm(&form, {
        {"", "objectName", "DataView"},
        {"", "windowTitle", "Properties"},
        {"", "size", QSize(320, 240)},
        {"", "minimumSize", QSize(320, 240)},
        {"tabCaption", "text", "Position"},
        {"Frame4_2", "frameShape", int(QFrame::Box)},
        {"Frame4_2", "frameShadow", int(QFrame::Sunken)},
        {"lblAway", "text", "Away"},
        {"lblLateral", "text", "Lateral"},
        {"lblElevation", "text", "Elevation"},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "autoDefault", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "autoDefault", true},
    });
    // checkForm covers the properties; the class of the three boxes is checked separately by
    // object name.
    QVERIFY(qobject_cast<SpinLength *>(form.findChild<QWidget *>("iAway")));
    QVERIFY(qobject_cast<SpinLength *>(form.findChild<QWidget *>("iLateral")));
    QVERIFY(qobject_cast<SpinLength *>(form.findChild<QWidget *>("iElev")));

    // One fresh dialog per button: OK must end with Accepted and Cancel with Rejected.
    for (bool ok : {true, false}) {
        DataView shown;
        shown.show();
        QTest::mouseClick(ok ? shown.buttonOk : shown.buttonCancel, Qt::LeftButton);
        QCOMPARE(shown.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TstVakDataView::formStubsOnlyWarn()
{
    DataView form;
    // Each ignoreMessage comes before its call; an expected warning that is not emitted fails the
    // test, and any other warning is still reported.
    QTest::ignoreMessage(QtWarningMsg, "DataView::init(): Not implemented yet!");
    form.init();
    QTest::ignoreMessage(QtWarningMsg, "DataView::setAway(int): Not implemented yet!");
    form.setAway(5);
    QTest::ignoreMessage(QtWarningMsg, "DataView::setLateral(int): Not implemented yet!");
    form.setLateral(5);
    QTest::ignoreMessage(QtWarningMsg, "DataView::setElevation(int): Not implemented yet!");
    form.setElevation(5);
}

void TstVakDataView::unitsFollowPreferences_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("units");
    QTest::newRow("metric") << false << int(SpinLength::Metres);
    QTest::newRow("imperial") << true << int(SpinLength::FeetInches);
}

void TstVakDataView::unitsFollowPreferences()
{
    QFETCH(bool, imperial);
    QFETCH(int, units);
    ConfigOptions o;
    o.imperial = imperial;
    WorkDir dir(o);
    VakDataView view;
    // All three boxes take the unit from the preferences and start at zero.
    for (SpinLength *box : {view.iAway, view.iLateral, view.iElev}) {
        QCOMPARE(box->units(), units);
        QCOMPARE(box->value(), 0);
    }
}

void TstVakDataView::editItemPrefillsRounded()
{
    WorkDir dir;
    // 12.3456 m is 12345.6 mm and shows as 12346, so the prefill rounds. The lateral value is
    // compared against getLateralMm, so it shows whatever that rounding gives.
    VakData d(12.3456, -2.5005, 100.0);
    Seen seen;
    acceptRemembering(seen);
    QVERIFY(d.editItem());
    QCOMPARE(seen.away, 12346);
    QCOMPARE(seen.lateral, d.getLateralMm());
    QCOMPARE(seen.elevation, 100000);
    QCOMPARE(seen.units, int(SpinLength::Metres));
    // Accepting unchanged writes the shown millimetres back, so away becomes 12.346, not 12.3456,
    // and 100000 mm gives 100.0 again.
    QCOMPARE(awayOf(d), 12.346);
    QCOMPARE(elevationOf(d), 100.0);
}

void TstVakDataView::editBaseTruncatesClickedPoint()
{
    WorkDir dir;
    VakData d(0.0, 0.0, 5.0006);
    Seen seen;
    acceptRemembering(seen);
    // The clicked away and lateral are cut to whole millimetres, 12.3456 to 12345 and 1.9999 to
    // 1999. The kept elevation 5.0006 is rounded to 5001.
    QVERIFY(d.editBase(12.3456, 1.9999));
    QCOMPARE(seen.away, 12345);
    QCOMPARE(seen.lateral, 1999);
    QCOMPARE(seen.elevation, 5001);
    QCOMPARE(awayOf(d), 12.345);
    QCOMPARE(lateralOf(d), 1.999);
    QCOMPARE(elevationOf(d), 5.001);

    // Truncation goes toward zero for negative points too.
    acceptRemembering(seen);
    QVERIFY(d.editBase(-12.3456, -1.9999));
    QCOMPARE(seen.away, -12345);
    QCOMPARE(seen.lateral, -1999);
}

void TstVakDataView::editProfileTakesSideViewPoint()
{
    WorkDir dir;
    VakData d(1.0, 7.0004, 2.0);
    Seen seen;
    acceptRemembering(seen);
    // In the side view the click supplies away and elevation, both truncated: 3.0009 to 3000 and
    // -4.5678 to -4567. Lateral keeps the record's 7.0004, rounded to 7000.
    QVERIFY(d.editProfile(3.0009, -4.5678));
    QCOMPARE(seen.away, 3000);
    QCOMPARE(seen.lateral, 7000);
    QCOMPARE(seen.elevation, -4567);
    // The record takes the shown millimetres scaled by 0.001.
    QVERIFY(d.isEqual(VakData(3000 * 0.001, 7000 * 0.001, -4567 * 0.001)));
}

void TstVakDataView::cancelLeavesRecord()
{
    WorkDir dir;
    VakData d(1.2345, 2.3456, 3.4567);
    // The box did take the typed 99 as 99000 mm, yet after Cancel the record keeps its original,
    // unrounded coordinates.
    const ModalAnswer typed = onNextModal([](QWidget *w) {
        auto *view = qobject_cast<VakDataView *>(w);
        QVERIFY(view);
        typeAndEnter(view->iAway, QStringLiteral("99"));
        QCOMPARE(view->away(), 99000);
        QTest::mouseClick(view->buttonCancel, Qt::LeftButton);
    });
    QVERIFY(!d.editItem());
    // shown() proves a dialog appeared, so the false return comes from the cancel and not from a
    // missing dialog.
    QVERIFY(typed.shown());
    QVERIFY(d.isEqual(VakData(1.2345, 2.3456, 3.4567)));
    // editBase and editProfile must also leave the record untouched when their dialog is rejected.
    const ModalAnswer base = rejectNextDialog();
    QVERIFY(!d.editBase(50.0, 60.0));
    QVERIFY(base.shown());
    const ModalAnswer profile = rejectNextDialog();
    QVERIFY(!d.editProfile(50.0, 60.0));
    QVERIFY(profile.shown());
    QVERIFY(d.isEqual(VakData(1.2345, 2.3456, 3.4567)));
}

void TstVakDataView::okTakesTypedValues()
{
    WorkDir dir;
    VakData d(1.0, 2.0, 3.0);
    onNextModal([](QWidget *w) {
        auto *view = qobject_cast<VakDataView *>(w);
        QVERIFY(view);
        typeAndEnter(view->iAway, QStringLiteral("10.5"));
        // Typed but not entered: OK still takes it.
        editOf(view->iElev)->selectAll();
        QTest::keyClicks(view->iElev, QStringLiteral("-2.25"));
        QTest::mouseClick(view->buttonOk, Qt::LeftButton);
    });
    QVERIFY(d.editItem());
    // Away 10.5 m and elevation -2.25 m come back as 10500 and -2250 mm; lateral keeps its 2000.
    QVERIFY(d.isEqual(VakData(10500 * 0.001, 2000 * 0.001, -2250 * 0.001)));
}

void TstVakDataView::typedFeetAndInchesKeepSign()
{
    ConfigOptions o;
    o.imperial = true;
    WorkDir dir(o);
    VakData d(0.0, 0.0, 0.0);
    onNextModal([](QWidget *w) {
        auto *view = qobject_cast<VakDataView *>(w);
        QVERIFY(view);
        // 3'6 is 42 inches, 1066.8 mm, which is stored as 1067. -0'6 is -152.4 mm, giving -152, so
        // the minus must survive even when the feet part is zero.
        typeAndEnter(view->iAway, QStringLiteral("3'6"));
        typeAndEnter(view->iLateral, QStringLiteral("-0'6"));
        // The box rewrites the text with a closing inch mark and keeps the minus.
        QCOMPARE(view->iLateral->text(), QStringLiteral("-0'6\""));
        QTest::mouseClick(view->buttonOk, Qt::LeftButton);
    });
    QVERIFY(d.editItem());
    QCOMPARE(d.getAwayMm(), 1067);
    QCOMPARE(d.getLateralMm(), -152);
}

QTEST_MAIN(TstVakDataView)
#include "tst_vakdataview.moc"
