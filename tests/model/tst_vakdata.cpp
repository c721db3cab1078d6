/*
 * Unit tests for the VakData record of three coordinates. They cover its ordering by away, then
 * elevation, then lateral, and its exact equality. They also cover the sorted lists of owned
 * records kept by VakRecords, the per-coordinate nearness checks, and reading and writing on a
 * QDataStream. The last groups cover whole-number rounding and the millimetre getters and setters.
 * Data-driven slots pair a _data table with a slot that fetches one row per run.
 */
#include "vakdata.h"
#include "vaktest.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace VakTest;

namespace {
// Formats the three coordinates for failure messages, reading them through the out-parameter
// getters.
QString describe(const VakData &d)
{
    double a, l, e;
    d.getAway(a);
    d.getLateral(l);
    d.getElevation(e);
    return QStringLiteral("(%1, %2, %3)").arg(a).arg(l).arg(e);
}
} // namespace

class TstVakData : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void equalityIsExact();
    void sortedList();
    void insertSortedPlacesBeforeEqual();
    void findInList();
    void near_data();
    void near();
    void streamBytes();
    void readFromBytes();
    void truncatedReadLeavesRecord();
    void copyTakesAllThree();
    void roundInt_data();
    void roundInt();
    void millimetres_data();
    void millimetres();
    void setMillimetres();
};

