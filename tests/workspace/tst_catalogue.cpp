// Every text a user reads passes through the message catalogue under the
// context the catalogue tools record for it. A marking translator, installed
// in place of a language's catalogue, turns each text it is asked for into
// "<<text>>"; a window text without the marks never asked for a translation.
// Each text asked for is then looked up in a catalogue extracted afresh from
// the sources: a context that differs between the two never gets translated.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include "atomicfile.h"
#include "datatev.h"
#include "displayrecordcodec.h"
#include "gui.h"
#include "mapview.h"
#include "tlessdata.h"
#include "imagedataview.h"
#include "pagesetup.h"
#include "printpreview.h"
#include "programdialogs.h"
#include "scriptedasker.h"
#include "spinlength.h"
#include "textdataview.h"
#include "vak.h"
#include "vakabout.h"
#include "vakboreprops.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "vakdataview.h"
#include "vakdownload.h"
#include "vakwidgettwo.h"
#include "vakfeatprops.h"
#include "vakgridprops.h"
#include "vakimageprops.h"
#include "vakimportprops.h"
#include "vakjobprops.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakobstedit.h"
#include "vakobstprops.h"
#include "vakplanedit.h"
#include "vakplanner.h"
#include "vakplanprops.h"
#include "vakpreferences.h"
#include "vakreportview.h"
#include "vakreverser.h"
#include "vaksettings.h"
#include "vaktest.h"
#include "vaktextprops.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vakunitsettings.h"

namespace {

const QString Open = QStringLiteral("<<");
const QString Close = QStringLiteral(">>");

using Lookup = QPair<QString, QString>;    // context, source text

// Answers every text with the text between marks and keeps what was asked.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText || !*sourceText)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        asked.insert({QString::fromUtf8(context), source});
        return Open + source + Close;
    }
    bool isEmpty() const override { return false; }

    mutable QSet<Lookup> asked;
};

// Whether a text carries words that should have been translated: texts with
// no letters (numbers, the version, punctuation) are the same everywhere.
bool hasWords(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The texts of a window that a user reads, each named by where it stands,
// which do not carry the marks.
// Texts that show data, not words of the program: the main window's caption
// (the program's name and the job's file), the print dialog's caption (the
// program's name), the name of the chosen font and the picture's file name.
const QSet<QString> dataTexts = {QStringLiteral("Vakmar title"), QStringLiteral("dlgPrint title"),
                                 QStringLiteral("labelFontValue text"), QStringLiteral("tvFileName text")};

QStringList unmarked(QWidget *window)
{
    QStringList bad;
    const auto check = [&bad](const QObject *o, const char *what, const QString &text) {
        if (dataTexts.contains(o->objectName() + u' ' + QString::fromLatin1(what)))
            return;
        // Rich text swallows the opening mark as the start of a tag.
        if (hasWords(text) && !text.contains(Open) && !text.contains(Close))
            bad << QStringLiteral("%1 %2 %3: %4")
                       .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                            QString::fromLatin1(what), text);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w->isWindow() || qobject_cast<QToolBar *>(w))
            check(w, "title", w->windowTitle());
        check(w, "tool tip", w->toolTip());
        check(w, "what's this", w->whatsThis());
        if (auto *l = qobject_cast<QLabel *>(w))
            check(w, "text", l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(w, "text", b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            check(w, "title", g->title());
        else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                check(w, "tab", t->tabText(i));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (!c->isEditable())
                for (int i = 0; i < c->count(); ++i)
                    check(w, "item", c->itemText(i));
        } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                check(w, "header", tree->headerItem()->text(i));
        } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
            if (e->isReadOnly())
                check(w, "text", e->toPlainText());
        } else if (auto *m = qobject_cast<QMenu *>(w)) {
            check(w, "menu", m->title());
        } else if (auto *s = qobject_cast<QStatusBar *>(w)) {
            check(w, "message", s->currentMessage());
        }
        for (QAction *a : w->actions()) {
            if (a->isSeparator())
                continue;
            check(a, "action", a->text());
            if (a->toolTip() != a->text() && !a->text().contains(a->toolTip()))
                check(a, "action tip", a->toolTip());
        }
    }
    return bad;
}

