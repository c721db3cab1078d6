/*
 * Tests TopoDoc, a survey layer of points with away, lateral and elevation that it keeps ordered
 * by away: lower elevation first on equal away, stored order for points that compare equal. Points
 * enter through load: addPoints writes a 3.02 TOPO record carrying the document's own title,
 * hidden flag and bearing, so only the point list changes. The tests check ground interpolation
 * against a linear walk, hit testing and moving between points, moves and mirroring, the binary
 * record across versions and refused input, DXF and HTML export, and drawing through a MapWidget's
 * model, map and screen transforms.
 */
#include "mapwidget.h"
#include "topodoc.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <functional>
#include <limits>

using VakTest::hex;

namespace {

// A "TOPO" record of the given version: tag, version, title "T", hidden 0,
// then `body` (hex).
QByteArray record(const char *versionHex, const char *body)
{
    // body holds only the fields after the hidden flag, so an empty body gives a record that ends
    // right after it.
    return hex("00000008 0054004f0050004f") + hex(versionHex) + hex("00000002 0054 00000000")
        + hex(body);
}

bool loadBytes(TopoDoc &doc, const QByteArray &bytes)
{
    QDataStream s(bytes);
    // Prepared as every test here prepares its streams; the result is load's own success flag.
    VakStream::prepare(s);
    return doc.load(s);
}

void addPoints(TopoDoc &doc, const QList<QList<double>> &pts)
{
    QByteArray body = VakTest::streamBytes([&](QDataStream &s) {
        // Title, hidden flag and bearing are read from doc, so loading this record replaces only
        // the points. Call setTitle or setBearing before addPoints, not after.
        s << QStringLiteral("TOPO") << 3.02 << doc.getTitle() << qint32(doc.isHidden()) << qint32(doc.getBearing())
          << qint32(pts.size());
        // Points are written in the order given, and TopoDoc reorders them as it loads.
        for (const auto &p : pts)
            s << p[0] << p[1] << p[2];
    });
    // A failed QVERIFY returns only from this helper; the test is marked failed, but the caller's
    // later checks still run.
    QVERIFY(loadBytes(doc, body));
}

QList<double> coords(const TopoDoc &doc, int i)
{
    double a = 0, l = 0, e = 0;
    doc.point(i).getAway(a);
    doc.point(i).getLateral(l);
    doc.point(i).getElevation(e);
    return {a, l, e};
}

// Linear walk over the survey: the rule the binary search must agree with.
double groundByWalk(const TopoDoc &doc, double x)
{
    double elevation = 0;
    for (int i = 0; i < doc.count(); ++i) {
        const auto q = coords(doc, i);
        // The first point at or past x decides. Before the first point its elevation is used; on
        // equal aways the later point's. Otherwise the two neighbours are interpolated.
        if (q[0] >= x) {
            if (i == 0)
                return q[2];
            const auto p = coords(doc, i - 1);
            if (q[0] - p[0] == 0)
                return q[2];
            // Points (0,10) and (10,20) at x 2.5 give 10 + 10 / 10 × 2.5 = 12.5, the between row
            // of groundElevation.
            return p[2] + (q[2] - p[2]) / (q[0] - p[0]) * (x - p[0]);
        }
        elevation = q[2];
    }
    // Reached when x is past every point, or is NaN, since every comparison with NaN is false: the
    // last elevation, or 0 for an empty survey.
    return elevation;
}

} // namespace

class TstTopoDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptySurvey();
    void onePoint();
    void groundElevation_data();
    void groundElevation();
    void sameAwayLowerFirst();
    void groundAgreesWithWalk();
    void lowestPointFirstOnTies();
    void hitTest_data();
    void hitTest();
    void hiddenRefusesSelectionAndMoves();
    void selectNextPrevWrap();
    void deleteMovesCurrent();
    void moveKeepsCurrentAndSignalsOnce();
    void mirror();
    void refusesPointsNowhere();
    void groundLineFollowsMirror();

    void recordBytes();
    void recordRoundTrip();
    void recordVersions_data();
    void recordVersions();
    void refusedRecordLeavesLayer_data();
    void refusedRecordLeavesLayer();
    void loadAnnouncesFields();
    void loadKeepsStoredOrderOfEqualPoints();
    void farPointsDrawNothing_data();
    void farPointsDrawNothing();

    void dxfEntities();
    void report();
    void reportEscapesTitleAndJob();

    void drawsWhereTheTransformsSay_data();
    void drawsWhereTheTransformsSay();
    void hiddenLayerDrawsNothing();
    void marksLookTheSameEnlargedOrNot();
    void denseSurveyKeepsDetailWhenEnlarged_data();
    void denseSurveyKeepsDetailWhenEnlarged();

private:
    // Gives each test a fresh directory; the drawing tests save their pictures in it.
    std::unique_ptr<VakTest::WorkDir> m_dir;
};

void TstTopoDoc::init()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
}

