/*
 * Tests ImageDoc, the layer of positioned pictures: how it writes and reads its binary record, how
 * a refused record leaves the layer untouched, and how pictures are selected, mirrored, reported
 * and painted on a MapWidget. Records are either hand-built from hex bytes or streamed by
 * addPictures, and both reach ImageDoc::load through loadBytes. Drawing tests render through a
 * painter set to the canvas's map transform. They then find a picture by the bounding box of its
 * single colour, so each picture is a flat fill that differs from the white background and the
 * grey empty frame. Each test gets its own work directory in init.
 */
#include "imagedataview.h"
#include "imagedoc.h"
#include "mapwidget.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>

using VakTest::hex;

namespace {

// An "IMAGE" record of the given version (hex), title "P", hidden 0, then the
// count and the entries (hex).
QByteArray record(const char *version, const QByteArray &countAndEntries)
{
    // Tag, version, title and hidden flag come in this fixed order before the count, so hand-made
    // records differ only in the version and in the bytes after the hidden flag.
    return hex("0000000a 0049 004d 0041 0047 0045") + hex(version) + hex("00000002 0050 00000000") + countAndEntries;
}

// One picture at away 1.5, lateral -2.25, elevation 10, file "a.png".
const char *const Entry = "3ff8000000000000 c002000000000000 4024000000000000 0000000a 0061 002e 0070 006e 0067";

// Returns load's own result, so the same helper serves tests that expect acceptance and tests that
// expect refusal.
bool loadBytes(ImageDoc &doc, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    return doc.load(s);
}

// One picture as addPictures streams it: away, lateral and elevation in metres, then the file name
// exactly as it is to be stored.
struct Pic {
    double away, lateral, elevation;
    QString file;
};

// Loading adds to the pictures already in the layer (see loadKeepsPicturesThere), so this helper
// appends rather than replaces.
void addPictures(ImageDoc &doc, const QList<Pic> &pics)
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        // Writes back the layer's current title and hidden flag, so that after the load only the
        // picture list has changed.
        s << QStringLiteral("IMAGE") << 3.0 << doc.getTitle() << qint32(doc.isHidden()) << qint32(pics.size());
        for (const Pic &p : pics)
            s << p.away << p.lateral << p.elevation << p.file;
    });
    // On failure QVERIFY returns from this helper only; the failure is still recorded against the
    // running test.
    QVERIFY(loadBytes(doc, bytes));
}

// Gathers the three coordinates into one list so a single QCOMPARE checks them all.
QList<double> position(const ImageData &r)
{
    double a = 0, l = 0, e = 0;
    r.getAway(a);
    r.getLateral(l);
    r.getElevation(e);
    return {a, l, e};
}

// A picture of the given size in one colour, saved in the given format.
QString makePicture(const QString &path, QSize size, QColor colour, const char *format = "PNG")
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // An empty name means the save failed, so callers check it before using the path.
    if (!img.save(path, format))
        return {};
    return path;
}

// A canvas on which the model point (away 10, lateral 5) lies on pixel (200, 100).
void setUpCanvas(MapWidget &canvas)
{
    // With a model scale of 1000 and a map scale of 0.02, one metre is 20 pixels: away 10 gives 10
    // × 1000 × 0.02 = 200 and lateral 5 gives 100. The grid is off so only the layer's own pixels
    // differ from white.
    canvas.resize(300, 200);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, 1000);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(0, 0);
    canvas.setGridShown(false);
}