// The texts the catalogue tools extract from the five source folders, with
// their contexts; empty when the tools are not installed.
QSet<Lookup> extractedTexts(QString *problem)
{
    QString lupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty()) {
        *problem = QStringLiteral("missing: lupdate (package qt6-l10n-tools)");
        return {};
    }
    QTemporaryDir tmp;
    const QString ts = tmp.filePath(QStringLiteral("check.ts"));
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(VAKMAR_SOURCE_DIR));
    p.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                      QStringLiteral("platform"), QStringLiteral("model"), QStringLiteral("tracker"),
                      QStringLiteral("bore"), QStringLiteral("workspace"), QStringLiteral("-ts"), ts});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        *problem = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    QFile f(ts);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("lupdate wrote nothing");
        return {};
    }
    QSet<Lookup> texts;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, xml.readElementText()});
    }
    if (xml.hasError())
        *problem = xml.errorString();
    return texts;
}

using Window = VakTest::ProgramWindow;

const QList<Window> &windows()
{
    static const QList<Window> all = QList<Window>{
        {"main window", [] {
             auto *g = new GUI;
             g->getAutosaveTimer()->stop();
             return g;
         }},
    } + VakTest::programDialogs("sweep") + QList<Window>{
        VakTest::programDialog<VakReportView>("report", "sweep"),
        VakTest::programDialog<PrintPreview>("print preview", "sweep"),
    };
    return all;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void askedTextsAreInTheCatalogue();
    void messagesAreTranslated_data();
    void messagesAreTranslated();
    void shortcutsSurviveEveryLanguage_data();
    void shortcutsSurviveEveryLanguage();
    void menuAcceleratorsDoNotClash_data();
    void menuAcceleratorsDoNotClash();
    void translationsKeepMenuAccelerators_data();
    void translationsKeepMenuAccelerators();
    void datesDoNotReadAsDayFirst_data();
    void datesDoNotReadAsDayFirst();
    void writingOfEachLanguage_data();
    void writingOfEachLanguage();
    void manualsQuoteTheProgram_data();
    void manualsQuoteTheProgram();

private:
    // Installs the language's catalogue in place of the marking translator
    // for the object's lifetime; English installs none.
    class Language
    {
    public:
        Language(TestCatalogue *test, const QString &language);
        ~Language();
        bool isLoaded() const { return loaded; }

    private:
        TestCatalogue *test;
        QTranslator translator;
        bool loaded = false;
    };

    std::unique_ptr<VakTest::WorkDir> dir;
    std::unique_ptr<MarkingTranslator> marker;
};

void TestCatalogue::initTestCase()
{
    VakLayerKinds::registerAll();
    dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(dir->isValid());
    marker = std::make_unique<MarkingTranslator>();
    QVERIFY(qApp->installTranslator(marker.get()));
}

void TestCatalogue::cleanupTestCase()
{
    marker.reset();
    dir.reset();
}

void TestCatalogue::everyTextIsTranslated_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < windows().size(); ++i)
        QTest::newRow(windows().at(i).name) << i;
}

void TestCatalogue::everyTextIsTranslated()
{
    QFETCH(int, index);
    std::unique_ptr<QWidget> w(windows().at(index).make());
    QVERIFY(w);
    const QStringList bad = unmarked(w.get());
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("\n") + bad.join(u'\n')));
}

void TestCatalogue::askedTextsAreInTheCatalogue()
{
    // Every window once more, so this test stands on its own.
    for (const Window &w : windows())
        delete w.make();
    QString problem;
    const QSet<Lookup> extracted = extractedTexts(&problem);
    if (extracted.isEmpty())
        QFAIL(qPrintable(problem));
    QStringList missing;
    for (const Lookup &l : std::as_const(marker->asked)) {
        // The toolkit's own texts live in its own catalogue.
        if (l.first.startsWith(u'Q') && l.first.size() > 1 && l.first.at(1).isUpper())
            continue;
        if (!extracted.contains(l))
            missing << l.first + QStringLiteral(": ") + l.second;
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + missing.join(u'\n')));
}

