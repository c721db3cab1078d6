// The plan layer's point files, data report and drawing.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include "mapwidget.h"
#include "plandoc.h"
#include "vaktest.h"

namespace {

// Runs the export, choosing the file `name`.
void exportTo(PlanDoc &doc, const QString &name)
{
    // ExportChoice answers the save dialog with name, counting each time it is asked and gathering
    // any warnings shown; one question and no warnings are expected.
    VakTest::ExportChoice choice(name);
    doc.exportData();
    QCOMPARE(choice.asked, 1);
    QCOMPARE(choice.warnings, QStringList());
}

// A file that cannot be opened gives empty contents, which never equals an expected non-empty
// file.
QByteArray contents(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Two points: one at the entry, one 10 m along and 10 m aside.
void twoPoints(PlanDoc &doc)
{
    // Ground is 1.0 everywhere, so depth is 1 minus elevation: -0.5 gives 1.5 and -1.2345 gives
    // 2.2345.
    QObject::connect(&doc, &PlanDoc::getElevation, [](double, double &e) { e = 1.0; });
    QVERIFY(doc.addPoint(false, 0.0, 0.0, -0.5));
    // A grade of -12500 is reported as -12.50 %, and exported as a pitch of atan(-0.125) = -0.124
    // rad.
    doc.currentPoint()->setPitchGrade(-12500);
    QVERIFY(doc.addPoint(false, 10.0, 10.0, -1.2345));
    // A yaw of 0.25 rad is reported as a deflection of tan(0.25) = 25.53 %.
    doc.currentPoint()->setYaw(0.25);
}

} // namespace

class TestPlanOutput : public QObject
{
    Q_OBJECT

private slots:
    void csvList();
    void csvListWithoutBearing();
    void dxfPoints();
    void cancelledExportWritesNothing();
    void report();
    void drawing();
};

void TestPlanOutput::csvList()
{
    VakTest::WorkDir dir;
    PlanDoc doc;
    twoPoints(doc);
    int asked = 0;
    // The export asks for the bearing once, with -1 already in place, and the first row takes the
    // answer 350.
    connect(&doc, &PlanDoc::getBearing, [&asked](int &b) {
        QCOMPARE(b, -1);
        b = 350;
        ++asked;
    });
    // Only a lowercase .dxf ending selects the DXF writer; any other name, with or without an
    // ending, gets the CSV list.
    const QString name = dir.filePath(QStringLiteral("plan.DXF")); // not "dxf": a CSV list
    exportTo(doc, name);
    QCOMPARE(asked, 1);
    // Values are written to three decimals, so -1.2345 becomes -1.234 and depth 2.2345 becomes
    // 2.234. The second bearing is 350 plus the 45 degrees of a step 10 m along and 10 m aside,
    // wrapped past 360 to 35.0.
    QCOMPARE(contents(name),
             QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\",\"Depth_m\",\"Pitch_rad\",\"Yaw_rad\",\"Bearing_deg\"\n"
                        "0.000,0.000,-0.500,1.500,-0.124,0.000,350.0\n"
                        "10.000,10.000,-1.234,2.234,0.000,0.250,35.0\n"));
}

void TestPlanOutput::csvListWithoutBearing()
{
    VakTest::WorkDir dir;
    PlanDoc doc;
    twoPoints(doc);
    const QString name = dir.filePath(QStringLiteral("plan"));
    exportTo(doc, name);
    // Splitting after the final newline leaves an empty last part: the header, two rows, then that
    // empty part.
    const QList<QByteArray> lines = contents(name).split('\n');
    QCOMPARE(lines.size(), 4);
    // With no answer the bearing stays at -1, and the second row is -1 plus the 45 degree step,
    // giving 44.0.
    QVERIFY(lines[1].endsWith(",-1.0"));
    QVERIFY(lines[2].endsWith(",44.0"));
}

void TestPlanOutput::dxfPoints()
{
    VakTest::WorkDir dir;
    PlanDoc doc;
    doc.setTitle(QStringLiteral("Route"));
    twoPoints(doc);
    const QString name = dir.filePath(QStringLiteral("plan.dxf"));
    exportTo(doc, name);
    // The title goes into a 999 comment line, and each point becomes a POINT on layer 0 with away
    // as x, lateral as y and elevation as z.
    QCOMPARE(contents(name), QByteArray("999\nVAKMAR: Route\n0\nSECTION\n2\nENTITIES\n0\n"
                                        "POINT\n8\n0\n10\n0.000\n20\n0.000\n30\n-0.500\n0\n"
                                        "POINT\n8\n0\n10\n10.000\n20\n10.000\n30\n-1.234\n0\n"
                                        "ENDSEC\n0\nEOF\n"));
}

