#include "mainwidget.h"

#include "basemapview.h"
#include "dlgprint.h"
#include "mapview.h"
#include "mapwidget.h"
#include "plandata.h"
#include "plandoc.h"
#include "printpreview.h"
#include "profilemap.h"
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

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {


QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}



struct Workspace {
    MainWidget w;
    Workspace()
    {
        w.resize(1000, 700);
        w.show();
        QTest::qWaitForWindowExposed(&w);
    }
};

// Runs a tool and answers its standard output; empty when it failed.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfPages {
    QList<QImage> pages;
    QString text;
};

// The pages of a PDF rendered at 50 dpi and its text.
PdfPages readPdf(const QString &pdf, const QString &dir)
{
    PdfPages out;
    const QString prefix = dir + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf, prefix});
    QStringList names = QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &n : names)
        out.pages << QImage(dir + QLatin1Char('/') + n);
    out.text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return out;
}

// Counts pixels of a clearly chromatic colour (neither white, grey nor black).
int colouredPixels(const QImage &image)
{
    int n = 0;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                ++n;
        }
    return n;
}

} // namespace

class TstPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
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
    void printFromPreviewPrintsMapOnly();
    void publishNames_data();
    void publishNames();
    void publishFailureKeepsTheOldFiles();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    QString jobPath;
    QStringList warnings;
};

void TstPrinting::initTestCase()
{
    VakLayerKinds::registerAll();
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    jobPath = work->filePath(QStringLiteral("job.vak"));
    QVERIFY(writeFile(jobPath, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}}, {{0, 8}, {20, 5}, {40, 8}}))));
    VakPrinting::warn = [this](QWidget *, const QString &text) { warnings << text; };
}

void TstPrinting::cleanup()
{
    VakPrinting::runDialog = nullptr;
    VakPrinting::setupPrinter = nullptr;
    VakPrinting::chooseSaveFile = nullptr;
    warnings.clear();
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
    d.setAll();
    QVERIFY(d.mapChecked() && d.reportChecked() && d.screenChecked());
    d.clearAll();
    QVERIFY(!d.mapChecked() && !d.reportChecked() && d.screenChecked());
    d.setScale(50);
    QCOMPARE(d.getScale(), 100);
    d.setScale(99999);
    QCOMPARE(d.getScale(), 32750);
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
    VakPrinting::runDialog = [](QDialog *dialog) {
        if (auto *p = qobject_cast<dlgPrint *>(dialog))
            p->onPrint();
        return dialog->result();
    };
    VakPrinting::setupPrinter = [&](QPrinter *printer, QWidget *) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    ws.w.print();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

    const PdfPages read = readPdf(pdf, out.path());
    QCOMPARE(read.pages.size(), pages);
    for (const QImage &page : read.pages) {
        // 50 dpi: Letter is 425 x 550, A4 413 x 585 (one pixel either way).
        const QSize expect = pageSize == 2 ? QSize(425, 550) : QSize(413, 585);
        const QSize got = landscape ? page.size().transposed() : page.size();
        QVERIFY2(std::abs(got.width() - expect.width()) <= 1 && std::abs(got.height() - expect.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(page.width()).arg(page.height())));
    }
    if (map || screen)
        QVERIFY2(colouredPixels(read.pages.first()) > 50, "no map drawn on the first page");
    const QString flat = read.text.simplified();
    for (const QString &t : texts)
        QVERIFY2(flat.contains(t), qPrintable(t + QStringLiteral(" missing in: ") + flat.left(400)));
    for (const QString &t : absent)
        QVERIFY2(!flat.contains(t), qPrintable(t + QStringLiteral(" found in: ") + flat.left(400)));
    if (zoom == 250) {
        // Each sheet carries the boxes 1 2 3 in a row below the map.
        for (const QString &n : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            QVERIFY(read.text.contains(n));
    }
}

void TstPrinting::printerRangeLimitsSheets()
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("range.pdf"));
    MapWidget canvas;
    canvas.resize(400, 300);
    bool drawn = false;
    connect(&canvas, &MapWidget::onPrint, this, [&](QPainter *p, MapWidget *) {
        drawn = true;
        p->setWorldMatrixEnabled(false);
        p->fillRect(QRect(50, 50, 300, 200), QColor(220, 0, 0));
    });
    QPrinter printer;
    printer.setResolution(300);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setCreator(QStringLiteral("250"));
    printer.setFromTo(2, 2);
    QVERIFY(canvas.printMap(&printer, QStringLiteral("Ranged"), false));
    QVERIFY(drawn);
    const PdfPages read = readPdf(pdf, out.path());
    QCOMPARE(read.pages.size(), 1);
    QVERIFY(read.text.contains(QStringLiteral("Top View (250%)")));
    QVERIFY(colouredPixels(read.pages.first()) > 200);
}

void TstPrinting::faultsAreReported_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("warning");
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
    VakPrinting::runDialog = [](QDialog *dialog) {
        if (auto *p = qobject_cast<dlgPrint *>(dialog))
            p->onPrint();
        return dialog->result();
    };
    VakPrinting::setupPrinter = [&](QPrinter *printer, QWidget *) {
        printer->setPrinterName(QString());
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        return true;
    };
    ws.w.print();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
}

