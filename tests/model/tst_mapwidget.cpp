/*
 * Checks the MapWidget canvas from outside: its starting state, how map, model and screen
 * coordinates convert, how mouse presses become model points, grid drawing and labels, layer
 * drawing, image export, paper sizes and the background picture. setUpAsView puts a canvas into
 * the state the views use, and countColour counts exact colour matches in a rendered image. Tests
 * that need real geometry show the widget and wait for it to be exposed. The others paint into
 * offscreen images or files and check single pixels. init gives every test function and data row a
 * fresh VakTest::WorkDir, and cleanup drops it.
 */
#include "mapwidget.h"
#include "filesizelimit.h"
#include "vakpreferences.h"
#include "vaktest.h"

#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A canvas set up as the views set up theirs: one map unit is a millimetre and
// the scale number is 50.
void setUpAsView(MapWidget &w, bool side)
{
    w.setModelOrigin(0, 0);
    // With side set, the vertical model scale is negative, as on a fresh canvas. Without it, the
    // lateral axis grows down the screen, which gridDrawnOnlyWhenLinesAreApart relies on.
    w.setModelScale(1000, side ? -1000 : 1000);
    w.setGridSize(3048);
    // At 0.02 pixels per map unit, one pixel covers 50 units, so the 3048-unit grid step is 60.96
    // pixels.
    w.setMapScale(0.02);
}

// Colours must match exactly, so antialiased edge pixels are not counted. An empty image gives 0.
int countColour(const QImage &img, const QColor &c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                ++n;
    return n;
}

} // namespace

class TstMapWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshCanvas();
    void scaleChangeKeepsCentre_data();
    void scaleChangeKeepsCentre();
    void resizeKeepsCentre();
    void invalidScaleIsIgnored();
    void mouseGivesModelPoints();
    void gridDrawnOnlyWhenLinesAreApart_data();
    void gridDrawnOnlyWhenLinesAreApart();
    void gridLabelsFollowUnits();
    void layersDrawInMapUnits();
    void firstPaintAnnouncedOnce();
    void saveImageNamesAndZoom_data();
    void saveImageNamesAndZoom();
    void failedPictureKeepsOldFile();
    void imageExportKeepsView();
    void paperSize_data();
    void paperSize();
    void paperSizeFromPrinter();
    void everyCodeRoundTripsThroughPrinter_data();
    void everyCodeRoundTripsThroughPrinter();
    void backgroundPicture();

private:
    // Made in init and reset in cleanup, so preferences written with setConfig never leak from one
    // test or data row into the next.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstMapWidget::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstMapWidget::cleanup()
{
    m_dir.reset();
}

void TstMapWidget::freshCanvas()
{
    MapWidget w;
    double sx = 0, sy = 0, s = 0;
    w.getModelScale(sx, sy);
    QCOMPARE(sx, 1000.0);
    QCOMPARE(sy, -1000.0);
    w.getMapScale(s);
    QCOMPARE(s, 1.0);
    // A fresh canvas has a grid step of 10; setUpAsView replaces it with 3048.
    QCOMPARE(w.gridSize(), 10);
    QVERIFY(w.isGridShown());
    QVERIFY(!w.isPaintedOnce());
    QVERIFY(w.testAttribute(Qt::WA_OpaquePaintEvent));
}

void TstMapWidget::scaleChangeKeepsCentre_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("zoom out to 500") << 0.002;
    QTest::newRow("zoom in to 1") << 1.0;
    QTest::newRow("2000") << 0.0005;
    QTest::newRow("odd") << 1.0 / 37.0;
}

void TstMapWidget::scaleChangeKeepsCentre()
{
    QFETCH(double, scale);
    MapWidget w;
    // The odd size makes width / 2 and height / 2 truncate, so the centre pixel is off by half a
    // pixel and the rounding tolerance below is needed.
    w.resize(401, 301);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    setUpAsView(w, true);
    w.setMapOrigin(-7000, 12000);
    int before = 0, beforeY = 0;
    w.screenToMap(w.width() / 2, w.height() / 2, before, beforeY);
    w.setMapScale(scale);
    int after = 0, afterY = 0;
    w.screenToMap(w.width() / 2, w.height() / 2, after, afterY);
    // For example, a scale of 0.002 gives 501 map units, and a scale of 1.0 gives 2.
    const int tolerance = int(1.0 / scale) + 1;    // one pixel of rounding
    QVERIFY2(qAbs(after - before) <= tolerance, qPrintable(QString("%1 vs %2").arg(after).arg(before)));
    QVERIFY2(qAbs(afterY - beforeY) <= tolerance, qPrintable(QString("%1 vs %2").arg(afterY).arg(beforeY)));
    int cx = 0, cy = 0;
    // centre() must report the same point that the middle screen pixel maps to.
    w.centre(cx, cy);
    QVERIFY(qAbs(cx - before) <= tolerance && qAbs(cy - beforeY) <= tolerance);
}

