#pragma once
// The line feature layer: a kerb, fence, drain or road edge marked as a
// polyline through its vertices, drawn in one colour and width in both views,
// and stored as the "LINE" record. The line joins the vertices in the record
// order, so it always runs towards increasing away.

#include "linedata.h"
#include "vakdoc.h"

#include <QColor>
#include <QObject>
#include <QPolygon>
#include <memory>
#include <vector>

class LineDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    // Version of the "LINE" record this program writes; it reads every version
    // up to this one.
    static constexpr double RecordVersion = 3.0;
    // The pen widths the line is drawn with; a width outside them (only a
    // foreign file holds one) is drawn at the nearer end.
    static constexpr int MinWidth = 1;
    static constexpr int MaxWidth = 10;

    LineDoc();
    ~LineDoc() override;

    const QColor &getColor() const;
    void setColor(QColor color);
    int getWidth() const;
    void setWidth(int width);

    // The vertices in list order, and the current one (-1: none).
    int count() const { return int(vertices.size()); }
    const LineData &vertex(int index) const { return *vertices[std::size_t(index)]; }
    int currentIndex() const;

    // Writes the point file the name asks for: a POINT DXF file when the name
    // ends in ".dxf", else a CSV point list. False when it could not be written.
    bool exportTo(const QString &fileName);

    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                         double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void exportData() override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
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

    bool isReversible() override;
    bool reverseLayer(double midAway) override;

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();
    void colorChanged();
    void widthChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }

private:
    // Runs an edit of the current vertex; on success re-sorts and announces it.
    template <class Edit>
    bool editCurrent(Edit edit);
    bool select(double away, double other, bool profile);
    void rebuildLines(MapWidget *map);
    void drawLine(QPainter *p, const QPolygon &line);

    QColor color;
    int width = 1;
    std::vector<std::unique_ptr<LineData>> vertices;
    LineData *current = nullptr;
    QPolygon profilePoints;    // side view, map units
    QPolygon basePoints;       // top view, map units
};
