// A job made by hand whose bore, backream and obstacle layers hold sizes of
// zero and below, as older planning wizards and other programs wrote them. It
// opens through File > Open in the main window, draws both views, gives its
// reports, point files, DXF drawing and printed pages without a number that is
// none, and saves as it was read. The properties dialogs show such a size and
// keep it unless the user edits its box.

#include "gui.h"

#include "basemap.h"
#include "borelayeritem.h"
#include "casefolders.h"
#include "dlgprint.h"
#include "printedsheets.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "mapview.h"
#include "obstlayeritem.h"
#include "pipelayerdoc.h"
#include "profilemap.h"
#include "programrun.h"
#include "reamlayeritem.h"
#include "reampipe.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"
#include "spinlength.h"
#include "tlessdata.h"
#include "vakboreprops.h"
#include "vaklayerkinds.h"
#include "vakobstprops.h"
#include "vakreportview.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The view fields of a job file of version 2050: after the magic word and
// the version come the scale and the view's centre. A test that zooms the
// view compares everything else byte for byte; one that does not compares
// the whole file.
constexpr int ViewFieldsAt = 14;
constexpr int ViewFieldsEnd = 14 + 4 + 3 * 8;

struct PipeSizes {
    qint32 diameter, length, bend;
};

// Two located pipes of 3 m (a pass lists its pipes away descending) and one
// deleted pipe, numbered as the drill string numbers them.
template <class Pipe>
void writePipes(QDataStream &s, bool ream)
{
    auto pipe = [](double away, double elevation, double pitch, int rod, bool deleted) {
        auto p = std::make_unique<Pipe>();
        p->setAway(away);
        p->setLateral(0.5);
        p->setElevation(elevation);
        p->setDepth(100.0 - elevation);
        p->setPitch(pitch);
        p->setChained(false);
        p->setLengthMm(3000);
        p->setRod(rod);
        p->setDeleted(deleted);
        return p;
    };
    s << qint32(2);
    if (ream) {
        pipe(9, 97, 0.05, 0, false)->write(s);
        pipe(6, 97.2, 0.1, 1, false)->write(s);
    } else {
        pipe(3, 98.5, -0.2, 0, false)->write(s);
        pipe(6, 98, -0.1, 1, false)->write(s);
    }
    s << qint32(1);
    pipe(12, 96, 0.0, 2, true)->write(s);
}

QByteArray pipeLayer(bool ream, const QString &title, PipeSizes z)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << (ream ? VakTags::Ream : VakTags::Bore) << 3.0 << title << qint32(0) << z.diameter << z.length
          << z.bend << qint32(0) << qint32(1) << qint32(1);
        for (int c = 0; c < 13; ++c)
            s << qint32(1);    // every report column (the bore's pitch in percent)
        if (ream)
            writePipes<ReamPipe>(s, true);
        else
            writePipes<TLessData>(s, false);
    });
}

// Points 1.5 m below a ground at 100 m.
QByteArray obstLayer(const QString &title, qint32 diameter, qint32 zone)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Obst << 3.0 << title << qint32(0) << diameter << zone << quint32(0xFFCD6600)
          << qint32(2);
        for (double away : {10.0, 25.0})
            s << away << 1.0 << 98.5 << 1.5;
    });
}

struct OddPipeLayer {
    int code;
    const char *title;
    PipeSizes sizes;
};
// Zero and below in every field of both kinds; the third bore has a
// positive pipe length, so that its string is carried on along the plan.
const OddPipeLayer oddPipeLayers[] = {
    {VakLayerCode::Bore, "Bore zero length", {-100, 0, -30000}},
    {VakLayerCode::Bore, "Bore negative length", {0, -3048, 0}},
    {VakLayerCode::Bore, "Bore carried on", {-1, 3000, -40000}},
    {VakLayerCode::Ream, "Backream zero length", {0, 0, -1}},
    {VakLayerCode::Ream, "Backream negative length", {-450, -3048, 0}},
};

struct OddObstacle {
    int code;
    const char *title;
    qint32 diameter, zone;
};
const OddObstacle oddObstacles[] = {
    {VakLayerCode::Comm, "Cable", -200, 1000},
    {VakLayerCode::Gas, "Gas main", 0, -1000},
    {VakLayerCode::Water, "Water main", -300, -500},
};

