/*
 * Qt Test suite for printing from the workspace: it writes job files, loads them into a shown
 * MainWidget, scripts the print dialog, the preview and the file chooser through a PrintAsker, and
 * has the printer write a PDF. The PDF is then read back with pdftoppm and pdftotext. Helpers in
 * the anonymous namespace measure the rendered pages: chromatic pixels, inked areas, grid-label
 * heights and the row of page boxes. initTestCase writes one shared job that several tests load,
 * and init and cleanup give each test a fresh asker so its scripts and collected warnings stay
 * within that test. The last tests publish a page and picture through BaseMapView, including a
 * publish that fails under a file size limit.
 */
#include "mainwidget.h"

#include "basemapview.h"
#include "dlgprint.h"
#include "mapview.h"
#include "mapwidget.h"
#include "obstdoc.h"
#include "vaklayeritem.h"
#include "plandata.h"
#include "plandoc.h"
#include "printedsheets.h"
#include "printpreview.h"
#include "profilemap.h"
#include "programrun.h"
#include "scriptedasker.h"
#include "sidemapview.h"
#include "topodata.h"
#include "vaklayerkinds.h"
#include "vakmapframe.h"
#include "vakprinting.h"
#include "vakstream.h"
#include "vaktags.h"
#include "jobfixtures.h"
#include "vaktest.h"
#include "filesizelimit.h"
#include "vaktoolbox.h"
#include "gui.h"
#include "scriptedwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPageLayout>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <memory>

namespace {

// True only when the file opens and every byte is written, so a short write counts as failure; an
// existing file is truncated.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The asker of every test: messages are all taken (the warnings of
// printing); the start name of each file to save is kept.
struct PrintAsker : VakTest::ScriptedAsker {
    PrintAsker() { takeMessages(); }
    QStringList starts;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter, QFileDialog::Options options) override
    {
        // The start folder is recorded before delegating, so publishNames can check where the
        // chooser would open.
        starts << dir;
        return ScriptedAsker::saveFileName(parent, caption, dir, filter, selectedFilter, options);
    }
};

// The print dialog of the workspace: `press` pressed in it.
void pressInPrintDialog(VakTest::ScriptedAsker &asker, void (dlgPrint::*press)())
{
    // The handler calls the given slot through the member pointer and returns the result that slot
    // left on the dialog, for example Accepted after onPreview, as printDialogChoices checks.
    asker.dialog<dlgPrint>([press](dlgPrint &d) {
        (d.*press)();
        return d.result();
    });
}

struct Workspace {
    MainWidget w;
    // The window is sized, shown and exposed before any test reads canvas sizes or grabs pixels;
    // the wait's result is ignored.
    Workspace()
    {
        w.resize(1000, 700);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
    }
    // File > Print with the pages chosen in the print dialog, pressed Print,
    // and the printer writing a PDF to `pdf`.
    void printTo(VakTest::ScriptedAsker &asker, const QString &pdf)
    {
        // Both the dialog press and the PDF printer are scripted before w.print(), which is the
        // call that opens them.
        pressInPrintDialog(asker, &dlgPrint::onPrint);
        VakTest::printerWritesPdf(asker, pdf);
        w.print();
    }
};

// Rendered pages in file-name order, plus the whole document's text.
struct PdfPages {
    QList<QImage> pages;
    QString text;
};

// The pages of a PDF rendered at 50 dpi and its text.
PdfPages readPdf(const QString &pdf, const QString &dir)
{
    PdfPages out;
    // pdftoppm writes one PNG per page with this prefix, so every page*.png already in `dir` would
    // be counted as a page too.
    const QString prefix = dir + QStringLiteral("/page");
    VakTest::runProgram(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf, prefix});
    QStringList names = QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &n : names)
        out.pages << QImage(dir + QLatin1Char('/') + n);
    // The "-" output argument makes pdftotext write to standard output, which runProgram returns
    // in `out`.
    out.text = VakTest::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).out;
    return out;
}

// Counts pixels of a clearly chromatic colour (neither white, grey nor black).
int colouredPixels(const QImage &image)
{
    int n = 0;
    // Converted once so pixelColor reads every source format the same way.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The channel spread decides: (220, 0, 0) spreads 220 and counts, while (128, 128,
            // 128) spreads 0 and does not.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                ++n;
        }
    return n;
}

