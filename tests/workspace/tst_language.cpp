// The language of the user interface: the catalogue named in "vak.cfg" is
// loaded at start, the toolkit's own catalogue follows it, the settings
// switch both, and a missing catalogue leaves the program in English.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include "gui.h"
#include "vak.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "vaklanguage.h"
#include "vaklayerkinds.h"
#include "scriptedasker.h"
#include "vakpreferences.h"
#include "vaksettings.h"
#include "vaktest.h"

namespace {

// The texts a user reads on the control panel and the job chooser.
struct StartTexts {
    // The title is the control panel's window title; settings, download and plan are its buttons,
    // and the two chooser texts are the job chooser's tool buttons. Only startTexts fills them.
    QString title, settings, download, plan, chooserNew, chooserExisting;
};

// What the language's catalogue says a text of a context reads.
QString translated(const char *context, const char *text)
{
    // The call returns the source text unchanged when no installed catalogue translates it.
    // Comparing the result with the English text therefore shows whether a catalogue for that
    // context is in place.
    return QCoreApplication::translate(context, text);
}

// Looks for the toolkit's catalogue, named by VakLanguage for the language, in the toolkit's
// translations folder. Tests that need the toolkit's texts either fail at once or skip those
// checks when this is false.
bool hasQtCatalogue(const QString &language)
{
    return QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(VakLanguage::qtCatalogueName(language) + QStringLiteral(".qm")));
}

} // namespace

// Each test builds a working folder from ConfigOptions whose language the Vak object reports after
// init. It then reads what the user would see through scripted dialogs instead of clicking.
class TestLanguage : public QObject
{
    Q_OBJECT

private:
    // Shows the control panel and the chooser through the asker and reads
    // their texts; both are closed without a choice.
    StartTexts startTexts(Vak &vak);
    // Runs the settings; `language` is chosen in the settings dialog and OK
    // pressed (vak.cfg is rewritten).
    void chooseInSettings(Vak &vak, const QString &language);

private slots:
    // Runs once, before any Vak or GUI in the tests below is made.
    void initTestCase() { VakLayerKinds::registerAll(); }
    void germanAtStartAndBackToEnglish();
    void everyLanguageLoadsItsCatalogues_data();
    void everyLanguageLoadsItsCatalogues();
    void missingCatalogueFallsBackToEnglish_data();
    void missingCatalogueFallsBackToEnglish();
    void missingToolkitCatalogueIsNoError();
    void switchingTwiceInstallsOnce();
    void toolkitButtonsFollowTheLanguage();
    void openDialogKeepsItsLanguage();
    void mainWindowMenusTranslated();
    void manualOfTheMainWindow_data();
    void manualOfTheMainWindow();
};

StartTexts TestLanguage::startTexts(Vak &vak)
{
    StartTexts t;
    VakTest::ScriptedAsker asker;
    // The script reads the panel's texts while it is up, then returns Rejected so runControlPanel
    // ends without a choice.
    asker.dialog<VakControlPanel>([&t](VakControlPanel &p) {
             t.title = p.windowTitle();
             t.settings = p.btnSettings->text();
             t.download = p.btnDownload->text();
             t.plan = p.btnPlan->text();
             return int(QDialog::Rejected);
         })
        .dialog<VakChooser>([&t](VakChooser &c) {
            t.chooserNew = c.tbNew->text();
            t.chooserExisting = c.tbExisting->text();
            return int(QDialog::Rejected);
        });
    // The panel comes first, then the chooser, each answered by its own script above.
    vak.runControlPanel();
    // chooseJob takes the name by reference. It stays unread here because the chooser is rejected.
    QString fileName;
    vak.chooseJob(fileName);
    return t;
}

void TestLanguage::chooseInSettings(Vak &vak, const QString &language)
{
    VakTest::ScriptedAsker asker;
    // The language is set on the dialog and accepted, so the result handed back to the asker is
    // the accepted one.
    asker.dialog<VakSettings>([&language](VakSettings &settings) {
        settings.setLanguage(language);
        settings.accept();
        return settings.result();
    });
    vak.runSettings(qApp);
    // Reading the preferences afresh shows the choice reached the stored configuration, not only
    // the Vak object.
    VakPreferences written;
    QVERIFY(written.read());
    QCOMPARE(written.getLanguage(), language);
}

