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
#include <QUrl>
#include <QtTest>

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

// Runs the current row again in a child of this program on the X11 platform
// under xvfb-run, and fails unless it passed there.
void rerunOnX11()
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    QVERIFY2(!xvfbRun.isEmpty(), "xvfb-run is missing (packages xvfb and xauth): the rows that open the manual "
                                 "with the system's launcher need an X11 display");
    const QString row = QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                    QString::fromLocal8Bit(QTest::currentDataTag()));
    QProcess p;
    p.setProgram(xvfbRun);
    p.setArguments({QStringLiteral("-a"), QCoreApplication::applicationFilePath(), row});
    p.setWorkingDirectory(QStringLiteral(VAKMAR_RUN_DIR));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
    if (!p.waitForFinished(40000)) {
        p.kill();
        p.waitForFinished(5000);
        QFAIL(qPrintable(QStringLiteral("the row on X11 did not end:\n") + QString::fromLocal8Bit(p.readAll())));
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(out));
    // The row itself ran on X11 and passed there (not skipped, not another row).
    QVERIFY2(out.contains(QStringLiteral("PASS   : TstUserManual::%1(%2)")
                              .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                   QString::fromLocal8Bit(QTest::currentDataTag()))),
             qPrintable(out));
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TstUserManual : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1InTheMainWindow_data();
    void f1InTheMainWindow();
    void controlPanelButton_data();
    void controlPanelButton();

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
    QTest::newRow("no launcher installed (the system's own)") << Way::NoLauncher;
    QTest::newRow("the system's own launcher (xdg-open)") << Way::SystemLauncher;
    QTest::newRow("the launcher fails") << Way::Refused;
    QTest::newRow("the manual's file is missing") << Way::Missing;
    QTest::newRow("opened") << Way::Opened;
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
        return rerunOnX11();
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
        return rerunOnX11();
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

QTEST_MAIN(TstUserManual)
#include "tst_usermanual.moc"