QImage render(MapWidget &canvas, const std::function<void(QPainter *)> &draw)
{
    // Filled white first so boxOf sees only what the layer paints.
    QImage img(canvas.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The layer draws in map units; pictureLowerRightOnThePoint checks that this transform is
    // still on the painter after drawBase.
    canvas.useMapXForm(&p);
    draw(&p);
    return img;
}

QPoint pixelOf(MapWidget &canvas, double away, double other)
{
    int mx = 0, my = 0, x = 0, y = 0;
    // Model to map, then map to screen, each step giving ints, the same two conversions a test
    // needs to predict where a point lands.
    canvas.modelToMap(away, other, mx, my);
    canvas.mapToScreen(mx, my, x, y);
    return {x, y};
}

QRect boxOf(const QImage &img, QColor colour)
{
    // A default QRect is null, so the first matching pixel starts the box; with no match the
    // result stays empty, which the hidden-layer checks rely on.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TstImageDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshLayerIsHidden();
    void recordBytes();
    void readsHandMadeRecord_data();
    void readsHandMadeRecord();
    void refusedRecordLeavesLayer_data();
    void refusedRecordLeavesLayer();
    void loadKeepsPicturesThere();
    void lowestPoint();
    void mirrorKeepsFileNames();
    void report();

    void pictureLowerRightOnThePoint();
    void unloadableFilesDrawEmptyFrames_data();
    void unloadableFilesDrawEmptyFrames();
    void farPicturesDrawNothing_data();
    void farPicturesDrawNothing();
    void changedFileNameLoadsAgain();
    void failedLoadTriedAgainWhenTheFileChanges();
    void backslashPathsAreRelative_data();
    void backslashPathsAreRelative();
    void missingFileStillSelectable();

    void addEditThroughDialog();
    void cancelledPictureIsNotAdded();

private:
    // Created in init and released in cleanup, so every test starts with a new work directory.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstImageDoc::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    // A work directory that failed to set up stops the test before any file is written.
    QVERIFY(m_dir->isValid());
}

void TstImageDoc::cleanup()
{
    m_dir.reset();
}

void TstImageDoc::freshLayerIsHidden()
{
    ImageDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("Image"));
    // A new picture layer starts hidden, unlike a new LineDoc.
    QVERIFY(doc.isHidden());
    QVERIFY(doc.isReversible());
    addPictures(doc, {{0, 0, 0, "x.png"}});
    doc.setHidden(true);
    // While hidden, selection in both views is refused and getLowestPoint returns false without
    // writing its arguments, which is why a is still 9.
    QVERIFY(!doc.selectBase(0, 0));
    QVERIFY(!doc.selectProfile(0, 0));
    double a = 9, l = 9, e = 9;
    QVERIFY(!doc.getLowestPoint(a, l, e));
    QCOMPARE(a, 9.0);
    doc.setHidden(false);
    // Once shown, a click at (0.5, -0.5) finds the picture at the origin.
    QVERIFY(doc.selectBase(0.5, -0.5));
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // A lone picture at the origin gives an extent padded by 6 in away and lateral and by 4 in
    // elevation: -6 and 6, then 4 and -4.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-6, -6, 4, 6, 6, -4}));
    // Pictures have no point exports and no entities in the whole-job drawing.
    QVERIFY(!doc.canExport());
    QString dxf;
    QTextStream ts(&dxf);
    doc.saveDXF(ts, 4);
    ts.flush();
    QVERIFY(dxf.isEmpty());
}

void TstImageDoc::recordBytes()
{
    ImageDoc doc;
    doc.setTitle("P");
    doc.setHidden(false);
    addPictures(doc, {{1.5, -2.25, 10, "a.png"}});
    // The saved bytes must equal the hand-made record exactly: version 3.0, title "P", shown, and
    // one entry in the Entry layout.
    QCOMPARE(VakTest::toHex(VakTest::streamBytes([&](QDataStream &s) { doc.save(s); })),
             VakTest::toHex(record("4008000000000000", hex("00000001") + hex(Entry))));
    // A fresh layer: hidden, title "Image", no pictures.
    ImageDoc fresh;
    // With no pictures the record ends right after the hidden flag and a zero count.
    QCOMPARE(VakTest::toHex(VakTest::streamBytes([&](QDataStream &s) { fresh.save(s); })),
             VakTest::toHex(hex("0000000a 0049 004d 0041 0047 0045 4008000000000000"
                                "0000000a 0049 006d 0061 0067 0065 00000001 00000000")));
}

void TstImageDoc::readsHandMadeRecord_data()
{
    QTest::addColumn<QByteArray>("version");
    // Every version from 1.0 up to the current 3.0 is read with the same entry layout.
    QTest::newRow("3.0") << QByteArray("4008000000000000");
    QTest::newRow("2.5") << QByteArray("4004000000000000");
    QTest::newRow("1.0") << QByteArray("3ff0000000000000");
}

