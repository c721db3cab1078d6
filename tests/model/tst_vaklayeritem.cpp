/*
 * Exercises VakLayerItem, a layer that is both a document and a row in a QTreeWidget, through
 * TestLayerItem, which joins a TestDoc to a VakLayerItem and wires the document's change signals
 * to the row. The tests check the row's defaults, the mark pictures in columns 1 and 2, and
 * options kept apart from the row's own item flags. They also cover removing the row by deleting
 * the layer, sorting by code units, and the pop-up menu's entries, key choices and lifetime.
 * onNextPopup drives a menu that blocks while open.
 */
#include "vakdoc.h"
#include "vaklayeritem.h"
#include "vaktest.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Turns the document's two notify hooks into Qt signals so TestLayerItem can connect to them;
// reverseLayer is stubbed to report false.
class TestDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    bool reverseLayer(double) override { return false; }

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
};

// A layer entry built the way every real one is: document first, then the row.
class TestLayerItem : public TestDoc, public VakLayerItem {
    Q_OBJECT
public:
    // A null name keeps the row's default text, a single space, which freshItem checks; any
    // non-null name, even a blank one, goes through setName. The connections make a title change
    // rename the row and make the document's hidden flag drive the row's visibility mark.
    explicit TestLayerItem(QTreeWidget *list, const QString &name = QString())
        : TestDoc(), VakLayerItem(list)
    {
        if (!name.isNull())
            setName(name);
        connect(this, &TestDoc::titleChanged, this, [this] { setName(getTitle()); });
        connect(this, &TestDoc::visibilityChanged, this,
                [this] { VakLayerItem::setVisible(!VakDoc::isHidden()); });
    }
    void initConnections(QObject *) override {}
};

// Accepts only a 30 by 30 picture of pure black and white with 1 to 99 black pixels, a black X
// around (14,14) with diagonals at 12 and 17, and white corners and edge midpoints. OR-ing
// 0xff000000 forces full alpha, so a pixmap with an alpha channel still equals the opaque qRgb
// values.
static bool isMark(const QImage &img)
{
    if (img.size() != QSize(30, 30))
        return false;
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    int blacks = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb c = img.pixel(x, y) | 0xff000000;
            if (c == black)
                ++blacks;
            else if (c != white)
                return false; // two colours only
        }
    // A small X in the middle: the centre and both diagonals near it are black,
    // the border is white.
    auto at = [&img](int x, int y) { return img.pixel(x, y) | 0xff000000; };
    return blacks > 0 && blacks < 100 && at(14, 14) == black && at(12, 12) == black
        && at(17, 12) == black && at(12, 17) == black && at(17, 17) == black && at(0, 0) == white
        && at(29, 29) == white && at(14, 0) == white && at(0, 14) == white;
}

static bool isBlank(const QImage &img)
{
    if (img.size() != QSize(30, 30))
        return false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if ((img.pixel(x, y) | 0xff000000) != qRgb(255, 255, 255))
                return false;
    return true;
}

// A cell with no decoration yields a null image, which fails the size check in both isMark and
// isBlank.
static QImage columnPicture(const QTreeWidgetItem *item, int column)
{
    return item->data(column, Qt::DecorationRole).value<QPixmap>().toImage();
}

// Runs action on the next pop-up menu shown within a few seconds.
static void onNextPopup(std::function<void(QMenu *)> action)
{
    // Polls every 10 ms because the menu may be running its own event loop once it appears. The
    // timer and clock are heap-allocated to outlive this call; the lambda frees both when a
    // visible menu is found or after 5000 ms, and runs action only in the first case. Arm it
    // before the call that shows the menu.
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const bool timedOut = clock->elapsed() > 5000;
        if ((menu && menu->isVisible()) || timedOut) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (menu)
                action(menu);
        }
    });
    timer->start();
}

class TstVakLayerItem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void freshItem();
    void marksFollowState();
    void bearing_data();
    void bearing();
    void options();
    void rowIsTheLayer();
    void documentDrivesRow();
    void itemFlagsStayReachable();
    void sortsByCodeUnits_data();
    void sortsByCodeUnits();
    void renamedRowMovesToItsPlace();
    void sortsByClickedColumn();
    void popupMenuEntries();
    void popupMenuChoice_data();
    void popupMenuChoice();
    void popupOutlivesList();
};

