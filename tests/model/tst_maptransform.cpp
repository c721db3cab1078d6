/*
 * Tests MapTransform, which converts between model coordinates, integer map units (model values
 * times the model scale) and screen pixels through a map origin and map scale. The cases pin down
 * the rounding of each conversion: model to map floors, while screen and map conversions round
 * halves away from zero. Other cases check origins and heading, long round trips in both
 * directions, the inverse of a singular matrix, clamping of far points and the scale-number
 * mapping. Each slot builds its own MapTransform, so no state carries between cases, and no
 * application object is created.
 */
#include "maptransform.h"

#include <QtTest>

class TstMapTransform : public QObject {
    Q_OBJECT
private slots:
    void modelToMapRoundsDown_data();
    void modelToMapRoundsDown();
    void screenRoundingHalvesAwayFromZero_data();
    void screenRoundingHalvesAwayFromZero();
    void mapToModelWithOrigin();
    void mapUnitsRoundTripThroughMetres_data();
    void mapUnitsRoundTripThroughMetres();
    void pixelsRoundTripThroughMapUnits();
    void headingRotatesMapAxes();
    void singularMatrixInvertsToIdentity();
    void farPointsSaturate();
    void scaleNumber_data();
    void scaleNumber();
};

void TstMapTransform::modelToMapRoundsDown_data()
{
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("mx");
    QTest::addColumn<int>("my");
    // -0.0004 times 1000 is -0.4, which floors to -1; truncation would give 0.
    QTest::newRow("negative fraction goes down") << 1000.0 << -0.0004 << -0.0004 << -1 << -1;
    QTest::newRow("positive fraction goes down") << 1000.0 << 0.0009 << 0.0009 << 0 << 0;
    // A negative y scale flips elevation: 0.0004 becomes -0.4 and floors to -1, while x gives 1.5
    // × 1000 = 1500.
    QTest::newRow("side view flips elevation") << -1000.0 << 1.5 << 0.0004 << 1500 << -1;
    QTest::newRow("side view elevation below zero") << -1000.0 << 0.0 << -2.0 << 0 << 2000;
    // Products such as 12.345 × 1000 can fall just under a whole number in doubles, yet the row
    // demands 12345, not 12344.
    QTest::newRow("whole millimetres stay whole") << 1000.0 << 1.001 << 12.345 << 1001 << 12345;
    QTest::newRow("negative whole millimetres") << 1000.0 << -1999.995 << -0.001 << -1999995 << -1;
}

void TstMapTransform::modelToMapRoundsDown()
{
    QFETCH(double, scaleY);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, mx);
    QFETCH(int, my);
    MapTransform t;
    t.setModelScale(1000, scaleY);
    // The 99 start values show that both outputs were actually written.
    int ax = 99, ay = 99;
    t.modelToMap(x, y, ax, ay);
    QCOMPARE(ax, mx);
    QCOMPARE(ay, my);
}

void TstMapTransform::screenRoundingHalvesAwayFromZero_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("toMap");     // at 2 pixels per unit: in / 2
    QTest::addColumn<int>("toScreen");  // at 2 pixels per unit: in * 2 ... at 0.5: in / 2
    QTest::newRow("positive half") << 5 << 3 << 3;
    QTest::newRow("negative half") << -5 << -3 << -3;
    QTest::newRow("below half") << 4 << 2 << 2;
    QTest::newRow("zero") << 0 << 0 << 0;
}

void TstMapTransform::screenRoundingHalvesAwayFromZero()
{
    QFETCH(int, in);
    QFETCH(int, toMap);
    QFETCH(int, toScreen);
    MapTransform t;
    int x = 0, y = 0;
    t.setMapScale(2.0);     // a pixel is half a map unit
    // Passing -in for y checks that negative halves round the same way as positive ones.
    t.screenToMap(in, -in, x, y);
    QCOMPARE(x, toMap);
    QCOMPARE(y, -toMap);
    t.setMapScale(0.5);     // a map unit is half a pixel
    t.mapToScreen(in, -in, x, y);
    QCOMPARE(x, toScreen);
    QCOMPARE(y, -toScreen);
}

void TstMapTransform::mapToModelWithOrigin()
{
    MapTransform t;
    t.setModelOrigin(100.0, 50.0);
    t.setModelScale(1000, -1000);
    double x = 0, y = 0;
    // 2500 map units ÷ 1000 gives 2.5 m past origin 100, so 102.5; 1000 ÷ -1000 gives -1 past 50,
    // so 49.
    t.mapToModel(2500, 1000, x, y);
    QCOMPARE(x, 102.5);
    QCOMPARE(y, 49.0);
    int mx = 0, my = 0;
    t.modelToMap(102.5, 49.0, mx, my);
    QCOMPARE(mx, 2500);
    QCOMPARE(my, 1000);

    t.setMapOrigin(-1000, 200);
    t.setMapScale(0.02);
    // At 0.02 pixels per map unit, 10 pixels span 500 map units, added on both axes to the map
    // origin.
    t.screenToMap(10, 10, mx, my);
    QCOMPARE(mx, -1000 + 500);
    QCOMPARE(my, 200 + 500);
    t.mapToScreen(-1000, 200, mx, my);
    QCOMPARE(mx, 0);
    QCOMPARE(my, 0);
}