namespace {

// Texts that are made while the program runs: each case returns the text a
// user reads.
const QList<QPair<const char *, std::function<QString()>>> &messages()
{
    static const QList<QPair<const char *, std::function<QString()>>> all = {
        {"job file of another program", [] {
             QFile f(QStringLiteral("foreign.vak"));
             if (!f.open(QIODevice::WriteOnly))
                 return QString();
             f.write("not a job");
             f.close();
             GUI g;
             g.getAutosaveTimer()->stop();
             VakTest::ScriptedAsker asker;
             asker.takeMessages();
             g.load(QStringLiteral("foreign.vak"));
             // The text of the box, after its caption.
             const QString told = asker.messages.value(asker.messages.size() - 1).section(QStringLiteral(": "), 1);
             // Both the message and its reason, else shown without marks.
             return told.count(Open) >= 2 ? told : QString(told).remove(Open);
         }},
        {"position on the top view", [] {
             MapView view;
             QString shown;
             QObject::connect(&view, &MapView::posString, [&shown](const QString &t) { shown = t; });
             view.showBasePosition(1.0, 2.0);
             return shown;
         }},
        {"position on the side view", [] {
             MapView view;
             QString shown;
             QObject::connect(&view, &MapView::posString, [&shown](const QString &t) { shown = t; });
             view.showProfilePosition(1.0, 2.0);
             return shown;
         }},
        {"file save without a name", [] {
             QString error;
             AtomicFile::write(QString(), QByteArray("x"), &error);
             return error;
         }},
        {"pipe number out of range", [] {
             TLessData pipe;
             try {
                 pipe.setRod(TLessData::MaxRod + 1);
             } catch (const QString &text) {
                 return text;
             }
             return QString();
         }},
        {"record that fails its check", [] {
             TLessData pipe;
             try {
                 DisplayRecordCodec::decodeTev(nullptr, pipe);
             } catch (const QString &text) {
                 return text;
             }
             return QString();
         }},
        {"page sizes", [] {
             QStringList items;
             VakTest::onNextModal([&items](QWidget *w) {
                 if (auto *c = w->findChild<QComboBox *>(QStringLiteral("ComboBox3")))
                     for (int i = 0; i < c->count(); ++i)
                         items << c->itemText(i);
                 if (auto *d = qobject_cast<QDialog *>(w))
                     d->reject();
             });
             VakPreferences prefs;
             prefs.showPageSetup();
             for (const QString &i : std::as_const(items))
                 if (!i.contains(Open))
                     return i;
             return items.isEmpty() ? QString() : items.first();
         }},
    };
    return all;
}

} // namespace

void TestCatalogue::messagesAreTranslated_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < messages().size(); ++i)
        QTest::newRow(messages().at(i).first) << i;
}

void TestCatalogue::messagesAreTranslated()
{
    QFETCH(int, index);
    const QString text = messages().at(index).second();
    QVERIFY2(!text.isEmpty(), "no text was made");
    QVERIFY2(text.contains(Open), qPrintable(text));
}

void TestCatalogue::shortcutsSurviveEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// A translated key text that the key parser does not read would leave a
// command without its key.
void TestCatalogue::shortcutsSurviveEveryLanguage()
{
    QFETCH(QString, language);
    qApp->removeTranslator(marker.get());
    QMap<QString, QString> english;
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        for (QAction *a : g.findChildren<QAction *>())
            if (!a->objectName().isEmpty() && !a->shortcut().isEmpty())
                english.insert(a->objectName(), a->shortcut().toString());
    }
    QVERIFY(!english.isEmpty());
    QTranslator t;
    QVERIFY(t.load(QStringLiteral("Vak_") + language, dir->path()));
    qApp->installTranslator(&t);
    QStringList lost;
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            auto *a = g.findChild<QAction *>(it.key());
            if (!a || a->shortcut().isEmpty())
                lost << it.key() + QStringLiteral(" (") + it.value() + u')';
        }
    }
    qApp->removeTranslator(&t);
    qApp->installTranslator(marker.get());
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u' ')));
}

TestCatalogue::Language::Language(TestCatalogue *test, const QString &language) : test(test)
{
    qApp->removeTranslator(test->marker.get());
    if (language == QLatin1String("en"))
        loaded = true;
    else
        loaded = translator.load(QStringLiteral("Vak_") + language, test->dir->path())
            && qApp->installTranslator(&translator);
}

TestCatalogue::Language::~Language()
{
    qApp->removeTranslator(&translator);
    qApp->installTranslator(test->marker.get());
}