// The job's layers stand in the order the layer list keeps them (by name),
// as the program writes them.
QByteArray oddJob()
{
    QList<std::pair<QString, QByteArray>> records;
    auto add = [&records](const QString &title, int code, const QByteArray &record) {
        records << std::make_pair(title, VakTest::streamBytes([code](QDataStream &s) { s << qint32(code); }) + record);
    };
    // A plan 4 m below a ground at 100 m between its entry and its exit.
    add(QStringLiteral("Plan"), VakLayerCode::Plan, VakTest::streamBytes([](QDataStream &s) {
            s << VakTags::Plan << PlanDoc::RecordVersion << QStringLiteral("Plan") << qint32(0) << qint32(4);
            for (const auto &[away, depth] : {std::pair(0.0, 0.0), {20.0, 4.0}, {40.0, 4.0}, {60.0, 0.0}})
                s << away << 0.0 << 100.0 - depth << 0.0 << depth << 0.0;
            s << qint32(1);
        }));
    add(QStringLiteral("Ground"), VakLayerCode::Topo, topoRecord({{0.0, 100.0}, {60.0, 100.0}}));
    for (const OddPipeLayer &l : oddPipeLayers) {
        const QString title = QString::fromLatin1(l.title);
        add(title, l.code, pipeLayer(l.code == VakLayerCode::Ream, title, l.sizes));
    }
    for (const OddObstacle &o : oddObstacles) {
        const QString title = QString::fromLatin1(o.title);
        add(title, o.code, obstLayer(title, o.diameter, o.zone));
    }
    std::sort(records.begin(), records.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    QByteArray layers = VakTest::streamBytes([&](QDataStream &s) { s << qint32(records.size()); });
    for (const auto &r : records)
        layers += r.second;
    return jobFile(2050, layers, 80, 30.0, 0.0, 97.0, 5000, QStringLiteral("Odd sizes"));
}

// The parts of a job file the view does not decide.
QByteArray withoutViewFields(const QByteArray &job)
{
    return job.left(ViewFieldsAt) + job.mid(ViewFieldsEnd);
}

// A word that is no number: "nan" or "inf" in any case.
bool holdsNoNumber(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\b-?(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return text.contains(word);
}

// The outside readers the outputs are checked with, which the set-up
// installs: empty when all are there, else what is missing.
QString missingReaders()
{
    QStringList missing;
    if (!VakTest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")})
             .ok())
        missing << QStringLiteral("ezdxf for /usr/bin/python3 (package python3-ezdxf)");
    const QString poppler = VakTest::missingPrograms({QStringLiteral("pdftoppm"), QStringLiteral("pdftotext")});
    if (!poppler.isEmpty())
        missing << poppler;
    return missing.join(QStringLiteral(", "));
}

// A main window whose questions, file choices and dialogs are answered by the
// asker's script, and whose messages are kept.
struct Window : VakTest::ScriptedWindow {
    Window()
    {
        gui.resize(1280, 900);
        gui.show();
        (void)QTest::qWaitForWindowExposed(&gui);
    }
    // File > Open of `path`, answered in the file chooser.
    bool open(const QString &path)
    {
        asker.openFile(path);
        trigger("fileOpen");
        return asker.pending() == 0 && asker.messages.isEmpty() && gui.getFileName() == path;
    }
    VakToolbox *toolbox() { return gui.getWorkspace()->getToolbox(); }
    // The layer of that name, made current in the layer list.
    VakLayerItem *choose(const QString &title)
    {
        QTreeWidget *list = toolbox()->listLayer;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto *item = dynamic_cast<VakLayerItem *>(list->topLevelItem(i));
            if (item && item->text(0) == title) {
                list->setCurrentItem(item);
                return item;
            }
        }
        return nullptr;
    }
};

// Pixels of a picture that are neither white nor the grid's light grey.
int inkedPixels(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160)
                ++n;
    return n;
}

template <class Doc>
void checkDrillString(const Doc &doc, bool carriedOn)
{
    const auto &display = doc.displayList();
    QVERIFY(!display.empty());
    int predicted = 0;
    for (const TLessData *p : display) {
        double a = 0, l = 0, e = 0;
        p->VakData::getAway(a);
        p->VakData::getLateral(l);
        p->VakData::getElevation(e);
        QVERIFY(std::isfinite(a) && std::isfinite(l) && std::isfinite(e));
        QVERIFY(p->isInRange());
        if (p->isProjected())
            ++predicted;
    }
    if (carriedOn)
        QVERIFY2(predicted > 3, qPrintable(QString::number(predicted)));
}

} // namespace

