// Redrawing a large job's pipes: a 2 000-pipe bore and a 2 000-pipe backream
// pass drawn in the top view and in the side view (pipes, pennants over the
// recorded pipes and the selection marks) on a 1920 x 1080 canvas, the whole
// job in sight. The goal: both views of the whole job redraw within 16.7 ms.

#include "boredoc.h"
#include "mapwidget.h"
#include "reamdoc.h"
#include "vaktest.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

constexpr int Pipes = 2000;

template <class Doc, class Pipe>
void record(Doc &doc, int pitchSign)
{
    auto &pipes = const_cast<typename Doc::PipeList &>(doc.recordedPipes());
    for (int i = 0; i < Pipes; ++i) {
        auto p = std::make_unique<Pipe>();
        p->setLengthMm(3000);
        p->setChained(true);
        p->setWalkover(false);
        p->setPitchGrade(pitchSign * ((i % 40) - 20) * 50);
        p->setYawGrade(((i % 30) - 15) * 50);
        p->setDepth(0);
        pipes.push_back(std::move(p));
    }
    doc.updateDrillString();
    doc.setCurrentIndex(Pipes / 2);
}

void frame(MapWidget &canvas, bool side)
{
    canvas.resize(1920, 1080);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, side ? -1000 : 1000);
    // 12 km of pipes (6 km each way) across 1920 pixels.
    canvas.setMapScale(1.0 / 6500.0);
    canvas.setMapOrigin(-6500000, side ? -2000000 : -3500000);
    canvas.setGridShown(false);
}

} // namespace

class BenchPipeDraw : public QObject {
    Q_OBJECT
private slots:
    void bothViews();
};

void BenchPipeDraw::bothViews()
{
    VakTest::WorkDir dir;
    BoreDoc bore;
    ReamDoc ream;
    bore.setPipeLength(0);   // the drill string without a prediction
    record<BoreDoc, TLessData>(bore, 1);
    record<ReamDoc, ReamPipe>(ream, -1);
    QCOMPARE(int(bore.displayList().size()), Pipes + 1);
    QCOMPARE(int(ream.displayList().size()), Pipes + 1);

    MapWidget top, side;
    frame(top, false);
    frame(side, true);
    QImage topImage(1920, 1080, QImage::Format_RGB32);
    QImage sideImage(1920, 1080, QImage::Format_RGB32);
    QBENCHMARK {
        topImage.fill(Qt::white);
        QPainter p(&topImage);
        top.useMapXForm(&p);
        bore.drawBase(&p, &top);
        ream.drawBase(&p, &top);
        bore.drawBaseSelection(&p, &top);
        p.end();
        sideImage.fill(Qt::white);
        QPainter q(&sideImage);
        side.useMapXForm(&q);
        bore.drawProfile(&q, &side);
        ream.drawProfile(&q, &side);
        bore.drawProfileSelection(&q, &side);
        q.end();
    }
    // Something was drawn in both views.
    auto inked = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4)
                n += img.pixel(x, y) != QColor(Qt::white).rgb();
        return n;
    };
    QVERIFY(inked(topImage) > 100);
    QVERIFY(inked(sideImage) > 100);
}

QTEST_MAIN(BenchPipeDraw)
#include "bench_pipedraw.moc"
