#pragma once
// The topography layer: the ground-surface survey of a job, a list of points
// along the bore line kept in the point-record order. It answers the other
// layers' questions about the ground (elevation under an away, survey
// coverage, reference bearing), draws the ground line in both views, and
// stores itself as the "TOPO" record.

#include "topodata.h"
#include "vakdoc.h"

#include <QObject>
#include <QPolygon>
#include <memory>
#include <vector>

class TopoDoc : public QObject, public VakDoc {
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
    int count() const { return int(points.size()); }
    const TopoData &point(int index) const { return *points[std::size_t(index)]; }
    int currentIndex() const;

    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                         double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void exportData() override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void saveDXF(QTextStream &s, int typeCode) override;
    QString createReport(QString jobName) override;
    void currentPosition(double &away, double &lateral, double &elevation) override;

    bool addItem() override;
    bool addItemAt(double away, double lateral, double elevation) override;
    bool deleteItem() override;
    bool selectBase(double away, double lateral) override;
    bool selectProfile(double away, double elevation) override;
    bool selectNext() override;
    bool selectPrev() override;
    bool editBase(double away, double lateral) override;
    bool editProfile(double away, double elevation) override;
    bool editItem() override;
    bool moveBase(double away, double lateral) override;
    bool moveProfile(double away, double elevation) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;
    void printProfile(QPainter *p, MapWidget *map) override;

    bool isReversible() override;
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

private:
    // Inserts before the first point that is not less than it; returns the index.
    std::size_t insertSorted(std::unique_ptr<TopoData> point);
    // Puts the list back in order after a point moved; the current point stays.
    void resort();
    // Runs an edit of the current point; on success re-sorts and announces it.
    template <class Edit>
    bool editCurrent(Edit edit);
    bool select(double away, double other, bool profile);
    // The ground line of one view in map units, kept while neither the
    // survey nor the canvas's model axes change.
    const QPolygon &mapLine(MapWidget *map, bool profile);
    void drawLine(QPainter *p, MapWidget *map, bool profile);
    void drawMarks(QPainter *p, MapWidget *map, bool profile);

    int bearing = 0;
    std::vector<std::unique_ptr<TopoData>> points;
    TopoData *current = nullptr;
    struct LineCache {
        QPolygon line;          // map units
        quint64 revision = ~quint64(0);
        double originX = 0, originY = 0, scaleX = 0, scaleY = 0, heading = 0;
    };
    quint64 revision = 0;       // grows with every change of the survey
    LineCache profileLine;      // side view
    LineCache baseLine;         // top view
};
