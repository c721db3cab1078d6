#pragma once
// The layer toolbox: the panel on the left of the job workspace that holds the
// job's layers. Every row of its list is a layer item, at once the row and the
// layer document. The toolbox
//  - keeps exactly one topography and one plan layer in the job,
//  - adds and removes layers, reads and writes the layer list of the job file
//    (through JobLayers) and walks the layers for the whole-job DXF and the
//    extents,
//  - hands the edit commands of the views and menus to the current layer,
//    announcing autoSave() before anything that changes the job,
//  - answers the layers' questions about each other (ground elevation, survey
//    coverage, bearing, plan points) and relays their changes onward,
//  - draws and prints all layers in list order,
//  - runs the planning and the entry-reversing wizard (through WizardDrivers).
// What it asks of the user (a question, a failure, the kind of a new layer,
// the pop-up menu of a row, the report window, the wizards) goes through the
// asker in place (Asker::user()).
//
// Layer items tie themselves to the toolbox in initConnections() with
// signature-based connections to the signals and slots below, so their names
// and argument lists are part of the contract.

#include "toolbox.h"

#include <QCursor>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class JobLayers;
class MapWidget;
class PlanLayerItem;
class QDataStream;
class QPainter;
class QPrinter;
class QTextStream;
class QTreeWidgetItem;
class TLessData;
class TopoLayerItem;
class VakInterface;
class VakLayerFactory;
class VakLayerItem;
class VakReportView;
class WizardDrivers;