void TstPrinting::pagePreviewShowsSheets()
{
    Workspace ws;
    ws.w.load(jobPath);
    MapView *view = ws.w.getMapView();
    double a0 = 0, l0 = 0, e0 = 0;
    view->getCenter(a0, l0, e0);
    const int scale0 = view->sideMap()->getScale();
    int shownPages = 0;
    bool picture = false;
    VakPrinting::runDialog = [&](QDialog *dialog) {
        auto *p = qobject_cast<PrintPreview *>(dialog);
        if (!p)
            return int(QDialog::Rejected);
        shownPages = p->spinPage->maximum();
        p->spinPage->setValue(3);
        picture = !p->pxView->pixmap().isNull() && p->pxView->pixmap().width() > 100;
        return int(QDialog::Accepted);
    };
    const double e[6] = {-5, -5, 0, 45, 5, 15};
    QVERIFY(view->previewMap(QStringLiteral("Preview job"), 250, e));
    QCOMPARE(shownPages, 3);
    QVERIFY(picture);
    double a1 = 0, l1 = 0, e1 = 0;
    view->getCenter(a1, l1, e1);
    QCOMPARE(view->sideMap()->getScale(), scale0);
    QVERIFY(std::abs(a1 - a0) < 0.5 && std::abs(e1 - e0) < 0.5);
}

void TstPrinting::previewOpensAndClosesOffscreen()
{
    Workspace ws;
    ws.w.load(jobPath);
    bool shown = false;
    VakPrinting::runDialog = [&](QDialog *dialog) {
        QTimer::singleShot(50, dialog, [&, dialog] {
            shown = dialog->isVisible();
            dialog->reject();
        });
        return dialog->exec();
    };
    const double e[6] = {0, -5, 0, 40, 5, 15};
    QVERIFY(!ws.w.getMapView()->previewMap(QStringLiteral("Job"), 100, e));
    QVERIFY(shown);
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
    VakPrinting::runDialog = [&](QDialog *dialog) {
        opened << dialog->objectName();
        if (auto *p = qobject_cast<dlgPrint *>(dialog)) {
            p->onPreview();
            return p->result();
        }
        return int(qobject_cast<PrintPreview *>(dialog) ? QDialog::Accepted : QDialog::Rejected);
    };
    int reports = 0;
    ws.w.getToolbox()->runDialog = [&](QDialog *) { ++reports; return int(QDialog::Rejected); };
    VakPrinting::setupPrinter = [&](QPrinter *printer, QWidget *) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    ws.w.print();
    QCOMPARE(opened, (QStringList{"dlgPrint", "sidepreview", "sidemapview"}));
    QCOMPARE(reports, 1);
    const PdfPages read = readPdf(pdf, out.path());
    QCOMPARE(read.pages.size(), 1);
    QVERIFY(!read.text.contains(QStringLiteral("(Screen)")));
}

void TstPrinting::publishNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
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
    QVERIFY(pic.save(QStringLiteral("basemap.png")));
    QTemporaryDir out;
    VakPrinting::chooseSaveFile = [&](QWidget *, const QString &start, const QString &) {
        return start == QStringLiteral("basemap.htm") ? out.filePath(chosen) : QString();
    };
    BaseMapView v(nullptr, "basemapview", true);
    v.setText(QStringLiteral("<h1>Published</h1>"));
    v.publish();
    QFile f(out.filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Published"));
    QCOMPARE(QImage(out.filePath(QStringLiteral("basemap.png"))).size(), QSize(20, 10));
    QVERIFY(warnings.isEmpty());
}

// A publish that cannot be written whole (a full disk) leaves the page and the
// picture published before as they were, and says so for each.
void TstPrinting::publishFailureKeepsTheOldFiles()
{
    QImage pic(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            pic.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    QVERIFY(pic.save(QStringLiteral("basemap.png")));
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("report.htm"));
    const QString picture = out.filePath(QStringLiteral("basemap.png"));
    const QByteArray oldPage(5000, 'o'), oldPicture(3000, 'p');
    QVERIFY(VakTest::writeWholeFile(page, oldPage));
    QVERIFY(VakTest::writeWholeFile(picture, oldPicture));
    VakPrinting::chooseSaveFile = [&](QWidget *, const QString &, const QString &) { return page; };
    BaseMapView v(nullptr, "basemapview", true);
    v.setText(QStringLiteral("<h1>Published</h1>") + QString(2000, QLatin1Char('x')));
    {
        VakTest::FileSizeLimit limit(64);
        QVERIFY(limit.ok);
        v.publish();
    }
    QCOMPARE(VakTest::readWholeFile(page), oldPage);
    QCOMPARE(VakTest::readWholeFile(picture), oldPicture);
    QCOMPARE(warnings, QStringList({QStringLiteral("Could not write %1").arg(page),
                                    QStringLiteral("Could not write %1").arg(picture)}));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("basemap.png"), QStringLiteral("report.htm")}));
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