void TstMapWidget::resizeKeepsCentre()
{
    MapWidget w;
    w.resize(400, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    setUpAsView(w, false);
    w.setMapOrigin(1000, -2000);
    int cx = 0, cy = 0;
    w.screenToMap(200, 150, cx, cy);
    for (QSize size : {QSize(800, 600), QSize(123, 77), QSize(400, 300)}) {
        w.resize(size);
        // Lets the resize event be delivered, so the canvas can move its origin before the centre
        // is measured.
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), size);
        int mx = 0, my = 0;
        w.screenToMap(size.width() / 2, size.height() / 2, mx, my);
        // 50 map units is one pixel at scale 0.02, which covers the truncated halves of sizes such
        // as 123 x 77.
        QVERIFY2(qAbs(mx - cx) <= 50 && qAbs(my - cy) <= 50,
                 qPrintable(QString("%1,%2 vs %3,%4").arg(mx).arg(my).arg(cx).arg(cy)));
    }
}

void TstMapWidget::invalidScaleIsIgnored()
{
    MapWidget w;
    w.setMapScale(0.02);
    // Zero, negative, infinite and NaN scales must each be rejected, so the exact 0.02 set before
    // survives.
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        w.setMapScale(bad);
    double s = 0;
    w.getMapScale(s);
    QCOMPARE(s, 0.02);
}

void TstMapWidget::mouseGivesModelPoints()
{
    MapWidget w;
    w.resize(400, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    setUpAsView(w, true);
    w.setMapOrigin(0, 0);
    QSignalSpy start(&w, &MapWidget::mouseStart);
    QSignalSpy moved(&w, &MapWidget::mouseMoved);
    QSignalSpy stop(&w, &MapWidget::mouseStop);

    QTest::mouseMove(&w, QPoint(20, 40));
    // Moves with no button held emit nothing.
    QCOMPARE(moved.count(), 0);    // no button held

    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(20, 40));
    QCOMPARE(start.count(), 1);
    QCOMPARE(start[0][0].toDouble(), 1.0);      // 20 px x 50 units = 1 m away
    QCOMPARE(start[0][1].toDouble(), -2.0);     // 40 px down = 2 m lower
    QVERIFY(w.isButtonHeld());

    // The event's own button is none while the held buttons include RightButton, as in a drag.
    // Pixel (30, 10) is 30 x 50 mm = 1.5 m across and 10 px down = 0.5 m lower.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), QPointF(30, 10), Qt::NoButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(&w, &move);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved[0][0].toDouble(), 1.5);
    QCOMPARE(moved[0][1].toDouble(), -0.5);

    QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(40, 0));
    QCOMPARE(stop.count(), 1);
    // Pixel (40, 0) is 40 x 50 mm = 2 m across on the top row.
    QCOMPARE(stop[0][0].toDouble(), 2.0);
    QVERIFY(!w.isButtonHeld());

    QMouseEvent after(QEvent::MouseMove, QPointF(50, 10), QPointF(50, 10), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&w, &after);
    // Once the button is released, moves are ignored again, so the count stays at 1.
    QCOMPARE(moved.count(), 1);
}

void TstMapWidget::gridDrawnOnlyWhenLinesAreApart_data()
{
    QTest::addColumn<int>("scaleNumber");
    QTest::addColumn<bool>("drawn");
    // 3048 / 50 = 60.96 px between lines, while 3048 / 500 = 6.1 px, which is too dense to be
    // drawn.
    QTest::newRow("61 pixels apart") << 50 << true;
    QTest::newRow("6 pixels apart") << 500 << false;
}