class TstOddValues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { cases.start(); }
    void init() { dir = cases.next(); }
    void cleanup() { cases.clear(); }
    void opensDrawsExportsAndSavesAsRead();
    void propertiesKeepOddSizes_data();
    void propertiesKeepOddSizes();
    void enterKeepsUneditedSizes_data();
    void enterKeepsUneditedSizes();

private:
    VakTest::CaseFolders cases;
    QString dir;
};

void TstOddValues::opensDrawsExportsAndSavesAsRead()
{
    // The outputs are read with the real readers the set-up installs.
    const QString missing = missingReaders();
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("missing: ") + missing));
    const QString path = dir + QStringLiteral("/odd.vak");
    const QByteArray original = oddJob();
    QVERIFY(VakTest::writeWholeFile(path, original));
    Window w;
    QVERIFY2(w.open(path), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));

    // Every layer is there with its sizes as stored, and each drill string
    // is finite; the one with a pipe length is carried on along the plan.
    for (const OddPipeLayer &l : oddPipeLayers) {
        VakLayerItem *item = w.choose(QString::fromLatin1(l.title));
        QVERIFY2(item, l.title);
        if (l.code == VakLayerCode::Bore) {
            auto *bore = dynamic_cast<BoreLayerItem *>(item);
            QVERIFY(bore);
            QCOMPARE(bore->getDiameter(), int(l.sizes.diameter));
            QCOMPARE(bore->getPipeLength(), int(l.sizes.length));
            QCOMPARE(bore->getBendRadius(), int(l.sizes.bend));
            checkDrillString(*bore, l.sizes.length > 0);
        } else {
            auto *ream = dynamic_cast<ReamLayerItem *>(item);
            QVERIFY(ream);
            QCOMPARE(ream->getDiameter(), int(l.sizes.diameter));
            QCOMPARE(ream->getPipeLength(), int(l.sizes.length));
            QCOMPARE(ream->getBendRadius(), int(l.sizes.bend));
            checkDrillString(*ream, false);
        }
    }
    for (const OddObstacle &o : oddObstacles) {
        auto *obst = dynamic_cast<ObstLayerItem *>(w.choose(QString::fromLatin1(o.title)));
        QVERIFY2(obst, o.title);
        QCOMPARE(obst->getDiameter(), int(o.diameter));
        QCOMPARE(obst->getZone(), int(o.zone));
    }

    // Both views draw the job.
    MapView *view = w.gui.getWorkspace()->getMapView();
    for (QWidget *canvas : {static_cast<QWidget *>(view->topMap()), static_cast<QWidget *>(view->sideMap())}) {
        view->tabs()->setCurrentWidget(canvas);
        w.trigger("viewZoomLayer");
        QCoreApplication::processEvents();
        const QImage picture = canvas->grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(inkedPixels(picture) > 100);
    }

    // The report of each odd layer (Layer > View Layer).
    QStringList titles;
    for (const OddPipeLayer &l : oddPipeLayers)
        titles << QString::fromLatin1(l.title);
    for (const OddObstacle &o : oddObstacles)
        titles << QString::fromLatin1(o.title);
    for (const QString &title : titles) {
        QVERIFY(w.choose(title));
        QString html;
        w.asker.dialog<VakReportView>([&html](VakReportView &d) {
            html = d.html();
            return int(QDialog::Accepted);
        });
        w.trigger("layerView");
        QCOMPARE(w.asker.pending(), 0);
        QVERIFY2(html.contains(title), qPrintable(title));
        QVERIFY2(!holdsNoNumber(html), qPrintable(html));
    }

    // The point files of a bore, a backream and an obstacle (Layer > Export
    // Layer), in CSV and in DXF.
    QStringList pointDxfs;
    for (const char *title : {"Bore carried on", "Backream negative length", "Water main"}) {
        for (const char *ext : {"csv", "dxf"}) {
            QVERIFY(w.choose(QString::fromLatin1(title)));
            const QString file = dir + QStringLiteral("/%1.%2").arg(QString::fromLatin1(title).replace(' ', '_'),
                                                                    QString::fromLatin1(ext));
            w.asker.saveFile(file);
            w.trigger("layerExport");
            QCOMPARE(w.asker.pending(), 0);
            const QString text = QString::fromLatin1(VakTest::readWholeFile(file));
            QVERIFY2(!text.isEmpty(), qPrintable(file));
            QVERIFY2(!holdsNoNumber(text), qPrintable(text));
            if (QLatin1String(ext) == QLatin1String("dxf"))
                pointDxfs << file;
        }
    }

    // The whole job's DXF drawing (File > Export): a real reader takes it,
    // and the obstacles' circles have no radius below nothing.
    const QString dxf = dir + QStringLiteral("/odd.dxf");
    w.asker.saveFile(dxf, QStringLiteral("CAD drawing (*.dxf)"));
    w.trigger("fileExport");
    QCOMPARE(w.asker.pending(), 0);
    const QString dxfText = QString::fromLatin1(VakTest::readWholeFile(dxf));
    QVERIFY(dxfText.contains(QStringLiteral("CIRCLE")));
    QVERIFY2(!holdsNoNumber(dxfText), "the DXF drawing holds a word that is no number");
    {
        QStringList args{QStringLiteral("-c"),
                                 QStringLiteral("import sys, math, ezdxf\n"
                                                "for i, name in enumerate(sys.argv[1:]):\n"
                                                "    doc = ezdxf.readfile(name)\n"
                                                "    for e in doc.modelspace():\n"
                                                "        pts = []\n"
                                                "        if e.dxftype() == 'POLYLINE':\n"
                                                "            pts = [v.dxf.location for v in e.vertices]\n"
                                                "        elif e.dxftype() == 'CIRCLE':\n"
                                                "            pts = [e.dxf.center]\n"
                                                "            r = e.dxf.radius\n"
                                                "            assert math.isfinite(r) and r >= 0, r\n"
                                                "            if i == 0 and e.dxf.layer in ('COMMO', 'GAS', 'WATER'):\n"
                                                "                print('CIRCLE', e.dxf.layer, '%.4f' % r)\n"
                                                "        elif e.dxftype() == 'POINT':\n"
                                                "            pts = [e.dxf.location]\n"
                                                "        for p in pts:\n"
                                                "            assert all(math.isfinite(c) for c in p), p\n"),
                         dxf};
        args += pointDxfs;
        const VakTest::ProgramRun reader = VakTest::runProgram(QStringLiteral("/usr/bin/python3"), args);
        QVERIFY2(reader.ok(), qPrintable(reader.said()));
        QCOMPARE(reader.said().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({"CIRCLE COMMO 1.0000", "CIRCLE COMMO 1.0000", "CIRCLE GAS 0.0000",
                              "CIRCLE GAS 0.0000", "CIRCLE WATER 0.0000", "CIRCLE WATER 0.0000"}));
    }

    // File > Print of the map, the screen and the backream's report to a PDF;
    // poppler renders its pages.
    QVERIFY(w.choose(QStringLiteral("Backream negative length")));
    const QString pdf = dir + QStringLiteral("/odd.pdf");
    VakTest::printToPdf(w, pdf, [](dlgPrint &d) {
        d.setAll();
        d.screenItem()->setCheckState(0, Qt::Checked);
    });
    QCOMPARE(w.asker.pending(), 0);
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString prefix = dir + QStringLiteral("/page");
    const VakTest::ProgramRun rendered = VakTest::runProgram(
        QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf, prefix});
    QVERIFY2(rendered.ok(), qPrintable(QStringLiteral("pdftoppm: ") + rendered.said()));
    const QStringList pages = QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QVERIFY(pages.size() >= 3);
    int inked = 0;
    for (const QString &page : pages) {
        const QImage image(dir + QLatin1Char('/') + page);
        QVERIFY(!image.isNull());
        inked += inkedPixels(image);
    }
    QVERIFY(inked > 0);
    const VakTest::ProgramRun textRun = VakTest::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QString pdfText = textRun.said();
    QVERIFY2(textRun.ok(), qPrintable(QStringLiteral("pdftotext: ") + pdfText));
    QVERIFY2(!holdsNoNumber(pdfText), qPrintable(pdfText));

    // File > Save writes the job back as it was read.
    w.trigger("fileSave");
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    const QByteArray saved = VakTest::readWholeFile(path);
    QCOMPARE(VakTest::toHex(withoutViewFields(saved)), VakTest::toHex(withoutViewFields(original)));
}

