// Opening a layer's report: Layer > View Layer in the main window on a bore of
// 200 and of 2 000 recorded pipes with every report column on, timed from the
// command until the report window is on the screen and its pending events
// (layout, paint) are done; against it, a plain text browser of the window's
// size showing the same page (the same HTML and cell style) the same way.
// The ratio is what counts: the window may take its size from the page, but
// should cost little more than showing the page does. Run from the run-time
// folder:
//     cd build/run && QT_QPA_PLATFORM=offscreen ../bench/bench_reportview

#include "../tests/workspace/jobfixtures.h"
#include "../tests/workspace/scriptedwindow.h"

#include "tlessdata.h"
#include "vaklayerkinds.h"
#include "vakreportview.h"
#include "vaktest.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTime>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A bore's pipes as a long job records them: depths and pitches that vary,
// each pipe 17 s after the one before, 150 a day.
void recordedPipe(int i, TLessData &pipe)
{
    pipe.setDepth(1.0 + 0.01 * (i % 700));
    pipe.setPitch(-0.05 + 0.001 * (i % 90));
    pipe.setDate(QDate(2026, 12, 15).addDays(i / 150));
    pipe.setTime(QTime(7, 0, 0).addSecs(17 * i));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

class BenchReportView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void viewLayer_data();
    void viewLayer();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

void BenchReportView::initTestCase()
{
    VakLayerKinds::registerAll();
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
}

void BenchReportView::viewLayer_data()
{
    QTest::addColumn<int>("pipes");
    QTest::addColumn<int>("runs");
    QTest::newRow("200 pipes") << 200 << 7;
    QTest::newRow("2000 pipes") << 2000 << 3;
}

// The window's median time and the plain view's, runs taken in turn.
void BenchReportView::viewLayer()
{
    QFETCH(int, pipes);
    QFETCH(int, runs);
    const QString path = work->filePath(QStringLiteral("bore%1.vak").arg(pipes));
    QVERIFY(VakTest::writeWholeFile(path, boreJob({.pipes = pipes, .groundTo = 6000, .pipe = recordedPipe})));
    std::vector<double> window, plain;
    for (int run = 0; run < runs; ++run) {
        // Each run in a main window of its own: the report window opens for
        // the first time, as it does once the job is open.
        VakTest::ScriptedWindow w;
        w.openWithLayer(path, QStringLiteral("Drill"));
        if (QTest::currentTestFailed())
            return;

        QString html, styleSheet;
        QSize size;
        QElapsedTimer timer;
        w.asker.dialog<VakReportView>([&](VakReportView &view) {
            VakTest::showAndSettle(view);
            window.push_back(timer.nsecsElapsed() * 1e-6);
            html = view.html();
            styleSheet = view.txtView->document()->defaultStyleSheet();
            size = view.size();
            view.hide();
            return int(QDialog::Rejected);
        });
        timer.start();
        w.trigger("layerView");
        QCOMPARE(w.asker.pending(), 0);
        QVERIFY(html.count(QStringLiteral("<tr>")) > pipes);

        QTextBrowser browser;
        browser.document()->setDefaultStyleSheet(styleSheet);
        browser.resize(size);
        timer.start();
        browser.setHtml(html);
        VakTest::showAndSettle(browser);
        plain.push_back(timer.nsecsElapsed() * 1e-6);
    }
    const double ms = median(window), base = median(plain);
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    qInfo("%d pipes: View Layer %.0f ms, plain text view %.0f ms (medians of %d): ratio %.2f (target <= 1.2)", pipes,
          ms, base, runs, ms / base);
}

QTEST_MAIN(BenchReportView)
#include "bench_reportview.moc"
