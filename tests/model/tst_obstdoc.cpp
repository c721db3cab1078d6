// The obstacle layer document: its record, its points kept at depths below the
// ground, exports, report, DXF circles and drawing.
#include "mapwidget.h"
#include "obstdoc.h"
#include "vakobstedit.h"
#include "vakpreferences.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

using VakTest::hex;

namespace {

using Ground = std::function<double(double)>;

// Answers the layer's ground questions, as the toolbox does from the survey.
void answerGround(ObstDoc &doc, Ground ground)
{
    // Each call adds one more connection, and Qt runs slots in the order they were connected, so
    // when a test calls this twice the later lambda writes the elevation last and its answer wins.
    // The doc is both sender and context, so the call is direct and the lambda writes straight
    // into the caller's elevation variable.
    QObject::connect(&doc, &ObstDoc::getElevation, &doc,
                     [ground](double away, double &elevation) { elevation = ground(away); });
}

// Reads a whole record from memory. The stream gets the same VakStream::prepare setup that
// recordVersions uses when it writes a version by hand, and the result is whatever load reports.
bool loadBytes(ObstDoc &doc, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    return doc.load(s);
}

// An "Obst" record of version 3.0 with the given points (away, lateral,
// elevation, depth).
QByteArray recordOf(const QList<QList<double>> &pts, const QString &title = QStringLiteral("Obst."),
                    qint32 diameter = 100, qint32 zone = 1000, quint32 colour = 0xFFCD6600)
{
    // QDataStream stores a QString as a 32-bit byte count followed by UTF-16 text, so the tag
    // takes 12 bytes and the version double sits at offset 12. With the default five-character
    // title the colour word starts at 46; with a three-character title such as "New" the point
    // count does. Each point then takes 32 bytes.
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("Obst") << 3.0 << title << qint32(0) << diameter << zone << colour
          << qint32(pts.size());
        for (const auto &p : pts)
            s << p[0] << p[1] << p[2] << p[3];
    });
}

void addPoints(ObstDoc &doc, const QList<QList<double>> &pts)
{
    // The record replaces everything the layer holds, so the layer's own title, sizes and colour
    // are written back and only the points change. An unset colour goes in as opaque black and the
    // flag as 0 (visible), so callers hide the layer only after this. A failed QVERIFY here only
    // returns from this helper.
    const quint32 colour = doc.getColor().isValid() ? doc.getColor().rgb() : 0xFF000000u;
    QVERIFY(loadBytes(doc, recordOf(pts, doc.getTitle(), doc.getDiameter(), doc.getZone(), colour)));
}

// away, lateral, elevation, depth of a point
QList<double> coords(const ObstDoc &doc, int i)
{
    // Four getters each fill one reference argument. The result is in record order, matching
    // recordOf's point rows, so the two can be compared directly.
    double a = 0, l = 0, e = 0, d = 0;
    doc.point(i).getAway(a);
    doc.point(i).getLateral(l);
    doc.point(i).getElevation(e);
    doc.point(i).getDepth(d);
    return {a, l, e, d};
}

void compareCoords(const QList<double> &got, const QList<double> &want)
{
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i) {
        // An absolute tolerance of 1e-9 per coordinate absorbs the rounding of ground arithmetic
        // such as 100 + a / 10. QFAIL only leaves this helper, so the calling test keeps running
        // after a mismatch but is still marked failed.
        if (std::fabs(got[i] - want[i]) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("coordinate %1: %2, expected %3").arg(i).arg(got[i]).arg(want[i])));
    }
}

// The point dialog's starting values (away, lateral, depth), then the values
// typed into it; accepted or cancelled.
struct DialogAnswer {
    // These are the values the dialog opened with, in whole millimetres, so 1.5 m shows as 1500.
    QList<int> shown;
    // These are the millimetres to type in. They are used only when there are exactly three;
    // otherwise the dialog is closed with its starting values.
    QList<int> typed;
    bool accept = true;
};

void answerPointDialog(DialogAnswer *answer)
{
    // The callback gets the modal dialog the layer opens. It reads the starting values before
    // typing over them, then accepts or rejects, and the layer's add or edit call reports that as
    // true or false.
    VakTest::onNextModal([answer](QWidget *w) {
        auto *dlg = qobject_cast<VakObstEdit *>(w);
        QVERIFY(dlg);
        QVERIFY(dlg->isModal());
        answer->shown = {dlg->getAway(), dlg->getLateral(), dlg->getDepth()};
        if (answer->typed.size() == 3) {
            dlg->setAway(answer->typed[0]);
            dlg->setLateral(answer->typed[1]);
            dlg->setDepth(answer->typed[2]);
        }
        answer->accept ? dlg->accept() : dlg->reject();
    });
}

// A missing or unreadable file yields an empty array, so a file that was never written fails the
// comparison against the expected bytes instead of stopping here.
QByteArray contents(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// QtTest runs the slots in declaration order. Each _data slot supplies the rows for the slot after
// it, and init and cleanup wrap every row.
class TstObstDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaults();
    void recordBytes();
    void recordRoundTrip();
    void recordVersions_data();
    void recordVersions();
    void refusedRecordLeavesLayer_data();
    void refusedRecordLeavesLayer();
    void storedSizesRead_data();
    void storedSizesRead();
    void negativeSizesDrawAsNothing_data();
    void negativeSizesDrawAsNothing();
    void loadReplacesPoints();
    void loadAnnouncesFieldsAndKeepsStoredElevations();

    void addedObstacleFollowsTheSurvey();
    void addCancelledAddsNothing();
    void pointDialogs_data();
    void pointDialogs();
    void layerEditsKeepCurrentAndAnnounce();
    void movesKeepDepthBelowTheGround();
    void movesRefuseNonNumbers();
    void hiddenLayer();
    void lowestPoint();
    void selectDeleteAndWrap();
    void mirror();
    void extents();

    void dxfEntities_data();
    void dxfEntities();
    void dxfReadByARealReader();
    void pointFiles();
    void report();

    void drawsCirclesInBothViews_data();
    void drawsCirclesInBothViews();
    void hiddenLayerDrawsNothing();
    void farPointsDrawNothing_data();
    void farPointsDrawNothing();
    void groundUpdateKeepsTheSavedOrder();

private:
    // This is the working folder for pictures, DXF files and exports. It is made anew in init and
    // released in cleanup, so each row gets its own.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstObstDoc::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstObstDoc::cleanup()
{
    m_dir.reset();
}

void TstObstDoc::defaults()
{
    // A fresh layer has no colour set, no points, and can be reversed. With no point current,
    // currentPosition leaves its arguments as they were, which the 7s detect.
    ObstDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("Obst."));
    QVERIFY(!doc.isHidden());
    QCOMPARE(doc.getDiameter(), 100);
    QCOMPARE(doc.getZone(), 1000);
    QVERIFY(!doc.getColor().isValid());
    QCOMPARE(doc.count(), 0);
    QVERIFY(doc.isReversible());
    double a = 7, l = 7, e = 7;
    doc.currentPosition(a, l, e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({7, 7, 7}));
}

