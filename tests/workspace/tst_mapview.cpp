/*
 * Qt tests for the top and side map frames and for the MapView that holds both in two tabs. One
 * group builds a bare frame and checks its starting scale, its pan steps by slot and by button,
 * how scale numbers convert and saturate, and how it centres and zooms to an extent. Another
 * builds a whole view and checks its report pages, saved pictures, the signals it relays from both
 * canvases, the zoom percentage it publishes, lockstep panning, position text and the fallback
 * scale. The last test wires in a VakToolbox and checks that job layers draw in both views. Values
 * that depend on the canvas size stay zero until a paint, so many tests call grab() or paintOnce()
 * first.
 */
#include "basemap.h"
#include "mapview.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "planlayeritem.h"
#include "topodata.h"
#include "topolayeritem.h"
#include "vakpreferences.h"
#include "vaktags.h"
#include "vaktoolbox.h"
#include "vaktest.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <limits>

// The top and side views and the map view around them.
class TstMapView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void framesStartAtScaleFifty();
    void panMovesTenPixels_data();
    void panMovesTenPixels();
    void scaleNumbers();
    void visibleWidthNeedsAPaint();
    void centreAndZoomToExtent();
    void zoomToExtentThatCannotBeDrawn();
    void reportPages_data();
    void reportPages();
    void pictures();
    void mapViewTabsAndRelays();
    void zoomPercentage_data();
    void zoomPercentage();
    void panningKeepsViewsInStep_data();
    void panningKeepsViewsInStep();
    void positionsAndCentre();
    void fallbackScale();
    void jobLayersDrawInBothViews();

private:
    // Made once in initTestCase and kept for the whole run; only pictures() writes its files here.
    std::unique_ptr<VakTest::WorkDir> work;
};

namespace {

// Reads the canvas's map origin. The pan tests measure steps as differences of this origin.
void origin(VakMapFrame &f, int &x, int &y)
{
    f.mapCanvas()->getMapOrigin(x, y);
}

// Shows the widget and lets it paint once.
void paintOnce(QWidget &w)
{
    // A real size and an exposed window give the canvases their width and height. Processing the
    // queued events lets the first paint run before the caller measures anything.
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

} // namespace

void TstMapView::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
}

void TstMapView::framesStartAtScaleFifty()
{
    BaseMap top;
    ProfileMap side;
    // The same checks run on both frames through the base pointer. The side frame differs only in
    // the sign of its y model scale: -1000 instead of 1000.
    for (VakMapFrame *f : {static_cast<VakMapFrame *>(&top), static_cast<VakMapFrame *>(&side)}) {
        MapWidget *c = f->findChild<MapWidget *>("canvas");
        QCOMPARE(c, f->mapCanvas());
        QCOMPARE(f->getScale(), 50);
        QCOMPARE(c->gridSize(), 3048);
        double sx = 0, sy = 0;
        c->getModelScale(sx, sy);
        QCOMPARE(sx, 1000.0);
        QCOMPARE(sy, f->isSide() ? -1000.0 : 1000.0);
    }
    QCOMPARE(top.objectName(), QString("MapFrame"));
    QVERIFY(!top.isSide());
    QVERIFY(side.isSide());
}

void TstMapView::panMovesTenPixels_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // Each tuple holds a slot name and unit steps in x and y. The expected origin change per pan
    // is ten times the scale number, so one step is 500 at scale 50, 20000 at 2000 and 30 at 3.
    const QList<std::tuple<const char *, int, int>> dirs = {
        {"panN", 0, -1}, {"panS", 0, 1}, {"panW", -1, 0}, {"panE", 1, 0},
        {"panNW", -1, -1}, {"panNE", 1, -1}, {"panSW", -1, 1}, {"panSE", 1, 1},
    };
    for (const auto &[slot, dx, dy] : dirs) {
        QTest::addRow("%s at 50", slot) << QString(slot) << 50 << dx * 500 << dy * 500;
        QTest::addRow("%s at 2000", slot) << QString(slot) << 2000 << dx * 20000 << dy * 20000;
        QTest::addRow("%s at 3", slot) << QString(slot) << 3 << dx * 30 << dy * 30;
    }
}

