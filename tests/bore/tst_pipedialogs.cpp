// The pipe editor and pipe view, and the pipe record's operations that run them.

#include "pipefixtures.h"
#include "spinangle.h"
#include "spinlength.h"
#include "tlessdata.h"
#include "vakstream.h"
#include "vaktest.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"

#include <QApplication>
#include <QSizeGrip>
#include <QtTest>

namespace {

// Serialises the pipe through its own write() into bytes. Comparing the bytes from before and
// after a call is how these tests show that a refused or cancelled edit left every stored field
// unchanged.
QByteArray payloadOf(const TLessData &p)
{
    return VakTest::streamBytes([&p](QDataStream &s) { p.write(s); });
}

// Answers every ground question the pipe asks through its getElevation signal with the same level,
// whatever the away. qOverload picks the two-argument signal, since TLessData also has the
// one-argument const getter that valueOf calls. The pipe is the context object, so the connection
// lasts as long as the pipe.
void answerGround(TLessData &pipe, double ground)
{
    QObject::connect(&pipe, qOverload<double, double &>(&TLessData::getElevation), &pipe,
                     [ground](double, double &e) { e = ground; });
}

// A recorded pipe with every value the editor shows set.
void fillPipe(TLessData &p)
{
    // In the editor's integer units these read as 12500, -750 and 1800 mm. Later checks expect
    // exactly these numbers.
    p.setAway(12.5);
    p.setLateral(-0.75);
    p.setDepth(1.8);
    // The grades are shown in percent with 1000 to the percent, so -12500 appears as -12.50 % and
    // the yaw 3000 as 3.00 %.
    p.setPitchGrade(-12500);
    p.setYawGrade(3000);
    p.setLength(3.05);
    // Chained with walkover off, so the editor opens with manual unticked. Modified is cleared so
    // that isModified() after an edit proves the edit set it.
    p.setWalkover(false);
    p.setChained(true);
    p.setModified(false);
}

// Calls a const getter that reports through an out-parameter. v starts at 0, so a getter that
// writes nothing reads as 0.
double valueOf(void (TLessData::*get)(double &) const, const TLessData &p)
{
    double v = 0;
    (p.*get)(v);
    return v;
}

} // namespace

// Each slot is one test. The bare forms and their layout come first, then unit display and
// accessors of the working editor, the report page, and the pipe's editItem, editBase, editProfile
// and viewData, each run against a scripted modal answer.
class TestPipeDialogs : public QObject {
    Q_OBJECT
private slots:
    void editorForm();
    void editorFormStubs();
    void viewForm();
    void editorUnits_data();
    void editorUnits();
    void editorAccessors();
    void viewPage();
    void viewPageImperial();
    void editItemRefusedForProjected();
    void editItemAccepted();
    void editItemCancelled();
    void editBaseAndProfile();
    void viewDataChangesNothing();
};