void TstObstDoc::recordBytes()
{
    // Hand-made: tag "Obst", version 3.0, title "W", visible, diameter 101 mm,
    // zone 1000 mm, the communications colour, two points.
    const QByteArray bytes = hex("00000008 004f 0062 0073 0074"
                                 "4008000000000000"
                                 "00000002 0057"
                                 "00000000"
                                 "00000065"
                                 "000003e8"
                                 "ffcd6600"
                                 "00000002"
                                 "3ff0000000000000 4000000000000000 c000000000000000 3ff8000000000000"
                                 "4024000000000000 bff0000000000000 c004000000000000 4004000000000000");
    ObstDoc doc;
    QVERIFY(loadBytes(doc, bytes));
    QCOMPARE(doc.getTitle(), QStringLiteral("W"));
    QCOMPARE(doc.getDiameter(), 101);
    QCOMPARE(doc.getZone(), 1000);
    QCOMPARE(doc.getColor(), QColor(205, 102, 0));
    QCOMPARE(doc.count(), 2);
    // The stored elevation is kept as read, even though the depth is stored beside it.
    compareCoords(coords(doc, 0), {1, 2, -2, 1.5});
    compareCoords(coords(doc, 1), {10, -1, -2.5, 2.5});
    // Loading the hand-made bytes and saving them again must give identical hex, so every field,
    // including the point order, is written exactly as read.
    QCOMPARE(VakTest::toHex(VakTest::streamBytes([&](QDataStream &s) { doc.save(s); })), VakTest::toHex(bytes));

    // The colour word is 0xFF then red, green, blue, whatever the colour's alpha.
    ObstDoc gas;
    // The alpha of 12 shows that alpha is dropped on save.
    gas.setColor(QColor(238, 201, 0, 12));
    const QByteArray g = VakTest::streamBytes([&](QDataStream &s) { gas.save(s); });
    // The offset adds up the saved head of a default layer: tag 4 + 8, version 8, title "Obst." 4
    // + 10, then the flag, diameter and zone at 4 each. That puts the colour word at 46.
    QCOMPARE(g.mid(4 + 8 + 8 + 4 + 10 + 4 + 4 + 4, 4), hex("ffeec900"));
    // With no points, the record ends with the colour word followed by a zero count.
    QVERIFY(g.endsWith(hex("ffeec900 00000000")));
}

void TstObstDoc::recordRoundTrip()
{
    ObstDoc doc;
    doc.setTitle("Gas main");
    doc.setDiameter(250);
    doc.setZone(1500);
    doc.setColor(QColor(0, 139, 69));
    // The points are given out of order; the layer sorts them, so index 0 becomes the point at
    // away 0.
    addPoints(doc, {{5, 1, 97, 3}, {0, 0.5, 98.25, 1.75}, {5, -1, 97, 3}});
    doc.setHidden(true);
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    ObstDoc back;
    QVERIFY(loadBytes(back, bytes));
    QCOMPARE(back.getTitle(), QStringLiteral("Gas main"));
    QVERIFY(back.isHidden());
    QCOMPARE(back.getDiameter(), 250);
    QCOMPARE(back.getZone(), 1500);
    QCOMPARE(back.getColor(), QColor(0, 139, 69));
    QCOMPARE(back.count(), 3);
    for (int i = 0; i < 3; ++i)
        compareCoords(coords(back, i), coords(doc, i));
    // Sorted by away, then elevation, then lateral.
    compareCoords(coords(back, 0), {0, 0.5, 98.25, 1.75});
    compareCoords(coords(back, 1), {5, -1, 97, 3});
    // Saving the read-back layer must reproduce the bytes, so load and save agree on the sorted
    // order and on the hidden flag.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { back.save(s); }), bytes);
}

void TstObstDoc::recordVersions_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("read");
    QTest::newRow("3.0") << 3.0 << true;
    QTest::newRow("2.0 reads like 3.0") << 2.0 << true;
    QTest::newRow("1.0 reads like 3.0") << 1.0 << true;
    QTest::newRow("3.5 refused") << 3.5 << false;
    // Only versions up to exactly 3.0 are read. Even the next representable double above 3.0 is
    // refused, and so is NaN.
    QTest::newRow("just above 3.0 refused") << std::nextafter(3.0, 4.0) << false;
    QTest::newRow("NaN refused") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TstObstDoc::recordVersions()
{
    QFETCH(double, version);
    QFETCH(bool, read);
    QByteArray bytes = recordOf({{1, 2, 3, 4}}, "V", 150, 600, 0xFF123456);
    QByteArray v;
    QDataStream vs(&v, QIODevice::WriteOnly);
    VakStream::prepare(vs);
    vs << version;
    // This overwrites the 8 version bytes at offset 12, right after the 12-byte tag, with the
    // row's version written through an identically prepared stream.
    bytes.replace(12, 8, v);
    ObstDoc doc;
    QCOMPARE(loadBytes(doc, bytes), read);
    if (read) {
        QCOMPARE(doc.getTitle(), QStringLiteral("V"));
        QCOMPARE(doc.getDiameter(), 150);
        QCOMPARE(doc.getZone(), 600);
        QCOMPARE(doc.getColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(doc.count(), 1);
        compareCoords(coords(doc, 0), {1, 2, 3, 4});
    } else {
        // A refused record leaves a fresh layer at its defaults: the default title and no points.
        QCOMPARE(doc.getTitle(), QStringLiteral("Obst."));
        QCOMPARE(doc.count(), 0);
    }
}

void TstObstDoc::refusedRecordLeavesLayer_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // This is the base for the cut and patched rows. Its three-character title puts the point
    // count at offset 46, and the head reaches offset 30 exactly at the end of the title.
    const QByteArray whole = recordOf({{1, 2, 3, 4}, {5, 6, 7, 8}}, "New", 300, 2000);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("foreign tag") << VakTest::streamBytes([](QDataStream &s) { s << QStringLiteral("OBST") << 3.0; });
    QTest::newRow("topography record") << VakTest::streamBytes([](QDataStream &s) { s << QStringLiteral("TOPO") << 3.02; });
    QTest::newRow("newer version") << recordOf({}).replace(12, 8, hex("400c000000000000"));
    QTest::newRow("empty stream") << QByteArray();
    // The cut stops right after the title, before the flag word.
    QTest::newRow("breaks off in the head") << whole.left(30);
    // The cut lands nine bytes into the last 32-byte point.
    QTest::newRow("breaks off in the points") << whole.left(whole.size() - 9);
    // The count becomes the largest qint32 while only two points follow.
    QTest::newRow("count beyond the bytes") << QByteArray(whole).replace(46, 4, hex("7fffffff"));
    // A count with all bits set reads as -1.
    QTest::newRow("negative count") << QByteArray(whole).replace(46, 4, hex("ffffffff"));
    QTest::newRow("NaN away") << recordOf({{1, 2, 3, 4}, {nan, 6, 7, 8}});
    QTest::newRow("infinite depth") << recordOf({{1, 2, 3, inf}});
    QTest::newRow("infinite elevation") << recordOf({{1, 2, -inf, 4}});
    // Sizes beyond 5 km either way.
    QTest::newRow("diameter past the limit") << recordOf({{1, 2, 3, 4}}, "New", 5000001, 1000);
    QTest::newRow("zone past the limit") << recordOf({{1, 2, 3, 4}}, "New", 100, 5000001);
    QTest::newRow("zone below the negative limit") << recordOf({{1, 2, 3, 4}}, "New", 100, -5000001);
    // INT_MIN lies far below the -5 km limit and is refused like the other out-of-range sizes.
    QTest::newRow("most negative diameter") << recordOf({{1, 2, 3, 4}}, "New", INT_MIN, 1000);
}

