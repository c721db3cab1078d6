/*
 * Checks DrillCurve, which runs between a start and an end point, each with its own pitch and yaw,
 * and along which pipes of a set length are laid one after another. The setters only store their
 * inputs. prepare() or the first pipeEnd(n) builds the curve, after which chord() gives the
 * straight start-to-end distance and controlPoint(0..3) gives four points, the inner two a third
 * of the chord out along the start and end directions. pipeEnd(n) places the end of pipe n, fills
 * the point, segment length and tangent angles, and returns true once the end is reached. Changing
 * an end or a direction drops the built curve.
 */
#include <QtTest>

#include <cmath>
#include <functional>

#include "drillcurve.h"

namespace {

// Inputs in the order make() applies them and brace initialisers list them: start point, start
// pitch and yaw in radians, end point, end pitch and yaw, then the pipe length.
struct Curve {
    double x0, y0, z0, startPitch, startYaw;
    double x3, y3, z3, endPitch, endYaw;
    double pipeLength;
};

// Applies every field through its setter and hands back a curve that is not yet built;
// controlPoints() checks that isBuilt() is still false at this point.
DrillCurve make(const Curve &c)
{
    DrillCurve curve;
    curve.setStart(c.x0, c.y0, c.z0);
    curve.setStartPitch(c.startPitch);
    curve.setStartYaw(c.startYaw);
    curve.setEnd(c.x3, c.y3, c.z3);
    curve.setEndPitch(c.endPitch);
    curve.setEndYaw(c.endYaw);
    curve.setPipeLength(c.pipeLength);
    return curve;
}

// A straight stretch from (1, 2, 3) with both ends pointing along its own line.
Curve straightLine(double pitch, double yaw, double length)
{
    // The end is start + length·(cos p·cos y, cos p·sin y, sin p), the same unit direction the
    // bent row's control points confirm, with 3 m pipes. For example, pitch 0, yaw 0 and length
    // 10.5 end at (11.5, 2, 3).
    return {1.0, 2.0, 3.0, pitch, yaw,
            1.0 + length * std::cos(pitch) * std::cos(yaw),
            2.0 + length * std::cos(pitch) * std::sin(yaw),
            3.0 + length * std::sin(pitch), pitch, yaw, 3.0};
}

// Leaving downwards, arriving level and turned sideways.
const Curve bent{0.0, 0.0, 0.0, -0.2, 0.0, 12.0, 1.0, -2.0, 0.0, 0.05, 3.0};

// Tolerance for values that pass through trigonometry or division; QCOMPARE stays for values the
// curve should hand back exactly, such as the given end point.
constexpr double eps = 1e-9;

} // namespace

// Lets Curve travel through QTest data columns and QFETCH, which hold row values in QVariant.
Q_DECLARE_METATYPE(Curve)

class TestDrillCurve : public QObject
{
    Q_OBJECT

private slots:
    void controlPoints_data();
    void controlPoints();
    void straightPipeEnds_data();
    void straightPipeEnds();
    void bentPipeEnds_data();
    void bentPipeEnds();
    void shortChordReachesEndInOnePipe();
    void partPipeStartsAtTheStart();
    void rebuildsOnlyWhenAnEndOrDirectionChanges();
    void zeroChordAnswersTheEndPoint();
    void resetRestoresDefaults();
};

void TestDrillCurve::controlPoints_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("chord");
    QTest::addColumn<double>("p1x");
    QTest::addColumn<double>("p1y");
    QTest::addColumn<double>("p1z");
    QTest::addColumn<double>("p2x");
    QTest::addColumn<double>("p2y");
    QTest::addColumn<double>("p2z");

    // Chord 9, so the inner points sit 3 m in from each end along the x axis.
    QTest::newRow("straight level")
        << Curve{0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 3} << 9.0 << 3.0 << 0.0 << 0.0 << 6.0 << 0.0 << 0.0;
    // The inner points lie a third of the chord along the start and end directions,
    // whatever the end points' own line is.
    QTest::newRow("level ends across a drop")
        << Curve{0, 0, 0, 0, 0, 4, 0, -3, 0, 0, 3} << 5.0 << 5.0 / 3 << 0.0 << 0.0 << 4 - 5.0 / 3 << 0.0 << -3.0;
    // The chord is sqrt(12² + 1² + 2²) = sqrt(149) ≈ 12.2066 and a third of it ≈ 4.0689. So P1 =
    // 4.0689·(cos −0.2, 0, sin −0.2) ≈ (3.9877, 0, −0.8084), and P2 = (12, 1, −2) − 4.0689·(cos
    // 0.05, sin 0.05, 0) ≈ (7.9362, 0.7966, −2).
    QTest::newRow("bent") << bent << 12.2065556157337 << 3.98774572984697 << 0.0 << -0.808356078496837
                          << 7.93623313342011 << 0.796642163556432 << -2.0;
}

