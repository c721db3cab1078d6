// Help > User's Manual (F1) and the control panel's manual button: the
// manual opens in the user's browser, and when it cannot (no launcher
// installed, or the file missing) the user is told so, with the file's path.
// The rows that use the system's own launcher run on the X11 platform, in a
// child of this program on a display of its own (xvfb-run): there Qt hands a
// file to the first launcher it finds on PATH (xdg-open and the like), while
// the offscreen platform the other rows run on opens nothing at all.
#include "gui.h"

#include "scriptedasker.h"
#include "vak.h"
#include "vakcontrolpanel.h"
#include "vaklanguage.h"
#include "vaktest.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace {

// While it lives, no program that shows URLs can be found (an empty PATH and
// no desktop named), as on a system with no browser launcher installed.
struct NoLauncher {
    QByteArray path = qgetenv("PATH");
    QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    QTemporaryDir empty;
    NoLauncher()
    {
        qputenv("PATH", QFile::encodeName(empty.path()));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    ~NoLauncher()
    {
        qputenv("PATH", path);
        if (!desktop.isEmpty())
            qputenv("XDG_CURRENT_DESKTOP", desktop);
    }
};

// While it lives, the only program on PATH is an "xdg-open" that writes the
// URL it is given to `opened` beside it.
struct OnlyXdgOpen {
    QByteArray path = qgetenv("PATH");
    QTemporaryDir dir;
    QString opened = dir.filePath(QStringLiteral("opened"));
    OnlyXdgOpen()
    {
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly)
            || script.write("#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\n") < 0)
            return;
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.path()));
    }
    ~OnlyXdgOpen() { qputenv("PATH", path); }
};

// How the manual is opened in a row: by the system's own launcher where none
// is installed or where xdg-open is, by a launcher that says no or yes, or
// with the file gone.
enum class Way { NoLauncher, SystemLauncher, Refused, Opened, Missing };

// Whether a row uses the system's own launcher, which only a platform that
// opens URLs (X11) reaches.
bool systemRow(Way way)
{
    return way == Way::NoLauncher || way == Way::SystemLauncher;
}

// The rows of both test functions, by their names.
const QList<std::pair<const char *, Way>> Rows{
    {"no launcher installed (the system's own)", Way::NoLauncher},
    {"the system's own launcher (xdg-open)", Way::SystemLauncher},
    {"the launcher fails", Way::Refused},
    {"the manual's file is missing", Way::Missing},
    {"opened", Way::Opened},
};
const char *const Functions[] = {"f1InTheMainWindow", "controlPanelButton"};

// How long the rows on X11 may take, all of them together: they run side by
// side, and well inside the test's own time-out (60 s), so that a row that
// does not end is ended here, with everything it started, and named.
constexpr int X11RowsMs = 30000;

// The processes of a session that still run (not the ended ones the system
// has yet to clear away), each as "pid name".
QStringList sessionMembers(pid_t session)
{
    QStringList members;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid pgrp session ...
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 3 && fields[0] != "Z" && fields[3].toLongLong() == session)
            members << pid + QLatin1Char(' ') + QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
    }
    return members;
}