void TestPipeDialogs::editorForm()
{
    BoreEdit form;
    QCOMPARE(form.objectName(), QStringLiteral("BoreEdit"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(form.size(), QSize(320, 380));
    QCOMPARE(form.minimumSize(), QSize(320, 240));
    QVERIFY(form.isSizeGripEnabled());

    // Each widget is paired with the object name it must carry, so one loop checks all eighteen.
    const struct { QWidget *w; const char *name; } names[] = {
        {form.Frame20, "Frame20"}, {form.chkWalkover, "chkWalkover"},
        {form.lblDepth, "lblDepth"}, {form.spinDepth, "spinDepth"},
        {form.lblPitch, "lblPitch"}, {form.spinPitch, "spinPitch"},
        {form.lblYaw, "lblYaw"}, {form.spinYaw, "spinYaw"},
        {form.lblPipeLength, "lblPipeLength"}, {form.spinLength, "spinLength"},
        {form.editFrame, "editFrame"}, {form.manualLocate, "manualLocate"},
        {form.lblAway, "lblAway"}, {form.spinAway, "spinAway"},
        {form.lblLateral, "lblLateral"}, {form.spinLateral, "spinLateral"},
        {form.buttonOk, "buttonOk"}, {form.buttonCancel, "buttonCancel"},
    };
    for (const auto &n : names)
        QCOMPARE(n.w->objectName(), QString::fromLatin1(n.name));

    QCOMPARE(form.chkWalkover->text(), QStringLiteral("Walkover Locate"));
    QCOMPARE(form.lblDepth->text(), QStringLiteral("Depth"));
    QCOMPARE(form.lblPitch->text(), QStringLiteral("Pitch"));
    QCOMPARE(form.lblYaw->text(), QStringLiteral("Yaw"));
    QCOMPARE(form.lblPipeLength->text(), QStringLiteral("Pipe Length"));
    QCOMPARE(form.manualLocate->text(), QStringLiteral("Manual Locate"));
    QCOMPARE(form.lblAway->text(), QStringLiteral("Away"));
    QCOMPARE(form.lblLateral->text(), QStringLiteral("Lateral"));
    QCOMPARE(form.buttonOk->text(), QStringLiteral("&OK"));
    QCOMPARE(form.buttonCancel->text(), QStringLiteral("&Cancel"));

    // The boxes are the length and slope widgets with their own ranges.
    QVERIFY(qobject_cast<SpinLength *>(form.spinDepth));
    QVERIFY(qobject_cast<SpinLength *>(form.spinLength));
    QVERIFY(qobject_cast<SpinLength *>(form.spinAway));
    QVERIFY(qobject_cast<SpinLength *>(form.spinLateral));
    QVERIFY(qobject_cast<SpinAngle *>(form.spinPitch));
    QVERIFY(qobject_cast<SpinAngle *>(form.spinYaw));
    // At the 1000-per-percent scale shown in editorUnits, this is ±157 %. Depth allows ±5000000
    // mm, that is ±5 km either way.
    QCOMPARE(form.spinPitch->minimum(), -157000);
    QCOMPARE(form.spinPitch->maximum(), 157000);
    QCOMPARE(form.spinDepth->minimum(), -5000000);
    QCOMPARE(form.spinDepth->maximum(), 5000000);

    // Walkover checked; manual unchecked with away and lateral greyed.
    QVERIFY(form.chkWalkover->isChecked());
    QVERIFY(!form.manualLocate->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(form.spinAway), static_cast<QWidget *>(form.spinLateral),
                       static_cast<QWidget *>(form.lblAway), static_cast<QWidget *>(form.lblLateral)})
        QVERIFY(!w->isEnabled());

    // Ticking "Manual Locate" makes them editable at once, and back.
    form.manualLocate->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(form.spinAway), static_cast<QWidget *>(form.spinLateral),
                       static_cast<QWidget *>(form.lblAway), static_cast<QWidget *>(form.lblLateral)})
        QVERIFY(w->isEnabled());
    // Unticking greys them again. One box and one label stand for the four.
    form.manualLocate->setChecked(false);
    QVERIFY(!form.spinAway->isEnabled());
    QVERIFY(!form.lblLateral->isEnabled());

    // Each label shares a row with its box.
    QCOMPARE(form.lblDepth->geometry().center().y() / 4, form.spinDepth->geometry().center().y() / 4);

    // OK and Cancel close the dialog with accept and reject. It is shown again after OK hid it, so
    // the second result() comes from Cancel and not from the earlier Accepted.
    form.show();
    form.buttonOk->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    form.show();
    form.buttonCancel->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestPipeDialogs::editorFormStubs()
{
    BoreEdit form;
    // Each expected warning is declared just before the call that prints it. QtTest fails when a
    // declared message never arrives, and it reports unexpected warnings.
    QTest::ignoreMessage(QtWarningMsg, "BoreEdit::init(): Not implemented yet!");
    form.init();
    QTest::ignoreMessage(QtWarningMsg, "BoreEdit::setAway(int): Not implemented yet!");
    form.setAway(1);
    QTest::ignoreMessage(QtWarningMsg, "BoreEdit::setElevation(int): Not implemented yet!");
    form.setElevation(1);
    QTest::ignoreMessage(QtWarningMsg, "BoreEdit::setLateral(int): Not implemented yet!");
    form.setLateral(1);
    QTest::ignoreMessage(QtWarningMsg, "BoreEdit::updateValues(QWidget*): Not implemented yet!");
    form.updateValues(nullptr);
}