// The first page of a PDF rendered at `dpi` without smoothing, so that thin
// lines and glyph edges keep their full colour.
QImage renderPage(const QString &pdf, const QString &prefix, double dpi)
{
    // Anti-aliasing is off, -f/-l keep only page 1, and -singlefile names the output prefix.png
    // without a page number, which the return line relies on. The dpi keeps two decimals, so
    // fractional resolutions survive.
    VakTest::runProgram(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi, 'f', 2),
                         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool black(QRgb c)
{
    // Dark and nearly neutral: (30, 30, 30) passes, while (0, 0, 120) is dark (gray 18) but
    // spreads 120 and fails.
    return qGray(c) < 100 && std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 40;
}

// The height in pixels of the grid's row labels on a picture of the map: the
// rows of grid-coloured ink near the left edge that are not grid lines,
// taken in runs; the median run.
int labelHeight(const QImage &map)
{
    const QImage img = map.convertToFormat(QImage::Format_RGB32);
    const auto bluish = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        // Blue above red by more than 30 counts as grid colour.
        return qBlue(c) - qRed(c) > 30;
    };
    QList<bool> lineColumn(img.width(), false);
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += bluish(x, y);
        // A column bluish in more than half its rows is a vertical grid line, and its ink is not
        // counted as label.
        lineColumn[x] = n > img.height() / 2;
    }
    // The left 7 % of the width, at least 10 px: a 400 px picture gives a 28 px strip.
    const int strip = std::max(10, img.width() * 7 / 100);
    QList<int> runs;
    int length = 0;
    for (int y = 0; y < img.height(); ++y) {
        int across = 0, ink = 0;
        for (int x = 0; x < img.width(); ++x)
            if (bluish(x, y)) {
                ++across;
                // Columns 0 and 1 are skipped, so the frame's edge is not read as label ink.
                if (x >= 2 && x < strip && !lineColumn[x])
                    ++ink;
            }
        // A row joins the current run when it has label ink in the strip and is not a horizontal
        // grid line (bluish across fewer than half the width). A run still open at the bottom row
        // is not recorded.
        if (ink > 0 && across < img.width() / 2) {
            ++length;
        } else if (length > 0) {
            runs << length;
            length = 0;
        }
    }
    if (runs.isEmpty())
        return 0;
    std::sort(runs.begin(), runs.end());
    // Upper median for an even count: runs {7, 9, 12, 30} give index 2, so 12.
    return runs.at(runs.size() / 2);
}

// A job with a survey and a gas main of two points (light yellow on paper).
QByteArray gasJob()
{
    // The 3 written ahead of the first layer code matches the three records that follow: plan,
    // topo and gas.
    QByteArray layers = VakTest::streamBytes([](QDataStream &s) { s << qint32(3) << qint32(VakLayerCode::Plan); });
    layers += planRecord({});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord({{0, 10}, {20, 10}, {40, 10}});
    layers += VakTest::streamBytes([](QDataStream &s) {
        s << qint32(VakLayerCode::Gas) << VakTags::Obst << 3.0 << QStringLiteral("Gas main") << qint32(0)
          << qint32(100) << qint32(300) << quint32(0xFFEEC900) << qint32(2);
        // The qint32(2) above precedes these eight doubles, read as two points of four values
        // each; previewKeepsLightColours checks that the layer holds two points.
        s << 5.0 << 0.0 << 8.0 << 2.0 << 35.0 << 0.0 << 8.0 << 2.0;
    });
    return jobFile(2050, layers);
}

// Pixels of a picture's rectangle darker than paper.
int inked(const QImage &picture, const QRect &area)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    // Clipped to the picture, so callers may pass rectangles that stick out; with no overlap the
    // count is 0.
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 245;
    return n;
}

// The page boxes of one sheet: the numbers 1, 2 and 3 written side by side
// at the box pitch (page height x 0.065) on one line, and whether each box
// is filled (the rendered page is grey inside it, beside its number).
struct PageBoxes {
    // True only once a triple of 1, 2 and 3 at the expected spacing is seen.
    bool found = false;
    bool filled[3] = {false, false, false};
};

PageBoxes pageBoxes(const QString &pdf, int sheet, const QImage &page)
{
    PageBoxes out;
    const QString n = QString::number(sheet);
    // -bbox gives XHTML with a bounding box for every word, limited to the one sheet by -f and -l.
    const QString xml = VakTest::runProgram(QStringLiteral("pdftotext"), {"-bbox", "-f", n, "-l", n, pdf, "-"}).out;
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(xml);
    // Without a page size or a rendered picture nothing can be mapped to pixels, so the result
    // stays not found.
    if (!size.hasMatch() || page.isNull())
        return out;
    const double pageW = size.captured(1).toDouble(), pageH = size.captured(2).toDouble();
    struct Word {
        double x, y;   // centre, in points
    };
    QList<Word> words[3];
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([123])</word>"));
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only words that are exactly 1, 2 or 3 match. Each is filed under its digit by the centre
        // of its box.
        words[m.captured(5).toInt() - 1] << Word{(m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                                                 (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2};
    }
    // On A4 (842 pt high) the pitch is about 54.7 pt and a box side about 42.1 pt.
    const double pitch = pageH * 0.065, side = pageH * 0.05;
    for (const Word &one : words[0])
        for (const Word &two : words[1])
            for (const Word &three : words[2]) {
                // The three must sit on one line within 1 pt and be spaced at the pitch within 2
                // pt; the first such triple is the one used.
                if (std::abs(two.y - one.y) > 1 || std::abs(three.y - one.y) > 1)
                    continue;
                if (std::abs(two.x - one.x - pitch) > 2 || std::abs(three.x - two.x - pitch) > 2)
                    continue;
                out.found = true;
                const Word row[3] = {one, two, three};
                for (int k = 0; k < 3; ++k) {
                    // A quarter of the box below the number's centre.
                    const QPoint at(int(row[k].x * page.width() / pageW),
                                    int((row[k].y + side * 0.3) * page.height() / pageH));
                    // The point scales by the ratio of rendered pixels to points. Below lightness
                    // 230 counts as filled, and a point off the picture counts as empty.
                    out.filled[k] = page.rect().contains(at) && page.pixelColor(at).lightness() < 230;
                }
                return out;
            }
    return out;
}

} // namespace

