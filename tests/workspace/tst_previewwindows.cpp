// The windows that File > Print's previews and Layer > View Layer open from
// the main window: the screen preview shows its page whole, keeps its picture
// in a folder of its own and publishes page and picture side by side; the
// page preview keeps light lines visible; the report window never breaks a
// date or a number and opens wide enough for its table.
#include "gui.h"

#include "dlgprint.h"
#include "filesizelimit.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "basemap.h"
#include "mappageview.h"
#include "mapview.h"
#include "mapwidget.h"
#include "printpreview.h"
#include "profilemap.h"
#include "sidemapview.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "vaklayerkinds.h"
#include "vakmapframe.h"
#include "vakprinting.h"
#include "vakreportview.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

// The main window with a job open; its questions, files and dialogs are
// answered by the asker's script, its messages kept.
struct Window : VakTest::ScriptedWindow {
    explicit Window(const QString &job, QSize size = QSize(1000, 700))
    {
        gui.resize(size);
        gui.show();
        (void)QTest::qWaitForWindowExposed(&gui);
        QVERIFY(gui.load(job));
        QCoreApplication::processEvents();
    }
    MapView *mapView() { return gui.getWorkspace()->getMapView(); }
    void showView(bool side) { mapView()->tabs()->setCurrentIndex(side ? 1 : 0); }
    // File > Print with these pages ticked and Preview pressed.
    void previewFromPrintDialog(bool map, bool screen, bool report)
    {
        asker.dialog<dlgPrint>([=](dlgPrint &d) {
            d.mapItem()->setCheckState(0, map ? Qt::Checked : Qt::Unchecked);
            d.screenItem()->setCheckState(0, screen ? Qt::Checked : Qt::Unchecked);
            d.reportItem()->setCheckState(0, report ? Qt::Checked : Qt::Unchecked);
            d.previewButton()->click();
            return d.result();
        });
    }
};

// The pictures lying in the working directory.
QStringList picturesHere()
{
    return QDir::current().entryList({QStringLiteral("*.png")}, QDir::Files);
}

// The window lies within the free area of its screen, frame included.
bool onScreen(const QWidget &w)
{
    return w.screen()->availableGeometry().contains(w.frameGeometry());
}

// The question before files are replaced, naming one or both.
QString question(const QStringList &files)
{
    if (files.size() == 1)
        return QDir::toNativeSeparators(files.first()) + QStringLiteral("\nexists... Overwrite?");
    return QDir::toNativeSeparators(files.value(0)) + QStringLiteral("\nand\n") + QDir::toNativeSeparators(files.value(1))
        + QStringLiteral("\nexist... Overwrite both?");
}

} // namespace

class TstPreviewWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void screenPreviewKeepsItsPictureToItself_data();
    void screenPreviewKeepsItsPictureToItself();
    void publishAsksAboutTheWrittenName_data();
    void publishAsksAboutTheWrittenName();
    void publishLandsPageAndPictureTogether_data();
    void publishLandsPageAndPictureTogether();
    void publishWithoutThePictureSaysSo_data();
    void publishWithoutThePictureSaysSo();
    void screenPreviewShowsTheWholePage_data();
    void screenPreviewShowsTheWholePage();
    void pagePreviewKeepsLightLinesBlack();
    void reportWindowKeepsDatesAndNumbersWhole_data();
    void reportWindowKeepsDatesAndNumbersWhole();
    void reportWindowScrollsOnlyWhatDoesNotFit_data();
    void reportWindowScrollsOnlyWhatDoesNotFit();
    void reportSaveAsTellsWhy_data();
    void reportSaveAsTellsWhy();

private:
    std::unique_ptr<VakTest::WorkDir> work;
    QString jobPath;
};

void TstPreviewWindows::initTestCase()
{
    VakLayerKinds::registerAll();
}

void TstPreviewWindows::init()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    jobPath = work->filePath(QStringLiteral("job.vak"));
    QVERIFY(VakTest::writeWholeFile(jobPath, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}}, {{0, 8}, {20, 5}, {40, 8}}))));
}

void TstPreviewWindows::cleanup()
{
    work.reset();
}

void TstPreviewWindows::screenPreviewKeepsItsPictureToItself_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<QString>("picture");
    QTest::newRow("top view") << false << QStringLiteral("basemap.png");
    QTest::newRow("side view") << true << QStringLiteral("profilemap.png");
}

