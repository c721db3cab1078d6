// The depth rule that obstacle, plan and pipe points share: a depth is
// measured down from the ground under the point, as the topography answers it,
// and a ground nobody answers, or that is no number, counts as 0.
#include "grounddepth.h"
#include "obstdata.h"
#include "plandata.h"
#include "tlessdata.h"
#include "topodoc.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QtTest>

#include <functional>
#include <limits>

namespace {

// Where a point's ground question goes.
enum class Answer { Survey, Nobody, NotANumber, Infinite };

// Writes a survey record in the layout TopoDoc::load reads here: tag, RecordVersion, name, two
// zero ints, point count, then each point as away, 0.0 and elevation. QVERIFY and QCOMPARE in this
// helper return only from the helper, so the calling test goes on after a failed load.
void loadSurvey(TopoDoc &doc, const QList<QPointF> &awayElevation)
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("TOPO") << TopoDoc::RecordVersion << QStringLiteral("Ground") << qint32(0) << qint32(0)
          << qint32(awayElevation.size());
        for (const QPointF &p : awayElevation)
            s << p.x() << 0.0 << p.y();
    });
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(doc.load(s));
    QCOMPARE(doc.count(), int(awayElevation.size()));
}

// One kind of point, through the operations the rule decides.
struct Probe {
    // Names the point kind in failure messages.
    const char *kind;
    std::function<void(double)> setDepth;       // the elevation follows
    // Each kind reaches its elevation setter differently: the plan point through moveToElevation,
    // the pipe through the VakData base setter followed by updateDepth.
    std::function<void(double)> setElevation;   // the depth follows
    std::function<double()> depth;
    std::function<double()> elevation;
};

// Ties a point's ground question to the answer of a row.
template <class Point>
void tie(Point &point, Answer answer, TopoDoc &topo)
{
    using Ask = void (Point::*)(double, double &);
    // Picks the two-argument getElevation(double, double &), which TopoDoc::getElevation can
    // answer, rather than the one-argument getter used to read the point's own elevation.
    const Ask ask = &Point::getElevation;
    switch (answer) {
    case Answer::Survey:
        QObject::connect(&point, ask, &topo, &TopoDoc::getElevation);
        break;
    // No connection is made; the rows expect such a ground to count as 0.
    case Answer::Nobody:
        break;
    case Answer::NotANumber:
        QObject::connect(&point, ask, &point, [](double, double &e) { e = std::numeric_limits<double>::quiet_NaN(); });
        break;
    case Answer::Infinite:
        QObject::connect(&point, ask, &point, [](double, double &e) { e = -std::numeric_limits<double>::infinity(); });
        break;
    }
}

} // namespace

class TstGroundDepth : public QObject {
    Q_OBJECT
private slots:
    void everyPointKindFollowsTheGround_data();
    void everyPointKindFollowsTheGround();
    void depthInMillimetres_data();
    void depthInMillimetres();
};

void TstGroundDepth::everyPointKindFollowsTheGround_data()
{
    QTest::addColumn<QList<QPointF>>("survey");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("ground");
    // The ground rises from 100 m at away 10 m to 110 m at 20 m.
    const QList<QPointF> rising = {{10.0, 100.0}, {20.0, 110.0}};
    // Before the survey's start the ground stays at the first surveyed 100 m.
    QTest::newRow("before the survey's start") << rising << Answer::Survey << 4.0 << 100.0;
    QTest::newRow("on a surveyed point") << rising << Answer::Survey << 10.0 << 100.0;
    // Linear between the two surveyed points: 100 + (12.5 − 10) / 10 · 10 = 102.5.
    QTest::newRow("between surveyed points") << rising << Answer::Survey << 12.5 << 102.5;
    QTest::newRow("on the survey's end") << rising << Answer::Survey << 20.0 << 110.0;
    QTest::newRow("beyond the survey's end") << rising << Answer::Survey << 35.0 << 110.0;
    // The document is connected but holds no points; the row expects a ground of 0.
    QTest::newRow("no survey") << QList<QPointF>() << Answer::Survey << 12.5 << 0.0;
    QTest::newRow("nobody answers") << rising << Answer::Nobody << 12.5 << 0.0;
    QTest::newRow("answer is no number") << rising << Answer::NotANumber << 12.5 << 0.0;
    QTest::newRow("answer is infinite") << rising << Answer::Infinite << 12.5 << 0.0;
}

