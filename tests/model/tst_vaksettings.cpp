/*
 * Checks the settings dialogs. Settings, UnitsSettings and PageSetup are compared, widget by
 * widget, with the trees expected by checkForm. VakSettings and VakUnitSettings are driven through
 * their setters and getters for language, date and time order, precision, units and font. Before
 * each call that runs a modal dialog, a handler is armed with onNextModal or acceptNextDialog, so
 * the dialog is answered from the event loop and the test never blocks. Each *_data slot supplies
 * the rows that the slot of the same name fetches.
 */
#include "pagesetup.h"
#include "settings.h"
#include "unitssettings.h"
#include "vaksettings.h"
#include "vaktest.h"
#include "vakunitsettings.h"

#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace VakTest;

namespace {

// Collects the texts of all entries in order, so a combo box can be compared with one QStringList;
// it gives an empty list for an empty box.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

// Runs the dialog modally and clicks one of its buttons from the event loop.
int clickAndRun(QDialog &d, QPushButton *button)
{
    // The handler must be armed before exec, because exec does not return until the dialog is
    // closed.
    VakTest::onNextModal([button](QWidget *) { button->click(); });
    return d.exec();
}

} // namespace

class TstVakSettings : public QObject {
    Q_OBJECT
private slots:
    void settingsForm();
    void settingsButtons();
    void settingsStub();
    void unitsForm();
    void pageSetupForm();

    void language_data();
    void language();
    void languageNames();
    void orders_data();
    void orders();
    void precisionRanges_data();
    void precisionRanges();
    void fontStartsAsDefault();
    void changeFontAccepted();
    void changeFontCancelled();
    void changeButtonOpensFontDialog();
};

void TstVakSettings::settingsForm()
{
    Settings s;
    // Each path lists object names from the dialog down, and an empty path stands for the dialog
    // itself.
    checkForm(&s, {
        {"", "objectName", "Settings"},
        {"", "windowTitle", "Settings"},
        {"", "size", QSize(312, 233)},
        {"tabSettings", "tabs", QStringList({"Language", "Units", "Date / Time"})},
        {"tabSettings/pageLanguage/Frame4/labelLanguage", "text", "Language"},
        {"tabSettings/pageLanguage/Frame4/comboLanguage", "whatsThis", "Select a Language here!"},
        {"tabSettings/pageLanguage/Frame3/labelFont", "text", "Font"},
        {"tabSettings/pageLanguage/Frame3/labelFontValue", "objectName", "labelFontValue"},
        {"tabSettings/pageLanguage/Frame3/btnFontChange", "text", "Change"},
        {"tabSettings/pageUnits/Frame5/UnitLabel", "text", "Length Units"},
        {"tabSettings/pageUnits/Frame5/cmboLength", "items", QStringList({"Metric", "US Foot"})},
        {"tabSettings/pageUnits/Frame6/TextLabel1", "text", "Precision"},
        {"tabSettings/pageUnits/Frame6/spinPrecision", "minimum", 0},
        {"tabSettings/pageUnits/Frame6/spinPrecision", "maximum", 99},
        {"tabSettings/pageUnits/Frame6/spinPrecision", "value", 2},
        {"tabSettings/tab/Frame8/TextLabel2_3", "text", "Date Format"},
        {"tabSettings/tab/Frame8/cmboDate1", "items", QStringList({"Day", "Month", "Year"})},
        {"tabSettings/tab/Frame8/cmboDate2", "items", QStringList({"Day", "Month", "Year"})},
        {"tabSettings/tab/Frame8/cmboDate3", "items", QStringList({"Day", "Month", "Year"})},
        {"tabSettings/tab/Frame7/TextLabel2_2_2", "text", "Time Format"},
        {"tabSettings/tab/Frame7/cmboTime1", "items", QStringList({"Hours", "Minutes", "Seconds"})},
        {"tabSettings/tab/Frame7/cmboTime2", "items", QStringList({"Hours", "Minutes", "Seconds"})},
        {"tabSettings/tab/Frame7/cmboTime3", "items", QStringList({"Hours", "Minutes", "Seconds"})},
        {"buttonOk", "text", "OK"},
        {"buttonOk", "default", true},
        {"buttonCancel", "text", "Cancel"},
    });
}