void TstMapView::panMovesTenPixels()
{
    QFETCH(QString, slot);
    QFETCH(int, scale);
    QFETCH(int, dx);
    QFETCH(int, dy);
    ProfileMap f;
    f.setMapScale(scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    origin(f, x0, y0);
    // The buttons reach the same slots.
    QToolButton *button = f.findChild<QToolButton *>(QStringLiteral("bttn") + slot.mid(3));
    QVERIFY(button);
    QVERIFY(button->autoRepeat());
    button->click();
    origin(f, x1, y1);
    QCOMPARE(x1 - x0, dx);
    QCOMPARE(y1 - y0, dy);
    // Invoking by name works only for a slot of the frame; invokeMethod returns false otherwise
    // and the row fails. This second step is measured from (x1, y1), so both the button and the
    // slot must move by the same amount.
    QVERIFY(QMetaObject::invokeMethod(&f, slot.toLatin1().constData()));
    origin(f, x0, y0);
    QCOMPARE(x0 - x1, dx);
    QCOMPARE(y0 - y1, dy);
}

void TstMapView::scaleNumbers()
{
    BaseMap f;
    // A scale of 0 falls back to 2000. Then 12.5 is kept as a double, getScale truncates it to 12,
    // and the canvas holds its inverse, 1/12.5 = 0.08.
    f.setMapScale(0);
    QCOMPARE(f.getScale(), 2000);
    QCOMPARE(f.getScaleValue(), 2000.0);
    f.setMapScale(12.5);
    QCOMPARE(f.getScale(), 12);
    QCOMPARE(f.getScaleValue(), 12.5);
    double s = 0;
    f.mapCanvas()->getMapScale(s);
    QCOMPARE(s, 0.08);
    f.setGridSize(1000);
    QCOMPARE(f.mapCanvas()->gridSize(), 1000);
    // Beyond the int range the scale number saturates; an endless one (a
    // canvas scale too small to invert) is no scale number at all.
    f.setMapScale(1.0e12);
    QCOMPARE(f.getScale(), std::numeric_limits<int>::max());
    f.setMapScale(std::numeric_limits<double>::max());
    QVERIFY(std::isinf(f.getScaleValue()));
    QCOMPARE(f.getScale(), 0);
}

void TstMapView::visibleWidthNeedsAPaint()
{
    ProfileMap f;
    f.resize(400, 300);
    // The visible width stays 0 after a resize and a new scale; only a paint sets it. grab()
    // renders once, so nowPainted fires exactly once.
    QCOMPARE(f.visibleWidth(), 0.0);
    f.setMapScale(2000);
    QCOMPARE(f.visibleWidth(), 0.0);
    QSignalSpy painted(f.mapCanvas(), &MapWidget::nowPainted);
    f.grab();
    QCOMPARE(painted.count(), 1);
    const int w = f.mapCanvas()->width();
    QVERIFY(w > 0);
    // The visible width is the canvas width in pixels times scale/1000 metres. At 2000 that is 2 m
    // per pixel.
    QVERIFY(std::abs(f.visibleWidth() - w * 2.0) < 0.002);
}

void TstMapView::centreAndZoomToExtent()
{
    // Both frame kinds run through one VakMapFrame pointer.
    for (bool side : {false, true}) {
        std::unique_ptr<VakMapFrame> f;
        if (side)
            f = std::make_unique<ProfileMap>();
        else
            f = std::make_unique<BaseMap>();
        f->resize(500, 300);
        f->grab();
        const int w = f->mapCanvas()->width(), h = f->mapCanvas()->height();
        f->panTo(12.0, -3.0);
        double x = 0, y = 0;
        f->getCenter(x, y);
        QVERIFY(std::abs(x - 12.0) < 0.05 && std::abs(y + 3.0) < 0.05);

        // A rectangle twice as wide, relative to the canvas, as it is tall:
        // the width fits, the height is centred.
        const double width = 200.0, height = width * h / w / 2.0;
        f->zoomToExtent(10.0, 5.0, 10.0 + width, 5.0 + height);
        // The scale that fits the width is width*1000/w. For example, w = 480 gives 200*1000/480 ≈
        // 416.7. The tolerance is relative to the scale.
        QVERIFY(std::abs(f->getScaleValue() - width * 1000.0 / w) < 1e-6 * f->getScaleValue());
        f->getCenter(x, y);
        const double pixel = f->getScaleValue() / 1000.0; // metres; the centre is a whole pixel
        // The expected centre is 10 + 200/2 = 110 in x. The tolerance is two pixels, because the
        // centre is snapped to whole pixels.
        QVERIFY2(std::abs(x - 110.0) <= 2 * pixel, qPrintable(QString::number(x)));
        QVERIFY2(std::abs(y - (5.0 + height / 2)) <= 2 * pixel, qPrintable(QString::number(y)));
    }
}

void TstMapView::zoomToExtentThatCannotBeDrawn()
{
    // A point-sized extent or a canvas with no size must leave a usable scale.
    BaseMap f;
    f.resize(500, 300);
    f.grab();
    const double before = f.getScaleValue();
    // A zero-size extent keeps the scale but still moves the centre onto the point.
    f.zoomToExtent(5, 5, 5, 5);
    QCOMPARE(f.getScaleValue(), before);
    double x = 0, y = 0;
    f.getCenter(x, y);
    QVERIFY(std::abs(x - 5) < 0.05 && std::abs(y - 5) < 0.05);

    BaseMap hidden;
    // A canvas with no size cannot fit any extent, so zoomToExtent asks defaultScale once. The
    // handler answers through the int reference.
    hidden.mapCanvas()->resize(0, 0);
    int asked = 0;
    connect(&hidden, &VakMapFrame::defaultScale, this, [&](int &n) {
        ++asked;
        n = 250;
    });
    hidden.zoomToExtent(0, 0, 100, 50);
    QCOMPARE(asked, 1);
    QCOMPARE(hidden.getScale(), 250);
    // The first handler is disconnected so that only the one answering 0 is connected. An answer
    // of 0 leaves the earlier scale of 250 in place.
    disconnect(&hidden, &VakMapFrame::defaultScale, this, nullptr);
    connect(&hidden, &VakMapFrame::defaultScale, this, [](int &n) { n = 0; });
    hidden.zoomToExtent(0, 0, 100, 50);
    QCOMPARE(hidden.getScale(), 250);
}

void TstMapView::reportPages_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("top") << false;
    QTest::newRow("side") << true;
}