void TstTopoDoc::cleanup()
{
    m_dir.reset();
}

void TstTopoDoc::emptySurvey()
{
    TopoDoc doc;
    QCOMPARE(doc.getTitle(), QStringLiteral("Topography"));
    double e = 5;
    // Preset to 5 so the check shows that an empty survey writes 0, not that e was left alone.
    doc.getElevation(12.0, e);
    QCOMPARE(e, 0.0);
    QVERIFY(!doc.checkTopo(0.0));
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-10, -10, 10, 10, 10, -10}));
    double s[6] = {1, 2, 3, 4, 5, 6};
    // The outputs are preset to 1 to 6 to show that a refused strict extent leaves them untouched.
    QVERIFY(!doc.getStrictExtent(s[0], s[1], s[2], s[3], s[4], s[5]));
    QCOMPARE(QList<double>(s, s + 6), QList<double>({1, 2, 3, 4, 5, 6}));
    double a = 7, l = 8;
    QVERIFY(!doc.getLowestPoint(a, l, e));
    QString dxf;
    QTextStream ts(&dxf);
    doc.saveDXF(ts, -2);
    ts.flush();
    QVERIFY(dxf.isEmpty());
    // a keeps its 7 because an empty survey has no current point to report.
    doc.currentPosition(a, l, e);
    QCOMPARE(a, 7.0);
    QVERIFY(!doc.deleteItem());
    QVERIFY(!doc.selectNext());
}

void TstTopoDoc::onePoint()
{
    TopoDoc doc;
    addPoints(doc, {{5, 0, 100}});
    // With one point, every query gives its elevation, before it, on it, just past it and far
    // away.
    for (double x : {-100.0, 0.0, 5.0, 5.001, 1e6}) {
        double e = 0;
        doc.getElevation(x, e);
        QCOMPARE(e, 100.0);
    }
    // The check holds only at exactly away 5; 0.001 off on either side fails.
    QVERIFY(doc.checkTopo(5.0));
    QVERIFY(!doc.checkTopo(5.001));
    QVERIFY(!doc.checkTopo(4.999));
    double v[6];
    doc.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    // The box pads the point by 6 in away and lateral and 4 in elevation: 5 − 6 = −1, 0 − 6 = −6,
    // 100 + 4 = 104, then 11, 6 and 96.
    QCOMPARE(QList<double>(v, v + 6), QList<double>({-1, -6, 104, 11, 6, 96}));
    double s[6];
    QVERIFY(doc.getStrictExtent(s[0], s[1], s[2], s[3], s[4], s[5]));
    // The strict extent has no padding: both corners are the point itself.
    QCOMPARE(QList<double>(s, s + 6), QList<double>({5, 0, 100, 5, 0, 100}));
}

void TstTopoDoc::groundElevation_data()
{
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("ground");
    QTest::newRow("between") << 2.5 << 12.5;
    QTest::newRow("before the first") << -3.0 << 10.0;
    QTest::newRow("past the last") << 12.0 << 20.0;
    QTest::newRow("on the last") << 10.0 << 20.0;
    QTest::newRow("on the first") << 0.0 << 10.0;
    // NaN goes past every point, as in groundByWalk, and takes the last elevation.
    QTest::newRow("not a number") << qQNaN() << 20.0;
}

void TstTopoDoc::groundElevation()
{
    QFETCH(double, away);
    QFETCH(double, ground);
    TopoDoc doc;
    // Given last point first; after the load (0,0,10) is before (10,0,20).
    addPoints(doc, {{10, 0, 20}, {0, 0, 10}});
    double e = -1;
    doc.getElevation(away, e);
    QCOMPARE(e, ground);
}

void TstTopoDoc::sameAwayLowerFirst()
{
    TopoDoc doc;
    addPoints(doc, {{0, 0, 0}, {5, 0, 3}, {5, 0, 1}, {10, 0, 8}});
    // The two away-5 points are ordered by elevation, 1 before 3.
    QCOMPARE(coords(doc, 1), QList<double>({5, 0, 1}));
    QCOMPARE(coords(doc, 2), QList<double>({5, 0, 3}));
    double e = 0;
    doc.getElevation(5.0, e);
    // At a shared away the first of the ties, the lower one, gives the ground.
    QCOMPARE(e, 1.0);
    doc.getElevation(7.5, e);
    // 7.5 lies between (5,3) and (10,8): 3 + 5 / 5 × 2.5 = 5.5, so the upper tie starts the next
    // piece.
    QCOMPARE(e, 5.5);
}

