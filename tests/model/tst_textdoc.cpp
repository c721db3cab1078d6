/*
 * Checks TextDoc, a layer of text notes (TextData), each with an away, lateral and elevation
 * position, a font, a colour, a caption and stored html. Records reach the layer through its own
 * reader: record and addNotes build hex or streamed bytes, and loadBytes prepares a QDataStream
 * with VakStream and calls load. What save writes is compared byte for byte. Editing slots drive
 * the TextDataView dialog through VakTest's next-dialog hooks, and the report slots compare html.
 * Drawing slots render onto a white QImage through the canvas's map transform and measure the box
 * of red pixels. init and cleanup give each slot a fresh work directory.
 */
#include "mapwidget.h"
#include "textdataview.h"
#include "textdoc.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <functional>

using VakTest::hex;

namespace {

// One note: away 1.5, lateral -2.25, elevation 10; font "Sans" 12 pt bold
// italic; steelblue; caption "a"; html "<b>".
const char *const NoteBlock =
    "3ff8000000000000 c002000000000000 4024000000000000"    // position
    "00000008 0053 0061 006e 0073"                          // family "Sans"
    "0078 05 00 4b 01"                                      // 12.0 pt, any style, charset 0, bold, italic
    "ff4682b4"                                              // steelblue
    "00000002 0061"                                         // caption "a"
    "00000006 003c 0062 003e";                              // html "<b>"

// A "TEXT" record of the given version (hex), title "N", hidden 1, then the
// count and the blocks (hex).
QByteArray record(const char *version, const QByteArray &countAndBlocks)
{
    return hex("00000008 0054 0045 0058 0054") + hex(version) + hex("00000002 004e 00000001") + countAndBlocks;
}

bool loadBytes(TextDoc &doc, const QByteArray &bytes)
{
    // Every record passes VakStream::prepare before load. load's return value is what the refusal
    // tests check.
    QDataStream s(bytes);
    VakStream::prepare(s);
    return doc.load(s);
}

// This is a note as addNotes writes it. Its default colour is steelblue, the same as a fresh
// TextData.
struct Note {
    double away, lateral, elevation;
    QString caption;
    QColor color = QColor(0x46, 0x82, 0xb4);
};

// Puts notes into a layer through its own reader; each html is built from its caption.
void addNotes(TextDoc &doc, const QList<Note> &notes, const QFont &font = QFont(QStringLiteral("DejaVu Sans"), 12))
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        // The record is written as version 3.0 with the layer's own title and hidden flag, so
        // loading adds notes without changing either.
        s << QStringLiteral("TEXT") << 3.0 << doc.getTitle() << qint32(doc.isHidden()) << qint32(notes.size());
        for (const Note &n : notes) {
            s << n.away << n.lateral << n.elevation;
            VakStream::writeFont(s, font);
            VakStream::writeColor(s, n.color);
            s << n.caption << TextData::buildHtml(n.caption, n.color);
        }
    });
    // On failure, QVERIFY returns from this helper and marks the calling test as failed.
    QVERIFY(loadBytes(doc, bytes));
}

QList<double> position(const TextData &n)
{
    // The getters fill out-parameters. The list form lets QCOMPARE print all three on a mismatch.
    double a = 0, l = 0, e = 0;
    n.getAway(a);
    n.getLateral(l);
    n.getElevation(e);
    return {a, l, e};
}

// A canvas of 300 x 200 pixels, 50 map units (mm) per pixel in the top view.
void setUpCanvas(MapWidget &canvas, double mapScale = 0.02)
{
    canvas.resize(300, 200);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, 1000);
    // Slots pass other map scales to zoom, while the model origin and scale stay fixed.
    canvas.setMapScale(mapScale);
    canvas.setMapOrigin(0, 0);
    canvas.setGridShown(false);
}

