// Help > User's Manual (F1) and the control panel's manual button: the
// manual opens in the user's browser, and when it cannot (no launcher
// installed, or the file missing) the user is told so, with the file's path.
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
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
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

// How the manual is opened in a row: by the system's own launcher where none
// is installed, by a launcher that says no or yes, or with the file gone.
enum class Way { NoLauncher, Refused, Opened, Missing };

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

    std::unique_ptr<VakTest::WorkDir> work;
    std::unique_ptr<NoLauncher> noLauncher;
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
    work.reset();
}

void TstUserManual::rows()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("no launcher installed (the system's own)") << Way::NoLauncher;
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

void TstUserManual::f1InTheMainWindow_data()
{
    rows();
}

// F1 in the real main window.
void TstUserManual::f1InTheMainWindow()
{
    QFETCH(Way, way);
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
    if (way != Way::Opened)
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
}

QTEST_MAIN(TstUserManual)
#include "tst_usermanual.moc"
