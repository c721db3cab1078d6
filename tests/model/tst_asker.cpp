// The asker in place: Qt's dialogs by default, a scripted one in tests that
// answers in order and fails on what it was not told.
#include "asker.h"
#include "scriptedasker.h"
#include "vaktest.h"

#include <QColorDialog>
#include <QMenu>
#include <QTest>

// Each slot checks one behaviour of Asker::user(): real Qt dialogs by default, a script's ordered
// answers, failure on unscripted calls, captured messages, clicks on built boxes, recorded call
// arguments, and handing calls down to an asker that was replaced.
class TestAsker : public QObject {
    Q_OBJECT
private slots:
    void qtDialogsByDefault();
    void scriptAnswersInOrder();
    void unexpectedQuestionFails();
    void messagesTakenWhenTold();
    void builtBoxClicked_data();
    void builtBoxClicked();
    void callsKeepWhatWasGiven();
    void passOnLeavesTheRestToTheAskerReplaced();
};

void TestAsker::qtDialogsByDefault()
{
    // The test expects install(nullptr) to give back null here, so no scripted asker from another
    // test is in place and the calls below reach real dialogs.
    QVERIFY(Asker::install(nullptr) == nullptr);
    // The handler presses No on the next message box, so ask must return No even though Yes is the
    // default; shown() proves a real box appeared.
    auto answer = VakTest::answerNextMessageBox(QMessageBox::No);
    QCOMPARE(Asker::user().ask(nullptr, QMessageBox::Question, "Replace", "Replace it?",
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
             QMessageBox::No);
    QVERIFY(answer.shown());
    // Texts are shown as written, markup and all.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // The handler copies the box's format and text before accepting, so the checks after tell see
    // exactly what was on screen.
    auto told = VakTest::onNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        format = box->textFormat();
        shown = box->text();
        box->accept();
    });
    Asker::user().tell(nullptr, QMessageBox::Critical, "Save", "Could not save <b>job</b>.vak");
    QVERIFY(told.shown());
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, QStringLiteral("Could not save <b>job</b>.vak"));
    QColorDialog dialog;
    // A real QColorDialog run through the default asker: the handler picks 1,2,3 and accepts, so
    // both the result and selectedColor prove the dialog itself ran.
    auto accept = VakTest::acceptNextDialog([](QDialog *d) {
        static_cast<QColorDialog *>(d)->setCurrentColor(QColor(1, 2, 3));
    });
    QCOMPARE(Asker::user().run(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedColor(), QColor(1, 2, 3));
}

