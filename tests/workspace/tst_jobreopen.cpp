// A job opened through File > Open in the shown main window comes up as it
// was saved: both views centred on the stored point at the size they are
// shown at, and saved again with the header it was read with, however often
// it is opened. A new job's views are centred alike.

#include "gui.h"

#include "basemap.h"
#include "jobfixtures.h"
#include "joblayers.h"
#include "mainwidget.h"
#include "mapview.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "vakmapframe.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

namespace {

const QString jobFilter = QStringLiteral("Vakmar file (*.vak)");

// The main window as the user has it: shown at a real size, its questions
// and file choices answered by the asker's script.
struct Window : VakTest::ScriptedWindow {
    // Rescales the window has run, and how many of them were waited for.
    int rescales = 0;
    int settled = 0;
    Window()
    {
        QObject::connect(&gui, &GUI::rescaled, &gui, [this] { ++rescales; });
    }
    // Waits for the `count` rescales the last command scheduled (each saves
    // the job): one after File > New, two after File > Open (its load's and
    // its own). False when they have not run within ten seconds.
    bool settle(int count)
    {
        if (!QTest::qWaitFor([&] { return rescales >= settled + count; }, 10000))
            return false;
        settled += count;
        return true;
    }
};

// The header of a job file.
JobLayers::Header headerOf(const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    JobLayers::Header h;
    JobLayers::readHeader(s, h);
    return h;
}

// The header's bytes: everything before the layer list.
QByteArray headerBytes(const QByteArray &bytes)
{
    const JobLayers::Header h = headerOf(bytes);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    VakStream::prepare(s);
    JobLayers::writeHeader(s, h);
    return bytes.left(out.size());
}

QString describe(const JobLayers::Header &h)
{
    return QStringLiteral("scale %1, away %2, lateral %3, elevation %4")
        .arg(h.scale)
        .arg(h.away, 0, 'f', 3)
        .arg(h.lateral, 0, 'f', 3)
        .arg(h.elevation, 0, 'f', 3);
}

// Where a model point lies on a canvas, in pixels.
QPointF pixelOf(const MapWidget *canvas, double x, double y)
{
    int mx = 0, my = 0, px = 0, py = 0;
    canvas->modelToMap(x, y, mx, my);
    canvas->mapToScreen(mx, my, px, py);
    return QPointF(px, py);
}

// The model x at a pixel column of a canvas.
double modelXAt(const MapWidget *canvas, int px)
{
    int mx = 0, my = 0;
    canvas->screenToMap(px, 0, mx, my);
    double x = 0, y = 0;
    canvas->mapToModel(mx, my, x, y);
    return x;
}

// Both views as the user sees them: the size the shown view has, one scale,
// one away range, each centred on (away, lateral) or (away, elevation).
void checkViews(GUI &g, double away, double lateral, double elevation, const QString &step)
{
    QCoreApplication::processEvents();
    MapView *view = g.getWorkspace()->getMapView();
    MapWidget *top = view->topMap()->mapCanvas();
    MapWidget *side = view->sideMap()->mapCanvas();
    MapWidget *shown = view->currentMap()->mapCanvas();
    const QPointF topAt = pixelOf(top, away, lateral);
    const QPointF sideAt = pixelOf(side, away, elevation);
    const QString where =
        step
        + QStringLiteral(": top %1x%2 at scale %3 shows (%4, %5) at pixel (%6, %7), away %8..%9; "
                         "side %10x%11 at scale %12 shows (%4, %13) at pixel (%14, %15), away %16..%17")
              .arg(top->width()).arg(top->height()).arg(view->topMap()->getScaleValue())
              .arg(away).arg(lateral).arg(topAt.x()).arg(topAt.y())
              .arg(modelXAt(top, 0)).arg(modelXAt(top, top->width()))
              .arg(side->width()).arg(side->height()).arg(view->sideMap()->getScaleValue())
              .arg(elevation).arg(sideAt.x()).arg(sideAt.y())
              .arg(modelXAt(side, 0)).arg(modelXAt(side, side->width()));
    // The canvas on the screen fills most of the window.
    QVERIFY2(shown->isVisible() && shown->width() > g.width() / 2 && shown->height() > g.height() / 2,
             qPrintable(where));
    QVERIFY2(top->size() == side->size(), qPrintable(where));
    QVERIFY2(std::abs(view->topMap()->getScaleValue() / view->sideMap()->getScaleValue() - 1) < 1e-9,
             qPrintable(where));
    for (const auto &[canvas, at] : {std::pair{top, topAt}, std::pair{side, sideAt}}) {
        QVERIFY2(std::abs(at.x() - canvas->width() / 2) <= 1 && std::abs(at.y() - canvas->height() / 2) <= 1,
                 qPrintable(where));
    }
    // One away range: the same model x at the left and at the right edge.
    const double pixel = view->sideMap()->getScaleValue() * 0.001;
    QVERIFY2(std::abs(modelXAt(top, 0) - modelXAt(side, 0)) <= pixel, qPrintable(where));
    QVERIFY2(std::abs(modelXAt(top, top->width()) - modelXAt(side, side->width())) <= pixel, qPrintable(where));
}

} // namespace

