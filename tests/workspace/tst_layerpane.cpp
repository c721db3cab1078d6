// The layer list's side of the job workspace in the real main window: it
// follows the names of its layers, but the map keeps at least two thirds of
// the window's width; a name beyond that scrolls the list sideways and shows
// whole as its row's tool tip. Renamed short or deleted, the long name gives
// its room back. A width the user drags the splitter to stays.

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QSplitterHandle>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include "casefolders.h"
#include "gui.h"
#include "mainwidget.h"
#include "mapview.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "textfits.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakobstprops.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

namespace {

// A layer name of `length` characters, as a user might write one.
QString nameOf(int length)
{
    const QString words = QStringLiteral("Water main, Long Street 12-48 (north side) beside the old gas main, ");
    QString name;
    while (name.size() < length)
        name += words;
    name.truncate(length);
    // A name ends in a letter, not in a blank the list might drop.
    name[length - 1] = u'X';
    return name;
}

// The real main window at the size of the case, shown, with a new job
// (File > New) saved in `folder`.
struct Window : VakTest::ScriptedWindow {
    Window(int width, int height, const QString &folder)
    {
        gui.resize(width, height);
        gui.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gui));
        asker.saveFile(folder + QStringLiteral("/job.vak"), QStringLiteral("Vakmar file (*.vak)"));
        // The new job's rescale takes an undo step of its own: done before
        // the test's steps, an undo goes back over the test's last one.
        QSignalSpy rescaled(&gui, &GUI::rescaled);
        trigger("fileNew");
        QCOMPARE(asker.pending(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!rescaled.isEmpty(), 20000);
        QVERIFY(gui.getWorkspace()->isVisible());
        VakTest::settleLayouts();
    }
    MainWidget *workspace() { return gui.getWorkspace(); }
    QTreeWidget *list() { return workspace()->getToolbox()->listLayer; }
    int paneWidth() { return workspace()->sizes().at(0); }
    int mapWidth() { return workspace()->sizes().at(1); }
    // Whether the list shows every column whole without scrolling.
    bool listShowsAll() { return list()->header()->length() <= list()->viewport()->width(); }
    bool scrollsAcross()
    {
        QScrollBar *bar = list()->horizontalScrollBar();
        return bar->isVisible() && bar->maximum() > 0;
    }
    // Layer > Add Layer: a water main, its name typed into the properties
    // dialog as it opens.
    void addLayer(const QString &name)
    {
        asker.dialog<VakNewLayer>([](VakNewLayer &d) {
                 d.lstLayerTypes->setCurrentRow(VakLayerCode::Water);
                 d.accept();
                 return d.result();
             })
            .dialog<VakObstProps>([&name](VakObstProps &d) { return typeName(d, name); });
        trigger("layerAdd");
        VakTest::settleLayouts();
    }
    // Layer > Edit Layer on the current layer: its name typed anew.
    void renameLayer(const QString &name)
    {
        asker.dialog<VakObstProps>([&name](VakObstProps &d) { return typeName(d, name); });
        trigger("layerEdit");
        VakTest::settleLayouts();
    }
    // Layer > Delete Layer on the current layer, answered Yes.
    void deleteLayer()
    {
        asker.answer(QMessageBox::Yes, QStringLiteral("remove this layer"));
        trigger("layerDelete");
        VakTest::settleLayouts();
    }
    static int typeName(VakObstProps &d, const QString &name)
    {
        d.show();
        QTest::keyClick(d.editName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.editName, name);
        d.accept();
        return d.result();
    }
    VakLayerItem *layerNamed(const QString &name)
    {
        const QList<QTreeWidgetItem *> rows = list()->findItems(name, Qt::MatchExactly);
        return rows.size() == 1 ? dynamic_cast<VakLayerItem *>(rows.first()) : nullptr;
    }
    // The tool tip the list shows when the mouse rests on the row's name.
    QString toolTipOver(QTreeWidgetItem *row)
    {
        QRect cell = list()->visualItemRect(row);
        cell.setWidth(list()->header()->sectionSize(0));
        // The part of the name cell the list shows.
        const QRect seen = cell & list()->viewport()->rect();
        const QPoint at = seen.center();
        QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }
};

} // namespace

class TstLayerPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cases.start(); }
    void init() { dir = cases.next(); }
    void cleanup() { cases.clear(); }
    void longNameKeepsTheMap_data();
    void longNameKeepsTheMap();
    void draggedWidthStays_data();
    void draggedWidthStays();
    void manyLayersKeepEveryColumn();
    void boundFollowsTheWindow();
    void zoomBoxFollowsTheMap();

private:
    VakTest::CaseFolders cases;
    QString dir;    // a fresh folder for each test
};

