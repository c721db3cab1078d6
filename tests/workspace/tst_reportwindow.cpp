// Layer > View Layer on a text layer: the report window opens at the size
// its page takes as laid out (where the screen has room), and every pixel of
// the page can be scrolled to, whatever the notes hold (a heading kept in a
// note, wide characters, notes of several lines) and after a zoom with
// Ctrl+wheel. The screen is a tall one, so that a page of more rows than the
// window's first measure keeps can fit on it.
#include "gui.h"

#include "jobfixtures.h"
#include "scriptedwindow.h"
#include "textdata.h"
#include "textdoc.h"
#include "vaklayerkinds.h"
#include "vakreportview.h"
#include "vaktest.h"

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QSize TallScreen(800, 1900);
// Why the program may have another screen (set in main).
QString screenNotSetUp;

// A job of a plan, a survey and a text layer "Notes" with a note of each
// caption, a metre apart in the captions' order.
QByteArray notesJob(const QStringList &captions)
{
    QByteArray layers = VakTest::streamBytes([](QDataStream &s) { s << qint32(3) << qint32(VakLayerCode::Plan); });
    layers += planRecord({});
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord({{0, 100}, {60, 100}});
    layers += VakTest::streamBytes([&](QDataStream &s) {
        s << qint32(VakLayerCode::Text) << VakTags::Text << TextDoc::RecordVersion << QStringLiteral("Notes")
          << qint32(0) << qint32(captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            TextData note(i + 1.0, 0.0, 100.0);
            note.setCaption(captions[i]);
            note.write(s);
        }
    });
    return jobFile(2050, layers);
}

// Sixty notes of a few words, note 31 `wide` and notes 41 and 42 of 47
// characters: the notes the window's measure of the page keeps.
QStringList sixtyNotes(const QString &wide)
{
    QStringList captions;
    for (int i = 1; i <= 60; ++i)
        captions << (i == 31 ? wide
                     : i == 41 || i == 42 ? QStringLiteral("Gauge lost and found again at the north bank %1").arg(i)
                                          : QStringLiteral("Marker %1").arg(i));
    return captions;
}

// The main window with the job open and its text layer chosen.
struct Window : VakTest::ScriptedWindow {
    explicit Window(const QString &job) { openWithLayer(job, QStringLiteral("Notes")); }
    // Layer > View Layer; `look` runs once the report window is on the screen.
    void viewLayer(const std::function<void(VakReportView &)> &look)
    {
        bool looked = false;
        asker.dialog(VakTest::shownThen([&](QDialog &d) {
            auto *view = qobject_cast<VakReportView *>(&d);
            QVERIFY(view);
            looked = true;
            look(*view);
        }));
        trigger("layerView");
        QVERIFY(looked);
        QCOMPARE(asker.pending(), 0);
    }
};

// Where the page's text ends on the right, and the blank that Qt's tables
// keep at their right edge (the page's margin and the table's outer cell
// spacing).
struct PageEdge {
    double text = 0;
    double blank = 0;
};

PageEdge pageEdge(QTextDocument *doc)
{
    PageEdge edge;
    edge.blank = doc->documentMargin();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *lines = b.layout();
        const QRectF box = layout->blockBoundingRect(b);
        const double left = box.left() - lines->boundingRect().left();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            edge.text = std::max(edge.text, left + line.cursorToX(line.textStart() + line.textLength()));
        }
        if (const QTextTable *table = QTextCursor(b).currentTable())
            edge.blank = doc->documentMargin() + table->format().cellSpacing();
    }
    return edge;
}

// What the report window shows: its page, its view, the bars' ranges, the
// screen's free area and the window with its frame.
QString seen(const VakReportView &view)
{
    const QSizeF page = view.txtView->document()->size();
    const QRect free = view.screen()->availableGeometry();
    return QStringLiteral("page %1 x %2, view %3 x %4, scrolls %5 across and %6 down, window %7 x %8 "
                          "(framed %9 x %10) on %11 x %12")
        .arg(page.width()).arg(page.height())
        .arg(view.txtView->viewport()->width()).arg(view.txtView->viewport()->height())
        .arg(view.txtView->horizontalScrollBar()->maximum()).arg(view.txtView->verticalScrollBar()->maximum())
        .arg(view.width()).arg(view.height())
        .arg(view.frameGeometry().width()).arg(view.frameGeometry().height())
        .arg(free.width()).arg(free.height());
}

// Every pixel of text can be scrolled into sight: past the view lies only the
// tables' blank edge, or the bar across reaches the page's right end.
void checkReach(VakReportView &view)
{
    QTextDocument *doc = view.txtView->document();
    const PageEdge edge = pageEdge(doc);
    QScrollBar *across = view.txtView->horizontalScrollBar();
    const int width = view.txtView->viewport()->width();
    const double page = doc->size().width();
    const QString what = seen(view) + QStringLiteral(", text to %1").arg(edge.text);
    QVERIFY2(edge.text <= across->maximum() + width, qPrintable(what));
    if (across->maximum() == 0) {
        QVERIFY2(page <= width + edge.blank, qPrintable(what));
    } else {
        QVERIFY2(across->isVisible(), qPrintable(what));
        QVERIFY2(across->maximum() + width >= page && across->maximum() + width <= page + 1, qPrintable(what));
    }
}