// Print > Screen > Preview writes the view's picture into a folder of the
// preview's own, never into the working directory; Save As HTML writes the
// page (its character set declared) and copies the picture beside it; the
// folder is gone once the preview is closed.
void TstPreviewWindows::screenPreviewKeepsItsPictureToItself()
{
    QFETCH(bool, side);
    QFETCH(QString, picture);
    Window w(jobPath);
    w.showView(side);
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("crossing.htm"));
    QString folder, shownHtml;
    QByteArray shownPicture;
    QStringList here;
    const QSize canvas = w.mapView()->currentMap()->mapCanvas()->size();
    w.previewFromPrintDialog(false, true, false);
    w.asker.dialog([&](QDialog &d) {
        auto *view = qobject_cast<MapPageView *>(&d);
        if (!view)
            return int(QDialog::Rejected);
        folder = view->pictureFolder();
        shownHtml = view->html();
        shownPicture = VakTest::readWholeFile(view->picturePath());
        here = picturesHere();
        w.asker.saveFile(page);
        view->bttnPublish->click();
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join('\n')));

    QVERIFY(!folder.isEmpty());
    QVERIFY2(here.isEmpty(), qPrintable(here.join(' ')));
    QCOMPARE(QFileInfo(folder).canonicalFilePath().startsWith(QDir::current().canonicalPath() + QLatin1Char('/')), false);
    QVERIFY(shownHtml.contains(QStringLiteral("<img src=\"./") + picture + QLatin1Char('"')));
    QImage image;
    QVERIFY(image.loadFromData(shownPicture, "PNG"));
    QCOMPARE(image.size(), canvas);
    // The window is closed: its folder and picture are gone, and nothing was
    // left in the working directory.
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    QVERIFY(picturesHere().isEmpty());
    // Published: the page, its character set declared, and the picture beside
    // it, byte for byte.
    QStringList published{QStringLiteral("crossing.htm"), picture};
    published.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), published);
    const QByteArray written = VakTest::readWholeFile(page);
    QCOMPARE(written, VakPrinting::publishedBytes(shownHtml));
    QVERIFY(written.contains("charset=utf-8"));
    QCOMPARE(QStringDecoder::decoderForHtml(written).name(), "UTF-8");
    QCOMPARE(VakTest::readWholeFile(out.filePath(picture)), shownPicture);
}

void TstPreviewWindows::publishAsksAboutTheWrittenName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("asked");   // the files the one question names, in order
    QTest::addColumn<QString>("answer");      // Y or N; "" when nothing is asked
    QTest::addColumn<QString>("written");     // "" when nothing is written
    const QString picture = QStringLiteral("profilemap.png");
    QTest::newRow("typed .html, .html.htm exists: kept on No")
        << "x.html" << QStringList{"x.html.htm"} << QStringList{"x.html.htm"} << "N" << "";
    QTest::newRow("typed .html, .html.htm exists: replaced on Yes")
        << "x.html" << QStringList{"x.html.htm"} << QStringList{"x.html.htm"} << "Y" << "x.html.htm";
    QTest::newRow("only the typed name exists: no question")
        << "x.html" << QStringList{"x.html"} << QStringList{} << "" << "x.html.htm";
    QTest::newRow("typed .htm exists: kept on No") << "x.htm" << QStringList{"x.htm"} << QStringList{"x.htm"} << "N" << "";
    QTest::newRow("a new name: no question") << "new" << QStringList{} << QStringList{} << "" << "new.htm";
    // An earlier page's picture beside the new page: the same question.
    QTest::newRow("a picture beside: replaced on Yes")
        << "new" << QStringList{picture} << QStringList{picture} << "Y" << "new.htm";
    QTest::newRow("a picture beside: kept on No, no page")
        << "new" << QStringList{picture} << QStringList{picture} << "N" << "";
    // Both there: one question names the page and the picture.
    QTest::newRow("page and picture exist: both replaced on Yes")
        << "x.htm" << QStringList{"x.htm", picture} << QStringList{"x.htm", picture} << "Y" << "x.htm";
    QTest::newRow("page and picture exist: both kept on No")
        << "x.htm" << QStringList{"x.htm", picture} << QStringList{"x.htm", picture} << "N" << "";
}