void TestCatalogue::menuAcceleratorsDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // English keeps the letters its menus were given, two pairs of which
    // share a letter; a translation is free to choose and must not clash.
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("&Edit: &Undo / &Units"),
                                       QStringLiteral("&View: &Go To... / &Grid")};
    for (const char *l : {"de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l) << QStringList();
}

// Alt and a letter opens one menu of the bar, and within an open menu runs
// one item: two menus of the bar, or two items of one menu, that underline
// the same letter leave the user with the first of them only.
void TestCatalogue::menuAcceleratorsDoNotClash()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    const Language shown(this, language);
    QVERIFY(shown.isLoaded());
    GUI g;
    g.getAutosaveTimer()->stop();
    QStringList clashes;
    const auto check = [&clashes](const QString &where, const QList<QAction *> &actions) {
        QHash<int, QString> taken;
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty())
                continue;
            const int combined = key[0].toCombined();
            if (taken.contains(combined))
                clashes << where + QStringLiteral(": ") + taken.value(combined) + QStringLiteral(" / ") + a->text();
            else
                taken.insert(combined, a->text());
        }
    };
    QList<QAction *> bar = g.menuBar()->actions();
    QVERIFY(bar.size() >= 6);
    check(QStringLiteral("menu bar"), bar);
    int menus = 0;
    for (QAction *a : std::as_const(bar))
        if (QMenu *m = a->menu()) {
            ++menus;
            check(m->title(), m->actions());
        }
    QCOMPARE(menus, 6);

    // Alt and a letter is also the key of some commands of the window (Save
    // As): a menu of the bar underlining that letter takes the key from it.
    QHash<int, QString> commandKeys;
    for (QAction *a : g.findChildren<QAction *>()) {
        if (a->menu() || a->shortcut().isEmpty())
            continue;
        const QKeyCombination key = a->shortcut()[0];
        if (key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_Z)
            commandKeys.insert(key.toCombined(), a->text() + QStringLiteral(" (") + a->shortcut().toString() + u')');
    }
    QVERIFY(!commandKeys.isEmpty());
    for (QAction *a : std::as_const(bar)) {
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty() && commandKeys.contains(key[0].toCombined()))
            clashes << QStringLiteral("menu bar: ") + a->text() + QStringLiteral(" / ") + commandKeys.value(key[0].toCombined());
    }
    QCOMPARE(clashes, expected);
}

namespace {

// Every menu of the bar and every item of a menu, named by where it stands,
// with the letter it underlines (0 for none).
QList<QPair<QString, int>> menuAccelerators(QMenuBar *bar)
{
    QList<QPair<QString, int>> all;
    const auto letter = [](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        return key.isEmpty() ? 0 : key[0].toCombined();
    };
    const QList<QAction *> menus = bar->actions();
    for (int i = 0; i < menus.size(); ++i) {
        all.append({QStringLiteral("menu %1").arg(i + 1), letter(menus.at(i)->text())});
        if (QMenu *m = menus.at(i)->menu()) {
            const QList<QAction *> items = m->actions();
            for (int j = 0; j < items.size(); ++j)
                if (!items.at(j)->isSeparator())
                    all.append({QStringLiteral("menu %1, item %2").arg(i + 1).arg(j + 1), letter(items.at(j)->text())});
        }
    }
    return all;
}

} // namespace

void TestCatalogue::translationsKeepMenuAccelerators_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// A menu or menu item that English lets the user reach by its underlined
// letter is reached so in every language.
void TestCatalogue::translationsKeepMenuAccelerators()
{
    QFETCH(QString, language);
    QList<QPair<QString, int>> english;
    QStringList englishTexts;
    {
        const Language shown(this, QStringLiteral("en"));
        GUI g;
        g.getAutosaveTimer()->stop();
        english = menuAccelerators(g.menuBar());
    }
    const Language shown(this, language);
    QVERIFY(shown.isLoaded());
    GUI g;
    g.getAutosaveTimer()->stop();
    const QList<QPair<QString, int>> translated = menuAccelerators(g.menuBar());
    QCOMPARE(translated.size(), english.size());
    QStringList lost;
    for (int i = 0; i < english.size(); ++i) {
        QCOMPARE(translated.at(i).first, english.at(i).first);
        if (english.at(i).second && !translated.at(i).second)
            lost << english.at(i).first;
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
}

void TestCatalogue::datesDoNotReadAsDayFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("monthFirst");
    QTest::addColumn<QString>("dayFirst");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("12/15/2026") << QStringLiteral("15/12/2026");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("12/15/2026") << QStringLiteral("15.12.2026");
    QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("12/15/2026") << QStringLiteral("15.12.2026");
    for (const char *l : {"es", "fr", "it", "zh"})
        QTest::newRow(l) << QString::fromLatin1(l) << QString() << QString();
}

