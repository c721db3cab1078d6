/*
 * Is the job window's workspace: a horizontal splitter with the layer box (toolbox plus a button
 * that hides it) on the left and the two map views on the right. Mouse events from the maps go to
 * the toolbox according to the current tool, and drawing and printing are passed to the toolbox.
 * The job is written as a JobLayers header followed by the toolbox's layer list, or exported as
 * DXF or a picture. Before changing the view, grid, scale or job name it emits autoSave. It
 * remembers the view a job was read with, so that saving an unmoved view writes back exactly the
 * numbers read.
 */
#include "mainwidget.h"

#include "asker.h"
#include "atomicfile.h"
#include "basemap.h"
#include "dlgprint.h"
#include "mapview.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "saturatedint.h"
#include "vakmapframe.h"
#include "vakpreferences.h"
#include "vakprinting.h"
#include "vakstream.h"
#include "vaktoolbox.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

// A reference to the JobLayers string, so both names always hold the same text.
const QString &MainWidget::Magic = JobLayers::Magic;

namespace {

// The whole-job DXF frame: the layer table lists nine layers (announcing 16),
// and every group code stands between two blanks.
struct DxfLayer {
    // Written after group code 2 in the layer table.
    const char *name;
    // Written after group code 62, the DXF colour number.
    int colour;
};
// dxfBytes writes these into the LAYER table in this order.
const DxfLayer kDxfLayers[] = {{"TOPO", 9},  {"PLAN", 6},  {"BORE", 7},  {"REAM", 7},  {"ELEC", 1},
                               {"GAS", 2},   {"SEWER", 3}, {"COMMO", 4}, {"WATER", 5}};

} // namespace

MainWidget::MainWidget(QWidget *parent, const QString &name)
    : QSplitter(Qt::Horizontal, parent)
    , jobName(tr("New Location"))
{
    setObjectName(name);
    auto *box = new QWidget(this);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    toolbox = new VakToolbox(box, "toolbox");
    toolbox->setMinimumSize(20, 20);
    boxLayout->addWidget(toolbox);
    listButton = new QPushButton(QStringLiteral("<<"), box);
    listButton->setFlat(true);
    fitListButton();
    listButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    boxLayout->addWidget(listButton);
    connect(listButton, &QPushButton::clicked, this, &MainWidget::toggleListLayer);
    mapView = new MapView(this, "mapview");
    addWidget(box);
    addWidget(mapView);
    // The box keeps its size when the splitter is resized; the map takes the rest.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // The columns of the layer list follow their texts; the box follows the
    // list up to its bound, until the user drags the splitter.
    connect(toolbox->listLayer->header(), &QHeaderView::sectionResized, this, &MainWidget::fitLayerPane,
            Qt::QueuedConnection);
    // Rows enough to bring up the scroll bar down the side take room across.
    connect(toolbox->listLayer->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MainWidget::fitLayerPane,
            Qt::QueuedConnection);
    // Once the user drags the divider, fitLayerPane stops adjusting it; keepDraggedPaneSizes sets
    // the same flag.
    connect(this, &QSplitter::splitterMoved, this, [this] { paneSetByUser = true; });

    // A showGrid emitted by this widget reaches the map view directly.
    connect(this, &MainWidget::showGrid, mapView, &MapView::showGrid);
    connect(mapView, &MapView::profileMouseDown, this, &MainWidget::profileMouseDown);
    connect(mapView, &MapView::baseMouseDown, this, &MainWidget::baseMouseDown);
    connect(mapView, &MapView::profileMouseUp, this, &MainWidget::profileMouseUp);
    connect(mapView, &MapView::baseMouseUp, this, &MainWidget::baseMouseUp);
    connect(mapView, &MapView::profileMouseMoved, this, &MainWidget::profileMouseMoved);
    connect(mapView, &MapView::baseMouseMoved, this, &MainWidget::baseMouseMoved);
    connect(mapView, &MapView::onDrawBase, this, &MainWidget::onDrawBase);
    connect(mapView, &MapView::onDrawProfile, this, &MainWidget::onDrawProfile);
    connect(mapView, &MapView::onPrintBase, this, &MainWidget::onPrintBase);
    connect(mapView, &MapView::onPrintProfile, this, &MainWidget::onPrintProfile);
    connect(toolbox, &VakToolbox::panN, mapView, &MapView::panN);
    connect(toolbox, &VakToolbox::panNE, mapView, &MapView::panNE);
    connect(toolbox, &VakToolbox::panNW, mapView, &MapView::panNW);
    connect(toolbox, &VakToolbox::panS, mapView, &MapView::panS);
    connect(toolbox, &VakToolbox::panSW, mapView, &MapView::panSW);
    connect(toolbox, &VakToolbox::panSE, mapView, &MapView::panSE);
    connect(toolbox, &VakToolbox::panE, mapView, &MapView::panE);
    connect(toolbox, &VakToolbox::panW, mapView, &MapView::panW);
    // MapView::setScale has more than one overload (zoomIn passes a double), so the int one is
    // picked explicitly.
    connect(toolbox, &VakToolbox::setScale, mapView, qOverload<int>(&MapView::setScale));
    connect(toolbox, &VakToolbox::setMouseCursor, mapView, &MapView::setMouseCursor);
    connect(toolbox, &VakToolbox::updateMap, mapView, &MapView::refreshScreen);
    connect(toolbox, &VakToolbox::panTo, this, &MainWidget::panTo);
    connect(toolbox, &VakToolbox::resetToolbar, this, &MainWidget::setSelect);
    connect(toolbox, &VakToolbox::autoSave, this, &MainWidget::autoSave);
    connect(toolbox, &VakToolbox::saveBackup, this, &MainWidget::saveBackup);
    connect(toolbox, &VakToolbox::getUnusedBackupFilename, this, &MainWidget::getUnusedBackupFilename);
    connect(toolbox, &VakToolbox::getJobname, this, &MainWidget::getJobname);
    connect(mapView, &MapView::getMaxExtents, toolbox, &VakToolbox::getMaxExtents);

    // The print dialog follows every scale the map announces, so its scale field shows the current
    // one.
    printDialog = new dlgPrint(this, name);
    connect(mapView, &MapView::showScale, printDialog, &dlgPrint::setScale);
}