void TstImageDoc::readsHandMadeRecord()
{
    QFETCH(QByteArray, version);
    ImageDoc doc;
    QSignalSpy titles(&doc, &ImageDoc::titleChanged);
    QSignalSpy shown(&doc, &ImageDoc::visibilityChanged);
    QVERIFY(loadBytes(doc, record(version.constData(), hex("00000001") + hex(Entry))));
    // load emits titleChanged and visibilityChanged once each for the record.
    QCOMPARE(titles.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(doc.getTitle(), QStringLiteral("P"));
    QVERIFY(!doc.isHidden());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(position(doc.picture(0)), QList<double>({1.5, -2.25, 10}));
    QCOMPARE(doc.picture(0).getFileName(), QStringLiteral("a.png"));
    // An empty record of the current version: title and hidden flag only.
    ImageDoc empty;
    // A zero count is a complete record: loading it sets the title and hidden flag and adds no
    // picture.
    QVERIFY(loadBytes(empty, hex("0000000a 0049 004d 0041 0047 0045 4008000000000000 00000002 0051 00000001 00000000")));
    QCOMPARE(empty.getTitle(), QStringLiteral("Q"));
    QVERIFY(empty.isHidden());
    QCOMPARE(empty.count(), 0);
}

void TstImageDoc::refusedRecordLeavesLayer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray one = hex("00000001") + hex(Entry);
    // A version above the current 3.0 is refused; the accepted versions are the rows of
    // readsHandMadeRecord_data.
    QTest::newRow("newer version") << record("4008147ae147ae14", one);
    // Apart from the tag this record has the full layout, so the tag is what is being refused.
    QTest::newRow("other tag") << hex("00000008 0054 0045 0058 0054 4008000000000000 00000002 0050 00000000 00000000");
    // Drops the last byte of the file name, so the stream ends inside the only entry.
    QTest::newRow("truncated") << record("4008000000000000", one.left(one.size() - 1));
    // Announces three entries but carries one, so reading runs out in the second.
    QTest::newRow("count beyond the stream") << record("4008000000000000", hex("00000003") + hex(Entry));
    QTest::newRow("negative count") << record("4008000000000000", hex("80000000"));
    QByteArray nan = one;
    // Offset 12 skips the 4-byte count and the 8-byte away value, so the 8 bytes replaced are the
    // lateral.
    nan.replace(12, 8, hex("fff8000000000000"));
    QTest::newRow("lateral not a number") << record("4008000000000000", nan);
}

void TstImageDoc::refusedRecordLeavesLayer()
{
    QFETCH(QByteArray, bytes);
    ImageDoc doc;
    doc.setTitle("Kept");
    // The checks below require load to leave the title, hidden flag and this picture as they were,
    // even when the fault lies after the title or in the last entry.
    addPictures(doc, {{5, 5, 5, "kept.png"}});
    QVERIFY(!loadBytes(doc, bytes));
    QCOMPARE(doc.getTitle(), QStringLiteral("Kept"));
    // Still hidden: a fresh layer is hidden and addPictures wrote that flag back.
    QVERIFY(doc.isHidden());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.picture(0).getFileName(), QStringLiteral("kept.png"));
}

void TstImageDoc::loadKeepsPicturesThere()
{
    // Reading a record adds its pictures to those already in the layer; the
    // list is sorted once, the stored order kept among equals.
    ImageDoc doc;
    doc.setTitle("Old");
    addPictures(doc, {{5, 0, 0, "far.png"}, {-1, 0, 0, "near.png"}});
    QCOMPARE(doc.count(), 2);
    QVERIFY(loadBytes(doc, record("4008000000000000", hex("00000001") + hex(Entry))));
    QCOMPARE(doc.getTitle(), QStringLiteral("P"));
    QCOMPARE(doc.count(), 3);
    QStringList files;
    for (int i = 0; i < doc.count(); ++i)
        files << doc.picture(i).getFileName();
    // Sorted by away: -1 (near.png), 1.5 (a.png), 5 (far.png); the loaded title "P" replaced "Old"
    // while the old pictures stayed.
    QCOMPARE(files, QStringList({"near.png", "a.png", "far.png"}));
    QCOMPARE(position(doc.picture(1)), QList<double>({1.5, -2.25, 10}));
}