void TstMapView::reportPages()
{
    QFETCH(bool, side);
    MapView view;
    view.resize(400, 300);
    // Stale files in the working directory are removed first, so the exists checks at the end
    // prove the report wrote nothing there.
    QFile::remove("basemap.png");
    QFile::remove("profilemap.png");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString html = side ? view.sideReport("Job 7", folder.path()) : view.topReport("Job 7", folder.path());
    VakPreferences prefs;
    prefs.load();
    // The date is formatted with the loaded preferences, so the comparison follows the user's date
    // format.
    const QString date = prefs.formatDate(QDate::currentDate());
    // Both strings must match byte for byte. The side page has a newline before </tr> and a space
    // before </html>; the top page has a newline before </html>.
    const QString expected = side
        ? "<html>\n<body> <center>\n<table width=100%>\n<tr>\n<td align=left>Side View</td>\n<td align=right>" + date
            + "</td>\n</tr></table>\n<h1>Job 7</h1>\n<img src=\"./profilemap.png\" width=100% border=1></body> </html>"
        : "<html>\n<body> <center>\n<table width=100%>\n<tr>\n<td align=left>Top View</td>\n<td align=right>" + date
            + "</td></tr></table>\n<h1>Job 7</h1>\n<img src=\"./basemap.png\" width=100% border=1></body>\n</html>";
    QCOMPARE(html, expected);
    // The picture is in the folder given, the only file there; nothing is
    // written into the working directory.
    const QImage picture(folder.filePath(side ? "profilemap.png" : "basemap.png"));
    QVERIFY(!picture.isNull());
    MapWidget *canvas = side ? view.sideMap()->mapCanvas() : view.topMap()->mapCanvas();
    // The picture has the size of the frame's canvas, not of the whole view.
    QCOMPARE(picture.size(), canvas->size());
    // QDir::Hidden is included so that a hidden file would also count against the single expected
    // file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(!QFile::exists("basemap.png"));
    QVERIFY(!QFile::exists("profilemap.png"));
}

