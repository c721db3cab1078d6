#pragma once
// The way of the drill string from one station of the bore to the next: a
// cubic Bezier segment in three dimensions from a start point with a start
// direction to an end point with an end direction, along which predicted pipes
// are laid one after the other.
//
// Coordinates are metres (x = away, y = lateral, z = elevation), angles are
// radians. A direction (pitch p, yaw y) is the unit vector
// (cos p cos y, cos p sin y, sin p).
//
// The curve parameter is taken as the fraction of the straight distance from
// the start point to the end point (the chord), not of the arc length; the
// advance of a pipe is the growth of the straight distance from the start point.

class DrillCurve
{
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    DrillCurve() = default;

    // Every field back to its default.
    void reset();

    // Changing an end or a direction makes the next pipeEnd() rebuild the
    // control points.
    void setStart(double x, double y, double z);
    void setEnd(double x, double y, double z);
    void setStartPitch(double pitch);
    void setStartYaw(double yaw);
    void setEndPitch(double pitch);
    void setEndYaw(double yaw);
    // The pipe length alone does not touch the control points.
    void setPipeLength(double metres);

    // Builds the inner control points and the chord now.
    void prepare();

    // Places the end of pipe n (a real number of pipe lengths counted from the
    // start point) and tells whether it reached the end point. A curve whose
    // start and end coincide answers the end point at once.
    bool pipeEnd(double n);

    double pointX() const { return m_point.x; }
    double pointY() const { return m_point.y; }
    double pointZ() const { return m_point.z; }
    double tangentPitch() const { return m_tangentPitch; }
    double tangentYaw() const { return m_tangentYaw; }
    double segmentLength() const { return m_segmentLength; }

    // The four control points P0..P3 (P1 and P2 as last built).
    Point controlPoint(int index) const;
    double chord() const { return m_chord; }
    double pipeLength() const { return m_pipeLength; }
    bool isBuilt() const { return m_built; }

private:
    void buildControlPoints();
    void updateChord();
    // Evaluates at parameter t: sets the last evaluated point and the tangent,
    // returns the displacement from the start point.
    Point evaluate(double t, Point &tangent);

    bool m_built = false;
    Point m_p0;
    double m_startPitch = 0.0;
    double m_startYaw = 0.0;
    Point m_p3;
    double m_endPitch = 0.0;
    double m_endYaw = 0.0;
    Point m_point;
    double m_tangentPitch = 0.0;
    double m_tangentYaw = 0.0;
    Point m_p1;
    Point m_p2;
    double m_pipeLength = 3.0;
    double m_chord = 0.0;
    double m_segmentLength = 3.0;
};