void TstImageDoc::lowestPoint()
{
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{1, 0, 5, "a"}, {2, 1, 2, "b"}, {3, 2, 2, "c"}});
    double a = 0, l = 0, e = 0;
    QVERIFY(doc.getLowestPoint(a, l, e));
    // Elevations are 5, 2 and 2: of the two pictures at 2, the one at away 2 is returned, the
    // first in away order.
    QCOMPARE(QList<double>({a, l, e}), QList<double>({2, 1, 2}));
}

void TstImageDoc::mirrorKeepsFileNames()
{
    ImageDoc doc;
    addPictures(doc, {{4, 3, 1, "four.png"}, {30, 0, 0, "far.png"}});
    QSignalSpy data(&doc, &ImageDoc::dataChanged);
    // Mirroring about away 10 maps away 4 to 2 × 10 − 4 = 16, negates the lateral and keeps the
    // elevation; far.png at 30 passes to the other side and is re-sorted to index 0.
    QVERIFY(doc.reverseLayer(10));
    // reverseLayer succeeds without emitting dataChanged, and the current index ends at 0.
    QCOMPARE(data.count(), 0);
    QCOMPARE(doc.picture(0).getFileName(), QStringLiteral("far.png"));
    QCOMPARE(position(doc.picture(1)), QList<double>({16, -3, 1}));
    QCOMPARE(doc.picture(1).getFileName(), QStringLiteral("four.png"));
    QCOMPARE(doc.currentIndex(), 0);
}

void TstImageDoc::report()
{
    ImageDoc doc;
    // Away 1.2346 and elevation 99.995 test rounding to two decimals; the second name carries HTML
    // markup and an ampersand.
    addPictures(doc, {{1.2346, -0.5, 100, "pics/a b.png"}, {0, 0, 99.995, "<img src=x onerror=y>&.png"}});
    QString html = doc.createReport("Job 1");
    static const QRegularExpression date("<td align=right>[0-9]+/[0-9]+/[0-9]+</td>");
    // The date cell depends on the day the test runs, so it is masked before the comparison.
    html.replace(date, "<td align=right>DATE</td>");
    // Rows come in away order, so the picture at 0 is row 1; the file name is escaped while its
    // spaces and slashes stay as written.
    QCOMPARE(html, QStringLiteral(
        "<html>\n<body>\n<table width=100%><tr>"
        "<td align=left>Image</td><td align=center>Job 1</td><td align=right>DATE</td>"
        "</tr></table>\n<hr>\n"
        "<table width=100%><tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th><th>FileName</th></tr>\n"
        "<tr><td align=center>1</td><td align=center>0.00 m</td><td align=center>0.00 m</td>"
        "<td align=center>100.00 m</td><td align=center>&lt;img src=x onerror=y&gt;&amp;.png</td></tr> \n"
        "<tr><td align=center>2</td><td align=center>1.24 m</td><td align=center>-0.50 m</td>"
        "<td align=center>100.00 m</td><td align=center>pics/a b.png</td></tr> \n"
        "</table> <hr> \n</body>\n</html>"));
}

void TstImageDoc::pictureLowerRightOnThePoint()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    const QPoint point = pixelOf(canvas, 10, 5);
    QCOMPARE(point, QPoint(200, 100));
    const QColor green(0, 200, 0);
    const QString file = makePicture(m_dir->filePath("pic.png"), QSize(40, 30), green);
    QVERIFY(!file.isEmpty());
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, file}});
    const QImage top = render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); });
    // A 40 × 30 picture ends just left of and above (200, 100): x runs from 200 − 40 = 160 to 199,
    // y from 100 − 30 = 70 to 99.
    QCOMPARE(boxOf(top, green), QRect(QPoint(160, 70), QPoint(199, 99)));
    // The side view uses the elevation; printing draws the same.
    const QImage side = render(canvas, [&](QPainter *p) { doc.printProfile(p, &canvas); });
    // The picture's elevation 5 equals its lateral 5, so the side view puts it on the same pixels
    // as the top view.
    QCOMPARE(boxOf(side, green), QRect(QPoint(160, 70), QPoint(199, 99)));
    // The painter is back in map units.
    render(canvas, [&](QPainter *p) {
        doc.drawBase(p, &canvas);
        // drawBase must leave world transforms on and the canvas's map-to-screen matrix in place,
        // or anything drawn afterwards with the same painter would be placed wrongly.
        QVERIFY(p->worldMatrixEnabled());
        QCOMPARE(p->worldTransform(), canvas.transform().mapToScreenMatrix());
    });
    // A hidden layer draws nothing.
    doc.setHidden(true);
    // Neither the picture nor its selection mark may leave a green pixel.
    QVERIFY(boxOf(render(canvas, [&](QPainter *p) {
                      doc.drawBase(p, &canvas);
                      doc.drawBaseSelection(p, &canvas);
                  }),
                  green).isEmpty());
}