void TstVakData::order_data()
{
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("e1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("e2");
    QTest::addColumn<int>("expected");
    QTest::newRow("equal") << 1.0 << 2.0 << 3.0 << 1.0 << 2.0 << 3.0 << 0;
    // Away is compared first: away 1 beats away 2 even though its lateral and elevation are both
    // larger.
    QTest::newRow("away decides") << 1.0 << 9.0 << 9.0 << 2.0 << 0.0 << 0.0 << -1;
    QTest::newRow("away decides, reversed") << 2.0 << 0.0 << 0.0 << 1.0 << 9.0 << 9.0 << 1;
    // With away tied, elevation 0 before 1 decides the order even though lateral 5 is larger than
    // 0, so elevation ranks above lateral.
    QTest::newRow("elevation before lateral") << 1.0 << 5.0 << 0.0 << 1.0 << 0.0 << 1.0 << -1;
    QTest::newRow("elevation before lateral, reversed") << 1.0 << 0.0 << 1.0 << 1.0 << 5.0 << 0.0 << 1;
    QTest::newRow("lateral last") << 1.0 << 0.5 << 3.0 << 1.0 << 0.6 << 3.0 << -1;
    QTest::newRow("lateral last, reversed") << 1.0 << 0.6 << 3.0 << 1.0 << 0.5 << 3.0 << 1;
    // Negative values compare as plain numbers, so -3 comes before -2.
    QTest::newRow("negative away") << -3.0 << 0.0 << 0.0 << -2.0 << 0.0 << 0.0 << -1;
}

void TstVakData::order()
{
    QFETCH(double, a1);
    QFETCH(double, l1);
    QFETCH(double, e1);
    QFETCH(double, a2);
    QFETCH(double, l2);
    QFETCH(double, e2);
    QFETCH(int, expected);
    const VakData p(a1, l1, e1);
    const VakData q(a2, l2, e2);
    // Swapping the arguments must negate the result, so for these rows compare gives exactly -1, 0
    // or 1.
    QCOMPARE(VakData::compare(p, q), expected);
    QCOMPARE(VakData::compare(q, p), -expected);
    // isLess, isEqual and the VakDataOrder functor must all agree with the sign of compare.
    QCOMPARE(p.isLess(q), expected < 0);
    QCOMPARE(p.isEqual(q), expected == 0);
    QCOMPARE(VakDataOrder()(p, q), expected < 0);
}

void TstVakData::equalityIsExact()
{
    // Equality is exact: a difference of 1e-12 in elevation already makes two records unequal,
    // unlike the nearness checks further down.
    QVERIFY(!VakData(1.0, 2.0, 3.0).isEqual(VakData(1.0, 2.0, 3.0 + 1e-12)));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const VakData n(nan, 0.0, 0.0);
    // A NaN coordinate makes a record unequal even to itself, as floating point comparison gives.
    QVERIFY(!n.isEqual(n));
}

void TstVakData::sortedList()
{
    std::vector<std::unique_ptr<VakData>> list;
    list.push_back(std::make_unique<VakData>(2.0, 0.0, 0.0));
    list.push_back(std::make_unique<VakData>(1.0, 7.0, 1.0));
    list.push_back(std::make_unique<VakData>(1.0, 9.0, 0.0));
    list.push_back(std::make_unique<VakData>(1.0, 3.0, 1.0));
    list.push_back(std::make_unique<VakData>(-1.0, 0.0, 5.0));
    // Expected result: -1 first, then the three away-1 records. The one with elevation 0 comes
    // first, then lateral 3 before 7 for the two with elevation 1, then away 2.
    VakRecords::sort(list);

    const VakData expected[] = {{-1.0, 0.0, 5.0}, {1.0, 9.0, 0.0}, {1.0, 3.0, 1.0},
                                {1.0, 7.0, 1.0}, {2.0, 0.0, 0.0}};
    QCOMPARE(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i)
        QVERIFY2(list[i]->isEqual(expected[i]), qPrintable(describe(*list[i])));

    // Sorted insertion gives the same order as sorting.
    std::vector<std::unique_ptr<VakData>> built;
    // Records go in scrambled, so insertSorted must find each place itself to end in the same
    // order as sort.
    for (const VakData &d : {expected[3], expected[0], expected[4], expected[2], expected[1]})
        VakRecords::insertSorted(built, std::make_unique<VakData>(d));
    for (std::size_t i = 0; i < built.size(); ++i)
        QVERIFY2(built[i]->isEqual(expected[i]), qPrintable(describe(*built[i])));
}

void TstVakData::insertSortedPlacesBeforeEqual()
{
    std::vector<std::unique_ptr<VakData>> list;
    // insertSorted returns the index where the record landed: 0 in the empty list, then 1 for 3.0
    // after 1.0.
    QCOMPARE(VakRecords::insertSorted(list, std::make_unique<VakData>(1.0, 0.0, 0.0)), std::size_t(0));
    QCOMPARE(VakRecords::insertSorted(list, std::make_unique<VakData>(3.0, 0.0, 0.0)), std::size_t(1));
    auto twin = std::make_unique<VakData>(1.0, 0.0, 0.0);
    const VakData *twinPtr = twin.get();
    // An equal record goes in front of the one already there, so the moved pointer sits at index
    // 0. The list is then 1, 1, 3, and 2.0 lands at index 2.
    QCOMPARE(VakRecords::insertSorted(list, std::move(twin)), std::size_t(0));
    QCOMPARE(list[0].get(), twinPtr);
    QCOMPARE(VakRecords::insertSorted(list, std::make_unique<VakData>(2.0, 0.0, 0.0)), std::size_t(2));
    QCOMPARE(list.size(), std::size_t(4));
}

void TstVakData::findInList()
{
    std::vector<std::unique_ptr<VakData>> list;
    VakRecords::insertSorted(list, std::make_unique<VakData>(1.0, 0.0, 0.0));
    VakRecords::insertSorted(list, std::make_unique<VakData>(2.0, 0.0, 0.0));
    // findEqual compares values and gives -1 when none matches, even when only lateral differs by
    // 0.1.
    QCOMPARE(VakRecords::findEqual(list, VakData(2.0, 0.0, 0.0)), 1L);
    QCOMPARE(VakRecords::findEqual(list, VakData(2.0, 0.1, 0.0)), -1L);
    QCOMPARE(VakRecords::indexOf(list, list[1].get()), 1L);
    const VakData stranger(1.0, 0.0, 0.0);
    // indexOf matches by address, so a separate record with equal coordinates is not found.
    QCOMPARE(VakRecords::indexOf(list, &stranger), -1L);
}

void TstVakData::near_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("probe");
    QTest::addColumn<bool>("near");
    QTest::newRow("same") << 5.0 << 5.0 << true;
    QTest::newRow("0.999 above") << 5.0 << 5.999 << true;
    QTest::newRow("0.999 below") << 5.0 << 4.001 << true;
    // Nearness needs a difference strictly below 1: 0.999 either way counts, exactly 1 does not.
    QTest::newRow("exactly 1 above") << 5.0 << 6.0 << false;
    QTest::newRow("exactly 1 below") << 5.0 << 4.0 << false;
    QTest::newRow("far") << -5.0 << 5.0 << false;
}

void TstVakData::near()
{
    QFETCH(double, stored);
    QFETCH(double, probe);
    QFETCH(bool, near);
    // The stored value goes in the coordinate under test; the other two sit at 100, far from every
    // probe.
    QCOMPARE(VakData(stored, 100.0, 100.0).isNearAway(probe), near);
    QCOMPARE(VakData(100.0, stored, 100.0).isNearLateral(probe), near);
    QCOMPARE(VakData(100.0, 100.0, stored).isNearElevation(probe), near);
    // Each test looks at its own coordinate only.
    QVERIFY(!VakData(100.0, stored, stored).isNearAway(probe));
    QVERIFY(!VakData(stored, 100.0, stored).isNearLateral(probe));
    QVERIFY(!VakData(stored, stored, 100.0).isNearElevation(probe));
}