void TstMapWidget::gridDrawnOnlyWhenLinesAreApart()
{
    QFETCH(int, scaleNumber);
    QFETCH(bool, drawn);
    MapWidget w;
    w.resize(640, 480);
    setUpAsView(w, false);
    w.setMapScale(MapTransform::mapScaleForNumber(scaleNumber));
    w.setMapOrigin(0, 0);

    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // drawGrid is called straight on an image painter, without showing the widget; the resize
    // alone sets the area it covers.
    w.drawGrid(&p);
    p.end();
    // Lines must have exactly this colour for both the pixel checks and countColour.
    const QColor grid(54, 143, 186);
    if (!drawn) {
        QCOMPARE(countColour(img, grid), 0);
        return;
    }
    // Vertical lines at every 3048 mm = 60.96 px from away 0: columns 0, 61, 122 ...
    for (int k = 0; k < 10; ++k) {
        int px = 0, py = 0;
        w.mapToScreen(3048 * k, 0, px, py);
        // Checking the middle row and a row near the bottom shows that each vertical line spans
        // the height.
        QCOMPARE(img.pixelColor(px, 240), grid);
        QCOMPARE(img.pixelColor(px, 470), grid);
    }
    // (30, 30) lies between the lines at columns 0 and 61.
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::white));
    // Horizontal lines too (lateral grows down the top view).
    int px = 0, py = 0;
    w.mapToScreen(0, 3048, px, py);
    // 60.96 px rounds to row 61.
    QCOMPARE(py, 61);
    QCOMPARE(img.pixelColor(320, py), grid);
}

void TstMapWidget::gridLabelsFollowUnits()
{
    MapWidget w;
    QString text;
    w.gridLabel(3.048, text);
    QCOMPARE(text, QStringLiteral("3.05 m"));
    // Metric labels are in metres with two decimals.
    w.gridLabel(-0.0019, text);    // -1.9 mm truncates to -1 mm
    QCOMPARE(text, QStringLiteral("-0.00 m"));
    m_dir->setConfig({.imperial = true});
    // The widget only takes up the new imperial setting once reloadPreferences is called.
    w.reloadPreferences();
    w.gridLabel(3.048, text);
    QCOMPARE(text, QStringLiteral("10'0\""));
}

void TstMapWidget::layersDrawInMapUnits()
{
    MapWidget w;
    w.resize(400, 300);
    setUpAsView(w, true);
    w.setMapOrigin(-1000, -5000);    // pixel (0,0) is 1 m before the entry, 5 m up
    w.setGridShown(false);
    // A layer draws a thick red line in map units, then a fixed-size mark in pixels.
    connect(&w, &MapWidget::onDraw, &w, [](QPainter *p, MapWidget *c) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        c->modelToMap(0.0, 2.0, ax, ay);
        c->modelToMap(10.0, 2.0, bx, by);
        p->setPen(QPen(Qt::red, 100));    // 100 map units = 2 pixels
        p->drawLine(ax, ay, bx, by);
        c->useScreenXForm(p);
        int sx = 0, sy = 0;
        c->mapToScreen(ax, ay, sx, sy);
        p->fillRect(sx - 4, sy - 4, 8, 8, Qt::blue);
        c->useMapXForm(p);
    });
    const QString file = m_dir->filePath("canvas.png");
    // A factor of 1 renders at the widget's own 400 x 300 size.
    QVERIFY(w.saveReportImage(file, 1));
    QImage img(file);
    QCOMPARE(img.size(), QSize(400, 300));
    // Elevation 2 m lies 3 m below the top: row 60; away 0 is column 20.
    QCOMPARE(img.pixelColor(100, 60), QColor(Qt::red));
    // Row 70 is 10 px below the line's centre, beyond its 2-pixel width.
    QCOMPARE(img.pixelColor(100, 70), QColor(Qt::white));
    QCOMPARE(img.pixelColor(20, 60), QColor(Qt::blue));
    // The 8 x 8 blue square centred on (20, 60) covers columns 16 to 23 and rows 56 to 63, so (17,
    // 57) is inside and (12, 60) is outside.
    QCOMPARE(img.pixelColor(17, 57), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(12, 60), QColor(Qt::white));
    QCOMPARE(img.pixelColor(0, 150), QColor(Qt::black));    // the frame
}

void TstMapWidget::firstPaintAnnouncedOnce()
{
    MapWidget w;
    QSignalSpy painted(&w, &MapWidget::nowPainted);
    w.resize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Painting happens later in the event loop, so the count is polled. The repaints that follow
    // must not announce again.
    QTRY_COMPARE(painted.count(), 1);
    w.repaint();
    w.repaint();
    QCOMPARE(painted.count(), 1);
    QVERIFY(w.isPaintedOnce());
}

void TstMapWidget::saveImageNamesAndZoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("size");    // empty: no file written
    QTest::newRow("png at 100") << "a.png" << 100 << QSize(200, 100);
    QTest::newRow("jpg at 250") << "a.jpg" << 250 << QSize(500, 250);
    // A zoom below 100 is raised to 100, so the output keeps the widget's size.
    QTest::newRow("zoom 50 renders at 100") << "b.png" << 50 << QSize(200, 100);
    // Only the lower-case png and jpg names are written; the rows below must return false and
    // leave no file.
    QTest::newRow("upper-case JPG") << "c.JPG" << 100 << QSize();
    QTest::newRow("jpeg") << "d.jpeg" << 100 << QSize();
    QTest::newRow("no extension") << "e" << 100 << QSize();
    QTest::newRow("only the extension") << ".png" << 100 << QSize();
}