void TstMapTransform::mapUnitsRoundTripThroughMetres_data()
{
    QTest::addColumn<double>("scaleY");
    QTest::newRow("top view") << 1000.0;
    QTest::newRow("side view") << -1000.0;
}

void TstMapTransform::mapUnitsRoundTripThroughMetres()
{
    QFETCH(double, scaleY);
    MapTransform t;
    t.setModelScale(1000, scaleY);
    // About 570,000 values in steps of 7 must each come back exactly, so the floor in modelToMap
    // must not lose a unit to floating error.
    for (int m = -2000000; m <= 2000000; m += 7) {
        double x = 0, y = 0;
        t.mapToModel(m, -m, x, y);
        int mx = 0, my = 0;
        t.modelToMap(x, y, mx, my);
        if (mx != m || my != -m)
            QFAIL(qPrintable(QStringLiteral("map unit %1 came back as %2, %3").arg(m).arg(mx).arg(my)));
    }
}

void TstMapTransform::pixelsRoundTripThroughMapUnits()
{
    // The scales include 1/3, which no double holds exactly; each sampled pixel must still survive
    // screen to map and back.
    for (double scale : {0.02, 0.002, 0.0005, 0.3, 1.0 / 3.0}) {
        MapTransform t;
        t.setMapScale(scale);
        t.setMapOrigin(-12345, 6789);
        for (int px = -2000; px <= 2000; px += 13) {
            int mx = 0, my = 0, sx = 0, sy = 0;
            t.screenToMap(px, -px, mx, my);
            t.mapToScreen(mx, my, sx, sy);
            QCOMPARE(sx, px);
            QCOMPARE(sy, -px);
        }
    }
}

void TstMapTransform::headingRotatesMapAxes()
{
    MapTransform t;
    t.setModelScale(1000, 1000);
    t.setModelOrigin(1.0, 2.0);
    // With a 90 degree heading, map x of 1000 moves the model point +1 in y, giving (1, 3), and
    // map y of 1000 moves it -1 in x, giving (0, 2).
    t.setModelHeading(90.0);
    double x = 0, y = 0;
    t.mapToModel(1000, 0, x, y);
    QVERIFY(qAbs(x - 1.0) < 1e-12);
    QVERIFY(qAbs(y - 3.0) < 1e-12);
    t.mapToModel(0, 1000, x, y);
    QVERIFY(qAbs(x - 0.0) < 1e-12);
    QVERIFY(qAbs(y - 2.0) < 1e-12);
}

void TstMapTransform::singularMatrixInvertsToIdentity()
{
    // A zero linear part has no inverse, so the identity comes back and the translation is
    // dropped.
    QVERIFY(MapTransform::inverse(QTransform(0, 0, 0, 0, 5, 5)).isIdentity());
    const QTransform m(2, 0, 0, 4, 10, -8);
    const QTransform inv = MapTransform::inverse(m);
    QCOMPARE(inv.map(m.map(QPointF(3, 7))), QPointF(3, 7));
}

void TstMapTransform::farPointsSaturate()
{
    MapTransform t;
    t.setModelScale(1000, 1000);
    int mx = 0, my = 0;
    // 1e12 × 1000 lies far outside int, so the results clamp to the int limits.
    t.modelToMap(1e12, -1e12, mx, my);
    QCOMPARE(mx, std::numeric_limits<int>::max());
    QCOMPARE(my, std::numeric_limits<int>::min());
}

void TstMapTransform::scaleNumber_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("back");
    // A number of 0 stands for 2000; the default number gives 50 back.
    QTest::newRow("fresh view") << double(MapTransform::DefaultScaleNumber) << 50;
    QTest::newRow("zero means 2000") << 0.0 << 2000;
    QTest::newRow("one") << 1.0 << 1;
    QTest::newRow("500") << 500.0 << 500;
}

void TstMapTransform::scaleNumber()
{
    QFETCH(double, number);
    QFETCH(int, back);
    const double s = MapTransform::mapScaleForNumber(number);
    QVERIFY(s > 0.0);
    QCOMPARE(MapTransform::scaleNumber(s), back);
}

QTEST_APPLESS_MAIN(TstMapTransform)
#include "tst_maptransform.moc"
