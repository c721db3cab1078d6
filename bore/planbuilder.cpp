/*
 * Turns the wizard's answers into plan points and bore settings. buildPlan either adds an entry
 * and one grade point, or adds an entry, an exit and one critical point; the caller's query for
 * the lowest surrounding point is asked only after the entry and exit are in the plan. setUpBore
 * then gives the bore its pipe length and the larger of the two bend radii before the bore works
 * out its path.
 */
#include "planbuilder.h"

#include "boredoc.h"
#include "plandoc.h"

#include <algorithm>

const QString PlanBuilder::GradeMethod = QStringLiteral("G");
const QString PlanBuilder::CriticalMethod = QStringLiteral("C");

int PlanBuilder::boreBendRadius(const Answers &a)
{
    // For example, product 60000 and drill pipe 45000 give 60000, and a product radius of 0 leaves
    // the drill pipe's 45000.
    return std::max(a.productBendRadius, a.minBendRadius);
}

bool PlanBuilder::lowestBetween(const std::vector<Point> &offered, double start, double end, Point &lowest)
{
    bool found = false;
    for (const Point &p : offered) {
        // Points outside [start, end] are skipped. The strict < below keeps the first of equally
        // low points.
        if (p.away < start || p.away > end)
            continue;
        if (!found || p.elevation < lowest.elevation) {
            lowest = p;
            found = true;
        }
    }
    return found;
}

double PlanBuilder::middleAway(const Answers &a)
{
    // Both inputs are millimetres, so planLength 100000 and nearAway 2000 give (50000 + 2000) /
    // 1000 = 52 m.
    return (a.planLength * 0.5 + double(a.nearAway)) * 0.001;
}

PlanBuilder::Point PlanBuilder::criticalPoint(const Answers &a, const Point *lowest, double groundAtMiddle)
{
    Point p;
    if (lowest) {
        p = *lowest;
        // Away and lateral stay those of the lowest point. Only the elevation drops by the base
        // depth, so 1500 mm lowers it by 1.5 m.
        p.elevation = lowest->elevation - a.baseDepth * 0.001;
    } else {
        p.away = middleAway(a);
        p.lateral = 0.0;
        p.elevation = groundAtMiddle - a.baseDepth * 0.001;
    }
    return p;
}

void PlanBuilder::buildPlan(PlanDoc &plan, const Answers &a, const LowestPointQuery &lowestPoint)
{
    if (a.method == GradeMethod) {
        plan.addEntryPoint(a.nearAway, a.baseDepth, a.planGrade);
        plan.addGradePoint(a.planLength);
        return;
    }
    plan.addEntryPoint(a.nearAway, 0, a.entryPitch);
    // The exit mirrors the entry: an entry pitch of -24000 leaves at +24000.
    plan.addExitPoint(a.planLength, -a.entryPitch);
    Point low;
    // An empty query counts the same as one that finds no lowest point.
    const bool found = lowestPoint && lowestPoint(low.away, low.lateral, low.elevation);
    // Without a lowest point the depth counts from the ground in the middle;
    // a job without a survey answers nothing and the ground stays 0.
    double ground = 0.0;
    if (!found)
        emit plan.getElevation(middleAway(a), ground);
    const Point critical = criticalPoint(a, found ? &low : nullptr, ground);
    plan.addPoint(false, critical.away, critical.lateral, critical.elevation);
}

void PlanBuilder::setUpBore(BoreDoc &bore, const Answers &a)
{
    bore.setPipeLength(a.pipeLength);
    bore.setBendRadius(boreBendRadius(a));
    if (a.method == GradeMethod)
        bore.planFromPitch(a.entryPitch, a.nearAway);
    else
        bore.updateDrillString();
}