// The question before a file is replaced names the file that would be
// written (".htm" appended); the picture that goes beside the page is named
// in the same one question. No leaves every file as it was and writes nothing.
void TstPreviewWindows::publishAsksAboutTheWrittenName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, asked);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QCOMPARE(answer.isEmpty(), asked.isEmpty());
    const QString picture = QStringLiteral("profilemap.png");
    QTemporaryDir out;
    for (const QString &name : existing)
        QVERIFY(VakTest::writeWholeFile(out.filePath(name), "old"));
    Window w(jobPath);
    w.showView(true);
    QByteArray shownPicture;
    w.previewFromPrintDialog(false, true, false);
    w.asker.dialog<SideMapView>([&](SideMapView &view) {
        shownPicture = VakTest::readWholeFile(view.picturePath());
        w.asker.saveFile(out.filePath(typed));
        QStringList files;
        for (const QString &name : asked)
            files << out.filePath(name);
        if (!asked.isEmpty())
            w.asker.click(answer == QLatin1String("Y") ? QMessageBox::Yes : QMessageBox::No, question(files));
        view.bttnPublish->click();
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join('\n')));
    QCOMPARE(w.asker.log.filter(QStringLiteral("run: QMessageBox")).size(), asked.isEmpty() ? 0 : 1);
    // The chooser itself was told not to ask: the question is the window's.
    // It starts beside the job.
    const QString start = QFileInfo(jobPath).absoluteDir().filePath(QStringLiteral("profilemap.htm"));
    const auto saves = std::count_if(w.asker.calls.cbegin(), w.asker.calls.cend(), [&start](const auto &c) {
        return c.kind == QStringLiteral("save") && c.options.testFlag(QFileDialog::DontConfirmOverwrite)
            && c.dir == start;
    });
    QCOMPARE(int(saves), 1);
    QStringList files = existing;
    if (!written.isEmpty())
        files << written << picture;
    files.removeDuplicates();
    files.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), files);
    for (const QString &name : existing)
        if (written.isEmpty() || (name != written && name != picture))
            QCOMPARE(VakTest::readWholeFile(out.filePath(name)), QByteArray("old"));
    if (!written.isEmpty()) {
        QVERIFY(VakTest::readWholeFile(out.filePath(written)).contains("<h1>River crossing</h1>"));
        QVERIFY(shownPicture.startsWith("\x89PNG"));
        QCOMPARE(VakTest::readWholeFile(out.filePath(picture)), shownPicture);
    }
}

void TstPreviewWindows::publishLandsPageAndPictureTogether_data()
{
    // What lies in the folder published to first ("name/" a folder of that
    // name; files hold older content), whether a file-size limit below the
    // page's size and above the picture's holds while publishing (a full
    // disk), how often Save As HTML is used in the one preview, the files the
    // last one's one question names and the answer, a part of what the user
    // is told ("" nothing), and whether page and picture were published.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<int>("publishes");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("published");
    const QString page = QStringLiteral("page.htm");
    const QString picture = QStringLiteral("profilemap.png");
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("a folder of the page's name, an older picture beside")
        << QStringList{page + '/', picture} << false << 1 << QStringList{} << "" << "page.htm is a folder" << false;
    QTest::newRow("a folder of the picture's name")
        << QStringList{picture + '/'} << false << 1 << QStringList{} << "" << "profilemap.png is a folder" << false;
    QTest::newRow("the page does not fit on the disk, an older picture beside")
        << QStringList{picture} << true << 1 << QStringList{picture} << "Y" << tooLarge << false;
    QTest::newRow("the page does not fit on the disk, older page and picture")
        << QStringList{page, picture} << true << 1 << QStringList{page, picture} << "Y" << tooLarge << false;
    QTest::newRow("older page and picture: one question, both replaced")
        << QStringList{page, picture} << false << 1 << QStringList{page, picture} << "Y" << "" << true;
    QTest::newRow("older page and picture: one question, both kept")
        << QStringList{page, picture} << false << 1 << QStringList{page, picture} << "N" << "" << false;
    QTest::newRow("published again under the same name: one question")
        << QStringList{} << false << 2 << QStringList{page, picture} << "Y" << "" << true;
}