QImage render(MapWidget &canvas, const std::function<void(QPainter *)> &draw)
{
    QImage img(canvas.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // useMapXForm sets the painter's transform from the canvas before draw runs.
    canvas.useMapXForm(&p);
    draw(&p);
    return img;
}

// The box of the pixels that are clearly of the colour (red or green ramp).
QRect boxOf(const QImage &img, const std::function<bool(QColor)> &match)
{
    // The box starts empty, and each 1x1 rect grows it to the bounding box. An image with no match
    // gives an empty rect.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (match(img.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool reddish(QColor c)
{
    // The loose thresholds let antialiased edges of red text count, while black, white and grey do
    // not.
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

} // namespace

class TstTextDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshLayer();
    void noteHtml_data();
    void noteHtml();
    void recordBytes();
    void readsHandMadeRecord_data();
    void readsHandMadeRecord();
    void refusedRecordLeavesLayer_data();
    void refusedRecordLeavesLayer();
    void loadKeepsNotesAndAnnounces();
    void roundTrip();

    void extentsOfOneNote();
    void hiddenLayer();
    void mirrorKeepsNoteFields();
    void addThroughDialog();
    void cancelledNoteIsNotAdded();
    void editAtClickedPoint();

    void report();
    void reportCaptionKeepsOnlyPlainMarkup_data();
    void reportCaptionKeepsOnlyPlainMarkup();

    void drawsTextFromThePoint_data();
    void drawsTextFromThePoint();
    void sameSizeAtEveryZoom();
    void emptyLineKeepsLaterLines();
    void hiddenDrawsNothing();
    void marksAroundNotes();

private:
    // It is created in init and released in cleanup, so each slot gets a new directory.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstTextDoc::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstTextDoc::cleanup()
{
    m_dir.reset();
}

void TstTextDoc::freshLayer()
{
    TextDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("Text"));
    QVERIFY(!doc.isHidden());
    QVERIFY(doc.isReversible());
    TextData note(1, 2, 3);
    QCOMPARE(note.getColor(), QColor(0x46, 0x82, 0xb4));
    QVERIFY(note.getCaption().isNull());
    QCOMPARE(note.getHtml(), QStringLiteral(" "));
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // With no notes, getExtent still returns a fixed box of ±10.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-10, -10, 10, 10, 10, -10}));
    double s[6] = {1, 2, 3, 4, 5, 6};
    // getStrictExtent returns false when there are no notes and leaves its outputs as passed in,
    // so s[0] keeps 1.
    QVERIFY(!doc.getStrictExtent(s[0], s[1], s[2], s[3], s[4], s[5]));
    QCOMPARE(s[0], 1.0);
    // With no current note, editItem, deleteItem, moveBase and getLowestPoint all report false.
    QVERIFY(!doc.editItem());
    QVERIFY(!doc.deleteItem());
    QVERIFY(!doc.moveBase(1, 1));
    double a = 0, l = 0, e = 0;
    QVERIFY(!doc.getLowestPoint(a, l, e));
    // Notes have no point exports and no entities in the whole-job drawing.
    addNotes(doc, {{1, 2, 3, "n"}});
    QVERIFY(!doc.canExport());
    QString dxf;
    QTextStream ts(&dxf);
    doc.saveDXF(ts, 2);
    ts.flush();
    QVERIFY(dxf.isEmpty());
}

void TstTextDoc::noteHtml_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("html");
    const QColor steel(0x46, 0x82, 0xb4);
    // Each line becomes <nobr>line</nobr> followed by " <br>", all inside one font tag with the
    // colour as lowercase #rrggbb. An empty middle line keeps its own empty pair.
    QTest::newRow("three lines, middle empty")
        << "first\n\nthird" << steel
        << "<font color=#4682b4><nobr>first</nobr> <br><nobr></nobr> <br><nobr>third</nobr> <br></font>";
    QTest::newRow("empty caption") << "" << steel << "<font color=#4682b4></font>";
    QTest::newRow("null caption") << QString() << steel << "<font color=#4682b4></font>";
    // A trailing line feed ends the last line but opens no new one, while a lone line feed is one
    // empty line.
    QTest::newRow("line feed at the end starts no line")
        << "one\n" << steel << "<font color=#4682b4><nobr>one</nobr> <br></font>";
    QTest::newRow("a lone line feed is one empty line")
        << "\n" << steel << "<font color=#4682b4><nobr></nobr> <br></font>";
    QTest::newRow("carriage return before the line feed is dropped")
        << "a\r\nb" << QColor(255, 0, 0) << "<font color=#ff0000><nobr>a</nobr> <br><nobr>b</nobr> <br></font>";
    // Caption markup is copied into the html unchanged, ampersand included.
    QTest::newRow("markup passes through")
        << "<b>bold</b> & co" << QColor(0, 0x0a, 0xff)
        << "<font color=#000aff><nobr><b>bold</b> & co</nobr> <br></font>";
}

