/*
 * Runs Qt Test cases for a text layer's tree row, its properties dialog and its note dialog. init
 * gives every test function a fresh working directory and cleanup drops it. Row tests put a
 * TextLayerItem in a throwaway QTreeWidget and script the next modal dialog through VakTest before
 * making the call that opens it. They then check the row text, the document title, the hidden flag
 * and the signals counted by spies. The note-dialog tests drive TextDataView directly: units,
 * chooser cancel and accept, the preview tab, the stored note html, and the warnings the stub
 * forms log.
 */
#include "scriptedasker.h"
#include "spinlength.h"
#include "textdataview.h"
#include "textlayeritem.h"
#include "vaktest.h"
#include "vaktextprops.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

// A toolbox stand-in with the relays other layers feed: the text layer feeds none.
class FakeToolbox : public QObject {
    Q_OBJECT
signals:
    // Spied after initConnections; an emission of either signal fails noSignalReachesToolbox.
    void updateTopo();
    void updatePlan();
};

class TstTextLayerItem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newEntry();
    void noSignalReachesToolbox();
    void propertiesHideAndRename();
    void propertiesCancelled();
    void noteDialogUnits_data();
    void noteDialogUnits();
    void choosersCancelledKeepValues();
    void previewOnlyOnItsPage();
    void untouchedNoteKeepsColourInHtml();
    void formStubsLog();

private:
    // Rebuilt by init before each test function and released by cleanup; noteDialogUnits writes
    // its configuration into it.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstTextLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    // A directory that could not be made fails the test function before its body runs.
    QVERIFY(m_dir->isValid());
}

void TstTextLayerItem::cleanup()
{
    m_dir.reset();
}

void TstTextLayerItem::newEntry()
{
    QTreeWidget list;
    // The item becomes the tree's first top-level row, so the tree's destructor deletes it when
    // list leaves scope.
    auto *item = new TextLayerItem(&list);
    // The row label and the document title start out different, Text Feature against Text, until
    // setTitle sets both.
    QCOMPARE(item->text(0), QStringLiteral("Text Feature"));
    QCOMPARE(item->getTitle(), QStringLiteral("Text"));
    QCOMPARE(item->getType(), 2);
    QVERIFY(item->isVisible());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->VakDoc::isHidden());
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QPixmap>().isNull());
    item->setTitle("Renamed");
    QCOMPARE(item->text(0), QStringLiteral("Renamed"));
    // Qualified so that it reaches the document's hidden flag, which isVisible reads, and not
    // QTreeWidgetItem::setHidden, which hides the row.
    item->VakDoc::setHidden(true);
    QVERIFY(!item->isVisible());
    QVERIFY(dynamic_cast<VakInterface *>(list.topLevelItem(0)));
}

void TstTextLayerItem::noSignalReachesToolbox()
{
    QTreeWidget list;
    auto *item = new TextLayerItem(&list);
    FakeToolbox toolbox;
    // Connected before the spies are made and before addItem runs, so any relay the item wired up
    // would be counted.
    item->initConnections(&toolbox);
    QSignalSpy topo(&toolbox, &FakeToolbox::updateTopo);
    QSignalSpy plan(&toolbox, &FakeToolbox::updatePlan);
    // Arranged before addItem so that the dialog that call opens is accepted without user input.
    VakTest::acceptNextDialog();
    QVERIFY(item->addItem());
    // The sum is zero only when neither relay fired.
    QCOMPARE(topo.count() + plan.count(), 0);
}

void TstTextLayerItem::propertiesHideAndRename()
{
    QTreeWidget list;
    auto *item = new TextLayerItem(&list);
    QSignalSpy title(item, &TextDoc::titleChanged);
    QSignalSpy vis(item, &TextDoc::visibilityChanged);
    // The script runs on the open dialog before it is accepted: it first checks what the dialog
    // offers, then changes both fields.
    VakTest::acceptNextDialog([&list](QDialog *d) {
        auto *dlg = qobject_cast<VakTextProps *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        // The dialog's parent is the tree widget the row lives in.
        QCOMPARE(dlg->parentWidget(), &list);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Text Properties"));
        // The dialog offers the document title, not the row's name.
        QCOMPARE(dlg->getLayerName(), QStringLiteral("Text"));
        QVERIFY(dlg->getVisible());
        dlg->setLayerName("Site notes");
        dlg->setLayerVisible(false);
    });
    QVERIFY(item->editProperties());
    QCOMPARE(item->text(0), QStringLiteral("Site notes"));
    QCOMPARE(item->getTitle(), QStringLiteral("Site notes"));
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->isVisible());
    // One accepted edit that changed both fields gives exactly one signal of each kind.
    QCOMPARE(title.count(), 1);
    QCOMPARE(vis.count(), 1);
}