// File > Print > Screen > Preview, Save As HTML: the page and its picture
// land together or not at all. A folder in the way is told as such and not
// offered for replacing; a page that cannot be written leaves the older
// picture beside it byte for byte, and the user hears why; publishing again
// asks one question naming both files.
void TstPreviewWindows::publishLandsPageAndPictureTogether()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, limit);
    QFETCH(int, publishes);
    QFETCH(QStringList, asked);
    QFETCH(QString, answer);
    QFETCH(QString, told);
    QFETCH(bool, published);
    const QString picture = QStringLiteral("profilemap.png");
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("page.htm"));
    std::map<QString, QByteArray> older;
    for (const QString &name : existing) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(out.path()).mkdir(name.chopped(1)));
            continue;
        }
        older[name] = "\x89PNG older " + name.toUtf8();
        QVERIFY(VakTest::writeWholeFile(out.filePath(name), older[name]));
    }
    // A page that outweighs its picture (a long job name, a low window), so
    // that a file-size limit between the two lets the picture through and
    // stops the page, as a disk that fills up between the two would.
    const QString path = work->filePath(QStringLiteral("long.vak"));
    QVERIFY(VakTest::writeWholeFile(path, jobFile(2050, twoLayers({{0, 10}, {20, 9}, {40, 11}}), 80, 12.5, -2.0, 3.25,
                                                  5000, QStringLiteral("River crossing, ").repeated(600))));
    Window w(path, QSize(400, 180));
    w.showView(true);
    QByteArray shownPicture, shownPage;
    qsizetype pageSize = 0;
    w.previewFromPrintDialog(false, true, false);
    w.asker.dialog<SideMapView>([&](SideMapView &view) {
        shownPicture = VakTest::readWholeFile(view.picturePath());
        shownPage = VakPrinting::publishedBytes(view.html());
        pageSize = shownPage.size();
        if (pageSize <= shownPicture.size())
            return int(QDialog::Rejected);
        for (int round = 1; round <= publishes; ++round) {
            w.asker.saveFile(page);
            QStringList files;
            for (const QString &name : asked)
                files << out.filePath(name);
            if (round == publishes && !asked.isEmpty())
                w.asker.click(answer == QLatin1String("Y") ? QMessageBox::Yes : QMessageBox::No, question(files));
            std::unique_ptr<VakTest::FileSizeLimit> fullDisk;
            if (limit)
                fullDisk = std::make_unique<VakTest::FileSizeLimit>(rlim_t(shownPicture.size() + pageSize) / 2);
            view.bttnPublish->click();
        }
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    QVERIFY2(pageSize > shownPicture.size(),
             qPrintable(QStringLiteral("page %1 bytes, picture %2").arg(pageSize).arg(shownPicture.size())));
    QCOMPARE(w.asker.pending(), 0);
    // One question at most, in the last round.
    QCOMPARE(w.asker.log.filter(QStringLiteral("run: QMessageBox")).size(), asked.isEmpty() ? 0 : 1);
    if (told.isEmpty()) {
        QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join('\n')));
    } else {
        QCOMPARE(w.asker.messages.size(), 1);
        const QString message = w.asker.messages.first();
        QVERIFY2(message.contains(told) && message.contains(QDir::toNativeSeparators(out.path())), qPrintable(message));
        if (limit)
            QVERIFY2(message.contains(QStringLiteral("Could not write ") + QDir::toNativeSeparators(page)), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Overwrite")), qPrintable(message));
    }
    QStringList files, folders;
    for (const QString &name : existing)
        (name.endsWith(QLatin1Char('/')) ? folders : files) << QString(name).remove(QLatin1Char('/'));
    if (published) {
        files << QStringLiteral("page.htm") << picture;
        QCOMPARE(VakTest::readWholeFile(page), shownPage);
        QCOMPARE(VakTest::readWholeFile(out.filePath(picture)), shownPicture);
    } else {
        // Every older file byte for byte; no temporary left beside them.
        for (const auto &[name, bytes] : older)
            QCOMPARE(VakTest::readWholeFile(out.filePath(name)), bytes);
    }
    files.removeDuplicates();
    files.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), files);
    for (const QString &name : folders)
        QVERIFY(QFileInfo(out.filePath(name)).isDir());
}

void TstPreviewWindows::publishWithoutThePictureSaysSo_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("noFolder");   // else the picture does not fit on the disk
    QTest::newRow("top view, the picture could not be written") << false << false;
    QTest::newRow("side view, the picture could not be written") << true << false;
    QTest::newRow("side view, no folder for the picture") << true << true;
}

