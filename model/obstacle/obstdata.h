#pragma once
// One located point of a buried utility line: its position and its depth below
// the ground.
//
// The depth is the primary value: the elevation is derived from it and the
// ground under the point, which the point asks for through getElevation (the
// obstacle document relays the question to the topography layer). An
// unanswered question counts as ground 0.

#include <QObject>

#include "vakdata.h"

class ObstData : public QObject, public VakData {
    Q_OBJECT
public:
    explicit ObstData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    ~ObstData() override;

    // Copies position and depth.
    virtual void copy(const ObstData &other);
    using VakData::copy;

    // Four doubles: away, lateral, elevation, depth. A short or failed read
    // leaves the point unchanged.
    QDataStream &read(QDataStream &s) override;
    QDataStream &write(QDataStream &s) const override;

    // The obstacle point dialog (away, lateral, depth). On OK the elevation
    // follows from the ground at the new away; Cancel changes nothing.
    // On the point's own values:
    bool editItem() override;
    // On a top-view point and the point's own depth:
    bool editBase(double away, double lateral) override;
    // On a side-view point: the depth the clicked elevation has below the
    // ground there, and the point's own lateral.
    bool editProfile(double away, double elevation) override;

    using VakData::getElevation;

    void getDepth(double &d) const { d = depth; }
    int getDepthMm() const { return roundInt(depth * 1000.0); }
    // Depth, then elevation := ground(away) - depth.
    void setDepth(double d);
    // Depth := ground(away) - elevation, then the elevation.
    void setElevation(double e);

    // The ground elevation at an away, as the layers answer it (0 unanswered).
    double groundAt(double awayMetres);

signals:
    void getElevation(double away, double &elevation);

private:
    // Runs the point dialog with the given millimetres and stores its answer.
    bool runDialog(int awayMm, int lateralMm, int depthMm);

    double depth = 0.0;
};
