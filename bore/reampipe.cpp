/*
 * Lays backream pipes backwards from the pipe recorded before them and orders them so that the
 * pass list sorts by away descending.
 */
#include "reampipe.h"

ReamPipe::ReamPipe(QObject *parent) : TLessData(parent) {}

ReamPipe::ReamPipe(Stamp stamp, QObject *parent) : TLessData(stamp, parent) {}

ReamPipe::~ReamPipe() = default;

bool ReamPipe::isLess(const VakData &other) const
{
    double a, l, e;
    other.getAway(a);
    other.getLateral(l);
    other.getElevation(e);
    // For example, away 30 sorts before away 20, and equal aways fall back to lower elevation,
    // then lower lateral.
    if (away != a)
        return away > a;
    if (elevation != e)
        return elevation < e;
    return lateral < l;
}

bool ReamPipe::isEqual(const VakData &other) const
{
    return VakData::isEqual(other);
}

void ReamPipe::positionFrom(const TLessData &previous)
{
    double dx, dl, dz;
    chordFrom(previous, dx, dl, dz);
    double a, l, e;
    previous.VakData::getAway(a);
    previous.VakData::getLateral(l);
    previous.VakData::getElevation(e);
    // Only away and lateral are subtracted; elevation still adds dz.
    away = a - dx;
    lateral = l - dl;
    // getDepthMm rounds to whole millimetres, so this needs a depth of at least 1 mm.
    if (walkover && getDepthMm() > 0.5)
        updateElevation();
    else
        elevation = e + dz;
}
