/*
 * Tests Vak's program flow: the control-panel state machine traced through step(), the command
 * line, the installation check, new jobs made from the template (also where the file cannot be
 * written), where the manual is looked for by language, and the language read from the
 * configuration. Most tests make a VakTest::WorkDir, script the user with a Script, attach the
 * Script to a Vak and then run it. The Script queues each dialog's answer in its ScriptedAsker and
 * swaps Vak's openJob, newJob and openUrl hooks for ones that record their calls. Actions are
 * queued with say() before init() or run(), because the answers are taken in the order the dialogs
 * appear.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

#include "mainwidget.h"
#include "vak.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "vakdownload.h"
#include "vakjobprops.h"
#include "vaklanguage.h"
#include "vaklayerkinds.h"
#include "scriptedasker.h"
#include "vakpreferences.h"
#include "vaksettings.h"
#include "vaktest.h"

// Drives a Vak: every dialog it runs and every message it shows is answered
// by the asker from a script of what the user does, in order; every job
// window and manual it opens is recorded. The user's actions, one a line:
//   "panel settings", "panel download", "panel plan", "panel manual",
//   "panel exit" (the Exit button), "panel close" (closed without a button),
//   "panel throw" (the panel fails);
//   "settings" (the settings dialog, cancelled), "download" (the download
//   wizard, closed);
//   "chooser new NAME" (New File, NAME given in the file dialog),
//   "chooser open NAME" (Existing File), "chooser cancel", "chooser throw";
//   "overwrite NAME" (the question about replacing NAME, answered Yes);
//   "job" (jobName typed in the job-properties dialog, OK), "job cancel".
// Names are taken in `folder` when one is given. Messages are all taken and
// kept in `alerts`.
struct Script {
    // The job name typed in the job-properties dialog.
    QString jobName = QStringLiteral("Main Street");
    // When set, the openJob hook records the file first and then throws, so the job counts as
    // opened and the failure must still be told.
    bool openJobThrows = false;
    // New jobs are written under this file-size limit (a full disk); 0: none.
    rlim_t newJobSizeLimit = 0;
    // Joined in front of the names in actions by named(); empty leaves them as written.
    QString folder;

    QStringList opened;       // jobs opened in a main window
    QStringList created;      // new jobs: file, template
    QList<QUrl> urls;         // manuals opened
    // Counts of settings dialogs and download wizards run; each scripted handler adds one and then
    // cancels.
    int downloads = 0;
    int settings = 0;
    VakTest::ScriptedAsker asker;
    // A reference, not a copy: it names the asker's own message list, so it always shows what the
    // asker has taken.
    QStringList &alerts = asker.messages;

    Script() { asker.takeMessages(); }

    // With folder "/w", "road" becomes "/w/road"; QDir::filePath keeps an absolute name unchanged,
    // so a full path works with or without a folder.
    QString named(const QString &name) const { return folder.isEmpty() ? name : QDir(folder).filePath(name); }

    // Puts the user's actions into the asker's script.
    void say(const QStringList &actions)
    {
        for (const QString &line : actions) {
            // Splits on single spaces: "chooser new plain/road" gives the kind "chooser", the
            // choice "new" and the name "plain/road"; the name is everything from the third field
            // on, so a name with spaces stays whole.
            const QString what = line.section(u' ', 0, 0);
            const QString how = line.section(u' ', 1, 1);
            const QString name = named(line.section(u' ', 2));
            if (what == QLatin1String("panel"))
                asker.dialog<VakControlPanel>([how](VakControlPanel &p) {
                    if (how == QLatin1String("throw"))
                        throw std::runtime_error("panel failed");
                    // "close", like any other unknown choice, maps to no button, and the panel is
                    // rejected instead.
                    QPushButton *b = how == QLatin1String("settings") ? p.btnSettings
                        : how == QLatin1String("download")            ? p.btnDownload
                        : how == QLatin1String("plan")                ? p.btnPlan
                        : how == QLatin1String("manual")              ? p.btnGuide
                        : how == QLatin1String("exit")                ? p.bttnCancel
                                                                      : nullptr;
                    if (b)
                        b->click();
                    else
                        p.reject();
                    // The panel's result after the click is what the asker returns for this
                    // dialog.
                    return p.result();
                });
            else if (what == QLatin1String("settings"))
                asker.dialog<VakSettings>([this](VakSettings &) {
                    ++settings;
                    // Rejected: the settings dialog counts as cancelled, and the machine returns
                    // to the panel.
                    return int(QDialog::Rejected);
                });
            else if (what == QLatin1String("download"))
                asker.dialog<VakDownload>([this](VakDownload &) {
                    ++downloads;
                    return int(QDialog::Rejected);
                });
            else if (what == QLatin1String("chooser"))
                chooser(how, name);
            else if (what == QLatin1String("overwrite"))
                asker.click(QMessageBox::Yes, named(line.section(u' ', 1)) + QStringLiteral("\nexists"));
            else if (what == QLatin1String("job"))
                asker.dialog<VakJobProps>([this, how](VakJobProps &j) {
                    // "job cancel" rejects without typing a name; any other choice types jobName
                    // and accepts.
                    if (how == QLatin1String("cancel"))
                        return int(QDialog::Rejected);
                    j.editName->setText(jobName);
                    return int(QDialog::Accepted);
                });
            else
                QFAIL(qPrintable(QStringLiteral("no such action: ") + line));
        }
    }

    // The chooser's own answer is queued first, then the file dialog's for "new" or "open";
    // "cancel" and "throw" queue no file dialog.
    void chooser(const QString &how, const QString &name)
    {
        asker.dialog<VakChooser>([how](VakChooser &c) {
            if (how == QLatin1String("throw"))
                throw "chooser failed";
            if (how == QLatin1String("new"))
                c.selectNewFileName();
            else if (how == QLatin1String("open"))
                c.selectOpenFileName();
            else
                c.reject();
            return c.result();
        });
        if (how == QLatin1String("new"))
            asker.saveFile(name);
        else if (how == QLatin1String("open"))
            asker.openFile(name);
    }

    // Call it after the Vak is made and before init() or run(): the newJob wrapper keeps the hook
    // that is in place when attach runs.
    void attach(Vak &vak)
    {
        vak.openJob = [this](const QString &f) {
            opened << f;
            if (openJobThrows)
                throw std::runtime_error("window failed");
            return true;
        };
        // Copied before it is replaced, so the wrapper still writes the job through Vak's own
        // code.
        auto base = vak.newJob;
        vak.newJob = [this, base](const QString &f, const QString &t) {
            created << f << t;
            // A zero limit leaves the size limit alone: the job is written as usual.
            if (!newJobSizeLimit)
                return base(f, t);
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit lower = old;
            lower.rlim_cur = newJobSizeLimit;
            // Only the soft limit is lowered. SIGXFSZ is ignored, so a write past the limit fails
            // with an error instead of the signal ending the test process.
            auto *previous = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &lower);
            // Given the old limit and handler, to put them back once base has returned.
            VakTest::AtScopeEnd restore([old, previous] {
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, previous);
            });
            return base(f, t);
        };
        // Always reports success, so opening a manual never leads to a message here.
        vak.openUrl = [this](const QUrl &u) {
            urls << u;
            return true;
        };
    }
};

class TestVak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VakLayerKinds::registerAll(); }
    void stateMachine_data();
    void stateMachine();
    void commandLine_data();
    void commandLine();
    void programRun_data();
    void programRun();
    void faultyInstallationBox();
    void newJobFromTemplate();
    void newJobTemplateMissing();
    void newJobNotWritten_data();
    void newJobNotWritten();
    void templateIsAFreshJob();
    void manual_data();
    void manual();
    void languageFromConfig_data();
    void languageFromConfig();
    void installationMark();
};

// Runs the machine as main does; the results of step() and the states after each.
static QString runMachine(Vak &vak, QApplication *app)
{
    QStringList trace;
    // At most 50 steps, so a machine that never stops still ends the loop; the last state recorded
    // is the one after step() returned false.
    for (int i = 0; i < 50; ++i) {
        const bool more = vak.step(app);
        trace << QString::number(vak.getState());
        if (!more)
            break;
    }
    return trace.join(u' ');
}

void TestVak::stateMachine_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("openJobThrows");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<int>("manuals");
    QTest::addColumn<int>("alerts");

    // Columns: actions, openJobThrows, trace, opened, settings, downloads, manuals, alerts. The
    // traces show the panel's buttons leading to state 1 (settings), 2 (download), 4 (manual) and
    // 3 (chooser), each back to 0 (panel), and -1 at the end.
    QTest::newRow("exit button") << QStringList{"panel exit"} << false << "-1" << QStringList{} << 0 << 0 << 0 << 0;
    QTest::newRow("panel closed") << QStringList{"panel close"} << false << "-1" << QStringList{} << 0 << 0 << 0
                                  << 0;
    QTest::newRow("settings, download, manual lead back")
        << QStringList{"panel settings", "settings", "panel download", "download", "panel manual", "panel exit"}
        << false << "1 0 2 0 4 0 -1" << QStringList{} << 1 << 1 << 1 << 0;
    // "3 0 3 -1": plan gives 3, the cancelled chooser returns to 0, plan gives 3 again, and
    // opening old.vak ends the machine.
    QTest::newRow("chooser cancelled, then open")
        << QStringList{"panel plan", "chooser cancel", "panel plan", "chooser open old.vak"} << false << "3 0 3 -1"
        << QStringList{"old.vak"} << 0 << 0 << 0 << 0;
    QTest::newRow("failing chooser is shown, panel again")
        << QStringList{"panel plan", "chooser throw", "panel exit"} << false << "3 0 -1" << QStringList{} << 0 << 0
        << 0 << 1;
    // The hook records old.vak before throwing, so opened lists it, the failure is one alert and
    // the machine still ends.
    QTest::newRow("failing job window is shown, program ends")
        << QStringList{"panel plan", "chooser open old.vak"} << true << "3 -1" << QStringList{"old.vak"} << 0 << 0
        << 0 << 1;
    QTest::newRow("failing panel is shown, program ends")
        << QStringList{"panel throw"} << false << "-1" << QStringList{} << 0 << 0 << 0 << 1;
}

void TestVak::stateMachine()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, openJobThrows);
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    Vak vak;
    Script s;
    s.say(actions);
    s.openJobThrows = openJobThrows;
    s.attach(vak);
    vak.init(qApp);
    QCOMPARE(vak.getState(), 0);

    QTEST(runMachine(vak, qApp), "trace");
    QFETCH(QStringList, opened);
    QCOMPARE(s.opened.size(), opened.size());
    // Only the end is compared, since the recorded path may carry a folder in front of the row's
    // name.
    for (int i = 0; i < opened.size(); ++i)
        QVERIFY(s.opened.at(i).endsWith(opened.at(i)));
    QTEST(s.settings, "settings");
    QTEST(s.downloads, "downloads");
    QTEST(int(s.urls.size()), "manuals");
    QTEST(int(s.alerts.size()), "alerts");
    // The exit code stays -1 in every row, after Exit and after a failure alike.
    QCOMPARE(vak.getExitCode(), -1);
    // Every scripted answer was used: no dialog that was expected went unshown.
    QCOMPARE(s.asker.pending(), 0);
}

void TestVak::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("opened");
    // The first argument is the program's own name, so "vakmar" alone names no job.
    QTest::newRow("no argument: no window") << QStringList{"vakmar"} << QStringList{};
    QTest::newRow("a job: opened as named") << QStringList{"vakmar", "jobs/Site 7.vak"}
                                           << QStringList{"jobs/Site 7.vak"};
    QTest::newRow("only the first of several") << QStringList{"vakmar", "a.vak", "b.vak"} << QStringList{"a.vak"};
}

void TestVak::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, opened);
    VakTest::WorkDir dir;
    Vak vak;
    Script s;
    s.attach(vak);
    // Opens at most the first job named and shows no panel; the state stays 0, so the panel is
    // next.
    vak.runCommandLine(arguments);
    QCOMPARE(s.opened, opened);
    QCOMPARE(vak.getState(), 0);   // the control panel comes next
    QVERIFY(s.alerts.isEmpty());
}

void TestVak::programRun_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("openJobThrows");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("panels");   // control panels shown
    QTest::addColumn<int>("alerts");
    // Columns: installed, arguments, openJobThrows, exit code, jobs opened, panels shown, alerts.
    // Only the row without the install mark gets exit code 1; the others get -1.
    QTest::newRow("job on the command line, then the panel") << true << QStringList{"vakmar", "main.vak"} << false
                                                            << -1 << QStringList{"main.vak"} << 1 << 0;
    QTest::newRow("no argument: the panel") << true << QStringList{"vakmar"} << false << -1 << QStringList{} << 1 << 0;
    QTest::newRow("job window fails: told, then the panel") << true << QStringList{"vakmar", "bad.vak"} << true << -1
                                                           << QStringList{"bad.vak"} << 1 << 1;
    QTest::newRow("not installed: nothing runs") << false << QStringList{"vakmar", "main.vak"} << false << 1
                                                << QStringList{} << 0 << 0;
}

void TestVak::programRun()
{
    // What main() runs: the installation check first, then the job named on
    // the command line, then the control panel until it is closed.
    QFETCH(bool, installed);
    QFETCH(QStringList, arguments);
    QFETCH(bool, openJobThrows);
    QFETCH(int, exitCode);
    QFETCH(QStringList, opened);
    QFETCH(int, panels);
    QFETCH(int, alerts);
    VakTest::WorkDir dir;
    // Without the mark Vak::isInstalled() is false, as installationMark checks.
    if (!installed)
        QVERIFY(QFile::remove(dir.filePath(Vak::InstallMark)));
    Vak vak;
    Script s;
    s.attach(vak);
    s.openJobThrows = openJobThrows;
    // The asker's key is the box's caption and text joined by ": ", which faultyInstallationBox
    // checks one by one.
    if (!installed)
        s.asker.answer(QMessageBox::Abort, QStringLiteral("Faulty Installation: Vakmar is not properly installed."));
    // One "panel exit" for each panel expected; none when not installed, where run() must stop
    // before any panel.
    for (int i = 0; i < panels; ++i)
        s.say({"panel exit"});
    QCOMPARE(vak.run(qApp, arguments), exitCode);
    // The asker logs each message box as "ask: ..." and each dialog as "run: ClassName", so
    // filtering counts them.
    QCOMPARE(s.asker.log.filter(QStringLiteral("ask: Faulty Installation")).size(), installed ? 0 : 1);
    QCOMPARE(s.opened, opened);
    QCOMPARE(s.asker.log.filter(QStringLiteral("run: VakControlPanel")).size(), panels);
    QCOMPARE(s.alerts.size(), alerts);
}

void TestVak::faultyInstallationBox()
{
    // The message the user gets: a critical box with Abort only.
    VakTest::WorkDir dir;
    QVERIFY(QFile::remove(dir.filePath(Vak::InstallMark)));
    Vak vak;
    QString caption, text;
    bool abortOnly = false;
    // This box is a real QMessageBox, not answered by the asker: Abort is clicked on it, and run()
    // then returns 1.
    const VakTest::ModalAnswer answered = VakTest::onNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        // The buttons and the icon are both checked here, because the lambda can report only one
        // flag.
        abortOnly = box->standardButtons() == QMessageBox::StandardButtons(QMessageBox::Abort) && box->icon() == QMessageBox::Critical;
        box->button(QMessageBox::Abort)->click();
    });
    QCOMPARE(vak.run(qApp, {"vakmar"}), 1);
    QVERIFY(answered.shown());
    QCOMPARE(caption, QStringLiteral("Faulty Installation"));
    QCOMPARE(text, QStringLiteral("Vakmar is not properly installed."));
    QVERIFY(abortOnly);
}

void TestVak::newJobFromTemplate()
{
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    // A template with a name and a text layer of its own.
    QByteArray templateBytes;
    {
        // The widget is destroyed at the end of the block, before the Vak runs; only its bytes are
        // kept.
        MainWidget w(nullptr, QStringLiteral("Template Job"));
        w.setJobName(QStringLiteral("Template Job"));
        templateBytes = w.jobBytes();
    }
    QFile t(dir.filePath(Vak::TemplateFile));
    QVERIFY(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write(templateBytes);
    t.close();

    Vak vak;
    Script s;
    // With no folder set the chooser's name is the full path; the job is made as "road.vak", with
    // the suffix added.
    s.say({"panel plan", "chooser new " + dir.filePath("road"), "job"});
    s.attach(vak);
    vak.init(qApp);
    // "3 -1": the chooser, then the end once the new job is opened.
    QCOMPARE(runMachine(vak, qApp), QStringLiteral("3 -1"));

    const QString made = dir.filePath("road.vak");
    // created holds the file and then the template, which is looked up in the current directory.
    QCOMPARE(s.created, (QStringList{made, QDir::current().filePath(Vak::TemplateFile)}));
    QCOMPARE(s.opened, QStringList{made});
    QVERIFY(s.alerts.isEmpty());
    // The template is read, never written.
    QFile again(dir.filePath(Vak::TemplateFile));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), templateBytes);
    // The new job carries the name typed in the job-properties dialog.
    MainWidget check;
    check.load(made);
    QCOMPARE(check.getJobName(), QStringLiteral("Main Street"));
}

void TestVak::newJobTemplateMissing()
{
    VakTest::WorkDir dir;
    QFile::remove(dir.filePath(Vak::TemplateFile));
    Vak vak;
    Script s;
    // Queued for the newJob calls below; as the comparison with a fresh MainWidget shows, a
    // cancelled dialog still leaves a job written.
    s.say({"job cancel", "job cancel"});    // the job-properties dialog cancelled
    s.attach(vak);
    // Called directly: the limit is 0, so the hook goes straight to Vak's own newJob.
    QVERIFY(vak.newJob(dir.filePath("empty.vak"), dir.filePath(Vak::TemplateFile)));
    QVERIFY(!QFile::exists(dir.filePath(Vak::TemplateFile)));
    MainWidget fresh;
    QFile f(dir.filePath("empty.vak"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), fresh.jobBytes());

    // A job that cannot be written is told, not reported as made.
    QVERIFY(!vak.newJob(dir.filePath("no/such/folder/x.vak"), QString()));
    QCOMPARE(s.alerts.size(), 1);
}

void TestVak::newJobNotWritten_data()
{
    QTest::addColumn<QStringList>("actions");
    // "created" counts newJob calls; the hook records two entries per call, hence the halving at
    // the end.
    QTest::addColumn<QString>("told");      // the file the failure names
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("created");
    // "old.vak" is an existing job, "plain" a file where a folder should be.
    QTest::newRow("no folder, then cancelled")
        << QStringList{"panel plan", "chooser new plain/road", "job", "chooser cancel", "panel exit"}
        << "plain/road" << false << "3 0 -1" << QStringList{} << 1;
    QTest::newRow("no folder, then another name")
        << QStringList{"panel plan", "chooser new plain/road", "job", "chooser new road", "job"} << "plain/road"
        << false << "3 -1" << QStringList{"road.vak"} << 2;
    // The 8-byte limit makes writing old.vak fail; the chooser comes back, and cancelling it
    // returns to the panel ("3 0 -1").
    QTest::newRow("replacing a job, disk full, then cancelled")
        << QStringList{"panel plan", "chooser new old.vak", "overwrite old.vak", "job", "chooser cancel",
                       "panel exit"}
        << "old.vak" << true << "3 0 -1" << QStringList{} << 1;
    QTest::newRow("replacing a job, disk full, then the job opened")
        << QStringList{"panel plan", "chooser new old.vak", "overwrite old.vak", "job", "chooser open old.vak"}
        << "old.vak" << true << "3 -1" << QStringList{"old.vak"} << 1;
}

void TestVak::newJobNotWritten()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, told);
    QFETCH(bool, diskFull);
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    // "plain" is a file, so "plain/road" lies in a folder that cannot exist.
    QVERIFY(VakTest::writeWholeFile(dir.filePath("plain"), "x"));
    const QByteArray oldBytes = "an existing job";
    QVERIFY(VakTest::writeWholeFile(dir.filePath("old.vak"), oldBytes));
    Vak vak;
    Script s;
    s.folder = dir.path();
    s.say(actions);
    if (diskFull)
        s.newJobSizeLimit = 8;
    s.attach(vak);
    vak.init(qApp);

    QTEST(runMachine(vak, qApp), "trace");
    // The failure is told, the chooser came back, and nothing was opened in
    // place of the new job.
    QCOMPARE(s.alerts.size(), 1);
    QVERIFY(s.alerts.first().contains(told));
    QCOMPARE(s.asker.pending(), 0);
    QFETCH(QStringList, opened);
    QStringList expected;
    for (const QString &o : opened)
        expected << dir.filePath(o);
    QCOMPARE(s.opened, expected);
    QTEST(int(s.created.size() / 2), "created");
    // The failed replacement leaves the old job's bytes as they were.
    QCOMPARE(VakTest::readWholeFile(dir.filePath("old.vak")), oldBytes);
    QVERIFY(!QFile::exists(dir.filePath("plain/road.vak")));
}

// The view fields of the job file's header: scale, centre and grid.
static QByteArray withoutView(QByteArray bytes)
{
    // If Magic were 4 bytes, start would be 4 + 8 + 4 = 16 and bytes 16 to 47 would be zeroed; a
    // shorter array is returned unchanged.
    const int start = 4 + 2 * int(MainWidget::Magic.size()) + 4;
    if (bytes.size() >= start + 32)
        bytes.replace(start, 32, QByteArray(32, '\0'));
    return bytes;
}

void TestVak::templateIsAFreshJob()
{
    const QString source = QStringLiteral(VAKMAR_SOURCE_DIR "/share/") + Vak::TemplateFile;
    VakTest::WorkDir dir;
    MainWidget fresh;
    const QByteArray made = fresh.jobBytes();
    // VAKMAR_WRITE_TEMPLATE=1 writes the checked-in template again.
    if (qEnvironmentVariableIsSet("VAKMAR_WRITE_TEMPLATE"))
        QVERIFY(fresh.save(source));
    QFile f(source);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Compared as spaced hex so that a failure shows the differing byte; the view fields are left
    // out on both sides.
    QCOMPARE(withoutView(bytes).toHex(' '), withoutView(made).toHex(' '));
    // And it loads as a job.
    MainWidget loaded;
    loaded.load(source);
    // After loading, only the size of the bytes written is compared.
    QCOMPARE(loaded.jobBytes().size(), made.size());
}

void TestVak::manual_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("folders");    // language folders holding a manual
    QTest::addColumn<bool>("topManual");        // a manual in the working directory
    QTest::addColumn<QString>("expected");      // relative to the working directory

    // The rows expect the manual first in the language's folder, then in the working directory,
    // then in "en"; a code holding a path is set aside, so "../de" gets "en" even with a top
    // manual there.
    QTest::newRow("english") << "en" << QStringList{"en"} << false << "en/vakmar.htm";
    QTest::newRow("german folder") << "de" << QStringList{"en", "de"} << false << "de/vakmar.htm";
    QTest::newRow("no german folder, top") << "de" << QStringList{"en"} << true << "vakmar.htm";
    QTest::newRow("no german folder, english") << "de" << QStringList{"en"} << false << "en/vakmar.htm";
    QTest::newRow("path in the code") << "../de" << QStringList{"en", "de"} << true << "en/vakmar.htm";
    QTest::newRow("absolute code") << "/tmp" << QStringList{"en"} << false << "en/vakmar.htm";
}

void TestVak::manual()
{
    QFETCH(QString, language);
    QFETCH(QStringList, folders);
    QFETCH(bool, topManual);
    QFETCH(QString, expected);
    VakTest::ConfigOptions o;
    o.language = language;
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    // Only the folders of the row hold a manual.
    for (const QString &code : VakLanguage::Codes)
        QDir(dir.filePath(code)).removeRecursively();
    QFile::remove(dir.filePath("vakmar.htm"));
    for (const QString &f : folders) {
        QDir(dir.path()).mkpath(f);
        QFile m(dir.filePath(f + "/vakmar.htm"));
        // Opening for writing creates an empty file; only its existence matters.
        QVERIFY(m.open(QIODevice::WriteOnly));
    }
    if (topManual) {
        QFile m(dir.filePath("vakmar.htm"));
        QVERIFY(m.open(QIODevice::WriteOnly));
    }
    QVERIFY(dir.setConfig(o));
    Vak vak;
    Script s;
    s.say({"panel manual", "panel exit"});
    s.attach(vak);
    vak.init(qApp);
    // "4 0 -1": the manual, back to the panel, then Exit.
    QCOMPARE(runMachine(vak, qApp), QStringLiteral("4 0 -1"));
    QCOMPARE(s.urls.size(), 1);
    const QUrl url = s.urls.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QDir(dir.path()).absoluteFilePath(expected));
}

void TestVak::languageFromConfig_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("ru") << "ru" << "ru";
    QTest::newRow("zh") << "zh" << "zh";
    // Paths, an unknown code and an empty one all fall back to "en".
    QTest::newRow("upward path") << "../../etc/x" << "en";
    QTest::newRow("absolute path") << "/tmp/Vak" << "en";
    QTest::newRow("unknown code") << "pt" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestVak::languageFromConfig()
{
    QFETCH(QString, code);
    VakTest::ConfigOptions o;
    o.language = code;
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    // A catalogue that a path in the code would reach is never loaded.
    Vak vak;
    vak.init(qApp);
    QTEST(vak.getLanguage(), "language");
    // The name is "Vak" whatever the language.
    QCOMPARE(vak.getName(), QStringLiteral("Vak"));
}

void TestVak::installationMark()
{
    {
        VakTest::WorkDir dir;
        // A fresh work directory holds the mark; it counts only as a file, never as a folder.
        QVERIFY(Vak::isInstalled());
        QVERIFY(QFile::remove(dir.filePath(Vak::InstallMark)));
        QVERIFY(!Vak::isInstalled());
        // A folder of that name is no installation.
        QVERIFY(QDir(dir.path()).mkdir(Vak::InstallMark));
        QVERIFY(!Vak::isInstalled());
    }
}

QTEST_MAIN(TestVak)
#include "tst_vak.moc"