// Day.month.year with dots is how many languages write dates: a date shown
// with dots must have its day first, whatever order the user chose in the
// settings.
void TestCatalogue::datesDoNotReadAsDayFirst()
{
    QFETCH(QString, language);
    QFETCH(QString, monthFirst);
    QFETCH(QString, dayFirst);
    const QDate date(2026, 12, 15);
    const QString parts[3] = {QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("2026")};
    const QRegularExpression dotted(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)$"));
    // The default order (month, day, year) last, so the settings are left as found.
    const int orders[6][3] = {{0, 1, 2}, {2, 1, 0}, {2, 0, 1}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}};
    for (const auto &order : orders) {
        VakPreferences prefs;
        prefs.load();
        // The order is chosen in the settings, as the user does.
        VakTest::onNextModal([&order](QWidget *w) {
            auto *settings = qobject_cast<VakSettings *>(w);
            QVERIFY(settings);
            settings->setDateOrder(order[0], order[1], order[2]);
            settings->accept();
        });
        prefs.showProperties();
        const Language shown(this, language);
        QVERIFY(shown.isLoaded());
        const QString text = prefs.formatDate(date);
        const QString what =
            QStringLiteral("%1, order %2%3%4: %5").arg(language).arg(order[0]).arg(order[1]).arg(order[2]).arg(text);
        // The three numbers in the chosen order, whatever stands between.
        const QStringList numbers = text.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
        QVERIFY2(numbers == QStringList({parts[order[0]], parts[order[1]], parts[order[2]]}), qPrintable(what));
        QVERIFY2(!dotted.match(text).hasMatch() || order[0] == 0, qPrintable(what));
        if (order[0] == 1 && order[1] == 0 && !monthFirst.isEmpty())
            QCOMPARE(text, monthFirst);
        if (order[0] == 0 && order[1] == 1 && !dayFirst.isEmpty())
            QCOMPARE(text, dayFirst);
    }
}

void TestCatalogue::writingOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// Conventions of the written language that a catalogue can miss: Chinese
// ends a label with the full-width colon, puts its words in full-width
// brackets and writes units in Chinese; Russian writes units in Cyrillic.
void TestCatalogue::writingOfEachLanguage()
{
    QFETCH(QString, language);
    QString problem;
    const QSet<Lookup> extracted = extractedTexts(&problem);
    if (extracted.isEmpty())
        QFAIL(qPrintable(problem));
    const Language shown(this, language);
    QVERIFY(shown.isLoaded());
    QStringList bad;
    if (language == QLatin1String("zh")) {
        for (const Lookup &l : extracted) {
            if (!l.second.endsWith(u':'))
                continue;
            const QString text = QCoreApplication::translate(l.first.toUtf8().constData(), l.second.toUtf8().constData());
            if (!text.endsWith(QChar(0xFF1A)))
                bad << l.first + QStringLiteral(": ") + text;
        }
        // Chinese words stand in full-width brackets.
        static const QRegularExpression halfWidth(QStringLiteral("\\([^()]*\\p{Han}[^()]*\\)"));
        for (const Lookup &l : extracted) {
            const QString text = QCoreApplication::translate(l.first.toUtf8().constData(), l.second.toUtf8().constData());
            if (halfWidth.match(text).hasMatch())
                bad << l.first + QStringLiteral(": ") + text;
        }
        // Units are written in Chinese.
        SpinLength box;
        box.setUnits(SpinLength::Inches);
        box.setValue(2400);
        if (!box.text().endsWith(QStringLiteral(" 英寸")))
            bad << box.text();
    }
    if (language == QLatin1String("ru")) {
        SpinLength box;
        const QList<QPair<int, QString>> units = {{SpinLength::Metres, QStringLiteral(" м")},
                                                  {SpinLength::Millimetres, QStringLiteral(" мм")},
                                                  {SpinLength::Inches, QStringLiteral(" дюйм")}};
        for (const auto &u : units) {
            box.setUnits(u.first);
            box.setValue(2400);
            if (!box.text().endsWith(u.second))
                bad << box.text();
        }
        VakPreferences prefs;
        prefs.load();
        if (!prefs.formatLength(2400).endsWith(QStringLiteral(" м")))
            bad << prefs.formatLength(2400);
    }
    bad.sort();
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("\n") + bad.join(u'\n')));
}