class TstJobReopen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reopenKeepsTheView_data();
    void reopenKeepsTheView();
    void newJobCentresBothViews_data();
    void newJobCentresBothViews();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    QString dir;
};

void TstJobReopen::init()
{
    work = std::make_unique<VakTest::WorkDir>();
    dir = work->path();
}

void TstJobReopen::cleanup()
{
    work.reset();
}

void TstJobReopen::reopenKeepsTheView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("made");    // made with File > New, else a job written elsewhere
    QTest::newRow("new job, 1920 x 1080") << QSize(1920, 1080) << true;
    QTest::newRow("new job, 1000 x 700") << QSize(1000, 700) << true;
    QTest::newRow("job with a survey off the centre, 1920 x 1080") << QSize(1920, 1080) << false;
}

void TstJobReopen::reopenKeepsTheView()
{
    QFETCH(QSize, size);
    QFETCH(bool, made);
    const QString job = dir + QStringLiteral("/site.vak");
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.newJob(dir + QStringLiteral("/first.vak"), QString()));
    g.resize(size);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    if (made) {
        w.asker.saveFile(job, jobFilter);
        w.trigger("fileNew");
        QCOMPARE(w.asker.pending(), 0);
        QCOMPARE(g.getFileName(), job);
        QVERIFY(w.settle(1));
    } else {
        // Centred off the origin, at a scale of 80 mm a pixel.
        QVERIFY(VakTest::writeWholeFile(
            job, jobFile(2050, twoLayers({{0, 100}, {60, 98}, {120, 101}}, {{5, 95}, {115, 96}}), 80, 41.25, -7.5,
                         97.75)));
    }
    const QByteArray first = VakTest::readWholeFile(job);
    const JobLayers::Header stored = headerOf(first);
    // The layers are written in the program's own form from the first save on.
    QByteArray saved;

    for (int round = 1; round <= 5; ++round) {
        const QString step = QStringLiteral("open %1").arg(round);
        if (g.undoCount() > 0)
            w.asker.answer(QMessageBox::No, QStringLiteral("Save changes to ") + g.getFileName());
        w.asker.openFile(job);
        w.trigger("fileOpen");
        QCOMPARE(w.asker.pending(), 0);
        QCOMPARE(g.getFileName(), job);
        checkViews(g, stored.away, stored.lateral, stored.elevation, step);
        // The user looks at the top view on every other round.
        if (round % 2)
            g.getWorkspace()->getMapView()->tabs()->setCurrentIndex(0);
        checkViews(g, stored.away, stored.lateral, stored.elevation, step + QStringLiteral(", tab chosen"));
        // The rescales after the open save the job; then the user saves it.
        QVERIFY(w.settle(2));
        QCOMPARE(g.undoCount(), 2);    // a snapshot from each
        checkViews(g, stored.away, stored.lateral, stored.elevation, step + QStringLiteral(", rescaled"));
        w.trigger("fileSave");
        const QByteArray now = VakTest::readWholeFile(job);
        QVERIFY2(headerBytes(now) == headerBytes(first),
                 qPrintable(step + QStringLiteral(": stored %1, now %2")
                                       .arg(describe(stored), describe(headerOf(now)))));
        if (round == 1)
            saved = now;
        QCOMPARE(now, saved);
    }
}

void TstJobReopen::newJobCentresBothViews_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1000 x 700") << QSize(1000, 700);
}

void TstJobReopen::newJobCentresBothViews()
{
    QFETCH(QSize, size);
    Window w;
    GUI &g = w.gui;
    QVERIFY(g.newJob(dir + QStringLiteral("/first.vak"), QString()));
    g.resize(size);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QString job = dir + QStringLiteral("/new.vak");
    w.asker.saveFile(job, jobFilter);
    w.trigger("fileNew");
    QCOMPARE(w.asker.pending(), 0);
    // A new job is centred on the origin in both views, and is stored so.
    checkViews(g, 0.0, 0.0, 0.0, QStringLiteral("made"));
    g.getWorkspace()->getMapView()->tabs()->setCurrentIndex(0);
    checkViews(g, 0.0, 0.0, 0.0, QStringLiteral("top tab chosen"));
    QVERIFY(w.settle(1));
    checkViews(g, 0.0, 0.0, 0.0, QStringLiteral("rescaled"));
    const JobLayers::Header h = headerOf(VakTest::readWholeFile(job));
    const double pixel = h.scale * 0.001;
    QVERIFY2(std::abs(h.away) <= pixel && std::abs(h.lateral) <= pixel && std::abs(h.elevation) <= pixel,
             qPrintable(describe(h)));
}

QTEST_MAIN(TstJobReopen)
#include "tst_jobreopen.moc"
