#include "gui.h"
#include "jobfixtures.h"
#include "basemap.h"
#include "mainwidget.h"
#include "mapview.h"
#include "mapwidget.h"
#include "pipelayerdoc.h"
#include "pipepainter.h"
#include "profilemap.h"
#include "scriptedwindow.h"
#include "vakmapframe.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The selection marks of the current layer in the main window's views look as
// the squares the painter strokes one by one.
class TstSelectionMarks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { work = std::make_unique<VakTest::WorkDir>(); }
    void boreMarksInTheViews_data();
    void boreMarksInTheViews();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

void TstSelectionMarks::boreMarksInTheViews_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("top view") << false;
    QTest::newRow("side view") << true;
}

// A 300-pipe bore, the current layer, seen whole but for its two ends, which
// lie beyond the window's edges; its current pipe in sight. The view as the
// window shows it equals the same view with an empty layer current and the
// bore's squares stroked over it, the current one filled.
void TstSelectionMarks::boreMarksInTheViews()
{
    QFETCH(bool, side);
    const QString path = work->filePath(QStringLiteral("marks.vak"));
    BoreJob job;
    job.pipes = 300;
    job.groundTo = 1000;
    job.pipe = [](int i, TLessData &p) {
        p.setDepth(1.0 + 0.02 * i);
        p.setPitchGrade((i % 40) - 20);
        p.setYawGrade((i % 30) - 15);
    };
    QVERIFY(VakTest::writeWholeFile(path, boreJob(job)));
    VakTest::ScriptedWindow w;
    w.openWithLayer(path, QStringLiteral("Drill"));
    if (QTest::currentTestFailed())
        return;
    auto *list = w.gui.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
    QTreeWidgetItem *drill = list->currentItem();
    const QList<QTreeWidgetItem *> plans = list->findItems(QStringLiteral("Plan"), Qt::MatchExactly);
    QTreeWidgetItem *plan = plans.value(0);
    auto *bore = dynamic_cast<PipeLayerDoc *>(drill);
    QVERIFY(bore && plan);
    QVERIFY(bore->displayList().size() >= 300);

    MapView *view = w.gui.getWorkspace()->getMapView();
    VakMapFrame *frame = side ? static_cast<VakMapFrame *>(view->sideMap()) : static_cast<VakMapFrame *>(view->topMap());
    view->tabs()->setCurrentWidget(frame);
    MapWidget *canvas = frame->mapCanvas();
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    bore->getExtent(a0, l0, e0, a1, l1, e1);
    // The ends a tenth of the length beyond the left and right edges.
    const double cut = (a1 - a0) * 0.1;
    view->zoomToExtent(a0 + cut, l0, e0, a1 - cut, l1, e1);
    bore->setCurrentIndex(int(bore->displayList().size() / 2));

    auto pixelOf = [&](const TLessData *pipe) { return PipePainter::endPixel(canvas, *pipe, side); };
    const QRect window = canvas->rect();
    int inSight = 0;
    for (const TLessData *pipe : bore->displayList())
        inSight += window.contains(pixelOf(pipe));
    QVERIFY2(inSight > 200 && inSight < int(bore->displayList().size()), qPrintable(QString::number(inSight)));
    QVERIFY(window.contains(pixelOf(bore->currentPipe())));

    list->setCurrentItem(drill);
    const QImage shown = canvas->grab().toImage();
    list->setCurrentItem(plan);   // an empty plan: no marks
    QImage stroked = canvas->grab().toImage();
    QVERIFY(stroked != shown);
    {
        QPainter p(&stroked);
        p.setPen(QPen(Qt::black, 2));
        for (const TLessData *pipe : bore->displayList()) {
            p.setBrush(pipe == bore->currentPipe() ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            const QPoint at = pixelOf(pipe);
            p.drawRect(at.x() - 4, at.y() - 4, 8, 8);
        }
    }
    const QString differ = VakTest::firstDifference(shown, stroked); // shown against stroked
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
}

QTEST_MAIN(TstSelectionMarks)
#include "tst_selectionmarks.moc"
