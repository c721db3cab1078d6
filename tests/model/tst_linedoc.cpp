/*
 * Tests LineDoc, the layer of one line through vertices: adding and editing vertices through the
 * VakDataView position dialog, selection and moves in both views, mirroring, the binary "LINE"
 * record, CSV and DXF export, the HTML report and drawing. The tests expect the vertices sorted by
 * away, so indices refer to that order and the current index follows a vertex that sorting moves.
 * Layer state is usually set through setVertices, which writes a whole record, because loading a
 * record replaces the vertex list. Dialogs and file choices are answered through VakTest helpers
 * and ScriptedAsker.
 */
#include "linedoc.h"
#include "mapwidget.h"
#include "scriptedasker.h"
#include "vakdataview.h"
#include "vakpointexport.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

using VakTest::hex;

namespace {

// A "LINE" record: tag, the version (hex), title "L", hidden 0, red, width 3,
// then `body` (hex: count and vertices).
QByteArray record(const char *versionHex, const char *body)
{
    // Tag, version, title, hidden flag, colour and width come in this order before the body; only
    // the version and the body vary between callers.
    return hex("00000008 004c0049004e0045") + hex(versionHex)
        + hex("00000002 004c 00000000 ffff0000 00000003") + hex(body);
}

const char *const OneVertex = "00000001 3ff8000000000000 c002000000000000 4024000000000000";    // (1.5, -2.25, 10)

// Shared by setVertices and the record tests, so all of them read through the same prepared
// stream.
bool loadBytes(LineDoc &doc, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    return doc.load(s);
}

// Replaces the layer's vertices through its own record.
void setVertices(LineDoc &doc, const QList<QList<double>> &pts)
{
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) {
        // Writes back the layer's current title, hidden flag, colour and width, so only the
        // vertices change; unlike ImageDoc, load replaces the old vertex list instead of adding to
        // it.
        s << QStringLiteral("LINE") << 3.0 << doc.getTitle() << qint32(doc.isHidden());
        VakStream::writeColor(s, doc.getColor());
        s << qint32(doc.getWidth()) << qint32(pts.size());
        for (const auto &p : pts)
            s << p[0] << p[1] << p[2];
    });
    QVERIFY(loadBytes(doc, bytes));
}

QList<double> coords(const VakData &v)
{
    double a = 0, l = 0, e = 0;
    v.getAway(a);
    v.getLateral(l);
    v.getElevation(e);
    return {a, l, e};
}

// The away of every vertex in index order, which shows the sort order at a glance.
QList<double> aways(const LineDoc &doc)
{
    QList<double> out;
    for (int i = 0; i < doc.count(); ++i)
        out << coords(doc.vertex(i))[0];
    return out;
}

// Answers the next position dialog with the given millimetres, or cancels it.
void answerPosition(int away, int lateral, int elevation)
{
    // Values are millimetres: answerPosition(5000, -500, 1250) yields the vertex (5, -0.5, 1.25).
    VakTest::acceptNextDialog([=](QDialog *d) {
        auto *view = qobject_cast<VakDataView *>(d);
        QVERIFY(view);
        view->setAway(away);
        view->setLateral(lateral);
        view->setElevation(elevation);
    });
}

// A canvas where one model metre is 20 pixels; model (0, 0) at pixel (20, y0).
void prepareCanvas(MapWidget &canvas, bool side)
{
    // The side view negates the second model scale and uses its own map origin: at 20 pixels per
    // metre, elevation 6 lands on row 120 in the side view and lateral 2 on row 140 in the top
    // view, as drawsColourAndWidth asserts.
    canvas.resize(400, 300);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, side ? -1000 : 1000);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-1000, side ? -12000 : -5000);
    canvas.setGridShown(false);
}

QPoint pixelOf(MapWidget &canvas, double x, double y)
{
    int mx = 0, my = 0, px = 0, py = 0;
    canvas.modelToMap(x, y, mx, my);
    canvas.mapToScreen(mx, my, px, py);
    return {px, py};
}

} // namespace

class TstLineDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newLayer();
    void addingKeepsAwayOrder();
    void cancelledVertexIsNotAdded();
    void extentsAndLowestPoint();
    void hiddenLayer();
    void deleteAndWrap();
    void movesRefuseNowhere();
    void mirror();

    void recordBytes();
    void recordVersions_data();
    void recordVersions();
    void loadReplacesVertices();
    void refusedRecordLeavesLayer_data();
    void refusedRecordLeavesLayer();

    void exportByName_data();
    void exportByName();
    void exportDxfReadsBack();
    void exportToUnwritablePlace();
    void exportThroughDialog();
    void report();

    void drawsColourAndWidth_data();
    void drawsColourAndWidth();
    void selectionMarks();
    void hiddenLayerDrawsNothing();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstLineDoc::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstLineDoc::cleanup()
{
    m_dir.reset();
}

void TstLineDoc::newLayer()
{
    LineDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("New Line"));
    // Unlike a new ImageDoc, a new line layer is shown.
    QVERIFY(!doc.isHidden());
    QCOMPARE(doc.getColor(), QColor(Qt::black));
    QCOMPARE(doc.getWidth(), 1);
    QCOMPARE(doc.count(), 0);
    // An empty layer has no current vertex.
    QCOMPARE(doc.currentIndex(), -1);
    QVERIFY(doc.isReversible());
    QVERIFY(!doc.canExport());
    // No whole-job DXF entities, no properties dialog of its own.
    QString dxf;
    QTextStream ts(&dxf);
    doc.saveDXF(ts, 3);
    ts.flush();
    QVERIFY(dxf.isEmpty());
    // editProperties succeeds without opening any dialog, so no answer is queued for it.
    QVERIFY(doc.editProperties());
    // Nothing current: the operations on it refuse.
    double a = 7, l = 8, e = 9;
    // With nothing current, currentPosition leaves its arguments as they were, and each
    // current-vertex operation below returns false.
    doc.currentPosition(a, l, e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({7, 8, 9}));
    QVERIFY(!doc.deleteItem());
    QVERIFY(!doc.editItem());
    QVERIFY(!doc.moveBase(1, 1));
    QVERIFY(!doc.selectNext());

    QSignalSpy colour(&doc, &LineDoc::colorChanged);
    QSignalSpy width(&doc, &LineDoc::widthChanged);
    doc.setColor(Qt::red);
    doc.setWidth(4);
    QCOMPARE(doc.getColor(), QColor(Qt::red));
    QCOMPARE(doc.getWidth(), 4);
    // Each setter emits its change signal once.
    QCOMPARE(colour.count(), 1);
    QCOMPARE(width.count(), 1);
}

void TstLineDoc::addingKeepsAwayOrder()
{
    LineDoc doc;
    QSignalSpy changed(&doc, &LineDoc::dataChanged);
    // addItem opens the position dialog; the answer, in millimetres, becomes the vertex.
    answerPosition(10000, 1000, 0);
    QVERIFY(doc.addItem());
    // The answer decides the vertex, not the click: addItemAt(3, 3, 3) stores (0, 2, 0).
    answerPosition(0, 2000, 0);
    QVERIFY(doc.addItemAt(3, 3, 3));
    answerPosition(5000, -500, 1250);
    QVERIFY(doc.addItem());
    // Added at away 10, 0 and 5, the vertices sit in away order 0, 5, 10.
    QCOMPARE(aways(doc), QList<double>({0, 5, 10}));
    QCOMPARE(doc.currentIndex(), 1);    // the vertex just added
    QCOMPARE(coords(doc.vertex(1)), QList<double>({5, -0.5, 1.25}));
    // One dataChanged per accepted vertex.
    QCOMPARE(changed.count(), 3);
    // The position dialog starts on the clicked point.
    VakTest::acceptNextDialog([](QDialog *d) {
        auto *view = qobject_cast<VakDataView *>(d);
        QVERIFY(view);
        // The clicked 7.25, -1 and 3 m appear as 7250, -1000 and 3000 mm; accepted unchanged, the
        // vertex lands between 5 and 10.
        QCOMPARE(QList<int>({view->away(), view->lateral(), view->elevation()}), QList<int>({7250, -1000, 3000}));
    });
    QVERIFY(doc.addItemAt(7.25, -1, 3));
    QCOMPARE(aways(doc), QList<double>({0, 5, 7.25, 10}));
}

