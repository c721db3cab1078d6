/*
 * Checks PipeOutput's HTML report, its CSV and DXF exports, and the bore and backream DXF
 * polylines against expectations built from pipes with known readings. readingsPipe gives every
 * reading its own value, so turning on a single report column lets the test match that column to
 * exactly one formatted cell. The data functions feed columns, colour cases, bend radii and file
 * names to the table-driven tests. Each test works in a fresh WorkDir made in init and dropped in
 * cleanup, so written files never carry over. When the Python ezdxf library is installed, DXF
 * output is also opened by a python3 child process as an outside check.
 */
#include "boredoc.h"
#include "pipefixtures.h"
#include "pipeoutput.h"
#include "reamdoc.h"
#include "scriptedasker.h"
#include "vakpointexport.h"
#include "vakpreferences.h"
#include "vaktest.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

using namespace VakTest;

using Format = std::function<QString(VakPreferences &)>;
// Registering the std::function type lets QTest data columns carry formatters; each row builds its
// expected cell from the loaded preferences, so expected text follows the user's unit, date and
// time settings.
Q_DECLARE_METATYPE(Format)

namespace {

// A pipe whose every reading differs, so each report column shows its own value.
std::unique_ptr<TLessData> readingsPipe()
{
    // Away, lateral and elevation are given in metres here, while the column tests expect
    // millimetres: 12.345 m becomes length(12345).
    auto p = manualPipe(12.345, -1.5, 96.25);
    p->setDepthMm(3750);   // no ground answers: the elevation is set again below
    p->setElevation(96.25);
    // One grade feeds both pitch columns, as a percent and in degrees; the yaw grade of 2500 is
    // what the deflection column shows.
    p->setPitchGrade(-12500);
    p->setYawGrade(2500);
    p->setRoll(7);
    p->setBattery(55);
    p->setTemperature(31);
    p->setDate(QDate(2026, 3, 4));
    p->setTime(QTime(5, 6, 7));
    // A bend of 123456 mm is below the 3200 m dash limit, so it prints as a length, and above
    // minBend 40000, so the row stays uncoloured.
    p->setBendMm(123456);
    p->setLengthMm(4500);
    p->setRod(7);
    // Left unmodified so the index cell is a bare number with no "[*]" mark.
    p->setModified(false);
    return p;
}

// The file arrives in the script as sys.argv[1]; stdout and stderr are joined so a Python
// traceback shows up in the failing QCOMPARE, and "timed out" is returned after 30 s.
QString pythonDxfCheck(const QString &file, const QString &script)
{
    QProcess read;
    read.start(QStringLiteral("/usr/bin/python3"), {"-c", script, file});
    if (!read.waitForFinished(30000))
        return QStringLiteral("timed out");
    return QString::fromLatin1(read.readAllStandardOutput() + read.readAllStandardError());
}

// True only when python3 imports ezdxf and exits with 0 within 30 s.
bool haveEzdxf()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import ezdxf"});
    return probe.waitForFinished(30000) && probe.exitCode() == 0;
}

} // namespace

// The report, exports and DXF entities shared by the bore and backream layers.
class TstPipeOutput : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkDir> dir;
private slots:
    // Each test function gets a new working directory, so file names such as "plain" never clash
    // between tests.
    void init() { dir = std::make_unique<WorkDir>(); }
    void cleanup() { dir.reset(); }
    void everyColumn_data();
    void everyColumn();
    void rowColours_data();
    void rowColours();
    void bendRadiusCell_data();
    void bendRadiusCell();
    void titlesEscaped();
    void exportFiles_data();
    void exportFiles();
    void exportToUnwritablePlace();
    void wholeJobDxfOpensInEzdxf();
};

