#pragma once
// An obstacle layer: one buried utility line (communications, electric, gas,
// sewer or water) the bore must clear. Its located points keep their depth
// below the ground; their elevations follow the survey (updateObst). The line
// has a diameter and a minimum clearance zone around it, both in whole
// millimetres, and a drawing colour chosen by its kind.
//
// Points are kept sorted by the VakData order (away, then elevation, then
// lateral); one of them is the current point.

#include "obstdata.h"
#include "vakpointlayer.h"

#include <QColor>
#include <QObject>

class ObstDoc : public QObject, public VakPointLayer<ObstData> {
    Q_OBJECT
public:
    // Version of the "Obst" record this program writes; it reads every version
    // up to this one the same way.
    static constexpr double RecordVersion = 3.0;
    // Diameter and clearance zone as a record may hold them: within 5 km
    // either way, as far as a length box reaches. A negative size is read as
    // stored (files from elsewhere hold them) and drawn as nothing; the
    // properties dialog gives none below nothing. A record holding a size
    // beyond that reach is refused.
    static constexpr qint32 MaxSizeMm = 5000000;
    static bool isStoredSize(qint32 mm) { return mm >= -MaxSizeMm && mm <= MaxSizeMm; }

    ObstDoc();
    ~ObstDoc() override;

    void setColor(const QColor &colour);    // no signal
    QColor getColor() const { return color; }
    void setDiameter(int mm);
    int getDiameter() const { return diameter; }
    void setZone(int mm);
    int getZone() const { return zone; }

    // The DXF layer of a type code: 5 "COMMO", 6 "ELEC", 7 "GAS", 8 "SEWER",
    // 9 "WATER", any other "0".
    static QString dxfLayerName(int typeCode);

    // The points in list order (count() and currentIndex() in VakPointLayer).
    const ObstData &point(int index) const { return records.at(std::size_t(index)); }

    // The lowest point (the first one on ties); false when hidden or empty.
    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void exportData() override;
    // Reads an "Obst" record. Everything is read before anything is taken
    // over: a foreign tag, a newer version, a record that breaks off or holds
    // a coordinate that is no finite number is refused (false) and the layer
    // stays as it was.
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    // One circle per point, radius diameter / 2 + zone (a size below nothing
    // counts as nothing), on the kind's layer.
    void saveDXF(QTextStream &s, int typeCode) override;
    QString createReport(QString jobName) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;

public slots:
    // Every elevation again from its depth and the current ground.
    void updateObst();

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();
    void diameterChanged();
    void zoneChanged();
    void getElevation(double away, double &elevation);

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
    void notifyDataChanged() override { emit dataChanged(); }
    // A point whose ground questions go to this document's getElevation.
    std::unique_ptr<ObstData> makeRecord(double away, double lateral, double elevation) override;
    // A new point keeps the given elevation (its depth follows from the
    // ground); a point that is not finite is refused.
    std::unique_ptr<ObstData> newRecordAt(double away, double lateral, double elevation) override;
    // A new point goes before the points equal to it.
    bool newGoesFirst() const override { return true; }
    // A point moved in the top view keeps its depth below the ground at its
    // new away; one moved in the side view takes its depth from the ground.
    void recordMoved(ObstData &point, bool profile) override;
    // A point read with a coordinate or depth that is no finite number is refused.
    bool acceptRead(const ObstData &point) const override;

private:
    // The points' circles joined by a dashed line, in one view.
    void drawCircles(QPainter *p, MapWidget *map, bool profile);
    void drawMark(QPainter *p, MapWidget *map, bool profile);

    QColor color;
    int zone = 1000;        // millimetres
    int diameter = 100;     // millimetres
};
