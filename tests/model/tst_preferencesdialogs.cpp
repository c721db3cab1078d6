// The preferences' dialogs run through the asker: each dialog, the first
// start without a settings file, and the warning of a file that cannot be
// written.
#include "pagesetup.h"
#include "preferencesdialogs.h"
#include "scriptedasker.h"
#include "vakabout.h"
#include "vakpreferences.h"
#include "vaksettings.h"
#include "vaktest.h"
#include "vakunitsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

namespace {

// A dialog that opens on the screen instead of through the asker is closed
// and fails the test, rather than leaving it waiting.
class OnlyThroughAsker {
public:
    OnlyThroughAsker()
    {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                w->close();
                QFAIL("A dialog opened on the screen, not through the asker");
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

class TstPreferencesDialogs : public QObject {
    Q_OBJECT
private slots:
    void dialogsRunThroughTheAsker_data();
    void dialogsRunThroughTheAsker();
    void firstStartAsksForSettings();
    void writeFailureIsTold();
};

void TstPreferencesDialogs::dialogsRunThroughTheAsker_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("pageSize");
    QTest::newRow("settings") << 0 << "VakSettings" << true << 2;
    QTest::newRow("units") << 1 << "VakUnitSettings" << true << 2;
    QTest::newRow("page setup") << 2 << "PageSetup" << false << 9;
    QTest::newRow("about") << 3 << "VakAbout" << false << 2;
}

// Each dialog is run by the asker; what is chosen in it reaches the file.
void TstPreferencesDialogs::dialogsRunThroughTheAsker()
{
    QFETCH(int, which);
    QFETCH(QString, dialog);
    QFETCH(bool, imperial);
    QFETCH(int, pageSize);
    VakTest::WorkDir dir;    // metric, Letter
    OnlyThroughAsker guard;
    VakTest::ScriptedAsker asker;
    asker.dialog([](QDialog &d) {
        if (auto *s = qobject_cast<VakSettings *>(&d))
            s->setUnits(1);
        else if (auto *u = qobject_cast<VakUnitSettings *>(&d))
            u->setUnits(1);
        else if (auto *p = qobject_cast<PageSetup *>(&d))
            p->ComboBox3->setCurrentIndex(9);
        d.accept();
        return d.result();
    });
    VakPreferences prefs;
    if (which == 0)
        PreferencesDialogs::showProperties(prefs);
    else if (which == 1)
        PreferencesDialogs::showUnits(prefs);
    else if (which == 2)
        PreferencesDialogs::showPageSetup(prefs);
    else
        PreferencesDialogs::showAbout(prefs);
    QCOMPARE(asker.log, QStringList{QStringLiteral("run: ") + dialog});

    VakPreferences stored;
    QVERIFY(stored.read());
    QCOMPARE(stored.isImperial(), imperial);
    QCOMPARE(stored.getPageSize(), pageSize);
}

// Without a settings file, loading the preferences asks for them first.
void TstPreferencesDialogs::firstStartAsksForSettings()
{
    VakTest::WorkDir dir;
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    OnlyThroughAsker guard;
    VakTest::ScriptedAsker asker;
    asker.dialog<VakSettings>([](VakSettings &d) {
        d.setUnits(1);
        d.accept();
        return d.result();
    });
    VakPreferences prefs;
    prefs.load();
    QVERIFY(prefs.isImperial());
    VakPreferences stored;
    QVERIFY(stored.read());
    QVERIFY(stored.isImperial());
}

// Settings that cannot be saved are told through the asker, as a warning.
void TstPreferencesDialogs::writeFailureIsTold()
{
    VakTest::WorkDir dir;
    QVERIFY(QFile::remove(QStringLiteral("vak.cfg")));
    QVERIFY(QDir().mkdir(QStringLiteral("vak.cfg")));
    OnlyThroughAsker guard;
    VakTest::ScriptedAsker asker;
    asker.dialog<VakUnitSettings>([](VakUnitSettings &d) {
              d.accept();
              return d.result();
          })
        .message(QStringLiteral("could not be saved"));
    VakPreferences prefs;
    prefs.showUnits();
    QCOMPARE(asker.messages,
             QStringList{QStringLiteral("Vakmar Warning: The settings could not be saved in \"vak.cfg\".")});
}

QTEST_MAIN(TstPreferencesDialogs)
#include "tst_preferencesdialogs.moc"