// Roll, battery and temperature are raw integers, while every other column goes through a
// preferences formatter.
void TstPipeOutput::everyColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<Format>("cell");
    auto length = [](int mm) { return Format([mm](VakPreferences &p) { return p.formatLength(mm); }); };
    auto plain = [](const char *text) { return Format([text](VakPreferences &) { return QString::fromLatin1(text); }); };
    QTest::newRow("away") << int(PipeOutput::ColAway) << "Away" << length(12345);
    QTest::newRow("lateral") << int(PipeOutput::ColLateral) << "Lateral" << length(-1500);
    QTest::newRow("elevation") << int(PipeOutput::ColElevation) << "Elev." << length(96250);
    QTest::newRow("depth") << int(PipeOutput::ColDepth) << "Depth" << length(3750);
    QTest::newRow("pitch percent") << int(PipeOutput::ColPitchPercent) << "Pitch"
                                   << Format([](VakPreferences &p) { return p.formatPercent(-12500); });
    QTest::newRow("pitch degrees") << int(PipeOutput::ColPitchDegrees) << "Pitch"
                                   << Format([](VakPreferences &p) { return p.formatDegrees(-12500); });
    QTest::newRow("deflection") << int(PipeOutput::ColDeflection) << "Defl."
                                << Format([](VakPreferences &p) { return p.formatPercent(2500); });
    QTest::newRow("roll") << int(PipeOutput::ColRoll) << "Roll" << plain("7");
    QTest::newRow("battery") << int(PipeOutput::ColBattery) << "Batt." << plain("55");
    QTest::newRow("temperature") << int(PipeOutput::ColTemperature) << "Temp." << plain("31");
    QTest::newRow("date") << int(PipeOutput::ColDate) << "Date"
                          << Format([](VakPreferences &p) { return p.formatDate(QDate(2026, 3, 4)); });
    QTest::newRow("time") << int(PipeOutput::ColTime) << "Time"
                          << Format([](VakPreferences &p) { return p.formatTime(QTime(5, 6, 7)); });
    QTest::newRow("bend radius") << int(PipeOutput::ColBendRadius) << "Bend Radius" << length(123456);
    QTest::newRow("length") << int(PipeOutput::ColLength) << "Length" << length(4500);
}

// With one column on, the header must be exactly Index plus that heading and the row exactly the
// index cell plus the value; any extra column would break both substring matches.
void TstPipeOutput::everyColumn()
{
    QFETCH(int, column);
    QFETCH(QString, heading);
    QFETCH(Format, cell);
    VakPreferences prefs;
    prefs.load();
    const QString value = cell(prefs);
    // Stops the check from passing on an empty cell.
    QVERIFY(!value.isEmpty());
    auto pipe = readingsPipe();
    PipeOutput::ReportOptions options;
    options.title = QStringLiteral("Bore");
    options.minBend = 40000;
    options.columns.fill(false);
    options.columns[size_t(column)] = true;
    // The second list holds recorded pipes and the third deleted ones.
    const QString html = PipeOutput::report(options, {pipe.get()}, {});
    QVERIFY2(html.contains("<tr><th>Index</th><th>" + heading + "</th></tr>\n"), qPrintable(html));
    // Data rows end in "</tr> \n" with a space, unlike the header row's "</tr>\n".
    QVERIFY2(html.contains("<tr><td align=center>7</td><td align=center>" + value + "</td></tr> \n"), qPrintable(html));
}

// A bend turns red only when it is strictly below minBend: 30000 is red, 40000 and a straight
// -1000 are plain. Predicted wraps the index in braces and modified appends "[*]". A deleted pipe
// is grey with a bare number, even when it is predicted, modified and tight.
void TstPipeOutput::rowColours_data()
{
    QTest::addColumn<int>("bendMm");
    QTest::addColumn<bool>("projected");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("isDeleted");
    QTest::addColumn<QString>("indexCell");
    const QString red = "<font color=#FF0000> <em>%1</em></font>";
    const QString grey = "<font color=#1F1F1F> <em>%1</em></font>";
    QTest::newRow("plain") << 50000 << false << false << false << "7";
    QTest::newRow("tight bend: red") << 30000 << false << false << false << red.arg("7");
    QTest::newRow("at the minimum: plain") << 40000 << false << false << false << "7";
    QTest::newRow("straight: plain") << -1000 << false << false << false << "7";
    QTest::newRow("predicted") << 50000 << true << false << false << "{7}";
    QTest::newRow("modified") << 50000 << false << true << false << "7[*]";
    QTest::newRow("predicted, modified, tight") << 30000 << true << true << false << red.arg("{7}[*]");
    QTest::newRow("deleted: grey, plain number") << 30000 << true << true << true << grey.arg("7");
}

void TstPipeOutput::rowColours()
{
    QFETCH(int, bendMm);
    QFETCH(bool, projected);
    QFETCH(bool, modified);
    QFETCH(bool, isDeleted);
    QFETCH(QString, indexCell);
    auto pipe = readingsPipe();
    pipe->setBendMm(bendMm);
    pipe->setProjected(projected);
    pipe->setModified(modified);
    PipeOutput::ReportOptions options;
    options.minBend = 40000;
    options.columns.fill(false);
    options.columns[PipeOutput::ColRoll] = true;
    options.columns[PipeOutput::ColBattery] = true;
    const QString html = isDeleted ? PipeOutput::report(options, {}, {pipe.get()})
                                   : PipeOutput::report(options, {pipe.get()}, {});
    // Every cell of the row takes the index cell's colour.
    QString row = "<tr><td align=center>" + indexCell + "</td>";
    // The opening tags are cut from the index cell, e.g. "<font color=#FF0000> <em>"; a plain
    // index cell gives no wrap and no closing tags.
    const QString wrap = indexCell.startsWith("<font") ? indexCell.left(indexCell.indexOf("<em>") + 4) : QString();
    const QString close = wrap.isEmpty() ? QString() : QStringLiteral("</em></font>");
    row += "<td align=center>" + wrap + "7" + close + "</td><td align=center>" + wrap + "55" + close
        + "</td></tr> \n";
    QVERIFY2(html.contains(row), qPrintable(html));
    // Deleted pipes are listed after the "Deleted pipes:" heading.
    if (isDeleted)
        QVERIFY(html.indexOf("Deleted pipes:") < html.indexOf(row));
}

