#include "drillstringprojection.h"

#include "drillcurve.h"

#include <QObject>
#include <algorithm>
#include <cmath>

std::unique_ptr<TLessData> DrillStringProjection::newPipe(const QDateTime &now) const
{
    std::unique_ptr<TLessData> pipe;
    if (maker) {
        pipe = maker();
    } else {
        pipe = std::make_unique<TLessData>(TLessData::Stamp::Unset);
        Ground g = ground;
        QObject::connect(pipe.get(), qOverload<double, double &>(&TLessData::getElevation), pipe.get(),
                         [g](double away, double &elevation) {
                             if (g)
                                 elevation = g(away);
                         },
                         Qt::DirectConnection);
    }
    if (now.isValid()) {
        pipe->setDate(now.date());
        pipe->setTime(now.time());
    }
    return pipe;
}

std::unique_ptr<TLessData> DrillStringProjection::makeOrigin(const QDateTime &now) const
{
    auto origin = newPipe(now);
    origin->setDeleted(true);
    origin->setModified(false);
    origin->setProjected(false);
    ask(*origin);
    origin->setDeleted(false);
    origin->setProjected(true);
    origin->setLengthMm(pipeLength);
    return origin;
}

void DrillStringProjection::layRecorded(PipeList &pipes, size_t from) const
{
    if (from >= pipes.size())
        return;
    std::unique_ptr<TLessData> origin;
    const TLessData *previous = nullptr;
    if (from > 0) {
        previous = pipes[from - 1].get();
    } else if (pipes.front()->isChained()) {
        origin = makeOrigin(QDateTime());   // a stand-in, never shown
        previous = origin.get();
    } else {
        previous = pipes.front().get();   // a located first pipe stays where it is
        from = 1;
    }
    for (size_t i = from; i < pipes.size(); ++i) {
        TLessData *p = pipes[i].get();
        if (p->isChained())
            p->positionFrom(*previous);
        previous = p;
    }
}

