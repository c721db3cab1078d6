#pragma once
// The job workspace: the central widget of the main window for one job. A
// horizontal splitter with the layer toolbox (and the button that hides it) on
// the left and the map view on the right. It keeps the job name, the grid
// spacing and the mouse tool, turns presses, drags and releases in either view
// into edits of the current layer, zooms and pans the views, and reads and
// writes the job file (its header and layer list through JobLayers) and the
// whole-job DXF drawing.
//
// Everything here that changes the job or the view emits autoSave() first, so
// the main window's undo snapshot holds the state before the change.

#include "joblayers.h"

#include <QList>
#include <QSplitter>
#include <QString>

#include <functional>

class MapView;
class dlgPrint;
class MapWidget;
class QCursor;
class QPainter;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QSpinBox;
class VakToolbox;

class MainWidget : public QSplitter
{
    Q_OBJECT

public:
    // The mouse tools of setOpCode.
    enum OpCode { Move = 0, Draw = 1, Erase = 2, Select = 3, Ruler = 4 };

    // The job file's first word and the versions it is written in and read
    // from (JobLayers keeps them).
    static const QString &Magic;
    static constexpr int Version = JobLayers::Version;
    static constexpr int OldestVersion = JobLayers::OldestVersion;

    explicit MainWidget(QWidget *parent = nullptr, const QString &name = QString());
    ~MainWidget() override;

    MapView *getMapView() const { return mapView; }
    VakToolbox *getToolbox() const { return toolbox; }
    QPushButton *getListButton() const { return listButton; }
    dlgPrint *getPrintDialog() const { return printDialog; }
    QString getJobName() const { return jobName; }
    int getGridSize() const { return gridSize; }
    int getOpCode() const { return opCode; }
    double getRulerDistance() const { return rulerDistance; }

    void connectScaleBox(QSpinBox *box);
    void setGrid(int mm);
    void setScale(int n);
    void zoomIn();
    void zoomOut();
    void zoomLayer();
    void fitWidth();
    void selectUnits();

    // Why the last save, export or picture failed.
    QString errorString() const { return lastError; }

    // The bytes of the job file and of the DXF drawing, as they are written.
    QByteArray jobBytes() const;
    QByteArray dxfBytes() const;

    // Sounds the beep of a zoom out that cannot go further.
    std::function<void()> beep;

public slots:
    // Reads a job file into this (fresh) workspace. A path that does not exist
    // leaves an empty job. Anything else that cannot be read whole (a file that
    // cannot be opened, a foreign file, a version it does not read, a layer
    // list that is refused or cut short) throws the reason as a plain C string
    // and applies nothing: the caller drops this workspace and keeps its old one.
    void load(const QString &fileName);
    // Writes the job file whole or not at all; false when it could not be
    // written (errorString() says why), the old file then untouched.
    bool save(const QString &fileName);
    // The whole-job DXF drawing, written whole or not at all.
    bool saveDXF(const QString &fileName);
    // A picture of the shown view, JPEG or PNG by the name; false when the
    // picture could not be made (too large) or written.
    bool saveImg(const QString &fileName, int zoom);
    void setOpCode(int code);
    void profileMouseDown(double away, double elevation);
    void baseMouseDown(double away, double lateral);
    void profileMouseUp(double away, double elevation);
    void baseMouseUp(double away, double lateral);
    void profileMouseMoved(double away, double elevation);
    void baseMouseMoved(double away, double lateral);
    void onDrawBase(QPainter *p, MapWidget *map);
    void onDrawProfile(QPainter *p, MapWidget *map);
    void onPrintBase(QPainter *p, MapWidget *map);
    void onPrintProfile(QPainter *p, MapWidget *map);
    void setJobName(QString name);
    void getJobname(QString &name);
    void panTo(double away, double lateral, double elevation);
    void toggleListLayer();
    // The Print command: runs the print dialog, then previews and/or prints
    // the map at the zoom level, the visible screen and the selected layer's
    // report. The dialogs run through VakPrinting's seams.
    void print();

public:
    // The splitter's sizes when the user has dragged it, else none.
    QList<int> draggedPaneSizes() const;
    // Takes over the splitter's sizes the user dragged in the workspace this
    // one replaces (an undo, an open): they stay the user's.
    void keepDraggedPaneSizes(const QList<int> &dragged);

protected:
    // A resize moves the bound of the layer list's side along with the window.
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

signals:
    void autoSave();
    void setSelect();
    void showGrid(bool on);
    void saveBackup(QString &fileName, bool replace);
    void getUnusedBackupFilename(QString tag, QString &fileName);
    void zoomFactor(int &factor);
    void zoomScale(int &percent);
    void reZoomFactor(int factor);
    // Declared for the main window; the workspace itself does not send them.
    void showStatus(QString text);
    void enableAll();
    void enableNone();
    void enableBore();
    void useMeters();
    void useFeet();
    void useFeetInches();

private:
    // The button beside the layer list as wide as the wider of its two texts.
    void fitListButton();
    // Sets the layer list's side of the splitter to what the list's columns
    // need, wider or narrower, but never so wide that the map keeps less than
    // two thirds of the window's width: beyond that the list scrolls sideways.
    // Once the user has dragged the splitter, the width is theirs and stays.
    void fitLayerPane();
    // The widest the layer list's side may be made when the splitter's two
    // sides share `total` pixels.
    int layerPaneBound(int total) const;
    void pressAt(double away, double lateral, double elevation, bool side);
    void releaseAt(double away, double lateral, double elevation, bool side);
    void measure(double away, double lateral, double elevation);
    // The current layer's extent, or the whole job's, fitted into both views.
    void zoomToExtent(bool wholeJob);
    // Whether both views still show what the job file asked for: the canvases
    // stand as they did once it was set, or at any size, with the scale they
    // were given, each is centred on the point read within a pixel.
    bool showsReadView() const;
    // Where both canvases stand: origin, scale and size.
    QList<double> viewState() const;

    int opCode = Select;
    // The user dragged the splitter: the layer list keeps the width they gave it.
    bool paneSetByUser = false;
    MapView *mapView = nullptr;
    VakToolbox *toolbox = nullptr;
    QPushButton *listButton = nullptr;
    dlgPrint *printDialog = nullptr;
    QString jobName;
    int gridSize = 3048;
    double pressAway = 0.0;
    double pressLateral = 0.0;
    double pressElevation = 0.0;
    double rulerDistance = 0.0;
    QString lastError;
    // The view a job file asked for, the canvases' scales once it was set and
    // how the canvases stood then: while both views show it, the job is saved
    // with the view as it was read. A centre far out may not come back exactly
    // from a canvas; a canvas centres a point only to its nearest pixel and map
    // unit, and centres it anew when it is shown at another size: read back
    // from the canvas, the stored centre would move at every open.
    struct ReadView {
        bool set = false;
        int scale = 0;
        double away = 0.0, lateral = 0.0, elevation = 0.0;
        double topScale = 0.0, sideScale = 0.0;
        QList<double> state;
    };
    ReadView readView;
};