// When the preview's picture could not be written, Save As HTML says so and
// writes nothing: no name is asked for, no page is left without its picture.
void TstPreviewWindows::publishWithoutThePictureSaysSo()
{
    QFETCH(bool, side);
    QFETCH(bool, noFolder);
    Window w(jobPath);
    w.showView(side);
    QTemporaryDir out;
    // Temporary folders are made in TMPDIR: a file there makes none.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const auto putTempBack = [oldTemp] {
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    };
    VakTest::AtScopeEnd tempBack(putTempBack);
    const QString notAFolder = out.filePath(QStringLiteral("not a folder"));
    QVERIFY(VakTest::writeWholeFile(notAFolder, "a file"));
    // While the preview draws its picture, files may grow no larger than
    // this (a full disk) or there is no folder to draw it into.
    std::unique_ptr<VakTest::FileSizeLimit> fullDisk;
    w.asker.dialog<dlgPrint>([&](dlgPrint &d) {
        d.mapItem()->setCheckState(0, Qt::Unchecked);
        d.screenItem()->setCheckState(0, Qt::Checked);
        d.reportItem()->setCheckState(0, Qt::Unchecked);
        if (noFolder)
            qputenv("TMPDIR", QFile::encodeName(notAFolder));
        else
            fullDisk = std::make_unique<VakTest::FileSizeLimit>(64);
        d.previewButton()->click();
        return d.result();
    });
    bool missing = false;
    w.asker.dialog([&](QDialog &d) {
        auto *view = qobject_cast<MapPageView *>(&d);
        if (!view)
            return int(QDialog::Rejected);
        fullDisk.reset();
        putTempBack();
        missing = view->picturePath().isEmpty() || !QFileInfo::exists(view->picturePath());
        view->bttnPublish->click();
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    fullDisk.reset();
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY(missing);
    QVERIFY2(w.asker.messages.filter(QStringLiteral("could not be written, so the page was not published")).size() == 1,
             qPrintable(w.asker.messages.join('\n')));
    QCOMPARE(w.asker.log.filter(QStringLiteral("save:")).size(), 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"not a folder"});
    QVERIFY(picturesHere().isEmpty());
}

void TstPreviewWindows::screenPreviewShowsTheWholePage_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<QSize>("mainWindow");
    QTest::addColumn<bool>("fits");
    // The offscreen screen is 800 x 800: a small map's page fits on it, a
    // large one's does not.
    QTest::newRow("side view, fits the screen") << true << QSize(820, 600) << true;
    QTest::newRow("top view, fits the screen") << false << QSize(820, 600) << true;
    QTest::newRow("side view, larger than the screen") << true << QSize(1500, 1100) << false;
}

// The screen preview shows its page as a page: the title above the picture,
// the picture at its own size, the whole page reached by scrolling; the window
// opens large enough to show it all where the screen allows.
void TstPreviewWindows::screenPreviewShowsTheWholePage()
{
    QFETCH(bool, side);
    QFETCH(QSize, mainWindow);
    QFETCH(bool, fits);
    Window w(jobPath, mainWindow);
    w.showView(side);
    const QSize canvas = w.mapView()->currentMap()->mapCanvas()->size();
    bool looked = false;
    w.previewFromPrintDialog(false, true, false);
    w.asker.dialog(VakTest::shownThen([&](QDialog &d) {
        auto *view = qobject_cast<MapPageView *>(&d);
        QVERIFY(view);
        looked = true;
        QTextDocument *doc = view->txtView->document();
        auto *layout = doc->documentLayout();
        // The picture, at its own size, on a line below the title's.
        QRectF title, picture;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text().contains(QStringLiteral("River crossing")))
                title = layout->blockBoundingRect(b);
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                    QCOMPARE(QSizeF(image.width(), image.height()), QSizeF(canvas));
                    picture = layout->blockBoundingRect(b);
                }
        }
        QVERIFY(title.isValid() && picture.isValid());
        QVERIFY2(picture.top() >= title.bottom(),
                 qPrintable(QStringLiteral("title %1..%2, picture from %3").arg(title.top()).arg(title.bottom()).arg(picture.top())));
        QVERIFY(picture.width() >= canvas.width());
        // The whole page can be scrolled into sight.
        const QSizeF page = doc->size();
        const QScrollBar *across = view->txtView->horizontalScrollBar();
        const QScrollBar *down = view->txtView->verticalScrollBar();
        const QSize seen = view->txtView->viewport()->size();
        QVERIFY2(across->maximum() + seen.width() >= page.width() && down->maximum() + seen.height() >= page.height(),
                 qPrintable(QStringLiteral("page %1 x %2, seen %3 x %4, scrolls %5, %6")
                                .arg(page.width()).arg(page.height()).arg(seen.width()).arg(seen.height())
                                .arg(across->maximum()).arg(down->maximum())));
        QVERIFY(d.width() >= 600 && d.height() >= 338);
        QVERIFY2(onScreen(d), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())));
        if (fits) {
            // Opened large enough to show the whole page at once.
            QCOMPARE(across->maximum(), 0);
            QCOMPARE(down->maximum(), 0);
        } else {
            // As large as the screen allows.
            const QSize room = d.screen()->availableGeometry().size();
            QVERIFY2(d.width() > room.width() - 100 && d.height() > room.height() - 100,
                     qPrintable(QStringLiteral("%1 x %2").arg(d.width()).arg(d.height())));
        }
    }));
    w.trigger("filePrint");
    QVERIFY(looked);
    QCOMPARE(w.asker.pending(), 0);
}