void TstTopoDoc::groundAgreesWithWalk()
{
    // A fixed seed makes the 300 points and 2000 queries the same on every run.
    QRandomGenerator rng(42);
    QList<QList<double>> pts;
    for (int i = 0; i < 300; ++i) {
        // Whole and half metres so that equal aways occur.
        pts.append({rng.bounded(400) * 0.5, rng.bounded(10) - 5.0, rng.bounded(1000) * 0.01});
    }
    TopoDoc doc;
    addPoints(doc, pts);
    for (int k = 0; k < 2000; ++k) {
        // Queries span −10 to 209.5 plus offsets of 0, 0.25 and 0.5, so they fall before, on,
        // between and past points up to 199.5.
        const double x = rng.bounded(440) * 0.5 - 10.0 + (k % 3) * 0.25;
        double e = 0;
        doc.getElevation(x, e);
        QCOMPARE(e, groundByWalk(doc, x));
    }
}

void TstTopoDoc::lowestPointFirstOnTies()
{
    TopoDoc doc;
    // Two points share the lowest elevation, 2; the one first in away order, (1,7,2), is returned.
    addPoints(doc, {{3, 1, 2}, {1, 7, 2}, {2, 0, 5}});
    double a = 0, l = 0, e = 0;
    QVERIFY(doc.getLowestPoint(a, l, e));
    QCOMPARE(QList<double>({a, l, e}), QList<double>({1, 7, 2}));
}

void TstTopoDoc::hitTest_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<double>("away");
    QTest::addColumn<double>("other");
    QTest::addColumn<int>("selected");    // -1: nothing, current unchanged
    QTest::newRow("top view within 0.9 m") << false << 10.9 << 2.9 << 1;
    QTest::newRow("top view 3 m off sideways") << false << 10.5 << 5.0 << -1;
    // The 0.9 row lies 0.9 off on both axes and still hits, while exactly 1 m off in away alone
    // misses.
    QTest::newRow("top view exactly 1 m") << false << 11.0 << 2.0 << -1;
    QTest::newRow("side view within") << true << 9.1 << 20.5 << 1;
    // (0.5,10.5) is near both (0,0,10) and (1,0.5,10.8); the first in order wins.
    QTest::newRow("side view first of two") << true << 0.5 << 10.5 << 0;
    QTest::newRow("side view off in elevation") << true << 10.0 << 23.0 << -1;
}

void TstTopoDoc::hitTest()
{
    QFETCH(bool, profile);
    QFETCH(double, away);
    QFETCH(double, other);
    QFETCH(int, selected);
    TopoDoc doc;
    addPoints(doc, {{0, 0, 10}, {10, 2, 20}, {1, 0.5, 10.8}});
    // Points in order: (0,0,10) (1,0.5,10.8) (10,2,20); the load left the last current.
    const int before = doc.currentIndex();
    const bool hit = profile ? doc.selectProfile(away, other) : doc.selectBase(away, other);
    QCOMPARE(hit, selected >= 0);
    // The data column numbers points as given, so 1 means (10,2,20), now at index 2, and 0 means
    // (0,0,10) at index 0.
    QCOMPARE(doc.currentIndex(), selected >= 0 ? (selected == 1 ? 2 : 0) : before);
}

void TstTopoDoc::hiddenRefusesSelectionAndMoves()
{
    TopoDoc doc;
    addPoints(doc, {{0, 0, 10}});
    doc.setHidden(true);
    // Hidden, the layer refuses every pick, drag and edit, and the point stays where it was.
    QVERIFY(!doc.selectBase(0, 0));
    QVERIFY(!doc.selectProfile(0, 10));
    QVERIFY(!doc.moveBase(3, 3));
    QVERIFY(!doc.moveProfile(3, 3));
    QVERIFY(!doc.editBase(3, 3));
    QVERIFY(!doc.editProfile(3, 3));
    QCOMPARE(coords(doc, 0), QList<double>({0, 0, 10}));
}

void TstTopoDoc::selectNextPrevWrap()
{
    TopoDoc doc;
    addPoints(doc, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The load left the last point current.
    QCOMPARE(doc.currentIndex(), 2);
    // All three calls here return false while still moving: next from the last wraps to 0,
    // previous from 0 wraps to 2, then previous steps to 1.
    QVERIFY(!doc.selectNext());
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 2);
    QVERIFY(!doc.selectPrev());
    QCOMPARE(doc.currentIndex(), 1);
}