void TstVakSettings::settingsButtons()
{
    // The last two arguments are checked right below: the object name, and true for a modal
    // dialog.
    Settings s(nullptr, "named", true);
    QCOMPARE(s.objectName(), QStringLiteral("named"));
    QVERIFY(s.isModal());
    // The same dialog is run twice; the first run must end with Accepted so that the second run
    // can show that Cancel gives Rejected.
    QCOMPARE(clickAndRun(s, s.buttonOk), int(QDialog::Accepted));
    QCOMPARE(clickAndRun(s, s.buttonCancel), int(QDialog::Rejected));

    UnitsSettings u;
    QCOMPARE(clickAndRun(u, u.buttonOk), int(QDialog::Accepted));
    QCOMPARE(clickAndRun(u, u.buttonCancel), int(QDialog::Rejected));

    PageSetup p;
    QCOMPARE(clickAndRun(p, p.buttonOk), int(QDialog::Accepted));
    QCOMPARE(clickAndRun(p, p.buttonCancel), int(QDialog::Rejected));
}

void TstVakSettings::settingsStub()
{
    Settings s;
    // ignoreMessage keeps the expected warning out of the output, and the test fails if the click
    // does not print it; no modal handler is needed because this changeFont only warns.
    QTest::ignoreMessage(QtWarningMsg, "Settings::changeFont(): Not implemented yet!");
    s.btnFontChange->click();
}

void TstVakSettings::unitsForm()
{
    UnitsSettings u;
    checkForm(&u, {
        {"", "objectName", "UnitsSettings"},
        {"", "windowTitle", "Length Units"},
        {"", "size", QSize(197, 187)},
        {"Frame4", "frameShape", int(QFrame::Box)},
        {"Frame4", "frameShadow", int(QFrame::Sunken)},
        {"Frame4/lblLength", "text", "Length Units"},
        {"Frame4/cmboLength", "items", QStringList({"Metric", "US Feet"})},
        {"Frame5", "frameShape", int(QFrame::Box)},
        {"Frame5", "frameShadow", int(QFrame::Sunken)},
        {"Frame5/TextLabel1", "text", "Precision"},
        {"Frame5/spinPrecision", "minimum", 0},
        {"Frame5/spinPrecision", "maximum", 6},
        {"Frame5/spinPrecision", "value", 2},
        {"Frame5/spinPrecision", "minimumSize", QSize(64, 16)},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "default", true},
        {"buttonCancel", "text", "&Cancel"},
    });
}

void TstVakSettings::pageSetupForm()
{
    PageSetup p;
    checkForm(&p, {
        {"", "objectName", "PageSetup"},
        {"", "windowTitle", "Page Setup"},
        {"", "size", QSize(296, 187)},
        {"RadioGroup", "title", "Orientation"},
        {"RadioGroup/RadioButton1", "text", "Landscape"},
        {"RadioGroup/RadioButton2", "text", "Portrait"},
        {"GroupBox3", "title", "Page Size"},
        {"GroupBox3/ComboBox3", "items", QStringList()},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "default", true},
        {"buttonCancel", "text", "&Cancel"},
    });
    // The orientations exclude each other.
    p.RadioButton2->setChecked(true);
    // The two radio buttons share one parent, so Qt's auto-exclusive radio buttons uncheck the
    // other one.
    QVERIFY(!p.RadioButton1->isChecked());
    p.RadioButton1->setChecked(true);
    QVERIFY(!p.RadioButton2->isChecked());
}