void TstLayerPane::longNameKeepsTheMap_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("length");
    // Whether the list scrolls sideways with the name (the window's third
    // is short of the room the name and the other two columns need).
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("1000x700, 20 characters") << 1000 << 700 << 20 << true;
    QTest::newRow("1000x700, 77 characters") << 1000 << 700 << 77 << true;
    QTest::newRow("1000x700, 120 characters") << 1000 << 700 << 120 << true;
    QTest::newRow("1920x1080, 20 characters") << 1920 << 1080 << 20 << false;
    QTest::newRow("1920x1080, 77 characters") << 1920 << 1080 << 77 << true;
    QTest::newRow("1920x1080, 120 characters") << 1920 << 1080 << 120 << true;
}

void TstLayerPane::longNameKeepsTheMap()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, length);
    QFETCH(bool, scrolls);
    Window w(width, height, dir);
    // What the job's own names need, before the new layer.
    const int paneBefore = w.paneWidth();
    QVERIFY(w.listShowsAll());
    QVERIFY(!w.scrollsAcross());
    QVERIFY2(w.mapWidth() * 3 >= 2 * width, qPrintable(QString::number(w.mapWidth())));

    const QString name = nameOf(length);
    w.addLayer(name);
    VakLayerItem *item = w.layerNamed(name);
    QVERIFY(item);
    QCOMPARE(w.list()->currentItem(), item);
    // The map keeps two thirds of the window.
    QVERIFY2(w.mapWidth() * 3 >= 2 * width,
             qPrintable(QStringLiteral("map %1 px of %2").arg(w.mapWidth()).arg(width)));
    QCOMPARE(w.workspace()->getMapView()->width(), w.mapWidth());
    // A name that fits widens the pane to show it whole; one beyond the
    // bound scrolls the list sideways, the pane as wide as the map allows.
    QCOMPARE(w.listShowsAll(), !scrolls);
    QCOMPARE(w.scrollsAcross(), scrolls);
    if (scrolls)
        QVERIFY2(w.mapWidth() * 3 < 2 * width + 3,
                 qPrintable(QStringLiteral("map %1 px of %2").arg(w.mapWidth()).arg(width)));
    else
        QVERIFY(w.paneWidth() > paneBefore);
    // The name column holds the whole name, reached by scrolling, and no
    // text of the window is cut.
    const QStringList cuts = VakTest::cutTexts(&w.gui);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
    // The end of the name can be scrolled into sight.
    if (scrolls) {
        QScrollBar *bar = w.list()->horizontalScrollBar();
        bar->setValue(bar->maximum());
        QHeaderView *header = w.list()->header();
        const int end = header->sectionViewportPosition(0) + header->sectionSize(0);
        QVERIFY2(end <= w.list()->viewport()->width(),
                 qPrintable(QStringLiteral("name ends at %1 px of %2").arg(end).arg(w.list()->viewport()->width())));
        bar->setValue(0);
    }
    // The whole name is the row's tool tip.
    QCOMPARE(item->data(0, Qt::ToolTipRole).toString(), name);
    QCOMPARE(w.toolTipOver(item), name);

    // Renamed short, the pane goes back to what the names need.
    w.renameLayer(QStringLiteral("Fence"));
    QCOMPARE(item->getName(), QStringLiteral("Fence"));
    QCOMPARE(w.paneWidth(), paneBefore);
    QVERIFY(w.listShowsAll());
    QVERIFY(!w.scrollsAcross());
    QCOMPARE(w.toolTipOver(item), QStringLiteral("Fence"));

    // Named long again, then deleted: the same.
    w.renameLayer(name);
    QCOMPARE(w.listShowsAll(), !scrolls);
    QCOMPARE(w.toolTipOver(item), name);
    w.deleteLayer();
    QVERIFY(!w.layerNamed(name));
    QCOMPARE(w.paneWidth(), paneBefore);
    QVERIFY(w.listShowsAll());
    QVERIFY(!w.scrollsAcross());
    QCOMPARE(w.asker.pending(), 0);
}

void TstLayerPane::draggedWidthStays_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // How far the user drags the handle: narrower, or past the bound.
    QTest::addColumn<int>("drag");
    QTest::newRow("1000x700, narrower") << 1000 << 700 << -60;
    QTest::newRow("1000x700, past the bound") << 1000 << 700 << 200;
    QTest::newRow("1920x1080, narrower") << 1920 << 1080 << -60;
    QTest::newRow("1920x1080, wider") << 1920 << 1080 << 150;
}