void TstVakLayerItem::initTestCase()
{
    // The layer order must not depend on the user's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A fresh layer is visible, so column 1 shows the mark, and unconnected, so column 2 is blank. Its
// type is -1, the flags and punchout options are on, and the bearing is 0.
void TstVakLayerItem::freshItem()
{
    QTreeWidget list;
    list.setColumnCount(3);
    auto *item = new TestLayerItem(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(list.topLevelItem(0), static_cast<QTreeWidgetItem *>(item));
    QCOMPARE(item->text(0), QStringLiteral(" "));
    QCOMPARE(item->getName(), QStringLiteral(" "));
    QVERIFY(isMark(columnPicture(item, 1)));
    QVERIFY(isBlank(columnPicture(item, 2)));
    QVERIFY(isMark(item->markPixmap().toImage()));
    QVERIFY(isBlank(item->blankPixmap().toImage()));
    QCOMPARE(item->getType(), -1);
    QVERIFY(item->getFlags());
    QVERIFY(item->getPunchout());
    QCOMPARE(item->getBearing(), 0);
    QVERIFY(item->isVisible());
    QVERIFY(!item->isConnected());
}

// Column 1 mirrors visibility and column 2 mirrors connection; restoring both returns the pictures
// to their fresh state.
void TstVakLayerItem::marksFollowState()
{
    QTreeWidget list;
    auto *item = new TestLayerItem(&list);
    item->setVisible(false);
    QVERIFY(!item->isVisible());
    QVERIFY(isBlank(columnPicture(item, 1)));
    item->setConnected(true);
    QVERIFY(item->isConnected());
    QVERIFY(isMark(columnPicture(item, 2)));
    item->setVisible(true);
    item->setConnected(false);
    QVERIFY(isMark(columnPicture(item, 1)));
    QVERIFY(isBlank(columnPicture(item, 2)));
}

// Bearings are stored as given with no wrapping: -30 reads back as -30, not 330.
void TstVakLayerItem::bearing_data()
{
    QTest::addColumn<int>("degrees");
    QTest::newRow("45") << 45;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -30;
    QTest::newRow("full turn") << 359;
}

void TstVakLayerItem::bearing()
{
    QFETCH(int, degrees);
    QTreeWidget list;
    TestLayerItem item(&list);
    item.setBearing(degrees);
    QCOMPARE(item.getBearing(), degrees);
}

void TstVakLayerItem::options()
{
    QTreeWidget list;
    TestLayerItem item(&list);
    item.setType(7);
    QCOMPARE(item.getType(), 7);
    item.setFlags(false);
    QVERIFY(!item.getFlags());
    item.setPunchout(false);
    QVERIFY(!item.getPunchout());
    item.setName(QStringLiteral("Gas main"));
    QCOMPARE(item.getName(), QStringLiteral("Gas main"));
    QCOMPARE(item.text(0), QStringLiteral("Gas main"));
}

void TstVakLayerItem::rowIsTheLayer()
{
    QTreeWidget list;
    auto *layer = new TestLayerItem(&list, QStringLiteral("layer"));
    auto *other = new QTreeWidgetItem(&list, QStringList{QStringLiteral("other")});
    // The cast through QTreeWidgetItem must reach the same VakInterface as the static upcast,
    // while both casts of a plain row give null. This lets code holding any row tell whether it is
    // a layer.
    QCOMPARE(dynamic_cast<VakInterface *>(static_cast<QTreeWidgetItem *>(layer)),
             static_cast<VakInterface *>(layer));
    QCOMPARE(dynamic_cast<VakInterface *>(other), nullptr);
    QCOMPARE(dynamic_cast<VakLayerItem *>(other), nullptr);

    // Deleting the document deletes the row.
    delete static_cast<VakInterface *>(layer);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(list.topLevelItem(0), other);
}

// The title and hidden flag reach the row only through the notify hooks and the connections made
// in TestLayerItem's constructor.
void TstVakLayerItem::documentDrivesRow()
{
    QTreeWidget list;
    auto *item = new TestLayerItem(&list);
    item->setTitle(QStringLiteral("North"));
    QCOMPARE(item->getName(), QStringLiteral("North"));
    // Qualified to pick the document's setHidden rather than QTreeWidgetItem's.
    item->VakDoc::setHidden(true);
    QVERIFY(!item->isVisible());
    QVERIFY(isBlank(columnPicture(item, 1)));
    // The layer's hidden flag never hides the row itself.
    QVERIFY(!item->QTreeWidgetItem::isHidden());
}

// setFlags is overloaded: Qt::ItemFlags sets the row's item flags and bool sets the layer option,
// and neither call changes the other.
void TstVakLayerItem::itemFlagsStayReachable()
{
    QTreeWidget list;
    TestLayerItem item(&list);
    const Qt::ItemFlags rowFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    item.setFlags(rowFlags);
    QCOMPARE(item.flags(), rowFlags);
    QVERIFY(item.getFlags()); // the flags option is untouched
    item.setFlags(false);
    QVERIFY(!item.getFlags());
    QCOMPARE(item.flags(), rowFlags);
}

// Expected orders follow UTF-16 code units, not collation. Space sorts below digits, digits below
// capitals, and capitals below lower case. So " z" comes first, B precedes every lower-case b, and
// b 2, b10, b2 differ at their second unit: space, 1, 2. The non-ASCII name's first unit is above
// all ASCII, so it sorts last.
void TstVakLayerItem::sortsByCodeUnits_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("capitals first") << QStringList{"alpha", "Zeta", "a", "B", "beta"}
                                    << QStringList{"B", "Zeta", "a", "alpha", "beta"};
    QTest::newRow("digits, blanks and case") << QStringList{"b 2", "b10", "B", "b2", " z"}
                                             << QStringList{" z", "B", "b 2", "b10", "b2"};
    QTest::newRow("accents after ascii") << QStringList{QString::fromUtf8("\xc3\xa9tang"), "f", "E"}
                                         << QStringList{"E", "f", QString::fromUtf8("\xc3\xa9tang")};
}

// Descending must be the exact reverse of ascending, which holds because no two names in a row
// compare equal.
void TstVakLayerItem::sortsByCodeUnits()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ascending);
    QTreeWidget list;
    list.setColumnCount(3);
    list.setSortingEnabled(true);
    list.sortByColumn(0, Qt::AscendingOrder);
    for (const QString &n : names)
        new TestLayerItem(&list, n);

    auto rows = [&list] {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            out << list.topLevelItem(i)->text(0);
        return out;
    };
    QCOMPARE(rows(), ascending);

    list.sortByColumn(0, Qt::DescendingOrder);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(rows(), descending);
}

