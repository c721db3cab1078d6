/*
 * Tests ImageLayerItem, the tree-list entry that wraps a picture layer, together with its dialogs.
 * These are the VakImageProps properties dialog and the ImageDataView picture dialog with its file
 * chooser, preview and length spins. The ImageEdit and ImageProps forms are covered too; their
 * unimplemented slots only log warnings. Dialogs are answered through VakTest helpers that act on
 * the next modal dialog, and file choices are scripted with ScriptedAsker, whose answers are used
 * in the order they were queued.
 */
#include "imagedataview.h"
#include "imagelayeritem.h"
#include "scriptedasker.h"
#include "spinlength.h"
#include "vakimageprops.h"
#include "vaktest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// A toolbox stand-in with the relays other layers feed: the picture layer feeds none.
class FakeToolbox : public QObject {
    Q_OBJECT
signals:
    // initConnections is given an object with these signals; newEntry checks that no updateTopo
    // arrives when the title and visibility change.
    void updateTopo();
    void updatePlan();
};

class TstImageLayerItem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newEntry();
    void confirmingPropertiesShowsNewLayer();
    void propertiesCancelled();
    void fileChooser();
    void previewLoadsEachTime();
    void dialogUnits_data();
    void dialogUnits();
    void formStubsLog();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstImageLayerItem::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstImageLayerItem::cleanup()
{
    m_dir.reset();
}

void TstImageLayerItem::newEntry()
{
    QTreeWidget list;
    auto *item = new ImageLayerItem(&list);
    QCOMPARE(item->text(0), QStringLiteral("Image Feature"));
    QCOMPARE(item->getTitle(), QStringLiteral("Image"));
    QCOMPARE(item->getType(), 4);
    // The mark is on although the document starts hidden.
    QVERIFY(item->isVisible());
    // The qualified call reads the document's hidden flag, which differs from the item's isVisible
    // mark at this point.
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->isConnected());
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QPixmap>().isNull());
    FakeToolbox toolbox;
    // Connections are made before the spy, so a relayed updateTopo would be counted.
    item->initConnections(&toolbox);
    QSignalSpy topo(&toolbox, &FakeToolbox::updateTopo);
    item->setTitle("Photos");
    QCOMPARE(item->text(0), QStringLiteral("Photos"));
    // After the first change of the document's flag, the mark follows it in both directions.
    item->VakDoc::setHidden(false);
    QVERIFY(item->isVisible());
    item->VakDoc::setHidden(true);
    QVERIFY(!item->isVisible());
    QCOMPARE(topo.count(), 0);
}

void TstImageLayerItem::confirmingPropertiesShowsNewLayer()
{
    QTreeWidget list;
    auto *item = new ImageLayerItem(&list);
    QSignalSpy vis(item, &ImageDoc::visibilityChanged);
    VakTest::acceptNextDialog([&list](QDialog *d) {
        auto *dlg = qobject_cast<VakImageProps *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        // The dialog is parented to the list holding the item and starts with visibility ticked
        // even though the new layer is hidden.
        QCOMPARE(dlg->parentWidget(), &list);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Image Properties"));
        QCOMPARE(dlg->getLayerName(), QStringLiteral("Image"));
        QVERIFY(dlg->getVisible());
        dlg->setLayerName("Photos");
    });
    // Accepting applies name and visibility: the document is shown, item text and title both
    // become "Photos", and visibilityChanged fires once.
    QVERIFY(item->editProperties());
    QVERIFY(!item->VakDoc::isHidden());
    QVERIFY(item->isVisible());
    QCOMPARE(item->text(0), QStringLiteral("Photos"));
    QCOMPARE(item->getTitle(), QStringLiteral("Photos"));
    QCOMPARE(vis.count(), 1);
    // Unticking hides it again.
    VakTest::acceptNextDialog([](QDialog *d) { static_cast<VakImageProps *>(d)->setLayerVisible(false); });
    QVERIFY(item->editProperties());
    QVERIFY(item->VakDoc::isHidden());
    QVERIFY(!item->isVisible());
}

void TstImageLayerItem::propertiesCancelled()
{
    QTreeWidget list;
    auto *item = new ImageLayerItem(&list);
    // The name is edited before the dialog is rejected, so editProperties must discard edits made
    // before a cancel.
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<VakImageProps *>(w);
        QVERIFY(dlg);
        dlg->setLayerName("Other");
        dlg->reject();
    });
    QVERIFY(!item->editProperties());
    QCOMPARE(item->getTitle(), QStringLiteral("Image"));
    QVERIFY(item->VakDoc::isHidden());
}

