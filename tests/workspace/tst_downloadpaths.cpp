// The download wizard's device paths, variables and commands read whole in
// every language the program speaks: the wizard is opened as the user opens
// it (the program started, Download on the control panel), and its pages
// that name devices are looked at the size it opens at, at its least size
// and as the user widens it. No path or command is broken between lines,
// nothing is cut, and the text the user copies from a page gives each command
// on a line of its own, as it runs in a terminal.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <utility>

#include "languagerows.h"
#include "scriptedasker.h"
#include "textfits.h"
#include "vak.h"
#include "vakcontrolpanel.h"
#include "vakdownload.h"
#include "vakwidgetone.h"
#include "vakwidgettwo.h"
#include "vaktest.h"

namespace {

// A port set through the environment: page two names it with its device.
const char *const SetPort = "VAKMAR_COM3";
const QString SetDevice = QStringLiteral("/dev/ttyACM0");

// What a page names that must read whole: paths, variables, commands.
const QStringList &pageOneNames()
{
    static const QStringList names{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS*")};
    return names;
}

const QStringList &commands()
{
    static const QStringList names{QStringLiteral("VAKMAR_COM1=/dev/ttyUSB0 vakmar"),
                                   QStringLiteral("ls /dev/ttyS* /dev/ttyUSB*"),
                                   QStringLiteral("sudo usermod -aG dialout $USER")};
    return names;
}

const QStringList &pageTwoNames()
{
    static const QStringList names = QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1"),
                                                 QStringLiteral("/dev/ttyS(n-1)"), QStringLiteral("/dev/ttyUSB0"),
                                                 QStringLiteral("/dev/ttyUSB1"), QStringLiteral("VAKMAR_COMn"),
                                                 QStringLiteral("VAKMAR_COM1"), QStringLiteral("dialout"), SetDevice}
        + commands();
    return names;
}

// Characters that do not show but go along when the text is copied, and
// make a command fail in a terminal: no-break spaces, zero-width joiners and
// spaces, soft hyphens, the word joiner and the byte-order mark.
QString hiddenIn(const QString &text)
{
    static const QList<char16_t> hidden{0x00A0, 0x00AD, 0x2007, 0x200B, 0x200C, 0x200D, 0x2060, 0x202F, 0xFEFF};
    QString found;
    for (const QChar c : text)
        if (hidden.contains(c.unicode()))
            found += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return found;
}

// Each of `names` is shown in `view`, and each time on one laid-out line;
// what is not, one line each.
QStringList brokenNames(QTextBrowser *view, const QStringList &names)
{
    QStringList broken;
    QTextDocument *doc = view->document();
    for (const QString &name : names) {
        int shown = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (qsizetype at = block.text().indexOf(name); at >= 0; at = block.text().indexOf(name, at + 1)) {
                ++shown;
                const QTextLine first = layout->lineForTextPosition(int(at));
                const QTextLine last = layout->lineForTextPosition(int(at + name.size() - 1));
                if (!first.isValid() || !last.isValid() || first.lineNumber() != last.lineNumber())
                    broken << QStringLiteral("\"%1\" on lines %2 to %3 of \"%4\"")
                                  .arg(name)
                                  .arg(first.lineNumber())
                                  .arg(last.lineNumber())
                                  .arg(block.text());
            }
        }
        if (shown == 0)
            broken << QStringLiteral("\"%1\" not shown").arg(name);
    }
    return broken;
}

// The lines of `text` that hold any of `names`.
QStringList linesWith(const QString &text, const QStringList &names)
{
    QStringList found;
    for (const QString &line : text.split(u'\n'))
        if (std::any_of(names.begin(), names.end(), [&](const QString &n) { return line.contains(n); }))
            found << line;
    return found;
}

// The page's help text as the user copies it: the whole text selected with
// Ctrl+A and copied with Ctrl+C. Each name is in it; each of `lineOwners`
// (the commands) is a line of its own, with plain spaces, as it is typed in a
// terminal; no line that holds a name holds anything hidden, as copied or as
// shown (a name with something hidden inside is not found at all).
QStringList copyFaults(QTextBrowser *view, const QStringList &names, const QStringList &lineOwners)
{
    QStringList faults;
    QApplication::clipboard()->clear();
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split(u'\n');
    for (const QString &name : names)
        if (!copied.contains(name))
            faults << QStringLiteral("\"%1\" is not copied as it reads").arg(name);
    for (const QString &command : lineOwners)
        if (!lines.contains(command))
            faults << QStringLiteral("\"%1\" is not a line of its own in what is copied").arg(command);
    // Shown: the document's own characters, before copying turns any into
    // plain ones.
    QTextCursor all(view->document());
    all.select(QTextCursor::Document);
    QString shown = all.selection().toRawText();
    // Paragraphs, line breaks and the edges of tables, a line each.
    for (const QChar edge :
         {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0xFDD0), QChar(0xFDD1)})
        shown.replace(edge, u'\n');
    for (const auto &[how, text] : {std::pair{"copied", copied}, std::pair{"shown", shown}})
        for (const QString &line : linesWith(text, names))
            if (const QString hidden = hiddenIn(line); !hidden.isEmpty())
                faults << QStringLiteral("%1 with hidden characters (%2): \"%3\"")
                              .arg(QLatin1String(how), hidden.trimmed(), line);
    view->moveCursor(QTextCursor::Start);
    return faults;
}

