// The job's extent, which View > Fit Width, the zoom percentage, the printed
// map and its preview take, in the real main window: a layer that holds
// nothing yet (a new backream, text, picture, line or obstacle layer) takes
// no part in it. The job is a ground surveyed at about 100 m, a plan about
// 3 m under it and a bore with no pipe recorded yet, whose pipes are all
// predicted along the plan.

#include "dlgprint.h"
#include "gui.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "mapview.h"
#include "mapwidget.h"
#include "printedsheets.h"
#include "printpreview.h"
#include "profilemap.h"
#include "programrun.h"
#include "scriptedwindow.h"
#include "casefolders.h"
#include "boredoc.h"
#include "vaklayeritem.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QDataStream>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The ground as (away, elevation), and the plan as (away, depth under it);
// the job lies between 96.8 and 101.6 m.
const QList<QPointF> ground{{0, 100.0}, {20, 101.6}, {40, 100.4}, {60, 99.8}, {80, 100.2}};
const QList<QPointF> plan{{0, 0.0}, {15, 3.5}, {60, 3.0}, {78, 0.0}};
constexpr double JobLow = 96.8;
constexpr double JobHigh = 101.6;

double groundAt(double away)
{
    for (qsizetype i = 1; i < ground.size(); ++i)
        if (ground[i].x() >= away) {
            const QPointF a = ground[i - 1], b = ground[i];
            return a.y() + (b.y() - a.y()) * (away - a.x()) / (b.x() - a.x());
        }
    return ground.last().y();
}

QByteArray planUnderGround()
{
    return VakTest::streamBytes([](QDataStream &s) {
        s << VakTags::Plan << PlanDoc::RecordVersion << QStringLiteral("Plan") << qint32(0) << qint32(plan.size());
        for (const QPointF &p : plan)
            s << p.x() << 0.0 << groundAt(p.x()) - p.y() << 0.0 << p.y() << 0.0;    // pitch, depth, yaw
        s << qint32(1);
    });
}

// A bore layer record without pipes: 3 m pipes, a 30 m bend radius.
QByteArray emptyBoreRecord()
{
    return VakTest::streamBytes([](QDataStream &s) {
        s << VakTags::Bore << 3.0 << QStringLiteral("Bore") << qint32(0) << qint32(100) << qint32(3000)
          << qint32(30000) << qint32(0) << qint32(1) << qint32(1);
        for (int c = 0; c < 13; ++c)
            s << qint32(1);
        s << qint32(0) << qint32(0);    // no pipe, none deleted
    });
}

QByteArray plannedJob()
{
    QByteArray layers = VakTest::streamBytes([](QDataStream &s) { s << qint32(3) << qint32(VakLayerCode::Plan); });
    layers += planUnderGround();
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord(ground);
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Bore); });
    layers += emptyBoreRecord();
    return jobFile(2050, layers);
}

// What the side view shows: its middle, its width and height in metres, and
// the zoom percentage.
struct Shown {
    double away = 0, elevation = 0, width = 0, height = 0;
    // Metres a pixel: the view centres a point to the nearest pixel.
    double pixel = 0;
    int percent = 0;
    double low() const { return elevation - height / 2; }
    double high() const { return elevation + height / 2; }
    QString text() const
    {
        return QStringLiteral("away %1 +- %2, elevation %3 to %4, %5 %")
            .arg(away).arg(width / 2).arg(low()).arg(high()).arg(percent);
    }
};

// The print dialog set to the side view's map alone, at 100 %.
void mapAlone(dlgPrint &d)
{
        d.clearAll();
        d.screenItem()->setCheckState(0, Qt::Unchecked);
        d.mapItem()->setCheckState(0, Qt::Checked);
        d.setScale(100);
}