void TstMapWidget::saveImageNamesAndZoom()
{
    QFETCH(QString, name);
    QFETCH(int, zoom);
    QFETCH(QSize, size);
    MapWidget w;
    w.resize(200, 100);
    setUpAsView(w, false);
    const QString file = name;    // relative to the working folder
    const bool written = w.saveImage(file, 300, zoom);
    // The return value must agree with whether the file now exists.
    QCOMPARE(written, size.isValid());
    QCOMPARE(QFile::exists(file), size.isValid());
    if (size.isValid())
        QCOMPARE(QImage(file).size(), size);
}

void TstMapWidget::imageExportKeepsView()
{
    MapWidget w;
    w.resize(200, 100);
    setUpAsView(w, true);
    w.setGridShown(false);
    w.setMapOrigin(-2500, -2500);
    // A red point at the model origin, drawn as a fixed mark.
    connect(&w, &MapWidget::onDraw, &w, [](QPainter *p, MapWidget *c) {
        int mx = 0, my = 0, sx = 0, sy = 0;
        c->modelToMap(0, 0, mx, my);
        c->useScreenXForm(p);
        c->mapToScreen(mx, my, sx, sy);
        p->fillRect(sx - 1, sy - 1, 2, 2, Qt::red);
        c->useMapXForm(p);
    });
    QSignalSpy pos(&w, &MapWidget::posChanged);
    const QString file = m_dir->filePath("zoom.png");
    // Zoom 200 doubles the output to 400 x 200.
    QVERIFY(w.saveImage(file, 100, 200));
    int ox = 0, oy = 0;
    w.getMapOrigin(ox, oy);
    // After the export, the origin and scale are back as they were, even though posChanged shows
    // the view moved while the picture was taken.
    QCOMPARE(ox, -2500);
    QCOMPARE(oy, -2500);
    double s = 0;
    w.getMapScale(s);
    QCOMPARE(s, 0.02);
    QVERIFY(pos.count() > 0);
    // Twice the area around the same centre: the model origin, at pixel (50, 50)
    // of the view, is 50 pixels left of the centre there and 25 in the 200 x 100
    // window that now shows twice the width: (75, 50), enlarged twice.
    const QImage img(file);
    QCOMPARE(img.size(), QSize(400, 200));
    QCOMPARE(img.pixelColor(150, 100), QColor(Qt::red));
    // The image centre stays blank, since the mark lies away from it.
    QCOMPARE(img.pixelColor(100, 100), QColor(Qt::white));
}

void TstMapWidget::paperSize_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("Ledger portrait") << 28 << 0 << 5102 << 3295;
    // Landscape swaps the portrait width and height.
    QTest::newRow("Ledger landscape") << 28 << 1 << 3295 << 5102;
    QTest::newRow("A4 portrait") << 0 << 0 << 2480 << 3507;
    QTest::newRow("Tabloid") << 29 << 0 << 3295 << 5102;
    // Codes outside the table and orientations other than 0 and 1 give 0 x 0.
    QTest::newRow("code 30") << 30 << 0 << 0 << 0;
    QTest::newRow("negative code") << -1 << 0 << 0 << 0;
    QTest::newRow("other orientation") << 0 << 2 << 0 << 0;
}

