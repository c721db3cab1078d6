// Which windows the user meets when the program starts with a job on its
// command line: the first-start settings dialog when "vak.cfg" is missing,
// then the job's own main window and nothing beside it, then the control
// panel once that window has closed, with no main window left behind.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "gui.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "vak.h"
#include "vakcontrolpanel.h"
#include "vaklayerkinds.h"
#include "vaksettings.h"
#include "vaktest.h"

namespace {

// "<class>: <title>" of every top-level widget that is shown.
QStringList shownWindows()
{
    QStringList shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << QStringLiteral("%1: %2").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    }
    shown.sort();
    return shown;
}

// How many main windows exist, shown or not.
int mainWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<GUI *>(w) ? 1 : 0;
    return n;
}

} // namespace

class TstStartWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VakLayerKinds::registerAll(); }
    void jobOnCommandLine_data();
    void jobOnCommandLine();
};

void TstStartWindows::jobOnCommandLine_data()
{
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("jobSaved");
    QTest::newRow("no vak.cfg, saved job") << false << true;
    QTest::newRow("no vak.cfg, job not yet on disk") << false << false;
    QTest::newRow("vak.cfg present, saved job") << true << true;
    QTest::newRow("vak.cfg present, job not yet on disk") << true << false;
}

void TstStartWindows::jobOnCommandLine()
{
    QFETCH(bool, config);
    QFETCH(bool, jobSaved);
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    const QString job = dir.filePath(QStringLiteral("crossing.vak"));
    const QString jobName = jobSaved ? QStringLiteral("River crossing") : QStringLiteral("New Location");
    if (jobSaved) {
        MainWidget ws;
        ws.setJobName(jobName);
        QVERIFY(ws.save(job));
    }
    if (!config)
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("vak.cfg"))));

    VakTest::ScriptedAsker asker;
    QStringList atSettings, atJob, atPanel;
    int mainWindowsAtJob = -1, mainWindowsAtPanel = -1;
    if (!config) {
        asker.dialog<VakSettings>([&](VakSettings &d) {
            atSettings = shownWindows();
            d.accept();
            return d.result();
        });
    }
    asker.dialog<VakControlPanel>([&](VakControlPanel &) {
        atPanel = shownWindows();
        mainWindowsAtPanel = mainWindows();
        return int(QDialog::Rejected);
    });

    Vak vak;
    // As the program opens a job window: maximised over the screen's free
    // area, running until it closes. Here it is closed as soon as the event
    // loop has shown it and what is on the screen has been noted.
    int opened = 0;
    int loopResult = -1;
    int settingsBeforeJob = -1;
    vak.openJob = [&](const QString &fileName) {
        ++opened;
        settingsBeforeJob = int(asker.log.filter(QStringLiteral("run: VakSettings")).size());
        GUI window(vak.getName());
        if (!window.load(fileName))
            return false;
        if (const QScreen *screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        QTimer::singleShot(300, qApp, [&] {
            atJob = shownWindows();
            mainWindowsAtJob = mainWindows();
            qApp->exit(0);
        });
        // Never waits for ever, whatever goes wrong.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { qApp->exit(1); });
        guard.start(15000);
        loopResult = qApp->exec();
        return true;
    };

    QCOMPARE(vak.run(qApp, {QStringLiteral("vakmar"), job}), -1);

    QCOMPARE(opened, 1);
    QCOMPARE(loopResult, 0);    // closed by the test, not by the guard
    // The settings dialog comes first, on an empty screen, and is the only one.
    QCOMPARE(asker.log.filter(QStringLiteral("run: VakSettings")).size(), config ? 0 : 1);
    QCOMPARE(settingsBeforeJob, config ? 0 : 1);
    QVERIFY2(atSettings.isEmpty(), qPrintable(atSettings.join(u'|')));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("vak.cfg"))));
    // The job's window alone: no report window or other main window beside it.
    QCOMPARE(atJob, QStringList{QStringLiteral("GUI: Vak \"%1\"").arg(jobName)});
    QCOMPARE(mainWindowsAtJob, 1);
    // Then the control panel, with nothing left of the job's window.
    QCOMPARE(asker.log.filter(QStringLiteral("run: VakControlPanel")).size(), 1);
    QVERIFY2(atPanel.isEmpty(), qPrintable(atPanel.join(u'|')));
    QCOMPARE(mainWindowsAtPanel, 0);
    QCOMPARE(asker.pending(), 0);
}

QTEST_MAIN(TstStartWindows)
#include "tst_startwindows.moc"