void TestLanguage::germanAtStartAndBackToEnglish()
{
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    // The working folder holds the German catalogue, so the texts checked below come from it.
    QVERIFY(QFile::exists(dir.filePath("Vak_de.qm")));
    // Messages are kept; the other questions each have an asker of their own.
    VakTest::ScriptedAsker asker;
    // A reference to the asker's list: messages shown later in this test still land in it and are
    // checked at the end.
    const QStringList &alerts = asker.takeMessages().messages;
    Vak vak;
    vak.init(qApp);
    QCOMPARE(vak.getLanguage(), QStringLiteral("de"));

    // Title, Settings, Download, and the chooser's two buttons.
    const auto texts = [](const StartTexts &t) {
        return QStringList{t.title, t.settings, t.download, t.chooserNew, t.chooserExisting};
    };
    // The plan button is left out of this comparison; only title, settings, download and the
    // chooser's two buttons are compared.
    QCOMPARE(texts(startTexts(vak)), (QStringList{"Steuerzentrale", "Einstellungen", "Herunterladen",
                                                  "Neue Datei", "Vorhandene Datei"}));

    chooseInSettings(vak, QStringLiteral("en"));
    QCOMPARE(vak.getLanguage(), QStringLiteral("en"));
    QCOMPARE(texts(startTexts(vak)),
             (QStringList{"Control Panel", "Settings", "Download", "New File", "Existing File"}));

    // And back to German through the settings once more.
    chooseInSettings(vak, QStringLiteral("de"));
    QCOMPARE(startTexts(vak).title, QStringLiteral("Steuerzentrale"));
    // No message came up during the start, the switch to English or the switch back.
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

void TestLanguage::everyLanguageLoadsItsCatalogues_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TestLanguage::everyLanguageLoadsItsCatalogues()
{
    QFETCH(QString, language);
    VakTest::ConfigOptions o;
    o.language = language;
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    Vak vak;
    vak.init(qApp);
    // The catalogue that loaded is the one made for that language.
    QVERIFY(!vak.getTranslator()->filePath().isEmpty());
    QCOMPARE(QFileInfo(vak.getTranslator()->filePath()).fileName(), QStringLiteral("Vak_%1.qm").arg(language));
    // The catalogue's language may carry a region, such as de_DE, so only the first two letters
    // are compared.
    QCOMPARE(vak.getTranslator()->language().left(2), language);
    if (!hasQtCatalogue(language))
        QFAIL("missing: the toolkit's catalogues (package qt6-translations-l10n)");
    QCOMPARE(vak.getQtTranslator()->language().left(2), language);
    // With the toolkit's catalogue installed, the platform theme's Cancel no longer reads as its
    // English source.
    QVERIFY(translated("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
}

void TestLanguage::missingCatalogueFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("catalogue");    // what Vak_<lang>.qm holds; empty: no file
    QTest::newRow("fr, no file") << "fr" << QByteArray();
    QTest::newRow("it, not a catalogue") << "it" << QByteArray("this is no catalogue\n");
    // QByteArray() is null and means no file, so the row writes nothing. QByteArray("") is empty
    // but not null, so the ru row writes a zero-byte file.
    QTest::newRow("ru, empty file") << "ru" << QByteArray("");
}

void TestLanguage::missingCatalogueFallsBackToEnglish()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, catalogue);
    VakTest::ConfigOptions o;
    o.language = language;
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    const QString qm = dir.filePath(QStringLiteral("Vak_%1.qm").arg(language));
    // The folder's own catalogue goes first, so only the row's bytes, or nothing, stand where it
    // was.
    QVERIFY(QFile::remove(qm));
    if (!catalogue.isNull()) {
        QFile f(qm);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(catalogue);
    }
    // Messages are kept; the other questions each have an asker of their own.
    VakTest::ScriptedAsker asker;
    const QStringList &alerts = asker.takeMessages().messages;
    Vak vak;
    vak.init(qApp);
    // The language stays as configured even though its catalogue could not be used; only the texts
    // fall back.
    QCOMPARE(vak.getLanguage(), language);
    StartTexts t = startTexts(vak);
    QCOMPARE(t.title, QStringLiteral("Control Panel"));
    QCOMPARE(t.settings, QStringLiteral("Settings"));
    // The toolkit's texts stay English with the program's.
    QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Chosen in the settings from German: English again, no error.
    VakTest::ConfigOptions de;
    de.language = QStringLiteral("de");
    // A second Vak, started in German, checks that choosing the broken language later takes German
    // out again rather than leaving it behind.
    QVERIFY(dir.setConfig(de));
    Vak german;
    german.init(qApp);
    QCOMPARE(startTexts(german).title, QStringLiteral("Steuerzentrale"));
    chooseInSettings(german, language);
    QCOMPARE(startTexts(german).title, QStringLiteral("Control Panel"));
    QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

void TestLanguage::missingToolkitCatalogueIsNoError()
{
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    QTemporaryDir empty;
    VakTest::ScriptedAsker asker;
    const QStringList &alerts = asker.takeMessages().messages;
    Vak vak;
    // Set before init, which loads the catalogues. With an empty folder no toolkit catalogue can
    // be found for any language.
    vak.qtCatalogueDir = empty.path();
    vak.init(qApp);
    // The program's own texts in German, the toolkit's in English.
    QCOMPARE(startTexts(vak).title, QStringLiteral("Steuerzentrale"));
    QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Switching still loads the program's French catalogue although the toolkit's stays missing.
    chooseInSettings(vak, QStringLiteral("fr"));
    QCOMPARE(vak.getTranslator()->language().left(2), QStringLiteral("fr"));
    QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

void TestLanguage::switchingTwiceInstallsOnce()
{
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    Vak vak;
    vak.init(qApp);
    // German chosen again and again: one removal must take it out entirely.
    chooseInSettings(vak, QStringLiteral("de"));
    chooseInSettings(vak, QStringLiteral("de"));
    QCOMPARE(startTexts(vak).title, QStringLiteral("Steuerzentrale"));
    // After this single removal the panel must read English. If the repeated choices had left a
    // second German catalogue installed, the texts would stay German.
    qApp->removeTranslator(vak.getTranslator());
    QCOMPARE(startTexts(vak).title, QStringLiteral("Control Panel"));

    // Russian after German: the German catalogues are gone from the application.
    chooseInSettings(vak, QStringLiteral("ru"));
    QCOMPARE(vak.getTranslator()->language().left(2), QStringLiteral("ru"));
    QVERIFY(startTexts(vak).title != QLatin1String("Steuerzentrale"));
    // Both toolkit catalogues must exist for this check to mean anything. Cancel must then be
    // neither the German text nor the English source, so the Russian one took over.
    if (hasQtCatalogue(QStringLiteral("ru")) && hasQtCatalogue(QStringLiteral("de"))) {
        QVERIFY(translated("QPlatformTheme", "Cancel") != QLatin1String("Abbrechen"));
        QVERIFY(translated("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }
}

void TestLanguage::toolkitButtonsFollowTheLanguage()
{
    if (!hasQtCatalogue(QStringLiteral("de")))
        QFAIL("missing: the toolkit's German catalogue (package qt6-translations-l10n)");
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    Vak vak;
    vak.init(qApp);
    {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QMessageBox question(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("t"),
                             QMessageBox::Yes | QMessageBox::No);
        // The ampersand marks the button's keyboard mnemonic, as in the toolkit's own text.
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    }
    chooseInSettings(vak, QStringLiteral("en"));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void TestLanguage::openDialogKeepsItsLanguage()
{
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    Vak vak;
    vak.init(qApp);
    // A panel still open while the language changes keeps the texts it was
    // made with; the next one is made in the new language.
    VakControlPanel open(nullptr, "open", false);
    open.show();
    QCOMPARE(open.btnSettings->text(), QStringLiteral("Einstellungen"));
    chooseInSettings(vak, QStringLiteral("en"));
    // Delivers events still queued from the switch, so the unchanged texts below are not merely a
    // delivery delay.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(open.btnSettings->text(), QStringLiteral("Einstellungen"));
    QCOMPARE(open.windowTitle(), QStringLiteral("Steuerzentrale"));
    QCOMPARE(startTexts(vak).settings, QStringLiteral("Settings"));
}

void TestLanguage::mainWindowMenusTranslated()
{
    VakTest::ConfigOptions o;
    o.language = QStringLiteral("de");
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    Vak vak;
    vak.init(qApp);
    // The expected menu title is taken from the loaded catalogue, so the check holds whatever
    // German wording it uses.
    const QString file = translated("GUI", "&File");
    QVERIFY2(file != QLatin1String("&File"), "the German catalogue has no File menu");
    GUI window;
    QStringList titles;
    for (QAction *a : window.menuBar()->actions())
        titles << a->text();
    QVERIFY2(titles.contains(file), qPrintable(titles.join(u' ')));
    QVERIFY(!titles.contains(QStringLiteral("&File")));
}

void TestLanguage::manualOfTheMainWindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("folders");    // language folders holding a manual
    QTest::addColumn<bool>("topManual");        // a manual in the working directory itself
    QTest::addColumn<QString>("expected");      // relative to the working directory

    const QStringList all = VakLanguage::Codes;
    // Rows trace the manual's lookup. A known code with its own folder gets that folder's manual.
    // Russian without a folder takes the top-level manual if one exists, else the English one.
    // Paths, unknown, empty or upper-case codes get en/vakmar.htm even when a top-level manual
    // exists.
    QTest::newRow("de") << "de" << all << false << "de/vakmar.htm";
    QTest::newRow("zh") << "zh" << all << false << "zh/vakmar.htm";
    QTest::newRow("en") << "en" << all << true << "en/vakmar.htm";
    QTest::newRow("ru, no Russian manual") << "ru" << QStringList{"en", "de"} << false << "en/vakmar.htm";
    QTest::newRow("ru, none, top one") << "ru" << QStringList{"en"} << true << "vakmar.htm";
    QTest::newRow("upward path") << "../etc" << all << false << "en/vakmar.htm";
    QTest::newRow("down and up") << "de/../.." << all << true << "en/vakmar.htm";
    QTest::newRow("folder that is no language") << "clipart" << all << false << "en/vakmar.htm";
    QTest::newRow("absolute path") << "/etc" << all << false << "en/vakmar.htm";
    QTest::newRow("empty") << "" << all << false << "en/vakmar.htm";
    QTest::newRow("unknown code") << "pt" << all << false << "en/vakmar.htm";
    QTest::newRow("upper case") << "DE" << all << false << "en/vakmar.htm";
}

void TestLanguage::manualOfTheMainWindow()
{
    QFETCH(QString, code);
    QFETCH(QStringList, folders);
    QFETCH(bool, topManual);
    QFETCH(QString, expected);
    VakTest::ConfigOptions o;
    o.language = code;
    VakTest::WorkDir dir(o);
    QVERIFY(dir.isValid());
    const QDir work(dir.path());
    // Every language folder and the top-level manual are removed first, so only the files the row
    // names exist.
    for (const QString &l : VakLanguage::Codes)
        QDir(dir.filePath(l)).removeRecursively();
    QFile::remove(dir.filePath("vakmar.htm"));
    auto writeManual = [&](const QString &path) {
        QVERIFY(work.mkpath(QFileInfo(dir.filePath(path)).path()));
        QFile m(dir.filePath(path));
        QVERIFY(m.open(QIODevice::WriteOnly));
        m.write("<html></html>");
    };
    for (const QString &f : folders)
        writeManual(f + QStringLiteral("/vakmar.htm"));
    if (topManual)
        writeManual(QStringLiteral("vakmar.htm"));
    // Folders a path in the code would reach hold a manual of their own.
    writeManual(QStringLiteral("clipart/vakmar.htm"));

    GUI window;
    window.getAutosaveTimer()->stop();
    QList<QUrl> opened;
    // The manual is recorded instead of opened, and success is reported as if it had opened.
    window.openManual = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };
    window.showManual();
    // Exactly one manual is asked for, whatever the row.
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    // The path is compared in absolute form, so a code carrying ".." or "/" cannot pass by naming
    // the same file another way.
    QCOMPARE(opened.first().toLocalFile(), work.absoluteFilePath(expected));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