void TstTextLayerItem::propertiesCancelled()
{
    QTreeWidget list;
    auto *item = new TextLayerItem(&list);
    // This hook gets a plain QWidget and rejects the dialog itself, so editProperties reports
    // false and neither edit is applied.
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<VakTextProps *>(w);
        QVERIFY(dlg);
        dlg->setLayerName("Other");
        dlg->setLayerVisible(false);
        dlg->reject();
    });
    QVERIFY(!item->editProperties());
    QCOMPARE(item->text(0), QStringLiteral("Text Feature"));
    QCOMPARE(item->getTitle(), QStringLiteral("Text"));
    QVERIFY(!item->VakDoc::isHidden());
}

void TstTextLayerItem::noteDialogUnits_data()
{
    // The expected units() of every spin box for each measuring system; the value itself is not
    // interpreted here.
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("units");
    QTest::newRow("metric") << false << 3;
    QTest::newRow("imperial") << true << 2;
}

void TstTextLayerItem::noteDialogUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, units);
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    // Written before TextDataView is built, so its spin boxes already show the configured units
    // when checked.
    QVERIFY(m_dir->setConfig(o));
    TextDataView dlg;
    for (auto *spin : {dlg.spinAway, dlg.spinLateral, dlg.spinElevation}) {
        QCOMPARE(spin->units(), units);
        QCOMPARE(spin->value(), 0);
    }
    // The stored value goes in and comes out unchanged in both systems; only the displayed text
    // differs, and it holds a foot mark only in imperial.
    dlg.setAway(3048);
    QCOMPARE(dlg.getAway(), 3048);
    QCOMPARE(dlg.spinAway->text().contains('\''), imperial);
}

void TstTextLayerItem::choosersCancelledKeepValues()
{
    TextDataView dlg;
    QColor start(1, 2, 3);
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    dlg.setTextColor(start);
    dlg.setTextFont(font);
    QColor offered;
    int offeredSize = 0;
    {
        // Each asker lives in its own block so it is gone before the checks; the colour handler
        // and then the font handler are registered in the same order as the two clicks.
        VakTest::ScriptedAsker asker;
        asker.dialog<QColorDialog>([&](QColorDialog &d) {
                 offered = d.currentColor();
                 // QCOMPARE returns from the function it sits in on failure, so it is wrapped in a
                 // lambda returning void, and the handler can still return the dialog result.
                 [&] { QCOMPARE(d.parentWidget(), &dlg); }();
                 d.setCurrentColor(QColor(9, 9, 9));
                 d.reject();    // cancelled
                 // After reject() this is QDialog::Rejected, the answer the chooser sees.
                 return d.result();
             })
            .dialog<QFontDialog>([&](QFontDialog &d) {
                offeredSize = d.currentFont().pointSize();
                [&] { QCOMPARE(d.parentWidget(), &dlg); }();
                QFont f = d.currentFont();
                f.setPointSize(30);    // changed in the dialog, then cancelled
                d.setCurrentFont(f);
                d.reject();
                return d.result();
            });
        dlg.bttnColor->click();
        dlg.btnFontChange->click();
    }
    // Both choosers opened on the dialog's own colour and point size, and cancelling threw away
    // the 9,9,9 colour and the 30 pt edit.
    QCOMPARE(offered, start);
    QCOMPARE(offeredSize, 11);
    QCOMPARE(dlg.getTextColor(), start);
    QCOMPARE(dlg.getTextFont().pointSize(), 11);
    // Confirmed choices are taken.
    {
        VakTest::ScriptedAsker asker;
        asker.dialog<QColorDialog>([](QColorDialog &d) {
                 d.setCurrentColor(QColor(200, 0, 0));
                 d.accept();
                 return d.result();
             })
            .dialog<QFontDialog>([](QFontDialog &d) {
                QFont f = d.currentFont();
                f.setPointSize(20);
                d.setCurrentFont(f);
                d.accept();
                return d.result();
            });
        dlg.bttnColor->click();
        dlg.btnFontChange->click();
    }
    QCOMPARE(dlg.getTextColor(), QColor(200, 0, 0));
    QCOMPARE(dlg.getTextFont().pointSize(), 20);
}

