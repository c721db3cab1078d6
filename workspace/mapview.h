#pragma once
// The map side of the job workspace: a tab widget with the top view ("Top")
// and the side view ("Side", shown first). It keeps both views at one scale
// and pans them together along the away axis, publishes the zoom percentage
// (the job's away extent over the width the side view shows), relays the
// views' mouse and drawing signals under view-specific names, and sends
// picture exports and report pages to the right view.

#include <QFrame>
#include <QList>
#include <QString>

class BaseMap;
class MapWidget;
class ProfileMap;
class QCursor;
class QPainter;
class QPixmap;
class QPrinter;
class QTabWidget;
class VakMapFrame;

class MapView : public QFrame
{
    Q_OBJECT

public:
    explicit MapView(QWidget *parent = nullptr, const char *name = nullptr);
    ~MapView() override;

    BaseMap *topMap() const { return bmap; }
    ProfileMap *sideMap() const { return pmap; }
    QTabWidget *tabs() const { return tabWidget; }
    // The view on the tab that is shown.
    VakMapFrame *currentMap() const;

    // Centre of the views; the away comes from the side view.
    void getCenter(double &away, double &lateral, double &elevation) const;
    // False when the picture could not be made (too large) or written.
    bool saveImg(const QString &fileName, int zoomPercent);
    void reloadPreferences();
    // A view's report page, its picture written into `folder`.
    QString topReport(const QString &title, const QString &folder);
    QString sideReport(const QString &title, const QString &folder);
    // Printing on the current view (or a fixed one); each answers pages + 1.
    // With a painter already active on the printer, the sheets follow on its
    // document, after a new page when pages is above 0.
    int printMap(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printScreen(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printTopMap(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printSideMap(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printTopScreen(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    int printSideScreen(QPrinter *printer, const QString &title, int pages, QPainter *active = nullptr);
    // The page preview of the map sheets at zoomPercent with the job's
    // extents (min away, lateral, elevation, then the maxima) fitted first;
    // true when Print was pressed in it. The views are left as they were.
    bool previewMap(const QString &title, int zoomPercent, const double extents[6]);
    // The screen preview: the current view's report page, its picture in the
    // preview's own folder, which goes when the preview closes; its Print
    // prints the visible map on one sheet.
    void previewScreen(const QString &title);
    // The zoom percentage: the job's away extent over the side view's visible
    // width, in whole percent (0 before the side view has painted).
    int zoomPercent();

public slots:
    void showGrid(bool on);
    void panTo(double away, double lateral, double elevation);
    void panN();
    void panW();
    void panS();
    void panE();
    void panSW();
    void panSE();
    void panNE();
    void panNW();
    void setScale(int n);
    void setScale(double n);
    void setGrid(int mapUnits);
    void setMouseCursor(QCursor &cursor);
    void refreshScreen();
    void zoomToExtent(double minAway, double minLateral, double minElevation,
                      double maxAway, double maxLateral, double maxElevation);
    void defaultScale(int &n);
    void showBasePosition(double x, double y);
    void showProfilePosition(double x, double y);
    void onProfileMouseDown(double x, double y);
    void onBaseMouseDown(double x, double y);
    void onProfileMouseUp(double x, double y);
    void onBaseMouseUp(double x, double y);
    void onProfileMouseMoved(double x, double y);
    void onBaseMouseMoved(double x, double y);

signals:
    void posString(QString text);
    void profileMouseDown(double x, double y);
    void profileMouseMoved(double x, double y);
    void baseMouseMoved(double x, double y);
    void baseMouseDown(double x, double y);
    void profileMouseUp(double x, double y);
    void baseMouseUp(double x, double y);
    void onDrawProfile(QPainter *painter, MapWidget *canvas);
    void onPrintProfile(QPainter *painter, MapWidget *canvas);
    void onDrawBase(QPainter *painter, MapWidget *canvas);
    void onPrintBase(QPainter *painter, MapWidget *canvas);
    void showScale(int percent);
    void getMaxExtents(double &minAway, double &minLateral, double &minElevation,
                       double &maxAway, double &maxLateral, double &maxElevation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the view on the hidden tab the size of the one shown.
    void matchPages();
    // Computes the zoom percentage and emits showScale.
    void publishZoom();
    VakMapFrame *otherMap() const;

    QTabWidget *tabWidget = nullptr;
    BaseMap *bmap = nullptr;
    ProfileMap *pmap = nullptr;
};