void TstVakSettings::language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("back");
    // The code maps to an index in the language combo and back; the code read back must match the
    // one that was set.
    QTest::newRow("de") << "de" << 0 << "de";
    QTest::newRow("en") << "en" << 1 << "en";
    QTest::newRow("es") << "es" << 2 << "es";
    QTest::newRow("fr") << "fr" << 3 << "fr";
    QTest::newRow("it") << "it" << 4 << "it";
    QTest::newRow("zh") << "zh" << 5 << "zh";
    QTest::newRow("ru") << "ru" << 6 << "ru";
    // Codes without an entry fall back to English at index 1 and read back as en.
    QTest::newRow("pt is English") << "pt" << 1 << "en";
    QTest::newRow("empty is English") << "" << 1 << "en";
    // Matching is case sensitive, so DE is not German.
    QTest::newRow("case matters") << "DE" << 1 << "en";
}

void TstVakSettings::language()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QFETCH(QString, back);
    VakSettings s;
    // The combo starts away from the expected index, so a setLanguage that changed nothing could
    // not pass: for index 0 it starts at 6, otherwise at 0.
    s.comboLanguage->setCurrentIndex(index == 0 ? 6 : 0);
    s.setLanguage(code);
    QCOMPARE(s.comboLanguage->currentIndex(), index);
    // A sentinel value, so the test fails unless getLanguage writes its output argument.
    QString got = QStringLiteral("unset");
    s.getLanguage(got);
    QCOMPARE(got, back);
}

void TstVakSettings::languageNames()
{
    VakSettings s;
    QCOMPARE(items(s.comboLanguage),
             QStringList({"German", "English", "Spanish", "French", "Italian", "Chinese", "Russian"}));
    // Index 5 is Chinese in the list above, and it must read back as zh, the same as the zh row in
    // language_data.
    s.comboLanguage->setCurrentIndex(5);
    QString code;
    s.getLanguage(code);
    QCOMPARE(code, QStringLiteral("zh"));
}

void TstVakSettings::orders_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::newRow("0 1 2") << 0 << 1 << 2;
    QTest::newRow("2 1 0") << 2 << 1 << 0;
    // Repeated indices are kept as given, not rejected or reordered.
    QTest::newRow("1 1 1") << 1 << 1 << 1;
}

void TstVakSettings::orders()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    VakSettings s;
    s.setTimeOrder(a, b, c);
    // The date order is the time order reversed, so that crossed wiring between the two sets of
    // combos would show.
    s.setDateOrder(c, b, a);
    QCOMPARE(s.cmboTime1->currentIndex(), a);
    QCOMPARE(s.cmboTime2->currentIndex(), b);
    QCOMPARE(s.cmboTime3->currentIndex(), c);
    QCOMPARE(s.cmboDate1->currentIndex(), c);
    QCOMPARE(s.cmboDate3->currentIndex(), a);
    // All three start at -1 and are reused for both getters, so each getter must overwrite every
    // one of them.
    int x = -1, y = -1, z = -1;
    s.getTimeOrder(x, y, z);
    QCOMPARE(QList<int>({x, y, z}), QList<int>({a, b, c}));
    s.getDateOrder(x, y, z);
    QCOMPARE(QList<int>({x, y, z}), QList<int>({c, b, a}));
}

void TstVakSettings::precisionRanges_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("units");
    QTest::newRow("3") << 3 << 3 << 3;
    QTest::newRow("6") << 6 << 6 << 6;
    // VakSettings clamps to 0..99 and VakUnitSettings clamps to 0..6: 7 gives 7 and 6, 100 gives
    // 99 and 6.
    QTest::newRow("7") << 7 << 7 << 6;
    QTest::newRow("99") << 99 << 99 << 6;
    QTest::newRow("100") << 100 << 99 << 6;
    // Below the range, both clamp up to 0.
    QTest::newRow("-1") << -1 << 0 << 0;
}

