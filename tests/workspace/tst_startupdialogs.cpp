#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "scriptedasker.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "vaktest.h"

// The chooser's questions, answered by the asker in the order given:
//   "save NAME" (the new-file dialog gives NAME), "save" (it is cancelled),
//   "open NAME", "open" (the same for the existing-file dialog),
//   "yes NAME", "no NAME" (the question about replacing NAME, answered),
//   "closed NAME" (that question closed without an answer).
// Names are in `dir`.
static void answer(VakTest::ScriptedAsker &asker, const VakTest::WorkDir &dir, const QStringList &answers)
{
    for (const QString &a : answers) {
        const QString what = a.section(u' ', 0, 0);
        const QString name = a.section(u' ', 1);
        const QString file = name.isEmpty() ? QString() : dir.filePath(name);
        // The question names the file it would replace.
        const QString question = file + QStringLiteral("\nexists... Overwrite?");
        if (what == QLatin1String("save"))
            asker.saveFile(file);
        else if (what == QLatin1String("open"))
            asker.openFile(file);
        else if (what == QLatin1String("yes"))
            asker.click(QMessageBox::Yes, question);
        else if (what == QLatin1String("no"))
            asker.click(QMessageBox::No, question);
        else if (what == QLatin1String("closed"))
            asker.dialog<QMessageBox>([question](QMessageBox &box) {
                if (!box.text().contains(question))
                    QTest::qFail(qPrintable(QStringLiteral("another question: ") + box.text()), __FILE__, __LINE__);
                return int(QDialog::Rejected);
            });
        else
            QFAIL(qPrintable(QStringLiteral("no such answer: ") + a));
    }
}

class TestStartupDialogs : public QObject
{
    Q_OBJECT

private slots:
    void controlPanelForm();
    void controlPanelStubs_data();
    void controlPanelStubs();
    void controlPanelButtons_data();
    void controlPanelButtons();
    void controlPanelEnterPlans();
    void controlPanelExit();

    void chooserForm();
    void chooserStubs();
    void newFile_data();
    void newFile();
    void newFileCancelled();
    void existingFile();
    void overwriteQuestion();
    void overwriteQuestionAnswered_data();
    void overwriteQuestionAnswered();

    void runFiles_data();
    void runFiles();
    void manual();
};

void TestStartupDialogs::controlPanelForm()
{
    VakControlPanel p;
    QCOMPARE(p.objectName(), QStringLiteral("ControlPanel"));
    QCOMPARE(p.size(), QSize(460, 276));
    QCOMPARE(p.windowTitle(), QStringLiteral("Control Panel"));
    QVERIFY(!p.isSizeGripEnabled());
    QCOMPARE(p.lblVersion->text(), QStringLiteral("3.8.1"));
    QCOMPARE(p.lblVersion->frameShape(), QFrame::Box);
    QCOMPARE(p.lblVersion->frameShadow(), QFrame::Sunken);

    // The splash picture is built in, shown unscaled in a raised box.
    const QPixmap splash = p.labelSplash->pixmap();
    QCOMPARE(splash.size(), QSize(320, 240));
    QVERIFY(!p.labelSplash->hasScaledContents());
    QCOMPARE(p.labelSplash->frameShadow(), QFrame::Raised);

    // Plan is the default and has the focus; the others are plain buttons.
    QVERIFY(p.btnPlan->isDefault());
    QCOMPARE(p.focusWidget(), p.btnPlan);
    for (QPushButton *b : {p.btnSettings, p.btnDownload, p.btnGuide, p.bttnCancel})
        QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));

    // Buttons stand in one column in this order, then the version below them.
    const QList<QPushButton *> column{p.btnSettings, p.btnDownload, p.btnPlan, p.btnGuide, p.bttnCancel};
    for (int i = 1; i < column.size(); ++i) {
        QVERIFY(column[i]->isEnabled());
        QVERIFY(!column[i]->isHidden());
    }
    p.show();
    for (int i = 1; i < column.size(); ++i)
        QVERIFY(column[i - 1]->geometry().top() < column[i]->geometry().top());
    QVERIFY(p.bttnCancel->geometry().bottom() < p.lblVersion->geometry().top());
    QVERIFY(p.labelSplash->geometry().right() < p.btnPlan->geometry().left());

    // Tab order: Plan, User's Manual, Exit, Settings, Download and round again.
    const QList<QWidget *> order{p.btnPlan, p.btnGuide, p.bttnCancel, p.btnSettings, p.btnDownload, p.btnPlan};
    QWidget *w = p.btnPlan;
    for (int i = 1; i < order.size(); ++i) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        QCOMPARE(w, order[i]);
    }
}