void TestPipeDialogs::viewForm()
{
    TLessDataView form;
    QCOMPARE(form.objectName(), QStringLiteral("TLessDataView"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Properties"));
    // The view form opens wider than the editor (431 against 320) but has the same minimum size.
    QCOMPARE(form.size(), QSize(431, 240));
    QCOMPARE(form.minimumSize(), QSize(320, 240));
    QVERIFY(form.isSizeGripEnabled());
    QCOMPARE(form.pipeView->objectName(), QStringLiteral("pipeView"));
    QCOMPARE(form.buttonOk->text(), QStringLiteral("&OK"));
    QCOMPARE(form.buttonCancel->text(), QStringLiteral("&Cancel"));
    QTest::ignoreMessage(QtWarningMsg, "TLessDataView::createReport(): Not implemented yet!");
    form.createReport();

    form.show();
    form.buttonCancel->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestPipeDialogs::editorUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("depthText");
    // The same 1067 mm depth reads "1.067" in metres. In feet and inches it reads 3'6", because 42
    // in × 25.4 = 1066.8 mm, which rounds to 1067.
    QTest::newRow("metric") << false << int(SpinLength::Metres) << "1.067";
    QTest::newRow("imperial") << true << int(SpinLength::FeetInches) << "3'6";
}

void TestPipeDialogs::editorUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, mode);
    QFETCH(QString, depthText);
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    // The work directory's configuration carries the unit choice that init() reads when it sets up
    // the boxes.
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());

    VakTLessEdit d;
    // Nonzero values are set first, so the zero checks below prove that init() resets the boxes
    // and does not merely leave them at their defaults.
    d.spinPitch->setValue(100);
    d.spinAway->setValue(100);
    d.init();
    for (SpinLength *box : {d.spinAway, d.spinLateral, d.spinDepth, d.spinLength}) {
        QCOMPARE(box->units(), mode);
        QCOMPARE(box->value(), 0);
    }
    QCOMPARE(d.spinPitch->value(), 0);
    QCOMPARE(d.spinYaw->value(), 0);

    d.setDepthMm(1067);
    d.setLengthMm(1067);
    QVERIFY2(d.spinDepth->text().startsWith(depthText), qPrintable(d.spinDepth->text()));
    QVERIFY2(d.spinLength->text().startsWith(depthText), qPrintable(d.spinLength->text()));
    // Pitch and yaw stay in percent whatever the length units.
    d.setPitchGrade(-24000);
    // -24000 grade shows as -24.0 %, whichever length units are chosen.
    QVERIFY2(d.spinPitch->text().startsWith(QStringLiteral("-24.0")), qPrintable(d.spinPitch->text()));
    QVERIFY(d.spinPitch->text().endsWith(QStringLiteral("%")));
}

