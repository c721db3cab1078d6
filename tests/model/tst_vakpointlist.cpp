/*
 * Tests the sorted point list used by the simple point layers, and the squares VakMarks draws for
 * its records. Each test builds a list of VakData records with fill, which sorts them by away and
 * leaves no record current. The tests then add, move, select, step, erase, mirror and read
 * records, and check which record ends up current. The last test paints the squares on a MapWidget
 * canvas and compares the pixels with an image drawn by hand.
 */
#include "mapwidget.h"
#include "vakmarks.h"
#include "vakpointlist.h"
#include "vaktest.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

// The list work shared by the simple point layers, and their selection squares.
class TstVakPointList : public QObject {
    Q_OBJECT
private slots:
    void keepsOrderAndCurrent();
    void equalRecordsKeepTheirPlace();
    void hitTestIsStrictlyWithinOneMetre_data();
    void hitTestIsStrictlyWithinOneMetre();
    void stepsWrapRound();
    void eraseMovesCurrentOn();
    void mirrorCopiesAndSorts();
    void lowestTakesFirstAmongEquals();
    void countMustFitTheStream();
    void squaresAreFilledOrOutlined();
};

namespace {

using List = VakPointList<VakData>;

// Each inner list must hold at least three values, read as away, lateral and elevation. fill
// leaves the current index as it was, which is -1 on a new list.
void fill(List &list, const QList<QList<double>> &pts)
{
    for (const auto &p : pts)
        list.append(std::make_unique<VakData>(p[0], p[1], p[2]));
    list.sort();
}

double awayAt(const List &list, std::size_t i)
{
    return VakRecords::awayOf(list.at(i));
}

} // namespace

void TstVakPointList::keepsOrderAndCurrent()
{
    List list;
    fill(list, {{10, 0, 0}, {0, 0, 0}, {5, 0, 0}});
    QCOMPARE(awayAt(list, 0), 0.0);
    QCOMPARE(awayAt(list, 2), 10.0);
    QCOMPARE(list.currentIndex(), -1);
    // Away 7 sorts between 5 and 10, so addSorted puts the new record at index 2 and makes it
    // current.
    list.addSorted(std::make_unique<VakData>(7, 0, 0));
    QCOMPARE(list.currentIndex(), 2);
    // Moving the current record past its neighbours keeps it current.
    QVERIFY(list.moveCurrent(20, 3, false));
    QCOMPARE(list.currentIndex(), 3);
    QCOMPARE(VakRecords::lateralOf(*list.current()), 3.0);
    // With the last argument true, the second value sets elevation instead of lateral. Away -1
    // sorts first, and lateral keeps the 3 set above.
    QVERIFY(list.moveCurrent(-1, 9, true));
    QCOMPARE(list.currentIndex(), 0);
    QCOMPARE(VakRecords::elevationOf(*list.current()), 9.0);
    // Each output starts at 1, so the check shows that currentPosition overwrote all three.
    double a = 1, l = 1, e = 1;
    QVERIFY(list.currentPosition(a, l, e));
    QCOMPARE(QList<double>({a, l, e}), QList<double>({-1, 3, 9}));
    // A refused edit changes nothing.
    QVERIFY(!list.editCurrent([](VakData &) { return false; }));
    QCOMPARE(list.currentIndex(), 0);
    // A point that is not finite would put the record nowhere.
    QVERIFY(!list.moveCurrent(qQNaN(), 1, false));
    QVERIFY(!list.moveCurrent(1, qInf(), true));
    // Neither refused move changed the record, so away is still the -1 from the last accepted
    // move.
    QCOMPARE(VakRecords::awayOf(*list.current()), -1.0);
    List none;
    // An empty list has no current record to move or read. currentPosition leaves its outputs as
    // they were.
    QVERIFY(!none.moveCurrent(1, 1, false));
    a = l = e = 7;
    QVERIFY(!none.currentPosition(a, l, e));
    QCOMPARE(a, 7.0);
}