// Each private slot is one QtTest case; the `_data` slots supply rows for the slot of the same
// name.
class TstPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sheetCount_data();
    void sheetCount();
    void printDialogChoices();
    void printCommandWritesPdf_data();
    void printCommandWritesPdf();
    void printerRangeLimitsSheets();
    void faultsAreReported_data();
    void faultsAreReported();
    void pagePreviewShowsSheets();
    void previewOpensAndClosesOffscreen();
    void previewKeepsLightColours();
    void previewFitsTheScreen();
    void printedLabelsKeepScreenSize();
    void printFromPreviewPrintsMapOnly();
    void reportPagesFollowThePrintedOnes_data();
    void reportPagesFollowThePrintedOnes();
    void publishNames_data();
    void publishNames();
    void publishFailureKeepsTheOldFiles();

private:
    // The work folder holds job.vak for the whole run, plus files some tests add to it.
    std::unique_ptr<VakTest::WorkDir> work;
    QString jobPath;
    // Replaced in init and dropped in cleanup, so warnings() reads only the current test's
    // messages.
    std::unique_ptr<PrintAsker> asker;
    // The warnings of printing ("Print: <text>").
    const QStringList &warnings() const { return asker->messages; }
};

void TstPrinting::initTestCase()
{
    // Layer kinds are registered once, before any test loads a job.
    VakLayerKinds::registerAll();
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    jobPath = work->filePath(QStringLiteral("job.vak"));
    // The shared job has two layers of three points each.
    QVERIFY(writeFile(jobPath, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}}, {{0, 8}, {20, 5}, {40, 8}}))));
}

void TstPrinting::init()
{
    asker = std::make_unique<PrintAsker>();
}

void TstPrinting::cleanup()
{
    asker.reset();
}

void TstPrinting::sheetCount_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("sheets");
    QTest::newRow("1.0") << 1.0 << 1;
    QTest::newRow("below 1") << 0.5 << 1;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3.0") << 3.0 << 3;
    QTest::newRow("3.01") << 3.01 << 4;
    // A huge zoom is capped at 328 sheets, while NaN and zooms below 1 give a single sheet. The
    // rows show the count rising past each multiple of 1.5: 3.0 still gives 3 and 3.01 gives 4.
    QTest::newRow("huge is bounded") << 1e12 << 328;
    QTest::newRow("not a number") << std::nan("") << 1;
}

void TstPrinting::sheetCount()
{
    QFETCH(double, zoom);
    QFETCH(int, sheets);
    QCOMPARE(MapWidget::sheetCount(zoom), sheets);
}