void TstObstDoc::storedSizesRead_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("zone");
    QTest::newRow("nothing") << 0 << 0;
    // 5000000 mm, exactly 5 km, is still read; the rows refused above are one millimetre beyond
    // it.
    QTest::newRow("the dialog's largest") << 5000000 << 5000000;
    // Files from elsewhere hold negative sizes: the job must still open.
    QTest::newRow("negative diameter") << -100 << 1000;
    QTest::newRow("negative zone") << 100 << -1;
    QTest::newRow("both at the negative limit") << -5000000 << -5000000;
}

void TstObstDoc::storedSizesRead()
{
    // Every size within 5 km either way is read as stored and written
    // back byte for byte.
    QFETCH(int, diameter);
    QFETCH(int, zone);
    ObstDoc doc;
    const QByteArray bytes = recordOf({{1, 2, 3, 4}}, "Sizes", diameter, zone);
    QVERIFY(loadBytes(doc, bytes));
    QCOMPARE(doc.getDiameter(), diameter);
    QCOMPARE(doc.getZone(), zone);
    QCOMPARE(doc.count(), 1);
    // Comparing the hex makes a mismatch print readably.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { doc.save(s); }).toHex(), bytes.toHex());
}

void TstObstDoc::negativeSizesDrawAsNothing_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("drawnDiameter");
    QTest::addColumn<int>("drawnZone");
    QTest::addColumn<QString>("dxfRadius");
    for (bool side : {false, true}) {
        const char *view = side ? "side" : "top";
        // Each row pairs a stored size pair with the pair it must look like, a negative size
        // becoming 0. The DXF radius is the zone plus half the diameter in metres: 400 and -800
        // give 0.2 + 0, and -400 and 800 give 0 + 0.8.
        QTest::addRow("%s: negative zone", view) << side << 400 << -800 << 400 << 0 << "0.200000";
        QTest::addRow("%s: negative diameter", view) << side << -400 << 800 << 0 << 800 << "0.800000";
        QTest::addRow("%s: both negative", view) << side << -400 << -800 << 0 << 0 << "0.000000";
    }
}

void TstObstDoc::negativeSizesDrawAsNothing()
{
    // A size below nothing read from a file is drawn and exported as no size
    // at all, never as a circle turned inside out.
    QFETCH(bool, side);
    QFETCH(int, diameter);
    QFETCH(int, zone);
    QFETCH(int, drawnDiameter);
    QFETCH(int, drawnZone);
    QFETCH(QString, dxfRadius);
    // Each call draws two points 5 m apart with the given sizes on an identical canvas, so two
    // pictures can be compared pixel for pixel. A refused record yields a null image.
    auto picture = [&](int d, int z, const QString &name) {
        MapWidget canvas;
        canvas.resize(400, 300);
        canvas.setModelOrigin(0, 0);
        canvas.setModelScale(1000, side ? -1000 : 1000);
        canvas.setMapScale(0.05);
        canvas.setMapOrigin(-1000, -3000);
        canvas.setGridShown(false);
        ObstDoc doc;
        doc.setColor(QColor(238, 201, 0));
        if (!loadBytes(doc, recordOf({{0, 0, 0, 1}, {5, 0, 0, 1}}, "Odd", d, z)))
            return QImage();
        return VakTest::viewPicture(doc, canvas, side, m_dir->filePath(name));
    };
    const QImage odd = picture(diameter, zone, "odd.png");
    const QImage plain = picture(drawnDiameter, drawnZone, "plain.png");
    QVERIFY(!odd.isNull());
    // QImage equality compares every pixel, so the negative sizes must draw exactly what the
    // replacement sizes draw.
    QVERIFY(odd == plain);

    ObstDoc doc;
    QVERIFY(loadBytes(doc, recordOf({{1.5, 2, -3.25, 1}}, "Odd", diameter, zone)));
    QString out;
    {
        QTextStream s(&out);
        s.setRealNumberNotation(QTextStream::FixedNotation);
        s.setRealNumberPrecision(6);
        // Layer code 7 is one of the known codes (GAS in dxfEntities); only the closing radius
        // group is checked here.
        doc.saveDXF(s, 7);
    }
    // Group code 40 carries the circle's radius, and it is the last group written for the point.
    QVERIFY2(out.endsWith(QStringLiteral(" 40 \n") + dxfRadius + QLatin1Char('\n')), qPrintable(out));
}

void TstObstDoc::refusedRecordLeavesLayer()
{
    QFETCH(QByteArray, bytes);
    ObstDoc doc;
    doc.setTitle("Kept");
    doc.setDiameter(120);
    doc.setZone(800);
    doc.setColor(QColor(1, 2, 3));
    addPoints(doc, {{0, 0, -1, 1}, {3, 0, -2, 2}});
    doc.selectNext();    // the first point is current
    QSignalSpy titles(&doc, &ObstDoc::titleChanged);
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    // Every refused row must leave the title, sizes, colour, points and current point as they
    // were, and emit neither titleChanged nor dataChanged.
    QVERIFY(!loadBytes(doc, bytes));
    QCOMPARE(doc.getTitle(), QStringLiteral("Kept"));
    QCOMPARE(doc.getDiameter(), 120);
    QCOMPARE(doc.getZone(), 800);
    QCOMPARE(doc.getColor(), QColor(1, 2, 3));
    QCOMPARE(doc.count(), 2);
    QCOMPARE(doc.currentIndex(), 0);
    compareCoords(coords(doc, 1), {3, 0, -2, 2});
    QCOMPARE(titles.count(), 0);
    QCOMPARE(data.count(), 0);
}

