#pragma once
// One point of the planned bore path: its position, its depth below the ground
// and the pitch and yaw the drill string should have there.
//
// The depth is the primary value: the elevation is derived from it and the
// ground under the point, which the point asks for through getElevation (the
// plan document relays the question to the topography layer). An unanswered
// question counts as ground 0.
//
// Integer interfaces carry lengths as whole millimetres and pitch and yaw as
// grades, tan(angle) x 100000 (percent x 1000), both rounded half up.

#include <QObject>

#include "vakdata.h"

class PlanData : public QObject, public VakData
{
    Q_OBJECT

public:
    explicit PlanData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);

    // Copies position, depth, pitch and yaw.
    virtual void copy(const PlanData &other);
    using VakData::copy;

    // Six doubles: away, lateral, elevation, pitch, depth, yaw (pitch before
    // depth). A short or failed read leaves the point unchanged.
    QDataStream &read(QDataStream &s) override;
    bool isFinite() const override;
    QDataStream &write(QDataStream &s) const override;

    // The plan point dialog on the point's own values, on a top-view point or
    // on a side-view point (the depth then follows from the ground there).
    // True when accepted; Cancel leaves the point unchanged.
    bool editItem() override;
    bool editBase(double away, double lateral) override;
    bool editProfile(double away, double elevation) override;

    using VakData::getElevation;

    void getDepth(double &d) const { d = depth; }
    int getDepthMm() const { return roundInt(depth * 1000.0); }
    // Depth below the ground, then elevation := ground(away) - depth.
    void setDepth(double d);
    void setDepthMm(int mm);
    // Elevation, then depth := ground(away) - elevation.
    void moveToElevation(double e);
    void moveToElevationMm(int mm);

    void getPitch(double &p) const { p = pitch; }
    void setPitch(double p) { pitch = p; }
    int getPitchGrade() const { return angleToGrade(pitch); }
    void setPitchGrade(int grade) { pitch = gradeToAngle(grade); }

    void getYaw(double &y) const { y = yaw; }
    void setYaw(double y) { yaw = y; }
    int getYawGrade() const { return angleToGrade(yaw); }
    void setYawGrade(int grade) { yaw = gradeToAngle(grade); }

    // tan(angle) x 100000 rounded half up, and back.
    static int angleToGrade(double angle);
    static double gradeToAngle(int grade);

    // The ground elevation at an away, as the layers answer it (0 unanswered).
    double groundAt(double awayMetres);

signals:
    void getElevation(double away, double &elevation);

private:
    // Runs the point dialog with the given presets and stores its answer.
    bool runDialog(int awayMm, int lateralMm, int depthMm, int pitchGrade, int yawGrade);

    double depth = 0.0;
    double pitch = 0.0;
    double yaw = 0.0;
};