void TestPlanOutput::cancelledExportWritesNothing()
{
    VakTest::WorkDir dir;
    PlanDoc doc;
    twoPoints(doc);
    // An empty chosen name stands for a cancelled dialog; the filter offered is still checked, and
    // the directory listing must not change.
    VakTest::ExportChoice cancel{QString()};
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    doc.exportData();
    QCOMPARE(cancel.asked, 1);
    QCOMPARE(cancel.filter, QStringLiteral("*.dxf;;*.csv"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

void TestPlanOutput::report()
{
    VakTest::WorkDir dir; // metric, two decimals
    PlanDoc doc;
    twoPoints(doc);
    // The title is HTML-escaped, so Job <1> appears as Job &lt;1&gt;; each point row gives
    // elevation, depth, pitch as a percentage and deflection as tan(yaw) in percent.
    const QString report = doc.createReport(QStringLiteral("Job <1>"));
    QVERIFY(report.startsWith(QStringLiteral("<html>\n<body>\n<table width=100%><tr><td align=left>Plan</td>"
                                             "<td align=center>Job &lt;1&gt;</td><td align=right>")));
    // On a mismatch the message shows the report from its 300th character on, past the header,
    // where the table starts.
    QVERIFY2(report.contains(QStringLiteral(
        "<table width=100%><tr><th>Index</th><th>Away</th><th>Lateral</th><th>Elevation</th><th>Depth</th>"
        "<th>Pitch</th><th>Deflection</th></tr>\n"
        "<tr><td align=center>1</td><td align=center>0.00 m</td><td align=center>0.00 m</td>"
        "<td align=center>-0.50 m</td><td align=center>1.50 m</td><td align=center>-12.50 %</td>"
        "<td align=center>0.00 %</td></tr> \n"
        "<tr><td align=center>2</td><td align=center>10.00 m</td><td align=center>10.00 m</td>"
        "<td align=center>-1.23 m</td><td align=center>2.23 m</td><td align=center>0.00 %</td>"
        "<td align=center>25.53 %</td></tr> \n"
        "</table> <hr> \n</body>\n</html>")),
             qPrintable(report.mid(300)));

    PlanDoc empty;
    // A plan with no points still writes the column headings and closes the table straight after
    // them.
    QVERIFY(empty.createReport(QString()).contains(QStringLiteral("<th>Deflection</th></tr>\n</table> <hr> \n")));
}

void TestPlanOutput::drawing()
{
    VakTest::WorkDir dir;
    MapWidget map;
    map.resize(400, 300);
    map.setMapScale(0.02); // 50 mm a pixel
    map.setModelOrigin(0.0, -1.0);
    PlanDoc doc;
    QVERIFY(doc.addPoint(false, 3.0, 1.0, -2.0));

    // Draws one view onto a green 400 by 300 image through the map's transform. side picks the
    // profile view (away against elevation) over the base view (away against lateral), and
    // selection picks the selection drawing over the markers.
    const auto render = [&](bool side, bool selection) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter p(&image);
        map.useMapXForm(&p);
        if (selection)
            side ? doc.drawProfileSelection(&p, &map) : doc.drawBaseSelection(&p, &map);
        else
            side ? doc.drawProfile(&p, &map) : doc.drawBase(&p, &map);
        // The painter is back in map units.
        [&] { QVERIFY(p.worldMatrixEnabled()); }();
        p.end();
        return image;
    };
    // Turns a model point into its screen pixel, going through map coordinates on the way.
    const auto pixel = [&](double x, double y) {
        int mx, my, px, py;
        map.modelToMap(x, y, mx, my);
        map.mapToScreen(mx, my, px, py);
        return QPoint(px, py);
    };

    for (bool side : {false, true}) {
        // The base view places the point at its lateral of 1.0, the profile view at its elevation
        // of -2.0.
        const QPoint at = pixel(3.0, side ? -2.0 : 1.0);
        const QImage image = render(side, false);
        const QImage &marker = PlanDoc::markerImage();
        // The marker's top-left corner lies at (x - 9, y - 7).
        QVERIFY2(at.x() > 20 && at.x() < 380 && at.y() > 20 && at.y() < 280,
                 qPrintable(QStringLiteral("%1 %2").arg(at.x()).arg(at.y())));
        // The 19 by 15 marker is centred on the point, and the pixel just left of it must stay
        // green.
        QCOMPARE(image.copy(at.x() - 9, at.y() - 7, 19, 15), marker.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.pixel(at.x() - 10, at.y()), qRgb(0, 255, 0));

        const QImage selected = render(side, true);
        // The selection draws a black frame through (x - 4, y - 4) and nothing as far out as x +
        // 10.
        QCOMPARE(selected.pixel(at.x() - 4, at.y() - 4), qRgb(0, 0, 0)); // the frame
        QCOMPARE(selected.pixel(at.x() + 10, at.y()), qRgb(0, 255, 0));
    }

    // A hidden plan draws nothing in either view: neither its markers nor
    // the square of its current point.
    doc.setHidden(true);
    QImage green(400, 300, QImage::Format_RGB32);
    green.fill(Qt::green);
    // All four drawings of the hidden plan must equal a plain green image.
    for (bool side : {false, true}) {
        for (bool selection : {false, true})
            QCOMPARE(render(side, selection), green);
    }
}

QTEST_MAIN(TestPlanOutput)
#include "tst_planoutput.moc"