void TstImageDoc::unloadableFilesDrawEmptyFrames_data()
{
    // Each row makes the picture fail to load in a different way, from no file at all to a valid
    // header announcing too many pixels.
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("empty name") << "empty";
    QTest::newRow("not an image") << "text";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("too many pixels") << "huge";
    QTest::newRow("cut-off picture") << "truncated";
}

void TstImageDoc::unloadableFilesDrawEmptyFrames()
{
    QFETCH(QString, kind);
    QString file;
    // The "empty" row matches no branch below, so the picture is stored with an empty file name.
    if (kind == "missing") {
        file = m_dir->filePath("nothing.png");
    } else if (kind == "text") {
        file = m_dir->filePath("notes.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture\n");
    } else if (kind == "folder") {
        file = m_dir->filePath("folder");
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "fifo") {
        file = m_dir->filePath("pipe");
        // A named pipe exists on disk but is not a regular file; mkfifo returns 0 on success.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (kind == "huge") {
        // A valid picture header announcing 30000 x 30000 pixels: refused
        // before decoding.
        QImage small(1, 1, QImage::Format_RGB32);
        small.fill(Qt::red);
        QByteArray bytes;
        {
            QBuffer buf(&bytes);
            QVERIFY(buf.open(QIODevice::WriteOnly));
            QVERIFY(small.save(&buf, "PNG"));
        }
        // The IHDR width and height follow the 8-byte signature, the chunk length and type.
        bytes.replace(16, 8, hex("00007530 00007530"));
        file = m_dir->filePath("huge.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    } else if (kind == "truncated") {
        const QString whole = makePicture(m_dir->filePath("whole.jpg"), QSize(64, 64), Qt::blue, "JPEG");
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // Only the first 20 bytes of a valid JPEG are kept, so the file starts like a JPEG and
        // stops early.
        const QByteArray bytes = in.read(20);
        file = m_dir->filePath("cut.jpg");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    MapWidget canvas;
    setUpCanvas(canvas);
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, file}});
    // The spy is attached after addPictures, so it counts only failures raised while drawing.
    QSignalSpy failed(&doc, &ImageDoc::imageNotLoaded);
    // Registers the expected warning so it does not show as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Picture not loaded: "));
    const QImage img = render(canvas, [&](QPainter *p) {
        doc.drawBase(p, &canvas);
        doc.drawBase(p, &canvas);    // reported once, not at every drawing
    });
    // One signal for two drawings: the failure stays recorded on the picture, whose loadError
    // keeps the message.
    QCOMPARE(failed.count(), 1);
    // The signal carries the stored file name first and a non-empty message second.
    QCOMPARE(failed.at(0).at(0).toString(), file);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QVERIFY(!doc.picture(0).loadError().isEmpty());
    // An empty frame of 32 x 32 pixels with its lower-right corner on the point.
    const QRect frame = boxOf(img, QColor(Qt::gray));
    // A 32 × 32 grey frame ending at (199, 99) starts at 200 − 32 = 168 and 100 − 32 = 68; its
    // centre (184, 84) is white, so only an outline is drawn.
    QCOMPARE(frame, QRect(QPoint(168, 68), QPoint(199, 99)));
    QCOMPARE(img.pixelColor(184, 84), QColor(Qt::white));
    // The preview of the dialog shows the message.
    ImageDataView dlg;
    dlg.setImageFile(file);
    // The preview is filled when its tab becomes current, as previewLoadsEachTime also shows.
    dlg.tabCaption_2->setCurrentWidget(dlg.tabPreview);
    QCOMPARE(dlg.lblPreview->text(), QStringLiteral("Could not load image"));
}