void TestPipeDialogs::editorAccessors()
{
    VakTest::WorkDir dir;
    VakTLessEdit d;
    d.init();
    // Each value goes in and comes back in the same integer units (millimetres or grade), with no
    // loss through the boxes' display.
    d.setAwayMm(12500);
    d.setLateralMm(-750);
    d.setDepthMm(1800);
    d.setPitchGrade(-12500);
    d.setYawGrade(3000);
    d.setLengthMm(3050);
    QCOMPARE(d.getAwayMm(), 12500);
    QCOMPARE(d.getLateralMm(), -750);
    QCOMPARE(d.getDepthMm(), 1800);
    QCOMPARE(d.getPitchGrade(), -12500);
    QCOMPARE(d.getYawGrade(), 3000);
    QCOMPARE(d.getLengthMm(), 3050);

    // setWalkover drives the check box itself, so the box and isWalkover() never disagree.
    d.setWalkover(false);
    QVERIFY(!d.isWalkover());
    QVERIFY(!d.chkWalkover->isChecked());
    d.setWalkover(true);
    QVERIFY(d.isWalkover());

    // setManual enables the boxes and their labels, also when already checked.
    d.setManual(true);
    QVERIFY(d.isManual());
    QVERIFY(d.spinAway->isEnabled() && d.spinLateral->isEnabled());
    QVERIFY(d.lblAway->isEnabled() && d.lblLateral->isEnabled());
    // setManual(false) greys away, lateral and their labels together.
    d.setManual(false);
    QVERIFY(!d.isManual());
    QVERIFY(!d.spinAway->isEnabled() && !d.spinLateral->isEnabled());
    QVERIFY(!d.lblAway->isEnabled() && !d.lblLateral->isEnabled());
}

void TestPipeDialogs::viewPage()
{
    VakTest::WorkDir dir;   // metric, 2 decimals
    VakTLessData v;
    v.awayMm = 12340;
    v.lateralMm = -1250;
    v.depthMm = 1500;
    v.pitchGrade = 2500;
    v.yawGrade = -12000;
    v.lengthMm = 3050;
    // createReport builds the HTML from the millimetre and grade fields. 12340 mm gives "12.34 m"
    // and grade 2500 gives "2.50 %". Yaw is labelled Deflection. Pipe length is listed above the
    // table, not in it.
    v.createReport();
    const QString expected = QStringLiteral(
        "<html>\n<body>\n"
        "<h3>Pipe Properties</h3> \n"
        "<ul><li>Pipe length = 3.05 m</li> \n</ul> \n"
        "<hr> \n"
        "<h3>Data</h3> \n"
        "<table width=100%><tr><th>Property</th><th>Value</th></tr> \n"
        "<tr><td align=right>Away</td><td align=center>12.34 m</td></tr> \n"
        "<tr><td align=right>Lateral</td><td align=center>-1.25 m</td></tr> \n"
        "<tr><td align=right>Depth</td><td align=center>1.50 m</td></tr> \n"
        "<tr><td align=right>Pitch</td><td align=center>2.50 %</td></tr> \n"
        "<tr><td align=right>Deflection</td><td align=center>-12.00 %</td></tr> \n"
        "</table></body>\n</html>");
    // Compared in full, so the spacing and " \n" after each tag are part of what is checked.
    QCOMPARE(v.reportText(), expected);
    // The page is also loaded into pipeView, so its plain text carries the same lines.
    QVERIFY(v.pipeView->toPlainText().contains(QStringLiteral("Pipe length = 3.05 m")));
    QVERIFY(v.pipeView->toPlainText().contains(QStringLiteral("Deflection")));
}

void TestPipeDialogs::viewPageImperial()
{
    VakTest::ConfigOptions o;
    o.imperial = true;
    o.decimals = 1;
    VakTest::WorkDir dir(o);
    VakTLessData v;
    v.lengthMm = 1067;
    v.depthMm = -150;
    v.pitchGrade = 2500;
    v.createReport();
    // 1067 mm is 3'6". -150 mm is about -5.9 in, shown as -0'6" at one decimal of a foot-inch.
    // Grade 2500 is "2.5 %": percent follows the decimals but not the imperial choice.
    QVERIFY(v.reportText().contains(QStringLiteral("<li>Pipe length = 3'6\"</li>")));
    QVERIFY(v.reportText().contains(QStringLiteral("<td align=center>-0'6\"</td>")));
    QVERIFY(v.reportText().contains(QStringLiteral("<td align=center>2.5 %</td>")));
}

