#include "drillstringprojection.h"
#include "pipefixtures.h"

#include <QtTest>
#include <cmath>
#include <functional>

namespace {

std::unique_ptr<TLessData> chainedPipe(int pitchGrade = 0)
{
    auto p = std::make_unique<TLessData>();
    p->setLengthMm(3000);
    p->setChained(true);
    p->setPitchGrade(pitchGrade);
    return p;
}

// A projection over a plan and a level ground, with the plan's punch-out answer.
struct Fixture {
    FakePlan plan;
    double ground = 100.0;
    DrillStringProjection projection;
    DrillStringProjection::PipeList pipes;

    Fixture(std::vector<FakePlan::Point> points, bool punchout = true, int length = 3000, int bend = 40000)
    {
        plan.points = std::move(points);
        plan.punchout = punchout;
        projection.setPipeLength(length);
        projection.setBendRadius(bend);
        projection.setPunchout(punchout);
        projection.setGround([this](double) { return ground; });
        projection.setPlanQuery([this](TLessData &p) { plan.answer(p); });
    }
    DrillStringProjection::Result build() { return projection.build(pipes); }
};

} // namespace

// The drill string computed from plain inputs: recorded pipes, pipe length,
// bend radius, punch-out, the ground and the plan as two functions.
class TstDrillStringProjection : public QObject {
    Q_OBJECT
private slots:
    void origin_data();
    void origin();
    void straightPlan();
    void punchoutOff();
    void punchoutStopsAtThreeBendRadii_data();
    void punchoutStopsAtThreeBendRadii();
    void manualFirstPipeIsNumberZero();
    void chainedPipesFollowTheOrigin();
    void stopsAtLastPipeNumber();
    void degenerateLengthsTerminate_data();
    void degenerateLengthsTerminate();
    void predictedPipesAskTheGround();
    void pipeMakerMakesEveryNewPipe();
    void exitSlope_data();
    void exitSlope();
};

void TstDrillStringProjection::origin_data()
{
    QTest::addColumn<double>("planElevation");
    QTest::addColumn<bool>("emptyPlan");
    QTest::addColumn<int>("expected");   // pipes in the string
    // An empty plan puts the origin at (0, 0, 0), a plan of one point at that
    // point; with no point beyond it and the origin's depth not above 0, no
    // pipe follows, punch-out or not.
    QTest::newRow("empty plan") << 0.0 << true << 1;
    QTest::newRow("one plan point below the ground") << 95.0 << false << 1;
}

void TstDrillStringProjection::origin()
{
    QFETCH(double, planElevation);
    QFETCH(bool, emptyPlan);
    QFETCH(int, expected);
    Fixture f(emptyPlan ? std::vector<FakePlan::Point>{} : std::vector<FakePlan::Point>{{5, 1, planElevation, 0, 0}});
    f.ground = emptyPlan ? 0.0 : 100.0;
    const auto r = f.build();
    QCOMPARE(int(r.display.size()), expected);
    const TLessData *origin = r.display.front();
    QVERIFY(origin->isProjected());
    QVERIFY(!origin->isDeleted());
    QCOMPARE(origin->getRod(), 0);
    QCOMPARE(origin->getLengthMm(), 3000);
    QCOMPARE(awayOf(origin), emptyPlan ? 0.0 : 5.0);
    QCOMPARE(elevationOf(origin), emptyPlan ? 0.0 : planElevation);
    QCOMPARE(int(r.projected.size()), expected);
}

void TstDrillStringProjection::straightPlan()
{
    Fixture f({{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}}, true, 3000, 12000);
    const auto r = f.build();
    const auto &d = r.display;
    QVERIFY(d.size() > 12);
    // Along the plan: one pipe every 3 m at the plan's elevation.
    for (int i = 0; i <= 10; ++i) {
        QCOMPARE(d[size_t(i)]->getRod(), i);
        QVERIFY2(std::abs(awayOf(d[size_t(i)]) - 3.0 * i) < 1e-6, qPrintable(QString::number(awayOf(d[size_t(i)]))));
        QVERIFY(std::abs(elevationOf(d[size_t(i)]) - 95.0) < 1e-6);
    }
    // Then the punch-out: rising pipes up to the surface, each one step steeper
    // until 45 degrees, ending at the first pipe at or above the ground.
    const double step = std::atan2(3000.0, 12000.0);
    double pitch = 0;
    size_t i = 11;
    for (; i < d.size(); ++i) {
        d[i]->getPitch(pitch);
        QVERIFY(pitch > 0);
        QVERIFY(pitch <= std::atan2(1.0, 1.0) + step);
        QVERIFY(elevationOf(d[i]) > elevationOf(d[i - 1]));
        QVERIFY(!d[i]->isWalkover());
    }
    QVERIFY(d.back()->getDepthMm() <= 0);
    QVERIFY(d[d.size() - 2]->getDepthMm() > 0);
}