void TstPrinting::printDialogChoices()
{
    dlgPrint d(nullptr, QStringLiteral("Caption"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Caption"));
    QVERIFY(!d.mapChecked() && !d.screenChecked() && !d.reportChecked());
    d.screenItem()->setCheckState(0, Qt::Checked);
    // clearAll below leaves the screen item checked, while setAll checks all three.
    d.setAll();
    QVERIFY(d.mapChecked() && d.reportChecked() && d.screenChecked());
    d.clearAll();
    QVERIFY(!d.mapChecked() && !d.reportChecked() && d.screenChecked());
    // Scales are clamped into 100..32750: 50 reads back as 100 and 99999 as 32750.
    d.setScale(50);
    QCOMPARE(d.getScale(), 100);
    d.setScale(99999);
    QCOMPARE(d.getScale(), 32750);
    // onPreview both marks the preview and accepts the dialog; onPrint then clears the preview
    // flag.
    d.onPreview();
    QVERIFY(d.isPreview());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    d.onPrint();
    QVERIFY(!d.isPreview());
}

void TstPrinting::printCommandWritesPdf_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("screen");
    QTest::addColumn<bool>("report");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("landscape");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    // pageSize 2 is the Letter row and 0 the A4 rows, with landscape 1 or 0. An absent "%)" means
    // no zoom percentage is expected in the titles.
    QTest::newRow("map 100, letter landscape") << 100 << true << false << false << 2 << 1 << 1
                                               << QStringList{"Side View", "River crossing"} << QStringList{"%)", "(Screen)"};
    QTest::newRow("map 250, a4 portrait") << 250 << true << false << false << 0 << 0 << 3
                                          << QStringList{"Side View (250%)", "River crossing"} << QStringList{"(Screen)"};
    QTest::newRow("screen and report") << 100 << false << true << true << 0 << 1 << 2
                                       << QStringList{"Side View (Screen)", "River crossing"} << QStringList{"%)"};
}

void TstPrinting::printCommandWritesPdf()
{
    QFETCH(int, zoom);
    QFETCH(bool, map);
    QFETCH(bool, screen);
    QFETCH(bool, report);
    QFETCH(int, pageSize);
    QFETCH(int, landscape);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);

    VakTest::ConfigOptions o;
    o.pageSize = pageSize;
    o.landscape = landscape;
    // The page setup is written to the config before the workspace is built.
    QVERIFY(work->setConfig(o));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("out.pdf"));

    Workspace ws;
    ws.w.load(jobPath);
    auto *list = ws.w.getToolbox()->findChild<QTreeWidget *>();
    QVERIFY(list && list->topLevelItemCount() > 0);
    list->setCurrentItem(list->topLevelItem(0));

    dlgPrint *d = ws.w.getPrintDialog();
    d->mapItem()->setCheckState(0, map ? Qt::Checked : Qt::Unchecked);
    d->screenItem()->setCheckState(0, screen ? Qt::Checked : Qt::Unchecked);
    d->reportItem()->setCheckState(0, report ? Qt::Checked : Qt::Unchecked);
    d->setScale(zoom);
    ws.printTo(*asker, pdf);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));

    const PdfPages read = readPdf(pdf, out.path());
    QCOMPARE(read.pages.size(), pages);
    for (const QImage &page : read.pages) {
        // 50 dpi: Letter is 425 x 550, A4 413 x 585 (one pixel either way).
        const QSize expect = pageSize == 2 ? QSize(425, 550) : QSize(413, 585);
        // Landscape pages are transposed so one portrait size serves both orientations: Letter
        // landscape 550 x 425 is compared as 425 x 550.
        const QSize got = landscape ? page.size().transposed() : page.size();
        QVERIFY2(std::abs(got.width() - expect.width()) <= 1 && std::abs(got.height() - expect.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(page.width()).arg(page.height())));
    }
    // Only map and screen sheets must carry colour; a report alone need not.
    if (map || screen)
        QVERIFY2(colouredPixels(read.pages.first()) > 50, "no map drawn on the first page");
    // The layout text is collapsed to single spaces so that phrases split by wide gaps still
    // match.
    const QString flat = read.text.simplified();
    for (const QString &t : texts)
        QVERIFY2(flat.contains(t), qPrintable(t + QStringLiteral(" missing in: ") + flat.left(400)));
    for (const QString &t : absent)
        QVERIFY2(!flat.contains(t), qPrintable(t + QStringLiteral(" found in: ") + flat.left(400)));
    // A map at 250 % takes three sheets, each with the page boxes 1 2 3 in a
    // row below the map, the sheet's own box filled; at 100 % there are none.
    for (int sheet = 1; sheet <= read.pages.size(); ++sheet) {
        const PageBoxes boxes = pageBoxes(pdf, sheet, read.pages.at(sheet - 1));
        if (zoom == 250 && map) {
            QVERIFY2(boxes.found, qPrintable(QStringLiteral("sheet %1: no row of boxes 1 2 3").arg(sheet)));
            for (int k = 0; k < 3; ++k)
                QVERIFY2(boxes.filled[k] == (k + 1 == sheet),
                         qPrintable(QStringLiteral("sheet %1, box %2").arg(sheet).arg(k + 1)));
        } else {
            QVERIFY2(!boxes.found, qPrintable(QStringLiteral("sheet %1 has page boxes").arg(sheet)));
        }
    }
}

void TstPrinting::printerRangeLimitsSheets()
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("range.pdf"));
    MapWidget canvas;
    canvas.resize(400, 300);
    bool drawn = false;
    // The handler paints in device pixels by turning off the world matrix, so the red block lands
    // at a known place on the sheet.
    connect(&canvas, &MapWidget::onPrint, this, [&](QPainter *p, MapWidget *) {
        drawn = true;
        p->setWorldMatrixEnabled(false);
        p->fillRect(QRect(50, 50, 300, 200), QColor(220, 0, 0));
    });
    QPrinter printer;
    printer.setResolution(300);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The title checked below shows 250 %, taken from this creator string.
    printer.setCreator(QStringLiteral("250"));
    // Only sheet 2 is requested, so one page is expected although 250 % gives three sheets.
    printer.setFromTo(2, 2);
    QVERIFY(canvas.printMap(&printer, QStringLiteral("Ranged"), false));
    QVERIFY(drawn);
    const PdfPages read = readPdf(pdf, out.path());
    QCOMPARE(read.pages.size(), 1);
    QVERIFY(read.text.contains(QStringLiteral("Top View (250%)")));
    // More than 200 chromatic pixels show that the red fill reached the printed sheet.
    QVERIFY(colouredPixels(read.pages.first()) > 200);
}