void TstTopoDoc::deleteMovesCurrent()
{
    TopoDoc doc;
    addPoints(doc, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    doc.selectNext();    // first
    QVERIFY(doc.deleteItem());
    QCOMPARE(doc.count(), 2);
    QCOMPARE(coords(doc, doc.currentIndex())[0], 1.0);    // the following point
    // Previous from index 0 of the two remaining points wraps to the last.
    doc.selectPrev();    // last
    QVERIFY(doc.deleteItem());
    // Deleting the last point makes the new last, index 0, current.
    QCOMPARE(doc.currentIndex(), 0);                        // the new last
    QVERIFY(doc.deleteItem());
    QCOMPARE(doc.count(), 0);
    QCOMPARE(doc.currentIndex(), -1);
    QVERIFY(!doc.deleteItem());
    // Three successful deletes, one signal each; the refused delete on the empty survey sends
    // none.
    QCOMPARE(changed.count(), 3);
}

void TstTopoDoc::moveKeepsCurrentAndSignalsOnce()
{
    TopoDoc doc;
    addPoints(doc, {{0, 0, 0}, {5, 0, 1}, {10, 0, 2}});
    doc.selectNext();    // (0,0,0)
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    // Sets away and elevation of (0,0,0) and keeps lateral 0; passing the point at 5 reorders the
    // list and current follows to index 1.
    QVERIFY(doc.moveProfile(7.0, 4.0));    // passes its neighbour at 5
    QCOMPARE(changed.count(), 1);
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(coords(doc, 1), QList<double>({7, 0, 4}));
    // Sets away and lateral and keeps elevation 4; passing 10 moves the point and current to index
    // 2.
    QVERIFY(doc.moveBase(12.0, -3.0));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(doc.currentIndex(), 2);
    QCOMPARE(coords(doc, 2), QList<double>({12, -3, 4}));
    double a = 0, l = 0, e = 0;
    doc.currentPosition(a, l, e);
    QCOMPARE(QList<double>({a, l, e}), QList<double>({12, -3, 4}));
}

void TstTopoDoc::mirror()
{
    TopoDoc doc;
    addPoints(doc, {{40, 3, 7}, {10, 1, 2}});
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    QVERIFY(doc.isReversible());
    // Each away becomes 2 × 50 − away (40 → 60, 10 → 90) and lateral changes sign, so the order
    // turns round. The current (40,3,7) moves to index 0 and stays current.
    QVERIFY(doc.reverseLayer(50.0));
    QCOMPARE(coords(doc, 0), QList<double>({60, -3, 7}));
    QCOMPARE(coords(doc, 1), QList<double>({90, -1, 2}));
    QCOMPARE(doc.currentIndex(), 0);
    // The mirror sends no dataChanged; groundLineFollowsMirror relies on it to move the drawn line
    // without one.
    QCOMPARE(changed.count(), 0);
}

void TstTopoDoc::refusesPointsNowhere()
{
    // A point moved or mirrored to a place that is no number would have no
    // place in the order: the survey stays as it was, without a signal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TopoDoc doc;
    addPoints(doc, {{1, 2, 3}, {4, 5, 6}});
    QSignalSpy changed(&doc, &TopoDoc::dataChanged);
    QVERIFY(!doc.moveBase(nan, 0));
    QVERIFY(!doc.moveBase(0, inf));
    QVERIFY(!doc.moveProfile(-inf, 0));
    QVERIFY(!doc.moveProfile(0, nan));
    // A NaN mirror line is refused like the moves, before any point changes.
    QVERIFY(!doc.reverseLayer(nan));
    QCOMPARE(coords(doc, 0), QList<double>({1, 2, 3}));
    QCOMPARE(coords(doc, 1), QList<double>({4, 5, 6}));
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(changed.count(), 0);
}

void TstTopoDoc::groundLineFollowsMirror()
{
    // The ground line is kept between draws: a mirror (which sends no signal)
    // must still move it.
    MapWidget canvas;
    canvas.resize(200, 150);
    canvas.setModelOrigin(0, 0);
    // Negative y model scale, as in the side view, where elevation rises up the screen.
    canvas.setModelScale(1000, -1000);
    canvas.setMapScale(0.01);
    canvas.setMapOrigin(-10000, -7500);
    TopoDoc doc;
    addPoints(doc, {{-6, 0, 0}, {-2, 0, 0}});
    const QColor brown(128, 64, 0);
    // Draws the profile on a blank image and tests the pixel at this away on elevation 0 for the
    // ground colour.
    auto groundAt = [&](double away) {
        QImage img(200, 150, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        canvas.useMapXForm(&p);
        doc.drawProfile(&p, &canvas);
        p.end();
        int mx = 0, my = 0, x = 0, y = 0;
        canvas.modelToMap(away, 0, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        return img.pixelColor(x, y) == brown;
    };
    // Before mirroring the ground runs from −6 to −2, so −4 is on it and 4 is not.
    QVERIFY(groundAt(-4));
    QVERIFY(!groundAt(4));
    // Mirroring about 0 puts the points at 2 and 6, so the ground must now show at 4 and not at
    // −4.
    QVERIFY(doc.reverseLayer(0));
    QVERIFY(!groundAt(-4));
    QVERIFY(groundAt(4));
}

void TstTopoDoc::recordBytes()
{
    TopoDoc doc;
    doc.setTitle("T");
    int b = 45;
    doc.setBearing(b);
    // Called after setTitle and setBearing because addPoints writes the current title and bearing
    // into its record.
    addPoints(doc, {{1.5, -2.25, 10}});
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    QCOMPARE(VakTest::toHex(bytes), VakTest::toHex(hex(
        "00000008 0054 004f 0050 004f"     // "TOPO"
        "400828f5c28f5c29"                 // 3.02
        "00000002 0054"                    // title "T"
        "00000000"                         // hidden
        "0000002d"                         // bearing 45
        "00000001"                         // one point
        "3ff8000000000000 c002000000000000 4024000000000000")));
}

void TstTopoDoc::recordRoundTrip()
{
    TopoDoc doc;
    // A non-ASCII title with angle brackets must come back unchanged.
    doc.setTitle(QString::fromUtf8("Gel\u00e4nde <Nord>"));
    doc.setHidden(true);
    // 360 is kept as 360, not turned into 0.
    int b = 360;
    doc.setBearing(b);
    // Unsorted, with a repeated point, to check that the order and the duplicates survive.
    addPoints(doc, {{3, 1, 2}, {1, 7, 2}, {2, 0, 5}, {2, 0, 5}});
    const QByteArray bytes = VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
    TopoDoc copy;
    QVERIFY(loadBytes(copy, bytes));
    QCOMPARE(copy.getTitle(), doc.getTitle());
    QVERIFY(copy.isHidden());
    QCOMPARE(copy.getBearing(), 360);
    QCOMPARE(copy.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(coords(copy, i), coords(doc, i));
    // The last point read stays current after the load.
    QCOMPARE(copy.currentIndex(), 3);
    // Saving the copy gives the very same bytes, so a load and save change nothing.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { copy.save(s); }), bytes);
}

void TstTopoDoc::recordVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bearing");
    QTest::addColumn<int>("points");
    // 2.9 stops after the hidden flag; 3.0 to 3.01 read a point list with no bearing; from 3.015
    // the bearing comes before the points.
    QTest::newRow("2.9: title and hidden only") << record("4007333333333333", "") << 0 << 0;
    QTest::newRow("3.0: points, no bearing")
        << record("4008000000000000", "00000001 3ff8000000000000 0000000000000000 4024000000000000") << 0 << 1;
    QTest::newRow("3.005: points, no bearing")
        << record("40080a3d70a3d70a", "00000001 3ff8000000000000 0000000000000000 4024000000000000") << 0 << 1;
    QTest::newRow("3.01: points, no bearing")
        << record("4008147ae147ae14", "00000000") << 0 << 0;
    QTest::newRow("3.015: bearing and points")
        << record("40081eb851eb851f", "0000005a 00000001 3ff8000000000000 0000000000000000 4024000000000000")
        << 90 << 1;
    QTest::newRow("3.02") << record("400828f5c28f5c29", "0000005a 00000000") << 90 << 0;
}

void TstTopoDoc::recordVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, bearing);
    QFETCH(int, points);
    TopoDoc doc;
    QDataStream s(bytes);
    VakStream::prepare(s);
    QVERIFY(doc.load(s));
    QVERIFY(s.atEnd());    // read exactly its own record
    QCOMPARE(doc.getTitle(), QStringLiteral("T"));
    QCOMPARE(doc.getBearing(), bearing);
    QCOMPARE(doc.count(), points);
    if (points)
        QCOMPARE(coords(doc, 0), QList<double>({1.5, 0, 10}));
}

void TstTopoDoc::refusedRecordLeavesLayer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid record that the truncation rows cut at different depths.
    const QByteArray whole = record("400828f5c28f5c29", "0000005a 00000001 3ff8000000000000 0000000000000000 4024000000000000");
    QTest::newRow("3.03 is newer") << record("40083d70a3d70a3d", "0000005a 00000000");
    QTest::newRow("foreign tag") << hex("00000008 0050004c0041004e 400828f5c28f5c29 00000002 0054 00000000 0000005a 00000000");
    QTest::newRow("empty stream") << QByteArray();
    // Each cut ends the stream inside a different field: the tag, the version, the title or the
    // last point.
    QTest::newRow("cut in the tag") << whole.left(6);
    QTest::newRow("cut in the version") << whole.left(15);
    QTest::newRow("cut in the title") << whole.left(22);
    QTest::newRow("cut in a point") << whole.left(whole.size() - 3);
    // A huge count with data for only one point must be refused, not read past the end.
    QTest::newRow("count beyond the data") << record("400828f5c28f5c29", "0000005a 7fffffff 3ff8000000000000");
    QTest::newRow("negative count") << record("400828f5c28f5c29", "0000005a ffffffff");
    QTest::newRow("not a number") << record("7ff8000000000000", "0000005a 00000000");
    // Non-finite coordinates are refused like a NaN version.
    QTest::newRow("NaN away") << record("400828f5c28f5c29", "0000005a 00000001 7ff8000000000000 0000000000000000 4024000000000000");
    QTest::newRow("infinite lateral") << record("400828f5c28f5c29", "0000005a 00000001 3ff8000000000000 fff0000000000000 4024000000000000");
    QTest::newRow("infinite elevation") << record("400828f5c28f5c29", "0000005a 00000001 3ff8000000000000 0000000000000000 7ff0000000000000");
}