DrillStringProjection::Result DrillStringProjection::build(PipeList &pipes) const
{
    Result out;
    std::vector<TLessData *> &display = out.display;
    PipeList &projected = out.projected;

    // One reading of the clock dates every pipe this string makes.
    const QDateTime now = TLessData::now();
    const double L = pipeLength * 0.001;
    int number = 0;
    TLessData *previous = nullptr;
    auto append = [&](TLessData *p) {
        display.push_back(p);
        previous = p;
    };
    // Predicted pipes carry the next numbers; none is made past the last number.
    auto predicted = [&]() -> TLessData * {
        if (!TLessData::isValidRod(number))
            return nullptr;
        auto p = newPipe(now);
        p->setProjected(true);
        p->setRod(number++);
        p->setLengthMm(pipeLength);
        projected.push_back(std::move(p));
        return projected.back().get();
    };

    // Origin: the first plan point, unless the bore starts with a located pipe.
    size_t first = 0;
    if (pipes.empty() || pipes.front()->isChained()) {
        auto origin = makeOrigin(now);
        origin->setRod(number++);
        projected.push_back(std::move(origin));
        append(projected.back().get());
    } else {
        pipes.front()->setRod(number++);
        append(pipes.front().get());
        first = 1;
    }
    for (size_t i = first; i < pipes.size(); ++i) {
        TLessData *p = pipes[i].get();
        if (p->isChained())
            p->positionFrom(*previous);
        if (!p->trySetRod(number))
            number = TLessData::MaxRod + 1;   // no predicted pipe can follow
        else
            ++number;
        append(p);
    }

    // A pipe length of zero or less cannot carry the string on.
    if (pipeLength <= 0)
        return out;

    TLessData target(TLessData::Stamp::Unset);   // a question to the plan, never shown
    target.copy(*previous);
    target.setModified(false);
    ask(target);

    double sx, sy, sz, sp, syaw;
    previous->VakData::getAway(sx);
    previous->VakData::getLateral(sy);
    previous->VakData::getElevation(sz);
    previous->getPitch(sp);
    previous->getYaw(syaw);
    DrillCurve curve;
    curve.reset();
    double frac = 1.0;
    // Each plan point answers once at most: the asks without a pipe are bounded.
    int asksLeft = 100000;
    bool carry = target.isModified();
    while (carry) {
        double tx, ty, tz, tp, tyaw;
        target.VakData::getAway(tx);
        target.VakData::getLateral(ty);
        target.VakData::getElevation(tz);
        target.getPitch(tp);
        target.getYaw(tyaw);
        curve.setStart(sx, sy, sz);
        curve.setStartPitch(sp);
        curve.setStartYaw(syaw);
        curve.setEnd(tx, ty, tz);
        curve.setEndPitch(tp);
        curve.setEndYaw(tyaw);
        curve.setPipeLength(L);
        curve.prepare();
        const bool reached = curve.pipeEnd(frac);
        sx = curve.pointX();
        sy = curve.pointY();
        sz = curve.pointZ();
        sp = curve.tangentPitch();
        syaw = curve.tangentYaw();
        if (!reached) {
            frac = 1.0;
            TLessData *p = predicted();
            if (!p)
                break;
            p->setAway(sx);
            p->setLateral(sy);
            p->setElevation(sz);
            p->setPitch(sp);
            p->setYaw(syaw);
            p->bendFrom(*previous);
            p->updateDepth();
            append(p);
            continue;
        }
        frac = 1.0 - curve.segmentLength() / L;
        target.setModified(false);
        target.setAway(sx);
        ask(target);
        if (target.isModified() && --asksLeft > 0)
            continue;
        // Past the last plan point: one straight pipe.
        if (TLessData *p = predicted()) {
            p->setPitchGrade(previous->getPitchGrade());
            p->setYawGrade(previous->getYawGrade());
            p->positionFrom(*previous);
            p->updateDepth();
            append(p);
        }
        carry = false;
    }

    // Punch-out: up to the surface, rising by one bend step per pipe.
    if (punchout) {
        int d = previous->getDepthMm();
        int a = previous->getAwayMm();
        const qint64 limit = qint64(a) + 3 * qint64(minBend);   // no wrap near the int range
        double p = 0.0;
        previous->getPitch(p);
        const double step = std::atan2(double(pipeLength), double(minBend));
        const double cap = std::atan2(1.0, 1.0);
        if (d > 0) {
            while (a < limit) {
                TLessData *pipe = predicted();
                if (!pipe)
                    break;
                pipe->setWalkover(false);
                if (p < cap)
                    p += step;
                pipe->setPitch(p);
                pipe->setYawGrade(previous->getYawGrade());
                pipe->positionFrom(*previous);
                pipe->updateDepth();
                d = pipe->getDepthMm();
                a = pipe->getAwayMm();
                append(pipe);
                if (d <= 0)
                    break;
            }
        }
    }
    return out;
}

bool DrillStringProjection::exitSlope(const TLessData &p0, const TLessData &p1, const TLessData &p2,
                                      const Ground &ground, double &slope)
{
    auto groundAt = [&ground](double away) { return ground ? ground(away) : 0.0; };
    const double x0 = p0.getAwayMm(), y0 = p0.getElevationMm();
    const double x1 = p1.getAwayMm(), y1 = p1.getElevationMm();
    const double x2 = p2.getAwayMm(), y2 = p2.getElevationMm();
    if (!(groundAt(x0 * 0.001) * 1000.0 - y0 > 0) || !(groundAt(x2 * 0.001) * 1000.0 - y2 <= 0))
        return false;
    // The parabola through the three points; pipes at one away give none.
    if (x0 == x1 || x1 == x2 || x0 == x2)
        return false;
    const double d01 = (y1 - y0) / (x1 - x0);
    const double d12 = (y2 - y1) / (x2 - x1);
    const double A = (d12 - d01) / (x2 - x0);
    const double B = d01 - A * (x0 + x1);
    const double C = y0 - A * x0 * x0 - B * x0;
    // The surface is crossed between the first and the last of the three pipes.
    // Steps of 10 mm, widened so that no walk takes more than MaxExitSteps
    // (pipes kilometres apart would otherwise freeze the program).
    const double end = std::max(x0, x2) + std::abs(x2 - x0) + 10.0;
    const double stride = std::max(10.0, (end - x0) / MaxExitSteps);
    for (double X = x0 + stride; X <= end; X += stride) {
        if (groundAt(X * 0.001) * 1000.0 - (A * X * X + B * X + C) <= 0) {
            slope = 2.0 * A * X + B;
            return true;
        }
    }
    return false;
}