void TstTextDoc::noteHtml()
{
    QFETCH(QString, caption);
    QFETCH(QColor, color);
    QFETCH(QString, html);
    QCOMPARE(TextData::buildHtml(caption, color), html);
    // The dialog builds the same from its caption box and colour.
    TextDataView dlg;
    dlg.setTextNote(caption);
    dlg.setTextColor(color);
    QCOMPARE(dlg.buildHtml(), html);
}

void TstTextDoc::recordBytes()
{
    TextDoc doc;
    doc.setTitle("N");
    doc.setHidden(true);
    // Loading and then saving the same record must give the same bytes, so the writer puts fields
    // in the reader's order.
    QVERIFY(loadBytes(doc, record("4008000000000000", hex("00000001") + hex(NoteBlock))));
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    QCOMPARE(VakTest::toHex(bytes),
             VakTest::toHex(record("4008000000000000", hex("00000001") + hex(NoteBlock))));
    // An empty layer: the header and a count of 0.
    TextDoc empty;
    QCOMPARE(VakTest::toHex(VakTest::streamBytes([&](QDataStream &s) { empty.save(s); })),
             VakTest::toHex(hex("00000008 0054 0045 0058 0054 4008000000000000 00000008 0054 0065 0078 0074"
                                "00000000 00000000")));
}

void TstTextDoc::readsHandMadeRecord_data()
{
    QTest::addColumn<QByteArray>("version");
    // Every version from 0 up to 3.0 is read with the same field layout.
    QTest::newRow("3.0") << QByteArray("4008000000000000");
    QTest::newRow("2.5") << QByteArray("4004000000000000");
    QTest::newRow("1.0") << QByteArray("3ff0000000000000");
    QTest::newRow("0") << QByteArray("0000000000000000");
}

void TstTextDoc::readsHandMadeRecord()
{
    QFETCH(QByteArray, version);
    TextDoc doc;
    QSignalSpy titles(&doc, &TextDoc::titleChanged);
    QSignalSpy shown(&doc, &TextDoc::visibilityChanged);
    QVERIFY(loadBytes(doc, record(version.constData(), hex("00000001") + hex(NoteBlock))));
    // A successful load emits titleChanged and visibilityChanged once each.
    QCOMPARE(titles.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(doc.getTitle(), QStringLiteral("N"));
    QVERIFY(doc.isHidden());
    QCOMPARE(doc.count(), 1);
    const TextData &n = doc.note(0);
    QCOMPARE(position(n), QList<double>({1.5, -2.25, 10}));
    QCOMPARE(n.getFont().family(), QStringLiteral("Sans"));
    QCOMPARE(n.getFont().pointSize(), 12);
    QVERIFY(n.getFont().bold());
    QVERIFY(n.getFont().italic());
    QVERIFY(!n.getFont().underline());
    QCOMPARE(n.getColor(), QColor(0x46, 0x82, 0xb4));
    QCOMPARE(n.getCaption(), QStringLiteral("a"));
    QCOMPARE(n.getHtml(), QStringLiteral("<b>"));    // drawn as stored, not rebuilt
}

void TstTextDoc::refusedRecordLeavesLayer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray one = hex("00000001") + hex(NoteBlock);
    // 3.01 is newer than the reader accepts, so the record is refused.
    QTest::newRow("newer version 3.01") << record("4008147ae147ae14", one);
    QTest::newRow("version not a number") << record("7ff8000000000000", one);
    QTest::newRow("other tag") << hex("00000008 0054 004f 0050 004f 4008000000000000 00000002 004e 00000001 00000000");
    QTest::newRow("truncated note") << record("4008000000000000", one.left(one.size() - 3));
    QTest::newRow("count beyond the stream") << record("4008000000000000", hex("00000002") + hex(NoteBlock));
    QTest::newRow("huge count") << record("4008000000000000", hex("7fffffff") + hex(NoteBlock));
    QTest::newRow("negative count") << record("4008000000000000", hex("ffffffff"));
    QByteArray nan = one;
    // Offset 4 skips the count, and the three position doubles follow it. So away starts at 4 and
    // elevation at 4 + 2 × 8 = 20.
    nan.replace(4, 8, hex("7ff8000000000000"));
    QTest::newRow("away not a number") << record("4008000000000000", nan);
    QByteArray inf = one;
    inf.replace(20, 8, hex("7ff0000000000000"));
    QTest::newRow("infinite elevation") << record("4008000000000000", inf);
    // An empty stream does not even hold the tag.
    QTest::newRow("empty stream") << QByteArray();
}