void TestStartupDialogs::controlPanelStubs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("warning");
    QTest::newRow("settings") << "btnSettings" << "ControlPanel::showSettings(): Not implemented yet!";
    QTest::newRow("download") << "btnDownload" << "ControlPanel::showDownload(): Not implemented yet!";
    QTest::newRow("plan") << "btnPlan" << "ControlPanel::showPlan(): Not implemented yet!";
    QTest::newRow("guide") << "btnGuide" << "ControlPanel::showGuide(): Not implemented yet!";
}

void TestStartupDialogs::controlPanelStubs()
{
    QFETCH(QString, button);
    QFETCH(QString, warning);
    ControlPanel form;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    form.findChild<QPushButton *>(button)->click();
    QCOMPARE(form.result(), 0);
}

void TestStartupDialogs::controlPanelButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("signal");
    QTest::newRow("settings") << "btnSettings" << 0;
    QTest::newRow("download") << "btnDownload" << 1;
    QTest::newRow("plan") << "btnPlan" << 2;
    QTest::newRow("manual") << "btnGuide" << 3;
}

void TestStartupDialogs::controlPanelButtons()
{
    QFETCH(QString, button);
    QFETCH(int, signal);
    VakControlPanel p(nullptr, nullptr, true);
    QVERIFY(p.isModal());
    QSignalSpy settings(&p, &VakControlPanel::execSettings);
    QSignalSpy download(&p, &VakControlPanel::execDownload);
    QSignalSpy plan(&p, &VakControlPanel::execPlan);
    QSignalSpy manual(&p, &VakControlPanel::execManual);
    const QList<QSignalSpy *> spies{&settings, &download, &plan, &manual};

    // The choice is announced while the panel is still open, then the panel accepts.
    int resultAtSignal = -1;
    bool openAtSignal = false;
    auto record = [&] {
        resultAtSignal = p.result();
        openAtSignal = p.isVisible();
    };
    connect(&p, &VakControlPanel::execSettings, record);
    connect(&p, &VakControlPanel::execDownload, record);
    connect(&p, &VakControlPanel::execPlan, record);
    connect(&p, &VakControlPanel::execManual, record);

    p.show();
    p.findChild<QPushButton *>(button)->click();
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies[i]->count(), i == signal ? 1 : 0);
    QVERIFY(openAtSignal);
    QCOMPARE(resultAtSignal, 0);
    QCOMPARE(p.result(), int(QDialog::Accepted));
    QVERIFY(!p.isVisible());
}

void TestStartupDialogs::controlPanelEnterPlans()
{
    // Enter on the panel as it opens, and Enter given to the dialog itself.
    for (bool toDialog : {false, true}) {
        VakControlPanel p;
        QSignalSpy plan(&p, &VakControlPanel::execPlan);
        QSignalSpy settings(&p, &VakControlPanel::execSettings);
        p.show();
        QWidget *target = toDialog ? static_cast<QWidget *>(&p) : p.focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(plan.count(), 1);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(p.result(), int(QDialog::Accepted));
    }
}

void TestStartupDialogs::controlPanelExit()
{
    VakControlPanel p;
    QSignalSpy plan(&p, &VakControlPanel::execPlan);
    QSignalSpy manual(&p, &VakControlPanel::execManual);
    p.show();
    p.bttnCancel->click();
    QCOMPARE(p.result(), int(QDialog::Rejected));
    QCOMPARE(plan.count() + manual.count(), 0);

    // Closing the window rejects it too.
    VakControlPanel q;
    q.show();
    q.close();
    QCOMPARE(q.result(), int(QDialog::Rejected));
}

void TestStartupDialogs::chooserForm()
{
    VakChooser c;
    QCOMPARE(c.objectName(), QStringLiteral("Chooser"));
    QCOMPARE(c.windowTitle(), QStringLiteral("Choose Job"));
    QVERIFY(c.isSizeGripEnabled());
    QCOMPARE(c.minimumSize(), QSize(480, 320));
    QCOMPARE(Chooser().minimumSize(), QSize(320, 240));
    QCOMPARE(Chooser().size(), QSize(320, 271));
    QVERIFY(c.getUseTemplate());
    QVERIFY(!c.getIsNew());
    QVERIFY(c.getChosenFile().isEmpty());

    for (QToolButton *b : {c.tbNew, c.tbExisting}) {
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(b->icon().availableSizes().value(0), QSize(24, 23));
    }
    QCOMPARE(c.tbNew->text(), QStringLiteral("New File"));
    QCOMPARE(c.tbExisting->text(), QStringLiteral("Existing File"));
    const QString help = c.TextView1->toPlainText();
    QVERIFY(help.contains(QStringLiteral("Create a new job")));
    QVERIFY(help.contains(QStringLiteral("In the Job Name box, enter a job or location name.")));
    QVERIFY(help.contains(QStringLiteral("Open an existing job")));
}

