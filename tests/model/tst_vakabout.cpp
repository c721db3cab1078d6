/*
 * Qt Test cases for the About dialog: its form and OK button, the HTML text built by
 * VakPreferences, and showAbout opening it. The text must be the same before any settings are
 * loaded and after a file with other options has been read. Dialogs are answered through a VakTest
 * hook queued before showAbout runs.
 */
#include <QLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "vakabout.h"
#include "vakpreferences.h"
#include "vaktest.h"

class TestVakAbout : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void text();
    void showAbout();
};

void TestVakAbout::form()
{
    VakAbout a;
    QCOMPARE(a.objectName(), QStringLiteral("About"));
    QCOMPARE(a.size(), QSize(595, 240));
    QCOMPARE(a.minimumSize(), QSize(320, 240));
    QCOMPARE(a.windowTitle(), QStringLiteral("About Vakmar"));
    QVERIFY(a.isSizeGripEnabled());
    QCOMPARE(a.buttonOk->text(), QStringLiteral("&OK"));
    QVERIFY(a.buttonOk->isDefault());
    a.show();
    // The layout only places widgets once the dialog is shown, so the message must sit left of the
    // OK button afterwards.
    QVERIFY(a.aboutMsg->geometry().right() < a.buttonOk->geometry().left());
    a.buttonOk->click();
    QCOMPARE(a.result(), int(QDialog::Accepted));
}

// The title and the version row, nothing else; also after a file of other
// settings has been read.
void TestVakAbout::text()
{
    const QString expected = QStringLiteral("<H1>Vakmar</H1>\n"
                                            "<table width=100%>\n"
                                            "<tr><td>Version:</td><th>3.8.1</th></tr>\n"
                                            "<tr><td>&nbsp;</td></tr>\n"
                                            "</table>\n");
    // Default-constructed preferences, before load has read anything.
    QCOMPARE(VakPreferences().aboutText(), expected);
    VakTest::ConfigOptions o;
    o.imperial = true;
    o.decimals = 4;
    // The working directory is written with imperial units and 4 decimals; loading these must not
    // alter the about text.
    VakTest::WorkDir dir(o);
    VakPreferences prefs;
    prefs.load();
    QCOMPARE(prefs.aboutText(), expected);
}

void TestVakAbout::showAbout()
{
    VakTest::WorkDir dir;
    VakPreferences prefs;
    prefs.load();
    QString shown;
    bool isAbout = false, modal = false, parentless = false;
    // Captures by reference, so the results are read after showAbout returns; toPlainText drops
    // the HTML, which is why the text starts with the bare title.
    VakTest::acceptNextDialog([&](QDialog *d) {
        isAbout = qobject_cast<VakAbout *>(d) != nullptr;
        modal = d->isModal();
        parentless = d->parentWidget() == nullptr;
        if (auto *msg = d->findChild<QTextBrowser *>(QStringLiteral("aboutMsg")))
            shown = msg->toPlainText();
    });
    prefs.showAbout();
    QVERIFY(isAbout);
    QVERIFY(modal);
    QVERIFY(parentless);
    QVERIFY2(shown.startsWith(QStringLiteral("Vakmar")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Version:")) && shown.contains(QStringLiteral("3.8.1")),
             qPrintable(shown));
}

QTEST_MAIN(TestVakAbout)
#include "tst_vakabout.moc"