void TstImageDoc::changedFileNameLoadsAgain()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    const QColor red(220, 0, 0), blue(0, 0, 220);
    const QString first = makePicture(m_dir->filePath("first.png"), QSize(20, 10), red);
    const QString second = makePicture(m_dir->filePath("second.bmp"), QSize(10, 20), blue, "BMP");
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, first}});
    // The red 20 × 10 picture: QRect(180, 90, 20, 10) spans 200 − 20 to 199 and 100 − 10 to 99.
    QCOMPARE(boxOf(render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); }), red),
             QRect(180, 90, 20, 10));
    // Loaded once: the file may go, the picture stays.
    QVERIFY(QFile::remove(first));
    // Still drawn after the file was removed, so the decoded picture is kept between drawings.
    QCOMPARE(boxOf(render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); }), red),
             QRect(180, 90, 20, 10));
    // A new name must make the next drawing load the BMP instead of reusing the red picture.
    doc.picture(0).setFileName(second);
    const QImage img = render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); });
    QVERIFY(boxOf(img, red).isEmpty());
    // The blue picture is 10 × 20, so it spans x 190 to 199 and y 80 to 99.
    QCOMPARE(boxOf(img, blue), QRect(190, 80, 10, 20));
}

void TstImageDoc::failedLoadTriedAgainWhenTheFileChanges()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    const QString file = m_dir->filePath("later.png");
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, file}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Picture not loaded: "));
    // This first drawing fails, since the file does not exist yet.
    render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); });
    // The file turns up: the next drawing shows it.
    const QColor green(0, 180, 0);
    QVERIFY(!makePicture(file, QSize(8, 6), green).isEmpty());
    // The next drawing loads the file instead of repeating the earlier failure: 8 × 6 pixels
    // starting at (192, 94).
    QCOMPARE(boxOf(render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); }), green),
             QRect(192, 94, 8, 6));
}

void TstImageDoc::backslashPathsAreRelative_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    // Names without backslashes stay as they are; backslash names become relative forward-slash
    // paths, losing a drive letter or the leading pair of a network share.
    QTest::newRow("plain name") << "pic.png" << "pic.png";
    QTest::newRow("slashes kept") << "/abs/pic.png" << "/abs/pic.png";
    QTest::newRow("relative backslashes") << "clipart\\pic.png" << "clipart/pic.png";
    QTest::newRow("dot folder") << ".\\clipart\\pic.png" << "./clipart/pic.png";
    QTest::newRow("drive letter") << "C:\\clipart\\pic.png" << "clipart/pic.png";
    QTest::newRow("network share") << "\\\\server\\clipart\\pic.png" << "server/clipart/pic.png";
}

void TstImageDoc::backslashPathsAreRelative()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    QCOMPARE(ImageData::localPath(stored), opened);
    if (!stored.contains('\\'))
        return;
    // The picture under that path of the working directory is drawn.
    QVERIFY(QDir().mkpath(QFileInfo(opened).path()));
    const QColor green(0, 150, 0);
    QVERIFY(!makePicture(opened, QSize(5, 5), green).isEmpty());
    MapWidget canvas;
    setUpCanvas(canvas);
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, stored}});
    // A 5 × 5 green box from (195, 95) to (199, 99) shows the rewritten path was the one opened.
    QCOMPARE(boxOf(render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); }), green), QRect(195, 95, 5, 5));
    // The stored name is kept as it was.
    QCOMPARE(doc.picture(0).getFileName(), stored);
}

void TstImageDoc::missingFileStillSelectable()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    ImageDoc doc;
    doc.setHidden(false);
    addPictures(doc, {{10, 5, 5, m_dir->filePath("gone.png")}});
    // A picture whose file is missing is still found by a click half a metre off on both axes.
    QVERIFY(doc.selectBase(10.5, 5.5));
    const QImage img = render(canvas, [&](QPainter *p) { doc.drawBaseSelection(p, &canvas); });
    // The brown selection mark is drawn even with no picture behind it; (203, 103) is 3 pixels
    // right of and below the point.
    QCOMPARE(img.pixelColor(203, 103), QColor(128, 64, 0));
}