MainWidget::~MainWidget()
{
    // Nothing the children announce while they are torn down reaches this
    // half-destroyed workspace.
    toolbox->disconnect(this);
    mapView->disconnect(this);
}

// --- job file ------------------------------------------------------------

void MainWidget::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return;    // a new job: its first save creates the file
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw QT_TR_NOOP("The file could not be opened");
    QDataStream s(&file);
    VakStream::prepare(s);

    // What a version lacks stays as the new workspace has it; the centre at 0.
    JobLayers::Header h;
    h.scale = mapView->sideMap()->getScale();
    h.grid = gridSize;
    h.name = jobName;
    // readHeader changes h only when the whole header was read, so a bad header throws before the
    // layers are touched.
    if (const char *reason = JobLayers::readHeader(s, h))
        throw reason;
    if (!toolbox->load(s))
        throw JobLayers::listRefused();

    // The header values are applied only after the layer list has loaded, so a refused list leaves
    // grid, name and view as they were.
    gridSize = h.grid;
    jobName = h.name;
    mapView->setGrid(gridSize);
    mapView->setScale(h.scale);
    mapView->topMap()->panTo(h.away, h.lateral);
    mapView->sideMap()->panTo(h.away, h.elevation);
    // Records what was read together with the map scales and canvas state that resulted, so
    // showsReadView can later compare against them.
    readView = {true, h.scale, h.away, h.lateral, h.elevation, mapView->topMap()->getScaleValue(),
                mapView->sideMap()->getScaleValue(), viewState()};
}

// Ten numbers: origin x, origin y, scale, width and height of the top canvas, then the same five
// for the side canvas. Equal lists mean neither canvas has panned, zoomed or resized since the
// first list was taken.
QList<double> MainWidget::viewState() const
{
    QList<double> state;
    for (MapWidget *canvas : {mapView->topMap()->mapCanvas(), mapView->sideMap()->mapCanvas()}) {
        int ox = 0, oy = 0;
        double scale = 0.0;
        canvas->getMapOrigin(ox, oy);
        canvas->getMapScale(scale);
        state << ox << oy << scale << canvas->width() << canvas->height();
    }
    return state;
}