void TstOddValues::propertiesKeepOddSizes_data()
{
    QTest::addColumn<QString>("layer");
    // The box typed into ("" none), what is typed, and the sizes afterwards:
    // the stored ones, or the typed box's brought into its range.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("bore, OK only") << "Bore zero length" << "" << "" << QList<int>{-100, 0, -30000};
    QTest::newRow("bore, pipe length typed") << "Bore zero length" << "spinLength" << "4.5"
                                             << QList<int>{-100, 4500, -30000};
    QTest::newRow("bore, bend radius typed below the range")
        << "Bore zero length" << "spinBend" << "-5" << QList<int>{-100, 0, 1};
    QTest::newRow("backream, OK only") << "Backream negative length" << "" << "" << QList<int>{-450, -3048, 0};
    QTest::newRow("backream, diameter typed") << "Backream negative length" << "spinDiameter" << "300"
                                              << QList<int>{300, -3048, 0};
    QTest::newRow("obstacle, OK only") << "Water main" << "" << "" << QList<int>{-300, -500};
    QTest::newRow("obstacle, zone typed") << "Water main" << "spinZone" << "750" << QList<int>{-300, 750};
    QTest::newRow("obstacle, diameter typed below the range")
        << "Water main" << "spinDiameter" << "-20" << QList<int>{0, -500};
}