void TstMapView::pictures()
{
    MapView view;
    view.resize(400, 300);
    int drawn = 0;
    // The handler paints a huge red rectangle, so the middle pixel of any picture that includes
    // the profile drawing is red. It also counts how often the profile is drawn.
    connect(&view, &MapView::onDrawProfile, this, [&](QPainter *p, MapWidget *) {
        ++drawn;
        p->fillRect(QRect(-1000000, -1000000, 2000000, 2000000), Qt::red);
    });
    // The side tab is current: the picture is the side view's.
    const QSize canvas = view.sideMap()->mapCanvas()->size();
    // At 200 the PNG comes out at twice the canvas size.
    view.saveImg(work->filePath("side.png"), 200);
    QImage png(work->filePath("side.png"));
    QCOMPARE(png.size(), canvas * 2);
    QCOMPARE(QColor(png.pixel(png.width() / 2, png.height() / 2)), QColor(Qt::red));
    QCOMPARE(drawn, 1);
    view.saveImg(work->filePath("side.jpg"), 50);
    // The JPEG saved at 50 still has the canvas's own size.
    QCOMPARE(QImage(work->filePath("side.jpg")).size(), canvas);
    view.tabs()->setCurrentIndex(0);
    view.saveImg(work->filePath("top.png"), 100);
    QCOMPARE(drawn, 2);
    QVERIFY(QFile::exists(work->filePath("top.png")));
    view.saveImg(work->filePath("top.JPG"), 100);
    // A file name with an upper-case .JPG suffix produces no file.
    QVERIFY(!QFile::exists(work->filePath("top.JPG")));

    // Printing routes count one page per call, whatever the canvas printed.
    QCOMPARE(view.topMap()->printMap(nullptr, "t", 3), 4);
    QCOMPARE(view.sideMap()->printScreen(nullptr, "t", 0), 1);
}