// Answers whether the maps still show the view the job was read with. An exact match of viewState
// decides at once; otherwise both map scales must be unchanged and both centres within one pixel
// of the ones read.
bool MainWidget::showsReadView() const
{
    if (readView.set && readView.state == viewState())
        return true;
    if (!readView.set || mapView->topMap()->getScaleValue() != readView.topScale
        || mapView->sideMap()->getScaleValue() != readView.sideScale)
        return false;
    // A pan moves a view by ten pixels; a centre within one pixel is the one read.
    const auto near = [](const VakMapFrame *view, double x, double y) {
        double cx = 0.0, cy = 0.0;
        view->getCenter(cx, cy);
        // With a scale value of 500 a pixel is 0.5, so a centre off by 0.3 on each axis counts as
        // the one read, and one off by 0.6 does not.
        const double pixel = view->getScaleValue() * 0.001;
        return std::abs(cx - x) <= pixel && std::abs(cy - y) <= pixel;
    };
    return near(mapView->topMap(), readView.away, readView.lateral)
        && near(mapView->sideMap(), readView.away, readView.elevation);
}

// The scale comes from the side map, lateral from the top map's centre, and away and elevation
// from the side map's centre; the top map's own x goes into a throwaway.
QByteArray MainWidget::jobBytes() const
{
    JobLayers::Header h;
    h.scale = mapView->sideMap()->getScale();
    double x = 0.0;
    mapView->topMap()->getCenter(x, h.lateral);
    mapView->sideMap()->getCenter(h.away, h.elevation);
    // An unmoved view writes back exactly the numbers read, so reading and saving a job without
    // touching the view leaves its header view unchanged.
    if (showsReadView()) {
        h.scale = readView.scale;
        h.away = readView.away;
        h.lateral = readView.lateral;
        h.elevation = readView.elevation;
    }
    h.grid = gridSize;
    h.name = jobName;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    VakStream::prepare(s);
    JobLayers::writeHeader(s, h);
    toolbox->save(s);
    return bytes;
}

bool MainWidget::save(const QString &fileName)
{
    // The file is built in memory first; lastError is cleared so that after this call it holds
    // only what this write reports.
    lastError.clear();
    return AtomicFile::write(fileName, jobBytes(), &lastError);
}

QByteArray MainWidget::dxfBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream s(&buffer);
    // Latin1, fixed notation and six decimals hold for everything toolbox->saveDXF writes through
    // this stream as well.
    s.setEncoding(QStringConverter::Latin1);
    s.setRealNumberNotation(QTextStream::FixedNotation);
    s.setIntegerBase(10);
    s.setRealNumberPrecision(6);
    // Group code 999 makes the next line a DXF comment.
    s << "999\nVAKMAR\n 0 \nSECTION\n 2 \nTABLES\n 0 \nTABLE\n 2 \nLAYER\n 70 \n16\n";
    for (const DxfLayer &layer : kDxfLayers)
        s << " 0 \nLAYER\n 2 \n" << layer.name << "\n 70 \n0\n 62 \n" << layer.colour
          << "\n 6 \nCONTINUOUS\n";
    s << " 0 \nENDTAB\n 0 \nENDSEC\n 0 \nSECTION\n 2 \nENTITIES\n";
    toolbox->saveDXF(s);
    s << " 0 \nENDSEC\n 0 \nEOF\n";
    // flush moves the text stream's buffered text into the QBuffer; without it bytes could lack
    // the tail.
    s.flush();
    return bytes;
}

bool MainWidget::saveDXF(const QString &fileName)
{
    lastError.clear();
    return AtomicFile::write(fileName, dxfBytes(), &lastError);
}

bool MainWidget::saveImg(const QString &fileName, int zoom)
{
    // mapView->saveImg answers only true or false, so a failure gets one general message.
    lastError.clear();
    if (!mapView->saveImg(fileName, zoom)) {
        lastError = tr("The picture could not be made or written.");
        return false;
    }
    return true;
}

// --- mouse tools ---------------------------------------------------------

void MainWidget::setOpCode(int code)
{
    // Draw and Ruler take the draw cursor and Move, Erase and Select take the select cursor; any
    // other code becomes Select, so opCode always holds one of these five tools.
    if (code == Draw || code == Ruler) {
        opCode = code;
        toolbox->useDrawCursor();
    } else {
        opCode = (code == Move || code == Erase || code == Select) ? code : Select;
        toolbox->useSelectCursor();
    }
}

// Remembers the press point for measure. Move, Erase and Select then hit the item under the press
// in the view pressed; Draw and Ruler act only on release.
void MainWidget::pressAt(double away, double lateral, double elevation, bool side)
{
    pressAway = away;
    pressLateral = lateral;
    pressElevation = elevation;
    // In the profile view the lateral coordinate is ignored, and in the base view the elevation is
    // ignored.
    const auto hit = [&] {
        return side ? toolbox->selectProfile(away, elevation) : toolbox->selectBase(away, lateral);
    };
    switch (opCode) {
    case Move:
        if (hit())
            toolbox->useMoveCursor();
        break;
    case Erase:
        if (hit())
            toolbox->useEraseCursor();
        break;
    case Select:
        if (hit())
            toolbox->editItem();
        break;
    default:
        break;
    }
}