// The one-bit page preview: a thin yellow line (a gas main's colour) and a
// thin red one (a tight bend's) each leave at least half of the dots along
// their path black, and white paper stays white. The page is A8 across and
// the map as wide as the page has dots, so that the preview's picture is the
// sheet itself, dot for dot.
void TstPreviewWindows::pagePreviewKeepsLightLinesBlack()
{
    VakTest::ConfigOptions o;
    o.pageSize = 12;   // A8
    o.landscape = 1;
    QVERIFY(work->setConfig(o));
    int pw = 0, ph = 0;
    MapWidget::paperSize(12, QPageLayout::Landscape, pw, ph);
    QCOMPARE(QSize(pw, ph), QSize(874, 614));

    Window w(jobPath);
    w.showView(true);
    MapWidget *canvas = w.mapView()->sideMap()->mapCanvas();
    for (int round = 0; round < 5 && canvas->width() != pw; ++round) {
        w.gui.resize(w.gui.width() + pw - canvas->width(), w.gui.height());
        QCoreApplication::processEvents();
    }
    QCOMPARE(canvas->width(), pw);
    const int cw = canvas->width(), ch = canvas->height();

    // Over whatever the layers drew, the canvas is made white and the two
    // lines are drawn across it in thin pens, as the layers draw theirs.
    const QColor yellow(238, 201, 0), red(255, 0, 0);
    const int yellowY = ch * 3 / 10, redY = ch / 2;
    const int x0 = cw / 10, x1 = cw * 9 / 10;
    connect(canvas, &MapWidget::onPrint, this, [&](QPainter *p, MapWidget *map) {
        map->useScreenXForm(p);
        p->fillRect(QRect(0, 0, cw, ch), Qt::white);
        for (const auto &[colour, y] : {std::pair{yellow, yellowY}, std::pair{red, redY}}) {
            QPen pen(colour, 1);
            pen.setCosmetic(true);
            p->setPen(pen);
            p->drawLine(x0, y, x1, y);
        }
        map->useMapXForm(p);
    });
    QImage sheet;
    w.previewFromPrintDialog(true, false, false);
    w.asker.dialog<PrintPreview>([&](PrintPreview &preview) {
        sheet = preview.pxView->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        return int(QDialog::Rejected);
    });
    w.trigger("filePrint");
    disconnect(canvas, &MapWidget::onPrint, this, nullptr);
    QCOMPARE(sheet.size(), QSize(pw, ph));

    // Canvas pixels on the sheet: the map's frame, the canvas fitted into it.
    const double f = std::min(pw * 0.9 / cw, ph * 0.75 / ch);
    const QPoint frame((pw - int(cw * f)) / 2, (ph - int(ch * f)) / 2);
    const auto onSheet = [&](double x, double y) { return QPoint(frame.x() + int(x * f), frame.y() + int(y * f)); };
    int ink[256] = {};
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            ++ink[qGray(sheet.pixel(x, y))];
    QCOMPARE(ink[0] + ink[255], sheet.width() * sheet.height());   // one bit: black or white
    const auto blackIn = [&](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(sheet.pixel(x, y)) < 128;
        return n;
    };
    for (const auto &[name, y] : {std::pair{"yellow", yellowY}, std::pair{"red", redY}}) {
        const QPoint from = onSheet(x0, y), to = onSheet(x1, y);
        // The dots the line may cover (a row either side for rounding), its
        // ends left out.
        const QRect path(QPoint(from.x() + 2, from.y() - 2), QPoint(to.x() - 2, to.y() + 2));
        const int black = blackIn(path);
        QVERIFY2(black * 2 >= path.width(),
                 qPrintable(QStringLiteral("%1 line: %2 of %3 dots black").arg(name).arg(black).arg(path.width())));
        QVERIFY2(black <= path.width() * 3 / 2, qPrintable(QStringLiteral("%1 line: %2 dots").arg(name).arg(black)));
    }
    // White stays white: the map between the lines and below them, and the
    // paper between the page's border and the map's shadow.
    const QRect between(onSheet(x0, yellowY + 8), onSheet(x1, redY - 8));
    const QRect below(onSheet(x0, redY + 8), onSheet(x1, ch - 8));
    const QRect paper(QPoint(8, frame.y() + 20), QPoint(frame.x() - 8, ph - frame.y() - 20));
    for (const QRect &area : {between, below, paper})
        QVERIFY2(area.isValid() && blackIn(area) == 0,
                 qPrintable(QStringLiteral("%1 black dots in %2,%3 %4x%5").arg(blackIn(area)).arg(area.x())
                                .arg(area.y()).arg(area.width()).arg(area.height())));
    QCOMPARE(w.asker.pending(), 0);
}