void TstLineDoc::cancelledVertexIsNotAdded()
{
    LineDoc doc;
    QSignalSpy changed(&doc, &LineDoc::dataChanged);
    // A rejected dialog adds nothing and emits no dataChanged.
    VakTest::rejectNextDialog();
    QVERIFY(!doc.addItem());
    QCOMPARE(doc.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TstLineDoc::extentsAndLowestPoint()
{
    LineDoc doc;
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // An empty layer reports a fixed box of 10 either way on each axis, yet getStrictExtent and
    // getLowestPoint return false.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-10, -10, 10, 10, 10, -10}));
    double a = 1, l = 2, e = 3;
    QVERIFY(!doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    QVERIFY(!doc.getLowestPoint(a, l, e));

    setVertices(doc, {{2, 3, 100}});
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // One vertex at (2, 3, 100) gives a box padded by 6 in away and lateral and by 4 in elevation:
    // -4 and 8, -3 and 9, 104 and 96.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-4, -3, 104, 8, 9, 96}));

    setVertices(doc, {{3, 1, 2}, {1, 7, 2}, {2, 0, 5}});
    QVERIFY(doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    // The strict extent has no padding: away 1 to 3, lateral 0 to 7, elevation 2 to 5.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({1, 0, 2, 3, 7, 5}));
    // Two vertices share the lowest elevation 2; (1, 7, 2) is returned because it comes first in
    // away order, although it was given second.
    QVERIFY(doc.getLowestPoint(a, l, e));
    QCOMPARE(QList<double>({a, l, e}), QList<double>({1, 7, 2}));    // the first of two
    doc.setHidden(true);
    a = 0;
    // A hidden layer reports no lowest point and leaves a at 0.
    QVERIFY(!doc.getLowestPoint(a, l, e));
    QCOMPARE(a, 0.0);
}

void TstLineDoc::hiddenLayer()
{
    LineDoc doc;
    setVertices(doc, {{0, 0, 10}, {5, 0, 10}});
    doc.setHidden(true);
    // A hidden layer refuses every click-based selection, move and edit, and the vertex stays at
    // (5, 0, 10).
    QVERIFY(!doc.selectBase(0, 0));
    QVERIFY(!doc.selectProfile(0, 10));
    QVERIFY(!doc.moveBase(3, 3));
    QVERIFY(!doc.moveProfile(3, 3));
    QVERIFY(!doc.editBase(3, 3));
    QVERIFY(!doc.editProfile(3, 3));
    QCOMPARE(coords(doc.vertex(1)), QList<double>({5, 0, 10}));
    // The position edit and the deletion still act on the current vertex.
    answerPosition(6000, 1000, 11000);
    // The current vertex is index 1, the last after setVertices, so this edit and the deletion act
    // on it.
    QVERIFY(doc.editItem());
    QCOMPARE(coords(doc.vertex(1)), QList<double>({6, 1, 11}));
    QVERIFY(doc.deleteItem());
    QCOMPARE(doc.count(), 1);
}

void TstLineDoc::deleteAndWrap()
{
    LineDoc doc;
    setVertices(doc, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    QCOMPARE(doc.currentIndex(), 2);    // the last after a load
    // selectNext on the last vertex wraps to the first but returns false, as selectPrev does when
    // it wraps back to the last.
    QVERIFY(!doc.selectNext());
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 2);
    QVERIFY(doc.selectBase(1.9, 0.9));    // the first of two near ones
    // (1.9, 0.9) is within 1 m of vertices 1 and 2 on each axis, though 1.27 m from vertex 1 in a
    // straight line; the lower index is chosen.
    QCOMPARE(doc.currentIndex(), 1);
    // At away 2.5, vertex 1 is 1.5 m off along the line, so only vertex 2 matches.
    QVERIFY(doc.selectBase(2.5, 0.9));
    QCOMPARE(doc.currentIndex(), 2);
    QVERIFY(!doc.selectProfile(1.0, 1.0));    // exactly 1 m off in elevation
    // At (1.0, 0.5), vertex 0 is exactly 1 m off in away and is not picked; vertex 1 is.
    QVERIFY(doc.selectProfile(1.0, 0.5));
    QCOMPARE(doc.currentIndex(), 1);
    QSignalSpy changed(&doc, &LineDoc::dataChanged);
    // Deleting index 1 keeps the index, which now holds the vertex that followed.
    QVERIFY(doc.deleteItem());
    QCOMPARE(aways(doc), QList<double>({0, 2}));
    QCOMPARE(doc.currentIndex(), 1);    // the following vertex
    QVERIFY(doc.deleteItem());
    QCOMPARE(doc.currentIndex(), 0);    // the new last
    QCOMPARE(changed.count(), 2);
}

void TstLineDoc::movesRefuseNowhere()
{
    LineDoc doc;
    setVertices(doc, {{0, 0, 0}, {5, 0, 1}, {10, 0, 2}});
    doc.selectNext();    // away 0
    QSignalSpy changed(&doc, &LineDoc::dataChanged);
    QVERIFY(doc.moveProfile(7, 4));    // passes its neighbour: the line's order changes
    // moveProfile sets away and elevation and keeps lateral 0; the vertex now at away 7 is
    // re-sorted to index 1 and stays current.
    QCOMPARE(aways(doc), QList<double>({5, 7, 10}));
    QCOMPARE(doc.currentIndex(), 1);
    // moveBase sets away and lateral and keeps elevation 4; at away 12 the current vertex moves to
    // index 2.
    QVERIFY(doc.moveBase(12, -3));
    QCOMPARE(coords(doc.vertex(2)), QList<double>({12, -3, 4}));
    QCOMPARE(changed.count(), 2);
    // A NaN or infinite target is refused with no change and no dataChanged.
    QVERIFY(!doc.moveBase(qQNaN(), 0));
    QVERIFY(!doc.moveProfile(1, qInf()));
    QCOMPARE(coords(doc.vertex(2)), QList<double>({12, -3, 4}));
    QCOMPARE(changed.count(), 2);
}

void TstLineDoc::mirror()
{
    LineDoc doc;
    setVertices(doc, {{1, 1, 5}, {2, -2, 6}, {3, 0.5, 7}});
    QSignalSpy changed(&doc, &LineDoc::dataChanged);
    // Mirroring about away 0 negates away and lateral and keeps elevation: (1, 1, 5) becomes (-1,
    // -1, 5) and (3, 0.5, 7) becomes (-3, -0.5, 7), so the order reverses.
    QVERIFY(doc.reverseLayer(0.0));
    QCOMPARE(aways(doc), QList<double>({-3, -2, -1}));
    QCOMPARE(coords(doc.vertex(0)), QList<double>({-3, -0.5, 7}));
    QCOMPARE(coords(doc.vertex(2)), QList<double>({-1, -1, 5}));
    // The current index ends at 0 and no dataChanged is emitted.
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
    // A centre that is no number would put every vertex nowhere.
    QVERIFY(!doc.reverseLayer(qQNaN()));
    QCOMPARE(aways(doc), QList<double>({-3, -2, -1}));
}

void TstLineDoc::recordBytes()
{
    LineDoc doc;
    doc.setTitle("L");
    doc.setColor(QColor(0x12, 0x34, 0x56));
    doc.setWidth(4);
    setVertices(doc, {{1.5, -2.25, 10}, {0, 1, 0.5}});
    doc.setHidden(true);
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    QCOMPARE(VakTest::toHex(bytes), VakTest::toHex(hex(
        "00000008 004c 0049 004e 0045"     // "LINE"
        "4008000000000000"                 // 3.0
        "00000002 004c"                    // title "L"
        "00000001"                         // hidden
        "ff123456"                         // colour
        "00000004"                         // width
        "00000002"                         // two vertices, in list order
        "0000000000000000 3ff0000000000000 3fe0000000000000"
        "3ff8000000000000 c002000000000000 4024000000000000")));
    LineDoc copy;
    QVERIFY(loadBytes(copy, bytes));
    // Loading the saved record into a fresh layer and saving again gives identical bytes.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { copy.save(s); }), bytes);
}

void TstLineDoc::recordVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1.0") << record("3ff0000000000000", OneVertex);
    QTest::newRow("2.5") << record("4004000000000000", OneVertex);
    // 2.999, just below the current 3.0, is still accepted.
    QTest::newRow("2.999") << record("4007fdf3b645a1cb", OneVertex);
    QTest::newRow("3.0") << record("4008000000000000", OneVertex);
}

void TstLineDoc::recordVersions()
{
    QFETCH(QByteArray, bytes);
    LineDoc doc;
    QSignalSpy title(&doc, &LineDoc::titleChanged);
    QSignalSpy vis(&doc, &LineDoc::visibilityChanged);
    QSignalSpy colour(&doc, &LineDoc::colorChanged);
    QSignalSpy width(&doc, &LineDoc::widthChanged);
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(doc.load(s));
    QVERIFY(s.atEnd());    // read exactly its own record
    QCOMPARE(doc.getTitle(), QStringLiteral("L"));
    QVERIFY(!doc.isHidden());
    QCOMPARE(doc.getColor(), QColor(255, 0, 0));
    QCOMPARE(doc.getWidth(), 3);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(coords(doc.vertex(0)), QList<double>({1.5, -2.25, 10}));
    // Title, visibility, colour and width signals each fire once for the loaded record.
    QCOMPARE(QList<int>({int(title.count()), int(vis.count()), int(colour.count()), int(width.count())}),
             QList<int>({1, 1, 1, 1}));
}

void TstLineDoc::loadReplacesVertices()
{
    LineDoc doc;
    setVertices(doc, {{4, 4, 4}, {9, 9, 9}});
    // Vertices out of order are sorted once; the colour's top byte is ignored;
    // a width no dialog would give is kept as the file says.
    const QByteArray bytes = hex("00000008 004c0049004e0045 4008000000000000 00000002 004c 00000005"
                                 "0000ff00 00000019 00000002"
                                 "4014000000000000 0000000000000000 0000000000000000"
                                 "3ff0000000000000 0000000000000000 0000000000000000");
    // The earlier vertices at 4 and 9 are gone after the load.
    QVERIFY(loadBytes(doc, bytes));
    QVERIFY(doc.isHidden());
    QCOMPARE(doc.getColor(), QColor(0, 255, 0));
    QCOMPARE(doc.getColor().alpha(), 255);
    QCOMPARE(doc.getWidth(), 25);
    // The file gave away 5 before away 1; the list reads 1, 5.
    QCOMPARE(aways(doc), QList<double>({1, 5}));
}

void TstLineDoc::refusedRecordLeavesLayer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = record("4008000000000000", OneVertex);
    QTest::newRow("3.01 is newer") << record("4008147ae147ae14", OneVertex);
    // A version that is not a number is refused like a newer one.
    QTest::newRow("version not a number") << record("7ff8000000000000", OneVertex);
    QTest::newRow("foreign tag") << hex("00000008 0054004f0050004f 4008000000000000 00000002 004c 00000000"
                                        "ffff0000 00000003 00000000");
    // An empty stream fails at the tag.
    QTest::newRow("empty stream") << QByteArray();
    QTest::newRow("cut in the tag") << whole.left(6);
    QTest::newRow("cut in the version") << whole.left(15);
    QTest::newRow("title longer than the data") << hex("00000008 004c0049004e0045 4008000000000000 7ffffffe 004c");
    // 12 bytes of tag, 8 of version, 6 of title and 4 of hidden flag end at 30, so 32 cuts inside
    // the 4-byte colour.
    QTest::newRow("cut in the colour") << whole.left(32);
    // Colour and width end at 38, so 40 cuts inside the 4-byte count.
    QTest::newRow("cut in the count") << whole.left(40);
    // Drops the last 3 bytes of the only vertex's elevation.
    QTest::newRow("cut in a vertex") << whole.left(whole.size() - 3);
    // The count claims far more vertices than the one supplied.
    QTest::newRow("count beyond the data") << record("4008000000000000", "7fffffff 3ff8000000000000");
    QTest::newRow("negative count") << record("4008000000000000", "ffffffff");
    QTest::newRow("vertex not a number")
        << record("4008000000000000", "00000001 7ff8000000000000 0000000000000000 0000000000000000");
    QTest::newRow("vertex infinite")
        << record("4008000000000000", "00000001 0000000000000000 0000000000000000 fff0000000000000");
}

void TstLineDoc::refusedRecordLeavesLayer()
{
    QFETCH(QByteArray, bytes);
    LineDoc doc;
    // setVertices keeps the default title, colour and width, so the checks below compare against
    // the defaults.
    setVertices(doc, {{4, 4, 4}});
    QSignalSpy title(&doc, &LineDoc::titleChanged);
    QSignalSpy colour(&doc, &LineDoc::colorChanged);
    QSignalSpy width(&doc, &LineDoc::widthChanged);
    QVERIFY(!loadBytes(doc, bytes));
    QCOMPARE(doc.getTitle(), QStringLiteral("New Line"));
    QCOMPARE(doc.getColor(), QColor(Qt::black));
    QCOMPARE(doc.getWidth(), 1);
    QCOMPARE(aways(doc), QList<double>({4}));
    // The single vertex is still current.
    QCOMPARE(doc.currentIndex(), 0);
    // A refused load emits none of the change signals.
    QCOMPARE(title.count() + colour.count() + width.count(), 0);
}

void TstLineDoc::exportByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // CSV: a quoted header, then the vertices in away order; 1234567 is printed with six
    // significant digits as 1.23457e+06.
    const QString csv = QStringLiteral("\"Away_m\",\"Lateral_m\",\"Elev_m\"\n"
                                       "-0.5,0.0001,100\n"
                                       "1.5,-2.25,1.23457e+06\n");
    // DXF: a comment line with the layer title, then one POINT on layer 0 per vertex in away
    // order, with group codes 10, 20 and 30 for the coordinates.
    const QString dxf = QStringLiteral("999\nVAKMAR: Kerb\n0\nSECTION\n2\nENTITIES\n0\n"
                                       "POINT\n8\n0\n10\n-0.5\n20\n0.0001\n30\n100\n0\n"
                                       "POINT\n8\n0\n10\n1.5\n20\n-2.25\n30\n1.23457e+06\n0\n"
                                       "ENDSEC\n0\nEOF\n");
    QTest::newRow("lower-case dxf") << "kerb.dxf" << dxf;
    // Only a lower-case .dxf ending gives DXF; .DXF and any other name give CSV.
    QTest::newRow("upper-case DXF") << "kerb.DXF" << csv;
    QTest::newRow("csv") << "kerb.csv" << csv;
    QTest::newRow("no dot") << "kerb" << csv;
}

void TstLineDoc::exportByName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    LineDoc doc;
    doc.setTitle("Kerb");
    setVertices(doc, {{1.5, -2.25, 1234567}, {-0.5, 0.0001, 100}});
    const QString file = m_dir->filePath(name);
    QVERIFY(doc.exportTo(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(f.readAll()), expected);
}

void TstLineDoc::exportDxfReadsBack()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {"-c", "import ezdxf"});
    // The test fails rather than skips when python3 or ezdxf is missing.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QFAIL("missing: ezdxf (package python3-ezdxf)");
    LineDoc doc;
    doc.setTitle("Fence");
    setVertices(doc, {{1.5, -2.25, 10}, {0, 3, 9.5}});
    const QString file = m_dir->filePath("fence.dxf");
    QVERIFY(doc.exportTo(file));
    QProcess read;
    // ezdxf reads the file back and prints each entity's type, layer and location, which must be
    // two POINTs on layer 0 in away order.
    read.start(python, {"-c",
                        "import sys, ezdxf\n"
                        "doc = ezdxf.readfile(sys.argv[1])\n"
                        "for e in doc.modelspace():\n"
                        "    x, y, z = e.dxf.location\n"
                        "    print(e.dxftype(), e.dxf.layer, x, y, z)\n",
                        file});
    QVERIFY(read.waitForFinished(30000));
    QCOMPARE(read.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(read.readAllStandardOutput()),
             QStringLiteral("POINT 0 0.0 3.0 9.5\nPOINT 0 1.5 -2.25 10.0\n"));
}