// Move ends by editing the item at the release point, and Draw adds at the release point with all
// three coordinates, one of which the view passed as 0.
void MainWidget::releaseAt(double away, double lateral, double elevation, bool side)
{
    switch (opCode) {
    case Move:
        if (side)
            toolbox->editProfile(away, elevation);
        else
            toolbox->editBase(away, lateral);
        break;
    case Draw:
        toolbox->addItemAt(away, lateral, elevation);
        break;
    case Erase:
        toolbox->deleteItem();
        break;
    case Ruler:
        measure(away, lateral, elevation);
        break;
    default:
        break;
    }
}

// Pressing at (0, 0, 0) and releasing at (3, 4, 0) gives 5, which reaches formatLength as
// saturatedInt(5000). Press and release come from one view, so a base-view ruler measures only
// away and lateral, and a profile-view ruler only away and elevation.
void MainWidget::measure(double away, double lateral, double elevation)
{
    const double da = away - pressAway, dl = lateral - pressLateral, de = elevation - pressElevation;
    rulerDistance = std::sqrt(da * da + dl * dl + de * de);
    // Preferences are loaded afresh on every measurement, so the length unit chosen last is used.
    VakPreferences prefs;
    prefs.load();
    const QString text = prefs.formatLength(saturatedInt(rulerDistance * 1000.0));
    Asker::user().tell(this, QMessageBox::Information, tr("Distance"), text);
}

// The view a press or release comes from decides which coordinate is passed as 0.
void MainWidget::profileMouseDown(double away, double elevation) { pressAt(away, 0.0, elevation, true); }
void MainWidget::baseMouseDown(double away, double lateral) { pressAt(away, lateral, 0.0, false); }
void MainWidget::profileMouseUp(double away, double elevation) { releaseAt(away, 0.0, elevation, true); }
void MainWidget::baseMouseUp(double away, double lateral) { releaseAt(away, lateral, 0.0, false); }

// Mouse motion drags only while the Move tool is active; every other tool ignores it.
void MainWidget::profileMouseMoved(double away, double elevation)
{
    if (opCode == Move)
        toolbox->moveProfile(away, elevation);
}

void MainWidget::baseMouseMoved(double away, double lateral)
{
    if (opCode == Move)
        toolbox->moveBase(away, lateral);
}

// --- drawing -------------------------------------------------------------

void MainWidget::onDrawBase(QPainter *p, MapWidget *map) { toolbox->drawBase(p, map); }
void MainWidget::onDrawProfile(QPainter *p, MapWidget *map) { toolbox->drawProfile(p, map); }
void MainWidget::onPrintBase(QPainter *p, MapWidget *map) { toolbox->printBase(p, map); }
void MainWidget::onPrintProfile(QPainter *p, MapWidget *map) { toolbox->printProfile(p, map); }

// --- job name, view ------------------------------------------------------

void MainWidget::setJobName(QString name)
{
    // autoSave is emitted before the change, as the other view and job setters here do.
    emit autoSave();
    jobName = name;
}

// Answers through the reference argument of the toolbox's signal.
void MainWidget::getJobname(QString &name)
{
    name = jobName;
}

void MainWidget::panTo(double away, double lateral, double elevation)
{
    emit autoSave();
    mapView->topMap()->panTo(away, lateral);
    mapView->sideMap()->panTo(away, elevation);
}

void MainWidget::fitListButton()
{
    // With arrows 12 pixels wide and a frame of 2, the width is 12 + 4 + 2 = 18, which is raised
    // to 20.
    const QFontMetrics fm = listButton->fontMetrics();
    const int text = qMax(fm.horizontalAdvance(tr("<<")), fm.horizontalAdvance(tr(">>")));
    const int frame = listButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, listButton);
    // 20 pixels at least, wider when the arrows and the style's frame need it.
    listButton->setFixedWidth(qMax(20, text + 2 * frame + 2));
}

// With a 900-pixel window the map keeps (1800 + 2) / 3 = 600 pixels, so in a splitter 880 wide the
// box may take 280; the + 2 rounds two thirds up.
int MainWidget::layerPaneBound(int total) const
{
    // The map keeps at least two thirds of the window's width.
    const int mapLeast = (2 * window()->width() + 2) / 3;
    return total - mapLeast;
}