void TstMapView::mapViewTabsAndRelays()
{
    // The second constructor argument becomes the view's object name.
    MapView view(nullptr, "mapview");
    QCOMPARE(view.objectName(), QString("mapview"));
    QCOMPARE(view.tabs()->count(), 2);
    QCOMPARE(view.tabs()->tabText(0), QString("Top"));
    QCOMPARE(view.tabs()->tabText(1), QString("Side"));
    QCOMPARE(view.tabs()->tabPosition(), QTabWidget::South);
    // Right after construction the side tab, index 1, is current.
    QCOMPARE(view.currentMap(), static_cast<VakMapFrame *>(view.sideMap()));
    QCOMPARE(view.topMap()->objectName(), QString("bmap"));
    QCOMPARE(view.sideMap()->objectName(), QString("pmap"));

    // Mouse presses on a canvas arrive in model metres under the view's names.
    paintOnce(view);
    QSignalSpy sideDown(&view, &MapView::profileMouseDown);
    QSignalSpy sideMoved(&view, &MapView::profileMouseMoved);
    QSignalSpy sideUp(&view, &MapView::profileMouseUp);
    QSignalSpy topDown(&view, &MapView::baseMouseDown);
    // Centring the side view on (50, 10) makes a press at the canvas middle report about those
    // values.
    view.sideMap()->panTo(50.0, 10.0);
    MapWidget *canvas = view.sideMap()->mapCanvas();
    const QPoint middle(canvas->width() / 2, canvas->height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, {}, middle);
    QTest::mouseMove(canvas, middle + QPoint(10, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, middle + QPoint(10, 0));
    QCOMPARE(sideDown.count(), 1);
    QCOMPARE(topDown.count(), 0);
    QVERIFY(std::abs(sideDown.at(0).at(0).toDouble() - 50.0) < 0.05);
    QVERIFY(std::abs(sideDown.at(0).at(1).toDouble() - 10.0) < 0.05);
    QCOMPARE(sideUp.count(), 1);
    QVERIFY(std::abs(sideUp.at(0).at(0).toDouble() - 50.5) < 0.05); // ten pixels at 50 mm each
    QVERIFY(sideMoved.count() >= 1);

    // Drawing signals are relayed by view.
    QStringList draws;
    connect(&view, &MapView::onDrawBase, this, [&] { draws << "base"; });
    connect(&view, &MapView::onDrawProfile, this, [&] { draws << "profile"; });
    // Grabbing each canvas directly makes it draw, and the view relays the top canvas as
    // onDrawBase and the side canvas as onDrawProfile, in that order.
    view.topMap()->mapCanvas()->grab();
    view.sideMap()->mapCanvas()->grab();
    QCOMPARE(draws, (QStringList{"base", "profile"}));

    // Grid, cursor and scale reach both views.
    view.setGrid(1000);
    QCOMPARE(view.topMap()->mapCanvas()->gridSize(), 1000);
    QCOMPARE(view.sideMap()->mapCanvas()->gridSize(), 1000);
    view.showGrid(false);
    QVERIFY(!view.topMap()->mapCanvas()->isGridShown());
    QVERIFY(!view.sideMap()->mapCanvas()->isGridShown());
    QCursor cross(Qt::CrossCursor);
    view.setMouseCursor(cross);
    QCOMPARE(view.topMap()->mapCanvas()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(view.sideMap()->mapCanvas()->cursor().shape(), Qt::CrossCursor);
    // The view passes 0 to both frames, and each falls back to 2000 as BaseMap::setMapScale(0)
    // does.
    view.setScale(0);
    QCOMPARE(view.topMap()->getScale(), 2000);
    QCOMPARE(view.sideMap()->getScale(), 2000);
    view.setScale(7.5);
    QCOMPARE(view.topMap()->getScaleValue(), 7.5);
}

void TstMapView::zoomPercentage_data()
{
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("percent");
    QTest::newRow("150.6 m in 100 m") << 150.6 << 151;
    QTest::newRow("150.4 m in 100 m") << 150.4 << 150;
    QTest::newRow("100 m in 100 m") << 100.0 << 100;
    QTest::newRow("empty job") << 0.0 << 0;
    QTest::newRow("beyond the int range") << 1.0e12 << std::numeric_limits<int>::max();
    QTest::newRow("endless") << std::numeric_limits<double>::infinity() << 0;
}

void TstMapView::zoomPercentage()
{
    QFETCH(double, extent);
    QFETCH(int, percent);
    MapView view;
    // Only the away minimum a0 and maximum a1 are filled in; their difference is the job's away
    // extent.
    connect(&view, &MapView::getMaxExtents, this,
            [extent](double &a0, double &, double &, double &a1, double &, double &) {
                a0 = -20.0;
                a1 = -20.0 + extent;
            });
    QSignalSpy published(&view, &MapView::showScale);
    view.resize(800, 600);
    view.setScale(50);
    QCOMPARE(published.count(), 1);
    QCOMPARE(published.last().at(0).toInt(), 0); // nothing painted yet

    // The side view's first paint publishes the percentage.
    paintOnce(view);
    QVERIFY(published.count() >= 2);
    const int w = view.sideMap()->mapCanvas()->width();
    // At this scale, w pixels × (100000/w)/1000 = 100 m. The published percentage is then
    // extent/100 m × 100, rounded: 150.6 gives 151 and 150.4 gives 150. An extent of 0 gives 0,
    // 1e12 saturates at the int maximum, and an infinite extent gives 0.
    view.setScale(100000.0 / w); // the side view shows 100 m
    QVERIFY(std::abs(view.sideMap()->visibleWidth() - 100.0) < 0.01);
    QCOMPARE(published.last().at(0).toInt(), percent);
    QCOMPARE(view.zoomPercent(), percent);

    // With the top tab current the percentage still comes from the side view.
    view.tabs()->setCurrentIndex(0);
    // The spy is cleared first, so exactly one showScale must come from refreshScreen.
    published.clear();
    view.refreshScreen();
    QCOMPARE(published.count(), 1);
    QCOMPARE(published.last().at(0).toInt(), percent);

    // zoomToExtent on the view publishes the percentage once more.
    view.zoomToExtent(0, -5, -5, 300, 5, 5);
    QCOMPARE(published.count(), 2);
}

void TstMapView::panningKeepsViewsInStep_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QPoint>("current"); // steps of the view on the shown tab
    QTest::addColumn<QPoint>("other");   // ... and of the other view
    // For each tab, the shown view moves by the full step. The other view follows only in x, the
    // away direction, and never in y.
    for (int tab : {0, 1}) {
        const char *name = tab ? "side" : "top";
        QTest::addRow("%s N", name) << tab << "panN" << QPoint(0, -1) << QPoint(0, 0);
        QTest::addRow("%s S", name) << tab << "panS" << QPoint(0, 1) << QPoint(0, 0);
        QTest::addRow("%s W", name) << tab << "panW" << QPoint(-1, 0) << QPoint(-1, 0);
        QTest::addRow("%s E", name) << tab << "panE" << QPoint(1, 0) << QPoint(1, 0);
        QTest::addRow("%s NE", name) << tab << "panNE" << QPoint(1, -1) << QPoint(1, 0);
        QTest::addRow("%s NW", name) << tab << "panNW" << QPoint(-1, -1) << QPoint(-1, 0);
        QTest::addRow("%s SE", name) << tab << "panSE" << QPoint(1, 1) << QPoint(1, 0);
        QTest::addRow("%s SW", name) << tab << "panSW" << QPoint(-1, 1) << QPoint(-1, 0);
    }
}

void TstMapView::panningKeepsViewsInStep()
{
    QFETCH(int, tab);
    QFETCH(QString, slot);
    QFETCH(QPoint, current);
    QFETCH(QPoint, other);
    MapView view;
    view.tabs()->setCurrentIndex(tab);
    VakMapFrame *shown = view.currentMap();
    // The hidden frame is whichever of the two is not current.
    VakMapFrame *hidden = shown == view.topMap() ? static_cast<VakMapFrame *>(view.sideMap())
                                                 : static_cast<VakMapFrame *>(view.topMap());
    int sx = 0, sy = 0, hx = 0, hy = 0;
    origin(*shown, sx, sy);
    origin(*hidden, hx, hy);
    QVERIFY(QMetaObject::invokeMethod(&view, slot.toLatin1().constData()));
    int sx1 = 0, sy1 = 0, hx1 = 0, hy1 = 0;
    origin(*shown, sx1, sy1);
    origin(*hidden, hx1, hy1);
    // At the default scale of 50, one step is 10 × 50 = 500 origin units.
    QCOMPARE(QPoint(sx1 - sx, sy1 - sy), current * 500);
    QCOMPARE(QPoint(hx1 - hx, hy1 - hy), other * 500);
}

void TstMapView::positionsAndCentre()
{
    MapView view;
    view.resize(600, 400);
    view.grab();
    view.panTo(30.0, -4.0, 97.0);
    view.topMap()->panTo(80.0, -4.0); // the top view's away differs
    double a = 0, l = 0, e = 0;
    // The away value is still 30 even though the top view was moved to 80, so getCenter takes away
    // from the side view.
    view.getCenter(a, l, e);
    QVERIFY(std::abs(a - 30.0) < 0.05);
    QVERIFY(std::abs(l + 4.0) < 0.05);
    QVERIFY(std::abs(e - 97.0) < 0.05);

    QSignalSpy text(&view, &MapView::posString);
    // Positions are printed with two decimals. 100.456 prints as 100.46, while 1.005, stored in
    // binary just below 1.005, prints as 1.00.
    view.showBasePosition(1.005, -2.5);
    view.showProfilePosition(12, 100.456);
    QCOMPARE(text.at(0).at(0).toString(), QString("Away: 1.00, Lateral: -2.50"));
    QCOMPARE(text.at(1).at(0).toString(), QString("Away: 12.00, Elevation: 100.46"));

    QSignalSpy down(&view, &MapView::baseMouseDown);
    QSignalSpy up(&view, &MapView::profileMouseUp);
    // Calling the slots directly re-emits the events under the view's own signal names, with the
    // values unchanged.
    view.onBaseMouseDown(1, 2);
    view.onProfileMouseUp(3, 4);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.at(0).at(1).toDouble(), 4.0);
}