void TstTextDoc::refusedRecordLeavesLayer()
{
    QFETCH(QByteArray, bytes);
    TextDoc doc;
    doc.setTitle("Kept");
    addNotes(doc, {{5, 5, 5, "kept"}});
    QSignalSpy titles(&doc, &TextDoc::titleChanged);
    QSignalSpy shown(&doc, &TextDoc::visibilityChanged);
    // A refused record leaves the title, the hidden flag and the existing note as they were, and
    // no signal fires.
    QVERIFY(!loadBytes(doc, bytes));
    QCOMPARE(doc.getTitle(), QStringLiteral("Kept"));
    QVERIFY(!doc.isHidden());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.note(0).getCaption(), QStringLiteral("kept"));
    QCOMPARE(titles.count(), 0);
    QCOMPARE(shown.count(), 0);
}

void TstTextDoc::loadKeepsNotesAndAnnounces()
{
    // The reader adds to the notes already there and sorts once.
    TextDoc doc;
    addNotes(doc, {{10, 0, 0, "ten"}});
    addNotes(doc, {{20, 0, 0, "twenty"}, {0, 0, 0, "zero"}});
    // Three notes read in two loads end up sorted by away: 0, 10, 20.
    QCOMPARE(doc.count(), 3);
    QCOMPARE(doc.note(0).getCaption(), QStringLiteral("zero"));
    QCOMPARE(doc.note(1).getCaption(), QStringLiteral("ten"));
    QCOMPARE(doc.note(2).getCaption(), QStringLiteral("twenty"));
}