void TstImageDoc::addEditThroughDialog()
{
    const QString file = makePicture(m_dir->filePath("chosen.png"), QSize(4, 4), Qt::red);
    ImageDoc doc;
    QSignalSpy data(&doc, &ImageDoc::dataChanged);
    // The dialog opens inside addItemAt, so its checks and edits are queued before the call.
    VakTest::acceptNextDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<ImageDataView *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QVERIFY(!dlg->parentWidget());
        // The dialog works in millimetres: the clicked 1, 2 and -3 m show as 1000, 2000 and -3000,
        // and the 2500 written back becomes 2.5 m.
        QCOMPARE(QList<int>({dlg->getAway(), dlg->getLateral(), dlg->getElevation()}), QList<int>({1000, 2000, -3000}));
        // A new picture's dialog shows its (empty) file name at once.
        QCOMPARE(dlg->tvFileName->toPlainText(), QString());
        dlg->setImageFile(file);
        dlg->setLateral(2500);
    });
    QVERIFY(doc.addItemAt(1, 2, -3));
    // Accepting adds the picture, emits dataChanged once and makes the new picture current.
    QCOMPARE(data.count(), 1);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(position(doc.picture(0)), QList<double>({1, 2.5, -3}));
    QCOMPARE(doc.picture(0).getFileName(), file);
    // Editing at a clicked side-view point; the stored name shows at once.
    QList<int> boxes;
    VakTest::acceptNextDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<ImageDataView *>(d);
        QCOMPARE(dlg->tvFileName->toPlainText(), file);
        boxes = {dlg->getAway(), dlg->getLateral(), dlg->getElevation()};
        dlg->setImageFile(QString());
    });
    doc.setHidden(false);
    QVERIFY(doc.editProfile(12.3456, -1.9999));
    // Away 12.3456 shows as 12345 and elevation -1.9999 as -1999, so the millimetres are cut
    // toward zero, not rounded; lateral shows the stored 2500.
    QCOMPARE(boxes, QList<int>({12345, 2500, -1999}));
    // Accepting with an empty file name stores that empty name, and the edit emits a second
    // dataChanged.
    QCOMPARE(doc.picture(0).getFileName(), QString());
    QCOMPARE(data.count(), 2);
}

void TstImageDoc::cancelledPictureIsNotAdded()
{
    ImageDoc doc;
    // A rejected dialog makes addItem return false and add nothing.
    VakTest::rejectNextDialog();
    QVERIFY(!doc.addItem());
    QCOMPARE(doc.count(), 0);
    addPictures(doc, {{1, 1, 1, "keep.png"}});
    doc.selectNext();
    // The dialog's file name is changed before it is rejected, so editItem must drop the change
    // instead of storing it.
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<ImageDataView *>(w);
        dlg->setImageFile("other.png");
        dlg->reject();
    });
    QVERIFY(!doc.editItem());
    QCOMPARE(doc.picture(0).getFileName(), QStringLiteral("keep.png"));
}

void TstImageDoc::farPicturesDrawNothing_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<double>("distance");
    // Distances are in metres, so 3000 km is 3.0e6.
    QTest::newRow("side view, 3000 km ahead") << true << 3.0e6;
    QTest::newRow("top view, 3000 km behind") << false << -3.0e6;
    QTest::newRow("top view, beyond the int range of map units") << false << -1.0e9;
}

void TstImageDoc::farPicturesDrawNothing()
{
    // At the closest zoom, a picture thousands of kilometres off the window
    // has its pixel clamped to the int range: nothing is placed round it.
    QFETCH(bool, side);
    QFETCH(double, distance);
    // Builds a count of one and an entry whose away, lateral and elevation all equal at, naming a
    // file that does not exist, so only an empty frame can be drawn.
    auto one = [](double at) {
        return VakTest::streamBytes([at](QDataStream &s) {
            s << qint32(1) << at << at << at << QStringLiteral("missing.png");
        });
    };
    ImageDoc far;
    QVERIFY(loadBytes(far, record("4008000000000000", one(distance))));
    // The far picture must paint no pixel at all.
    QCOMPARE(VakTest::paintedPixels(far, side), 0);
    // The same picture at the origin shows its empty frame.
    ImageDoc near;
    QVERIFY(loadBytes(near, record("4008000000000000", one(0.0))));
    // The same record at the origin must paint, so the zero above cannot come from a drawing that
    // fails everywhere.
    QVERIFY(VakTest::paintedPixels(near, side) > 0);
}

QTEST_MAIN(TstImageDoc)
#include "tst_imagedoc.moc"