void TstTextLayerItem::previewOnlyOnItsPage()
{
    TextDataView dlg;
    QColor c(0, 128, 0);
    QFont font(QStringLiteral("DejaVu Serif"), 17);
    dlg.setTextColor(c);
    dlg.setTextFont(font);
    // The note holds markup and a newline so the preview must render both.
    dlg.setTextNote("<b>Hello</b>\nworld");
    // The outer tabs alone do not refresh the preview.
    dlg.TabWidget6->setCurrentWidget(dlg.tabNotes);
    QVERIFY(dlg.sampleView->toPlainText().isEmpty());
    // Only the inner preview tab fills the view: the bold tag is rendered, not shown as text, and
    // each line ends in a space before its newline.
    dlg.tabCaption->setCurrentWidget(dlg.tabPreview);
    QCOMPARE(dlg.sampleView->toPlainText(), QStringLiteral("Hello \nworld \n"));
    QCOMPARE(dlg.sampleView->font().pointSize(), 17);
    QCOMPARE(dlg.sampleView->font().family(), QStringLiteral("DejaVu Serif"));
    // #008000 is the html form of QColor(0,128,0), and font-weight:700 comes from the bold tag.
    QVERIFY(dlg.sampleView->toHtml().contains("#008000"));
    QVERIFY(dlg.sampleView->toHtml().contains("font-weight:700"));
}

void TstTextLayerItem::untouchedNoteKeepsColourInHtml()
{
    // A bare TextDoc with no tree row; addItem opens TextDataView, scripted here to type a
    // two-line note.
    TextDoc doc;
    VakTest::acceptNextDialog([](QDialog *d) {
        // static_cast relies on the next dialog being a TextDataView; the qobject_cast on
        // reopening checks this.
        static_cast<TextDataView *>(d)->setTextNote("a\nb");
    });
    QVERIFY(doc.addItem());
    // Reopened and confirmed without a change.
    VakTest::acceptNextDialog([](QDialog *d) {
        auto *dlg = qobject_cast<TextDataView *>(d);
        QCOMPARE(dlg->getTextNote(), QStringLiteral("a\nb"));
        // The colour the dialog offers when the note was made without picking one, read back
        // unchanged.
        QCOMPARE(dlg->getTextColor(), QColor(0x46, 0x82, 0xb4));
    });
    QVERIFY(doc.editItem());
    // The stored html wraps each line in nobr, then a space and br, all inside one font tag with
    // that colour as #4682b4.
    QCOMPARE(doc.note(0).getHtml(),
             QStringLiteral("<font color=#4682b4><nobr>a</nobr> <br><nobr>b</nobr> <br></font>"));
}

void TstTextLayerItem::formStubsLog()
{
    TextEdit form;
    // The expected message must be registered before the action that logs it; a registered message
    // that never comes fails the test.
    QTest::ignoreMessage(QtWarningMsg, "TextEdit::updateValues(QWidget*): Not implemented yet!");
    form.tabCaption->setCurrentWidget(form.tabPreview);
    QTest::ignoreMessage(QtWarningMsg, "TextEdit::chooseColor(): Not implemented yet!");
    form.bttnColor->click();
    // The properties form's defaults: the name New Note, visible checked, and OK as the default
    // button of both forms.
    TextProps props;
    QCOMPARE(props.editName->text(), QStringLiteral("New Note"));
    QVERIFY(props.chkVisible->isChecked());
    QVERIFY(props.buttonOk->isDefault());
    QVERIFY(form.buttonOk->isDefault());
}

QTEST_MAIN(TstTextLayerItem)
#include "tst_textlayeritem.moc"