void TstOddValues::propertiesKeepOddSizes()
{
    QFETCH(QString, layer);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QList<int>, after);
    const QString path = dir + QStringLiteral("/odd.vak");
    const QByteArray original = oddJob();
    QVERIFY(VakTest::writeWholeFile(path, original));
    Window w;
    QVERIFY(w.open(path));
    VakLayerItem *item = w.choose(layer);
    QVERIFY(item);
    auto *bore = dynamic_cast<PipeLayerDoc *>(item);
    auto *obst = dynamic_cast<ObstLayerItem *>(item);
    QVERIFY(bore || obst);
    auto sizes = [&] {
        return bore ? QList<int>{bore->getDiameter(), bore->getPipeLength(), bore->getBendRadius()}
                    : QList<int>{obst->getDiameter(), obst->getZone()};
    };
    const QList<int> stored = sizes();

    // The dialog as it opens shows the stored sizes; the user types into one
    // box (or none) and presses OK.
    QList<int> shown;
    auto typeInto = [&box, &typed](QDialog &d) {
        if (box.isEmpty())
            return;
        auto *spin = d.findChild<SpinLength *>(box);
        QVERIFY2(spin, qPrintable(box));
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
    };
    if (bore) {
        w.asker.dialog<VakBoreProps>([&](VakBoreProps &d) {
            shown = {d.getDiameter(), d.getPipeLength(), d.getBendRadius()};
            typeInto(d);
            d.buttonOk->click();
            return d.result();
        });
    } else {
        w.asker.dialog<VakObstProps>([&](VakObstProps &d) {
            shown = {d.getDiameter(), d.getZone()};
            typeInto(d);
            d.buttonOk->click();
            return d.result();
        });
    }
    w.trigger("layerEdit");
    QCOMPARE(w.asker.pending(), 0);
    QCOMPARE(shown, stored);
    QCOMPARE(sizes(), after);

    // Saved: untouched sizes are written back as read.
    w.trigger("fileSave");
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    const QByteArray saved = VakTest::readWholeFile(path);
    if (box.isEmpty())
        QCOMPARE(VakTest::toHex(saved), VakTest::toHex(original));
    Window again;
    QVERIFY(again.open(path));
    VakLayerItem *reread = again.choose(layer);
    QVERIFY(reread);
    if (bore) {
        auto *doc = dynamic_cast<PipeLayerDoc *>(reread);
        QCOMPARE((QList<int>{doc->getDiameter(), doc->getPipeLength(), doc->getBendRadius()}), after);
    } else {
        auto *doc = dynamic_cast<ObstLayerItem *>(reread);
        QCOMPARE((QList<int>{doc->getDiameter(), doc->getZone()}), after);
    }
}

