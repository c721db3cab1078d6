#pragma once
// The plan layer: the planned bore path as an ordered set of plan points. The
// bore and backream documents steer their projected drill strings towards it
// (getPlanParameter); the planning wizard builds it (addEntryPoint,
// addGradePoint, addExitPoint, addPoint).
//
// Points are kept sorted by the VakData order (away, then elevation, then
// lateral); one of them is the current point. Depths are the primary values:
// updatePlan() derives every elevation again from the ground.

#include <QImage>
#include <QObject>
#include <QStringList>

#include "plandata.h"
#include "vakpointexport.h"
#include "vakpointlayer.h"

class TLessData;

class PlanDoc : public QObject, public VakPointLayer<PlanData>
{
    Q_OBJECT

public:
    // "PLAN" record version this document writes.
    static constexpr double RecordVersion = 3.7;

    PlanDoc();
    ~PlanDoc() override;

    // --- VakInterface
    // Asks for a file name and writes the points as a POINT DXF file or a CSV
    // list (with depth, pitch, yaw and bearing columns).
    void exportData() override;
    QString createReport(QString jobName) override;

    // Reads a "PLAN" record into this (fresh) layer. False for another tag, and
    // for a record that breaks off or is damaged: then nothing is taken over.
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void saveDXF(QTextStream &s, int typeCode) override;

    // The plan point marker at every point; nothing when hidden.
    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    // A hatched square around the current point.
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;

    bool canImport() override;
    bool canExport() override;
    // Mirrors the plan about the away x: away := 2x - away, lateral and pitch
    // change sign. No signal: the caller redraws.
    bool reverseLayer(double x) override;

    // --- Plan
    void setPunchoness(bool on);
    bool getPunchoness() const { return punchoness; }

    // Builders of the planning wizard; only addPoint announces dataChanged().
    void addEntryPoint(int awayMm, int depthMm, int pitchGrade);
    // Continues the first point's grade for distanceMm; false (nothing added)
    // on an empty plan.
    bool addGradePoint(int distanceMm);
    void addExitPoint(int distanceMm, int pitchGrade);
    bool addPoint(bool edit, double away, double lateral, double elevation);

    // Answers a plan-point question coded in the pipe's flags, into the pipe:
    // deleted alone asks for the first point, deleted and modified for the last
    // one (a set deleted flag comes back as "no answer"), neither for the first
    // point beyond the pipe's away in whole millimetres (no such point: the
    // pipe is left alone).
    void getPlanParameter(TLessData &pipe) const;

    // The bearing column of the point list: the point's direction from the
    // entry plus the reference bearing, in degrees 0..360 with one decimal;
    // a point at away 0 gives the reference bearing itself.
    static QString bearingText(double away, double lateral, int bearing);
    // The point list's columns after away, lateral and elevation: depth,
    // pitch, yaw and bearing (headers in double quotes).
    static QStringList extraColumnHeaders();
    static QStringList extraColumns(const PlanData &point, int bearing);

    // The plan point marker: 19 x 15 pixels, black ring on white with red ticks.
    static const QImage &markerImage();

    // The plan points in list order, and the current one (null when none).
    int pointCount() const { return int(records.size()); }
    const PlanData *pointAt(int index) const;
    PlanData *currentPoint() const { return records.current(); }

public slots:
    // Every elevation again from its depth and the ground under it.
    void updatePlan();

signals:
    void getElevation(double away, double &elevation);
    void getBearing(int &bearing);
    void titleChanged();
    void visibilityChanged();
    void dataChanged();
    void punchonessChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }

    // The point list as the point files take it, bearing column included.
    QList<VakPointExport::Point> exportPoints();
    void drawMarkers(QPainter *p, MapWidget *map, bool side);
    void drawSelection(QPainter *p, MapWidget *map, bool side);

    void notifyDataChanged() override { emit dataChanged(); }
    // A point whose ground questions go to this document's getElevation.
    std::unique_ptr<PlanData> makeRecord(double away, double lateral, double elevation) override;
    // A new point keeps the given elevation; its depth follows from the ground.
    std::unique_ptr<PlanData> newRecordAt(double away, double lateral, double elevation) override;
    // A new point goes before the points equal to it.
    bool newGoesFirst() const override { return true; }
    // A point moved in the side view takes its depth from the ground.
    void recordMoved(PlanData &point, bool profile) override;
    // A point nowhere has no place in the order.
    bool acceptRead(const PlanData &point) const override { return point.isFinite(); }

    bool punchoness = false; // true: no automatic punch-out after the last point
};