void TstTextDoc::roundTrip()
{
    TextDoc doc;
    doc.setTitle(QString::fromUtf8("Notizen \u00fc"));
    QFont font(QStringLiteral("DejaVu Serif"), 9);
    font.setUnderline(true);
    // The second note has a null caption, and the loop below checks that it stays null rather than
    // empty.
    addNotes(doc, {{3, 1, 2, "x\ny", QColor(1, 2, 3)}, {1, 7, 2, QString()}}, font);
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    TextDoc copy;
    QVERIFY(loadBytes(copy, bytes));
    QCOMPARE(copy.getTitle(), doc.getTitle());
    QCOMPARE(copy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(position(copy.note(i)), position(doc.note(i)));
        QCOMPARE(copy.note(i).getCaption(), doc.note(i).getCaption());
        QCOMPARE(copy.note(i).getCaption().isNull(), doc.note(i).getCaption().isNull());
        QCOMPARE(copy.note(i).getHtml(), doc.note(i).getHtml());
        QCOMPARE(copy.note(i).getColor(), doc.note(i).getColor());
        QCOMPARE(copy.note(i).getFont().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(copy.note(i).getFont().underline());
    }
    // Saving the loaded copy gives the original bytes again.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { copy.save(s); }), bytes);
}

void TstTextDoc::extentsOfOneNote()
{
    TextDoc doc;
    addNotes(doc, {{2, 3, 100, "n"}});
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // getExtent pads the point (2, 3, 100). It gives 2-6 and 3-6, then 100+4, then 2+6 and 3+6,
    // then 100-4.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-4, -3, 104, 8, 9, 96}));
    QVERIFY(doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    // getStrictExtent gives the bare point as both corners.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({2, 3, 100, 2, 3, 100}));
}

void TstTextDoc::hiddenLayer()
{
    TextDoc doc;
    addNotes(doc, {{0, 0, 0, "a"}, {50, 10, 0, "b"}});
    // selectNext and selectPrev return false here yet still move the current note, wrapping at
    // both ends.
    QVERIFY(!doc.selectNext());
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 1);
    QVERIFY(!doc.selectNext());    // past the last: the first again
    QCOMPARE(doc.currentIndex(), 0);
    // A pick needs both coordinates near one note. Here away 0.5 is near a, but lateral 10 is near
    // b, so nothing is picked.
    QVERIFY(!doc.selectBase(0.5, 10));    // away of one, lateral of the other
    // The point is 0.9 from b on each axis, which is close enough for b to become current.
    QVERIFY(doc.selectBase(49.1, 10.9));
    QCOMPARE(doc.currentIndex(), 1);
    // In the side view the second coordinate is elevation, so (0.9, -0.9) is near a at (0, 0).
    QVERIFY(doc.selectProfile(0.9, -0.9));
    QCOMPARE(doc.currentIndex(), 0);

    doc.setHidden(true);
    // On a hidden layer, every point-based pick, move and edit returns false.
    QVERIFY(!doc.selectBase(0, 0));
    QVERIFY(!doc.selectProfile(0, 0));
    QVERIFY(!doc.moveBase(3, 3));
    QVERIFY(!doc.moveProfile(3, 3));
    QVERIFY(!doc.editBase(3, 3));
    QVERIFY(!doc.editProfile(3, 3));
    // The current note is still edited and deleted on a hidden layer.
    VakTest::acceptNextDialog();
    QVERIFY(doc.editItem());
    QSignalSpy data(&doc, &TextDoc::dataChanged);
    // Deleting a emits dataChanged once and leaves b as the current note, at index 0.
    QVERIFY(doc.deleteItem());
    QCOMPARE(data.count(), 1);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.note(0).getCaption(), QStringLiteral("b"));
    QCOMPARE(doc.currentIndex(), 0);
}

void TstTextDoc::mirrorKeepsNoteFields()
{
    TextDoc doc;
    QFont font(QStringLiteral("DejaVu Sans"), 15);
    addNotes(doc, {{4, 3, 7, "<i>n</i>", QColor(9, 8, 7)}, {30, 0, 0, "far"}}, font);
    QSignalSpy data(&doc, &TextDoc::dataChanged);
    // Mirroring about away 10 maps away to 20 - away (4 to 16, 30 to -10), negates lateral and
    // keeps elevation. The notes are re-sorted, so far comes first.
    QVERIFY(doc.reverseLayer(10));
    QCOMPARE(data.count(), 0);
    QCOMPARE(doc.count(), 2);
    QCOMPARE(doc.note(0).getCaption(), QStringLiteral("far"));
    QCOMPARE(position(doc.note(0)), QList<double>({-10, 0, 0}));
    const TextData &n = doc.note(1);
    QCOMPARE(position(n), QList<double>({16, -3, 7}));
    QCOMPARE(n.getCaption(), QStringLiteral("<i>n</i>"));
    QCOMPARE(n.getColor(), QColor(9, 8, 7));
    QCOMPARE(n.getFont().pointSize(), 15);
    // The html still equals what buildHtml gives for the mirrored note's caption and colour.
    QCOMPARE(n.getHtml(), TextData::buildHtml("<i>n</i>", QColor(9, 8, 7)));
    QCOMPARE(doc.currentIndex(), 0);
}

