#pragma once
// The depth of a point below the ground and the elevation it gives. The
// ground under a point is what the layers answer when the point asks for it
// (the topography, through the point's document), and
//
//     elevation = ground - depth,    depth = ground - elevation.
//
// A question nobody answers, or an answer that is no number, counts as
// ground 0. Obstacle, plan and pipe points keep their depth by this rule;
// each asks for the ground its own way.

class GroundDepth {
public:
    // The ground at `away` as `ask(away, ground)` answers it, ground starting
    // at 0 (so a question nobody answers leaves it there).
    template <class Ask>
    static double groundAt(double away, Ask &&ask)
    {
        double ground = 0.0;
        ask(away, ground);
        return answered(ground);
    }
    // An answer that is no number counts as ground 0.
    static double answered(double ground);

    static double elevationOf(double ground, double depth) { return ground - depth; }
    static double depthOf(double ground, double elevation) { return ground - elevation; }
    // The depth of an elevation in whole millimetres, rounded half up as the
    // point dialogs take it.
    static int depthMmOf(double ground, double elevation);
};