// The dash is shown for bends of zero or less and from 3200000 mm up; 1 to 3199999 mm are
// formatted.
void TstPipeOutput::bendRadiusCell_data()
{
    QTest::addColumn<int>("bendMm");
    QTest::addColumn<bool>("dash");
    QTest::newRow("straight (-1 m)") << -1000 << true;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("1 mm") << 1 << false;
    QTest::newRow("3199.999 m") << 3199999 << false;
    QTest::newRow("3200 m") << 3200000 << true;
}

void TstPipeOutput::bendRadiusCell()
{
    QFETCH(int, bendMm);
    QFETCH(bool, dash);
    auto pipe = readingsPipe();
    pipe->setBendMm(bendMm);
    // Value-initialised, so every other column stays off and reportCells returns one cell.
    PipeOutput::Columns columns{};
    columns[PipeOutput::ColBendRadius] = true;
    VakPreferences prefs;
    prefs.load();
    QCOMPARE(PipeOutput::reportCells(*pipe, columns, prefs),
             QStringList{dash ? QStringLiteral(" - ") : prefs.formatLength(bendMm)});
}

// The bore title, the ream title and the text passed to createReport all have <, >, & and " turned
// into entities. Titles are wrapped in bold and the text in a centred cell, and no raw script tag
// may survive.
void TstPipeOutput::titlesEscaped()
{
    BoreDoc bore;
    bore.setTitle(QStringLiteral("<b>Main & 5th</b>"));
    ReamDoc ream;
    ream.setTitle(QStringLiteral("Pass \"<2>\""));
    const QString b = bore.createReport(QStringLiteral("<script>x</script>"));
    const QString r = ream.createReport(QStringLiteral("A&B"));
    QVERIFY(b.contains("<b>&lt;b&gt;Main &amp; 5th&lt;/b&gt;</b>"));
    QVERIFY(b.contains("<td align=center>&lt;script&gt;x&lt;/script&gt;</td>"));
    QVERIFY(!b.contains("<script>"));
    QVERIFY(r.contains("<b>Pass &quot;&lt;2&gt;&quot;</b>"));
    QVERIFY(r.contains("<td align=center>A&amp;B</td>"));
}

// The extension check is case-sensitive: only a lower-case ".dxf" writes DXF, and any other name
// writes the CSV list.
void TstPipeOutput::exportFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dxf");
    QTest::newRow("dxf") << "pipes.dxf" << true;
    QTest::newRow("upper-case DXF is a CSV list") << "pipes.DXF" << false;
    QTest::newRow("csv") << "pipes.csv" << false;
}

void TstPipeOutput::exportFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, dxf);
    auto a = readingsPipe();
    auto b = manualPipe(15.0, 0.25, 95.5);
    b->setDate(QDate(2026, 3, 4));
    b->setTime(QTime(0, 0));
    const QString file = dir->filePath(name);
    QVERIFY(PipeOutput::writeExport(file, QStringLiteral("Main St"), {a.get(), b.get()}));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    if (dxf) {
        // A 999 comment naming the title comes first, then one POINT per pipe on layer 0 with
        // codes 10, 20 and 30 for away, lateral and elevation to three decimals.
        QVERIFY(text.startsWith("999\nVAKMAR: Main St\n0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n12.345\n20\n-1.500\n30\n96.250\n"));
        // This count also holds only because "POINT" appears nowhere else in the file.
        QCOMPARE(text.count("POINT"), 2);
        QVERIFY(text.endsWith("ENDSEC\n0\nEOF\n"));
        if (haveEzdxf()) {
            const QString out = pythonDxfCheck(file, "import sys, ezdxf\n"
                                                     "doc = ezdxf.readfile(sys.argv[1])\n"
                                                     "print(len(doc.modelspace().query('POINT')))\n");
            QCOMPARE(out, QStringLiteral("2\n"));
        }
    } else {
        // The trailing newline leaves an empty fourth element. Metric fields are millimetres
        // divided by 1000, and pitch and yaw are in radians taken from the pipe itself.
        const QStringList lines = text.split('\n');
        QCOMPARE(lines[0], QStringLiteral("\"Away_m\",\"Lateral_m\",\"Elev_m\",\"Depth_m\",\"Pitch_rad\",\"Yaw_rad\","
                                          "\"Roll\",\"Battery\",\"Temperature\",\"Bend_m\",\"Length_m\",\"Date\",\"Time\""));
        QCOMPARE(lines[1], QStringLiteral("12.345,-1.500,96.250,3.750,%1,%2,7,55,31,123.456,4.500,\"%3\",\"05:06:07\"")
                               .arg(QString::number(a->getPitch(), 'f', 3), QString::number(a->getYaw(), 'f', 3),
                                    QDate(2026, 3, 4).toString()));
        QVERIFY(lines[2].startsWith("15.000,0.250,95.500,"));
        QVERIFY(lines[2].endsWith(",\"00:00:00\""));
        QCOMPARE(lines.size(), 4);
    }
}

