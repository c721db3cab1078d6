// The date and time the pipes of a drill string show: the origin and every
// predicted pipe carry the moment the string was laid, read once; a recorded
// pipe keeps its own.

#include "drillstringprojection.h"
#include "pipefixtures.h"

#include <QDateTime>
#include <QtTest>

class TstPredictedTime : public QObject {
    Q_OBJECT
private slots:
    void predictedPipesShowTheBuild_data();
    void predictedPipesShowTheBuild();
};

void TstPredictedTime::predictedPipesShowTheBuild_data()
{
    QTest::addColumn<bool>("maker");       // the owner makes the pipes (undated), else the string does
    QTest::addColumn<bool>("recorded");    // one recorded pipe before the predicted ones
    QTest::newRow("planned bore") << false << false;
    QTest::newRow("planned bore, owner's pipes") << true << false;
    QTest::newRow("one pipe recorded, owner's pipes") << true << true;
}

void TstPredictedTime::predictedPipesShowTheBuild()
{
    QFETCH(bool, maker);
    QFETCH(bool, recorded);
    FakePlan plan;
    plan.points = {{0, 0, 95, 0, 0}, {300, 0, 95, 0, 0}};
    plan.punchout = true;
    DrillStringProjection string;
    string.setPipeLength(3000);
    string.setBendRadius(40000);
    string.setGround([](double) { return 100.0; });
    string.setPlanQuery([&plan](TLessData &p) { plan.answer(p); });
    if (maker)
        string.setPipeMaker([] { return std::make_unique<TLessData>(TLessData::Stamp::Unset); });
    DrillStringProjection::PipeList pipes;
    const QDate recordedDate(2011, 6, 1);
    const QTime recordedTime(7, 30, 15);
    if (recorded) {
        auto p = std::make_unique<TLessData>(TLessData::Stamp::Unset);
        p->setLengthMm(3000);
        p->setChained(true);
        p->setDate(recordedDate);
        p->setTime(recordedTime);
        pipes.push_back(std::move(p));
    }

    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    const DrillStringProjection::Result r = string.build(pipes);
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(r.projected.size() > (recorded ? 1u : 100u));
    const QDateTime first(r.projected.front()->getDate(), r.projected.front()->getTime());
    QVERIFY2(first >= before && first <= after,
             qPrintable(first.toString(Qt::ISODate) + QStringLiteral(" not between ") + before.toString(Qt::ISODate)
                        + QStringLiteral(" and ") + after.toString(Qt::ISODate)));
    for (const auto &p : r.projected) {
        QCOMPARE(p->getDate(), first.date());
        QCOMPARE(p->getTime(), first.time());
        QCOMPARE(p->getTime().msec(), 0);
    }
    if (recorded) {
        QCOMPARE(pipes.front()->getDate(), recordedDate);
        QCOMPARE(pipes.front()->getTime(), recordedTime);
    }
}

QTEST_MAIN(TstPredictedTime)
#include "tst_predictedtime.moc"