void TestAsker::scriptAnswersInOrder()
{
    QMenu menu("Layer");
    menu.addAction("&Edit");
    QAction *del = menu.addAction("&Delete");
    {
        // The scripted asker is scoped to this block; while it lives, Asker::user() is this
        // object, and after the block nothing is left installed.
        VakTest::ScriptedAsker asker;
        // Five steps, taken in this order, one per call below; each call must meet the step at the
        // head of the script.
        asker.answer(QMessageBox::Yes, "Overwrite")
            .saveFile("/tmp/x.vak", "Job (*.vak)")
            .dialog<QColorDialog>([](QColorDialog &d) {
                d.setCurrentColor(Qt::red);
                d.accept();
                return d.result();
            })
            .popupEntry("Delete")
            .message("written");
        QCOMPARE(&Asker::user(), &asker);
        QCOMPARE(Asker::user().ask(nullptr, QMessageBox::Warning, "Save", "x.vak exists. Overwrite?",
                                   QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::Yes);
        QString filter;
        QCOMPARE(Asker::user().saveFileName(nullptr, "Save As", "/tmp", "Job (*.vak)", &filter),
                 QStringLiteral("/tmp/x.vak"));
        QCOMPARE(filter, QStringLiteral("Job (*.vak)"));
        QColorDialog colour;
        QCOMPARE(Asker::user().run(&colour), int(QDialog::Accepted));
        QCOMPARE(colour.selectedColor(), QColor(Qt::red));
        // The popupEntry step named Delete must give back the &Delete action, not &Edit.
        QCOMPARE(Asker::user().popup(&menu, QPoint()), del);
        Asker::user().tell(nullptr, QMessageBox::Information, "Save", "The job was written.");
        // pending counts steps not yet taken; log has one entry per call, so five calls leave five
        // entries and none pending.
        QCOMPARE(asker.pending(), 0);
        QCOMPARE(asker.log.size(), 5);
        // messages keeps each taken tell as caption, colon, text.
        QCOMPARE(asker.messages, QStringList{"Save: The job was written."});
    }
    QVERIFY(Asker::install(nullptr) == nullptr);
}

void TestAsker::unexpectedQuestionFails()
{
    VakTest::ScriptedAsker asker;
    // Only a file step is scripted, so the question that comes first does not fit it.
    asker.openFile("/tmp/a.vak");
    // A question where the script expects a file chooser fails the test and
    // is answered the safe way.
    QEXPECT_FAIL("", "a question the script does not expect", Continue);
    const auto b = Asker::user().ask(nullptr, QMessageBox::Question, "Exit", "Save changes?",
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The unscripted question comes back Cancel and takes no step: the file step is still pending
    // and the next openFileName gets it.
    QCOMPARE(b, QMessageBox::Cancel);
    QCOMPARE(asker.pending(), 1);
    QCOMPARE(Asker::user().openFileName(nullptr, "Open", {}, {}), QStringLiteral("/tmp/a.vak"));
    // The script is empty by now, so running a dialog is unexpected too, and the dialog comes back
    // Rejected.
    QEXPECT_FAIL("", "a dialog the script does not expect", Continue);
    QColorDialog d;
    QCOMPARE(Asker::user().run(&d), int(QDialog::Rejected));
}

void TestAsker::messagesTakenWhenTold()
{
    VakTest::ScriptedAsker asker;
    // After takeMessages, each tell is captured into messages in call order, two here, with no
    // step scripted for either.
    asker.takeMessages();
    Asker::user().tell(nullptr, QMessageBox::Critical, "Open", "The file is not a job file.");
    Asker::user().tell(nullptr, QMessageBox::Warning, "Save", "Disk full.");
    QCOMPARE(asker.messages, (QStringList{"Open: The file is not a job file.", "Save: Disk full."}));
}

void TestAsker::builtBoxClicked_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("containing");
    QTest::addColumn<bool>("fits");
    // An empty text fits any box, and the first row fits because its text is found in caption and
    // text together; a text the box lacks or a button it lacks makes the step not fit.
    QTest::newRow("yes") << int(QMessageBox::Yes) << "Replace: road.vak exists" << true;
    QTest::newRow("no, any text") << int(QMessageBox::No) << "" << true;
    QTest::newRow("another text") << int(QMessageBox::Yes) << "river.vak" << false;
    QTest::newRow("a button the box lacks") << int(QMessageBox::Cancel) << "road.vak" << false;
}

// A box the program builds with its own buttons runs as a dialog; the
// script clicks the button it names, as the user would.
void TestAsker::builtBoxClicked()
{
    QFETCH(int, button);
    QFETCH(QString, containing);
    QFETCH(bool, fits);
    QMessageBox box(QMessageBox::Warning, "Replace", "road.vak exists. Replace it?",
                    QMessageBox::Yes | QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    VakTest::ScriptedAsker asker;
    asker.click(QMessageBox::StandardButton(button), containing);
    // Only the rows that do not fit expect the asker's failure.
    if (!fits)
        QEXPECT_FAIL("", "a box the script does not expect", Continue);
    const int result = Asker::user().run(&box);
    // Fitting or not, the call is logged once as a run of a QMessageBox.
    QCOMPARE(asker.log, QStringList{"run: QMessageBox"});
    if (fits) {
        // For a fitting row the named button is really clicked, and run returns that standard
        // button's value, for example QMessageBox::Yes, rather than Accepted.
        QCOMPARE(box.standardButton(box.clickedButton()), QMessageBox::StandardButton(button));
        QCOMPARE(result, button);
    } else {
        // Otherwise nothing is clicked and run gives Rejected.
        QVERIFY(!box.clickedButton());
        QCOMPARE(result, int(QDialog::Rejected));
    }
}

void TestAsker::callsKeepWhatWasGiven()
{
    QWidget parent;
    QColorDialog colour(&parent);
    VakTest::ScriptedAsker asker;
    // Four steps; message() and dialog() without arguments take the tell and the colour dialog
    // used here.
    asker.answer(QMessageBox::No, "Replace").openFile("/tmp/a.csv").message().dialog([](QDialog &) {
        return int(QDialog::Rejected);
    });
    Asker::user().ask(&parent, QMessageBox::Warning, "Save", "Replace x.vak?", QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No);
    Asker::user().openFileName(&parent, "Import", "/jobs", "*.csv;;*.txt", nullptr, QFileDialog::ReadOnly);
    Asker::user().tell(nullptr, QMessageBox::Critical, "Export", "Disk full.");
    Asker::user().run(&colour);
    // calls keeps every argument of every call, one Call each in call order, whatever the step
    // answered.
    QCOMPARE(asker.calls.size(), 4);
    const VakTest::ScriptedAsker::Call &question = asker.calls.at(0);
    QCOMPARE(question.kind, QStringLiteral("ask"));
    QCOMPARE(question.parent, &parent);
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.caption, QStringLiteral("Save"));
    QCOMPARE(question.text, QStringLiteral("Replace x.vak?"));
    QVERIFY(question.buttons == (QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    const VakTest::ScriptedAsker::Call &file = asker.calls.at(1);
    QCOMPARE(file.kind, QStringLiteral("open"));
    QCOMPARE(file.parent, &parent);
    QCOMPARE(file.caption, QStringLiteral("Import"));
    QCOMPARE(file.dir, QStringLiteral("/jobs"));
    QCOMPARE(file.filter, QStringLiteral("*.csv;;*.txt"));
    QVERIFY(file.options == QFileDialog::ReadOnly);
    QCOMPARE(asker.calls.at(2).kind, QStringLiteral("tell"));
    QCOMPARE(asker.calls.at(2).icon, QMessageBox::Critical);
    QCOMPARE(asker.calls.at(2).text, QStringLiteral("Disk full."));
    QCOMPARE(asker.calls.at(3).kind, QStringLiteral("run"));
    // For a run, caption holds the dialog's class name and parent holds the dialog's parent
    // widget.
    QCOMPARE(asker.calls.at(3).caption, QStringLiteral("QColorDialog"));
    QCOMPARE(asker.calls.at(3).parent, &parent);
}

void TestAsker::passOnLeavesTheRestToTheAskerReplaced()
{
    {
        // below is made first and top last, so Asker::user() reaches top; passOn lets top hand
        // down any call that its next step does not take.
        VakTest::ScriptedAsker below;
        below.saveFile("/tmp/b.vak").answer(QMessageBox::No, "Replace").message("below");
        VakTest::ScriptedAsker top;
        top.passOn()
            .dialog<QColorDialog>([](QColorDialog &d) {
                d.setCurrentColor(Qt::blue);
                d.accept();
                return d.result();
            })
            .message("kept");
        // The next step is a dialog: the file and the question go below.
        QCOMPARE(Asker::user().saveFileName(nullptr, "Save As", {}, {}), QStringLiteral("/tmp/b.vak"));
        QColorDialog colour;
        // top's head step is now the dialog, so top takes this run itself.
        QCOMPARE(Asker::user().run(&colour), int(QDialog::Accepted));
        QCOMPARE(colour.selectedColor(), QColor(Qt::blue));
        // top's next step is a message, so the question goes below, where the No answer waits.
        QCOMPARE(Asker::user().ask(nullptr, QMessageBox::Question, "Save", "Replace it?",
                                   QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::No);
        // This tell meets top's message step, so it stays on top.
        Asker::user().tell(nullptr, QMessageBox::Information, "Note", "kept here");
        // Nothing left on top: the message goes below.
        Asker::user().tell(nullptr, QMessageBox::Information, "Note", "told below");
        QCOMPARE(top.pending(), 0);
        QCOMPARE(below.pending(), 0);
        // top logs every call it sees and marks with (passed on) those it handed down; below logs
        // only what reached it.
        QCOMPARE(top.log, (QStringList{"save: Save As (passed on)", "run: QColorDialog",
                                       "ask: Save: Replace it? (passed on)", "tell: Note: kept here",
                                       "tell: Note: told below (passed on)"}));
        QCOMPARE(below.log, (QStringList{"save: Save As", "ask: Save: Replace it?", "tell: Note: told below"}));
    }
    // With nothing below, Qt's own dialogs.
    QVERIFY(Asker::install(nullptr) == nullptr);
    // With passOn and nothing below, calls fall through to Qt's own dialogs, so a real box answers
    // Yes.
    VakTest::ScriptedAsker alone;
    alone.passOn();
    auto box = VakTest::answerNextMessageBox(QMessageBox::Yes);
    QCOMPARE(Asker::user().ask(nullptr, QMessageBox::Question, "Replace", "Replace it?",
                               QMessageBox::Yes | QMessageBox::No),
             QMessageBox::Yes);
    QVERIFY(box.shown());
}

QTEST_MAIN(TestAsker)
#include "tst_asker.moc"