void TestDrillCurve::controlPoints()
{
    QFETCH(Curve, curve);
    DrillCurve c = make(curve);
    // The setters alone leave the curve unbuilt; prepare() builds it without laying a pipe.
    QVERIFY(!c.isBuilt());
    c.prepare();
    QVERIFY(c.isBuilt());
    QFETCH(double, chord);
    QFETCH(double, p1x);
    QFETCH(double, p1y);
    QFETCH(double, p1z);
    QFETCH(double, p2x);
    QFETCH(double, p2y);
    QFETCH(double, p2z);
    QVERIFY(std::abs(c.chord() - chord) < eps);
    const DrillCurve::Point p1 = c.controlPoint(1);
    const DrillCurve::Point p2 = c.controlPoint(2);
    QVERIFY2(std::abs(p1.x - p1x) < eps && std::abs(p1.y - p1y) < eps && std::abs(p1.z - p1z) < eps,
             qPrintable(QStringLiteral("P1 %1 %2 %3").arg(p1.x, 0, 'g', 15).arg(p1.y, 0, 'g', 15).arg(p1.z, 0, 'g', 15)));
    QVERIFY2(std::abs(p2.x - p2x) < eps && std::abs(p2.y - p2y) < eps && std::abs(p2.z - p2z) < eps,
             qPrintable(QStringLiteral("P2 %1 %2 %3").arg(p2.x, 0, 'g', 15).arg(p2.y, 0, 'g', 15).arg(p2.z, 0, 'g', 15)));
    // The outer points are the ends as given.
    QCOMPARE(c.controlPoint(0).x, curve.x0);
    QCOMPARE(c.controlPoint(3).z, curve.z3);
}

void TestDrillCurve::straightPipeEnds_data()
{
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("yaw");

    QTest::newRow("level") << 0.0 << 0.0;
    QTest::newRow("falling") << std::atan(-0.1) << 0.0;
    QTest::newRow("rising") << std::atan(0.25) << 0.0;
    QTest::newRow("turned") << 0.0 << -0.3;
    QTest::newRow("falling and turned") << -0.15 << 0.2;
}

void TestDrillCurve::straightPipeEnds()
{
    QFETCH(double, pitch);
    QFETCH(double, yaw);
    const double length = 10.5; // three and a half pipes of 3 m
    DrillCurve c = make(straightLine(pitch, yaw, length));
    // Unit direction of the straight line, as straightLine() used it to place the end.
    const double dx = std::cos(pitch) * std::cos(yaw);
    const double dy = std::cos(pitch) * std::sin(yaw);
    const double dz = std::sin(pitch);
    // Pitch and yaw of the tangent are taken against the away component alone.
    const double linePitch = std::atan2(dz, dx);
    // With a non-zero yaw, dx is below cos(pitch), so in the falling and turned row the expected
    // pitch is steeper than −0.15; with yaw 0 it equals the given pitch.
    const double lineYaw = std::atan2(dy, dx);

    // Pipes 1 to 3 end 3, 6 and 9 m along the 10.5 m line, short of the end, so pipeEnd returns
    // false and each segment is a full 3 m.
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(!c.pipeEnd(n));
        const double s = 3.0 * n;
        QVERIFY2(std::abs(c.pointX() - (1.0 + s * dx)) < eps, qPrintable(QString::number(n)));
        QVERIFY(std::abs(c.pointY() - (2.0 + s * dy)) < eps);
        QVERIFY(std::abs(c.pointZ() - (3.0 + s * dz)) < eps);
        QVERIFY(std::abs(c.segmentLength() - 3.0) < eps);
        QVERIFY(std::abs(c.tangentPitch() - linePitch) < eps);
        QVERIFY(std::abs(c.tangentYaw() - lineYaw) < eps);
    }
    // The fourth pipe reaches the end after half its length.
    QVERIFY(c.pipeEnd(4));
    // Exact comparisons: the point reached is the end as given, not a value computed along the
    // curve.
    QCOMPARE(c.pointX(), 1.0 + length * dx);
    QCOMPARE(c.pointY(), 2.0 + length * dy);
    QCOMPARE(c.pointZ(), 3.0 + length * dz);
    QVERIFY(std::abs(c.segmentLength() - 1.5) < eps);
    QVERIFY(std::abs(c.tangentPitch() - linePitch) < eps);
    QVERIFY(std::abs(c.tangentYaw() - lineYaw) < eps);
}