void MainWidget::fitLayerPane()
{
    const QList<int> now = sizes();
    QTreeWidget *list = toolbox->listLayer;
    // Does nothing once the user has dragged the divider, while anything involved is hidden, or
    // before both panes exist.
    if (paneSetByUser || !isVisible() || toolbox->isHidden() || list->isHidden() || now.size() < 2)
        return;
    // The box as wide as it is now and what the columns need beyond what the
    // list shows of them (less when they need less).
    const int needed = now.at(0) + list->header()->length() - list->viewport()->width();
    // Box 200 wide, header 300 and viewport 250 give needed = 250; with total 880 and a bound of
    // 280 the box becomes 250, unless its minimum size hint is larger.
    const int total = now.at(0) + now.at(1);
    const int least = widget(0)->minimumSizeHint().width();
    const int wanted = qMax(least, qMin(needed, layerPaneBound(total)));
    if (wanted != now.at(0))
        setSizes({wanted, total - wanted});
}

// An empty list means the sizes were never set by hand; keepDraggedPaneSizes ignores anything but
// two sizes, so passing that empty list back changes nothing.
QList<int> MainWidget::draggedPaneSizes() const
{
    return paneSetByUser ? sizes() : QList<int>();
}

void MainWidget::keepDraggedPaneSizes(const QList<int> &dragged)
{
    if (dragged.size() != 2)
        return;
    paneSetByUser = true;
    setSizes(dragged);
}

void MainWidget::resizeEvent(QResizeEvent *e)
{
    // The base class lays out the new size first, so sizes() already reflects it when the pane is
    // refitted.
    QSplitter::resizeEvent(e);
    fitLayerPane();
}

void MainWidget::showEvent(QShowEvent *e)
{
    QSplitter::showEvent(e);
    // The list lays itself out once shown; fit the box to it then.
    QMetaObject::invokeMethod(this, &MainWidget::fitLayerPane, Qt::QueuedConnection);
}

// A hidden toolbox also stops fitLayerPane, which skips that case.
void MainWidget::toggleListLayer()
{
    if (toolbox->isHidden()) {
        toolbox->show();
        listButton->setText(tr("<<"));
    } else {
        toolbox->hide();
        listButton->setText(tr(">>"));
    }
}

// Each connected spin box shows the scale whenever the map view announces one.
void MainWidget::connectScaleBox(QSpinBox *box)
{
    connect(mapView, &MapView::showScale, box, &QSpinBox::setValue);
}

void MainWidget::setGrid(int mm)
{
    emit autoSave();
    // gridSize is also what jobBytes writes into the header.
    gridSize = mm;
    mapView->setGrid(mm);
}

void MainWidget::setScale(int n)
{
    emit autoSave();
    mapView->setScale(n);
}

void MainWidget::zoomIn()
{
    emit autoSave();
    int z = 0, f = 0;
    // The zoom field's values come back through the reference arguments, which works only with
    // directly connected receivers; with no receiver both stay 0.
    emit zoomScale(z);
    emit zoomFactor(f);
    // n = 1000, z = 100 and f = 10 give 1000 × 100 / 110 ≈ 909.
    const double n = mapView->sideMap()->getScaleValue();
    // n x w / ((w f + w z) / z) comes to n z / (z + f), whatever the width w.
    double scale = (z + f) != 0 ? n * z / double(z + f) : 1.0;
    // A result below 1 or NaN, like a z + f of 0 above, gives a scale of 1.
    if (!(scale >= 1.0))
        scale = 1.0;
    mapView->setScale(scale);
}

void MainWidget::zoomOut()
{
    emit autoSave();
    int z = 0, f = 0;
    emit zoomScale(z);
    emit zoomFactor(f);
    // When the factor leaves nothing to zoom out by, it drops to 10 or 1 if z allows, and
    // reZoomFactor tells the field. For example, z = 10 and f = 100 turn f into 1, and the scale
    // becomes n × 10 / 9; z = 1 finds no factor and beeps.
    if (z - f <= 0) {
        if (z > 10) {
            f = 10;
            emit reZoomFactor(10);
        } else if (z > 1) {
            f = 1;
            emit reZoomFactor(1);
        }
    }
    if (z - f <= 0) {
        // A beep handler set on this object is used instead of the application's beep.
        if (beep)
            beep();
        else
            QApplication::beep();
        return;
    }
    const double n = mapView->sideMap()->getScaleValue();
    mapView->setScale(n * z / double(z - f));
}