void TstObstDoc::loadReplacesPoints()
{
    // The layer holds what the record holds: its points are dropped first.
    ObstDoc doc;
    addPoints(doc, {{0, 0, -1, 1}, {3, 0, -2, 2}, {9, 1, -3, 3}});
    QCOMPARE(doc.count(), 3);
    // A successful load drops the three earlier points rather than merging them with the new one.
    QVERIFY(loadBytes(doc, recordOf({{4, 0.5, 1, 2}}, "Gas", 200, 500)));
    QCOMPARE(doc.count(), 1);
    compareCoords(coords(doc, 0), {4, 0.5, 1, 2});
    // Saved again, it writes the record it read.
    QCOMPARE(VakTest::toHex(VakTest::streamBytes([&](QDataStream &s) { doc.save(s); })),
             VakTest::toHex(recordOf({{4, 0.5, 1, 2}}, "Gas", 200, 500)));
}

void TstObstDoc::loadAnnouncesFieldsAndKeepsStoredElevations()
{
    ObstDoc doc;
    int asked = 0;
    // The counter shows whether loading asks for the ground.
    answerGround(doc, [&](double) { ++asked; return 50.0; });
    QSignalSpy titles(&doc, &ObstDoc::titleChanged);
    QSignalSpy visibility(&doc, &ObstDoc::visibilityChanged);
    QSignalSpy diameters(&doc, &ObstDoc::diameterChanged);
    QSignalSpy zones(&doc, &ObstDoc::zoneChanged);
    // The top byte of the colour word is ignored.
    QVERIFY(loadBytes(doc, recordOf({{4, 0, 1, 2}, {1, 0, 3, 4}}, "Sewer", 100, 1000, 0x00008b45)));
    QCOMPARE(titles.count(), 1);
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(diameters.count(), 1);
    QCOMPARE(zones.count(), 1);
    QCOMPARE(doc.getColor(), QColor(0, 139, 69));
    // Loading asks nothing, because elevations come from the record. The points are sorted by
    // away, so {1, 0, 3, 4} moves to index 0.
    QCOMPARE(asked, 0);
    compareCoords(coords(doc, 0), {1, 0, 3, 4});
    QCOMPARE(doc.currentIndex(), 1);    // the last point of the list
    // The loaded points ask the layer for the ground from now on.
    doc.updateObst();
    // With ground 50, each elevation becomes the ground minus the stored depth: 50 - 4 = 46 and 50
    // - 2 = 48. That is one question per point.
    compareCoords(coords(doc, 0), {1, 0, 46, 4});
    compareCoords(coords(doc, 1), {4, 0, 48, 2});
    QCOMPARE(asked, 2);
}

void TstObstDoc::addedObstacleFollowsTheSurvey()
{
    // No survey yet: the ground counts as 0.
    ObstDoc doc;
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    DialogAnswer answer;
    answerPointDialog(&answer);
    QVERIFY(doc.addItemAt(2.0, 0.5, -1.5));
    // With no ground answered the ground counts as 0, so the clicked elevation -1.5 shows as a
    // depth of 1500 mm, next to away 2000 and lateral 500.
    QCOMPARE(answer.shown, QList<int>({2000, 500, 1500}));
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(data.count(), 1);
    compareCoords(coords(doc, 0), {2, 0.5, -1.5, 1.5});

    // A survey point at elevation 100 arrives: the depth stays, the elevation follows.
    double ground = 100.0;
    answerGround(doc, [&](double) { return ground; });
    doc.updateObst();
    // The elevation is recomputed as 100 - 1.5 = 98.5 while the depth stays, and the update counts
    // as one more dataChanged.
    compareCoords(coords(doc, 0), {2, 0.5, 98.5, 1.5});
    QCOMPARE(data.count(), 2);

    // The dialog's values win: the elevation follows from the ground at the typed away.
    answerGround(doc, [](double a) { return a >= 10 ? 200.0 : 0.0; });
    // The typed 12000, -250 and 3000 mm become away 12, lateral -0.25 and depth 3.
    answer = {{}, {12000, -250, 3000}, true};
    answerPointDialog(&answer);
    QVERIFY(doc.addItem());
    // addItem without a place opens the dialog at zeros.
    QCOMPARE(answer.shown, QList<int>({0, 0, 0}));
    QCOMPARE(doc.currentIndex(), 1);
    // The ground at away 12 is 200, so the elevation is 200 - 3 = 197. The new point sorts after
    // away 2 and becomes current.
    compareCoords(coords(doc, 1), {12, -0.25, 197, 3});
}

