#pragma once
// The topography layer: the ground-surface survey of a job, a list of points
// along the bore line kept in the point-record order. It answers the other
// layers' questions about the ground (elevation under an away, survey
// coverage, reference bearing), draws the ground line in both views, and
// stores itself as the "TOPO" record.

#include "topodata.h"
#include "vakpointlayer.h"

#include <QObject>
#include <QPolygon>

class TopoDoc : public QObject, public VakPointLayer<TopoData> {
    Q_OBJECT
public:
    // Version of the "TOPO" record this program writes.
    static constexpr double RecordVersion = 3.02;

    TopoDoc();
    ~TopoDoc() override;

    // True when the survey covers the away, both ends included.
    bool checkTopo(double away) const;
    int getBearing() const;
    void setBearing(int &degrees);

    // The survey in list order, and the current point (-1: none).
    const TopoData &point(int index) const { return records.at(std::size_t(index)); }

    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void exportData() override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void saveDXF(QTextStream &s, int typeCode) override;
    QString createReport(QString jobName) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;
    void printProfile(QPainter *p, MapWidget *map) override;

    bool reverseLayer(double centreAway) override;

public slots:
    // Ground elevation at an away: interpolated between the surveyed points,
    // the end elevations beyond them, 0 without a survey. Logarithmic in the
    // number of points.
    void getElevation(double away, double &elevation);

signals:
    void titleChanged();
    void visibilityChanged();
    void bearingChanged();
    void dataChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
    // Every change of the survey goes through here: the ground line is drawn anew.
    void notifyDataChanged() override
    {
        ++revision;
        emit dataChanged();
    }
    // A new point goes before the points equal to it.
    bool newGoesFirst() const override { return true; }
    // A point nowhere has no place in the order.
    bool acceptRead(const TopoData &point) const override { return point.isFinite(); }

private:
    // The ground line of one view in map units, kept while neither the
    // survey nor the canvas's model axes change.
    const QPolygon &mapLine(MapWidget *map, bool profile);
    void drawLine(QPainter *p, MapWidget *map, bool profile);
    void drawMarks(QPainter *p, MapWidget *map, bool profile);

    int bearing = 0;
    struct LineCache {
        QPolygon line;          // map units
        quint64 revision = ~quint64(0);
        double originX = 0, originY = 0, scaleX = 0, scaleY = 0, heading = 0;
    };
    quint64 revision = 0;       // grows with every change of the survey
    LineCache profileLine;      // side view
    LineCache baseLine;         // top view
};