void TstMapView::fallbackScale()
{
    MapView view;
    QSignalSpy published(&view, &MapView::showScale);
    int n = -1;
    // Before any paint, defaultScale answers 0 and still publishes showScale once.
    view.defaultScale(n); // not painted yet
    QCOMPARE(n, 0);
    QCOMPARE(published.count(), 1);

    connect(&view, &MapView::getMaxExtents, this,
            [](double &a0, double &, double &, double &a1, double &, double &) {
                a0 = 0;
                a1 = 400;
            });
    paintOnce(view);
    view.setScale(50);
    const double v = view.sideMap()->visibleWidth();
    view.defaultScale(n);
    // The scale number that shows the whole away extent.
    QCOMPARE(n, int(50 * 400 / v));
}

void TstMapView::jobLayersDrawInBothViews()
{
    // The toolbox and the map view wired as the workspace wires them.
    VakToolbox tb;
    MapView view;
    // These four connections carry draw requests to the toolbox, extent queries to it and its map
    // updates back to the view.
    connect(&view, &MapView::onDrawBase, &tb, &VakToolbox::drawBase);
    connect(&view, &MapView::onDrawProfile, &tb, &VakToolbox::drawProfile);
    connect(&view, &MapView::getMaxExtents, &tb, &VakToolbox::getMaxExtents);
    connect(&tb, &VakToolbox::updateMap, &view, &MapView::refreshScreen);
    // A topo record of three ground points, at away 0, 100 and 200.
    const QByteArray topo = VakTest::streamBytes([](QDataStream &s) {
        s << VakTags::Topo << TopoDoc::RecordVersion << QStringLiteral("Ground") << qint32(0) << qint32(0) << qint32(3);
        TopoData(0, -20, 100).write(s);
        TopoData(100, 0, 90).write(s);
        TopoData(200, 20, 100).write(s);
    });
    QDataStream in(topo);
    in.setVersion(QDataStream::Qt_2_1);
    QVERIFY(tb.topoLayerItem()->load(in));
    // Two plan points at away 20 and 180, both inside the ground's range.
    QVERIFY(tb.planLayerItem()->addPoint(false, 20, 0, 95));
    QVERIFY(tb.planLayerItem()->addPoint(false, 180, 0, 95));
    paintOnce(view);
    double v[6];
    tb.getMaxExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Zooming to the toolbox's own extents puts both layers inside the canvases.
    view.zoomToExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // With the grid hidden, grid pixels cannot add to the colour counts.
    view.showGrid(false);

    const auto count = [](const QImage &img, QRgb colour) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        return n;
    };
    for (VakMapFrame *f : {static_cast<VakMapFrame *>(view.topMap()), static_cast<VakMapFrame *>(view.sideMap())}) {
        const QImage img = f->mapCanvas()->grab().toImage();
        QVERIFY2(count(img, qRgb(128, 64, 0)) > 100, f->objectName().toLatin1()); // the ground line and current mark
        QVERIFY2(count(img, qRgb(255, 0, 0)) > 4, f->objectName().toLatin1());    // the plan markers' ticks
    }
}

// QTEST_MAIN supplies main() with an application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstMapView)
#include "tst_mapview.moc"