void TstOddValues::enterKeepsUneditedSizes_data()
{
    // The units of vak.cfg (metric: millimetres and metres; imperial: inches
    // and feet and inches), the layer, the command that opens its dialog
    // (Layer > Edit Layer, or Edit > Edit Item on the layer's first pipe) and
    // the field Enter is pressed in with nothing typed ("": OK clicked).
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    struct Opened {
        const char *layer;
        const char *command;
        QStringList fields;
    };
    const Opened dialogs[] = {
        // -100 mm shows as -3.9 in, -30 000 mm as -98'5"; 0 as it is.
        {"Bore zero length", "layerEdit", {"spinDiameter", "spinLength", "spinBend", "editName", ""}},
        // -1 mm shows as -0.0 in, 3 000 mm as 9'10", -40 000 mm as -131'3".
        {"Bore carried on", "layerEdit", {"spinDiameter", "spinLength", "spinBend"}},
        // -450 mm (-17.7 in) and -3 048 mm (-10'0") read back exactly.
        {"Backream negative length", "layerEdit", {"spinDiameter", "spinLength", ""}},
        // -200 mm shows as -7.9 in, 1 000 mm as 39.4 in.
        {"Cable", "layerEdit", {"spinDiameter", "spinZone", "editName", ""}},
        // A pipe of 3 000 mm (9'10") 1.5 m deep (4'11").
        {"Bore carried on", "editQuery", {"spinDepth", "spinLength", "spinPitch", ""}},
    };
    for (const bool imperial : {false, true}) {
        for (const Opened &d : dialogs) {
            for (const QString &field : d.fields) {
                const QString name = QStringLiteral("%1, %2, %3, %4")
                                         .arg(imperial ? QStringLiteral("imperial") : QStringLiteral("metric"),
                                              QString::fromLatin1(d.layer),
                                              QLatin1String(d.command) == QLatin1String("editQuery")
                                                  ? QStringLiteral("pipe")
                                                  : QStringLiteral("properties"),
                                              field.isEmpty() ? QStringLiteral("OK") : QStringLiteral("Enter in ") + field);
                QTest::newRow(qPrintable(name)) << imperial << QString::fromLatin1(d.layer)
                                                << QString::fromLatin1(d.command) << field;
            }
        }
    }
}

void TstOddValues::enterKeepsUneditedSizes()
{
    QFETCH(bool, imperial);
    QFETCH(QString, layer);
    QFETCH(QString, command);
    QFETCH(QString, field);
    VakTest::ConfigOptions units;
    units.imperial = imperial;
    QVERIFY(cases.work().setConfig(units));
    VakTest::AtScopeEnd metric([this] { cases.work().setConfig({}); });
    const QString path = dir + QStringLiteral("/odd.vak");
    const QByteArray original = oddJob();
    QVERIFY(VakTest::writeWholeFile(path, original));
    Window w;
    QVERIFY(w.open(path));
    QVERIFY(w.choose(layer));
    const bool pipe = command == QLatin1String("editQuery");
    // The pipe's values as its editor takes them: millimetres and grades.
    auto pipeValues = [&layer](Window &in) {
        auto *doc = dynamic_cast<PipeLayerDoc *>(in.choose(layer));
        TLessData *p = doc ? doc->currentPipe() : nullptr;
        return p ? QList<int>{p->getAwayMm(), p->getLateralMm(), p->getDepthMm(), p->getPitchGrade(),
                              p->getYawGrade(), p->getLengthMm()}
                 : QList<int>{};
    };
    QList<int> pipeBefore;
    if (pipe) {
        w.trigger("editNext");
        pipeBefore = pipeValues(w);
        QVERIFY(!pipeBefore.isEmpty());
    }

    // The dialog runs as the user sees it: Enter in one field with nothing
    // typed anywhere, or a click on OK.
    w.asker.passOn();
    QString opened;
    bool accepted = false;
    auto answered = VakTest::onNextModal([&](QWidget *m) {
        opened = m->metaObject()->className();
        if (field.isEmpty()) {
            auto *ok = m->findChild<QPushButton *>(QStringLiteral("buttonOk"));
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            auto *f = m->findChild<QWidget *>(field);
            QVERIFY2(f && f->isEnabled(), qPrintable(field));
            f->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), f);
            QTest::keyClick(f, Qt::Key_Return);
        }
        accepted = !m->isVisible() && static_cast<QDialog *>(m)->result() == QDialog::Accepted;
        if (m->isVisible())
            m->close();
    });
    w.trigger(qPrintable(command));
    QVERIFY(answered.shown());
    QVERIFY2(accepted, qPrintable(opened));

    // Saved: every size is written back as read. The pipe editor sets the
    // pipe's elevation from its depth and the ground, and its pitch from the
    // grade, so there the pipe's values are compared as the editor has them,
    // in the job read back.
    w.trigger("fileSave");
    QVERIFY2(w.asker.messages.isEmpty(), qPrintable(w.asker.messages.join(QLatin1Char('\n'))));
    if (!pipe) {
        QCOMPARE(VakTest::toHex(VakTest::readWholeFile(path)), VakTest::toHex(original));
        return;
    }
    QCOMPARE(pipeValues(w), pipeBefore);
    Window again;
    QVERIFY(again.open(path));
    QVERIFY(again.choose(layer));
    again.trigger("editNext");
    QCOMPARE(pipeValues(again), pipeBefore);
}

QTEST_MAIN(TstOddValues)
#include "tst_oddvalues.moc"