void TestDrillCurve::bentPipeEnds_data()
{
    // Kept as a double so that part pipes such as 2.5 can be laid.
    QTest::addColumn<double>("n");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("segment");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("yaw");

    // Reference values from the Bernstein form of the same curve, with the
    // parameter as the fraction n x 3 m of the chord.
    QTest::newRow("pipe 1") << 1.0 << false << 2.93537994408312 << 0.12372431956731 << -0.6420827504458
                            << 3.00732994229065 << -0.22289929729083 << 0.0771822922022163;
    QTest::newRow("pipe 2") << 2.0 << false << 5.87029685110366 << 0.412362652752608 << -1.28279467311648
                            << 3.01562533322309 << -0.199165255279316 << 0.111746653171747;
    QTest::newRow("pipe 2.5") << 2.5 << false << 7.34188316969295 << 0.579836468741083 << -1.55879891283474
                              << 3.01274943362507 << -0.16964479682731 << 0.113133949293598;
    QTest::newRow("pipe 4") << 4.0 << false << 11.7938008048688 << 0.989173606877385 << -1.99898397175441
                            << 2.97554925531344 << -0.00982214378973105 << 0.0548816686935951;
    // Five pipes make 15 m, past the 12.21 m chord, so the point is the given end, the tangent
    // takes the end's own pitch 0 and yaw 0.05, and the segment is only the short remainder.
    QTest::newRow("pipe 5 reaches the end") << 5.0 << true << 12.0 << 1.0 << -2.0
                                            << 0.203716836145068 << 0.0 << 0.05;
}

void TestDrillCurve::bentPipeEnds()
{
    QFETCH(double, n);
    QFETCH(bool, reached);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(double, segment);
    QFETCH(double, pitch);
    QFETCH(double, yaw);

    // A fresh curve for each row: pipeEnd(n) is asked directly, with no pipes laid before it, and
    // builds the curve itself.
    DrillCurve c = make(bent);
    QCOMPARE(c.pipeEnd(n), reached);
    QVERIFY2(std::abs(c.pointX() - x) < eps && std::abs(c.pointY() - y) < eps && std::abs(c.pointZ() - z) < eps,
             qPrintable(QStringLiteral("%1 %2 %3").arg(c.pointX(), 0, 'g', 15).arg(c.pointY(), 0, 'g', 15)
                            .arg(c.pointZ(), 0, 'g', 15)));
    QVERIFY2(std::abs(c.segmentLength() - segment) < eps, qPrintable(QString::number(c.segmentLength(), 'g', 15)));
    QVERIFY2(std::abs(c.tangentPitch() - pitch) < eps, qPrintable(QString::number(c.tangentPitch(), 'g', 15)));
    QVERIFY2(std::abs(c.tangentYaw() - yaw) < eps, qPrintable(QString::number(c.tangentYaw(), 'g', 15)));
}

void TestDrillCurve::shortChordReachesEndInOnePipe()
{
    // The chord sqrt(1² + 0.5² + 0.2²) ≈ 1.136 m is shorter than one 3 m pipe, so pipe 1 already
    // reaches the end and its segment is the whole chord.
    DrillCurve c = make({5, 0, -1, 0.1, 0, 6, 0.5, -1.2, 0, 0, 3});
    QVERIFY(c.pipeEnd(1));
    QCOMPARE(c.pointX(), 6.0);
    QCOMPARE(c.pointY(), 0.5);
    QCOMPARE(c.pointZ(), -1.2);
    QVERIFY(std::abs(c.segmentLength() - std::sqrt(1.0 + 0.25 + 0.04)) < eps);
    QVERIFY(std::abs(c.segmentLength() - c.chord()) < eps);
}

void TestDrillCurve::partPipeStartsAtTheStart()
{
    // (0.4 - 1) pipes is negative: the pipe starts at the start point.
    DrillCurve c = make({0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 3});
    // 0.4 of a 3 m pipe along the 9 m level line ends at x = 1.2, short of the end.
    QVERIFY(!c.pipeEnd(0.4));
    QVERIFY(std::abs(c.pointX() - 1.2) < eps);
    QCOMPARE(c.pointY(), 0.0);
    QCOMPARE(c.pointZ(), 0.0);
    QVERIFY(std::abs(c.segmentLength() - 1.2) < eps);
}

