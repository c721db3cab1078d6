#pragma once
// Builds a planned bore path from the few answers of the planning wizard, and
// sets up the new bore that follows it. Everything here works on plain values
// and on the plan and bore documents, so it runs without any dialog.
//
// Two methods:
//  - on grade ("G"): a straight grade between two points below the ground,
//    the near one at the base depth, the far one the plan length further on;
//    the bore's entry search finds the entry;
//  - through a critical point ("C"): entry and exit on the ground, and one
//    level point at the critical depth below the lowest point of the
//    surroundings between entry and exit.
//
// Lengths are whole millimetres, pitches grades (percent x 1000).

#include <QString>

#include <functional>
#include <vector>

class BoreDoc;
class PlanDoc;

class PlanBuilder
{
public:
    struct Answers {
        QString method;             // "G" or "C"
        int pipeLength = 3000;
        int minBendRadius = 45000;  // of the drill pipe
        int entryPitch = -24000;
        int planGrade = 0;
        int planLength = 100000;
        int productBendRadius = 0;
        int nearAway = 0;           // entry away for "C"
        int baseDepth = 1500;       // critical depth for "C"
    };

    struct Point {
        double away = 0.0;
        double lateral = 0.0;
        double elevation = 0.0;
    };

    // The lowest point of the surroundings: asked once the entry and exit
    // stand; false when nothing offers one.
    using LowestPointQuery = std::function<bool(double &away, double &lateral, double &elevation)>;

    static const QString GradeMethod;
    static const QString CriticalMethod;

    // The answers the wizard starts from.
    static Answers presets() { return Answers(); }

    // The bend radius the new bore keeps: the product's or the drill pipe's,
    // whichever is larger.
    static int boreBendRadius(const Answers &a);

    // The lowest of the offered points whose away lies between start and end
    // (both included); the first of equally low ones. False when no offered
    // point lies in that range.
    static bool lowestBetween(const std::vector<Point> &offered, double start, double end, Point &lowest);

    // Halfway between entry and exit, to the millimetre.
    static double middleAway(const Answers &a);
    // The critical point: the critical depth below the lowest point when there
    // is one, else that depth below the ground (0 when nothing answers)
    // halfway between entry and exit; to the millimetre.
    static Point criticalPoint(const Answers &a, const Point *lowest, double groundAtMiddle = 0.0);

    // Fills an empty plan by the answers' method. For a critical-point plan
    // lowestPoint is asked after the entry and exit have been added.
    static void buildPlan(PlanDoc &plan, const Answers &a, const LowestPointQuery &lowestPoint);

    // Gives the new bore its pipe length and bend radius and lets it find its
    // way along the plan: the entry search from the entry pitch for a grade
    // plan, a drill string from the first plan point otherwise.
    static void setUpBore(BoreDoc &bore, const Answers &a);
};