void TestCatalogue::manualsQuoteTheProgram_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"en", "de", "es", "fr", "it", "zh", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// A manual names what the program shows. What the program shows before it
// loads a catalogue is English in every language, and a manual quotes it so:
// the installation message, and the settings dialog of the first start,
// which opens before a language is chosen. The backup the reversing wizard
// writes is named through the catalogue. The group that may open a serial
// port is named as the download wizard names it.
void TestCatalogue::manualsQuoteTheProgram()
{
    QFETCH(QString, language);
    QFile file(dir->filePath(language + QStringLiteral("/vakmar.htm")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString manual = QString::fromUtf8(file.readAll());

    // Shown before any catalogue: the program is started as a user starts
    // it, once without its installation mark (with the catalogue of the
    // manual's language installed: the message must not depend on it), once
    // without "vak.cfg".
    QString installCaption, installText, firstSettings;
    {
        const Language shown(this, language);
        QVERIFY(shown.isLoaded());
        {
            VakTest::WorkDir bare;
            QVERIFY(QFile::remove(bare.filePath(Vak::InstallMark)));
            Vak vak;
            const VakTest::ModalAnswer answered = VakTest::onNextModal([&](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                QVERIFY(box);
                installCaption = box->windowTitle();
                installText = box->text();
                box->button(QMessageBox::Abort)->click();
            });
            QCOMPARE(vak.run(qApp, {QStringLiteral("vakmar")}), 1);
            QVERIFY(answered.shown());
        }
    }
    {
        // The first start: no "vak.cfg" yet, and no catalogue installed, as
        // in a program just started. The settings dialog comes first; the
        // control panel that follows is closed.
        const Language none(this, QStringLiteral("en"));
        VakTest::WorkDir fresh;
        QVERIFY(QFile::remove(fresh.filePath(QStringLiteral("vak.cfg"))));
        Vak vak;
        VakTest::ModalAnswer panel;
        const VakTest::ModalAnswer answered = VakTest::onNextModal([&](QWidget *w) {
            QVERIFY(qobject_cast<VakSettings *>(w));
            firstSettings = w->windowTitle();
            panel = VakTest::rejectNextDialog();
            static_cast<QDialog *>(w)->reject();
        });
        vak.run(qApp, {QStringLiteral("vakmar")});
        QVERIFY(answered.shown());
        QVERIFY(panel.shown());
    }
    QVERIFY(!firstSettings.isEmpty());
    const auto quoted = [&manual](const QString &text) {
        return manual.contains(QStringLiteral("class=\"ui\">") + text.toHtmlEscaped() + u'<');
    };
    QVERIFY2(quoted(installCaption), qPrintable(installCaption));
    QVERIFY2(quoted(installText), qPrintable(installText));
    // The part on starting the program quotes nothing else.
    const qsizetype start = manual.indexOf(QLatin1String("id=\"start\""));
    const qsizetype panel = manual.indexOf(QLatin1String("id=\"panel\""));
    QVERIFY(start > 0 && panel > start);
    const QString starting = manual.mid(start, panel - start);
    static const QRegularExpression ui(QStringLiteral("class=\"ui\"[^>]*>([^<]*)<"));
    QStringList quotes;
    for (auto it = ui.globalMatch(starting); it.hasNext();)
        quotes << it.next().captured(1);
    QCOMPARE(quotes, QStringList({installCaption, firstSettings}));

    // The backup's name, through the catalogue.
    const Language shown(this, language);
    QVERIFY(shown.isLoaded());
    const QString backup = QCoreApplication::translate("VakToolbox", "Original") + QStringLiteral("1.vak");
    QVERIFY2(manual.contains(QStringLiteral("<code>*") + backup + QStringLiteral("</code>")), qPrintable(backup));
    // Every backup name the manual gives is the program's.
    static const QRegularExpression named(QStringLiteral("(\\w*?)(Original|Originale|原始)(\\d+)\\.vak"));
    for (auto it = named.globalMatch(manual); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QCOMPARE(m.captured(2) + m.captured(3) + QStringLiteral(".vak"), backup);
    }

    // The serial-port group and how to join it, as the download wizard says.
    VakDownload download;
    const QString pageTwo = download.pageTwo()->textInstructions->toPlainText();
    for (const QString &code : {QStringLiteral("dialout"), QStringLiteral("sudo usermod -aG dialout $USER")}) {
        const QString tagged = QStringLiteral("<code>") + code.toHtmlEscaped() + QStringLiteral("</code>");
        QVERIFY2(pageTwo.contains(code), qPrintable(code));
        QVERIFY2(manual.contains(tagged), qPrintable(tagged));
    }
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