// A command run under xvfb-run, on a display of its own, in a session of its
// own: xvfb-run, its Xvfb and the command (and what they start) end together
// when it is ended, and nothing of them is left behind.
class X11Child {
public:
    X11Child(const QStringList &command, const QProcessEnvironment &env, const QString &folder)
        : m_output(folder + QStringLiteral("/output")),
          m_auth(folder + QStringLiteral("/Xauthority"))
    {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty()) {
            m_failure = QStringLiteral("xvfb-run is missing (packages xvfb and xauth): the rows that open the manual "
                                       "with the system's launcher need an X11 display");
            return;
        }
        // The authority file in a folder of the test's own, which goes with
        // the test: xvfb-run makes no folder of its own that an ended run
        // would leave in /tmp.
        m_process.setProgram(xvfbRun);
        m_process.setArguments(QStringList{QStringLiteral("-a"), QStringLiteral("-f"), m_auth} + command);
        m_process.setWorkingDirectory(QStringLiteral(VAKMAR_RUN_DIR));
        // Its temporary files in that folder too: an ended row leaves no
        // working folder of its own behind.
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("TMPDIR"), folder);
        m_process.setProcessEnvironment(childEnv);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_output);
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start();
        if (!m_process.waitForStarted(10000))
            m_failure = QStringLiteral("xvfb-run did not start: ") + m_process.errorString();
        else
            m_session = pid_t(m_process.processId());
    }
    ~X11Child() { end(); }
    X11Child(const X11Child &) = delete;
    X11Child &operator=(const X11Child &) = delete;

    // The session the command runs in (its id is xvfb-run's process id).
    pid_t session() const { return m_session; }
    // Waits for the command's end until `deadline`; by then it is ended. Why
    // it did not pass: empty when it ended by itself with exit code 0.
    QString wait(QDeadlineTimer deadline)
    {
        if (!m_failure.isEmpty() || m_session <= 0)
            return m_failure;
        // It may have ended while an earlier row ran.
        if (m_process.state() != QProcess::NotRunning
            && !m_process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            end();
            return QStringLiteral("it did not end in time (%1 s for all rows on X11) and was ended:\n")
                       .arg(X11RowsMs / 1000)
                   + output();
        }
        end();
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return QStringLiteral("it ended with exit code %1:\n").arg(m_process.exitCode()) + output();
        return QString();
    }
    // What it wrote.
    QString output() const { return QString::fromLocal8Bit(VakTest::readWholeFile(m_output)); }
    // Ends the whole session: asked first (Xvfb then removes its lock file
    // and socket), then whatever is still there is killed.
    void end()
    {
        if (m_session <= 0)
            return;
        ::kill(-m_session, SIGTERM);
        m_process.waitForFinished(2000);
        for (QDeadlineTimer grace(2000); !sessionMembers(m_session).isEmpty() && !grace.hasExpired();)
            QThread::msleep(20);
        if (!sessionMembers(m_session).isEmpty())
            ::kill(-m_session, SIGKILL);
        m_process.waitForFinished(2000);
        m_session = 0;
    }

private:
    QString m_output;
    QString m_auth;
    QProcess m_process;
    pid_t m_session = 0;
    QString m_failure;
};

// The rows that use the system's own launcher, run again in children of this
// program on the X11 platform. The first such row to run starts them all,
// side by side; each row then waits for its own.
class X11Rows {
public:
    // Ends the children that are left.
    void endAll() { m_children.clear(); }
    // Fails the current row unless it passed in its child.
    void check()
    {
        const QString row = QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                        QString::fromLocal8Bit(QTest::currentDataTag()));
        if (m_children.empty())
            startAll();
        const auto child = m_children.find(row);
        QVERIFY2(child != m_children.end(), qPrintable(row));
        const QString failure = child->second->wait(m_deadline);
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("the row on X11: ") + failure));
        // The row itself ran on X11 and passed there (not skipped, not another row).
        const QString out = child->second->output();
        QVERIFY2(out.contains(QStringLiteral("PASS   : TstUserManual::%1(%2)")
                                  .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                       QString::fromLocal8Bit(QTest::currentDataTag()))),
                 qPrintable(out));
    }