void TstTopoDoc::refusedRecordLeavesLayer()
{
    QFETCH(QByteArray, bytes);
    TopoDoc doc;
    // One existing point, so a refused load that cleared or added points would show.
    addPoints(doc, {{4, 4, 4}});
    QSignalSpy title(&doc, &TopoDoc::titleChanged);
    QVERIFY(!loadBytes(doc, bytes));
    // Title, points and bearing are as before the call, and no titleChanged is sent, so a refused
    // record applies none of its fields.
    QCOMPARE(doc.getTitle(), QStringLiteral("Topography"));
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.getBearing(), 0);
    QCOMPARE(title.count(), 0);
}

void TstTopoDoc::loadAnnouncesFields()
{
    TopoDoc doc;
    QSignalSpy title(&doc, &TopoDoc::titleChanged);
    QSignalSpy vis(&doc, &TopoDoc::visibilityChanged);
    QSignalSpy bearing(&doc, &TopoDoc::bearingChanged);
    // A full 3.02 load announces title, visibility and bearing once each.
    QVERIFY(loadBytes(doc, record("400828f5c28f5c29", "0000005a 00000000")));
    QCOMPARE(title.count(), 1);
    QCOMPARE(vis.count(), 1);
    QCOMPARE(bearing.count(), 1);
    // A 3.0 record has no bearing field, so bearingChanged is not sent again.
    QVERIFY(loadBytes(doc, record("4008000000000000", "00000000")));
    QCOMPARE(bearing.count(), 1);    // no bearing in a 3.0 record
}

