/*
 * Lays predicted pipes along a cubic Bezier between two stations. The setters store the ends and
 * directions and mark the curve as unbuilt. pipeEnd rebuilds on demand: buildControlPoints places
 * the inner points, and updateChord measures the start-to-end distance. pipeEnd then evaluates the
 * curve at each end of the pipe by de Casteljau's construction and leaves the point, tangent
 * angles and advance in members for the getters.
 */
#include "drillcurve.h"

#include <cmath>

namespace {

DrillCurve::Point direction(double pitch, double yaw)
{
    return {std::cos(pitch) * std::cos(yaw), std::cos(pitch) * std::sin(yaw), std::sin(pitch)};
}

double length(const DrillCurve::Point &p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

// One de Casteljau step on one axis.
struct AxisResult {
    double point;
    double tangent;
};

// Three rounds of linear interpolation reduce to a single point. r1 - r0 is the derivative divided
// by 3, and callers use only its direction through atan2.
AxisResult casteljau(double p0, double p1, double p2, double p3, double t)
{
    const double q0 = p0 + t * (p1 - p0);
    const double q1 = p1 + t * (p2 - p1);
    const double q2 = p2 + t * (p3 - p2);
    const double r0 = q0 + t * (q1 - q0);
    const double r1 = q1 + t * (q2 - q1);
    const double tangent = r1 - r0;
    return {r0 + t * tangent, tangent};
}

} // namespace

// Assigning a default object also puts the pipe length back to 3 m and marks the curve as unbuilt.
void DrillCurve::reset()
{
    *this = DrillCurve();
}

void DrillCurve::setStart(double x, double y, double z)
{
    m_p0 = {x, y, z};
    m_built = false;
}

void DrillCurve::setEnd(double x, double y, double z)
{
    m_p3 = {x, y, z};
    m_built = false;
}

void DrillCurve::setStartPitch(double pitch)
{
    m_startPitch = pitch;
    m_built = false;
}

void DrillCurve::setStartYaw(double yaw)
{
    m_startYaw = yaw;
    m_built = false;
}

void DrillCurve::setEndPitch(double pitch)
{
    m_endPitch = pitch;
    m_built = false;
}

void DrillCurve::setEndYaw(double yaw)
{
    m_endYaw = yaw;
    m_built = false;
}

void DrillCurve::setPipeLength(double metres)
{
    m_pipeLength = metres;
}

void DrillCurve::prepare()
{
    buildControlPoints();
    updateChord();
}

DrillCurve::Point DrillCurve::controlPoint(int index) const
{
    switch (index) {
    case 0: return m_p0;
    case 1: return m_p1;
    case 2: return m_p2;
    case 3: return m_p3;
    default: return {};
    }
}

// Each inner point lies a third of the chord out from its end: P1 ahead of P0 along the start
// direction and P2 behind P3 along the end direction. The curve therefore leaves and arrives along
// those directions. For example, ends 30 m apart put P1 10 m from P0.
void DrillCurve::buildControlPoints()
{
    m_built = true;
    const Point d{m_p3.x - m_p0.x, m_p3.y - m_p0.y, m_p3.z - m_p0.z};
    const double c = length(d) * 0.3333333333333333;
    const Point s = direction(m_startPitch, m_startYaw);
    const Point e = direction(m_endPitch, m_endYaw);
    m_p1 = {m_p0.x + c * s.x, m_p0.y + c * s.y, m_p0.z + c * s.z};
    m_p2 = {m_p3.x - c * e.x, m_p3.y - c * e.y, m_p3.z - c * e.z};
}

void DrillCurve::updateChord()
{
    if (!m_built)
        return;
    Point tangent;
    // evaluate(1.0) returns P3 - P0, so the chord is the straight distance between the ends.
    m_chord = length(evaluate(1.0, tangent));
}

DrillCurve::Point DrillCurve::evaluate(double t, Point &tangent)
{
    // The exact ends skip the interpolation. At t = 0 the displacement is zero and the tangent is
    // P1 - P0.
    if (t == 0.0) {
        tangent = {m_p1.x - m_p0.x, m_p1.y - m_p0.y, m_p1.z - m_p0.z};
        m_point = m_p0;
        return {};
    }
    if (t == 1.0) {
        tangent = {m_p3.x - m_p2.x, m_p3.y - m_p2.y, m_p3.z - m_p2.z};
        m_point = m_p3;
        return {m_p3.x - m_p0.x, m_p3.y - m_p0.y, m_p3.z - m_p0.z};
    }
    const AxisResult x = casteljau(m_p0.x, m_p1.x, m_p2.x, m_p3.x, t);
    const AxisResult y = casteljau(m_p0.y, m_p1.y, m_p2.y, m_p3.y, t);
    const AxisResult z = casteljau(m_p0.z, m_p1.z, m_p2.z, m_p3.z, t);
    tangent = {x.tangent, y.tangent, z.tangent};
    m_point = {x.point, y.point, z.point};
    return {x.point - m_p0.x, y.point - m_p0.y, z.point - m_p0.z};
}

bool DrillCurve::pipeEnd(double n)
{
    if (!m_built) {
        buildControlPoints();
        updateChord();
    }

    Point tangent;
    // The negated test also takes this branch for a NaN chord.
    if (!(m_chord > 0.0)) {
        // Start and end coincide: there is no way to go, the pipe ends on the
        // end point and points in the end direction.
        m_point = m_p3;
        m_segmentLength = 0.0;
        tangent = direction(m_endPitch, m_endYaw);
        m_tangentPitch = std::atan2(tangent.z, tangent.x);
        m_tangentYaw = std::atan2(tangent.y, tangent.x);
        return true;
    }

    // The pipe ends n pipe lengths out and starts at n - 1 lengths, clamped to 0, each taken as a
    // fraction of the chord. For example, with a 3 m pipe and a 10 m chord, n = 2 gives t0 = 0.3
    // and t = 0.6. n = 4 gives 12 m, which is cut to the end point and reported as reached.
    double a = n * m_pipeLength;
    double t0 = (n - 1.0) * m_pipeLength / m_chord;
    if (t0 < 0.0)
        t0 = 0.0;
    const bool reached = a >= m_chord;
    if (reached)
        a = m_chord;

    const double d0 = length(evaluate(t0, tangent));
    // This evaluation runs last, so the tangent and m_point are the ones at the pipe's end.
    const double d1 = length(evaluate(a / m_chord, tangent));
    m_segmentLength = d1 - d0;
    m_tangentPitch = std::atan2(tangent.z, tangent.x);
    m_tangentYaw = std::atan2(tangent.y, tangent.x);
    return reached;
}