void TestPipeDialogs::editItemRefusedForProjected()
{
    VakTest::WorkDir dir;
    TLessData p;
    fillPipe(p);
    p.setProjected(true);
    const QByteArray before = payloadOf(p);
    // Any dialog would run its own loop, where this handler answers it.
    VakTest::ModalAnswer dialog = VakTest::rejectNextDialog();
    // A projected pipe refuses all three edits at once. The pipe fields set by fillPipe do not
    // matter here.
    QVERIFY(!p.editItem());
    QVERIFY(!p.editBase(1, 2));
    QVERIFY(!p.editProfile(1, 2));
    // No dialog was shown, so each refusal happened before any editor was opened.
    QVERIFY(!dialog.shown());
    dialog.cancel();
    QCOMPARE(payloadOf(p), before);
}

void TestPipeDialogs::editItemAccepted()
{
    VakTest::WorkDir dir;
    TLessData p;
    fillPipe(p);
    answerGround(p, 100.0);

    EditorShown shown;
    // answerPipeEditor notes into `shown` what the editor opened with, runs the lambda on it and
    // then accepts (true) or cancels (false).
    answerPipeEditor(shown, true, [](VakTLessEdit *d) {
        d->manualLocate->setChecked(true);   // as the user ticks it
        QVERIFY(d->spinAway->isEnabled());
        d->setAwayMm(20000);
        d->setLateralMm(-500);
        d->setDepthMm(2000);
        d->setPitchGrade(-3000);
        d->setYawGrade(1500);
        d->setLengthMm(4500);
        d->setWalkover(true);
    });
    QVERIFY(p.editItem());

    QVERIFY(shown.seen);
    // The editor opens with the pipe's own values, converted to millimetres and grade.
    QCOMPARE(shown.away, 12500);
    QCOMPARE(shown.lateral, -750);
    QCOMPARE(shown.depth, 1800);
    QCOMPARE(shown.pitch, -12500);
    QCOMPARE(shown.yaw, 3000);
    QCOMPARE(shown.length, 3050);
    QVERIFY(!shown.manual);   // a chained pipe: away and lateral greyed
    QVERIFY(!shown.awayEnabled && !shown.lateralEnabled);
    QVERIFY(!shown.walkover);

    // Ticking Manual Locate in the editor clears the chained flag on the pipe.
    QVERIFY(!p.isChained());
    QCOMPARE(p.getAwayMm(), 20000);
    QCOMPARE(p.getLateralMm(), -500);
    QCOMPARE(p.getDepthMm(), 2000);
    // The new elevation is ground minus the new depth: 100 - 2.000 = 98.0.
    QCOMPARE(valueOf(&TLessData::getElevation, p), 98.0);   // ground at the new away - depth
    QCOMPARE(p.getPitchGrade(), -3000);
    QCOMPARE(p.getYawGrade(), 1500);
    QCOMPARE(p.getLengthMm(), 4500);
    QVERIFY(p.isWalkover());
    QVERIFY(p.isModified());

    // A manual pipe opens with away and lateral editable; unticking chains it.
    EditorShown again;
    // After the first edit the pipe is manual and walkover, so this editor opens with both ticked.
    // Unticking manual chains the pipe again.
    answerPipeEditor(again, true, [](VakTLessEdit *d) { d->setManual(false); });
    QVERIFY(p.editItem());
    QVERIFY(again.manual);
    QVERIFY(again.awayEnabled && again.lateralEnabled);
    QVERIFY(again.walkover);
    QVERIFY(p.isChained());
}

void TestPipeDialogs::editItemCancelled()
{
    VakTest::WorkDir dir;
    TLessData p;
    fillPipe(p);
    const QByteArray before = payloadOf(p);
    EditorShown shown;
    // The lambda changes boxes but the answer is Cancel. editItem then returns false and the bytes
    // must match the earlier ones exactly.
    answerPipeEditor(shown, false, [](VakTLessEdit *d) {
        d->setManual(true);
        d->setAwayMm(1);
        d->setDepthMm(5000);
        d->setPitchGrade(7000);
    });
    QVERIFY(!p.editItem());
    QVERIFY(shown.seen);
    QCOMPARE(payloadOf(p), before);
}