void TstTopoDoc::dxfEntities()
{
    TopoDoc doc;
    addPoints(doc, {{1.5, -2.25, 10}, {0, 1, 9.5}});
    QString out;
    QTextStream ts(&out);
    // Fixed notation with six digits sets how the vertex numbers are printed; the polyline
    // header's 0.0 values are printed as they stand.
    ts.setRealNumberNotation(QTextStream::FixedNotation);
    ts.setRealNumberPrecision(6);
    doc.saveDXF(ts, -2);
    ts.flush();
    // Vertices follow away order: group 10 is away, 20 is elevation and 30 is lateral with its
    // sign changed, so −2.25 becomes 2.25.
    QCOMPARE(out, QStringLiteral(
        " 0 \nPOLYLINE\n 8 \nTOPO\n 66 \n1\n 10 \n0.0\n 20 \n0.0\n 30 \n0.0\n 70 \n8\n"
        " 0 \nVERTEX\n 8 \nTOPO\n 10 \n0.000000\n 20 \n9.500000\n 30 \n-1.000000\n 70 \n32\n"
        " 0 \nVERTEX\n 8 \nTOPO\n 10 \n1.500000\n 20 \n10.000000\n 30 \n2.250000\n 70 \n32\n"
        " 0 \nSEQEND\n 8 \nTOPO\n"));
}

void TstTopoDoc::report()
{
    TopoDoc doc;
    // Rows follow away order and are numbered from 1. Values have two decimals and the unit m, so
    // 1.2346 gives 1.24 and 99.995 gives 100.00.
    addPoints(doc, {{1.2346, -0.5, 100}, {0, 0, 99.995}});
    const QString html = doc.createReport("Job 1");
    // The date cell is today's; everything else is fixed.
    static const QRegularExpression date("<td align=right>[0-9]+/[0-9]+/[0-9]+</td>");
    QString fixed = html;
    fixed.replace(date, "<td align=right>DATE</td>");
    QCOMPARE(fixed, QStringLiteral(
        "<html> \n<body> \n<table width=100%> \n<tr> \n"
        "<td align=left><b>Topography</b></td> \n"
        "<td align=center>Job 1</td> \n"
        "<td align=right>DATE</td> \n"
        "</tr> \n</table>\n<hr>\n"
        "<table width=100%> \n<tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th></tr> \n"
        "<tr><td align=center>1</td><td align=center>0.00 m</td><td align=center>0.00 m</td>"
        "<td align=center>100.00 m</td></tr> \n"
        "<tr><td align=center>2</td><td align=center>1.24 m</td><td align=center>-0.50 m</td>"
        "<td align=center>100.00 m</td></tr> \n"
        "</table> <hr> \n</body>\n</html>"));
}

void TstTopoDoc::reportEscapesTitleAndJob()
{
    TopoDoc doc;
    doc.setTitle("Survey <old> & new");
    const QString html = doc.createReport("A&B <x>");
    // The title and the job name are both html-escaped, including the ampersand.
    QVERIFY(html.contains("<td align=left><b>Survey &lt;old&gt; &amp; new</b></td>"));
    QVERIFY(html.contains("<td align=center>A&amp;B &lt;x&gt;</td>"));
    // An empty survey still gives the whole frame.
    QVERIFY(html.endsWith("</tr> \n</table> <hr> \n</body>\n</html>"));
}

void TstTopoDoc::drawsWhereTheTransformsSay_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("side view") << true;
    QTest::newRow("top view") << false;
}