// A plain file named "plain" makes every "plain/..." path impossible to create. Each failed write
// returns false and adds one message to the asker. exportPipes first takes its path from the
// scripted save dialog and then fails in the same way.
void TstPipeOutput::exportToUnwritablePlace()
{
    QFile blocker(dir->filePath("plain"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto a = readingsPipe();
    ScriptedAsker asker;
    asker.message(QStringLiteral("plain/pipes.csv")).message(QStringLiteral("plain/pipes.dxf"));
    QVERIFY(!PipeOutput::writeExport(dir->filePath("plain/pipes.csv"), QStringLiteral("A"), {a.get()}));
    QVERIFY(!PipeOutput::writeExport(dir->filePath("plain/pipes.dxf"), QStringLiteral("A"), {a.get()}));
    QCOMPARE(asker.messages.size(), 2);
    asker.saveFile(dir->filePath("plain/through-dialog.csv")).message(QStringLiteral("plain/through-dialog.csv"));
    QVERIFY(!PipeOutput::exportPipes(QStringLiteral("A"), {a.get()}));
    QCOMPARE(asker.messages.size(), 3);
}

// Recorded pipes are pushed straight into the lists through const_cast, bypassing recording.
// updateDrillString then fills the predicted string from the FakePlan points, which are answered
// through getPlanParameter. Both documents write into one ENTITIES section with layer arguments 0
// and 1.
void TstPipeOutput::wholeJobDxfOpensInEzdxf()
{
    // The test fails rather than skips, so a missing library cannot pass unnoticed.
    if (!haveEzdxf())
        QFAIL("missing: ezdxf (package python3-ezdxf)");
    // A bore with two recorded pipes and a prediction, and a backream pass of three.
    BoreDoc bore;
    FakePlan plan;
    plan.points = {{0, 0, 95, 0, 0}, {15, 0, 95, 0, 0}};
    plan.punchout = false;
    connect(&bore, &BoreDoc::getPlanParameter, &bore, [&plan](TLessData &p) { plan.answer(p); });
    auto &pipes = const_cast<BoreDoc::PipeList &>(bore.recordedPipes());
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<TLessData>();
        p->setLengthMm(3000);
        p->setChained(true);
        pipes.push_back(std::move(p));
    }
    bore.updateDrillString();
    // projectedPipes includes the origin; ahead must be positive or the PLAN count would not test
    // a prediction.
    const int ahead = int(bore.projectedPipes().size()) - 1;   // without the origin
    QVERIFY(ahead > 0);
    ReamDoc ream;
    auto &passes = const_cast<ReamDoc::PipeList &>(ream.recordedPipes());
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<ReamPipe>();
        p->setLengthMm(3000);
        p->setChained(true);
        passes.push_back(std::move(p));
    }
    ream.updateDrillString();

    const QString file = dir->filePath("job.dxf");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QTextStream s(&f);
    // saveDXF writes entities only, so the section header and trailer are added around it.
    s << "  0\nSECTION\n  2\nENTITIES\n";
    bore.saveDXF(s, 0);
    ream.saveDXF(s, 1);
    s << "  0\nENDSEC\n  0\nEOF\n";
    s.flush();
    f.close();
    // The script prints each layer's polyline count and its total vertex count.
    const QString out = pythonDxfCheck(file, "import sys, ezdxf\n"
                                             "doc = ezdxf.readfile(sys.argv[1])\n"
                                             "for layer in ('BORE', 'PLAN', 'REAM'):\n"
                                             "    lines = doc.modelspace().query('POLYLINE[layer==\"%s\"]' % layer)\n"
                                             "    print(layer, len(lines), sum(len(list(p.vertices)) for p in lines))\n");
    // The string still to drill starts at the last recorded pipe.
    QCOMPARE(out, QStringLiteral("BORE 1 2\nPLAN 1 %1\nREAM 1 3\n").arg(ahead + 1));
}

QTEST_MAIN(TstPipeOutput)
#include "tst_pipeoutput.moc"