void TstDrillStringProjection::punchoutOff()
{
    Fixture f({{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}}, false);
    const auto r = f.build();
    const auto &d = r.display;
    // Nothing rises: the string ends at the last plan point with the straight pipe.
    QCOMPARE(int(d.size()), 11);
    QVERIFY(std::abs(awayOf(d.back()) - 30.0) < 1e-6);
    QVERIFY(std::abs(elevationOf(d.back()) - 95.0) < 1e-6);
}

void TstDrillStringProjection::punchoutStopsAtThreeBendRadii_data()
{
    QTest::addColumn<double>("elevation");   // of the plan, under ground at 100 m
    QTest::addColumn<int>("bendMm");
    QTest::addColumn<bool>("surfaces");
    QTest::newRow("60 m deep, 10 m bends: stops 30 m on") << 40.0 << 10000 << false;
    QTest::newRow("60 m deep, 5 m bends: stops 15 m on") << 40.0 << 5000 << false;
    QTest::newRow("2 m deep: reaches the surface first") << 98.0 << 10000 << true;
}

void TstDrillStringProjection::punchoutStopsAtThreeBendRadii()
{
    QFETCH(double, elevation);
    QFETCH(int, bendMm);
    QFETCH(bool, surfaces);
    Fixture f({{0, 0, elevation, 0, 0}, {9, 0, elevation, 0, 0}}, true, 3000, bendMm);
    const auto r = f.build();
    const auto &d = r.display;
    // The plan's pipes end at 9 m; the punch-out rises from there.
    size_t first = 0;
    while (first < d.size() && awayOf(d[first]) < 9.0 + 1e-6)
        ++first;
    QCOMPARE(first, size_t(4));
    QVERIFY2(d.size() > first, "no punch-out");
    const double limit = 9.0 + 3 * bendMm * 0.001;
    double pitch = 0.0;
    for (size_t i = first; i < d.size(); ++i) {
        const bool last = i + 1 == d.size();
        double p = 0.0;
        d[i]->getPitch(p);
        QVERIFY2(p > pitch || (p == pitch && p > 0.5), qPrintable(QString::number(i)));   // rising, then steady
        pitch = p;
        if (!last) {
            QVERIFY2(awayOf(d[i]) < limit, qPrintable(QString::number(i)));
            QVERIFY(d[i]->getDepthMm() > 0);
        }
    }
    if (surfaces) {
        QVERIFY(d.back()->getDepthMm() <= 0);
        QVERIFY(awayOf(d.back()) < limit);
    } else {
        QVERIFY(d.back()->getDepthMm() > 0);
        QVERIFY2(awayOf(d.back()) >= limit, qPrintable(QString::number(awayOf(d.back()))));
    }
}

void TstDrillStringProjection::manualFirstPipeIsNumberZero()
{
    Fixture f({{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}});
    // A located first pipe: no origin is made.
    f.pipes.push_back(manualPipe(2.0, 0.5, 96.0));
    const auto r = f.build();
    const TLessData *first = r.display.front();
    QCOMPARE(first, f.pipes.front().get());
    QCOMPARE(first->getRod(), 0);
    QVERIFY(!first->isProjected());
    QCOMPARE(r.display[1]->getRod(), 1);
    for (const auto &p : r.projected)
        QVERIFY(p.get() != first);
}

void TstDrillStringProjection::chainedPipesFollowTheOrigin()
{
    Fixture f({{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}}, false);
    f.pipes.push_back(chainedPipe());
    f.pipes.push_back(chainedPipe());
    const auto r = f.build();
    // Origin 0, the two recorded pipes 1 and 2 laid 3 m on, then the prediction.
    QCOMPARE(r.display[1], f.pipes[0].get());
    QCOMPARE(r.display[2], f.pipes[1].get());
    QCOMPARE(f.pipes[1]->getRod(), 2);
    QVERIFY(std::abs(awayOf(f.pipes[1].get()) - 6.0) < 1e-6);
    QVERIFY(std::abs(elevationOf(f.pipes[1].get()) - 95.0) < 1e-6);
    QCOMPARE(r.display[3]->getRod(), 3);
    QVERIFY(r.display[3]->isProjected());
    QCOMPARE(int(r.display.size()), 11);
}

void TstDrillStringProjection::stopsAtLastPipeNumber()
{
    Fixture f({{0, 0, 95, 0, 0}, {5000, 0, 95, 0, 0}}, true, 1000);
    const auto r = f.build();
    QCOMPARE(int(r.display.size()), TLessData::MaxRod + 1);
    QCOMPARE(r.display.back()->getRod(), TLessData::MaxRod);
}