void TstTextDoc::addThroughDialog()
{
    TextDoc doc;
    QSignalSpy data(&doc, &TextDoc::dataChanged);
    bool seen = false;
    VakTest::acceptNextDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<TextDataView *>(d);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        QVERIFY(!dlg->parentWidget());
        // The dialog's position boxes hold integer millimetres, so 2.5 m arrives as 2500.
        QCOMPARE(dlg->getAway(), 2500);
        QCOMPARE(dlg->getLateral(), -1000);
        QCOMPARE(dlg->getElevation(), 3000);
        QCOMPARE(dlg->getTextColor(), QColor(0x46, 0x82, 0xb4));
        dlg->setTextNote("one\n\nthree");
        dlg->setAway(4000);
        seen = true;
    });
    // addItemAt takes metres, and the dialog's away of 4000 mm becomes 4 m on the note.
    QVERIFY(doc.addItemAt(2.5, -1.0, 3.0));
    QVERIFY(seen);
    QCOMPARE(data.count(), 1);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.currentIndex(), 0);
    const TextData &n = doc.note(0);
    QCOMPARE(position(n), QList<double>({4, -1, 3}));
    QCOMPARE(n.getCaption(), QStringLiteral("one\n\nthree"));
    QCOMPARE(n.getHtml(), QStringLiteral(
        "<font color=#4682b4><nobr>one</nobr> <br><nobr></nobr> <br><nobr>three</nobr> <br></font>"));
    double a = 0, l = 0, e = 0;
    doc.currentPosition(a, l, e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({4, -1, 3}));
}

void TstTextDoc::cancelledNoteIsNotAdded()
{
    TextDoc doc;
    addNotes(doc, {{1, 1, 1, "old"}});
    QSignalSpy data(&doc, &TextDoc::dataChanged);
    VakTest::rejectNextDialog();
    // A rejected dialog adds nothing and emits no dataChanged.
    QVERIFY(!doc.addItem());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(data.count(), 0);
    // A cancelled edit leaves the note as it was.
    doc.selectNext();
    VakTest::onNextModal([](QWidget *w) {
        auto *dlg = qobject_cast<TextDataView *>(w);
        QVERIFY(dlg);
        dlg->setTextNote("changed");
        dlg->reject();
    });
    QVERIFY(!doc.editItem());
    QCOMPARE(doc.note(0).getCaption(), QStringLiteral("old"));
    QCOMPARE(data.count(), 0);
}

void TstTextDoc::editAtClickedPoint()
{
    TextDoc doc;
    addNotes(doc, {{12, 1.5, 7.25, "x"}, {20, 0, 0, "y"}});
    doc.selectNext();
    QList<int> boxes;
    VakTest::acceptNextDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<TextDataView *>(d);
        boxes = {dlg->getAway(), dlg->getLateral(), dlg->getElevation()};
        dlg->setAway(25000);    // past the other note
    });
    QVERIFY(doc.editBase(12.3456, 1.9999));
    // The clicked point replaces away and lateral, cut toward zero to whole millimetres: 12.3456
    // becomes 12345 and 1.9999 becomes 1999. Elevation comes from the note.
    QCOMPARE(boxes, QList<int>({12345, 1999, 7250}));
    // Sorting moved the note; it stays current.
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(position(doc.note(1)), QList<double>({25, 1.999, 7.25}));
    VakTest::acceptNextDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<TextDataView *>(d);
        boxes = {dlg->getAway(), dlg->getLateral(), dlg->getElevation()};
    });
    QVERIFY(doc.editProfile(-0.0019, -3.9999));
    // A side-view click sets away and elevation: -0.0019 cuts to -1 and -3.9999 to -3999. Lateral
    // keeps the 1999 set above.
    QCOMPARE(boxes, QList<int>({-1, 1999, -3999}));
}

void TstTextDoc::report()
{
    TextDoc doc;
    doc.setTitle("Notes & more");
    addNotes(doc, {{1.2346, -0.5, 100, "<b>bold</b>\nline 2"}, {0, 0, 99.995, QString()}});
    QString html = doc.createReport("Job 1");
    // The date cell changes from run to run, so it is masked before the comparison.
    static const QRegularExpression date("<td align=right>[0-9]+/[0-9]+/[0-9]+</td>");
    html.replace(date, "<td align=right>DATE</td>");
    // Rows follow away order and are numbered from 1. Positions show two decimals and " m", so
    // 99.995 shows as 100.00 and 1.2346 as 1.24. The title's & becomes &amp;, captions go through
    // reportCaption, and a null caption gives an empty cell.
    QCOMPARE(html, QStringLiteral(
        "<html>\n<body>\n<table width=100%><tr>"
        "<td align=left>Notes &amp; more</td><td align=center>Job 1</td><td align=right>DATE</td>"
        "</tr></table>\n<hr>\n"
        "<table width=100%><tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th><th>Caption</th></tr>\n"
        "<tr><td align=center>1</td><td align=center>0.00 m</td><td align=center>0.00 m</td>"
        "<td align=center>100.00 m</td><td align=center></td></tr> \n"
        "<tr><td align=center>2</td><td align=center>1.24 m</td><td align=center>-0.50 m</td>"
        "<td align=center>100.00 m</td><td align=center><b>bold</b>\nline 2</td></tr> \n"
        "</table> <hr> \n</body>\n</html>"));
}