void TestStartupDialogs::chooserStubs()
{
    Chooser form;
    QTest::ignoreMessage(QtWarningMsg, "Chooser::selectNewFileName(): Not implemented yet!");
    form.tbNew->click();
    QTest::ignoreMessage(QtWarningMsg, "Chooser::selectOpenFileName(): Not implemented yet!");
    form.tbExisting->click();
    QCOMPARE(form.result(), 0);
}

void TestStartupDialogs::newFile_data()
{
    // Files present in the folder, the names typed one after another with the
    // answers to the overwrite questions between them (each question naming
    // the file it is about); then the expected outcome.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("new name gets .vak") << QStringList() << QStringList{"save road"} << "road.vak";
    QTest::newRow("already .vak") << QStringList() << QStringList{"save road.vak"} << "road.vak";
    QTest::newRow("other extension kept, .vak added")
        << QStringList{"road.txt"} << QStringList{"save road.txt"} << "road.txt.vak";
    QTest::newRow("existing, yes") << QStringList{"road.vak"} << QStringList{"save road.vak", "yes road.vak"}
                                   << "road.vak";
    // The file only exists once the extension is added: still asked about.
    QTest::newRow("exists after .vak added, yes")
        << QStringList{"road.vak"} << QStringList{"save road", "yes road.vak"} << "road.vak";
    QTest::newRow("exists after .vak added, no, then a new name")
        << QStringList{"road.vak"} << QStringList{"save road", "no road.vak", "save river"} << "river.vak";
    QTest::newRow("existing, no, then a new name")
        << QStringList{"road.vak"} << QStringList{"save road.vak", "no road.vak", "save river.vak"} << "river.vak";
    QTest::newRow("box closed without answer, then asked again")
        << QStringList{"road.vak"} << QStringList{"save road", "closed road.vak", "save road", "yes road.vak"}
        << "road.vak";
}

void TestStartupDialogs::newFile()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, answers);
    QFETCH(QString, chosen);

    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : present) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old job");
    }
    VakTest::ScriptedAsker asker;
    answer(asker, dir, answers);

    VakChooser c;
    c.tbNew->click();

    QCOMPARE(c.result(), int(QDialog::Accepted));
    QCOMPARE(c.getChosenFile(), dir.filePath(chosen));
    QVERIFY(c.getIsNew());
    // Every name typed and every question asked, in that order.
    QCOMPARE(asker.pending(), 0);
    // Nothing is written or removed by the chooser itself.
    for (const QString &name : present) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old job"));
    }
}