void TstPrinting::faultsAreReported_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("warning");
    // An empty output path should give "No printer", and a file under a folder that does not exist
    // under /proc should give "Could not print".
    QTest::newRow("no printer") << QString() << QStringLiteral("No printer");
    QTest::newRow("unwritable pdf") << QStringLiteral("/proc/no/such/dir/out.pdf") << QStringLiteral("Could not print");
}

void TstPrinting::faultsAreReported()
{
    QFETCH(QString, output);
    QFETCH(QString, warning);
    Workspace ws;
    ws.w.load(jobPath);
    ws.w.getPrintDialog()->mapItem()->setCheckState(0, Qt::Checked);
    pressInPrintDialog(*asker, &dlgPrint::onPrint);
    VakTest::printerWritesPdf(*asker, output, true);
    ws.w.print();
    // Exactly one warning is expected, and it carries the "Print: " prefix.
    QCOMPARE(warnings().size(), 1);
    QVERIFY2(warnings().first().contains(QStringLiteral("Print: ") + warning), qPrintable(warnings().first()));
}

void TstPrinting::pagePreviewShowsSheets()
{
    Workspace ws;
    ws.w.load(jobPath);
    MapView *view = ws.w.getMapView();
    double a0 = 0, l0 = 0, e0 = 0;
    // The centre and scale are read before the preview so the test can check that the view returns
    // to them afterwards.
    view->getCenter(a0, l0, e0);
    const int scale0 = view->sideMap()->getScale();
    int shownPages = 0;
    bool picture = false;
    asker->dialog<PrintPreview>([&](PrintPreview &p) {
        // The spin box's maximum gives the number of sheets offered, and the picture is checked
        // after moving to sheet 3.
        shownPages = p.spinPage->maximum();
        p.spinPage->setValue(3);
        picture = !p.pxView->pixmap().isNull() && p.pxView->pixmap().width() > 100;
        return int(QDialog::Accepted);
    });
    const double e[6] = {-5, -5, 0, 45, 5, 15};
    // previewMap returns true here, where the preview is accepted, and false in
    // previewOpensAndClosesOffscreen, where it is rejected.
    QVERIFY(view->previewMap(QStringLiteral("Preview job"), 250, e));
    QCOMPARE(shownPages, 3);
    QVERIFY(picture);
    double a1 = 0, l1 = 0, e1 = 0;
    view->getCenter(a1, l1, e1);
    QCOMPARE(view->sideMap()->getScale(), scale0);
    // Only away and elevation are compared, each within 0.5.
    QVERIFY(std::abs(a1 - a0) < 0.5 && std::abs(e1 - e0) < 0.5);
}

void TstPrinting::previewOpensAndClosesOffscreen()
{
    Workspace ws;
    ws.w.load(jobPath);
    bool shown = false;
    asker->dialog<PrintPreview>([&](PrintPreview &dialog) {
        // The timer fires inside exec's own event loop: it records that the dialog was visible,
        // then rejects it, so exec returns Rejected.
        QTimer::singleShot(50, &dialog, [&] {
            shown = dialog.isVisible();
            dialog.reject();
        });
        return dialog.exec();
    });
    const double e[6] = {0, -5, 0, 40, 5, 15};
    QVERIFY(!ws.w.getMapView()->previewMap(QStringLiteral("Job"), 100, e));
    QVERIFY(shown);
}

