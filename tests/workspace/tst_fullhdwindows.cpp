// The small windows and the screen preview as the user opens them from the
// main window on a full-HD screen (1920 x 1080), in every language the
// program speaks: the units dialog's precision box has its own height, the
// planning wizard breaks no word of its texts on any page, and the screen
// preview of a maximised window shows its whole page without scrolling.
//
// Run offscreen, the program gets a screen of that size (below, in main);
// on any other screen the program fails at once, saying why, rather than
// passing without having looked.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

#include "dlgprint.h"
#include "jobfixtures.h"
#include "languagerows.h"
#include "mainwidget.h"
#include "mappageview.h"
#include "mapview.h"
#include "mapwidget.h"
#include "scriptedwindow.h"
#include "textfits.h"
#include "vak.h"
#include "vakmapframe.h"
#include "vakplanner.h"
#include "vakunitsettings.h"

namespace {

const QSize FullHd(1920, 1080);

// The main window as the program opens it, maximised on the screen, with a
// small job loaded.
struct Window : VakTest::ScriptedWindow {
    explicit Window(const QString &job)
    {
        gui.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        gui.showMaximized();
        (void)QTest::qWaitForWindowExposed(&gui);
        QVERIFY(gui.load(job));
        QCoreApplication::processEvents();
    }
};

// Why the program has no full-HD screen, when it has none.
QString screenNotSetUp;

} // namespace

class TstFullHdWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { languages.end(); }
    void unitsPrecisionBoxHasItsOwnHeight_data() { VakTest::LanguageRows::addRows(); }
    void unitsPrecisionBoxHasItsOwnHeight();
    void planningWizardKeepsWordsWhole_data() { VakTest::LanguageRows::addRows(); }
    void planningWizardKeepsWordsWhole();
    void screenPreviewShowsTheWholePage_data();
    void screenPreviewShowsTheWholePage();

private:
    QString job();
    // Opens the main window on a small job in the row's language, runs
    // `action`, and has `look` check the dialog of kind Form it opens as it
    // is shown.
    template <class Form>
    void lookAtDialog(const char *action, const std::function<void(Form &, const QString &language)> &look);
    VakTest::LanguageRows languages;
};

void TstFullHdWindows::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    QVERIFY2(size == FullHd,
             qPrintable(QStringLiteral("these windows are checked on a %1 x %2 screen, but the %3 platform's screen "
                                       "is %4 x %5: %6")
                            .arg(FullHd.width())
                            .arg(FullHd.height())
                            .arg(QGuiApplication::platformName())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(screenNotSetUp)));
    languages.start();
}

QString TstFullHdWindows::job()
{
    const QString path = languages.work().filePath(QStringLiteral("job.vak"));
    if (!VakTest::writeWholeFile(path, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}}, {{0, 8}, {20, 5}, {40, 8}}))))
        return QString();
    return path;
}

// Edit > Units (Ctrl+U): the precision box stands as tall as it asks to be,
// not squeezed below the units box above it.
template <class Form>
void TstFullHdWindows::lookAtDialog(const char *action, const std::function<void(Form &, const QString &)> &look)
{
    const QString language = languages.configure();
    QVERIFY(!language.isEmpty());
    Vak vak;
    vak.init(qApp);
    const QString path = job();
    QVERIFY(!path.isEmpty());
    Window w(path);
    bool looked = false;
    w.asker.dialog<Form>(VakTest::shownThen([&](QDialog &d) {
        auto *form = qobject_cast<Form *>(&d);
        QVERIFY(form);
        looked = true;
        look(*form, language);
    }));
    w.trigger(action);
    QVERIFY(looked);
    QCOMPARE(w.asker.pending(), 0);
}

void TstFullHdWindows::unitsPrecisionBoxHasItsOwnHeight()
{
    lookAtDialog<VakUnitSettings>("editUnits", [](VakUnitSettings &units, const QString &language) {
        const QSpinBox *box = units.spinPrecision;
        QVERIFY2(box->height() >= box->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: precision box %2 px high, asks for %3 (units box %4)")
                                .arg(language)
                                .arg(box->height())
                                .arg(box->sizeHint().height())
                                .arg(units.cmboLength->height())));
        QVERIFY(VakTest::cutTexts(&units).isEmpty());
    });
}

// Wizards > Bore Planning: every page shows its texts whole, and no word of
// the help texts is broken inside itself (a long word in the help column of
// page one widens the column and the window).
void TstFullHdWindows::planningWizardKeepsWordsWhole()
{
    lookAtDialog<VakPlanner>("wizardPlan", [](VakPlanner &d, const QString &language) {
        const QStringList cuts = VakTest::cutTextsOnEveryPage(&d);
        QVERIFY2(cuts.isEmpty(), qPrintable(language + u'\n' + cuts.join(u'\n')));
        const QRect free = d.screen()->availableGeometry();
        QVERIFY(free.contains(d.frameGeometry()));
    });
}

void TstFullHdWindows::screenPreviewShowsTheWholePage_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("top view") << false;
    QTest::newRow("side view") << true;
}

// File > Print, Screen ticked, Preview: the page of a window maximised on
// the screen (its picture as large as the view) is shown whole, title, date
// and picture, with no scrolling; the preview lies on the screen.
void TstFullHdWindows::screenPreviewShowsTheWholePage()
{
    QFETCH(bool, side);
    const QString path = job();
    QVERIFY(!path.isEmpty());
    Window w(path);
    MapView *view = w.gui.getWorkspace()->getMapView();
    view->tabs()->setCurrentIndex(side ? 1 : 0);
    QCoreApplication::processEvents();
    const QSize canvas = view->currentMap()->mapCanvas()->size();
    w.asker.dialog<dlgPrint>([](dlgPrint &d) {
        d.mapItem()->setCheckState(0, Qt::Unchecked);
        d.screenItem()->setCheckState(0, Qt::Checked);
        d.reportItem()->setCheckState(0, Qt::Unchecked);
        d.previewButton()->click();
        return d.result();
    });
    bool looked = false;
    w.asker.dialog(VakTest::shownThen([&](QDialog &d) {
        auto *preview = qobject_cast<MapPageView *>(&d);
        QVERIFY(preview);
        looked = true;
        const QSizeF page = preview->txtView->document()->size();
        const QSize seen = preview->txtView->viewport()->size();
        const QString sizes = QStringLiteral("canvas %1 x %2, page %3 x %4, seen %5 x %6, window %7 x %8")
                                  .arg(canvas.width()).arg(canvas.height())
                                  .arg(page.width()).arg(page.height())
                                  .arg(seen.width()).arg(seen.height())
                                  .arg(d.width()).arg(d.height());
        // The page holds the picture at the view's own size.
        QVERIFY2(page.width() >= canvas.width() && page.height() > canvas.height(), qPrintable(sizes));
        QVERIFY2(preview->txtView->verticalScrollBar()->maximum() == 0, qPrintable(sizes));
        QVERIFY2(preview->txtView->horizontalScrollBar()->maximum() == 0, qPrintable(sizes));
        QVERIFY2(d.screen()->availableGeometry().contains(d.frameGeometry()), qPrintable(sizes));
    }));
    w.trigger("filePrint");
    QVERIFY(looked);
    QCOMPARE(w.asker.pending(), 0);
}

QTEST_MAIN_WRAPPER(TstFullHdWindows, screenNotSetUp = VakTest::useOffscreenScreen(FullHd); QTEST_MAIN_SETUP())
#include "tst_fullhdwindows.moc"