private:
    void startAll()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_deadline = QDeadlineTimer(X11RowsMs);
        int n = 0;
        for (const char *function : Functions)
            for (const auto &[tag, way] : Rows) {
                if (!systemRow(way))
                    continue;
                const QString row = QStringLiteral("%1:%2").arg(QLatin1String(function), QString::fromLocal8Bit(tag));
                const QString folder = m_dir.filePath(QString::number(n++));
                QDir().mkpath(folder);
                m_children[row] = std::make_unique<X11Child>(
                    QStringList{QCoreApplication::applicationFilePath(), row}, env, folder);
            }
    }

    QTemporaryDir m_dir;
    QDeadlineTimer m_deadline;
    std::map<QString, std::unique_ptr<X11Child>> m_children;
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TstUserManual : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // The children of rows not run (a row chosen on the command line) ended.
    void cleanupTestCase() { x11.endAll(); }
    void f1InTheMainWindow_data();
    void f1InTheMainWindow();
    void controlPanelButton_data();
    void controlPanelButton();
    void x11RowThatDoesNotEndLeavesNothing();

private:
    void rows();
    // Sets the stage for a row: the launcher and the manual's file; answers
    // the launcher the window or program is to use (empty: its own).
    std::function<bool(const QUrl &)> stage(Way way);
    // What the user must be told in a row, and the manual's path.
    QString told(Way way) const;
    // The system's launcher was handed the manual: xdg-open got its URL.
    void checkXdgOpened();

    std::unique_ptr<VakTest::WorkDir> work;
    std::unique_ptr<NoLauncher> noLauncher;
    std::unique_ptr<OnlyXdgOpen> onlyXdgOpen;
    QList<QUrl> launched;
    QString manual;
    X11Rows x11;
};

void TstUserManual::init()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    manual = QDir::current().absoluteFilePath(QStringLiteral("en/vakmar.htm"));
    QVERIFY(QFile::exists(manual));
    launched.clear();
}

void TstUserManual::cleanup()
{
    noLauncher.reset();
    onlyXdgOpen.reset();
    work.reset();
}

void TstUserManual::rows()
{
    QTest::addColumn<Way>("way");
    for (const auto &[tag, way] : Rows)
        QTest::newRow(tag) << way;
}

std::function<bool(const QUrl &)> TstUserManual::stage(Way way)
{
    switch (way) {
    case Way::NoLauncher:
        noLauncher = std::make_unique<NoLauncher>();
        return {};
    case Way::SystemLauncher:
        onlyXdgOpen = std::make_unique<OnlyXdgOpen>();
        return {};
    case Way::Missing:
        for (const QString &code : VakLanguage::Codes)
            QFile::remove(work->filePath(code + QStringLiteral("/vakmar.htm")));
        QFile::remove(work->filePath(QStringLiteral("vakmar.htm")));
        break;
    default:
        break;
    }
    return [this, way](const QUrl &url) {
        launched << url;
        return way == Way::Opened;
    };
}

QString TstUserManual::told(Way way) const
{
    switch (way) {
    case Way::Opened:
    case Way::SystemLauncher:
        return QString();
    case Way::Missing:
        return QStringLiteral("The user's manual could not be found. It should be this file:\n")
            + QDir::toNativeSeparators(manual);
    default:
        return QStringLiteral("The user's manual could not be opened: no program to show it was found on this "
                              "system.\n\nOpen this file in a web browser:\n")
            + QDir::toNativeSeparators(manual);
    }
}

void TstUserManual::checkXdgOpened()
{
    QVERIFY(onlyXdgOpen);
    // xdg-open runs detached: its line is there once it has ended.
    const auto line = [this] {
        QFile opened(onlyXdgOpen->opened);
        const QByteArray text = opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
        return text.endsWith('\n') ? QString::fromLocal8Bit(text).trimmed() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!line().isEmpty(), 10000);
    QCOMPARE(QUrl(line()), QUrl::fromLocalFile(manual));
}

void TstUserManual::f1InTheMainWindow_data()
{
    rows();
}