void TestDrillCurve::rebuildsOnlyWhenAnEndOrDirectionChanges()
{
    DrillCurve c = make({0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 3});
    // Builds the curve with chord 9, which puts P1 at x = 3.
    QVERIFY(!c.pipeEnd(1));
    QVERIFY(c.isBuilt());

    // A new pipe length keeps the curve: the next pipe is measured along it.
    c.setPipeLength(4.5);
    QVERIFY(c.isBuilt());
    QVERIFY(!c.pipeEnd(1));
    // One 4.5 m pipe along the 9 m line ends at x = 4.5.
    QVERIFY(std::abs(c.pointX() - 4.5) < eps);
    // The control points still come from the 9 m chord; only the pipe spacing changed.
    QVERIFY(std::abs(c.controlPoint(1).x - 3.0) < eps);

    // Each end and each direction makes the next pipeEnd build the curve again.
    using Setter = std::function<void(DrillCurve &)>;
    // Each setter writes a value the curve already holds, so even an unchanged value must mark the
    // curve for rebuilding.
    const QList<Setter> setters{
        [](DrillCurve &d) { d.setStart(0, 0, 0); },   [](DrillCurve &d) { d.setEnd(9, 0, 0); },
        [](DrillCurve &d) { d.setStartPitch(0); },    [](DrillCurve &d) { d.setStartYaw(0); },
        [](DrillCurve &d) { d.setEndPitch(0); },      [](DrillCurve &d) { d.setEndYaw(0); },
    };
    for (const Setter &set : setters) {
        set(c);
        QVERIFY(!c.isBuilt());
        c.pipeEnd(1);
        QVERIFY(c.isBuilt());
    }

    // Moving the end is seen at the next pipe end, with the new control points.
    c.setEnd(18, 0, 0);
    QCOMPARE(c.controlPoint(1).x, 3.0); // not rebuilt yet
    // Two 4.5 m pipes end at 9 m, halfway along the new 18 m chord, so pipeEnd returns false and
    // P1 moves to 18 / 3 = 6.
    QVERIFY(!c.pipeEnd(2));
    QVERIFY(std::abs(c.chord() - 18.0) < eps);
    QVERIFY(std::abs(c.controlPoint(1).x - 6.0) < eps);
    QVERIFY(std::abs(c.pointX() - 9.0) < eps);
}

void TestDrillCurve::zeroChordAnswersTheEndPoint()
{
    // Start and end coincide, so the chord is 0.
    DrillCurve c = make({4, 1, -2, 0.1, 0.2, 4, 1, -2, -0.1, 0.0, 3});
    QVERIFY(c.pipeEnd(1));
    QCOMPARE(c.pointX(), 4.0);
    QCOMPARE(c.pointY(), 1.0);
    QCOMPARE(c.pointZ(), -2.0);
    QCOMPARE(c.segmentLength(), 0.0);
    QVERIFY(std::isfinite(c.tangentPitch()));
    QVERIFY(std::isfinite(c.tangentYaw()));
    // The tangent takes the end's own pitch −0.1 and yaw 0, not the start's 0.1 and 0.2.
    QVERIFY(std::abs(c.tangentPitch() - -0.1) < eps);
    QCOMPARE(c.tangentYaw(), 0.0);
    // Part pipes too.
    QVERIFY(c.pipeEnd(0.4));
    QCOMPARE(c.pointX(), 4.0);
}

void TestDrillCurve::resetRestoresDefaults()
{
    // A new pipe length, a built curve and a laid pipe are all in place before reset, so each
    // checked default differs from the value just before it.
    DrillCurve c = make(bent);
    c.setPipeLength(4.5);
    c.pipeEnd(1);
    c.reset();
    QVERIFY(!c.isBuilt());
    QCOMPARE(c.pipeLength(), 3.0);
    QCOMPARE(c.segmentLength(), 3.0);
    QCOMPARE(c.chord(), 0.0);
    QCOMPARE(c.pointX(), 0.0);
    QCOMPARE(c.controlPoint(3).x, 0.0);
    QCOMPARE(c.controlPoint(1).z, 0.0);
}

QTEST_GUILESS_MAIN(TestDrillCurve)
#include "tst_drillcurve.moc"
