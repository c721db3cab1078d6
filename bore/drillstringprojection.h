#pragma once
// The drill string of a bore: the recorded pipes chained one to the next from
// an origin, then the predicted pipes that carry the string on along the plan
// to its last point and, with punch-out, up to the surface.
//
// Computed from plain inputs: the recorded pipes, the pipe length and minimum
// bend radius, and two questions to the surroundings, the ground elevation
// under an away and the plan point a pipe asks for (the pipe's deleted and
// modified flags code the question, as the plan layer answers it). No dialog,
// no signal of its own: a document feeds it and keeps the result.

#include "tlessdata.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

class DrillStringProjection {
public:
    using PipeList = std::vector<std::unique_ptr<TLessData>>;
    // The ground elevation under an away (metres).
    using Ground = std::function<double(double away)>;
    // Answers the plan question coded in the pipe's flags, in place.
    using PlanQuery = std::function<void(TLessData &pipe)>;
    // Makes a new pipe whose ground questions reach the owner. It need not
    // date the pipe: the string dates its pipes itself.
    using PipeMaker = std::function<std::unique_ptr<TLessData>()>;

    struct Result {
        std::vector<TLessData *> display;   // the whole string, in drilling order
        PipeList projected;                 // the origin (when made) and the predicted pipes
    };

    void setPipeLength(int mm) { pipeLength = mm; }
    int getPipeLength() const { return pipeLength; }
    void setBendRadius(int mm) { minBend = mm; }
    int getBendRadius() const { return minBend; }
    // Whether the string rises to the surface after the last plan point.
    void setPunchout(bool on) { punchout = on; }
    bool getPunchout() const { return punchout; }
    void setGround(Ground g) { ground = std::move(g); }
    void setPlanQuery(PlanQuery q) { plan = std::move(q); }
    // The maker of the origin and predicted pipes; without one they ask the
    // ground through setGround's function. Every pipe a build makes carries
    // the date and time of one reading of the clock: reading the local time
    // costs far more than laying a pipe, and a planned bore predicts
    // thousands of them.
    void setPipeMaker(PipeMaker m) { maker = std::move(m); }

    // Lays out the string. Chained recorded pipes are placed from the pipe
    // before them and every pipe of the string is numbered; the recorded
    // pipes stay owned by the caller.
    Result build(PipeList &pipes) const;

    // Lays the recorded pipes from index `from` on where build() lays them,
    // without numbering them or predicting any pipe: each chained pipe from
    // the pipe before it, the first from the origin. The pipes before `from`
    // must lie where build() laid them. A bore that grows one pipe at a time
    // lays only the new pipe (`from` its index) and stays where a full build
    // would put it.
    void layRecorded(PipeList &pipes, size_t from = 0) const;

    // The exit slope (elevation per away) of the parabola through three pipes
    // where it meets the ground: false unless the first lies below the ground
    // and the last at or above it. The ground is walked in 10 mm steps, at
    // most MaxExitSteps of them.
    static constexpr int MaxExitSteps = 100000;
    static bool exitSlope(const TLessData &p0, const TLessData &p1, const TLessData &p2,
                          const Ground &ground, double &slope);

private:
    // A new pipe dated `now`; left undated when `now` is null.
    std::unique_ptr<TLessData> newPipe(const QDateTime &now) const;
    // The pipe a string of chained pipes starts from: the first plan point
    // with the plan's direction, or (0, 0, 0) level when the plan is empty.
    std::unique_ptr<TLessData> makeOrigin(const QDateTime &now) const;
    double groundAt(double away) const { return ground ? ground(away) : 0.0; }
    void ask(TLessData &pipe) const
    {
        if (plan)
            plan(pipe);
    }

    int pipeLength = 3000;
    int minBend = 40000;
    bool punchout = true;
    Ground ground;
    PlanQuery plan;
    PipeMaker maker;
};