struct Window : VakTest::ScriptedWindow {
    Window()
    {
        gui.resize(1280, 900);
        gui.show();
        (void)QTest::qWaitForWindowExposed(&gui);
    }
    MapView *view() { return gui.getWorkspace()->getMapView(); }
    VakToolbox *toolbox() { return gui.getWorkspace()->getToolbox(); }
    // File > Open of `path`, answered in the file chooser; the side view shown.
    bool open(const QString &path)
    {
        asker.openFile(path);
        trigger("fileOpen");
        view()->tabs()->setCurrentWidget(view()->sideMap());
        // The layer pane fitted to the names and the map given its width, as
        // before the user's next command.
        VakTest::settleLayouts();
        return asker.pending() == 0 && asker.messages.isEmpty() && gui.getFileName() == path;
    }
    // The planned job written into `folder` and opened.
    bool openPlanned(const QString &folder)
    {
        const QString path = folder + QStringLiteral("/planned.vak");
        return VakTest::writeWholeFile(path, plannedJob()) && open(path);
    }
    // Layer > Add Layer of that kind, its properties dialog accepted as it
    // opens: the new layer holds nothing.
    void addLayer(int kind)
    {
        asker.dialog([kind](QDialog &d) {
            auto *types = d.findChild<QListWidget *>(QStringLiteral("lstLayerTypes"));
            if (types)
                types->setCurrentRow(kind);
            d.accept();
            return d.result();
        });
        asker.dialog([](QDialog &d) {
            d.accept();
            return d.result();
        });
        trigger("layerAdd");
        QCOMPARE(asker.pending(), 0);
        auto *item = dynamic_cast<VakLayerItem *>(toolbox()->listLayer->currentItem());
        QVERIFY(item);
        QCOMPARE(item->getType(), kind);
        VakTest::settleLayouts();
    }
    // View > Fit Width, and what the side view then shows.
    Shown fitWidth()
    {
        trigger("viewFitWidth");
        ProfileMap *side = view()->sideMap();
        side->mapCanvas()->repaint();
        QCoreApplication::processEvents();
        Shown s;
        side->getCenter(s.away, s.elevation);
        s.width = side->visibleWidth();
        s.height = s.width * side->mapCanvas()->height() / side->mapCanvas()->width();
        s.pixel = s.width / side->mapCanvas()->width();
        s.percent = view()->zoomPercent();
        return s;
    }
};

void addRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no layer added") << int(VakLayerCode::Ask);
    QTest::newRow("empty backream") << int(VakLayerCode::Ream);
    QTest::newRow("second bore, following the plan") << int(VakLayerCode::Bore);
    QTest::newRow("empty text layer") << int(VakLayerCode::Text);
    QTest::newRow("empty picture layer") << int(VakLayerCode::Image);
    QTest::newRow("empty line layer") << int(VakLayerCode::Line);
    QTest::newRow("empty communication line") << int(VakLayerCode::Comm);
    QTest::newRow("empty electric line") << int(VakLayerCode::Elec);
    QTest::newRow("empty gas main") << int(VakLayerCode::Gas);
    QTest::newRow("empty sewer") << int(VakLayerCode::Sewer);
    QTest::newRow("empty water main") << int(VakLayerCode::Water);
}

bool black(QRgb c)
{
    return qGray(c) < 100 && std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 40;
}

// The ground's brown, also where it is drawn over a lighter line.
bool brown(QRgb c)
{
    return qRed(c) > qGreen(c) + 30 && qGreen(c) > qBlue(c) + 15 && qRed(c) < 230;
}

// Grey ink of a sheet drawn in shades of grey (the page preview): darker
// than its grid lines.
bool dark(QRgb c)
{
    return qGray(c) < 170 && std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 40;
}

// The pixels of that colour in an area of a picture: how many, the first and
// last row holding any, and the median row.
struct Ink {
    int count = 0, top = -1, bottom = -1, median = -1;
};

Ink inkRows(const QImage &img, const QRect &area, bool (*colour)(QRgb))
{
    Ink ink;
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colour(img.pixel(x, y))) {
                rows << y;
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
            }
    ink.count = int(rows.size());
    if (!rows.isEmpty())
        ink.median = rows[rows.size() / 2];
    return ink;
}

