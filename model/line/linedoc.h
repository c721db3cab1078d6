#pragma once
// The line feature layer: a kerb, fence, drain or road edge marked as a
// polyline through its vertices, drawn in one colour and width in both views,
// and stored as the "LINE" record. The line joins the vertices in the record
// order, so it always runs towards increasing away.

#include "linedata.h"
#include "vakpointlayer.h"

#include <QColor>
#include <QObject>
#include <QPolygon>

class LineDoc : public QObject, public VakPointLayer<LineData> {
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

    // The vertices in list order (count() and currentIndex() in VakPointLayer).
    const LineData &vertex(int index) const { return records.at(std::size_t(index)); }

    // Writes the point file the name asks for: a POINT DXF file when the name
    // ends in ".dxf", else a CSV point list. False when it could not be written.
    bool exportTo(const QString &fileName);

    // The lowest vertex (the first one on ties); false when hidden or empty.
    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void exportData() override;
    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    QString createReport(QString jobName) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();
    void colorChanged();
    void widthChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
    void notifyDataChanged() override { emit dataChanged(); }
    // A new vertex goes before the vertices equal to it.
    bool newGoesFirst() const override { return true; }
    // A vertex nowhere would spoil extents and drawing.
    bool acceptRead(const LineData &vertex) const override { return vertex.isFinite(); }

private:
    void rebuildLines(MapWidget *map);
    void drawLine(QPainter *p, const QPolygon &line);

    QColor color;
    int width = 1;
    QPolygon profilePoints;    // side view, map units
    QPolygon basePoints;       // top view, map units
};