void TstDrillStringProjection::degenerateLengthsTerminate_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("bend");
    QTest::addColumn<int>("expected");   // -1: any length up to the last number
    QTest::newRow("zero length: the origin alone") << 0 << 40000 << 1;
    QTest::newRow("negative length: the origin alone") << -5000 << 40000 << 1;
    QTest::newRow("zero bend") << 3000 << 0 << -1;
    QTest::newRow("negative bend") << 3000 << -100 << -1;
    QTest::newRow("one millimetre pipes") << 1 << 40000 << -1;
}

void TstDrillStringProjection::degenerateLengthsTerminate()
{
    QFETCH(int, length);
    QFETCH(int, bend);
    QFETCH(int, expected);
    Fixture f({{0, 0, 95, 0, 0}, {30, 0, 95, 0, 0}}, true, length, bend);
    const auto r = f.build();
    QVERIFY(!r.display.empty());
    QVERIFY(int(r.display.size()) <= TLessData::MaxRod + 1);
    if (expected >= 0)
        QCOMPARE(int(r.display.size()), expected);
}

void TstDrillStringProjection::predictedPipesAskTheGround()
{
    Fixture f({{0, 0, 95, 0, 0}, {12, 0, 95, 0, 0}}, false);
    // The ground rises 1 m per 10 m of away.
    f.projection.setGround([](double away) { return 100.0 + away * 0.1; });
    const auto r = f.build();
    for (const TLessData *p : r.display) {
        if (p->getRod() == 0)
            continue;   // the origin takes no depth
        const int expected = VakData::roundInt((100.0 + awayOf(p) * 0.1 - elevationOf(p)) * 1000.0);
        QCOMPARE(p->getDepthMm(), expected);
    }
    QCOMPARE(r.display[2]->getDepthMm(), 5600);   // at 6 m: 100.6 - 95
}

void TstDrillStringProjection::pipeMakerMakesEveryNewPipe()
{
    Fixture f({{0, 0, 95, 0, 0}, {12, 0, 95, 0, 0}}, false);
    int made = 0;
    f.projection.setPipeMaker([&made] {
        ++made;
        return std::make_unique<TLessData>();
    });
    const auto r = f.build();
    QCOMPARE(made, int(r.projected.size()));
    QCOMPARE(int(r.projected.size()), int(r.display.size()));
    // Without the default ground wiring the ground answers nothing: depth = -elevation.
    QCOMPARE(r.display[1]->getDepthMm(), -95000);
}

void TstDrillStringProjection::exitSlope_data()
{
    QTest::addColumn<QList<double>>("aways");
    QTest::addColumn<QList<double>>("elevations");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("slope");
    // y = A x^2 + B x + C through the points: A = 2.5e-6, B = -0.025, C = 99000 (mm);
    // it meets y = 100000 at x ~ 25616 mm, where the slope is 2 A x + B ~ 0.1031.
    QTest::newRow("parabola crossing the ground") << QList<double>{10, 20, 30} << QList<double>{99, 99.5, 100.5}
                                                  << true << 0.1031;
    QTest::newRow("all below the ground") << QList<double>{10, 20, 30} << QList<double>{99, 99.5, 99.8} << false
                                          << 0.0;
    QTest::newRow("first above the ground") << QList<double>{10, 20, 30} << QList<double>{100.2, 100.5, 101}
                                            << false << 0.0;
    QTest::newRow("pipes at one away") << QList<double>{10, 10, 10} << QList<double>{99, 99.5, 100.5} << false
                                       << 0.0;
    // A straight line from 1 m deep to 1 m high over 20 m: slope 0.1 everywhere.
    QTest::newRow("straight line") << QList<double>{10, 20, 30} << QList<double>{99, 100, 101} << true << 0.1;
}

void TstDrillStringProjection::exitSlope()
{
    QFETCH(QList<double>, aways);
    QFETCH(QList<double>, elevations);
    QFETCH(bool, found);
    QFETCH(double, slope);
    std::vector<std::unique_ptr<TLessData>> p;
    for (int i = 0; i < 3; ++i)
        p.push_back(manualPipe(aways[i], 0, elevations[i]));
    double result = 7.0;
    QCOMPARE(DrillStringProjection::exitSlope(*p[0], *p[1], *p[2], [](double) { return 100.0; }, result), found);
    if (found)
        QVERIFY2(std::abs(result - slope) < 0.0005, qPrintable(QString::number(result)));
    else
        QCOMPARE(result, 7.0);
}

QTEST_MAIN(TstDrillStringProjection)
#include "tst_drillstringprojection.moc"