void TstImageLayerItem::fileChooser()
{
    ImageDataView dlg;
    // A new dialog starts with this built-in file name, both as its value and in the text view.
    QCOMPARE(dlg.getImageFileName(), QStringLiteral("./img/PELVANE.png"));
    QCOMPARE(dlg.tvFileName->toPlainText(), QStringLiteral("./img/PELVANE.png"));
    VakTest::ScriptedAsker asker;
    // The chosen name contains markup so the text view can be checked for showing it literally.
    asker.openFile(QStringLiteral("/pics/<b>site</b>.jpg"));
    dlg.tbOpen->click();
    QCOMPARE(asker.calls.size(), 1);
    // The chooser is asked once, parented to the dialog and limited to BMP, PNG and JPEG files.
    QCOMPARE(asker.calls.at(0).parent, &dlg);
    QCOMPARE(asker.calls.at(0).filter, QStringLiteral("*.bmp *.png *.jpg"));
    QCOMPARE(dlg.getImageFileName(), QStringLiteral("/pics/<b>site</b>.jpg"));
    // Shown as it is, not as markup.
    QCOMPARE(dlg.tvFileName->toPlainText(), QStringLiteral("/pics/<b>site</b>.jpg"));
    // A cancelled chooser keeps the previous name.
    asker.openFile(QString());
    // An empty answer stands for a cancelled chooser.
    dlg.tbOpen->click();
    QCOMPARE(dlg.getImageFileName(), QStringLiteral("/pics/<b>site</b>.jpg"));
}

void TstImageLayerItem::previewLoadsEachTime()
{
    const QString png = m_dir->filePath("site.png");
    QImage img(12, 9, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(png, "PNG"));
    const QString text = m_dir->filePath("text.png");
    {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    ImageDataView dlg;
    // Before any file is chosen, the preview shows the failure text.
    QCOMPARE(dlg.lblPreview->text(), QStringLiteral("Could not load image"));
    VakTest::ScriptedAsker asker;
    // Two answers, used by the two clicks below in order.
    asker.openFile(png).openFile(text);
    dlg.tbOpen->click();
    dlg.tabCaption_2->setCurrentWidget(dlg.tabPreview);
    // Showing the preview tab loads the chosen file, giving a 12 × 9 pixmap.
    QCOMPARE(dlg.lblPreview->pixmap().size(), QSize(12, 9));
    dlg.tabCaption_2->setCurrentWidget(dlg.tabEdit);
    dlg.tbOpen->click();
    dlg.tabCaption_2->setCurrentWidget(dlg.tabPreview);
    // Returning to the preview loads again: the text file gives no pixmap and the failure text.
    QVERIFY(dlg.lblPreview->pixmap().isNull());
    QCOMPARE(dlg.lblPreview->text(), QStringLiteral("Could not load image"));
    // OK still gives the name.
    QCOMPARE(dlg.getImageFileName(), text);
}

void TstImageLayerItem::dialogUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("units");
    QTest::newRow("metric") << false << 3;
    QTest::newRow("imperial") << true << 2;
}

void TstImageLayerItem::dialogUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, units);
    VakTest::ConfigOptions o;
    o.imperial = imperial;
    // The configuration is written before the dialog is built; each of the three spins must then
    // report the configured units and start at 0.
    QVERIFY(m_dir->setConfig(o));
    ImageDataView dlg;
    for (auto *spin : {dlg.spinAway, dlg.spinLateral, dlg.spinElevation}) {
        QCOMPARE(spin->units(), units);
        QCOMPARE(spin->value(), 0);
    }
}

void TstImageLayerItem::formStubsLog()
{
    ImageEdit form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(form.size(), QSize(320, 260));
    // Each ignoreMessage is registered before the action that logs, so the warning counts as
    // expected.
    QTest::ignoreMessage(QtWarningMsg, "ImageEdit::getImageFile(): Not implemented yet!");
    form.tbOpen->click();
    QTest::ignoreMessage(QtWarningMsg, "ImageEdit::updateValues(QWidget*): Not implemented yet!");
    form.tabCaption_2->setCurrentWidget(form.tabPreview);
    QVERIFY(!form.tbOpen->icon().isNull());
    ImageProps props;
    // ImageProps starts with this default name.
    QCOMPARE(props.editName->text(), QStringLiteral("New Image"));
    QTest::ignoreMessage(QtWarningMsg, "VakImageProps::init() not yet implemented!");
    VakImageProps vprops;
    vprops.init();
}

QTEST_MAIN(TstImageLayerItem)
#include "tst_imagelayeritem.moc"