void TstTopoDoc::drawsWhereTheTransformsSay()
{
    QFETCH(bool, side);
    MapWidget canvas;
    canvas.resize(400, 300);
    canvas.setModelOrigin(0, 0);
    // The side view flips y so that elevation rises up the screen; the top view does not.
    canvas.setModelScale(1000, side ? -1000 : 1000);
    canvas.setGridSize(3048);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-1000, side ? -12000 : -5000);
    canvas.setGridShown(false);

    TopoDoc doc;
    // Side view: a level ground at 6 m from away 0 to 10 m, then up to 8 m at 12 m.
    // Top view: lateral 2 m from away 0 to 10 m, then 4 m at 12 m.
    addPoints(doc, {{0, 2, 6}, {10, 2, 6}, {12, 4, 8}});
    // selectNext wraps from the last point, current after the load, to the first.
    doc.selectNext();    // the first point is current
    const QImage img = VakTest::viewPicture(doc, canvas, side, m_dir->filePath("topo.png"));
    QCOMPARE(img.size(), QSize(400, 300));

    const QColor brown(128, 64, 0), white(Qt::white), black(Qt::black);
    auto pixelOf = [&](double away, double other) {
        int mx = 0, my = 0, x = 0, y = 0;
        canvas.modelToMap(away, other, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        return QPoint(x, y);
    };
    const double level = side ? 6 : 2;
    const QPoint first = pixelOf(0, level);
    const QPoint second = pixelOf(10, level);
    // The pixels follow (model × model scale − map origin) × map scale: away 0 gives (0 + 1000) ×
    // 0.02 = 20, and side elevation 6 gives (−6000 + 12000) × 0.02 = 120.
    QCOMPARE(first, side ? QPoint(20, 120) : QPoint(20, 140));
    QCOMPARE(second.y(), first.y());
    QCOMPARE(second.x(), 220);
    // The line between the first two points, away from the marks.
    for (int x : {40, 100, 200})
        QCOMPARE(img.pixelColor(x, first.y()), brown);
    // Four pixels above and below the line is white, so the ground line is drawn thin.
    QCOMPARE(img.pixelColor(100, first.y() - 4), white);
    QCOMPARE(img.pixelColor(100, first.y() + 4), white);
    // The current point: a filled 8 x 8 square.
    QCOMPARE(img.pixelColor(first + QPoint(-3, -3)), brown);
    QCOMPARE(img.pixelColor(first + QPoint(3, 3)), brown);
    QCOMPARE(img.pixelColor(first + QPoint(-3, 3)), brown);
    QCOMPARE(img.pixelColor(first + QPoint(-6, -6)), white);
    // The other points: black rings with an empty middle.
    const QPoint third = pixelOf(12, side ? 8 : 4);
    QCOMPARE(third, side ? QPoint(260, 80) : QPoint(260, 180));
    // The ring's edge lies 4 pixels from the centre; a point inside the third ring is not black.
    QCOMPARE(img.pixelColor(second + QPoint(-4, 0)), black);
    QCOMPARE(img.pixelColor(second + QPoint(0, -4)), black);
    QCOMPARE(img.pixelColor(third + QPoint(4, 0)), black);
    QVERIFY(img.pixelColor(third + QPoint(-2, 2)) != black);
    // The sloping piece runs through the middle between the second and third points.
    const QPoint mid((second.x() + third.x()) / 2, (second.y() + third.y()) / 2);
    QCOMPARE(img.pixelColor(mid), brown);
}

void TstTopoDoc::hiddenLayerDrawsNothing()
{
    MapWidget canvas;
    canvas.resize(200, 100);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-1000, -8000);
    canvas.setGridShown(false);
    TopoDoc doc;
    addPoints(doc, {{0, 0, 6}, {2, 0, 6}});
    doc.setHidden(true);
    // A hidden layer puts no ink on the canvas at all.
    QCOMPARE(VakTest::reportInk(doc, canvas, m_dir->filePath("hidden.png")), 0);
}

void TstTopoDoc::denseSurveyKeepsDetailWhenEnlarged_data()
{
    QTest::addColumn<int>("factor");
    QTest::newRow("picture at 400 %") << 4;
    QTest::newRow("picture at 800 %") << 8;
}

