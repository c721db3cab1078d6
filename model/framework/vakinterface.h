#pragma once
// The one interface through which the toolbox, the job file reader and writer,
// the whole-job DXF export and the wizards reach every layer, whatever its kind.
//
// Coordinates are metres: away (along the bore from the entry), lateral
// (sideways offset) and elevation. "Base" operations work in the top view on
// (away, lateral), "Profile" operations in the side view on (away, elevation).

#include "vaktags.h"

#include <QString>

class QCursor;
class QDataStream;
class QPainter;
class QTextStream;
class MapWidget;

class VakInterface {
public:
    virtual ~VakInterface() = default;

    // Padded extent of the layer's data: minimum away, lateral, elevation,
    // then maximum away, lateral, elevation.
    virtual void getExtent(double &minAway, double &minLateral, double &minElevation,
                           double &maxAway, double &maxLateral, double &maxElevation) = 0;
    // Exact extent of the data; false when the layer has none.
    virtual bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                                 double &maxAway, double &maxLateral, double &maxElevation) = 0;
    // Whether the layer holds anything of its own: a point, note, picture or
    // vertex, or a pipe besides the origin a drill string starts from (a
    // planned bore's predicted pipes count). The job's extent is the union of
    // such layers only: an empty layer's stand-in extent has no place in it.
    virtual bool holdsData() = 0;
    // The data point of lowest elevation; false when there is none.
    virtual bool getLowestPoint(double &away, double &lateral, double &elevation) = 0;

    virtual void importData() = 0;
    virtual void exportData() = 0;

    // Reads the layer record; false for a foreign tag or a version this layer
    // does not read. Never throws.
    virtual bool load(QDataStream &s) = 0;
    virtual void save(QDataStream &s) = 0;
    // Writes this layer's entities into the whole-job DXF; typeCode is the
    // layer's type code.
    virtual void saveDXF(QTextStream &s, int typeCode) = 0;

    // The layer's properties dialog; false when cancelled.
    virtual bool editProperties() = 0;
    // The layer's HTML data report.
    virtual QString createReport(QString jobName) = 0;
    // Position of the current item.
    virtual void currentPosition(double &away, double &lateral, double &elevation) = 0;

    virtual QCursor &getDrawCursor() = 0;
    virtual QCursor &getSelectCursor() = 0;
    virtual QCursor &getMoveCursor() = 0;
    virtual QCursor &getEraseCursor() = 0;

    virtual bool addItem() = 0;
    virtual bool addItemAt(double away, double lateral, double elevation) = 0;
    virtual bool deleteItem() = 0;
    virtual bool selectBase(double away, double lateral) = 0;
    virtual bool selectProfile(double away, double elevation) = 0;
    virtual bool selectNext() = 0;
    virtual bool selectPrev() = 0;
    virtual bool editBase(double away, double lateral) = 0;
    virtual bool editProfile(double away, double elevation) = 0;
    virtual bool editItem() = 0;
    virtual bool moveBase(double away, double lateral) = 0;
    virtual bool moveProfile(double away, double elevation) = 0;

    // The painter comes set to map units; the canvas gives the transforms.
    virtual void drawProfile(QPainter *p, MapWidget *map) = 0;
    virtual void drawProfileSelection(QPainter *p, MapWidget *map) = 0;
    virtual void drawBase(QPainter *p, MapWidget *map) = 0;
    virtual void drawBaseSelection(QPainter *p, MapWidget *map) = 0;
    virtual void printProfile(QPainter *p, MapWidget *map) = 0;
    virtual void printBase(QPainter *p, MapWidget *map) = 0;

    virtual bool canImport() = 0;
    virtual bool canExport() = 0;

    // Bore layers only.
    virtual bool calcEntryPitch() = 0;
    virtual bool estimateExitPitch() = 0;
    virtual void getEntryPitch(double &pitch) = 0;
    virtual void getExitPitch(double &pitch) = 0;
    virtual void setExitPitch(double pitch) = 0;

    // Whether the entry-reversing wizard may mirror this layer, and the mirror
    // itself about the given away.
    virtual bool isReversible() = 0;
    virtual bool reverseLayer(double centreAway) = 0;
};