void TstObstDoc::addCancelledAddsNothing()
{
    ObstDoc doc;
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    DialogAnswer answer{{}, {5000, 5000, 5000}, false};
    answerPointDialog(&answer);
    // Rejecting the dialog makes addItemAt return false and leaves both the points and the signals
    // untouched.
    QVERIFY(!doc.addItemAt(1, 1, 1));
    QCOMPARE(doc.count(), 0);
    QCOMPARE(data.count(), 0);
    // A clicked place that is no number opens nothing and adds nothing.
    QVERIFY(!doc.addItemAt(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    // The click that is not a number is refused, so the count stays at 0.
    QCOMPARE(doc.count(), 0);
}

void TstObstDoc::pointDialogs_data()
{
    // Ground: 100 + away / 10. The point: away 10.0004, lateral -2.25,
    // depth 1.2345 (elevation 99.7655).
    QTest::addColumn<QString>("edit");
    // Each row gives which edit call to make, its place arguments, and the starting values the
    // dialog must show in millimetres.
    QTest::addColumn<QList<double>>("args");
    QTest::addColumn<QList<int>>("shown");
    // The item edit shows the point as stored, rounded to whole millimetres: 10.0004 m shows as
    // 10000 and 1.2345 m as 1235.
    QTest::newRow("item") << "item" << QList<double>{} << QList<int>{10000, -2250, 1235};
    // The base edit opens at the given away and lateral, with 12.3455 and 1.9995 shown as 12346
    // and 2000, while keeping the point's depth.
    QTest::newRow("base") << "base" << QList<double>{12.3455, 1.9995} << QList<int>{12346, 2000, 1235};
    // Tiny negative places show as -2 and -1 mm, and the depth is still the point's own.
    QTest::newRow("base negative half") << "base" << QList<double>{-0.0025, -0.0015} << QList<int>{-2, -1, 1235};
    // The profile edit takes away and elevation. The ground at away 20 is 102, so elevation 95.5
    // shows as a depth of 102 - 95.5 = 6.5 m, or 6500, while the lateral stays -2250.
    QTest::newRow("profile") << "profile" << QList<double>{20, 95.5} << QList<int>{20000, -2250, 6500};
}

void TstObstDoc::pointDialogs()
{
    QFETCH(QString, edit);
    QFETCH(QList<double>, args);
    QFETCH(QList<int>, shown);
    // Each row runs once cancelled and once accepted, each time on a new layer.
    for (const bool accept : {false, true}) {
        ObstDoc doc;
        answerGround(doc, [](double a) { return 100.0 + a / 10.0; });
        addPoints(doc, {{10.0004, -2.25, 99.7655, 1.2345}});
        // point() hands out a const reference, so the cast is needed to reach the point's own edit
        // methods.
        ObstData &p = const_cast<ObstData &>(doc.point(0));
        DialogAnswer answer{{}, {30000, 1000, 2000}, accept};
        answerPointDialog(&answer);
        bool ok = false;
        if (edit == "item")
            ok = p.editItem();
        else if (edit == "base")
            ok = p.editBase(args[0], args[1]);
        else
            ok = p.editProfile(args[0], args[1]);
        // The edit returns true exactly when the dialog is accepted.
        QCOMPARE(ok, accept);
        QCOMPARE(answer.shown, shown);
        // When accepted, the typed 30000, 1000 and 2000 give away 30, lateral 1 and depth 2; the
        // ground at 30 is 103, so the elevation is 101. When cancelled, the point is untouched.
        if (accept)
            compareCoords(coords(doc, 0), {30, 1, 103 - 2, 2});
        else
            compareCoords(coords(doc, 0), {10.0004, -2.25, 99.7655, 1.2345});
    }
}

void TstObstDoc::layerEditsKeepCurrentAndAnnounce()
{
    ObstDoc doc;
    addPoints(doc, {{0, 0, -1, 1}, {5, 0, -1, 1}, {10, 0, -1, 1}});
    doc.selectNext();    // away 0
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    // Edited past both neighbours, the point stays current.
    DialogAnswer answer{{}, {20000, 0, 2000}, true};
    answerPointDialog(&answer);
    QVERIFY(doc.editItem());
    // Typed away 20 carries the point past away 5 and 10, so after re-sorting it sits at index 2
    // and is still current.
    QCOMPARE(doc.currentIndex(), 2);
    compareCoords(coords(doc, 2), {20, 0, -2, 2});
    QCOMPARE(data.count(), 1);
    answer = {{}, {}, true};
    answerPointDialog(&answer);
    QVERIFY(doc.editBase(1.0, 2.0));
    // editBase works on the current point: it opens at the given place with that point's 2 m
    // depth. Accepting moves the point to away 1, which is index 0.
    QCOMPARE(answer.shown, QList<int>({1000, 2000, 2000}));
    QCOMPARE(doc.currentIndex(), 0);
    answer = {{}, {}, false};
    answerPointDialog(&answer);
    QVERIFY(!doc.editProfile(7.0, -3.0));
    // editProfile(7, -3) opens with away 7, the kept lateral 2, and depth 0 - (-3) = 3 m from the
    // unanswered ground. Cancelling returns false and adds no dataChanged beyond the two from the
    // accepted edits.
    QCOMPARE(answer.shown, QList<int>({7000, 2000, 3000}));
    QCOMPARE(data.count(), 2);
}

void TstObstDoc::movesKeepDepthBelowTheGround()
{
    // Ground rises 1 m per metre of away.
    ObstDoc doc;
    answerGround(doc, [](double a) { return 100.0 + a; });
    addPoints(doc, {{0, 0, 98, 2}});
    doc.selectNext();
    QSignalSpy data(&doc, &ObstDoc::dataChanged);

    // Top view: the obstacle keeps its depth under the ground at the new away.
    QVERIFY(doc.moveBase(10, 3));
    // The ground at away 10 is 110, so keeping depth 2 gives elevation 108.
    compareCoords(coords(doc, 0), {10, 3, 108, 2});
    QCOMPARE(data.count(), 1);

    // Side view: the depth follows from the ground at the new away.
    QVERIFY(doc.moveProfile(20, 95));
    // The ground at away 20 is 120, so elevation 95 gives depth 120 - 95 = 25. The lateral 3 from
    // the earlier move stays.
    compareCoords(coords(doc, 0), {20, 3, 95, 25});
    QCOMPARE(data.count(), 2);

    // Over level ground 100 at away 20, (20, 95) is 5 m down.
    ObstDoc level;
    answerGround(level, [](double) { return 100.0; });
    addPoints(level, {{3, 0, 99, 1}});
    level.selectNext();
    QVERIFY(level.moveProfile(20, 95));
    compareCoords(coords(level, 0), {20, 0, 95, 5});
}

void TstObstDoc::movesRefuseNonNumbers()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ObstDoc empty;
    QVERIFY(!empty.moveBase(2, 2));    // no current point
    QVERIFY(!empty.moveProfile(2, 2));
    ObstDoc doc;
    addPoints(doc, {{1, 1, -1, 1}});
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    // Any NaN or infinite coordinate is refused, with no change and no dataChanged.
    QVERIFY(!doc.moveBase(nan, 0));
    QVERIFY(!doc.moveBase(0, inf));
    QVERIFY(!doc.moveProfile(inf, 0));
    QVERIFY(!doc.moveProfile(0, nan));
    compareCoords(coords(doc, 0), {1, 1, -1, 1});
    QCOMPARE(data.count(), 0);
}

void TstObstDoc::hiddenLayer()
{
    ObstDoc doc;
    addPoints(doc, {{1, 1, -1, 1}});
    doc.selectNext();
    doc.setHidden(true);
    double a = 0, l = 0, e = 0;
    // A hidden layer offers no lowest point and refuses every place-driven select, move and edit.
    QVERIFY(!doc.getLowestPoint(a, l, e));
    QVERIFY(!doc.selectBase(1, 1));
    QVERIFY(!doc.selectProfile(1, -1));
    QVERIFY(!doc.moveBase(2, 2));
    QVERIFY(!doc.moveProfile(2, 2));
    QVERIFY(!doc.editBase(2, 2));
    QVERIFY(!doc.editProfile(2, 2));
    // The edit command does not ask about visibility.
    DialogAnswer answer{{}, {4000, 0, 500}, true};
    answerPointDialog(&answer);
    // With no ground answered, the typed depth of 500 mm gives an elevation of 0 - 0.5.
    QVERIFY(doc.editItem());
    compareCoords(coords(doc, 0), {4, 0, -0.5, 0.5});
}

void TstObstDoc::lowestPoint()
{
    ObstDoc doc;
    double a = 9, l = 9, e = 9;
    QVERIFY(!doc.getLowestPoint(a, l, e));
    addPoints(doc, {{0, 0, -1, 1}, {5, 2, -3, 3}, {7, 4, -3, 3}, {9, 0, -2, 2}});
    // Two points share the lowest elevation of -3; the one that comes first in sorted order, at
    // away 5, is returned.
    QVERIFY(doc.getLowestPoint(a, l, e));
    QCOMPARE(QList<double>({a, l, e}), QList<double>({5, 2, -3}));
}

void TstObstDoc::selectDeleteAndWrap()
{
    ObstDoc doc;
    QVERIFY(!doc.deleteItem());
    addPoints(doc, {{0, 0, -1, 1}, {5, 0, -1, 1}, {10, 0, -1, 1}});
    // (5.9, -0.9) is 0.9 m off point 1 on each axis and still selects it.
    QVERIFY(doc.selectBase(5.9, -0.9));
    QCOMPARE(doc.currentIndex(), 1);
    QVERIFY(!doc.selectBase(6.0, 0));    // exactly 1 m off is not near
    QVERIFY(doc.selectProfile(9.1, -0.1));
    QCOMPARE(doc.currentIndex(), 2);
    // selectNext from the last point returns false yet wraps round to index 0; selectPrev from
    // index 0 likewise wraps round to the last point.
    QVERIFY(!doc.selectNext());
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 2);
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    QVERIFY(doc.deleteItem());    // the last one: the new last becomes current
    QCOMPARE(doc.currentIndex(), 1);
    doc.selectNext();
    QVERIFY(doc.deleteItem());    // the first one: the following becomes current
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.currentIndex(), 0);
    compareCoords(coords(doc, 0), {5, 0, -1, 1});
    QCOMPARE(data.count(), 2);
    double a = 0, l = 0, e = 0;
    doc.currentPosition(a, l, e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({5, 0, -1}));
}