// What is wrong with the page shown in the wizard `d` at its present size:
// texts cut or broken paths (the text-fit checker), names not on one line,
// and faults of the copied text; each line begins with `where`.
QStringList pageFaults(QDialog *d, QTextBrowser *view, const QStringList &names, const QStringList &lineOwners,
                       const QString &where)
{
    QStringList faults = VakTest::cutTexts(d);
    faults += brokenNames(view, names);
    faults += copyFaults(view, names, lineOwners);
    for (QString &f : faults)
        f.prepend(where + QStringLiteral(": "));
    return faults;
}

// The wizard widened by the user from its least width, step by step: the
// lines break elsewhere at each width, and a path must not break at any.
constexpr int WidenSteps = 24;
constexpr int WidenStep = 7;

// Looks at the page of `d` showing `view` at the size the wizard opened at,
// at its least size and as the user widens it from there, gathering what is
// wrong into `faults`.
void lookAtPage(VakDownload &d, QTextBrowser *view, const QStringList &names, const QStringList &commands,
                const QString &page, QStringList &faults)
{
    const QSize opening = d.size();
    const QSize least = d.minimumSize();
    faults += pageFaults(&d, view, names, commands, page + QStringLiteral(", opening size"));
    d.resize(least);
    faults += pageFaults(&d, view, names, commands, page + QStringLiteral(", least size"));
    for (int step = 1; step <= WidenSteps; ++step) {
        d.resize(least.width() + step * WidenStep, least.height());
        const QString where = page + QStringLiteral(", %1 px wide: ").arg(d.width());
        for (const QString &f : VakTest::cutTexts(&d) + brokenNames(view, names))
            faults << where + f;
    }
    d.resize(opening);
}

// Shows the wizard as running it shows it and walks its pages that name
// devices, gathering what is wrong into `faults`.
void walk(VakDownload &d, const QString &language, QSize &opening, QSize &least, QStringList &faults)
{
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    opening = d.size();
    least = d.minimumSize();
    // It speaks the language of the row.
    QCOMPARE(d.pageOne()->bttnContinue->text() == QLatin1String("Continue"), language == QLatin1String("en"));
    QCOMPARE(d.pageStack()->currentWidget(), d.pageOne());
    lookAtPage(d, d.pageOne()->textInstructions, pageOneNames(), {}, QStringLiteral("page one"), faults);
    // Enter goes on to page two.
    QTest::keyClick(&d, Qt::Key_Return);
    QCOMPARE(d.pageStack()->currentWidget(), d.pageTwo());
    lookAtPage(d, d.pageTwo()->textInstructions, pageTwoNames(), commands(), QStringLiteral("page two"), faults);
}

} // namespace

class TestDownloadPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { languages.start(); }
    void cleanupTestCase() { languages.end(); }
    void pathsReadWhole_data();
    void pathsReadWhole();

private:
    VakTest::LanguageRows languages;
};

void TestDownloadPaths::pathsReadWhole_data()
{
    // Units do not change the wizard: one row a language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("imperial");
    for (const QString &l : VakTest::LanguageRows::languages())
        QTest::newRow(qPrintable(l)) << l << false;
}

void TestDownloadPaths::pathsReadWhole()
{
    const QString language = languages.configure();
    QVERIFY(!language.isEmpty());
    qputenv(SetPort, SetDevice.toLatin1());
    const VakTest::AtScopeEnd unset([] { qunsetenv(SetPort); });

    QStringList faults;
    QSize opening, least;
    bool walked = false;
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    asker.dialog<VakControlPanel>([](VakControlPanel &p) {
             p.btnDownload->click();
             return p.result();
         })
        .dialog<VakDownload>([&](VakDownload &d) {
            walk(d, language, opening, least, faults);
            walked = true;
            d.reject();
            return d.result();
        })
        .dialog<VakControlPanel>([](VakControlPanel &p) {
            p.bttnCancel->click();
            return p.result();
        });
    Vak vak;
    vak.run(qApp, {QStringLiteral("vakmar")});
    QVERIFY(walked);
    QCOMPARE(asker.pending(), 0);
    QVERIFY2(asker.messages.isEmpty(), qPrintable(asker.messages.join(u'\n')));
    // The wizard opens at least as large as its least size; the user can
    // make it no smaller.
    QVERIFY(opening.width() >= least.width() && opening.height() >= least.height());
    // Each fault in full (a failure's message is cut short).
    for (const QString &f : std::as_const(faults))
        qWarning("%s", qPrintable(f));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2 faults; opening %3 x %4, least %5 x %6")
                                              .arg(language)
                                              .arg(faults.size())
                                              .arg(opening.width())
                                              .arg(opening.height())
                                              .arg(least.width())
                                              .arg(least.height())));
}

QTEST_MAIN(TestDownloadPaths)
#include "tst_downloadpaths.moc"