void TstLayerPane::draggedWidthStays()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, drag);
    Window w(width, height, dir);
    MainWidget *splitter = w.workspace();
    const int paneBefore = w.paneWidth();

    // The user drags the handle between the list and the map.
    QSplitterHandle *handle = splitter->handle(1);
    QVERIFY(handle);
    QSignalSpy moved(splitter, &QSplitter::splitterMoved);
    // Where the mouse is, in the workspace: the handle moves under it.
    const QPoint grip = handle->mapTo(splitter, QPoint(handle->width() / 2, handle->height() / 2));
    const auto at = [&](int dx) { return handle->mapFrom(splitter, grip + QPoint(dx, 0)); };
    QTest::mousePress(handle, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(handle, at(drag / 2));
    QTest::mouseMove(handle, at(drag));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(drag));
    VakTest::settleLayouts();
    QVERIFY(!moved.isEmpty());
    const int dragged = w.paneWidth();
    QCOMPARE(dragged, paneBefore + drag);

    // A longer name, a short one and the long layer gone leave it as it is.
    const QString name = nameOf(120);
    w.addLayer(name);
    QVERIFY(w.layerNamed(name));
    QCOMPARE(w.paneWidth(), dragged);
    QVERIFY(w.scrollsAcross());
    w.renameLayer(QStringLiteral("Fence"));
    QCOMPARE(w.paneWidth(), dragged);
    w.deleteLayer();
    QCOMPARE(w.paneWidth(), dragged);
    // Edit > Undo and File > Open build a new workspace: the width the user
    // gave the list goes over to it.
    const MainWidget *before = w.workspace();
    w.trigger("editUndo");
    VakTest::settleLayouts();
    QVERIFY(w.workspace() != before);
    QVERIFY(w.layerNamed(QStringLiteral("Fence")));
    QCOMPARE(w.paneWidth(), dragged);
    w.addLayer(nameOf(77));
    QCOMPARE(w.paneWidth(), dragged);
    w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to"))
        .openFile(dir + QStringLiteral("/job.vak"));
    w.trigger("fileOpen");
    VakTest::settleLayouts();
    QCOMPARE(w.paneWidth(), dragged);
    QCOMPARE(w.asker.pending(), 0);
}

void TstLayerPane::manyLayersKeepEveryColumn()
{
    // More layers than the list has room for down the side: the scroll bar
    // that comes up takes its room from the pane, not from the columns.
    Window w(1000, 700, dir);
    QScrollBar *down = w.list()->verticalScrollBar();
    int added = 0;
    while (!down->isVisible() && added < 40) {
        w.addLayer(QStringLiteral("Fence %1").arg(++added, 2, 10, QLatin1Char('0')));
        QVERIFY(w.listShowsAll());
    }
    QVERIFY2(down->isVisible(), "the list never filled");
    w.addLayer(QStringLiteral("Fence %1").arg(++added, 2, 10, QLatin1Char('0')));
    QVERIFY(w.listShowsAll());
    QVERIFY(!w.scrollsAcross());
    QVERIFY(w.mapWidth() * 3 >= 2 * 1000);
    const QStringList cuts = VakTest::cutTexts(&w.gui);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
    QCOMPARE(w.asker.pending(), 0);
}

void TstLayerPane::boundFollowsTheWindow()
{
    // A long name on a large window, then the window made smaller and large
    // again: the pane keeps to the third of the window it has each time.
    Window w(1920, 1080, dir);
    w.addLayer(nameOf(77));
    const int large = w.paneWidth();
    QVERIFY(w.mapWidth() * 3 >= 2 * 1920);
    w.gui.resize(1000, 700);
    VakTest::settleLayouts();
    QVERIFY2(w.mapWidth() * 3 >= 2 * 1000, qPrintable(QStringLiteral("map %1 px of 1000").arg(w.mapWidth())));
    QVERIFY(w.scrollsAcross());
    w.gui.resize(1920, 1080);
    VakTest::settleLayouts();
    QCOMPARE(w.paneWidth(), large);
    QCOMPARE(w.asker.pending(), 0);
}

void TstLayerPane::zoomBoxFollowsTheMap()
{
    // The zoom box shows the job's width over the width the side view shows:
    // when the pane takes room from the map or gives it back, the box follows.
    Window w(1000, 700, dir);
    QSpinBox *box = w.gui.getScaleBox();
    QVERIFY(box);
    const auto shown = [&w] { return w.workspace()->getMapView()->zoomPercent(); };
    QVERIFY(shown() > 0);
    QCOMPARE(box->value(), shown());
    const int before = w.mapWidth();
    w.addLayer(nameOf(77));
    QVERIFY(w.mapWidth() != before);
    QCOMPARE(box->value(), shown());
    w.deleteLayer();
    QCOMPARE(w.mapWidth(), before);
    QCOMPARE(box->value(), shown());
    // A job opened: its view laid out beside the pane its names need.
    w.addLayer(nameOf(120));
    w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to")).openFile(dir + QStringLiteral("/job.vak"));
    w.trigger("fileOpen");
    VakTest::settleLayouts();
    QCOMPARE(box->value(), shown());
    w.gui.resize(1400, 800);
    VakTest::settleLayouts();
    QCOMPARE(box->value(), shown());
    QCOMPARE(w.asker.pending(), 0);
}

QTEST_MAIN(TstLayerPane)
#include "tst_layerpane.moc"