void TstPrinting::previewKeepsLightColours()
{
    QVERIFY(work->setConfig(VakTest::ConfigOptions()));    // Letter, landscape
    const QString gasPath = work->filePath(QStringLiteral("gas.vak"));
    QVERIFY(writeFile(gasPath, gasJob()));
    Workspace ws;
    ws.w.load(gasPath);
    MapView *view = ws.w.getMapView();
    MapWidget *canvas = view->sideMap()->mapCanvas();
    ObstDoc *gas = nullptr;
    for (VakLayerItem *item : ws.w.getToolbox()->layerItems())
        if (item->getType() == VakLayerCode::Gas)
            gas = dynamic_cast<ObstDoc *>(item);
    QVERIFY(gas && gas->count() == 2);

    // Where the sheet shows the gas line (halfway between its two points)
    // and a pipe drawn in the red of a tight bend, as the sheet is drawn.
    QPoint yellowAt, redAt;
    // Runs while the sheet is drawn. The midpoint of the two gas points goes from model to map to
    // screen coordinates. The red bar 60 px below it is drawn in screen coordinates, then the map
    // transform is restored for the drawing that follows.
    connect(canvas, &MapWidget::onPrint, this, [&](QPainter *p, MapWidget *map) {
        double a0 = 0, a1 = 0, e0 = 0, e1 = 0;
        gas->point(0).getAway(a0);
        gas->point(1).getAway(a1);
        gas->point(0).getElevation(e0);
        gas->point(1).getElevation(e1);
        int mx = 0, my = 0, sx = 0, sy = 0;
        map->modelToMap((a0 + a1) / 2, (e0 + e1) / 2, mx, my);
        map->mapToScreen(mx, my, sx, sy);
        yellowAt = QPoint(sx, sy);
        redAt = QPoint(sx, sy + 60);
        map->useScreenXForm(p);
        p->fillRect(QRect(redAt.x() - 20, redAt.y() - 3, 40, 6), QColor(255, 0, 0));
        map->useMapXForm(p);
    });
    QImage picture;
    asker->dialog<PrintPreview>([&](PrintPreview &p) {
        picture = p.pxView->pixmap().toImage();
        return int(QDialog::Rejected);
    });
    const double e[6] = {-5, -5, 0, 45, 5, 15};
    // The return value does not matter here; the picture is taken inside the handler.
    view->previewMap(QStringLiteral("Gas"), 100, e);
    QVERIFY(!picture.isNull());
    QVERIFY(!yellowAt.isNull());

    // Canvas pixels to the picture: the map's place on the sheet, then the
    // sheet scaled to the canvas's width.
    int pw = 0, ph = 0;
    MapWidget::paperSize(2, QPageLayout::Landscape, pw, ph);
    const int w = canvas->width(), h = canvas->height();
    QCOMPARE(picture.width(), w);
    // The canvas is fitted within 90 % of the paper width and 75 % of its height and centred. For
    // example, paper 1100 x 850 with a canvas of 1000 x 600 gives f = min(0.99, 1.0625) = 0.99.
    const double f = std::min(pw * 0.9 / w, ph * 0.75 / h);
    const QRect mapRect((pw - int(w * f)) / 2, (ph - int(h * f)) / 2, int(w * f), int(h * f));
    // k maps paper units to picture pixels, since the picture is as wide as the canvas.
    const double k = double(w) / pw;
    const auto onPicture = [&](const QRectF &canvasArea) {
        return QRectF((mapRect.x() + canvasArea.x() * f) * k, (mapRect.y() + canvasArea.y() * f) * k,
                      canvasArea.width() * f * k, canvasArea.height() * f * k)
            .toAlignedRect();
    };
    const QRect yellow = onPicture(QRectF(yellowAt.x() - 40, yellowAt.y() - 4, 80, 8));
    const QRect red = onPicture(QRectF(redAt.x() - 15, redAt.y() - 2, 30, 4));
    const QRect grid = onPicture(QRectF(w * 0.02, h * 0.02, w * 0.2, h * 0.2));
    // A band starting 20 units below the map's bottom edge and 150 in from its left, 80 % of the
    // map's width and 60 high.
    const QRect shadow = QRectF((mapRect.left() + 150) * k, (mapRect.bottom() + 20) * k, mapRect.width() * 0.8 * k,
                                60 * k)
                             .toAlignedRect();
    const QString counts = QStringLiteral("yellow %1, red %2, grid %3, shadow %4")
                               .arg(inked(picture, yellow))
                               .arg(inked(picture, red))
                               .arg(inked(picture, grid))
                               .arg(inked(picture, shadow));
    // The light gas line needs only 5 inked pixels, the solid red bar half its area, the grid 10
    // pixels and the band below the map a quarter of its area.
    QVERIFY2(inked(picture, yellow) >= 5, qPrintable(counts));
    QVERIFY2(inked(picture, red) >= red.width() * red.height() / 2, qPrintable(counts));
    QVERIFY2(inked(picture, grid) >= 10, qPrintable(counts));
    QVERIFY2(inked(picture, shadow) >= shadow.width() * shadow.height() / 4, qPrintable(counts));
}

void TstPrinting::previewFitsTheScreen()
{
    Workspace ws;
    ws.w.load(jobPath);
    ws.w.resize(1400, 1000);
    // Events are processed so the canvas takes the larger size before its width is compared with
    // the screen.
    QCoreApplication::processEvents();
    MapView *view = ws.w.getMapView();
    const QRect free = view->screen()->availableGeometry();
    // With a canvas nearly as wide as the screen, the preview has to shrink to fit.
    QVERIFY2(view->sideMap()->mapCanvas()->width() > free.width() - 100,
             "the canvas should be about as wide as the screen");
    QRect shown;
    asker->dialog<PrintPreview>([&](PrintPreview &dialog) {
        QTimer::singleShot(50, &dialog, [&] {
            // The frame geometry includes the window frame, and all of it must lie within the
            // available screen area.
            shown = dialog.frameGeometry();
            dialog.reject();
        });
        return dialog.exec();
    });
    const double e[6] = {0, -5, 0, 40, 5, 15};
    view->previewMap(QStringLiteral("Job"), 100, e);
    QVERIFY(shown.isValid());
    QVERIFY2(free.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                  .arg(shown.x()).arg(shown.y())
                                                  .arg(shown.width()).arg(shown.height())
                                                  .arg(free.width()).arg(free.height())));
}