void MainWidget::zoomLayer()
{
    zoomToExtent(false);
}

void MainWidget::fitWidth()
{
    zoomToExtent(true);
}

// The six extents pass from the toolbox to the map view unchanged, in the order both use.
void MainWidget::zoomToExtent(bool wholeJob)
{
    emit autoSave();
    double e[6] = {0, 0, 0, 0, 0, 0};
    if (wholeJob)
        toolbox->getMaxExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    else
        toolbox->getExtent(e[0], e[1], e[2], e[3], e[4], e[5]);
    mapView->zoomToExtent(e[0], e[1], e[2], e[3], e[4], e[5]);
}

void MainWidget::selectUnits()
{
    // After the units are edited, the map reloads the preferences and redraws so lengths show in
    // the chosen units.
    VakPreferences prefs;
    prefs.showUnits();
    mapView->reloadPreferences();
    mapView->refreshScreen();
}

// --- printing ------------------------------------------------------------

void MainWidget::print()
{
    // Any exception from the dialog, the printer or the views ends as a warning instead of leaving
    // this slot.
    try {
        if (Asker::user().run(printDialog) != QDialog::Accepted)
            return;
        const int zoom = printDialog->getScale();
        const bool preview = printDialog->isPreview();
        bool previewed = false;
        if (preview && printDialog->mapChecked()) {
            double e[6] = {0, 0, 0, 0, 0, 0};
            toolbox->getMaxExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
            // A true answer from previewMap sends the job to the printer below even in preview
            // mode; only the map is printed then, because screen and report are skipped when
            // previewed.
            previewed = mapView->previewMap(jobName, zoom, e);
        }
        // Without preview, the printer is set up only if at least one of map, screen or report is
        // checked.
        const bool wanted = previewed
            || (!preview && (printDialog->mapChecked() || printDialog->screenChecked() || printDialog->reportChecked()));
        if (wanted) {
            QPrinter printer;
            printer.setResolution(300);
            VakPrinting::prepare(&printer, zoom, true);
            printer.setDocName(jobName);
            if (VakPrinting::setup(&printer, this)) {
                if (!VakPrinting::hasOutput(&printer)) {
                    VakPrinting::warning(this, tr("No printer is installed."));
                } else {
                    // The zoom, clamped to 0..MaxZoomPercent, is carried to the printing code in
                    // the creator field.
                    printer.setCreator(QString::number(uint(std::clamp(zoom, 0, MapWidget::MaxZoomPercent))));
                    QPainter painter;
                    if (!painter.begin(&printer)) {
                        VakPrinting::warning(this, tr("Could not print to %1")
                                                       .arg(printer.outputFileName().isEmpty()
                                                                ? printer.printerName()
                                                                : printer.outputFileName()));
                    } else {
                        // Holds the pages printed so far, starting from what printMap answers.
                        int count = 0;
                        if (printDialog->mapChecked()) {
                            // Printing the map zooms to the whole job, so the current centre and
                            // scale are saved first and restored afterwards.
                            double away = 0, lateral = 0, elevation = 0;
                            mapView->getCenter(away, lateral, elevation);
                            const double scale = mapView->sideMap()->getScaleValue();
                            double e[6] = {0, 0, 0, 0, 0, 0};
                            toolbox->getMaxExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
                            mapView->zoomToExtent(e[0], e[1], e[2], e[3], e[4], e[5]);
                            count = mapView->printMap(&printer, jobName, 0, &painter);
                            // The scale is restored only when it is a finite positive number.
                            if (std::isfinite(scale) && scale > 0)
                                mapView->setScale(scale);
                            mapView->panTo(away, lateral, elevation);
                        }
                        if (!previewed) {
                            if (printDialog->screenChecked())
                                count = mapView->printScreen(&printer, jobName, count, &painter);
                            // The map and the screen each count as one page
                            // before the report, whose numbers go on after them.
                            if (printDialog->reportChecked())
                                toolbox->printReport(&painter, &printer, count + 1, count > 0);
                        }
                        painter.end();
                    }
                }
            }
        }
        // The screen and report previews open after any printing has finished.
        if (preview && printDialog->screenChecked())
            mapView->previewScreen(jobName);
        if (preview && printDialog->reportChecked())
            toolbox->viewLayer();
    } catch (const std::exception &e) {
        // A standard exception's text is shown as local 8-bit text.
        VakPrinting::warning(this, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        VakPrinting::warning(this, tr("Printing failed."));
    }
}