void TestPipeDialogs::editBaseAndProfile()
{
    VakTest::WorkDir dir;
    TLessData p;
    fillPipe(p);
    answerGround(p, 50.0);

    // Top view: the picked away and lateral, rounded to millimetres, and the pipe's depth.
    EditorShown top;
    answerPipeEditor(top, true);
    // The picked coordinates are rounded to the nearest millimetre, not truncated: 12.3456 m is
    // 12345.6 mm, which becomes 12346, and 1.9999 m becomes 2000. The depth stays the pipe's own
    // 1800.
    QVERIFY(p.editBase(12.3456, 1.9999));
    QCOMPARE(top.away, 12346);
    QCOMPARE(top.lateral, 2000);
    QCOMPARE(top.depth, 1800);
    QVERIFY(top.manual);
    QVERIFY(top.awayEnabled && top.lateralEnabled);
    QCOMPARE(p.getAwayMm(), 12346);
    QCOMPARE(p.getLateralMm(), 2000);
    QVERIFY(!p.isChained());

    // Side view: the picked away, the pipe's own lateral and ground - elevation.
    EditorShown side;
    answerPipeEditor(side, true);
    // The lateral keeps the 2000 set by editBase. The depth comes from ground minus the picked
    // elevation: 50 - 47.5 = 2.5 m = 2500 mm. Reading the elevation back gives 47.5.
    QVERIFY(p.editProfile(7.25, 47.5));
    QCOMPARE(side.away, 7250);
    QCOMPARE(side.lateral, 2000);
    QCOMPARE(side.depth, 2500);
    QVERIFY(side.manual);
    QCOMPARE(p.getAwayMm(), 7250);
    QCOMPARE(p.getDepthMm(), 2500);
    QCOMPARE(valueOf(&TLessData::getElevation, p), 47.5);

    // Cancelled: nothing changes.
    const QByteArray before = payloadOf(p);
    EditorShown cancelled;
    answerPipeEditor(cancelled, false);
    // A cancelled profile edit returns false after the editor was seen, and leaves the bytes as
    // they were.
    QVERIFY(!p.editProfile(1.0, 1.0));
    QVERIFY(cancelled.seen);
    QCOMPARE(payloadOf(p), before);
}

void TestPipeDialogs::viewDataChangesNothing()
{
    VakTest::WorkDir dir;
    TLessData p;
    fillPipe(p);
    const QByteArray before = payloadOf(p);

    // viewData returns false whether OK or Cancel closes the view, and neither button changes the
    // record.
    for (bool ok : {true, false}) {
        QString page;
        // Any modal that is not the pipe view is rejected so it cannot block the test. The page is
        // captured before the button closes the view.
        VakTest::onNextModal([&page, ok](QWidget *w) {
            auto *v = qobject_cast<VakTLessData *>(w);
            if (!v) {
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
                return;
            }
            page = v->reportText();
            (ok ? v->buttonOk : v->buttonCancel)->click();
        });
        QVERIFY(!p.viewData());
        QVERIFY(page.contains(QStringLiteral("Pipe length = 3.05 m")));
        // fillPipe's 12.5 m away shows as "12.50 m" at the default two decimals. Its yaw grade of
        // 3000 appears under Deflection as "3.00 %".
        QVERIFY(page.contains(QStringLiteral("<td align=right>Away</td><td align=center>12.50 m</td>")));
        QVERIFY(page.contains(QStringLiteral("<td align=center>-0.75 m</td>")));
        QVERIFY(page.contains(QStringLiteral("<td align=center>1.80 m</td>")));
        QVERIFY(page.contains(QStringLiteral("<td align=center>-12.50 %</td>")));
        QVERIFY(page.contains(QStringLiteral("<td align=right>Deflection</td><td align=center>3.00 %</td>")));
        QCOMPARE(payloadOf(p), before);
    }
}

// QTEST_MAIN provides the application object these widget tests need. The .moc include is there
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPipeDialogs)
#include "tst_pipedialogs.moc"