void TstObstDoc::mirror()
{
    ObstDoc doc;
    int asked = 0;
    answerGround(doc, [&](double) { ++asked; return 0.0; });
    addPoints(doc, {{40, 3, 7, 1.5}, {45, -1, 6, 2}});
    QSignalSpy data(&doc, &ObstDoc::dataChanged);
    // Mirroring about away 50 maps each away a to 100 - a and negates the lateral: 40 goes to 60
    // and 45 to 55, lateral 3 to -3 and -1 to 1. Elevations and depths are kept, and the list is
    // re-sorted.
    QVERIFY(doc.reverseLayer(50));
    QCOMPARE(doc.count(), 2);
    compareCoords(coords(doc, 0), {55, 1, 6, 2});
    compareCoords(coords(doc, 1), {60, -3, 7, 1.5});
    QCOMPARE(doc.currentIndex(), 0);
    // The mirror emits no dataChanged and asks nothing about the ground.
    QCOMPARE(data.count(), 0);
    QCOMPARE(asked, 0);
    // The mirrored points still ask the layer for the ground.
    doc.updateObst();
    QCOMPARE(asked, 2);
    // A mirror about a place that is no number is refused.
    const QList<double> first = coords(doc, 0);
    QVERIFY(!doc.reverseLayer(std::numeric_limits<double>::quiet_NaN()));
    compareCoords(coords(doc, 0), first);
}