void TstMapWidget::paperSize()
{
    QFETCH(int, code);
    QFETCH(int, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    // Starting at -1 shows that paperSize writes 0 itself for the invalid rows.
    int w = -1, h = -1;
    MapWidget::paperSize(code, orientation, w, h);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

void TstMapWidget::paperSizeFromPrinter()
{
    for (int code = 0; code < 30; ++code)
        QCOMPARE(MapWidget::codeForPageSize(MapWidget::pageSizeForCode(code)), code);
    QCOMPARE(MapWidget::pageSizeForCode(28), QPageSize::Ledger);
    // Codes out of range map to Custom, and page sizes with no code map to 30.
    QCOMPARE(MapWidget::pageSizeForCode(30), QPageSize::Custom);
    QCOMPARE(MapWidget::codeForPageSize(QPageSize::A10), 30);

    QPrinter printer;
    printer.setPageSize(QPageSize(MapWidget::pageSizeForCode(9)));    // A5
    printer.setPageOrientation(QPageLayout::Landscape);
    MapWidget c;
    int w = 0, h = 0;
    c.paperSize(&printer, w, h);
    QCOMPARE(w, 2480);
    // Landscape puts the longer side in the width.
    QCOMPARE(h, 1748);
}

void TstMapWidget::everyCodeRoundTripsThroughPrinter_data()
{
    QTest::addColumn<int>("code");
    const QStringList names = VakPreferences::pageSizeNames();
    // The name list must hold exactly the 30 codes checked above.
    QCOMPARE(names.size(), 30);
    for (int code = 0; code < names.size(); ++code)
        QTest::newRow(qPrintable(names.at(code))) << code;
}

// A stored code given to the printer comes back as the same code, on paper of
// the millimetres its page-setup text names.
void TstMapWidget::everyCodeRoundTripsThroughPrinter()
{
    QFETCH(int, code);
    int widthMm = 0, heightMm = 0;
    QVERIFY(VakPreferences::pageSizeMm(code, widthMm, heightMm));
    const QString name = VakPreferences::pageSizeNames().at(code);
    // Names may write the size with or without spaces around the x.
    QVERIFY2(name.contains(QStringLiteral("%1x%2 mm").arg(widthMm).arg(heightMm))
                 || name.contains(QStringLiteral("%1 x %2 mm").arg(widthMm).arg(heightMm)),
             qPrintable(name));

    QPrinter printer;
    // PDF output lets the page size be set without depending on a system printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(printer.setPageSize(QPageSize(MapWidget::pageSizeForCode(code))));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageSize given = printer.pageLayout().pageSize();
    QCOMPARE(MapWidget::codeForPageSize(given.id()), code);

    // The printer's paper is the named one.
    const QSizeF mm = given.size(QPageSize::Millimeter);
    // Allows 1 mm of rounding between the printer's page size and the name's whole millimetres.
    QVERIFY2(qAbs(mm.width() - widthMm) <= 1.0 && qAbs(mm.height() - heightMm) <= 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(mm.width()).arg(mm.height())));

    MapWidget c;
    int w = 0, h = 0;
    c.paperSize(&printer, w, h);
    // int() truncates, so the pixel size is rounded down.
    QCOMPARE(w, int(widthMm * 11.811023622047244));
    QCOMPARE(h, int(heightMm * 11.811023622047244));
}

void TstMapWidget::backgroundPicture()
{
    MapWidget w;
    w.resize(100, 100);
    w.setImage(m_dir->filePath("missing.png"));
    // A file that cannot be loaded leaves the background off.
    QVERIFY(!w.isBackgroundShown());

    QImage green(400, 400, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString file = m_dir->filePath("bg.png");
    QVERIFY(green.save(file));
    QSignalSpy extents(&w, &MapWidget::extentsChanged);
    w.setImage(file);
    QVERIFY(w.isBackgroundShown());
    // Loading emits extentsChanged once, with the picture's 400-pixel width first.
    QCOMPARE(extents.count(), 1);
    QCOMPARE(extents[0][0].toInt(), 400);
    QPixmap bg;
    w.getBaseMap(bg);
    // getBaseMap gives the background scaled to the 100 x 100 widget.
    QCOMPARE(bg.size(), QSize(100, 100));
    QCOMPARE(bg.toImage().pixelColor(50, 50), QColor(Qt::green));
}

// A picture that cannot be written whole (the disk fills part-way) leaves
// the file that was there as it was, for both kinds of picture.
void TstMapWidget::failedPictureKeepsOldFile()
{
    MapWidget w;
    w.resize(400, 300);
    // Runs once through saveImage and once through saveReportImage.
    for (const bool report : {false, true}) {
        const QString file = m_dir->filePath(report ? "report.png" : "view.png");
        const QByteArray old(600, 'x');
        QVERIFY(VakTest::writeWholeFile(file, old));
        {
            // The limit lives only in this block, so reading the file back afterwards is not
            // limited.
            VakTest::FileSizeLimit limit(1000);
            QVERIFY(limit.ok);
            const bool written = report ? w.saveReportImage(file, 1) : w.saveImage(file, 100, 100);
            QVERIFY(!written);
        }
        QCOMPARE(VakTest::readWholeFile(file), old);
        // No side file whose name contains vaksave may be left in the folder after the failure.
        QCOMPARE(QDir(m_dir->path()).entryList({"*vaksave*"}, QDir::Files), QStringList());
    }
}

QTEST_MAIN(TstMapWidget)
#include "tst_mapwidget.moc"
