// Which windows the user meets when the program starts with a job on its
// command line: the first-start settings dialog when "vak.cfg" is missing,
// then the job's own main window and nothing beside it once its rescale has
// run, then the control panel once that window has closed, with no main
// window left behind. The program starts as main() starts it.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QtTest>

#include "gui.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "vak.h"
#include "vakapplication.h"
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
    // The rescale took an undo step: closing the window asks about it.
    asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + job);
    asker.dialog<VakControlPanel>([&](VakControlPanel &) {
        atPanel = shownWindows();
        mainWindowsAtPanel = mainWindows();
        return int(QDialog::Rejected);
    });

    // The program's own start-up, as main() runs it, in the program's own
    // application object (main() below). The job window is watched from the
    // start: once it is shown and its rescale has run, what is on the screen
    // is noted, and the window is closed with its close box.
    Vak vak;
    int opened = 0;
    int settingsBeforeJob = -1;
    bool rescaled = false;
    bool guardFired = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, qApp, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *g = qobject_cast<GUI *>(w);
            if (!g || !g->isVisible() || g->property("watched").toBool())
                continue;
            g->setProperty("watched", true);
            ++opened;
            settingsBeforeJob = int(asker.log.filter(QStringLiteral("run: VakSettings")).size());
            QObject::connect(g, &GUI::rescaled, qApp, [&, g] {
                rescaled = true;
                atJob = shownWindows();
                mainWindowsAtJob = mainWindows();
                g->close();
            });
        }
    });
    watch.start();
    // Never waits for ever, whatever goes wrong.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&] {
        guardFired = true;
        qApp->exit(1);
    });
    guard.start(10000);

    QCOMPARE(vak.runWithJobWindows(qApp, {QStringLiteral("vakmar"), job}), -1);
    watch.stop();

    QCOMPARE(opened, 1);
    QVERIFY(rescaled);
    // The job's window alone: no report window or other window beside it.
    QCOMPARE(atJob, QStringList{QStringLiteral("GUI: Vak \"%1\"").arg(jobName)});
    QCOMPARE(mainWindowsAtJob, 1);
    // Its close box ended the program's event loop.
    QVERIFY(!guardFired);
    // The settings dialog comes first, on an empty screen, and is the only one.
    QCOMPARE(asker.log.filter(QStringLiteral("run: VakSettings")).size(), config ? 0 : 1);
    QCOMPARE(settingsBeforeJob, config ? 0 : 1);
    QVERIFY2(atSettings.isEmpty(), qPrintable(atSettings.join(u'|')));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("vak.cfg"))));
    // Then the control panel, with nothing left of the job's window.
    QCOMPARE(asker.log.filter(QStringLiteral("run: VakControlPanel")).size(), 1);
    QVERIFY2(atPanel.isEmpty(), qPrintable(atPanel.join(u'|')));
    QCOMPARE(mainWindowsAtPanel, 0);
    QCOMPARE(asker.pending(), 0);
}

// The program's own application object, as main() makes it.
int main(int argc, char **argv)
{
    VakApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstStartWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startwindows.moc"