void TstTextDoc::reportCaptionKeepsOnlyPlainMarkup_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Manhole 3" << "Manhole 3";
    // Bold and font tags with plain attributes are kept as written.
    QTest::newRow("bold and font colour") << "<b>x</b> <font color=#ff0000 size=4>y</font>"
                                          << "<b>x</b> <font color=#ff0000 size=4>y</font>";
    QTest::newRow("entities stay") << "a &amp; b" << "a &amp; b";
    QTest::newRow("script") << "<script>alert(1)</script>" << "&lt;script&gt;alert(1)&lt;/script&gt;";
    // A tag with other attributes is escaped whole, quotes included, while its closing tag stays
    // as written.
    QTest::newRow("event handler") << "<b onclick=\"x()\">t</b>" << "&lt;b onclick=&quot;x()&quot;&gt;t</b>";
    QTest::newRow("image") << "<img src=x onerror=y>" << "&lt;img src=x onerror=y&gt;";
    QTest::newRow("script in a colour") << "<font color=\"javascript:x()\">t</font>"
                                        << "&lt;font color=&quot;javascript:x()&quot;&gt;t</font>";
    // Lone angle brackets are escaped.
    QTest::newRow("stray brackets") << "a < b > c" << "a &lt; b &gt; c";
}

void TstTextDoc::reportCaptionKeepsOnlyPlainMarkup()
{
    QFETCH(QString, caption);
    QFETCH(QString, cell);
    QCOMPARE(TextDoc::reportCaption(caption), cell);
}

void TstTextDoc::drawsTextFromThePoint_data()
{
    QTest::addColumn<bool>("profile");
    QTest::newRow("top view") << false;
    QTest::newRow("side view") << true;
}

void TstTextDoc::drawsTextFromThePoint()
{
    QFETCH(bool, profile);
    MapWidget canvas;
    setUpCanvas(canvas);
    TextDoc doc;
    // At away 2 m and 3 m sideways (top view) or 3 m up (side view).
    addNotes(doc, {{2, profile ? 0.0 : 3.0, profile ? 3.0 : 0.0, "<b>XXXX</b>", QColor(255, 0, 0)}},
             QFont(QStringLiteral("DejaVu Sans"), 16));
    // The top view uses printBase and the side view drawProfile. The point (2, 3) serves both rows
    // because the rows swap lateral and elevation.
    const QImage img = render(canvas, [&](QPainter *p) {
        if (profile)
            doc.drawProfile(p, &canvas);
        else
            doc.printBase(p, &canvas);
    });
    int mx = 0, my = 0, sx = 0, sy = 0;
    // The expected screen point goes through modelToMap and then mapToScreen.
    canvas.modelToMap(2, 3, mx, my);
    canvas.mapToScreen(mx, my, sx, sy);
    const QRect box = boxOf(img, reddish);
    QVERIFY(!box.isEmpty());
    // The text starts at the point and runs right and down.
    QVERIFY2(box.left() >= sx && box.left() <= sx + 4, qPrintable(QString("left %1 point %2").arg(box.left()).arg(sx)));
    QVERIFY2(box.top() >= sy && box.top() <= sy + 12, qPrintable(QString("top %1 point %2").arg(box.top()).arg(sy)));
    QVERIFY(box.width() > 40);
    // A single 16 pt line of four bold letters should be wider than 40 pixels and between 8 and 40
    // pixels high.
    QVERIFY(box.height() > 8 && box.height() < 40);
}