// F1 in the real main window.
void TstUserManual::f1InTheMainWindow()
{
    QFETCH(Way, way);
    if (systemRow(way) && QGuiApplication::platformName() != QLatin1String("xcb"))
        return x11.check();
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    const auto launcher = stage(way);
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        if (launcher)
            g.openManual = launcher;
        QAction *help = g.command(QStringLiteral("helpManual"));
        QVERIFY(help);
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        g.show();
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        QTest::keyClick(&g, Qt::Key_F1);
    }
    const QString text = told(way);
    QCOMPARE(asker.messages, text.isEmpty() ? QStringList() : QStringList{QStringLiteral("Vak: ") + text});
    if (way == Way::Opened || way == Way::Refused)
        QCOMPARE(launched, QList<QUrl>{QUrl::fromLocalFile(manual)});
    else
        QCOMPARE(launched, QList<QUrl>());
    if (way == Way::SystemLauncher)
        checkXdgOpened();
    if (!text.isEmpty())
        QCOMPARE(asker.calls.first().icon, QMessageBox::Warning);
}

void TstUserManual::controlPanelButton_data()
{
    rows();
}

// The control panel's manual button, then Exit.
void TstUserManual::controlPanelButton()
{
    QFETCH(Way, way);
    if (systemRow(way) && QGuiApplication::platformName() != QLatin1String("xcb"))
        return x11.check();
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    for (QPushButton *VakControlPanel::*button : {&VakControlPanel::btnGuide, &VakControlPanel::bttnCancel})
        asker.dialog<VakControlPanel>([button](VakControlPanel &p) {
            (p.*button)->click();
            return p.result();
        });
    const auto launcher = stage(way);
    Vak vak;
    if (launcher)
        vak.openUrl = launcher;
    vak.init(qApp);
    for (int i = 0; i < 10 && vak.step(qApp); ++i) {
    }
    QCOMPARE(asker.pending(), 0);
    const QString text = told(way);
    QCOMPARE(asker.messages, text.isEmpty() ? QStringList() : QStringList{vak.getName() + QStringLiteral(": ") + text});
    if (way == Way::Opened || way == Way::Refused)
        QCOMPARE(launched, QList<QUrl>{QUrl::fromLocalFile(manual)});
    else
        QCOMPARE(launched, QList<QUrl>());
    if (way == Way::SystemLauncher)
        checkXdgOpened();
}

// A command on X11 that has not ended by its time is ended with everything
// it started: nothing of its session is left running, and its Xvfb has
// removed its display's lock file and socket.
void TstUserManual::x11RowThatDoesNotEndLeavesNothing()
{
    QTemporaryDir dir;
    X11Child child({QStringLiteral("sleep"), QStringLiteral("60")}, QProcessEnvironment::systemEnvironment(),
                   dir.path());
    QVERIFY(child.session() > 0);
    // Xvfb is up once xvfb-run has started the command.
    const auto running = [&child](const QString &name) {
        for (const QString &member : sessionMembers(child.session()))
            if (member.section(QLatin1Char(' '), 1) == name)
                return member.section(QLatin1Char(' '), 0, 0);
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!running(QStringLiteral("sleep")).isEmpty(), 20000);
    const QString xvfb = running(QStringLiteral("Xvfb"));
    QVERIFY2(!xvfb.isEmpty(), qPrintable(sessionMembers(child.session()).join(QLatin1Char('\n'))));
    QString display;
    for (const QByteArray &arg : VakTest::readWholeFile(QStringLiteral("/proc/") + xvfb + QStringLiteral("/cmdline")).split('\0'))
        if (arg.startsWith(':'))
            display = QString::fromLatin1(arg.mid(1));
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(display);
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
    QVERIFY2(QFile::exists(lock), qPrintable(lock));

    const pid_t session = child.session();
    const QString failure = child.wait(QDeadlineTimer(0));
    QVERIFY2(failure.startsWith(QStringLiteral("it did not end in time")), qPrintable(failure));
    const QStringList left = sessionMembers(session);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running: ") + left.join(QStringLiteral(", "))));
    QVERIFY2(!QFile::exists(lock), qPrintable(lock));
    QVERIFY2(!QFile::exists(socket), qPrintable(socket));
}

QTEST_MAIN(TstUserManual)
#include "tst_usermanual.moc"