// The map's frame on a sheet holds the ground well inside, nowhere near its
// top edge or the scale labels under it, and not cut off above; and the
// bore's pipes (black) under the ground, also well inside.
void sheetHoldsTheJob(const QImage &page)
{
    const QRect frame = VakTest::mapFrame(page, black);
    QVERIFY2(frame.height() > 100 && frame.width() > 100,
             qPrintable(QStringLiteral("frame %1 x %2").arg(frame.width()).arg(frame.height())));
    const QRect inside = frame.adjusted(3, 3, -3, -3);
    const int band = frame.height() / 8;
    const Ink groundInk = inkRows(page, inside, brown);
    const Ink groundAbove = inkRows(page, QRect(frame.left(), 0, frame.width(), frame.top()), brown);
    QVERIFY2(groundInk.count > frame.width() / 2 && groundAbove.count == 0,
             qPrintable(QStringLiteral("%1 ground pixels in the frame, %2 above it")
                            .arg(groundInk.count).arg(groundAbove.count)));
    QVERIFY2(groundInk.top > frame.top() + band && groundInk.bottom < frame.bottom() - band,
             qPrintable(QStringLiteral("ground on rows %1 to %2 of a frame from %3 to %4")
                            .arg(groundInk.top).arg(groundInk.bottom).arg(frame.top()).arg(frame.bottom())));
    // The bore's deepest pipes lie below the ground's lowest point.
    const QRect underGround(inside.left(), groundInk.bottom + 1, inside.width(), inside.bottom() - groundInk.bottom);
    const Ink boreInk = inkRows(page, underGround, black);
    QVERIFY2(boreInk.count > 20 && boreInk.bottom < frame.bottom() - band,
             qPrintable(QStringLiteral("%1 bore pixels on rows %2 to %3 of a frame from %4 to %5")
                            .arg(boreInk.count).arg(boreInk.top).arg(boreInk.bottom).arg(frame.top())
                            .arg(frame.bottom())));
}

} // namespace

class TstJobExtent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { cases.start(); }
    void init() { dir = cases.next(); }
    void cleanup() { cases.clear(); }
    void fitWidthShowsTheJob_data() { addRows(); }
    void fitWidthShowsTheJob();
    void fitWidthOfAJobWithoutData();
    void printedMapHoldsTheJob_data() { addRows(); }
    void printedMapHoldsTheJob();
    void previewHoldsTheJob_data() { addRows(); }
    void previewHoldsTheJob();

private:
    VakTest::CaseFolders cases;
    QString dir;
};

void TstJobExtent::fitWidthShowsTheJob()
{
    QFETCH(int, kind);
    Window w;
    QVERIFY2(w.openPlanned(dir), qPrintable(w.asker.log.join(QLatin1Char('\n'))));

    // The bore is predicted along the plan.
    BoreDoc *bore = nullptr;
    for (VakLayerItem *item : w.toolbox()->layerItems())
        if (auto *b = dynamic_cast<BoreDoc *>(item))
            bore = b;
    QVERIFY(bore);
    QVERIFY2(bore->displayList().size() > 10, qPrintable(QString::number(bore->displayList().size())));

    const Shown job = w.fitWidth();
    QVERIFY2(job.low() < JobLow - 1 && job.high() > JobHigh + 1, qPrintable(job.text()));
    QVERIFY2(job.away - job.width / 2 < 0 && job.away + job.width / 2 > 80, qPrintable(job.text()));

    if (kind != VakLayerCode::Ask)
        w.addLayer(kind);
    const Shown shown = w.fitWidth();
    QVERIFY2(shown.low() < JobLow - 1 && shown.high() > JobHigh + 1, qPrintable(shown.text()));
    // The new layer's name may give the map another width: the same middle,
    // within a pixel, and the job's whole width shown at whatever scale that
    // takes.
    const double pixel = std::max(shown.pixel, job.pixel);
    QVERIFY2(std::abs(shown.away - job.away) <= pixel && std::abs(shown.elevation - job.elevation) <= pixel,
             qPrintable(shown.text() + QStringLiteral(" against ") + job.text()));
    QCOMPARE(shown.percent, job.percent);
}