void TestStartupDialogs::newFileCancelled()
{
    VakTest::WorkDir dir;
    {
        // Cancelled at once: the chooser stays open with nothing chosen.
        VakChooser c;
        VakTest::ScriptedAsker asker;
        answer(asker, dir, {"save"});
        c.tbNew->click();
        QCOMPARE(c.result(), 0);
        QVERIFY(c.getChosenFile().isEmpty());
        QVERIFY(!c.getIsNew());
    }
    {
        // An existing file refused, then the file dialog cancelled: nothing chosen,
        // and the refused name is not kept.
        QFile f(dir.filePath(QStringLiteral("road.vak")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        VakChooser c;
        VakTest::ScriptedAsker asker;
        answer(asker, dir, {"save road", "no road.vak", "save"});
        c.tbNew->click();
        QCOMPARE(c.result(), 0);
        QVERIFY(!c.getIsNew());
        QVERIFY(c.getChosenFile().isEmpty());
        QCOMPARE(asker.pending(), 0);
    }
}

void TestStartupDialogs::existingFile()
{
    VakTest::WorkDir dir;
    const QString old = dir.filePath(QStringLiteral("old.vak"));
    {
        // After a new name, "Existing File" always gives an existing job; no
        // extension is added to what the dialog returns.
        VakChooser c;
        VakTest::ScriptedAsker asker;
        // No question between them: the asker fails on one it was not told of.
        answer(asker, dir, {"save fresh", "open notes.kx"});
        c.tbNew->click();
        QVERIFY(c.getIsNew());
        c.tbExisting->click();
        QVERIFY(!c.getIsNew());
        QCOMPARE(c.getChosenFile(), dir.filePath(QStringLiteral("notes.kx")));
        QCOMPARE(c.result(), int(QDialog::Accepted));
        QCOMPARE(asker.pending(), 0);
    }
    {
        // Cancelled: stays open, the earlier choice is left as it was.
        VakChooser c;
        VakTest::ScriptedAsker asker;
        answer(asker, dir, {"open old.vak", "open"});
        c.tbExisting->click();
        c.setResult(0);
        c.tbExisting->click();
        QCOMPARE(asker.pending(), 0);
        QCOMPARE(c.result(), 0);
        QCOMPARE(c.getChosenFile(), old);
        QVERIFY(!c.getIsNew());
    }
}

void TestStartupDialogs::overwriteQuestion()
{
    const QString name = QStringLiteral("/jobs/<b>road</b>.vak");
    auto box = VakChooser::overwriteQuestion(nullptr, name);
    QCOMPARE(box->windowTitle(), QStringLiteral("Vakmar Warning"));
    QCOMPARE(box->text(), name + QStringLiteral("\nexists... Overwrite?\n"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
}

void TestStartupDialogs::overwriteQuestionAnswered_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

// The real question box, answered by a click; the file dialog stays scripted.
void TestStartupDialogs::overwriteQuestionAnswered()
{
    // Dialogs (the question box) are shown as Qt shows them.
    struct FilesScripted : VakTest::ScriptedAsker {
        int run(QDialog *dialog) override { return Asker::run(dialog); }
    };
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    VakTest::WorkDir dir;
    QFile f(dir.filePath(QStringLiteral("road.vak")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    VakChooser c;
    FilesScripted asker;
    ::answer(asker, dir, accepted ? QStringList{"save road"} : QStringList{"save road", "save"});
    VakTest::answerNextMessageBox(answer);
    c.tbNew->click();
    QCOMPARE(c.result() == QDialog::Accepted, accepted);
    QCOMPARE(c.getIsNew(), accepted);
    QCOMPARE(asker.log.filter(QStringLiteral("save: ")).size(), accepted ? 1 : 2);
}

static QDir runDir()
{
    const QString env = qEnvironmentVariable("VAKMAR_RUN_DIR");
    return QDir(env.isEmpty() ? QStringLiteral(VAKMAR_RUN_DIR) : env);
}

// The run-time files the program and its wizards look up in the working folder.
void TestStartupDialogs::runFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("picture");
    QTest::newRow("installation mark") << "vakmar.hlp" << false;
    QTest::newRow("manual") << "en/vakmar.htm" << false;
    QTest::newRow("critical point") << "clipart/critical.jpg" << true;
    QTest::newRow("grade") << "clipart/grade.jpg" << true;
    QTest::newRow("reverse") << "clipart/reverse.jpg" << true;
}

void TestStartupDialogs::runFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, picture);
    const QString path = runDir().filePath(file);
    QVERIFY2(QFileInfo(path).isFile() && QFileInfo(path).size() > 0, qPrintable(path));
    if (picture) {
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        // Fits beside the wizards' texts.
        QVERIFY(img.width() <= 300 && img.height() <= 200);
    }
}

// The manual stands alone: every link inside it leads to a heading that exists,
// and it loads nothing from outside.
void TestStartupDialogs::manual()
{
    QFile f(runDir().filePath(QStringLiteral("en/vakmar.htm")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QVERIFY(html.contains(QStringLiteral("id=\"contents\"")));
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (auto it = href.globalMatch(html); it.hasNext(); ++links) {
        const QString target = it.next().captured(1);
        QVERIFY2(target.startsWith(u'#'), qPrintable(target));
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(target.mid(1))), qPrintable(target));
    }
    QVERIFY(links > 10);
    QVERIFY(!html.contains(QStringLiteral("src=")));
    QVERIFY(!html.contains(QStringLiteral("http")));
    // The control panel's own names are the ones the manual explains.
    VakControlPanel p;
    for (QPushButton *b : {p.btnSettings, p.btnDownload, p.btnPlan, p.btnGuide, p.bttnCancel})
        QVERIFY2(html.contains(QStringLiteral("<td class=\"ui\">%1</td>").arg(b->text())),
                 qPrintable(b->text()));
}

QTEST_MAIN(TestStartupDialogs)
#include "tst_startupdialogs.moc"