// Renaming re-sorts at once. The start order is the blank name, Plan, bore. Renamed water, the row
// moves after bore to index 2; renamed Water, it falls between Plan and bore at index 1, because W
// is below b.
void TstVakLayerItem::renamedRowMovesToItsPlace()
{
    QTreeWidget list;
    list.setSortingEnabled(true);
    list.sortByColumn(0, Qt::AscendingOrder);
    new TestLayerItem(&list, QStringLiteral("Plan"));
    auto *item = new TestLayerItem(&list, QStringLiteral(" "));
    new TestLayerItem(&list, QStringLiteral("bore"));
    QCOMPARE(list.topLevelItem(0), static_cast<QTreeWidgetItem *>(item));
    item->setName(QStringLiteral("water"));
    QCOMPARE(list.topLevelItem(2), static_cast<QTreeWidgetItem *>(item));
    item->setName(QStringLiteral("Water"));
    QCOMPARE(list.topLevelItem(1), static_cast<QTreeWidgetItem *>(item));
}

// The chosen column decides the order: by column 1, b's X precedes a's y because capitals come
// first.
void TstVakLayerItem::sortsByClickedColumn()
{
    QTreeWidget list;
    list.setColumnCount(3);
    list.setSortingEnabled(true);
    auto *a = new TestLayerItem(&list, QStringLiteral("a"));
    auto *b = new TestLayerItem(&list, QStringLiteral("b"));
    a->setText(1, QStringLiteral("y"));
    b->setText(1, QStringLiteral("X"));
    list.sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(list.topLevelItem(0), static_cast<QTreeWidgetItem *>(a));
    list.sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(list.topLevelItem(0), static_cast<QTreeWidgetItem *>(b));
}

// Once a row exists, the list holds a child menu named popup. Its entries carry data 0 and 2, the
// values popupMenuChoice expects back.
void TstVakLayerItem::popupMenuEntries()
{
    QTreeWidget list;
    TestLayerItem item(&list);
    auto *menu = list.findChild<QMenu *>(QStringLiteral("popup"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QStringLiteral("Add Item"));
    QCOMPARE(actions[0]->data().toInt(), 0);
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->text(), QStringLiteral("Properties"));
    QCOMPARE(actions[2]->data().toInt(), 2);
}

// The first Down selects Add Item and the second skips the separator to reach Properties; Escape
// makes no choice.
void TstVakLayerItem::popupMenuChoice_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("escape") << QList<int>{Qt::Key_Escape} << -1;
    QTest::newRow("add item") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0;
    QTest::newRow("properties") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 2;
}

void TstVakLayerItem::popupMenuChoice()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    QTreeWidget list;
    list.show();
    TestLayerItem item(&list);
    // Armed before popupMenu() so the polling is already running while that call waits on the open
    // menu.
    onNextPopup([keys](QMenu *menu) {
        for (int k : keys)
            QTest::keyClick(menu, Qt::Key(k));
        if (menu->isVisible()) // nothing chosen: never leave the menu open
            menu->close();
    });
    QCOMPARE(item.popupMenu(), expected);
}

void TstVakLayerItem::popupOutlivesList()
{
    // Whichever goes first, the list (with its menus) or the row, nothing is
    // deleted twice.
    auto *list = new QTreeWidget;
    auto *item = new TestLayerItem(list);
    // QPointer does not own the menu and turns null when deleting the row destroys it. The second
    // row is left for the list's destructor.
    QPointer<QMenu> menu = list->findChild<QMenu *>(QStringLiteral("popup"));
    QVERIFY(menu);
    delete item;
    QVERIFY(menu.isNull());
    new TestLayerItem(list);
    delete list;
}

QTEST_MAIN(TstVakLayerItem)
#include "tst_vaklayeritem.moc"