void TstObstDoc::extents()
{
    ObstDoc doc;
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // An empty layer reports a fixed box, while the strict extent reports no box at all.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-10, -10, 10, 10, 10, -10}));
    QVERIFY(!doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    addPoints(doc, {{5, 0, 100, 1}});
    doc.setZone(9000);    // zone and diameter are not added
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Around the single point (5, 0, 100), the box spans 6 m either way in away and lateral and 4
    // m in elevation: -1 to 11, -6 to 6, and 96 to 104.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-1, -6, 104, 11, 6, 96}));
    QVERIFY(doc.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    // The strict extent is the points alone, which here is one point.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({5, 0, 100, 5, 0, 100}));
}

void TstObstDoc::dxfEntities_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("layer");
    QTest::newRow("communications") << 5 << "COMMO";
    QTest::newRow("electric") << 6 << "ELEC";
    QTest::newRow("gas") << 7 << "GAS";
    QTest::newRow("sewer") << 8 << "SEWER";
    QTest::newRow("water") << 9 << "WATER";
    // Codes outside 5 to 9 write layer "0".
    QTest::newRow("picture code") << 4 << "0";
    QTest::newRow("unknown code") << -7 << "0";
}

void TstObstDoc::dxfEntities()
{
    QFETCH(int, code);
    QFETCH(QString, layer);
    ObstDoc doc;
    doc.setDiameter(101);
    doc.setZone(1000);
    QString empty;
    {
        QTextStream s(&empty);
        doc.saveDXF(s, code);
    }
    // With no points there is no output at all.
    QCOMPARE(empty, QString());
    addPoints(doc, {{1.5, 2, -3.25, 1}, {4, -0.5, -2, 1}});
    doc.setHidden(true);    // not consulted
    QString out;
    {
        QTextStream s(&out);
        s.setRealNumberNotation(QTextStream::FixedNotation);
        s.setRealNumberPrecision(6);
        doc.saveDXF(s, code);
    }
    // For each point, group 10 is the away, 20 the elevation, 30 the lateral with its sign turned,
    // and 40 the radius: zone 1.0 m plus half the 0.101 m diameter gives 1.0505. The numbers
    // follow the stream's fixed notation with six decimals.
    const QString expected = QStringLiteral(" 0 \nCIRCLE\n 8 \n%1\n 10 \n1.500000\n 20 \n-3.250000\n 30 \n-2.000000\n 40 \n1.050500\n"
                                            " 0 \nCIRCLE\n 8 \n%1\n 10 \n4.000000\n 20 \n-2.000000\n 30 \n0.500000\n 40 \n1.050500\n")
                                 .arg(layer);
    QCOMPARE(out, expected);
}

void TstObstDoc::dxfReadByARealReader()
{
    // A missing Python or ezdxf fails the test rather than skipping it.
    if (!QFile::exists("/usr/bin/python3"))
        QFAIL("missing: /usr/bin/python3 (package python3-ezdxf brings it)");
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import ezdxf"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QFAIL("missing: ezdxf (package python3-ezdxf)");

    ObstDoc water, gas;
    water.setDiameter(200);
    water.setZone(500);
    addPoints(water, {{0, 1, -1.5, 1.5}, {12.5, -2.25, -2, 2}});
    gas.setDiameter(101);
    addPoints(gas, {{3, 0.25, -0.75, 0.75}});
    const QString file = m_dir->filePath("job.dxf");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QTextStream s(&f);
        s.setEncoding(QStringConverter::Latin1);
        s.setRealNumberNotation(QTextStream::FixedNotation);
        s.setRealNumberPrecision(6);
        // The file is minimal: a LAYER table naming the two layers used, then an ENTITIES section
        // that the layers' saveDXF output goes into.
        s << "999\nVAKMAR\n 0 \nSECTION\n 2 \nTABLES\n 0 \nTABLE\n 2 \nLAYER\n 70 \n16\n";
        for (const char *name : {"WATER", "GAS"})
            s << " 0 \nLAYER\n 2 \n" << name << "\n 70 \n0\n 62 \n5\n 6 \nCONTINUOUS\n";
        s << " 0 \nENDTAB\n 0 \nENDSEC\n 0 \nSECTION\n 2 \nENTITIES\n";
        water.saveDXF(s, 9);
        gas.saveDXF(s, 7);
        s << " 0 \nENDSEC\n 0 \nEOF\n";
    }
    QProcess py;
    py.start("/usr/bin/python3",
             {"-c",
              "import sys, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "for e in doc.modelspace():\n"
              "    c = e.dxf.center\n"
              "    print(e.dxftype(), e.dxf.layer, '%.4f %.4f %.4f %.4f' % (c.x, c.y, c.z, e.dxf.radius))\n",
              file});
    QVERIFY(py.waitForFinished(30000));
    QCOMPARE(py.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // ezdxf reports the centre's x, y and z from groups 10, 20 and 30. Water's (0, 1, -1.5) comes
    // out as 0, -1.5, -1 with radius 0.5 + 0.1 = 0.6.
    QCOMPARE(lines, QStringList({"CIRCLE WATER 0.0000 -1.5000 -1.0000 0.6000",
                                 "CIRCLE WATER 12.5000 -2.0000 2.2500 0.6000",
                                 "CIRCLE GAS 3.0000 -0.7500 -0.2500 1.0505"}));
}

void TstObstDoc::pointFiles()
{
    ObstDoc doc;
    doc.setTitle("Water main");
    // The exports use six significant digits, so 1234567 becomes 1.23457e+06 and -0.00001 becomes
    // -1e-05. The depth is not exported.
    addPoints(doc, {{1.2346, -0.5, 100, 2.5}, {1234567, 0.0001, -0.00001, 1}});
    struct Case {
        QString name;
        QByteArray expected;
    };
    // The same exportData call writes CSV or DXF depending on the name chosen in the dialog. The
    // DXF holds one POINT per point on layer 0, with the title in its 999 line.
    const QList<Case> cases = {
        {"points.csv", "\"Away_m\",\"Lateral_m\",\"Elev_m\"\n1.2346,-0.5,100\n1.23457e+06,0.0001,-1e-05\n"},
        {"drawing.dxf", "999\nVAKMAR: Water main\n0\nSECTION\n2\nENTITIES\n0\n"
                    "POINT\n8\n0\n10\n1.2346\n20\n-0.5\n30\n100\n0\n"
                    "POINT\n8\n0\n10\n1.23457e+06\n20\n0.0001\n30\n-1e-05\n0\n"
                    "ENDSEC\n0\nEOF\n"},
    };
    for (const Case &c : cases) {
        const QString name = m_dir->filePath(c.name);
        VakTest::onNextModal([name](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            dlg->selectFile(name);
            // The dialog's view of the folder fills in the background and may
            // take the name back out of the name box: type it there again.
            if (dlg->selectedFiles() != QStringList{name}) {
                if (auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    edit->setText(QFileInfo(name).fileName());
            }
            if (dlg->selectedFiles() != QStringList{name}) {
                static_cast<QDialog *>(dlg)->reject();    // nothing written: the comparison below fails
                return;
            }
            // Straight to the answer: no overwrite question can stand in the way.
            static_cast<QDialog *>(dlg)->done(QDialog::Accepted);
        });
        // exportData waits in the file dialog until the callback above closes it.
        doc.exportData();
        QCOMPARE(contents(name), c.expected);
    }
}

void TstObstDoc::report()
{
    ObstDoc doc;
    doc.setTitle("Gas & oil");
    doc.setDiameter(101);
    doc.setZone(1500);
    addPoints(doc, {{1.2345, -0.5, 98.7655, 1.2345}, {3, 0, 97, 3}});
    VakPreferences prefs;
    prefs.load();
    // The date and lengths are formatted through the saved preferences, so the expected text holds
    // whatever units those give.
    const QString date = prefs.formatDate(QDate::currentDate());
    // The title and the job name are HTML-escaped. Lengths go in as millimetres rounded from
    // metres, so 98.7655 becomes 98766 and 1.2345 becomes 1235.
    const QString html = doc.createReport("Job <1>");
    const QString expected =
        "<html>\n<body>\n<table width=100%><tr><td align=left>Gas &amp; oil</td>"
        "<td align=center>Job &lt;1&gt;</td><td align=right>" + date + "</td></tr></table>\n"
        "<br> \n<table width=100%>\n"
        "<tr><td align=center>Diameter = </td><td align=left>" + prefs.formatLength(101) + "</td></tr>\n"
        "<tr><td align=center>Minimum Clearance Zone = </td><td align=left>" + prefs.formatLength(1500) + "</td></tr>\n"
        "</table>\n<hr>\n"
        "<table width=100%><tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th><th>Depth</th></tr>\n"
        "<tr><td align=center>1</td><td align=center>" + prefs.formatLength(1235) + "</td><td align=center>"
        + prefs.formatLength(-500) + "</td><td align=center>" + prefs.formatLength(98766) + "</td><td align=center>"
        + prefs.formatLength(1235) + "</td></tr> \n"
        "<tr><td align=center>2</td><td align=center>" + prefs.formatLength(3000) + "</td><td align=center>"
        + prefs.formatLength(0) + "</td><td align=center>" + prefs.formatLength(97000) + "</td><td align=center>"
        + prefs.formatLength(3000) + "</td></tr> \n"
        "</table> <hr> \n</body>\n</html>";
    QCOMPARE(html, expected);
}

void TstObstDoc::drawsCirclesInBothViews_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("side view") << true;
    QTest::newRow("top view") << false;
}

void TstObstDoc::drawsCirclesInBothViews()
{
    QFETCH(bool, side);
    // 50 pixels to the metre.
    MapWidget canvas;
    canvas.resize(400, 300);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, side ? -1000 : 1000);
    // Model scale 1000 combined with map scale 0.05 gives the 50 pixels per metre.
    canvas.setMapScale(0.05);
    canvas.setMapOrigin(-1000, -3000);
    canvas.setGridShown(false);

    ObstDoc doc;
    const QColor gold(238, 201, 0), white(Qt::white), black(Qt::black);
    doc.setColor(gold);
    doc.setDiameter(400);    // inner radius 0.2 m: 10 pixels
    doc.setZone(800);        // outer radius 1.0 m: 50 pixels
    addPoints(doc, {{0, 0, 0, 1}, {5, 0, 0, 1}});
    doc.selectNext();    // the first point is current
    const QImage img = VakTest::viewPicture(doc, canvas, side, m_dir->filePath("obst.png"));
    QCOMPARE(img.size(), QSize(400, 300));

    auto pixelOf = [&](double away, double other) {
        int mx = 0, my = 0, x = 0, y = 0;
        canvas.modelToMap(away, other, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        return QPoint(x, y);
    };
    const QPoint first = pixelOf(0, 0), second = pixelOf(5, 0);
    // 5 m at 50 pixels per metre is 250 pixels along one row.
    QCOMPARE(second - first, QPoint(250, 0));

    // The black outline at 50 pixels from the centre, nothing beyond.
    auto blackBetween = [&](QPoint from, QPoint step, int n) {
        for (int i = 0; i < n; ++i) {
            if (img.pixelColor(from + i * step) == black)
                return true;
        }
        return false;
    };
    // The outline radius is 1.0 m, or 50 pixels, so a black pixel must appear 48 to 51 pixels out
    // in each direction checked.
    QVERIFY(blackBetween(second + QPoint(0, -48), QPoint(0, -1), 4));
    QVERIFY(blackBetween(second + QPoint(48, 0), QPoint(1, 0), 4));
    QVERIFY(blackBetween(second + QPoint(-48, 0), QPoint(-1, 0), 4));
    // Three pixels beyond the outline is background.
    QCOMPARE(img.pixelColor(second + QPoint(53, 0)), white);
    QCOMPARE(img.pixelColor(second + QPoint(0, 53)), white);
    // The dashed connecting line in the layer colour: dashes and gaps.
    int coloured = 0, blank = 0;
    // The sampled row runs between the circles, staying 60 pixels clear of each centre, so only
    // the connecting line is seen.
    for (int x = first.x() + 60; x < second.x() - 60; ++x) {
        const QColor c = img.pixelColor(x, first.y());
        coloured += c == gold;
        blank += c == white;
        QVERIFY(c == gold || c == white);
    }
    QVERIFY(coloured > 30);
    QVERIFY(blank > 15);
    // Three pixels below the line is background, so the line is thin.
    QCOMPARE(img.pixelColor(first.x() + 120, first.y() + 3), white);

    // Inside the ring: solid in the top view; in the side view a pattern of the
    // layer colour over the background outside the pipe and solid inside it.
    int ringGold = 0, ringWhite = 0;
    // This samples a 21 by 51 block lying between the 10-pixel pipe radius and the 50-pixel
    // outline.
    for (int dy = -25; dy <= 25; ++dy) {
        for (int dx = 20; dx <= 40; ++dx) {
            const QColor c = img.pixelColor(second + QPoint(dx, dy));
            ringGold += c == gold;
            ringWhite += c == white;
        }
    }
    const int area = 51 * 21;
    if (side) {
        // In the side view, between a quarter and a half of the block is in the layer colour, and
        // no pixel has any third colour.
        QVERIFY2(ringGold > area / 4 && ringGold < area / 2, qPrintable(QString::number(ringGold)));
        QCOMPARE(ringGold + ringWhite, area);
        for (const QPoint d : {QPoint(0, 0), QPoint(7, 0), QPoint(0, -7), QPoint(-5, 5)})
            QCOMPARE(img.pixelColor(second + d), gold);
        QVERIFY(blackBetween(second + QPoint(9, 0), QPoint(1, 0), 3));    // the pipe's outline
    } else {
        QCOMPARE(ringGold, area);
        QCOMPARE(img.pixelColor(second + QPoint(10, 0)), gold);
    }

    // The current point's mark: an 8 x 8 black ring with a hatched middle.
    QCOMPARE(img.pixelColor(first + QPoint(-4, 0)), black);
    // The mark's ring passes 4 pixels from the current point's centre.
    QCOMPARE(img.pixelColor(first + QPoint(0, 4)), black);
    int middleBlack = 0;
    for (int dy = -2; dy <= 1; ++dy)
        for (int dx = -2; dx <= 1; ++dx)
            middleBlack += img.pixelColor(first + QPoint(dx, dy)) == black;
    // The 4 by 4 middle must be partly black, neither empty nor solid.
    QVERIFY(middleBlack >= 4 && middleBlack < 16);
    // The other point has none.
    QVERIFY(img.pixelColor(second + QPoint(-4, 0)) != black);
}

void TstObstDoc::hiddenLayerDrawsNothing()
{
    MapWidget canvas;
    canvas.resize(200, 100);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-1000, -2000);
    canvas.setGridShown(false);
    ObstDoc doc;
    doc.setColor(QColor(255, 48, 48));
    addPoints(doc, {{0, 0, 0, 1}, {2, 0, 0, 1}});
    doc.selectNext();
    doc.setHidden(true);
    // A hidden layer puts no ink in the report view, even with a point current.
    QCOMPARE(VakTest::reportInk(doc, canvas, m_dir->filePath("hidden.png")), 0);
}