void TstLineDoc::exportToUnwritablePlace()
{
    LineDoc doc;
    setVertices(doc, {{1, 2, 3}});
    // A plain file named plain makes plain/line.csv impossible to create, since plain is not a
    // folder.
    QFile blocker(m_dir->filePath("plain"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // exportTo returns false for both formats.
    QVERIFY(!doc.exportTo(m_dir->filePath("plain/line.csv")));
    QVERIFY(!doc.exportTo(m_dir->filePath("plain/line.dxf")));
}

void TstLineDoc::exportThroughDialog()
{
    LineDoc doc;
    doc.setTitle("Drain");
    setVertices(doc, {{1.5, 0, 2}});
    const QString name = m_dir->filePath("drain.dxf");
    const QString unwritable = m_dir->filePath("plain/drain.csv");
    VakTest::ScriptedAsker asker;
    // Three save answers and one message answer, used across the three exportData calls: a name, a
    // cancel, then an unwritable path whose failure message is expected.
    asker.saveFile(name).saveFile(QString()).saveFile(unwritable).message(unwritable);
    doc.exportData();
    QCOMPARE(asker.calls.size(), 1);
    // DXF is offered first, then CSV.
    QCOMPARE(asker.calls.at(0).filter, QStringLiteral("*.dxf;;*.csv"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The chosen .dxf name gives DXF output, starting with the layer title.
    QVERIFY(f.readAll().startsWith("999\nVAKMAR: Drain\n0\nSECTION\n"));
    f.close();

    // Cancelled: nothing is written.
    QVERIFY(QFile::remove(name));
    doc.exportData();
    // After the cancel no .dxf or .csv file exists in the work directory and no message was shown.
    QCOMPARE(QDir(m_dir->path()).entryList({"*.dxf", "*.csv"}, QDir::Files), QStringList());
    QVERIFY(asker.messages.isEmpty());

    // A place that cannot be written is told, not passed over.
    QFile blocker(m_dir->filePath("plain"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    doc.exportData();
    // The unwritable path gives exactly one message, and pending() at 0 shows every queued answer
    // was used.
    QCOMPARE(asker.messages.size(), 1);
    QCOMPARE(asker.pending(), 0);
}

void TstLineDoc::report()
{
    LineDoc doc;
    doc.setTitle("Kerb <east> & gutter");
    // Away 1.2346 and elevation 99.9995 test rounding to two decimals.
    setVertices(doc, {{1.2346, -0.5, 100}, {0, 0, 99.9995}});
    QString html = doc.createReport("Job <1>");
    static const QRegularExpression date("<td align=right>[0-9]+/[0-9]+/[0-9]+</td>");
    html.replace(date, "<td align=right>DATE</td>");
    // Title and job name are escaped, the title in bold; rows are in away order, so the vertex at
    // 0 is row 1.
    QCOMPARE(html, QStringLiteral(
        "<html> \n<body> \n<table width=100%> \n<tr> \n"
        "<td align=left><b>Kerb &lt;east&gt; &amp; gutter</b></td> \n"
        "<td align=center>Job &lt;1&gt;</td> \n"
        "<td align=right>DATE</td> \n"
        "</tr> \n</table>\n<hr>\n"
        "<table width=100%> \n<tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th></tr> \n"
        "<tr><td align=center>1</td><td align=center>0.00 m</td><td align=center>0.00 m</td>"
        "<td align=center>100.00 m</td></tr> \n"
        "<tr><td align=center>2</td><td align=center>1.24 m</td><td align=center>-0.50 m</td>"
        "<td align=center>100.00 m</td></tr> \n"
        "</table> <hr> \n</body>\n</html>"));
}

void TstLineDoc::drawsColourAndWidth_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("drawnWidth");
    QTest::newRow("side view, width 4") << true << 4 << 4;
    QTest::newRow("top view, width 4") << false << 4 << 4;
    QTest::newRow("top view, width 1") << false << 1 << 1;
    // A width of 500 read from a file is drawn 10 pixels thick.
    QTest::newRow("width from a foreign file") << true << 500 << 10;
}

void TstLineDoc::drawsColourAndWidth()
{
    QFETCH(bool, side);
    QFETCH(int, width);
    QFETCH(int, drawnWidth);
    MapWidget canvas;
    prepareCanvas(canvas, side);
    LineDoc doc;
    // Added at away 10, 0 and 5, level at 6 m (side) or 2 m (top), then up to 12 m.
    setVertices(doc, {{10, 2, 6}, {0, 2, 6}, {5, 2, 6}, {12, 4, 8}});
    doc.setColor(Qt::red);
    doc.setWidth(width);
    // The connection supplies the drawing for saveReportImage below, choosing the side or the top
    // view.
    connect(&canvas, &MapWidget::onDraw, &doc, [&](QPainter *p, MapWidget *m) {
        if (side)
            doc.drawProfile(p, m);
        else
            doc.drawBase(p, m);
    });
    const QString file = m_dir->filePath("line.png");
    QVERIFY(canvas.saveReportImage(file, 1));
    const QImage img(file);
    const QColor red(Qt::red), white(Qt::white);
    const QPoint start = pixelOf(canvas, 0, side ? 6 : 2);
    const QPoint level = pixelOf(canvas, 10, side ? 6 : 2);
    const QPoint end = pixelOf(canvas, 12, side ? 8 : 4);
    // At 20 pixels per metre, away 0 is pixel 20 and away 10 is 20 + 10 × 20 = 220, on the same
    // row.
    QCOMPARE(start, side ? QPoint(20, 120) : QPoint(20, 140));
    QCOMPARE(level, QPoint(220, start.y()));
    // The line runs 0, 5, 10, 12: level up to 10 m, then up in a straight piece.
    for (int x : {30, 100, 210}) {
        // Columns 30, 100 and 210 lie on the level part; within 12 pixels above and below the row,
        // red pixels give the thickness and every other pixel must be white.
        int thickness = 0;
        for (int dy = -12; dy <= 12; ++dy) {
            const QColor c = img.pixelColor(x, start.y() + dy);
            if (c == red)
                ++thickness;
            else
                QCOMPARE(c, white);
        }
        QCOMPARE(thickness, drawnWidth);
    }
    // Halfway between away 10 and 12 lies on the rising piece.
    QCOMPARE(img.pixelColor((level + end) / 2), red);
    QCOMPARE(img.pixelColor(start.x() - 10, start.y()), white);    // nothing before the first vertex
    // Nothing is drawn past the last vertex at away 12.
    QCOMPARE(img.pixelColor(end.x() + 12, end.y()), white);
}

void TstLineDoc::selectionMarks()
{
    MapWidget canvas;
    prepareCanvas(canvas, true);
    LineDoc doc;
    setVertices(doc, {{0, 2, 6}, {10, 2, 6}});
    doc.selectNext();    // the first
    // The line is red, so brown and black pixels can only come from the selection marks.
    doc.setColor(Qt::red);
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        canvas.useMapXForm(&p);
        doc.drawProfileSelection(&p, &canvas);
        QCOMPARE(p.pen().color(), QColor(Qt::black));    // the painter's own pen is back
        QCOMPARE(p.brush().style(), Qt::NoBrush);
        // drawProfileSelection must also leave the map transform on the painter.
        QCOMPARE(p.worldTransform(), canvas.transform().mapToScreenMatrix());
    }
    const QPoint first = pixelOf(canvas, 0, 6), second = pixelOf(canvas, 10, 6);
    const QColor brown(128, 64, 0), black(Qt::black), white(Qt::white);
    // The current vertex: a filled square without outline; the other: an outline only.
    for (const QPoint d : {QPoint(-4, -4), QPoint(3, 3), QPoint(0, 0), QPoint(-4, 3)})
        QCOMPARE(img.pixelColor(first + d), brown);
    // The filled square covers offsets -4 to 3 around the current vertex; 6 pixels to the left is
    // already white.
    QCOMPARE(img.pixelColor(first + QPoint(-6, 0)), white);
    // The other vertex has a black outline 4 pixels out, a white centre and nothing 7 pixels
    // above.
    QCOMPARE(img.pixelColor(second + QPoint(-4, 0)), black);
    QCOMPARE(img.pixelColor(second + QPoint(0, 4)), black);
    QCOMPARE(img.pixelColor(second), white);
    QCOMPARE(img.pixelColor(second + QPoint(0, -7)), white);
}

void TstLineDoc::hiddenLayerDrawsNothing()
{
    MapWidget canvas;
    prepareCanvas(canvas, true);
    LineDoc doc;
    setVertices(doc, {{0, 2, 6}, {10, 2, 6}});
    // A wide pen would make any stray drawing easy to see, and the hidden layer must still leave
    // no ink.
    doc.setWidth(6);
    doc.setHidden(true);
    QCOMPARE(VakTest::reportInk(doc, canvas, m_dir->filePath("hidden.png"), true), 0);
}

QTEST_MAIN(TstLineDoc)
#include "tst_linedoc.moc"