void TstTextDoc::sameSizeAtEveryZoom()
{
    TextDoc doc;
    addNotes(doc, {{1, 1, 0, "Zoom", QColor(255, 0, 0)}}, QFont(QStringLiteral("DejaVu Sans"), 14));
    QList<QSize> sizes;
    // Map scales of 0.02, 0.005 and 0.1 zoom the map, and the red box must keep the same pixel
    // size at each.
    for (double scale : {0.02, 0.005, 0.1}) {
        MapWidget canvas;
        setUpCanvas(canvas, scale);
        const QImage img = render(canvas, [&](QPainter *p) { doc.drawBase(p, &canvas); });
        sizes.append(boxOf(img, reddish).size());
    }
    QVERIFY(!sizes[0].isEmpty());
    QCOMPARE(sizes[1], sizes[0]);
    QCOMPARE(sizes[2], sizes[0]);
}

void TstTextDoc::emptyLineKeepsLaterLines()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    TextDoc one, three;
    const QFont font(QStringLiteral("DejaVu Sans"), 12);
    addNotes(one, {{1, 1, 0, "top", QColor(255, 0, 0)}}, font);
    addNotes(three, {{1, 1, 0, "top\n\nlow", QColor(255, 0, 0)}}, font);
    const QRect small = boxOf(render(canvas, [&](QPainter *p) { one.drawBase(p, &canvas); }), reddish);
    const QRect tall = boxOf(render(canvas, [&](QPainter *p) { three.drawBase(p, &canvas); }), reddish);
    // The first line starts at the same height whether or not more lines follow.
    QCOMPARE(tall.top(), small.top());
    // The third line lies two line heights further down.
    QVERIFY2(tall.bottom() > small.bottom() + 2 * small.height(),
             qPrintable(QString("%1 %2").arg(tall.bottom()).arg(small.bottom())));
}

void TstTextDoc::hiddenDrawsNothing()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    TextDoc doc;
    addNotes(doc, {{1, 1, 1, "Hidden", QColor(255, 0, 0)}});
    doc.selectNext();
    // A note is made current before hiding, so the selection drawers would otherwise have
    // something to mark.
    doc.setHidden(true);
    const QImage img = render(canvas, [&](QPainter *p) {
        doc.drawBase(p, &canvas);
        doc.drawProfile(p, &canvas);
        doc.printProfile(p, &canvas);
        doc.drawBaseSelection(p, &canvas);
        doc.drawProfileSelection(p, &canvas);
    });
    QImage white(img.size(), img.format());
    white.fill(Qt::white);
    // On a hidden layer every drawer, the selection drawers included, leaves the image pure white.
    QCOMPARE(img, white);
}

void TstTextDoc::marksAroundNotes()
{
    MapWidget canvas;
    setUpCanvas(canvas);
    TextDoc doc;
    addNotes(doc, {{1, 1, 0, QString()}, {4, 2, 0, QString()}});
    doc.selectNext();
    QImage img = render(canvas, [&](QPainter *p) {
        // A wide green pen is set before the selection is drawn. Both the pen and the world
        // transform must be unchanged afterwards.
        const QPen pen(Qt::green, 5);
        p->setPen(pen);
        doc.drawBaseSelection(p, &canvas);
        QCOMPARE(p->pen(), pen);
        QCOMPARE(p->worldTransform(), canvas.transform().mapToScreenMatrix());
    });
    int mx = 0, my = 0, x = 0, y = 0;
    canvas.modelToMap(1, 1, mx, my);
    canvas.mapToScreen(mx, my, x, y);
    // The current note at (1, 1) gets a mark of colour (128, 64, 0) three pixels right of and
    // below its point.
    QCOMPARE(img.pixelColor(x + 3, y + 3), QColor(128, 64, 0));
    canvas.modelToMap(4, 2, mx, my);
    canvas.mapToScreen(mx, my, x, y);
    // The other note gets a black mark 4 pixels left of its point, and its centre pixel stays
    // white.
    QCOMPARE(img.pixelColor(x - 4, y), QColor(Qt::black));
    QCOMPARE(img.pixelColor(x, y), QColor(Qt::white));
}

QTEST_MAIN(TstTextDoc)
#include "tst_textdoc.moc"