class VakToolbox : public Toolbox
{
    Q_OBJECT

public:
    explicit VakToolbox(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~VakToolbox() override;

    // --- Layer list
    // The rows in list (display) order, and the job's two fixed layers.
    std::vector<VakLayerItem *> layerItems() const;
    TopoLayerItem *topoLayerItem() const;
    PlanLayerItem *planLayerItem() const;
    // The current row as a layer; null when there is none.
    VakInterface *currentLayer() const;
    // Deletes the plan layer and puts a new, empty one in its place; the new
    // layer is tied to the toolbox. Used by the planning wizard as well.
    PlanLayerItem *replacePlanLayer();
    TopoLayerItem *replaceTopoLayer();

    // --- Job file: the layer count, then per row its type code and record
    // (see JobLayers).
    void save(QDataStream &s);
    // Reads a layer list into a fresh set of layers and puts it in place of the
    // current one only when the whole list was read: an unknown type code, a
    // record a layer refuses, a second topography or plan layer, a bad count or
    // a stream that breaks off leave the toolbox as it was and answer false.
    bool load(QDataStream &s);
    void saveDXF(QTextStream &s);

    // --- Edit commands, forwarded to the current layer.
    void useDrawCursor();
    void useSelectCursor();
    void useMoveCursor();
    void useEraseCursor();
    bool addItemAt(double away, double lateral, double elevation);
    bool addItem();
    bool selectBase(double away, double lateral);
    bool selectProfile(double away, double elevation);
    bool selectNext();
    bool selectPrev();
    bool editItem();
    bool editBase(double away, double lateral);
    bool editProfile(double away, double elevation);
    bool moveBase(double away, double lateral);
    bool moveProfile(double away, double elevation);
    // Asks first; only Yes deletes (and takes the undo snapshot).
    bool deleteItem();
    bool canImport();
    bool canExport();
    // Prints the current layer's report from page number firstPage; answers
    // the number after the last page printed.
    int printReport(QPrinter *printer, int firstPage);
    // The same on a painter already active on the printer, after a new page
    // when `continued`.
    int printReport(QPainter *painter, QPrinter *printer, int firstPage, bool continued);

    int zoomScale() const { return scale; }

    // --- Wizards
    // Whether the entry-reversing wizard may mirror the job: some layer holds
    // a point, every layer can be mirrored, and at most one bore or backream.
    bool checkReversible();
    // Mirrors every layer about the middle of the job's away range, bore and
    // backream layers last; stops at the first layer that refuses.
    bool reverseAll();

public slots:
    void dblClickHandler(QTreeWidgetItem *item);
    void rightClickHandler(QTreeWidgetItem *item, const QPoint &pos, int column);
    void rightPressedHandler(QTreeWidgetItem *item, const QPoint &pos, int column);
    void onCurrentChanged(QTreeWidgetItem *item);

    // The bore-planning wizard: a new plan from the answers and a new bore
    // layer that follows it.
    void planWizard();
    // The entry-reversing wizard: the exit becomes the entry. A backup asked
    // for that could not be written stops it before anything is mirrored.
    void reverseWizard();

    void addLayer();
    void removeLayer();
    void editLayer();
    void importData();
    void exportData();
    void viewLayer();
    void nextLayer();
    void prevLayer();
    void toggleListLayer() override;

    void drawBase(QPainter *p, MapWidget *map);
    void drawProfile(QPainter *p, MapWidget *map);
    void printBase(QPainter *p, MapWidget *map);
    void printProfile(QPainter *p, MapWidget *map);

    void findElevation(double away, double &elevation);
    void findBearing(int &bearing);
    void checkTopo(double away, bool *covered);
    void findPlanParameter(TLessData &pipe);

    void goE();
    void goN();
    void goNE();
    void goNW();
    void goS();
    void goSE();
    void goSW();
    void goW();
    void zoomIn();
    void zoomOut();
    void setGridSize(int metres);

    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation);
    // The job's extent: the union of the padded extents of the layers that
    // hold data; with none holding data, of every layer (all 0 without layers).
    void getMaxExtents(double &minAway, double &minLateral, double &minElevation,
                       double &maxAway, double &maxLateral, double &maxElevation);
    bool getStrictMaxExtents(double &minAway, double &minLateral, double &minElevation,
                             double &maxAway, double &maxLateral, double &maxElevation);
    // The lowest point of the surroundings (topography, obstacles, pictures,
    // lines) for the planning wizard: the first offered point, replaced by a
    // strictly lower one that lies between the plan's first and last point.
    bool getLowestPoint(double &away, double &lateral, double &elevation);

signals:
    // Questions between layers.
    void getElevation(double away, double &elevation);
    void getBearing(int &bearing);
    void getPlanParameter(TLessData &pipe);
    // Relays: the ground changed (plan and obstacles derive their elevations
    // again), the plan changed (bores project their drill strings again).
    void updateTopo();
    void updatePlan();
    void panTo(double away, double lateral, double elevation);
    void sendMessage(QString text);
    void sendError(QString text);
    // Towards the workspace and main window.
    void setMouseCursor(QCursor &cursor);
    void updateMap();
    void resetToolbar();
    void autoSave();
    // Writes the job under fileName (".vak" appended to the caller's string
    // when it lacks it); a receiver that cannot write empties the name. A file
    // already there is replaced only with `replace` (the user agreed to it).
    // The reversing wizard checks the file on disk besides.
    void saveBackup(QString &fileName, bool replace);
    // fileName := the job's file name with tag and the lowest free number
    // before the extension; empty when none can be made.
    void getUnusedBackupFilename(QString tag, QString &fileName);
    void getJobname(QString &name);
    void setScale(int scale);
    void setGrid(int mapUnits);
    void panE();
    void panN();
    void panNE();
    void panNW();
    void panS();
    void panSE();
    void panSW();
    void panW();

private:
    VakInterface *layerOf(QTreeWidgetItem *row) const;
    void emitCursor(QCursor &(VakInterface::*which)());
    bool ask(const QString &caption, const QString &text);
    // The current layer's next or previous item; the views centre on the
    // current item whether it moved or not.
    bool stepAndCentre(bool next);
    void selectRow(QTreeWidgetItem *row);
    // Keeps one topography and one plan layer in the list.
    void ensureJobLayers();

    int scale = 100;
    VakReportView *reportView = nullptr;
    std::unique_ptr<VakLayerFactory> factory;
    std::unique_ptr<JobLayers> jobLayers;
    std::unique_ptr<WizardDrivers> wizards;
    QPointer<TopoLayerItem> topoLayer;
    QPointer<PlanLayerItem> planLayer;
};