void TstPreviewWindows::reportWindowKeepsDatesAndNumbersWhole_data()
{
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<bool>("bore");
    QTest::addColumn<bool>("fits");
    // The survey's report is narrow; with a long job name its date shares
    // the head line with the name. The bore's report has fourteen columns
    // (dates among them), wider than the offscreen screen.
    QTest::newRow("survey, long job name")
        << QStringLiteral("Crossing of the Rhine at Basel between the two bridges, second attempt") << false << true;
    QTest::newRow("bore, every column") << QStringLiteral("River crossing") << true << false;
}

// Layer > View Layer: no cell of the report breaks (a date, a number with its
// unit), and the window opens wide enough for the table where the screen
// allows; where it does not, the table scrolls.
void TstPreviewWindows::reportWindowKeepsDatesAndNumbersWhole()
{
    QFETCH(QString, jobName);
    QFETCH(bool, bore);
    QFETCH(bool, fits);
    const QString path = work->filePath(QStringLiteral("report.vak"));
    QVERIFY(VakTest::writeWholeFile(path, boreJob({.pipes = bore ? 30 : 0, .name = jobName})));
    Window w(path);
    auto *list = w.gui.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
    QVERIFY(list);
    QTreeWidgetItem *chosen = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == (bore ? QStringLiteral("Drill") : QStringLiteral("Ground")))
            chosen = list->topLevelItem(i);
    QVERIFY(chosen);
    list->setCurrentItem(chosen);
    bool looked = false;
    w.asker.dialog(VakTest::shownThen([&](QDialog &d) {
        auto *view = qobject_cast<VakReportView *>(&d);
        QVERIFY(view);
        looked = true;
        QTextDocument *doc = view->txtView->document();
        int cells = 0, dates = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (!QTextCursor(b).currentTable() || b.text().trimmed().isEmpty())
                continue;
            ++cells;
            dates += b.text().contains(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d")));
            QVERIFY2(b.layout()->lineCount() == 1,
                     qPrintable(QStringLiteral("\"%1\" takes %2 lines").arg(b.text()).arg(b.layout()->lineCount())));
        }
        QVERIFY(cells > 10);
        // The head's, each pipe's (and the predicted pipes').
        QVERIFY2(bore ? dates >= 31 : dates == 1, qPrintable(QString::number(dates)));
        const QScrollBar *across = view->txtView->horizontalScrollBar();
        const double table = doc->size().width();
        QVERIFY2(across->maximum() + view->txtView->viewport()->width() >= table,
                 qPrintable(QStringLiteral("%1 + %2 < %3").arg(across->maximum()).arg(view->txtView->viewport()->width()).arg(table)));
        QVERIFY(d.width() >= 600 && d.height() >= 338);
        QVERIFY(onScreen(d));
        if (fits) {
            QCOMPARE(across->maximum(), 0);
            QVERIFY(d.width() > 600);   // wider than the form for the long name
        } else {
            QVERIFY(across->maximum() > 0);
            QVERIFY2(d.width() > d.screen()->availableGeometry().width() - 100, qPrintable(QString::number(d.width())));
        }
    }));
    w.trigger("layerView");
    QVERIFY(looked);
    QCOMPARE(w.asker.pending(), 0);
}

void TstPreviewWindows::reportWindowScrollsOnlyWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<bool>("everyColumn");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<bool>("wider");   // the table needs more than the form's least width
    // The plan's seven columns of long coordinates, in a larger font, are
    // wider than the form; the survey's four and a bore's first columns fit
    // the form.
    QTest::newRow("plan, seven columns") << QStringLiteral("Plan") << true << 1.0 << false;
    QTest::newRow("plan, seven columns, larger font") << QStringLiteral("Plan") << true << 1.4 << true;
    QTest::newRow("survey") << QStringLiteral("Ground") << true << 1.0 << false;
    QTest::newRow("bore, four columns") << QStringLiteral("Drill") << false << 1.0 << false;
}