void TstVakData::streamBytes()
{
    const VakData d(1.0, -2.5, 0.0);
    const QByteArray bytes = VakTest::streamBytes([&d](QDataStream &s) { d.write(s); });
    // The record writes 24 bytes for its three values; comparing as hex shows the exact layout on
    // failure.
    QCOMPARE(bytes.size(), 24);
    QCOMPARE(toHex(bytes), toHex(hex("3f f0 00 00 00 00 00 00"
                                     "c0 04 00 00 00 00 00 00"
                                     "00 00 00 00 00 00 00 00")));
}

void TstVakData::readFromBytes()
{
    QByteArray bytes = hex("40 59 00 00 00 00 00 00"   // away 100
                           "bf f8 00 00 00 00 00 00"   // lateral -1.5
                           "40 24 00 00 00 00 00 00"); // elevation 10
    QDataStream s(bytes);
    VakData d;
    d.read(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    // atEnd shows read consumed the whole buffer, no more and no less.
    QVERIFY(s.atEnd());
    QVERIFY2(d.isEqual(VakData(100.0, -1.5, 10.0)), qPrintable(describe(d)));
}

void TstVakData::truncatedReadLeavesRecord()
{
    // Only 12 of the 24 bytes a full record needs.
    QByteArray bytes = hex("40 59 00 00 00 00 00 00 bf f8 00 00");
    QDataStream s(bytes);
    VakData d(1.0, 2.0, 3.0);
    d.read(s);
    QVERIFY(s.status() != QDataStream::Ok);
    // When the stream fails part way, no coordinate may change, not even away, whose bytes were
    // complete.
    QVERIFY2(d.isEqual(VakData(1.0, 2.0, 3.0)), qPrintable(describe(d)));
}

void TstVakData::copyTakesAllThree()
{
    VakData d;
    // Three distinct values catch a field that copy misses or swaps.
    d.copy(VakData(1.5, -2.5, 3.5));
    QVERIFY(d.isEqual(VakData(1.5, -2.5, 3.5)));
}

void TstVakData::roundInt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 3;
    // Halves round toward positive infinity: 2.5 gives 3 but -2.5 gives -2, and -0.5 gives 0.
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("-2.4999") << -2.4999 << -2;
    QTest::newRow("-2.5001") << -2.5001 << -3;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("whole") << 3.0 << 3;
    QTest::newRow("negative whole") << -3.0 << -3;
    // Values beyond the int range clamp to the int limits, and NaN maps to 0.
    QTest::newRow("huge") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("huge negative") << -1e12 << std::numeric_limits<int>::min();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TstVakData::roundInt()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(VakData::roundInt(x), expected);
}

void TstVakData::millimetres_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("mm");
    // Metres become millimetres by rounding: 1.0004 m is 1000.4 mm, giving 1000, while 1.0006
    // gives 1001.
    QTest::newRow("1.0004") << 1.0004 << 1000;
    QTest::newRow("1.0006") << 1.0006 << 1001;
    QTest::newRow("-1.234") << -1.234 << -1234;
    // 0.0025 m is 2.5 mm, which rounds up to 3.
    QTest::newRow("half up") << 0.0025 << 3;
    QTest::newRow("zero") << 0.0 << 0;
}

void TstVakData::millimetres()
{
    QFETCH(double, metres);
    QFETCH(int, mm);
    QCOMPARE(VakData(metres, 0.0, 0.0).getAwayMm(), mm);
    QCOMPARE(VakData(0.0, metres, 0.0).getLateralMm(), mm);
    QCOMPARE(VakData(0.0, 0.0, metres).getElevationMm(), mm);
}

void TstVakData::setMillimetres()
{
    VakData d;
    d.setAwayMm(12345);
    d.setLateralMm(-1999);
    d.setElevationMm(7);
    double a, l, e;
    d.getAway(a);
    d.getLateral(l);
    d.getElevation(e);
    // The expected values use the same 0.001 product as the setter, so both sides round the
    // multiply alike.
    QCOMPARE(a, 12345 * 0.001);
    QCOMPARE(l, -1999 * 0.001);
    QCOMPARE(e, 7 * 0.001);
    // Reading back in millimetres returns the integers that were set, so this round trip loses
    // nothing.
    QCOMPARE(d.getAwayMm(), 12345);
    QCOMPARE(d.getLateralMm(), -1999);
    QCOMPARE(d.getElevationMm(), 7);

    d.setAway(1.5);
    d.setLateral(-2.0);
    d.setElevation(0.25);
    // The metre setters store the values as given.
    QVERIFY(d.isEqual(VakData(1.5, -2.0, 0.25)));
}

// Generates main(), which creates an application object and runs every slot.
QTEST_MAIN(TstVakData)
#include "tst_vakdata.moc"
