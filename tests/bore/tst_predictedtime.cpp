// The date and time the pipes of a drill string show: the origin and every
// predicted pipe carry the moment the string was laid, from one reading of
// the clock per rebuild; a recorded pipe keeps its own. The clock is counted
// where every pipe reads it (TLessData::now).

#include "boredoc.h"
#include "drillstringprojection.h"
#include "pipefixtures.h"
#include "tlessdata.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A clock in place while it lives that counts its readings; each reading is
// one second past the one before, so pipes dated from two readings differ.
struct CountingClock {
    const QDateTime start{QDate(2031, 3, 4), QTime(5, 6, 7, 890)};
    int readings = 0;
    CountingClock()
    {
        TLessData::setClock([this] { return start.addSecs(readings++); });
    }
    ~CountingClock() { TLessData::setClock({}); }
    CountingClock(const CountingClock &) = delete;
    CountingClock &operator=(const CountingClock &) = delete;
};

// A bore document answering its plan questions from `plan`.
class PlannedBore : public QuietDoc<BoreDoc> {
public:
    FakePlan plan;
    PlannedBore()
    {
        connect(this, &BoreDoc::getPlanParameter, this, [this](TLessData &p) { plan.answer(p); });
    }
};

enum class Builder { String, OwnersPipes, BoreDocument };

} // namespace

Q_DECLARE_METATYPE(Builder)

class TstPredictedTime : public QObject {
    Q_OBJECT
private slots:
    void predictedPipesShowTheBuild_data();
    void predictedPipesShowTheBuild();
};

void TstPredictedTime::predictedPipesShowTheBuild_data()
{
    QTest::addColumn<Builder>("builder");    // the string alone (making its pipes or the owner's), or a bore's rebuild
    QTest::addColumn<bool>("recorded");      // one recorded pipe before the predicted ones
    QTest::newRow("planned bore") << Builder::String << false;
    QTest::newRow("planned bore, owner's pipes") << Builder::OwnersPipes << false;
    QTest::newRow("one pipe recorded, owner's pipes") << Builder::OwnersPipes << true;
    QTest::newRow("bore document, planned") << Builder::BoreDocument << false;
    QTest::newRow("bore document, one pipe recorded") << Builder::BoreDocument << true;
}

void TstPredictedTime::predictedPipesShowTheBuild()
{
    QFETCH(Builder, builder);
    QFETCH(bool, recorded);
    const std::vector<FakePlan::Point> points = {{0, 0, 95, 0, 0}, {300, 0, 95, 0, 0}};
    const QDate recordedDate(2011, 6, 1);
    const QTime recordedTime(7, 30, 15);
    auto recordedPipe = [&] {
        auto p = std::make_unique<TLessData>(TLessData::Stamp::Unset);
        p->setLengthMm(3000);
        p->setChained(true);
        p->setDate(recordedDate);
        p->setTime(recordedTime);
        return p;
    };

    // One rebuild under the counting clock; the pipes it made and the
    // recorded ones.
    std::vector<const TLessData *> made;
    std::vector<const TLessData *> kept;
    FakePlan plan;
    plan.points = points;
    DrillStringProjection::PipeList pipes;
    DrillStringProjection::Result r;
    PlannedBore bore;
    bore.plan.points = points;
    CountingClock clock;
    if (builder == Builder::BoreDocument) {
        if (recorded)
            bore.recorded().push_back(recordedPipe());
        clock.readings = 0;
        bore.updateDrillString();
        for (const auto &p : bore.projectedPipes())
            made.push_back(p.get());
        for (const auto &p : bore.recorded())
            kept.push_back(p.get());
    } else {
        DrillStringProjection string;
        string.setPipeLength(3000);
        string.setBendRadius(40000);
        string.setGround([](double) { return 100.0; });
        string.setPlanQuery([&plan](TLessData &p) { plan.answer(p); });
        if (builder == Builder::OwnersPipes)
            string.setPipeMaker([] { return std::make_unique<TLessData>(TLessData::Stamp::Unset); });
        if (recorded)
            pipes.push_back(recordedPipe());
        clock.readings = 0;
        r = string.build(pipes);
        for (const auto &p : r.projected)
            made.push_back(p.get());
        for (const auto &p : pipes)
            kept.push_back(p.get());
    }

    QCOMPARE(clock.readings, 1);
    QVERIFY(made.size() > (recorded ? 1u : 100u));
    // Every pipe made carries the one reading, to the whole second.
    for (const TLessData *p : made) {
        QCOMPARE(p->getDate(), clock.start.date());
        QCOMPARE(p->getTime(), QTime(5, 6, 7));
    }
    QCOMPARE(kept.size(), size_t(recorded ? 1 : 0));
    for (const TLessData *p : kept) {
        QCOMPARE(p->getDate(), recordedDate);
        QCOMPARE(p->getTime(), recordedTime);
    }
}

QTEST_MAIN(TstPredictedTime)
#include "tst_predictedtime.moc"