void TstGroundDepth::everyPointKindFollowsTheGround()
{
    QFETCH(QList<QPointF>, survey);
    QFETCH(Answer, answer);
    QFETCH(double, away);
    QFETCH(double, ground);

    TopoDoc topo;
    // An empty survey skips loading, leaving the document with no points.
    if (!survey.isEmpty())
        loadSurvey(topo, survey);

    ObstData obstacle(away, 1.0, 50.0);
    PlanData plan(away, 1.0, 50.0);
    TLessData pipe(TLessData::Stamp::Unset);
    // The pipe's away is set apart from its construction, so that its ground question asks at the
    // same away as the other kinds.
    pipe.setAway(away);
    tie(obstacle, answer, topo);
    tie(plan, answer, topo);
    tie(pipe, answer, topo);

    const auto elevationOf = [](const VakData &p) {
        double e = 0.0;
        p.getElevation(e);
        return e;
    };
    const QList<Probe> probes = {
        {"obstacle", [&](double d) { obstacle.setDepth(d); }, [&](double e) { obstacle.setElevation(e); },
         [&] {
             double d = 0.0;
             obstacle.getDepth(d);
             return d;
         },
         [&] { return elevationOf(obstacle); }},
        {"plan", [&](double d) { plan.setDepth(d); }, [&](double e) { plan.moveToElevation(e); },
         [&] {
             double d = 0.0;
             plan.getDepth(d);
             return d;
         },
         [&] { return elevationOf(plan); }},
        {"pipe", [&](double d) { pipe.setDepth(d); },
         [&](double e) {
             pipe.VakData::setElevation(e);
             pipe.updateDepth();
         },
         [&] { return pipe.getDepth(); }, [&] { return elevationOf(pipe); }},
    };
    // For example, with ground 102.5, depth 1.25 gives elevation 101.25, and elevation 97 then
    // gives depth 5.5.
    for (const Probe &p : probes) {
        p.setDepth(1.25);
        QVERIFY2(p.depth() == 1.25, p.kind);
        QVERIFY2(p.elevation() == ground - 1.25, p.kind);
        p.setElevation(97.0);
        QVERIFY2(p.elevation() == 97.0, p.kind);
        QVERIFY2(p.depth() == ground - 97.0, p.kind);
    }
    // A pipe laid at a depth takes its elevation again from the ground.
    pipe.VakData::setElevation(0.0);
    pipe.updateElevation();
    QCOMPARE(elevationOf(pipe), ground - (ground - 97.0));
}

void TstGroundDepth::depthInMillimetres_data()
{
    QTest::addColumn<double>("ground");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<int>("mm");
    QTest::newRow("below the ground") << 102.5 << 100.0 << 2500;
    QTest::newRow("above the ground") << 100.0 << 102.5 << -2500;
    // 0.0625 m is 62.5 mm: 62.5 rounds to 63 and −62.5 to −62, so halves round towards positive.
    QTest::newRow("half a millimetre down rounds up") << 0.0625 << 0.0 << 63;
    QTest::newRow("half a millimetre up rounds up too") << 0.0 << 0.0625 << -62;
    // 1e12 m down is 1e15 mm, beyond int, and comes back as the largest int.
    QTest::newRow("beyond the int range") << 0.0 << -1.0e12 << std::numeric_limits<int>::max();
}

void TstGroundDepth::depthInMillimetres()
{
    QFETCH(double, ground);
    QFETCH(double, elevation);
    QFETCH(int, mm);
    QCOMPARE(GroundDepth::depthMmOf(ground, elevation), mm);
}

QTEST_MAIN(TstGroundDepth)
#include "tst_grounddepth.moc"