void TstPrinting::printedLabelsKeepScreenSize()
{
    // The grid labels of a printed "Screen" sheet are as large, next to the
    // map, as on the screen.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("screen.pdf"));
    Workspace ws;
    MapWidget *canvas = ws.w.getMapView()->sideMap()->mapCanvas();
    const QImage screen = canvas->grab().toImage();
    const int onScreen = labelHeight(screen);
    // On the screen, labels between 5 and 20 px are taken as sane measurements.
    QVERIFY2(onScreen >= 5 && onScreen <= 20, qPrintable(QString::number(onScreen)));

    dlgPrint *d = ws.w.getPrintDialog();
    d->mapItem()->setCheckState(0, Qt::Unchecked);
    d->screenItem()->setCheckState(0, Qt::Checked);
    d->reportItem()->setCheckState(0, Qt::Unchecked);
    ws.printTo(*asker, pdf);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));

    // Rendered so that the map's frame is about as large as the canvas.
    const QRect first = VakTest::mapFrame(renderPage(pdf, out.filePath(QStringLiteral("first")), 50), black);
    QVERIFY(first.height() > 50);
    // The dpi is scaled so the printed frame matches the canvas height: a 600 px canvas with a 150
    // px frame at 50 dpi renders at 200 dpi.
    const QImage page = renderPage(pdf, out.filePath(QStringLiteral("page")), 50.0 * canvas->height() / first.height());
    const QRect frame = VakTest::mapFrame(page, black);
    QVERIFY(frame.height() > 100);
    const double toScreen = double(canvas->height()) / frame.height();
    QVERIFY2(std::abs(toScreen - 1) < 0.1, qPrintable(QString::number(toScreen)));
    // Trimming 3 px on each side keeps the frame's own lines out of the label measurement; the
    // result must agree with the screen within 2 px after scaling.
    const int printed = labelHeight(page.copy(frame.adjusted(3, 3, -3, -3)));
    QVERIFY2(std::abs(printed * toScreen - onScreen) <= 2,
             qPrintable(QStringLiteral("label %1 px on the sheet (x %2), %3 px on the screen")
                            .arg(printed).arg(toScreen).arg(onScreen)));
}

void TstPrinting::printFromPreviewPrintsMapOnly()
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("fromPreview.pdf"));
    Workspace ws;
    ws.w.load(jobPath);
    auto *list = ws.w.getToolbox()->findChild<QTreeWidget *>();
    list->setCurrentItem(list->topLevelItem(0));
    dlgPrint *d = ws.w.getPrintDialog();
    d->screenItem()->setCheckState(0, Qt::Checked);
    d->setAll();
    d->setScale(100);
    QStringList opened;
    // Handlers are matched in order: Preview is pressed in the print dialog, the preview is
    // accepted, the printer writes the PDF, the side map view is rejected, and any other dialog is
    // counted as a report.
    asker->dialog<dlgPrint>([&](dlgPrint &p) {
        opened << p.objectName();
        p.onPreview();
        return p.result();
    });
    asker->dialog<PrintPreview>([&](PrintPreview &p) {
        opened << p.objectName();
        return int(QDialog::Accepted);
    });
    VakTest::printerWritesPdf(*asker, pdf);
    asker->dialog<SideMapView>([&](SideMapView &v) {
        opened << v.objectName();
        return int(QDialog::Rejected);
    });
    int reports = 0;
    asker->dialog([&](QDialog &) { ++reports; return int(QDialog::Rejected); });
    ws.w.print();
    QCOMPARE(opened, (QStringList{"dlgPrint", "sidepreview", "sidemapview"}));
    QCOMPARE(reports, 1);
    const PdfPages read = readPdf(pdf, out.path());
    // Although all items are ticked, printing from the preview yields one map page and no
    // "(Screen)" sheet.
    QCOMPARE(read.pages.size(), 1);
    QVERIFY(!read.text.contains(QStringLiteral("(Screen)")));
}

void TstPrinting::reportPagesFollowThePrintedOnes_data()
{
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("screen");
    QTest::addColumn<int>("first");   // the report's first page in the printout
    QTest::newRow("report alone") << false << false << 1;
    QTest::newRow("after the map") << true << false << 2;
    QTest::newRow("after the map and the screen") << true << true << 3;
}