void TstObstDoc::farPointsDrawNothing_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<double>("distance");
    QTest::addColumn<qint32>("size");
    // The rows cover 3000 km either way, 1e9 m which the row name puts past the int range of map
    // units, and sizes near the int range set after loading.
    QTest::newRow("side view, 3000 km ahead") << true << 3.0e6 << qint32(100);
    QTest::newRow("top view, 3000 km behind") << false << -3.0e6 << qint32(100);
    QTest::newRow("side view, beyond the int range of map units") << true << 1.0e9 << qint32(100);
    QTest::newRow("top view, zone and diameter near the int range") << false << 3.0e6 << qint32(2147483000);
}

void TstObstDoc::farPointsDrawNothing()
{
    // At the closest zoom, a current point thousands of kilometres off the
    // window has its pixel clamped to the int range: its mark is skipped.
    QFETCH(bool, side);
    QFETCH(double, distance);
    QFETCH(qint32, size);
    ObstDoc doc;
    // The single loaded point is current, at index 0, so its mark would be drawn if its pixel were
    // used.
    QVERIFY(loadBytes(doc, recordOf({{distance, distance, distance, 1}}, QStringLiteral("Far"))));
    // Sizes past what a record may hold, set directly.
    doc.setDiameter(size);
    doc.setZone(size);
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(VakTest::paintedPixels(doc, side), 0);
    // The same point at the origin is drawn.
    ObstDoc near;
    QVERIFY(loadBytes(near, recordOf({{0, 0, 0, 1}})));
    // The point at the origin does paint, so the zero above means nothing was drawn rather than a
    // broken picture.
    QVERIFY(VakTest::paintedPixels(near, side) > 0);
}

void TstObstDoc::groundUpdateKeepsTheSavedOrder()
{
    // Two points at the same away, in the order of their stored elevations;
    // the ground turns that order round. What is saved then must read back
    // in the same order.
    ObstDoc doc;
    answerGround(doc, [](double) { return 50.0; });
    // Both points have the same away, so load orders them by elevation, putting the 10 m point
    // (depth 1) first.
    QVERIFY(loadBytes(doc, recordOf({{1, 0, 10, 1}, {1, 0, 20, 5}})));
    doc.selectNext();
    // Ground 50 gives elevation 49 for the 1 m deep point and 45 for the 5 m deep one, which
    // reverses their order.
    doc.updateObst();
    compareCoords(coords(doc, 0), {1, 0, 45, 5});
    compareCoords(coords(doc, 1), {1, 0, 49, 1});
    QCOMPARE(doc.currentIndex(), 1);    // still the point 1 m deep
    const QByteArray saved = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    ObstDoc back;
    QVERIFY(loadBytes(back, saved));
    // The saved bytes, read back and saved again, must match exactly, so save writes the re-sorted
    // order that load itself would produce.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { back.save(s); }).toHex(' '), saved.toHex(' '));
}

QTEST_MAIN(TstObstDoc)
#include "tst_obstdoc.moc"