// No layer holds data (a new job): the stand-ins round the origin make the
// job's extent, an empty text layer's among them.
void TstJobExtent::fitWidthOfAJobWithoutData()
{
    const QString path = dir + QStringLiteral("/new.vak");
    QVERIFY(VakTest::writeWholeFile(path, jobFile(2050, twoLayers())));
    Window w;
    QVERIFY2(w.open(path), qPrintable(w.asker.log.join(QLatin1Char('\n'))));
    const Shown empty = w.fitWidth();
    QVERIFY2(std::abs(empty.away) < 0.1 && std::abs(empty.elevation) < 0.1, qPrintable(empty.text()));
    QVERIFY2(empty.width > 20 && empty.width < 30, qPrintable(empty.text()));
    w.addLayer(VakLayerCode::Text);
    const Shown shown = w.fitWidth();
    QVERIFY2(std::abs(shown.away - empty.away) < 0.01 && std::abs(shown.elevation - empty.elevation) < 0.01,
             qPrintable(shown.text() + QStringLiteral(" against ") + empty.text()));
    QCOMPARE(shown.percent, empty.percent);
}

void TstJobExtent::printedMapHoldsTheJob()
{
    QFETCH(int, kind);
    // The sheet is read with poppler, which the set-up installs.
    const QString missing = VakTest::missingPrograms({QStringLiteral("pdftoppm")});
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("missing: ") + missing));
    Window w;
    QVERIFY2(w.openPlanned(dir), qPrintable(w.asker.log.join(QLatin1Char('\n'))));
    if (kind != VakLayerCode::Ask)
        w.addLayer(kind);

    // File > Print of the side view's map alone at 100 %, to a PDF.
    const QString pdf = dir + QStringLiteral("/map.pdf");
    VakTest::printToPdf(w, pdf, mapAlone);
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));

    // poppler renders the sheet without smoothing, so that the thin lines
    // keep their colour.
    const QString prefix = dir + QStringLiteral("/page");
    const VakTest::ProgramRun rendered = VakTest::runProgram(
        QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                     QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                     QStringLiteral("no"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                     prefix});
    QVERIFY2(rendered.ok(), qPrintable(QStringLiteral("pdftoppm: ") + rendered.said()));
    const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    sheetHoldsTheJob(page);
}

namespace {

// File > Print, Preview of the map at 100 %: its first sheet (closed with Done).
QImage previewSheet(Window &w)
{
    w.asker.dialog<dlgPrint>([](dlgPrint &d) {
        mapAlone(d);
        d.onPreview();
        return d.result();
    });
    QImage sheet;
    w.asker.dialog<PrintPreview>([&sheet](PrintPreview &p) {
        sheet = p.pxView->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    return sheet;
}

} // namespace

void TstJobExtent::previewHoldsTheJob()
{
    QFETCH(int, kind);
    Window w;
    QVERIFY2(w.openPlanned(dir), qPrintable(w.asker.log.join(QLatin1Char('\n'))));
    if (kind != VakLayerCode::Ask)
        w.addLayer(kind);
    const QImage sheet = previewSheet(w);
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    QVERIFY(!sheet.isNull());

    // The preview draws in greys: the ground's line is darker than the grid
    // (whose crossings are dark dots). Within the frame, away from the scale
    // labels along its top and left edges, it crosses the map well inside.
    const QRect frame = VakTest::mapFrame(sheet, dark);
    QVERIFY2(frame.height() > 100 && frame.width() > 100,
             qPrintable(QStringLiteral("frame %1 x %2").arg(frame.width()).arg(frame.height())));
    const int band = frame.height() / 8;
    const QRect map = frame.adjusted(frame.width() / 8, band, -3, -3);
    const Ink ink = inkRows(sheet, map, dark);
    QVERIFY2(ink.count > frame.width() / 2 && ink.median > frame.top() + 2 * band
                 && ink.median < frame.bottom() - 2 * band,
             qPrintable(QStringLiteral("%1 pixels of ink round row %2 of a frame from %3 to %4")
                            .arg(ink.count).arg(ink.median).arg(frame.top()).arg(frame.bottom())));
}

QTEST_MAIN(TstJobExtent)
#include "tst_jobextent.moc"