// A Ctrl+wheel turn of `notches` (in when positive) over the text.
void zoomWheel(VakReportView &view, int notches)
{
    QWidget *viewport = view.txtView->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    // What the view left for later (the rest of a long page's layout).
    QTest::qWait(50);
}

} // namespace

class TstReportWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<VakTest::WorkDir> work;
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtThePageAndReachesIt_data();
    void opensAtThePageAndReachesIt();
    void followsTheZoom();
};

void TstReportWindow::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QVERIFY2(screen == TallScreen, qPrintable(QStringLiteral("the screen is %1 x %2: %3")
                                                  .arg(screen.width()).arg(screen.height()).arg(screenNotSetUp)));
    VakLayerKinds::registerAll();
}

void TstReportWindow::init()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
}

void TstReportWindow::cleanup()
{
    work.reset();
}

void TstReportWindow::opensAtThePageAndReachesIt_data()
{
    QTest::addColumn<QStringList>("captions");
    // Notes 41 and 42 have the most characters, note 31 is wider: a heading
    // (kept in the report as typed), Chinese, capital W.
    QTest::newRow("heading in capitals") << sixtyNotes(QStringLiteral("<h1>GAS MAIN 600 mm - DO NOT DRILL HERE</h1>"));
    QTest::newRow("Chinese") << sixtyNotes(QStringLiteral("燃气主管道六百毫米此处严禁钻孔施工前请联系燃气公司确认管道位置并做好安全标记"));
    QTest::newRow("capital W") << sixtyNotes(QString(38, QLatin1Char('W')));
    // Every other note three lines high, with fewer characters than the
    // one-line notes: the measure keeps one-line rows.
    QStringList tall;
    for (int i = 1; i <= 50; ++i)
        tall << (i % 2 ? QStringLiteral("Marker %1 beside the old fence post").arg(i)
                       : QStringLiteral("Gas<br>Water<br>%1").arg(i));
    QTest::newRow("tall rows left out of the measure") << tall;
}

// The window opens at the page as laid out where the screen has room: as
// wide as the page, and as tall, or as large as the screen allows; what does
// not fit scrolls, the bar across reaching the page's right end.
void TstReportWindow::opensAtThePageAndReachesIt()
{
    QFETCH(QStringList, captions);
    const QString path = work->filePath(QStringLiteral("notes.vak"));
    QVERIFY(VakTest::writeWholeFile(path, notesJob(captions)));
    Window w(path);
    w.viewLayer([](VakReportView &view) {
        checkReach(view);
        QTextDocument *doc = view.txtView->document();
        const QSize inside = view.txtView->viewport()->size();
        const QSize room = view.screen()->availableGeometry().size();
        const QSizeF page = doc->size();
        // Frame included, within the screen's free area; grown to it where
        // the page needs more.
        QVERIFY2(room.width() >= view.frameGeometry().width() && room.height() >= view.frameGeometry().height(),
                 qPrintable(seen(view)));
        if (page.width() > inside.width() + pageEdge(doc).blank)
            QVERIFY2(view.frameGeometry().width() >= room.width() - 2, qPrintable(seen(view)));
        if (page.height() > inside.height())
            QVERIFY2(view.frameGeometry().height() >= room.height() - 2, qPrintable(seen(view)));
    });
}

// Ctrl+wheel zooms the page: zoomed in past the view's width, the bar across
// comes and reaches the page's end; zoomed out again, it goes. The window
// keeps its size. How many notches take the page past the view depends on
// the font: the wheel turns until the page is wider by more than its blank.
void TstReportWindow::followsTheZoom()
{
    QStringList captions;
    for (int i = 1; i <= 10; ++i)
        captions << QStringLiteral("Depth checked at the old fence, note %1.").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(captions.front().size(), 40);
    const QString path = work->filePath(QStringLiteral("notes.vak"));
    QVERIFY(VakTest::writeWholeFile(path, notesJob(captions)));
    Window w(path);
    w.viewLayer([](VakReportView &view) {
        const QScrollBar *across = view.txtView->horizontalScrollBar();
        const QSize opened = view.size();
        const qreal points = view.txtView->font().pointSizeF();
        QVERIFY2(across->maximum() == 0 && !across->isVisible(), qPrintable(seen(view)));
        const auto wider = [&view] {
            return view.txtView->document()->size().width() > view.txtView->viewport()->width() + 10;
        };
        int notches = 0;
        for (; notches < 12 && !wider(); ++notches)
            zoomWheel(view, 1);
        QVERIFY2(wider(), qPrintable(seen(view)));
        QCOMPARE(view.txtView->font().pointSizeF(), points + notches);
        QVERIFY2(across->maximum() > 0, qPrintable(seen(view)));
        checkReach(view);
        zoomWheel(view, -notches);
        QCOMPARE(view.txtView->font().pointSizeF(), points);
        QVERIFY2(across->maximum() == 0 && !across->isVisible(), qPrintable(seen(view)));
        checkReach(view);
        QCOMPARE(view.size(), opened);
    });
}

QTEST_MAIN_WRAPPER(TstReportWindow, screenNotSetUp = VakTest::useOffscreenScreen(TallScreen); QTEST_MAIN_SETUP())
#include "tst_reportwindow.moc"
