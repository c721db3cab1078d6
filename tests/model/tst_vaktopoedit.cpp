/*
 * Tests the point dialog and the point edits that open it. Each test queues an answer through
 * VakTest before calling an edit, so the modal dialog is filled and then accepted or rejected when
 * it opens. answerPointDialog records what the dialog showed, in whole millimetres, and types in
 * new values. The tests then check the point or document, its current index and its dataChanged
 * count. Each test gets a fresh work folder that holds the configuration, such as the imperial
 * setting.
 */
#include "spinlength.h"
#include "topodoc.h"
#include "vaktopoedit.h"
#include "vaktest.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Reads one document point's three coordinates in metres through their out-parameters, in the
// order away, lateral, elevation, so a whole point can be checked in one QCOMPARE.
QList<double> coords(const TopoDoc &doc, int i)
{
    double a = 0, l = 0, e = 0;
    doc.point(i).getAway(a);
    doc.point(i).getLateral(l);
    doc.point(i).getElevation(e);
    return {a, l, e};
}

// Answers the next point dialog: checks what it shows, types new millimetres, OK.
void answerPointDialog(int away, int lateral, int elevation, QList<int> *shown = nullptr)
{
    // The handler runs later, when an edit opens the dialog; it holds a copy of the pointer, so
    // the list it fills must still be alive at that point.
    VakTest::acceptNextDialog([=](QDialog *d) {
        auto *dlg = qobject_cast<VakTopoEdit *>(d);
        QVERIFY(dlg);
        if (shown)
            *shown = {dlg->getAway(), dlg->getLateral(), dlg->getElevation()};
        dlg->setAway(away);
        dlg->setLateral(lateral);
        dlg->setElevation(elevation);
    });
}

} // namespace

class TstVakTopoEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pointDialogForm();
    void pointDialogUnits_data();
    void pointDialogUnits();
    void pointEditsFillTheDialog();
    void cancelledDialogChangesNothing();
    void addItemAt();
    void editItemKeepsEditedPointCurrent();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstVakTopoEdit::init()
{
    // Each test gets its own work folder, and cleanup drops it, so a setting written by one test,
    // such as the units, never reaches the next.
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstVakTopoEdit::cleanup()
{
    m_dir.reset();
}

void TstVakTopoEdit::pointDialogForm()
{
    VakTopoEdit dlg(nullptr, nullptr, true);
    QCOMPARE(dlg.objectName(), QStringLiteral("TopoEdit"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dlg.minimumSize(), QSize(320, 240));
    QVERIFY(dlg.isModal());
    QVERIFY(dlg.isSizeGripEnabled());
    for (const char *name : {"spinAway", "spinLateral", "spinElevation"})
        QVERIFY(dlg.findChild<SpinLength *>(name));
    QCOMPARE(dlg.findChild<QLabel *>("lblAway")->text(), QStringLiteral("Away"));
    QCOMPARE(dlg.findChild<QLabel *>("lblLateral")->text(), QStringLiteral("Lateral"));
    QCOMPARE(dlg.findChild<QLabel *>("lblElevation")->text(), QStringLiteral("Elevation"));
    QCOMPARE(dlg.findChild<QPushButton *>("buttonOk")->text(), QStringLiteral("&OK"));
    QVERIFY(dlg.findChild<QPushButton *>("buttonOk")->isDefault());
    QCOMPARE(dlg.findChild<QPushButton *>("buttonCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(dlg.getAway(), 0);
    QCOMPARE(dlg.getLateral(), 0);
    QCOMPARE(dlg.getElevation(), 0);
    // The form's own slots only say they are missing.
    TopoEdit form;
    // Each expected warning is registered before the call that prints it; a registered warning
    // that never comes fails the test.
    QTest::ignoreMessage(QtWarningMsg, "TopoEdit::setAway(int): Not implemented yet!");
    form.setAway(5);
    QTest::ignoreMessage(QtWarningMsg, "TopoEdit::init(): Not implemented yet!");
    form.init();
}

void TstVakTopoEdit::pointDialogUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("shown");
    QTest::newRow("metric") << false << "1.067 m";
    QTest::newRow("imperial") << true << "3'6\"";
}

void TstVakTopoEdit::pointDialogUnits()
{
    QFETCH(bool, imperial);
    QFETCH(QString, shown);
    // The setting is written before the dialog is built.
    QVERIFY(m_dir->setConfig({.imperial = imperial}));
    VakTopoEdit dlg;
    // 1067 mm is about 42.01 inches, shown as 3 feet 6 inches; the value read back stays 1067
    // whichever way it is displayed.
    dlg.setAway(1067);
    QCOMPARE(dlg.findChild<SpinLength *>("spinAway")->text(), shown);
    QCOMPARE(dlg.getAway(), 1067);
}

void TstVakTopoEdit::pointEditsFillTheDialog()
{
    // Metres go in and rounded millimetres are shown: 1.0006 m shows 1001 and -2.0004 m shows
    // -2000.
    TopoData p(1.0006, -2.0004, 3.5);
    QList<int> shown;
    answerPointDialog(1, 2, 3, &shown);
    QVERIFY(p.editItem());
    QCOMPARE(shown, QList<int>({1001, -2000, 3500}));
    QCOMPARE(QList<double>({p.getAwayMm() * 1.0, p.getLateralMm() * 1.0, p.getElevationMm() * 1.0}),
             QList<double>({1, 2, 3}));

    // editBase takes away and lateral from the clicked position and elevation from the point, 7.0
    // m shown as 7000.
    TopoData q(0, 0.0026, 7.0);
    answerPointDialog(12345, 1999, 7000, &shown);
    QVERIFY(q.editBase(12.3456, 1.9999));    // clicked position: truncated
    QCOMPARE(shown, QList<int>({12345, 1999, 7000}));
    double a = 0;
    q.getAway(a);
    QCOMPARE(a, 12.345);

    TopoData r(0, 0.0026, 7.0);
    answerPointDialog(0, 0, 0, &shown);
    QVERIFY(r.editProfile(0.0025, -0.0025));    // rounded half up
    // Away 0.0025 m rounds up to 3, lateral comes from the point's 0.0026 m as 3, and elevation
    // -0.0025 m rounds half up to -2.
    QCOMPARE(shown, QList<int>({3, 3, -2}));
}

void TstVakTopoEdit::cancelledDialogChangesNothing()
{
    TopoData p(1, 2, 3);
    // shown() confirms the dialog did open, so the false result comes from the cancel and not from
    // an edit that never asked.
    const VakTest::ModalAnswer edit = VakTest::rejectNextDialog();
    QVERIFY(!p.editItem());
    QVERIFY(edit.shown());
    double a = 0, l = 0, e = 0;
    p.getAway(a);
    p.getLateral(l);
    p.getElevation(e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({1, 2, 3}));

    TopoDoc doc;
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    const VakTest::ModalAnswer add = VakTest::rejectNextDialog();
    QVERIFY(!doc.addItemAt(5, 5, 5));
    QVERIFY(add.shown());
    QCOMPARE(doc.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TstVakTopoEdit::addItemAt()
{
    TopoDoc doc;
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    QList<int> shown;
    answerPointDialog(10000, 0, 20000, &shown);
    // The clicked position fills the dialog in millimetres; the answer then makes the point (10,
    // 0, 20) in metres.
    QVERIFY(doc.addItemAt(4.0, 1.5, 2.25));
    QCOMPARE(shown, QList<int>({4000, 1500, 2250}));
    answerPointDialog(5000, 0, 1000);
    QVERIFY(doc.addItem());
    QCOMPARE(doc.count(), 2);
    // The second point, (5, 0, 1), sits at index 0 ahead of the first and becomes current; each
    // accepted add emits dataChanged once.
    QCOMPARE(coords(doc, 0), QList<double>({5, 0, 1}));
    QCOMPARE(doc.currentIndex(), 0);    // the new point
    QCOMPARE(changed.count(), 2);
}

void TstVakTopoEdit::editItemKeepsEditedPointCurrent()
{
    TopoDoc doc;
    answerPointDialog(0, 0, 0);
    QVERIFY(doc.addItem());
    answerPointDialog(5000, 0, 0);
    QVERIFY(doc.addItem());
    doc.selectNext();    // wraps to the first: (0,0,0)
    QCOMPARE(doc.currentIndex(), 0);
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    answerPointDialog(7000, 0, 0);
    QVERIFY(doc.editItem());
    // Raising away to 7 m puts the edited point at index 1, after the 5 m point, and the current
    // index follows it.
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(coords(doc, 1), QList<double>({7, 0, 0}));
    QCOMPARE(changed.count(), 1);
    // editProfile on the current point, then a cancelled one.
    answerPointDialog(1000, 0, 2000);
    QVERIFY(doc.editProfile(6.5, 1.0));
    // Away 1 m brings the point back to index 0; the cancelled editBase below adds no dataChanged,
    // which leaves the count at two.
    QCOMPARE(doc.currentIndex(), 0);
    const VakTest::ModalAnswer cancelled = VakTest::rejectNextDialog();
    QVERIFY(!doc.editBase(0, 0));
    QVERIFY(cancelled.shown());
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TstVakTopoEdit)
#include "tst_vaktopoedit.moc"