void TstVakPointList::equalRecordsKeepTheirPlace()
{
    List list;
    fill(list, {{5, 0, 0}, {5, 0, 0}});
    auto make = [] { return std::make_unique<VakData>(5, 0, 0); };
    // A new record goes after the records equal to it, or before them.
    auto after = make();
    const VakData *afterRaw = after.get();
    // addSorted puts the new record after both equal ones, at index 2, and makes it current.
    list.addSorted(std::move(after));
    QCOMPARE(&list.at(2), afterRaw);
    QCOMPARE(list.current(), afterRaw);
    auto before = make();
    const VakData *beforeRaw = before.get();
    // insertSorted puts it before the equal ones, at index 0, and the list now holds four records.
    list.insertSorted(std::move(before));
    QCOMPARE(&list.at(0), beforeRaw);
    QCOMPARE(list.current(), beforeRaw);
    // Records read from a file join after those there, in their stored
    // order; the last one read becomes current.
    List::List read;
    read.push_back(make());
    read.push_back(make());
    const VakData *firstRead = read[0].get();
    const VakData *lastRead = read[1].get();
    list.takeRead(std::move(read));
    QCOMPARE(list.size(), std::size_t(6));
    QCOMPARE(&list.at(4), firstRead);
    QCOMPARE(&list.at(5), lastRead);
    QCOMPARE(list.current(), lastRead);
    // Or they replace those there, sorted; the last one in order is current.
    List::List again;
    again.push_back(std::make_unique<VakData>(9, 0, 0));
    again.push_back(std::make_unique<VakData>(1, 0, 0));
    // replaceWithRead drops all six records. Away 9 and 1 sort to 1, 9, and the record at index 1
    // becomes current.
    list.replaceWithRead(std::move(again));
    QCOMPARE(list.size(), std::size_t(2));
    QCOMPARE(awayAt(list, 0), 1.0);
    QCOMPARE(list.currentIndex(), 1);
    QCOMPARE(awayAt(list, 1), 9.0);
}

// The records sit at (0,0,0) and (50,10,20). In the top view, other is compared with lateral; in
// the side view, with elevation. selected is the index expected to become current, or -1 for a
// miss.
void TstVakPointList::hitTestIsStrictlyWithinOneMetre_data()
{
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("other");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<int>("selected");
    // Being 0.9 m off in both coordinates still hits, although the straight-line distance is about
    // 1.27 m. So the test is made per coordinate, not by radius.
    QTest::newRow("0.9 m off both") << 0.9 << 0.9 << false << 0;
    QTest::newRow("1.0 m off in away") << 1.0 << 0.0 << false << -1;
    QTest::newRow("1.0 m off in lateral") << 0.0 << 1.0 << false << -1;
    // Both coordinates must fall near the same record.
    QTest::newRow("away of one, lateral of the other") << 0.5 << 10.0 << false << -1;
    QTest::newRow("second, top view") << 50.2 << 9.5 << false << 1;
    QTest::newRow("second, side view uses elevation") << 50.2 << 20.5 << true << 1;
    QTest::newRow("side view ignores lateral") << 50.2 << 9.5 << true << -1;
}

void TstVakPointList::hitTestIsStrictlyWithinOneMetre()
{
    QFETCH(double, away);
    QFETCH(double, other);
    QFETCH(bool, profile);
    QFETCH(int, selected);
    List list;
    fill(list, {{0, 0, 0}, {50, 10, 20}});
    // select returns true exactly when a record was hit.
    QCOMPARE(list.select(away, other, profile), selected >= 0);
    QCOMPARE(list.currentIndex(), selected);
}