// Layer > View Layer, twice (the toolbox keeps its one window): a table that
// fits the screen opens in a window wide enough for it, wider than the
// form's least width where it needs to be, and shows no scroll bar across,
// not even one that scrolls a pixel or two.
void TstPreviewWindows::reportWindowScrollsOnlyWhatDoesNotFit()
{
    QFETCH(QString, layer);
    QFETCH(bool, everyColumn);
    QFETCH(double, fontScale);
    QFETCH(bool, wider);
    const QFont font = QApplication::font();
    const auto restoreFont = qScopeGuard([font] { QApplication::setFont(font); });
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(larger);
    QList<QPointF> plan;
    for (int i = 0; i < 12; ++i)
        plan << QPointF(-1234567.891 + 3000.25 * i, -123456.789 - 10.5 * i);
    const QString path = work->filePath(QStringLiteral("report.vak"));
    QVERIFY(VakTest::writeWholeFile(path, boreJob({.pipes = 120, .everyColumn = everyColumn, .plan = plan})));
    Window w(path);
    auto *list = w.gui.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
    QVERIFY(list);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == layer)
            list->setCurrentItem(list->topLevelItem(i));
    QVERIFY(list->currentItem() && list->currentItem()->text(0) == layer);
    for (int round = 0; round < 2; ++round) {
        bool looked = false;
        w.asker.dialog(VakTest::shownThen([&](QDialog &d) {
            auto *view = qobject_cast<VakReportView *>(&d);
            QVERIFY(view);
            looked = true;
            // What the page needs across: as narrow as its cells allow.
            std::unique_ptr<QTextDocument> page(view->txtView->document()->clone());
            page->setTextWidth(1);
            const double need = page->size().width();
            const QScrollBar *across = view->txtView->horizontalScrollBar();
            const QString seen = QStringLiteral("round %1: window %2 x %3, page needs %4, shows %5, scrolls %6")
                                     .arg(round).arg(d.width()).arg(d.height()).arg(need)
                                     .arg(view->txtView->viewport()->width()).arg(across->maximum());
            // Laid out to the view's width, the second time too.
            QCOMPARE(qRound(view->txtView->document()->pageSize().width()), view->txtView->viewport()->width());
            QVERIFY2(view->txtView->viewport()->width() >= need, qPrintable(seen));
            QVERIFY2(across->maximum() == 0 && !across->isVisible(), qPrintable(seen));
            if (wider)
                QVERIFY2(d.width() > 600, qPrintable(seen));
            QVERIFY(onScreen(d));
        }));
        w.trigger("layerView");
        QVERIFY(looked);
        QCOMPARE(w.asker.pending(), 0);
    }
}

void TstPreviewWindows::reportSaveAsTellsWhy_data()
{
    // Where the report is saved, below the work folder, and the system's
    // reason it cannot be.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reason");
    QTest::newRow("a file where its folder should be") << QStringLiteral("plain/report.htm") << int(ENOTDIR);
    QTest::newRow("no such folder") << QStringLiteral("gone/report.htm") << int(ENOENT);
}

// Layer > View Layer, then Save As HTML in the report window to a name that
// cannot be written: the user is told where and why, and nothing is written.
void TstPreviewWindows::reportSaveAsTellsWhy()
{
    QFETCH(QString, name);
    QFETCH(int, reason);
    QVERIFY(VakTest::writeWholeFile(work->filePath(QStringLiteral("plain")), "a file"));
    const QStringList before = QDir(work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QString target = work->filePath(name);
    Window w(jobPath);
    w.asker.dialog(VakTest::shownThen([](QDialog &d) {
        auto *view = qobject_cast<VakReportView *>(&d);
        QVERIFY(view);
        QTest::mouseClick(view->bttnPublish, Qt::LeftButton);
    }));
    w.asker.saveFile(target);
    w.trigger("layerView");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(w.asker.messages, QStringList{QStringLiteral("Report: Could not write the report to %1:\n%2")
                                               .arg(QDir::toNativeSeparators(target),
                                                    QString::fromLocal8Bit(std::strerror(reason)))});
    QCOMPARE(QDir(work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

QTEST_MAIN(TstPreviewWindows)
#include "tst_previewwindows.moc"