void TstVakSettings::precisionRanges()
{
    QFETCH(int, set);
    QFETCH(int, settings);
    QFETCH(int, units);
    VakSettings s;
    s.setPrecision(set);
    QCOMPARE(s.getPrecision(), settings);
    VakUnitSettings u;
    u.setPrecision(set);
    QCOMPARE(u.getPrecision(), units);
    // Typed text beyond the range is not taken either.
    u.spinPrecision->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(u.spinPrecision, QStringLiteral("9"));
    // interpretText makes the spin box parse the typed 9 at once, instead of on focus loss; 9 is
    // above the maximum of 6.
    u.spinPrecision->interpretText();
    // Only the bound is checked, because the spin box may keep its previous value rather than take
    // any typed one.
    QVERIFY(u.getPrecision() <= 6);

    // 0 and 1 are the two length-unit entries, and each must be set and read back in both dialogs.
    for (int units : {0, 1}) {
        s.setUnits(units);
        QCOMPARE(s.getUnits(), units);
        u.setUnits(units);
        QCOMPARE(u.getUnits(), units);
        QCOMPARE(u.cmboLength->currentIndex(), units);
    }
}

void TstVakSettings::fontStartsAsDefault()
{
    VakSettings s;
    // Before any font is set, the dialog holds a default QFont and its label shows that font's
    // family.
    QCOMPARE(s.getFont(), QFont());
    QCOMPARE(s.labelFontValue->text(), QFont().family());
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(14);
    // The label shows the family alone, so the point size of 14 appears only in getFont.
    s.setSelectedFont(f);
    QCOMPARE(s.getFont(), f);
    QCOMPARE(s.labelFontValue->text(), QStringLiteral("DejaVu Serif"));
}

void TstVakSettings::changeFontAccepted()
{
    VakSettings s;
    QFont start(QStringLiteral("DejaVu Serif"));
    start.setPointSize(13);
    s.setSelectedFont(start);
    QFont seen;
    QFont pick(QStringLiteral("DejaVu Sans Mono"));
    pick.setPointSize(11);
    // The handler runs on the open QFontDialog, records the font it starts with, and picks another
    // font before the helper accepts the dialog.
    acceptNextDialog([&](QDialog *d) {
        auto *fd = qobject_cast<QFontDialog *>(d);
        // On failure, QVERIFY returns from the lambda only; the failure is still recorded for this
        // test.
        QVERIFY(fd);
        seen = fd->currentFont();
        fd->setCurrentFont(pick);
    });
    s.changeFont();
    // The chooser starts from the dialog's font.
    QCOMPARE(seen.family(), QStringLiteral("DejaVu Serif"));
    // Both the family and the point size of the picked font must be taken over.
    QCOMPARE(s.getFont().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(s.getFont().pointSize(), 11);
    QCOMPARE(s.labelFontValue->text(), QStringLiteral("DejaVu Sans Mono"));
}

void TstVakSettings::changeFontCancelled()
{
    VakSettings s;
    QFont start(QStringLiteral("DejaVu Serif"));
    s.setSelectedFont(start);
    onNextModal([](QWidget *w) {
        auto *fd = qobject_cast<QFontDialog *>(w);
        QVERIFY(fd);
        // The handler changes the font and then rejects the dialog, so changeFont must discard the
        // choice rather than read it from the dialog.
        fd->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono")));
        fd->reject();
    });
    s.changeFont();
    QCOMPARE(s.getFont(), start);
    QCOMPARE(s.labelFontValue->text(), QStringLiteral("DejaVu Serif"));
}

void TstVakSettings::changeButtonOpensFontDialog()
{
    VakSettings s;
    bool opened = false;
    onNextModal([&](QWidget *w) {
        opened = qobject_cast<QFontDialog *>(w) != nullptr;
        // Any dialog is rejected, even if it is not a font dialog, so that the click always
        // returns and the check below does the failing.
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    });
    // The click reaches changeFont through the button's signal, which shows the connection is
    // made.
    s.btnFontChange->click();
    QVERIFY(opened);
}

QTEST_MAIN(TstVakSettings)
#include "tst_vaksettings.moc"