void TstVakPointList::stepsWrapRound()
{
    List list;
    // On an empty list, stepping does nothing and the index stays -1.
    list.next();
    list.prev();
    QCOMPARE(list.currentIndex(), -1);
    fill(list, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // With no current record, next goes to the first record and prev to the last. Both wrap round
    // at the ends.
    list.next();
    QCOMPARE(list.currentIndex(), 0);
    list.prev();
    QCOMPARE(list.currentIndex(), 2);
    list.next();
    QCOMPARE(list.currentIndex(), 0);
    list.setCurrentIndex(-1);
    list.prev();
    QCOMPARE(list.currentIndex(), 2);
}

void TstVakPointList::eraseMovesCurrentOn()
{
    List list;
    // There is nothing to erase on an empty list.
    QVERIFY(!list.eraseCurrent());
    fill(list, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    list.setCurrentIndex(1);
    // Erasing index 1 leaves the record that followed it (away 2) current. Erasing that last
    // record then moves current to the one remaining record, away 0.
    QVERIFY(list.eraseCurrent());
    QCOMPARE(awayAt(list, std::size_t(list.currentIndex())), 2.0);
    QVERIFY(list.eraseCurrent());
    QCOMPARE(awayAt(list, std::size_t(list.currentIndex())), 0.0);
    QVERIFY(list.eraseCurrent());
    QVERIFY(list.empty());
    QVERIFY(!list.current());
}

void TstVakPointList::mirrorCopiesAndSorts()
{
    List list;
    fill(list, {{1, 1, 5}, {2, 2, 6}, {3, 3, 7}});
    list.setCurrentIndex(2);
    const VakData *old = &list.at(0);
    const auto copyOf = [](const VakData &r) { return std::make_unique<VakData>(r); };
    // A mirror line that is not finite is refused, and the records and current index stay as they
    // were.
    QVERIFY(!list.mirror(qQNaN(), copyOf));
    QVERIFY(!list.mirror(qInf(), copyOf));
    QCOMPARE(&list.at(0), old);
    QCOMPARE(list.currentIndex(), 2);
    // Mirroring about 0 negates away and lateral and keeps elevation: (3,3,7) becomes (-3,-3,7)
    // and sorts first. The record that was current stays current at its new index 0.
    QVERIFY(list.mirror(0, copyOf));
    QCOMPARE(awayAt(list, 0), -3.0);
    QCOMPARE(VakRecords::lateralOf(list.at(0)), -3.0);
    QCOMPARE(VakRecords::elevationOf(list.at(0)), 7.0);
    QCOMPARE(awayAt(list, 2), -1.0);
    QCOMPARE(list.currentIndex(), 0);
    // The mirrored list holds copies made by copyOf, not the old records.
    QVERIFY(&list.at(2) != old);
}

void TstVakPointList::lowestTakesFirstAmongEquals()
{
    List list;
    double a = 9, l = 9, e = 9;
    // An empty list returns false and leaves the outputs as they were.
    QVERIFY(!list.lowest(a, l, e));
    QCOMPARE(a, 9.0);
    fill(list, {{1, 0, 5}, {2, 1, 2}, {3, 2, 2}});
    // The elevations are 5, 2, 2. Two records tie for the lowest, and the first in list order,
    // (2,1,2), wins.
    QVERIFY(list.lowest(a, l, e));
    QCOMPARE(QList<double>({a, l, e}), QList<double>({2, 1, 2}));
}

void TstVakPointList::countMustFitTheStream()
{
    // A 100-byte stream that has not been read holds four records of 24 bytes (96) but not five
    // (120). A negative count is refused, and zero fits.
    QByteArray bytes(100, '\0');
    QBuffer buf(&bytes);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    QDataStream s(&buf);
    QVERIFY(List::countFits(s, 4, 24));
    QVERIFY(!List::countFits(s, 5, 24));
    QVERIFY(!List::countFits(s, -1, 24));
    QVERIFY(List::countFits(s, 0, 24));
}

void TstVakPointList::squaresAreFilledOrOutlined()
{
    VakTest::WorkDir dir;    // the canvas reads the preferences
    QVERIFY(dir.isValid());
    MapWidget canvas;
    canvas.resize(60, 40);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-500, -1000);
    List list;
    fill(list, {{0.4, 0, 0.5}, {1.0, 0, 0.8}});
    list.setCurrentIndex(0);
    QImage drawn(60, 40, QImage::Format_RGB32), expected(60, 40, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter p(&drawn);
        canvas.useMapXForm(&p);
        p.setPen(QPen(Qt::red, 7));
        p.setBrush(Qt::green);
        // The same flag goes to pixelOf below, so the expected squares sit where drawSquares
        // placed them.
        VakMarks::drawSquares(&p, &canvas, list.items(), list.current(), true);
        // Pen, brush and the map transform are back.
        QCOMPARE(p.pen(), QPen(Qt::red, 7));
        QCOMPARE(p.brush().color(), QColor(Qt::green));
        QVERIFY(p.worldMatrixEnabled());
        QCOMPARE(p.worldTransform(), canvas.transform().mapToScreenMatrix());
    }
    expected.fill(Qt::white);
    {
        // The expected image uses plain pixel coordinates: a filled 8x8 square on the current
        // record and an 8x8 outline in a 2-pixel black pen on the other. So the squares keep their
        // pixel size at any map scale.
        QPainter p(&expected);
        p.setPen(QPen(Qt::black, 2));
        const QPoint cur = VakMarks::pixelOf(&canvas, list.at(0), true);
        const QPoint other = VakMarks::pixelOf(&canvas, list.at(1), true);
        p.fillRect(cur.x() - 4, cur.y() - 4, 8, 8, QColor(128, 64, 0));
        p.drawRect(other.x() - 4, other.y() - 4, 8, 8);
    }
    QCOMPARE(drawn, expected);
    const QPoint cur = VakMarks::pixelOf(&canvas, list.at(0), true);
    // The filled square spans offsets -4 to 3, so (3,3) is filled and (-5,-5) is background. The
    // other square's edge is black, and its centre stays white because it is only outlined.
    QCOMPARE(drawn.pixelColor(cur + QPoint(3, 3)), QColor(128, 64, 0));
    QCOMPARE(drawn.pixelColor(cur + QPoint(-5, -5)), QColor(Qt::white));
    const QPoint other = VakMarks::pixelOf(&canvas, list.at(1), true);
    QCOMPARE(drawn.pixelColor(other + QPoint(-4, 0)), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(other), QColor(Qt::white));
}

QTEST_MAIN(TstVakPointList)
#include "tst_vakpointlist.moc"