// A survey point every 0.3 screen pixel zigzags 0.3 pixel up and down: on
// the screen several points share a pixel. In a picture drawn larger than the
// view (a saved picture above 100 %, a printed page) each point has a device
// pixel of its own, so the ground line must be the line through every point.
void TstTopoDoc::denseSurveyKeepsDetailWhenEnlarged()
{
    QFETCH(int, factor);
    MapWidget canvas;
    canvas.resize(200, 150);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, -1000);
    canvas.setMapScale(0.02);    // 50 mm a pixel
    canvas.setMapOrigin(-1000, -9000);
    canvas.setGridShown(false);

    TopoDoc doc;
    QList<QList<double>> pts;
    QPolygon all;
    for (int i = 0; i < 300; ++i) {
        // 0.015 m is 0.3 pixel at 50 mm a pixel, so about three points share each screen column.
        const double away = 0.015 * i;
        const double elevation = 6.025 + (i % 2 ? 0.015 : -0.015);    // within one screen row
        pts.append({away, 0.0, elevation});
        int mx = 0, my = 0;
        canvas.modelToMap(away, elevation, mx, my);
        // all keeps the same points in map units, so the reference polyline goes through every
        // one.
        all << QPoint(mx, my);
    }
    addPoints(doc, pts);

    const auto paint = [&](const std::function<void(QPainter &)> &draw) {
        QImage image(200 * factor, 150 * factor, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // The logical window stays 200 × 150 while the image is factor times larger, so each point
        // gets a device pixel of its own.
        p.setWindow(0, 0, 200, 150);
        canvas.useMapXForm(&p);
        draw(p);
        p.end();
        return image;
    };
    const QImage drawn = paint([&](QPainter &p) { doc.drawProfile(&p, &canvas); });
    const QImage expected = paint([&](QPainter &p) {
        // A cosmetic 2-pixel brown pen, so the line width does not grow with the enlargement.
        QPen pen(QColor(128, 64, 0), 2, Qt::SolidLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawPolyline(all);
    });
    // The drawing must not be blank; otherwise two empty pictures would count as equal.
    QVERIFY(drawn != paint([](QPainter &) {}));
    // Pixel for pixel the same as the polyline through every point.
    QVERIFY(drawn == expected);
}

void TstTopoDoc::marksLookTheSameEnlargedOrNot()
{
    // The layer's marks (a quick copy of one ring picture on plain pixels) are
    // the very pixels of a ring and a square drawn by hand.
    MapWidget canvas;
    canvas.resize(60, 40);
    canvas.setMapScale(0.02);
    canvas.setMapOrigin(-500, -1000);
    TopoDoc doc;
    addPoints(doc, {{0.4, 0, 0.5}, {1.0, 0, 0.8}});
    // selectNext wraps to the first point, so (0.4,0,0.5) gets the square and (1.0,0,0.8) the
    // ring.
    doc.selectNext();
    QImage direct(60, 40, QImage::Format_RGB32), expected(60, 40, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        canvas.useMapXForm(&p);
        doc.drawProfileSelection(&p, &canvas);
    }
    int mx = 0, my = 0, x = 0, y = 0;
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.setPen(QPen(Qt::black, 2));
        canvas.modelToMap(1.0, 0.8, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        // The plain point is an 8 × 8 ring drawn with a 2-pixel black pen, centred on its pixel.
        p.drawEllipse(x - 4, y - 4, 8, 8);
        canvas.modelToMap(0.4, 0.5, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        // The current point is an 8 × 8 square filled with the ground colour.
        p.fillRect(x - 4, y - 4, 8, 8, QColor(128, 64, 0));
    }
    // QImage equality compares every pixel.
    QCOMPARE(direct, expected);
}


void TstTopoDoc::loadKeepsStoredOrderOfEqualPoints()
{
    // 0 and -0 compare equal but are stored apart: a load that reversed equal
    // points would save the record differently, every open turning it again.
    const QByteArray bytes = record("400828f5c28f5c29",
                                    "0000005a 00000004"
                                    " 3ff0000000000000 0000000000000000 4024000000000000"
                                    " 4014000000000000 8000000000000000 4024000000000000"
                                    " 4014000000000000 0000000000000000 4024000000000000"
                                    " 4014000000000000 8000000000000000 4024000000000000");
    TopoDoc doc;
    QVERIFY(loadBytes(doc, bytes));
    // Compared as spaced hex so that a difference shows which bytes moved.
    QCOMPARE(VakTest::streamBytes([&](QDataStream &s) { doc.save(s); }).toHex(' '), bytes.toHex(' '));
    QCOMPARE(doc.currentIndex(), 3);    // the last point read stays current
}

void TstTopoDoc::farPointsDrawNothing_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<double>("distance");
    QTest::newRow("side view, 3000 km ahead") << true << 3.0e6;
    QTest::newRow("top view, 3000 km behind") << false << -3.0e6;
    // Chosen so that the map coordinates go past the int range and are clamped.
    QTest::newRow("side view, beyond the int range of map units") << true << 1.0e9;
}

void TstTopoDoc::farPointsDrawNothing()
{
    // At the closest zoom, points thousands of kilometres off the window have
    // pixels clamped to the int range: no mark may be built round them.
    QFETCH(bool, side);
    QFETCH(double, distance);
    TopoDoc doc;
    // Two points 1 m apart, both far off the window; zero painted pixels means no line and no mark
    // was drawn.
    addPoints(doc, {{distance, distance, distance}, {distance + 1, distance, distance}});
    QCOMPARE(VakTest::paintedPixels(doc, side), 0);
}

QTEST_MAIN(TstTopoDoc)
#include "tst_topodoc.moc"