// File > Print in the main window with a bore's report of several pages
// ticked: every page of the report bears, at its foot, its place in the
// printout; printed alone, its pages are numbered from 1.
void TstPrinting::reportPagesFollowThePrintedOnes()
{
    QFETCH(bool, map);
    QFETCH(bool, screen);
    QFETCH(int, first);
    const QString missing = VakTest::missingPrograms({QStringLiteral("pdftotext")});
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("missing: ") + missing));
    const QString path = work->filePath(QStringLiteral("bore.vak"));
    // 120 pipes make the report run over several pages.
    QVERIFY(writeFile(path, boreJob({.pipes = 120})));
    VakTest::ScriptedWindow w;
    w.openWithLayer(path, QStringLiteral("Drill"));
    // openWithLayer reports its own failures, so the test stops here if one occurred.
    if (QTest::currentTestFailed())
        return;

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    VakTest::printToPdf(w, pdf, [&](dlgPrint &d) {
        d.mapItem()->setCheckState(0, map ? Qt::Checked : Qt::Unchecked);
        d.screenItem()->setCheckState(0, screen ? Qt::Checked : Qt::Unchecked);
        d.reportItem()->setCheckState(0, Qt::Checked);
        d.setScale(100);
    });
    // Every scripted answer must have been used, and no message shown.
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join('\n')));

    const VakTest::ProgramRun text
        = VakTest::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.ok(), qPrintable(text.said()));
    // Each page ends in a form feed.
    QStringList pages = text.out.split(QLatin1Char('\f'));
    // The text after the last form feed is not a page.
    pages.removeLast();
    // The report must reach past its first page so that more than one footer is checked.
    QVERIFY2(pages.size() > first, qPrintable(QStringLiteral("%1 pages").arg(pages.size())));
    QVERIFY2(pages.at(first - 1).contains(QStringLiteral("Drill")), qPrintable(pages.at(first - 1)));
    for (int page = first; page <= pages.size(); ++page) {
        // The last non-empty line is the footer. With map and screen ticked, the report starts at
        // page 3 and its footers read 3, 4 and so on.
        const QString foot = pages.at(page - 1).trimmed().section(QLatin1Char('\n'), -1).trimmed();
        QVERIFY2(foot == QString::number(page),
                 qPrintable(QStringLiteral("page %1 of %2 ends in \"%3\"").arg(page).arg(pages.size()).arg(foot)));
    }
}

void TstPrinting::publishNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // A chosen .html name gets .htm appended, a bare name gets .htm, and a name already ending in
    // .htm is kept.
    QTest::newRow(".html") << "report.html" << "report.html.htm";
    QTest::newRow("no extension") << "report" << "report.htm";
    QTest::newRow(".htm") << "report.htm" << "report.htm";
}

void TstPrinting::publishNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QImage pic(20, 10, QImage::Format_RGB32);
    pic.fill(Qt::red);
    BaseMapView v(nullptr, "basemapview", true);
    // The picture is saved at picturePath before publishing, and its published copy basemap.png
    // must keep its 20 x 10 size.
    QVERIFY(pic.save(v.picturePath()));
    QTemporaryDir out;
    // The next save chooser answers with this path.
    asker->saveFile(out.filePath(chosen));
    v.setText(QStringLiteral("<h1>Published</h1>"));
    v.publish();
    // No main window names a job here: the chooser starts in the home folder.
    QCOMPARE(asker->starts, QStringList{QDir::home().filePath(QStringLiteral("basemap.htm"))});
    QFile f(out.filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Published"));
    QCOMPARE(QImage(out.filePath(QStringLiteral("basemap.png"))).size(), QSize(20, 10));
    QVERIFY(warnings().isEmpty());
}

// A publish that cannot be written whole (a full disk) leaves the page and the
// picture published before as they were, and says why.
void TstPrinting::publishFailureKeepsTheOldFiles()
{
    QImage pic(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            pic.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    BaseMapView v(nullptr, "basemapview", true);
    QVERIFY(pic.save(v.picturePath()));
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("report.htm"));
    const QString picture = out.filePath(QStringLiteral("basemap.png"));
    // The old files have distinct sizes and bytes, so any overwrite or truncation shows in the
    // comparisons.
    const QByteArray oldPage(5000, 'o'), oldPicture(3000, 'p');
    QVERIFY(VakTest::writeWholeFile(page, oldPage));
    QVERIFY(VakTest::writeWholeFile(picture, oldPicture));
    // One question names both files.
    asker->saveFile(page).click(QMessageBox::Yes,
                                QDir::toNativeSeparators(page) + QStringLiteral("\nand\n") + QDir::toNativeSeparators(picture));
    // The 2000 extra characters make the page larger than the 64-byte limit set below.
    v.setText(QStringLiteral("<h1>Published</h1>") + QString(2000, QLatin1Char('x')));
    {
        // The limit holds only within this block, so the files are read back without it; the
        // picture's write fails with EFBIG, as the expected warning says.
        VakTest::FileSizeLimit limit(64);
        QVERIFY(limit.ok);
        v.publish();
    }
    QCOMPARE(VakTest::readWholeFile(page), oldPage);
    QCOMPARE(VakTest::readWholeFile(picture), oldPicture);
    QCOMPARE(warnings(), QStringList{QStringLiteral("Print: Could not write %1:\n%2\nThe page was not published.")
                                         .arg(picture, QString::fromLocal8Bit(std::strerror(EFBIG)))});
    // Only the two old files remain, hidden ones included, so nothing is left over from the failed
    // attempt.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("basemap.png"), QStringLiteral("report.htm")}));
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
