// Every dialog and wizard of the program shows each of its texts whole, on
// every page, in every language the program speaks, in metric and in feet
// and inches: labels, buttons, list items, tabs, and each box with the
// widest value it takes and its unit.

#include <QApplication>
#include <QtTest>

#include <functional>

#include "dlgprint.h"
#include "languagerows.h"
#include "programdialogs.h"
#include "textfits.h"
#include "vak.h"
#include "vaklayerkinds.h"
#include "vaktest.h"

namespace {

using Window = VakTest::ProgramWindow;

// The dialogs as the program builds them; each reads the units from vak.cfg.
// (The report window and the page preview show pictures and are left out.)
const QList<Window> &windows()
{
    static const QList<Window> all = QList<Window>{
        {"print", [] { return new dlgPrint(nullptr, QStringLiteral("Vakmar")); }},
    } + VakTest::programDialogs("dialog");
    return all;
}

} // namespace

class TestTextFitsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { languages.start(); }
    void cleanupTestCase() { languages.end(); }
    void everyDialog_data() { VakTest::LanguageRows::addRows(); }
    void everyDialog();

private:
    VakTest::LanguageRows languages;
};

void TestTextFitsDialogs::everyDialog()
{
    const QString language = languages.configure();
    QVERIFY(!language.isEmpty());
    // The language, its catalogues (the program's and the toolkit's) and the
    // font, as the program starts.
    Vak vak;
    vak.init(qApp);
    QStringList cuts;
    for (const Window &w : windows()) {
        std::unique_ptr<QWidget> window(w.make());
        QVERIFY(window);
        for (const QString &c : VakTest::cutTextsOnEveryPage(window.get()))
            cuts << QString::fromLatin1(w.name) + QStringLiteral(": ") + c;
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(language + u'\n' + cuts.join(u'\n')));
}

QTEST_MAIN(TestTextFitsDialogs)
#include "tst_textfitsdialogs.moc"
