/*
 * Runs the main job window. It builds the tool bars and menus and sends every command through
 * guarded, so an exception ends in a status message and a message box. The window holds one
 * MainWidget workspace at a time and swaps it whole. Load, new job and undo each build a fresh
 * workspace and fill it. Only on success do they connect its autosave and put it in place with
 * replaceWorkspace; a failed workspace is dropped and the open job stays. Saves go through
 * writeJob, whose Tell mode decides when a failure is shown. Autosaves feed UndoSnapshots, which
 * backs undo and backups.
 */
#include "gui.h"

#include "asker.h"
#include "basemap.h"
#include "borelink.h"
#include "icons.h"
#include "jobpaths.h"
#include "mainwidget.h"
#include "mapview.h"
#include "profilemap.h"
#include "reasonof.h"
#include "startfolder.h"
#include "undosnapshots.h"
#include "usermanual.h"
#include "vakdataview.h"
#include "vakgridprops.h"
#include "vakjobprops.h"
#include "vaklanguage.h"
#include "vakmapframe.h"
#include "vakpreferences.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <exception>

namespace {

// The accelerator of a menu key text written as "CTRL+Key_N", "ALT+F7",
// "Key_F1": the key it names.
QKeySequence keyOf(QString text)
{
    // Only the "Key_" part is removed, so "CTRL+Key_N" becomes "CTRL+N" and "ALT+F7" is parsed as
    // it stands; because the texts pass through tr, a translation can move a shortcut.
    text.replace(QLatin1String("Key_"), QString());
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

} // namespace

GUI::GUI(const QString &base)
    : QMainWindow(nullptr)
    , fileName(DefaultFileName)
    , captionBase(base)
{
    setObjectName(QStringLiteral("Vakmar"));

    // showManual hands this on to UserManual::show as the way to open the manual.
    openManual = &UserManual::launch;
    // The file choosers of the layers and dialogs start in this job's folder.
    StartFolder::setJobFile(this, [this] { return jobOnDisk(); });

    // The three zoom factor pictures, at index 0, 1 and 2 for the factors 1, 10 and 100, as
    // reZoomFactor picks them.
    factorIcons[0] = Icons::toolBar(QStringLiteral("1"));
    factorIcons[1] = Icons::toolBar(QStringLiteral("10"));
    factorIcons[2] = Icons::toolBar(QStringLiteral("100"));

    // The snapshot store must exist before any workspace can emit autoSave or backup requests,
    // since each of those ends in snapshots.
    snapshots = new UndoSnapshots(this, captionBase);
    connect(snapshots, &UndoSnapshots::statusMessage, this,
            [this](const QString &text, int timeout) { statusBar()->showMessage(text, timeout); });
    // The job file is written again once a change has been made.
    connect(snapshots, &UndoSnapshots::catchUp, this, [this] {
        // Only a job with a file name is written; guarded reports a failure instead of letting it
        // leave the signal handler.
        if (!fileName.isNull())
            guarded("saveDoc", [this] { saveDoc(); });
    });

    // Tool bars come before menus, because buildMenus enables printButton and makeWorkspace reads
    // scaleBox and gridButton.
    buildToolBars();
    buildMenus();

    // The first workspace autosaves from the start; a workspace from load, a new job or undo gets
    // autosave only once it has succeeded.
    workspace = makeWorkspace(true);
    setCentralWidget(workspace);
    statusBar()->showMessage(tr("Ready"), 2000);
    // The title shows the default file name until a job is loaded.
    setCaptionText(fileName);

    // This periodic save runs beside the change-driven autoSave; each tick goes through saveDoc,
    // so a failure that keeps repeating is shown in a box only once.
    autosaveTimer = new QTimer(this);
    autosaveTimer->setInterval(AutosaveInterval);
    connect(autosaveTimer, &QTimer::timeout, this, [this] { guarded("saveDoc", [this] { saveDoc(); }); });
    autosaveTimer->start();
}

GUI::~GUI()
{
    // Unhooks the start-folder callback first, since its lambda captures this.
    StartFolder::clearJobFile(this);
    // No timer tick or catch-up save may run while the window is taken down.
    autosaveTimer->stop();
    snapshots->cancelCatchUp();
    // A destructor must not throw, so if asking or saving fails, the undo steps are dropped and
    // the window goes anyway.
    try {
        askSaveAndClearUndo();
    } catch (...) {
        clearUndo();
    }
    // The workspace goes first, while this window can still hear it.
    dropWorkspace(workspace);
    workspace = nullptr;
}

// --- building ----------------------------------------------------------------

void GUI::buildToolBars()
{
    // Adds a tool button to a bar; toggle makes it checkable, and labelled also sets the tip as
    // the button's text.
    const auto button = [](QToolBar *bar, const char *name, const QPixmap &icon, const QString &tip,
                               bool toggle, bool labelled) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(QIcon(icon));
        b->setToolTip(tip);
        if (labelled)
            b->setText(tip);
        b->setCheckable(toggle);
        bar->addWidget(b);
        return b;
    };
    // A tool bar's label is its object name; the user reads it, translated,
    // in the menu that shows and hides the tool bars.
    struct Label {
        const char *text;
        const char *comment;
    };
    // QT_TRANSLATE_NOOP3 yields a {text, comment} pair that fills a Label and marks the text for
    // translation in the GUI context, and tr translates it here.
    const auto bar = [this](const Label &label) {
        auto *t = new QToolBar(tr(label.text, label.comment), this);
        t->setObjectName(QString::fromLatin1(label.text));
        addToolBar(Qt::TopToolBarArea, t);
        return t;
    };
    // Turns a member slot into a click handler that runs it through guarded, where what names the
    // command in failure messages.
    const auto run = [this](const char *what, void (GUI::*slot)()) {
        return [this, what, slot] { guarded(what, [this, slot] { (this->*slot)(); }); };
    };

    QToolBar *file = bar(QT_TRANSLATE_NOOP3("GUI", "file", "tool bar"));
    saveButton = button(file, "fileSave", Icons::toolBar(QStringLiteral("save")), tr("Save file"), false, true);
    printButton = button(file, "print file", Icons::printer(), tr("Print file"), false, true);
    connect(saveButton, &QToolButton::clicked, this, [this] {
        saveFailureTold = false;    // a save the user asked for always says how it went
        guarded("saveDoc", [this] { saveDoc(); });
    });
    connect(printButton, &QToolButton::clicked, this, run("print", &GUI::print));

    QToolBar *edit = bar(QT_TRANSLATE_NOOP3("GUI", "edit", "tool bar"));
    selectButton = button(edit, "select", Icons::toolBar(QStringLiteral("select")), tr("Select"), true, true);
    moveButton = button(edit, "move", Icons::toolBar(QStringLiteral("move")), tr("Move"), true, true);
    addButton = button(edit, "add", Icons::toolBar(QStringLiteral("draw"), 15, 13), tr("Draw"), true, true);
    delButton = button(edit, "DEL", Icons::toolBar(QStringLiteral("erase"), 15, 13), tr("Erase"), true, true);
    //: Measuring tool
    rulerButton = button(edit, "rul", Icons::toolBar(QStringLiteral("ruler"), 15, 13), tr("Ruler"), true, true);
    connect(selectButton, &QToolButton::clicked, this, run("OnSelectClicked", &GUI::OnSelectClicked));
    connect(moveButton, &QToolButton::clicked, this, run("OnQueryClicked", &GUI::OnQueryClicked));
    connect(addButton, &QToolButton::clicked, this, run("OnDrawClicked", &GUI::OnDrawClicked));
    connect(delButton, &QToolButton::clicked, this, run("OnDeleteClicked", &GUI::OnDeleteClicked));
    connect(rulerButton, &QToolButton::clicked, this, run("OnRulerClicked", &GUI::OnRulerClicked));

    QToolBar *layer = bar(QT_TRANSLATE_NOOP3("GUI", "layer", "tool bar"));
    layerAddButton = button(layer, "add", Icons::toolBar(QStringLiteral("layerAdd")), tr("Add Layer"), false, false);
    layerDelButton = button(layer, "del", Icons::toolBar(QStringLiteral("layerDel")), tr("Delete Layer"), false, false);
    layerViewButton = button(layer, "view", Icons::toolBar(QStringLiteral("view")), tr("View Report"), false, false);
    importButton = button(layer, "in", Icons::toolBar(QStringLiteral("in"), 15, 13), tr("Import Data"), false, false);
    exportButton = button(layer, "out", Icons::toolBar(QStringLiteral("out"), 16, 15), tr("Export Data"), false, false);
    // Import starts disabled; resetToolbar enables it when the workspace's toolbox can import.
    importButton->setEnabled(false);
    layerFrame = new QFrame(layer);
    layer->addWidget(layerFrame);
    connect(layerAddButton, &QToolButton::clicked, this, run("onLayerAdd", &GUI::onLayerAdd));
    connect(layerDelButton, &QToolButton::clicked, this, run("onLayerDelete", &GUI::onLayerDelete));
    connect(layerViewButton, &QToolButton::clicked, this, run("onLayerView", &GUI::onLayerView));
    connect(importButton, &QToolButton::clicked, this, run("onLayerImport", &GUI::onLayerImport));
    connect(exportButton, &QToolButton::clicked, this, run("onLayerExport", &GUI::onLayerExport));

    QToolBar *plan = bar(QT_TRANSLATE_NOOP3("GUI", "plan", "tool bar"));
    wizardButton = button(plan, "WIZ", Icons::toolBar(QStringLiteral("wizard")), tr("Wizards"), false, false);
    connect(wizardButton, &QToolButton::clicked, this, run("onPlanWizard", &GUI::onPlanWizard));

    QToolBar *view = bar(QT_TRANSLATE_NOOP3("GUI", "view", "tool bar"));
    gridButton = button(view, "GRID", Icons::toolBar(QStringLiteral("grid")), tr("Grid"), true, false);
    // The grid starts shown, which matches the checked Grid item that buildMenus creates.
    gridButton->setChecked(true);
    // Connected to toggled, not clicked, so it also fires when toggleGrid() flips the button from
    // the menu, and both paths end in toggleGrid(bool).
    connect(gridButton, &QToolButton::toggled, this,
            [this](bool on) { guarded("toggleGrid", [this, on] { toggleGrid(on); }); });

    QToolBar *scale = bar(QT_TRANSLATE_NOOP3("GUI", "scale", "tool bar"));
    scaleBox = new QSpinBox(scale);
    scaleBox->setObjectName(QStringLiteral("scaleBox"));
    // Zero is the minimum, and the special value text shows it as "Zoom" instead of 0%.
    scaleBox->setRange(0, 32767);
    scaleBox->setSingleStep(1);
    scaleBox->setPrefix(QStringLiteral("  "));
    scaleBox->setSuffix(QStringLiteral("%"));
    scaleBox->setSpecialValueText(tr("Zoom"));
    scaleBox->setValue(100);
    scaleBox->setEnabled(false);
    scaleBox->setToolTip(tr("Zoom Level"));
    scale->addWidget(scaleBox);
    // The current zoom factor is kept as this button's window title, "10" at start; zoomFactor
    // reads it back and reZoomFactor rewrites it.
    factorButton = button(scale, "zFactor", factorIcons[1], tr("+/- 10"), false, false);
    factorButton->setWindowTitle(QStringLiteral("10"));
    zoomInButton = button(scale, "zIn", Icons::toolBar(QStringLiteral("zIn")), tr("Zoom In"), false, false);
    zoomOutButton = button(scale, "zOut", Icons::toolBar(QStringLiteral("zOut")), tr("Zoom Out"), false, false);
    fitButton = button(scale, "zFit", Icons::toolBar(QStringLiteral("zFit")), tr("Fit Width"), false, false);
    connect(factorButton, &QToolButton::clicked, this, run("onZoomFactor", &GUI::onZoomFactor));
    connect(zoomInButton, &QToolButton::clicked, this, run("onZoomIn", &GUI::onZoomIn));
    connect(zoomOutButton, &QToolButton::clicked, this, run("onZoomOut", &GUI::onZoomOut));
    connect(fitButton, &QToolButton::clicked, this, run("onFitWidth", &GUI::onFitWidth));
}

QAction *GUI::addCommand(QMenu *menu, const QString &name, const QString &text, const QString &keyText,
                         void (GUI::*slot)())
{
    auto *action = menu->addAction(text);
    action->setObjectName(name);
    // An empty key text leaves the action with no shortcut.
    if (!keyText.isEmpty())
        action->setShortcut(keyOf(keyText));
    // The name is copied into a QByteArray that the lambda holds, so the char pointer given to
    // guarded stays valid as long as the connection lives.
    const QByteArray what = name.toLatin1();
    connect(action, &QAction::triggered, this, [this, what, slot] {
        guarded(what.constData(), [this, slot] { (this->*slot)(); });
    });
    return action;
}

void GUI::buildMenus()
{
    QMenuBar *bar = menuBar();

    fileMenu = bar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    // The key texts pass through tr, and keyOf turns each one into a QKeySequence.
    addCommand(fileMenu, QStringLiteral("fileNew"), tr("&New"), tr("CTRL+Key_N"), &GUI::newDoc);
    addCommand(fileMenu, QStringLiteral("fileOpen"), tr("&Open"), tr("CTRL+Key_O"), &GUI::openDoc);
    fileMenu->addSeparator();
    // Save is built by hand, not with addCommand, because it must reset saveFailureTold before it
    // saves.
    QAction *save = fileMenu->addAction(tr("&Save"));
    save->setObjectName(QStringLiteral("fileSave"));
    save->setShortcut(keyOf(tr("CTRL+Key_S")));
    connect(save, &QAction::triggered, this, [this] {
        saveFailureTold = false;    // a save the user asked for always says how it went
        guarded("saveDoc", [this] { saveDoc(); });
    });
    addCommand(fileMenu, QStringLiteral("fileSaveAs"), tr("Save &As"), tr("ALT+Key_S"), &GUI::saveAsDoc);
    addCommand(fileMenu, QStringLiteral("fileExport"), tr("&Export"), tr("CTRL+Key_E"), &GUI::exportAs);
    fileMenu->addSeparator();
    addCommand(fileMenu, QStringLiteral("filePageSetup"), tr("Pa&ge Setup"), tr("CTRL+Key_G"), &GUI::pageSetup);
    printItem = addCommand(fileMenu, QStringLiteral("filePrint"), tr("&Print"), tr("CTRL+Key_P"), &GUI::print);
    fileMenu->addSeparator();
    addCommand(fileMenu, QStringLiteral("fileExit"), tr("E&xit"), tr("CTRL+Key_X"), &GUI::closeDoc);

    editMenu = bar->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    undoItem = addCommand(editMenu, QStringLiteral("editUndo"), tr("&Undo"), tr("CTRL+Key_Z"), &GUI::onUndo);
    // Undo starts disabled; enableUndo turns it on once the snapshot store holds a step.
    undoItem->setEnabled(false);
    editMenu->addSeparator();
    addCommand(editMenu, QStringLiteral("editAdd"), tr("&Add Item"), tr("Key_Insert"), &GUI::onEditAdd);
    addCommand(editMenu, QStringLiteral("editDelete"), tr("&Delete Item"), tr("Key_Delete"), &GUI::onEditDelete);
    addCommand(editMenu, QStringLiteral("editQuery"), tr("&Edit Item"), tr("Key_F3"), &GUI::onEditQuery);
    editMenu->addSeparator();
    addCommand(editMenu, QStringLiteral("editNext"), tr("&Next Item"), tr("Key_Right"), &GUI::onEditNext);
    addCommand(editMenu, QStringLiteral("editPrev"), tr("&Previous Item"), tr("Key_Left"), &GUI::onEditPrev);
    editMenu->addSeparator();
    addCommand(editMenu, QStringLiteral("editProperties"), tr("&Job Properties"), tr("Key_F2"),
               &GUI::OnEditProperties);
    editMenu->addSeparator();
    addCommand(editMenu, QStringLiteral("editGrid"), tr("&Grid Properties"), tr("CTRL+Key_F2"), &GUI::onEditGrid);
    editMenu->addSeparator();
    addCommand(editMenu, QStringLiteral("editUnits"), tr("&Units"), tr("CTRL+Key_U"), &GUI::onSelectUnits);

    layerMenu = bar->addMenu(tr("&Layer"));
    layerMenu->setObjectName(QStringLiteral("layerMenu"));
    addCommand(layerMenu, QStringLiteral("layerAdd"), tr("&Add Layer"), tr("CTRL+Key_Insert"), &GUI::onLayerAdd);
    addCommand(layerMenu, QStringLiteral("layerDelete"), tr("&Delete Layer"), tr("CTRL+Key_Delete"),
               &GUI::onLayerDelete);
    addCommand(layerMenu, QStringLiteral("layerEdit"), tr("&Edit Layer"), tr("CTRL+Key_F3"), &GUI::onLayerEdit);
    addCommand(layerMenu, QStringLiteral("layerView"), tr("&View Layer"), tr("CTRL+Key_Space"), &GUI::onLayerView);
    layerMenu->addSeparator();
    addCommand(layerMenu, QStringLiteral("layerNext"), tr("&Next Layer"), tr("Key_Down"), &GUI::onLayerNext);
    addCommand(layerMenu, QStringLiteral("layerPrev"), tr("&Previous Layer"), tr("Key_Up"), &GUI::onLayerPrev);
    layerMenu->addSeparator();
    addCommand(layerMenu, QStringLiteral("layerImport"), tr("&Import Layer"), tr("Key_F4"), &GUI::onLayerImport);
    addCommand(layerMenu, QStringLiteral("layerExport"), tr("E&xport Layer"), tr("CTRL+Key_F4"),
               &GUI::onLayerExport);

    QMenu *wizards = bar->addMenu(tr("&Wizards"));
    wizards->setObjectName(QStringLiteral("wizardsMenu"));
    addCommand(wizards, QStringLiteral("wizardPlan"), tr("&Bore Planning"), tr("CTRL+Key_B"), &GUI::onPlanWizard);
    addCommand(wizards, QStringLiteral("wizardReverse"), tr("Entry &Reversing"), tr("CTRL+Key_R"),
               &GUI::onReverseWizard);
    wizards->addSeparator();

    viewMenu = bar->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    addCommand(viewMenu, QStringLiteral("viewZoomIn"), tr("Zoom &In"), tr("Key_F5"), &GUI::onZoomIn);
    addCommand(viewMenu, QStringLiteral("viewZoomOut"), tr("Zoom &Out"), tr("Key_F6"), &GUI::onZoomOut);
    addCommand(viewMenu, QStringLiteral("viewZoomLayer"), tr("Zoom &Layer"), tr("Key_F7"), &GUI::onZoomLayer);
    addCommand(viewMenu, QStringLiteral("viewFitWidth"), tr("Fit &Width"), tr("ALT+F7"), &GUI::onFitWidth);
    viewMenu->addSeparator();
    addCommand(viewMenu, QStringLiteral("viewGoTo"), tr("&Go To..."), tr("Key_F8"), &GUI::onGoTo);
    viewMenu->addSeparator();
    gridItem = viewMenu->addAction(tr("&Grid"));
    gridItem->setObjectName(QStringLiteral("viewGrid"));
    gridItem->setShortcut(keyOf(tr("Key_F9")));
    // Checkable, so a click flips the mark at once, and toggleGrid(bool) then sets it to the
    // button's new state.
    gridItem->setCheckable(true);
    gridItem->setChecked(true);
    // The item follows the button: a click toggles the button, whose toggled()
    // sets the check mark again.
    connect(gridItem, &QAction::triggered, this, [this] { guarded("toggleGrid", [this] { toggleGrid(); }); });

    bar->addSeparator();
    helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    addCommand(helpMenu, QStringLiteral("helpManual"), tr("&User's Manual"), tr("Key_F1"), &GUI::showManual);
    helpMenu->addSeparator();
    addCommand(helpMenu, QStringLiteral("helpAbout"), tr("&About"), tr("CTRL+Key_F1"), &GUI::about);

    // Print is offered only when MainWidget declares a print() method, as workspaceCanPrint
    // checks.
    const bool canPrint = workspaceCanPrint();
    printItem->setEnabled(canPrint);
    printButton->setEnabled(canPrint);
}

QAction *GUI::command(const QString &name) const
{
    // Several objects may share one name; the first QAction found is returned, or null if none has
    // that name.
    const auto actions = findChildren<QAction *>(name);
    return actions.isEmpty() ? nullptr : actions.first();
}

QToolButton *GUI::toolButton(const QString &name) const
{
    // Returns the first tool button with that object name among this window's descendants, or
    // null.
    return findChild<QToolButton *>(name);
}

// --- workspaces ---------------------------------------------------------------

MainWidget *GUI::makeWorkspace(bool withAutoSave)
{
    auto *w = new MainWidget(this, captionBase);
    // The workspace stays hidden until replaceWorkspace shows it, so one that fails to load is
    // never seen.
    w->hide();
    // Every workspace is tied to the window's single zoom spin box.
    w->connectScaleBox(scaleBox);
    // zoomFactor and zoomScale answer through int references, which reach the emitter only because
    // these connections are direct: both objects live in the GUI thread.
    connect(w, &MainWidget::zoomFactor, this, &GUI::zoomFactor);
    connect(w, &MainWidget::zoomScale, this, &GUI::zoomScale);
    connect(w, &MainWidget::reZoomFactor, this, &GUI::reZoomFactor);
    connect(w, &MainWidget::showStatus, this, &GUI::showMessage);
    connect(w, &MainWidget::enableAll, this, &GUI::enableAll);
    connect(w, &MainWidget::enableNone, this, &GUI::enableNone);
    // A workspace still being loaded is not the one the tool bar serves;
    // putting it in place resets the tool bar from it.
    connect(w, &MainWidget::setSelect, this, [this, w] {
        if (w == workspace)
            resetToolbar();
    });
    // The backup requests also pass their names by reference, so they too depend on a direct
    // connection.
    connect(w, &MainWidget::saveBackup, this, &GUI::saveBackup);
    connect(w, &MainWidget::getUnusedBackupFilename, this, &GUI::getUnusedBackupFilename);
    // showGrid from the window reaches every workspace; dropWorkspace cuts this link before it
    // deletes one.
    connect(this, &GUI::showGrid, w, &MainWidget::showGrid);
    if (withAutoSave)
        connectAutoSave(w);
    // A fresh view shows the grid as the button says.
    if (gridButton)
        emit w->showGrid(gridButton->isChecked());
    return w;
}

void GUI::connectAutoSave(MainWidget *w)
{
    // UniqueConnection turns a second call for the same workspace into a no-op, so one change
    // never triggers two autosaves.
    connect(w, &MainWidget::autoSave, this, &GUI::autoSave, Qt::UniqueConnection);
}

void GUI::dropWorkspace(MainWidget *w)
{
    // Null is allowed, as when replaceWorkspace had no previous workspace.
    if (!w)
        return;
    // Taking it out of the main window first leaves this delete as the only one.
    if (centralWidget() == w)
        takeCentralWidget();
    // What it says while it is taken apart is no longer for this window.
    disconnect(w, nullptr, this, nullptr);
    // Both directions are cut, so neither its signals during destruction nor showGrid from the
    // window cross over.
    disconnect(this, nullptr, w, nullptr);
    delete w;
}

void GUI::replaceWorkspace(MainWidget *w)
{
    MainWidget *old = workspace;
    // Pane sizes the user dragged are read before the old workspace leaves and handed to the new
    // one after it is shown.
    const QList<int> dragged = old ? old->draggedPaneSizes() : QList<int>();
    // takeCentralWidget stops setCentralWidget from deleting the old workspace itself, so
    // dropWorkspace can disconnect it first.
    if (old)
        takeCentralWidget();
    workspace = w;
    setCentralWidget(w);
    w->show();
    w->keepDraggedPaneSizes(dragged);
    dropWorkspace(old);
    // Resets the tool bar from the new workspace: import and export follow its toolbox, and the
    // Select tool is chosen.
    resetToolbar();
}

bool GUI::workspaceCanPrint() const
{
    // True only when MainWidget's meta-object has a method with exactly the signature print();
    // this checks the class, not the current workspace.
    return MainWidget::staticMetaObject.indexOfMethod("print()") >= 0;
}

void GUI::setCaption()
{
    // The title shows the job name from the workspace, not the file name.
    setCaptionText(workspace->getJobName());
}

void GUI::setCaptionText(const QString &name)
{
    // With base B and name job, the title reads B "job".
    setWindowTitle(captionBase + QStringLiteral(" \"") + name + QLatin1Char('"'));
}

void GUI::guarded(const char *what, const std::function<void()> &f)
{
    try {
        f();
    } catch (...) {
        // Any exception, standard or not, ends up here; reasonOf turns it into text, which goes to
        // the status bar after the command name and into a critical message box.
        const QString reason = reasonOf(std::current_exception());
        statusBar()->showMessage(tr("%1 failed: %2").arg(QString::fromLatin1(what), reason));
        Asker::user().tell(this, QMessageBox::Critical, captionBase,
                           tr("The command could not be completed:\n%1").arg(reason));
    }
}

void GUI::scheduleRescale()
{
    // Deferred by RescaleDelay, with this as context, so the call is dropped if the window is gone
    // by then; rescaled is emitted even when reScale fails, since guarded swallows the error.
    QTimer::singleShot(RescaleDelay, this, [this] {
        guarded("reScale", [this] { reScale(); });
        emit rescaled();
    });
}

// --- public operations ----------------------------------------------------------

bool GUI::runJob(QApplication &app, const QString &captionBase, const QString &fileName)
{
    GUI window(captionBase);
    // The window lives on the stack for the whole event loop; a failed first load returns false
    // without ever showing it.
    if (!window.load(fileName))
        return false;
    // Without a window manager (or with one that ignores it) a maximised
    // window keeps its normal size: make that the screen's free area too.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Blocks until the application quits, for example from closeDoc.
    app.exec();
    return true;
}

bool GUI::load(const QString &name)
{
    // A bore of the job being opened that wants a port the open job's link
    // holds (the same job opened again while it records, say) takes that
    // link over, port open, as an undo does; a failed load gives it back.
    BoreLink::Handover links;
    // Built without autosave, so signals from the workspace being loaded cannot save the open job
    // or take snapshots.
    MainWidget *fresh = makeWorkspace(false);
    QString reason;
    bool ok = false;
    statusBar()->showMessage(tr("Loading:") + name);
    try {
        // Any exception from the load is caught here, so on failure the old workspace and file
        // name stay untouched.
        fresh->load(name);
        ok = true;
    } catch (...) {
        reason = reasonOf(std::current_exception());
    }
    if (ok) {
        // Commits the handed-over links to the new job. The file name, the cleared undo steps and
        // autosave are then set before the fresh workspace replaces the old one.
        links.commit();
        statusBar()->showMessage(tr("Ready"), 2000);
        fileName = name;
        // The undo steps belong to the job being left, so they go before the new job is in place.
        clearUndo();
        connectAutoSave(fresh);
        replaceWorkspace(fresh);
        setCaption();
    } else {
        // The failed workspace goes; the open job stays as it was.
        dropWorkspace(fresh);
        statusBar()->clearMessage();
        QString text = tr("Could not load %1").arg(name);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        Asker::user().tell(this, QMessageBox::Critical, captionBase, text);
    }
    // Scheduled either way, so the view is rescaled after a failed load too.
    scheduleRescale();
    return ok;
}

void GUI::jobProperties()
{
    // The dialog has no parent; it is filled with the workspace's job name, and the name is
    // written back only on OK.
    VakJobProps dialog(nullptr, "jobprops", true);
    dialog.editName->setText(workspace->getJobName());
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        workspace->setJobName(dialog.editName->text());
}

bool GUI::setFileAndSave(const QString &name, bool clear)
{
    fileName = name;
    // A new file name gets a new chance to report a failed save.
    saveFailureTold = false;
    const bool ok = saveDoc();
    // Undo steps are cleared when asked, even if the save failed.
    if (clear)
        clearUndo();
    return ok;
}

bool GUI::newJob(const QString &name, const QString &templateFile)
{
    // An empty template name skips loading, so the current content is saved under name.
    if (!templateFile.isEmpty())
        load(templateFile);
    return setFileAndSave(name, true);
}

bool GUI::exportDXF(QString name)
{
    if (name.isNull())
        return false;
    // The overwrite question comes after withExtension, so it concerns the name that is actually
    // written.
    name = JobPaths::withExtension(name, QStringLiteral("dxf"));
    if (!mayReplace(name))
        return false;
    statusBar()->showMessage(tr("Saving:") + name);
    // The workspace writes the DXF file itself; its errorString gives the reason for a failure.
    if (!workspace->saveDXF(name)) {
        statusBar()->showMessage(tr("Could not save %1: %2").arg(name, workspace->errorString()));
        Asker::user().tell(this, QMessageBox::Critical, captionBase,
                           tr("Could not save %1:\n%2").arg(name, workspace->errorString()));
        return false;
    }
    statusBar()->showMessage(tr("Ready"), 2000);
    return true;
}

int GUI::undoCount() const
{
    return snapshots->count();
}

QStringList GUI::snapshotNames() const
{
    return snapshots->names();
}

// --- file commands ----------------------------------------------------------------

bool GUI::writeJob(const QString &name, Tell tell)
{
    if (workspace->save(name)) {
        // A success resets saveFailureTold, so the next failure is shown again.
        saveFailureTold = false;
        return true;
    }
    const QString reason = workspace->errorString();
    statusBar()->showMessage(tr("Could not save %1: %2").arg(name, reason));
    // With Tell::Once, the first failed save shows a box and sets saveFailureTold. Later failures
    // reach only the status bar until a save succeeds or the user saves by hand. Tell::Leaving and
    // Tell::Always show a box every time.
    if (tell == Tell::Leaving) {
        saveFailureTold = true;
        Asker::user().tell(this, QMessageBox::Critical, captionBase,
                           tr("Could not save %1:\n%2\n\nThe job stays open with its changes; choose Save As "
                              "to keep it under another name.")
                               .arg(name, reason));
    } else if (tell == Tell::Always || !saveFailureTold) {
        saveFailureTold = true;
        Asker::user().tell(this, QMessageBox::Critical, captionBase,
                           tr("Could not save %1:\n%2\n\nThe job stays open; it is saved again at the next change "
                              "and every 42 seconds.")
                               .arg(name, reason));
    }
    return false;
}

bool GUI::saveDoc()
{
    // The timer, the catch-up handler and autoSave all save this way, so a run of failures is
    // shown in a box at most once.
    return saveJob(Tell::Once);
}

bool GUI::saveJob(Tell tell)
{
    // A job without a file name asks for one through saveAsDoc, and counts as saved only if
    // saveAsDoc set a name, which it does only after a successful write.
    if (fileName.isNull()) {
        saveAsDoc();
        return !fileName.isNull();
    }
    statusBar()->showMessage(tr("Saving:") + fileName);
    if (!writeJob(fileName, tell))
        return false;
    // The title follows the workspace's job name after each successful save.
    setCaption();
    statusBar()->showMessage(tr("Ready"), 2000);
    return true;
}

QString GUI::jobOnDisk() const
{
    // The name a window starts with is no file the user chose.
    return fileName == DefaultFileName ? QString() : fileName;
}

QString GUI::startFolder() const
{
    return StartFolder::forJob(jobOnDisk());
}

QString GUI::saveFileName(const QString &startDir, const QString &filter, QString *selectedFilter)
{
    // The name may still gain an extension; the question comes after that.
    return Asker::user().saveFileName(this, QString(), startDir, filter, selectedFilter,
                                      QFileDialog::DontConfirmOverwrite);
}

bool GUI::askSaveChanges()
{
    // Yes is the default button; Yes means the caller saves, No lets it go on without saving.
    return Asker::user().ask(this, QMessageBox::Information, captionBase, tr("Save changes to %1").arg(fileName),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

bool GUI::mayReplace(const QString &name)
{
    // A free name needs no question; for a taken name the default is No, so a bare Enter keeps the
    // file.
    if (!JobPaths::taken(name))
        return true;
    return Asker::user().ask(this, QMessageBox::Warning, tr("Vakmar Warning"), tr("%1\nexists... Overwrite?").arg(name),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void GUI::saveAsDoc()
{
    QString filter;
    QString name = saveFileName(startFolder(), tr("Vakmar file (*.vak)"), &filter);
    // A cancelled choice, or a selected filter that is not the .vak one, saves nothing.
    if (name.isEmpty() || !filter.contains(QLatin1String(".vak")))
        return;
    name = JobPaths::withExtension(name, QStringLiteral("vak"));
    if (!mayReplace(name))
        return;
    statusBar()->showMessage(tr("Saving:") + name);
    // Always shows a failure, since the user chose this save. fileName then stays the old one, so
    // later autosaves go on writing the old file.
    if (!writeJob(name, Tell::Always))
        return;    // the job keeps its file
    // fileName changes only after the file is written, and saveJob relies on that.
    fileName = name;
    statusBar()->showMessage(tr("Ready"), 2000);
}

void GUI::newDoc()
{
    // Kept so it can be restored if the new file cannot be written.
    const QString old = fileName;
    // The job being left must be on disk before another takes its place.
    if (!saveJob(Tell::Leaving))
        return;

    QString name;
    // Asks again whenever the user refuses to overwrite; an empty name ends the command with the
    // old job still open and already saved.
    for (;;) {
        QString filter;
        name = saveFileName(startFolder(), tr("Vakmar file (*.vak)"), &filter);
        if (name.isEmpty())
            return;
        name = JobPaths::withExtension(name, QStringLiteral("vak"));
        if (mayReplace(name))
            break;
    }

    statusBar()->showMessage(tr("Opening:") + name);
    // The unique_ptr deletes the workspace if it is never handed on.
    std::unique_ptr<MainWidget> fresh(makeWorkspace(false));
    // fileName is set before the write and set back to old on failure.
    fileName = name;
    bool ok = false;
    try {
        // The empty workspace is written to the new file, and an exception counts as a failed
        // save.
        ok = fresh->save(name);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        const QString reason = fresh->errorString();
        fileName = old;
        // release hands the workspace to dropWorkspace, which disconnects it before deleting it.
        dropWorkspace(fresh.release());
        statusBar()->showMessage(tr("Could not save %1: %2").arg(name, reason));
        Asker::user().tell(this, QMessageBox::Critical, captionBase, tr("Could not save %1:\n%2").arg(name, reason));
        return;
    }
    MainWidget *w = fresh.release();
    connectAutoSave(w);
    replaceWorkspace(w);
    setCaption();
    enableUndo();
    statusBar()->showMessage(tr("Ready"), 2000);
    scheduleRescale();
}

void GUI::openDoc()
{
    // The question comes only when the snapshot store is not empty. No goes on without saving, and
    // a failed save keeps the job open.
    if (!snapshots->isEmpty() && askSaveChanges() && !saveJob(Tell::Leaving))
        return;    // the job stays, with its changes and undo steps
    // The undo steps go when another job has been opened (load); a cancelled
    // or failed open keeps them with the job that stays open.
    QString name = Asker::user().openFileName(this, QString(), startFolder(), tr("Vakmar file (*.vak)"));
    if (name.isEmpty())
        return;
    name = JobPaths::withExtension(name, QStringLiteral("vak"));
    statusBar()->showMessage(tr("Opening:") + name);
    load(name);
    scheduleRescale();
}

bool GUI::askSaveAndClearUndo()
{
    // Returns false only when the user chose to save and the save failed; every other path clears
    // the undo steps.
    if (!snapshots->isEmpty() && askSaveChanges() && !saveJob(Tell::Leaving))
        return false;
    clearUndo();
    return true;
}

void GUI::closeDoc()
{
    if (!askSaveAndClearUndo())
        return;
    // A window that is not shown runs no event loop of its own to leave.
    if (isVisible()) {
        // close() runs closeEvent, which asks again, but the undo steps were just cleared, so no
        // second question comes.
        close();
        QCoreApplication::quit();
    }
}

void GUI::closeEvent(QCloseEvent *event)
{
    // Kept open when anything goes wrong on the way: nothing is lost then.
    bool leave = false;
    // leave starts false, so an exception while asking or saving keeps the window open.
    guarded("closeDoc", [this, &leave] { leave = askSaveAndClearUndo(); });
    if (leave)
        event->accept();
    else
        event->ignore();
}

void GUI::exportAs()
{
    QString filter;
    QString name = saveFileName(startFolder(), tr("CAD drawing (*.dxf);;JPEG image (*.jpg);;PNG image (*.png)"), &filter);
    if (name.isEmpty())
        return;
    // jpg and png are tried in turn against the chosen filter; the first match writes an image at
    // the tool bar's zoom value and ends the command.
    for (const char *ext : {"jpg", "png"}) {
        if (!filter.contains(QLatin1Char('.') + QLatin1String(ext)))
            continue;
        name = JobPaths::withExtension(name, QLatin1String(ext));
        if (!mayReplace(name))
            return;
        statusBar()->showMessage(tr("Saving:") + name);
        // The image is drawn at the value in scaleBox; its special value 0 is passed on as it is.
        if (!workspace->saveImg(name, scaleBox->value())) {
            statusBar()->showMessage(tr("Could not save %1: %2").arg(name, workspace->errorString()));
            Asker::user().tell(this, QMessageBox::Critical, captionBase,
                               tr("Could not save %1:\n%2").arg(name, workspace->errorString()));
            return;
        }
        statusBar()->showMessage(tr("Ready"), 2000);
        return;
    }
    // Otherwise only the DXF filter exports, and a filter that matches none does nothing.
    if (filter.contains(QLatin1String(".dxf")))
        exportDXF(name);
}

void GUI::pageSetup()
{
    VakPreferences prefs;
    prefs.showPageSetup();
}

void GUI::print()
{
    // Called by name through the meta-object, and only when MainWidget declares print(); otherwise
    // the menu item and button are disabled as well.
    if (workspaceCanPrint())
        QMetaObject::invokeMethod(workspace, "print");
}

// --- tools and tool bar ---------------------------------------------------------------

void GUI::setEditButton(QToolButton *on)
{
    // Keeps the five tool buttons exclusive: only the given one stays checked, even right after a
    // click has unchecked it.
    for (QToolButton *b : {selectButton, moveButton, addButton, delButton, rulerButton})
        b->setChecked(b == on);
}

void GUI::OnSelectClicked()
{
    workspace->setOpCode(MainWidget::Select);
    setEditButton(selectButton);
}

void GUI::OnQueryClicked()
{
    workspace->setOpCode(MainWidget::Move);
    setEditButton(moveButton);
}

void GUI::OnDrawClicked()
{
    workspace->setOpCode(MainWidget::Draw);
    setEditButton(addButton);
}

void GUI::OnDeleteClicked()
{
    workspace->setOpCode(MainWidget::Erase);
    setEditButton(delButton);
}

void GUI::OnRulerClicked()
{
    workspace->setOpCode(MainWidget::Ruler);
    setEditButton(rulerButton);
}

void GUI::resetToolbar()
{
    // Guarded on its own, since it also runs from workspace signals and from replaceWorkspace,
    // outside any command handler.
    guarded("resetToolbar", [this] {
        importButton->setEnabled(workspace->getToolbox()->canImport());
        exportButton->setEnabled(workspace->getToolbox()->canExport());
        OnSelectClicked();
    });
}

void GUI::enableAll()
{
    // Only Select, Draw and Erase follow these signals; Move and Ruler keep their state.
    selectButton->setEnabled(true);
    addButton->setEnabled(true);
    delButton->setEnabled(true);
}

void GUI::enableNone()
{
    selectButton->setEnabled(false);
    addButton->setEnabled(false);
    delButton->setEnabled(false);
}

void GUI::enableSelDel()
{
    selectButton->setEnabled(true);
    delButton->setEnabled(true);
    addButton->setEnabled(false);
}

void GUI::toggleGrid(bool on)
{
    // setChecked emits toggled but not triggered, so the menu item's handler does not run again
    // and no loop forms.
    gridItem->setChecked(on);
    emit showGrid(on);
}

void GUI::toggleGrid()
{
    // Flipping the button emits toggled, which runs toggleGrid(bool); the menu mark and every
    // workspace follow from there.
    gridButton->toggle();
}

void GUI::showMessage(QString text)
{
    // Shown for 60000 ms, one minute.
    statusBar()->showMessage(text, 60000);
}

void GUI::showPosition(double away, double y)
{
    // An away of 12.5 and a y of -3.1 show as "Cursor @ 12.50, -3.10".
    statusBar()->showMessage(tr("Cursor @ ") + QString::number(away, 'f', 2) + QStringLiteral(", ")
                                 + QString::number(y, 'f', 2),
                             60000);
}

void GUI::onZoomFactor()
{
    int f = 0;
    // Reads the factor stored in the button's window title.
    zoomFactor(f);
    // Cycles the factor 1, 10, 100 and back to 1; a title of "10" gives 100, and an unreadable
    // title reads as 0 and gives 10.
    reZoomFactor(f == 1 ? 10 : f == 10 ? 100 : f == 100 ? 1 : 10);
}

void GUI::reZoomFactor(int f)
{
    // Any other factor becomes 10, so the index below is always 0, 1 or 2.
    if (f != 1 && f != 10 && f != 100)
        f = 10;
    const int index = f == 1 ? 0 : f == 10 ? 1 : 2;
    // The window title stores the factor that zoomFactor reads back.
    factorButton->setWindowTitle(QString::number(f));
    factorButton->setIcon(QIcon(factorIcons[index]));
    factorButton->setToolTip(tr("+/- %1").arg(f));
}

void GUI::zoomFactor(int &f)
{
    // toInt gives 0 for a title that is not a number.
    f = factorButton->windowTitle().toInt();
}

void GUI::zoomScale(int &z)
{
    // Answers through the reference, which only a direct connection returns to the emitter.
    z = scaleBox->value();
}

void GUI::onZoomIn() { workspace->zoomIn(); }
void GUI::onZoomOut() { workspace->zoomOut(); }
void GUI::onZoomLayer() { workspace->zoomLayer(); }
void GUI::onFitWidth() { workspace->fitWidth(); }
void GUI::onSelectUnits() { workspace->selectUnits(); }

void GUI::onGoTo()
{
    VakDataView dialog(this, "goto", true);
    // All three values start at 0, not at the current view.
    dialog.setAway(0);
    dialog.setLateral(0);
    dialog.setElevation(0);
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        workspace->panTo(dialog.away() * 0.001, dialog.lateral() * 0.001, dialog.elevation() * 0.001);
}

void GUI::onEditGrid()
{
    VakGridProps dialog(this, "gridprops", true);
    dialog.setSize(workspace->getGridSize());
    // The grid size is written back only on OK.
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        workspace->setGrid(dialog.getSize());
}

void GUI::OnEditProperties()
{
    jobProperties();
    // The job is saved right after, whether or not the dialog was accepted.
    saveDoc();
}

void GUI::showManual()
{
    VakPreferences prefs;
    // Preferences are loaded so the manual opens in the chosen language.
    prefs.load();
    UserManual::show(this, captionBase, prefs.getLanguage(), openManual);
}

void GUI::about()
{
    VakPreferences prefs;
    prefs.load();
    prefs.showAbout();
}

void GUI::aboutQt()
{
    QMessageBox::aboutQt(this, tr("Vak 3.0 Application"));
}

// --- edit and layer commands --------------------------------------------------------

// An item command on the current layer; the view is drawn again after it.
void GUI::itemCommand(bool (VakToolbox::*op)())
{
    (workspace->getToolbox()->*op)();
    // The view is redrawn whatever the toolbox operation returned.
    workspace->getMapView()->refreshScreen();
}

void GUI::onEditAdd() { itemCommand(&VakToolbox::addItem); }
void GUI::onEditDelete() { itemCommand(&VakToolbox::deleteItem); }
void GUI::onEditQuery() { itemCommand(&VakToolbox::editItem); }
void GUI::onEditNext() { itemCommand(&VakToolbox::selectNext); }
void GUI::onEditPrev() { itemCommand(&VakToolbox::selectPrev); }

void GUI::onLayerAdd() { workspace->getToolbox()->addLayer(); }
void GUI::onLayerDelete() { workspace->getToolbox()->removeLayer(); }
void GUI::onLayerEdit() { workspace->getToolbox()->editLayer(); }
void GUI::onLayerView() { workspace->getToolbox()->viewLayer(); }
void GUI::onLayerNext() { workspace->getToolbox()->nextLayer(); }
void GUI::onLayerPrev() { workspace->getToolbox()->prevLayer(); }
void GUI::onLayerImport() { workspace->getToolbox()->importData(); }
void GUI::onLayerExport() { workspace->getToolbox()->exportData(); }
void GUI::onPlanWizard() { workspace->getToolbox()->planWizard(); }
void GUI::onReverseWizard() { workspace->getToolbox()->reverseWizard(); }

// --- autosave, undo and backups ------------------------------------------------------

void GUI::enableUndo()
{
    // Undo is enabled exactly when the snapshot store holds at least one step.
    undoItem->setEnabled(!snapshots->isEmpty());
}

void GUI::clearUndo()
{
    snapshots->clear();
    // Checked for null because undoItem is set only by buildMenus.
    if (undoItem)
        undoItem->setEnabled(false);
}

void GUI::reScale()
{
    // Copies the side map's current scale back into the workspace.
    guarded("reScale", [this] { workspace->setScale(workspace->getMapView()->sideMap()->getScale()); });
}

UndoSnapshots::Writer GUI::jobWriter()
{
    // The writer saves the current workspace under a snapshot or backup name and, on failure,
    // passes back the workspace's error text.
    return [this](const QString &name, QString *reason) {
        if (workspace->save(name))
            return true;
        *reason = workspace->errorString();
        return false;
    };
}

void GUI::autoSave()
{
    guarded("autoSave", [this] {
        // The job file is saved first, then a snapshot is taken; Undo is enabled only when take
        // reports one.
        saveDoc();
        if (snapshots->take(fileName, jobWriter()))
            enableUndo();
    });
    // Armed after every autoSave, whether or not the guarded part failed.
    snapshots->armCatchUp();
}

void GUI::onUndo()
{
    if (snapshots->isEmpty())
        return;

    // The view stays as it is now.
    MapView *view = workspace->getMapView();
    // Scale, centre and grid come from the old workspace before it is replaced.
    const int scale = view->sideMap()->getScale();
    double away = 0.0, lateral = 0.0, elevation = 0.0;
    view->topMap()->getCenter(away, lateral);
    // The side map's centre sets away and elevation; the top map's centre sets lateral.
    view->sideMap()->getCenter(away, elevation);
    const int grid = workspace->getGridSize();

    // A bore connected to a display goes on recording: the restored layers
    // take over the display links of the layers they replace, ports open,
    // instead of failing on the ports those still hold. A failed undo gives
    // the links back.
    BoreLink::Handover links;
    std::unique_ptr<MainWidget> fresh(makeWorkspace(false));
    QString reason;
    bool ok = false;
    try {
        // undo passes the snapshot file to the callback, which loads it into the fresh workspace
        // and restores the saved view and grid.
        snapshots->undo([&](const QString &snapshot) {
            fresh->load(snapshot);
            statusBar()->showMessage(tr("Ready"), 2000);
            fresh->setScale(scale);
            fresh->setGrid(grid);
            fresh->panTo(away, lateral, elevation);
        });
        ok = true;
    } catch (...) {
        reason = reasonOf(std::current_exception());
    }
    if (ok) {
        // As in load, the links stay with the restored layers; the file name and the remaining
        // undo steps stay as they are.
        links.commit();
        MainWidget *w = fresh.release();
        connectAutoSave(w);
        replaceWorkspace(w);
    } else {
        dropWorkspace(fresh.release());
        statusBar()->showMessage(tr("Could not undo: %1").arg(reason));
        Asker::user().tell(this, QMessageBox::Critical, captionBase,
                           tr("Could not undo the last change:\n%1").arg(reason));
    }
    // Both run either way: the title follows whichever workspace is in place, and Undo follows
    // what the snapshot store still holds.
    setCaption();
    enableUndo();
}

void GUI::getUnusedBackupFilename(QString base, QString &name)
{
    // The answer goes back through the reference over the direct connection.
    name = snapshots->unusedBackupName(fileName, base);
}

void GUI::saveBackup(QString &name, bool replace)
{
    // name passes by reference to the snapshot store, so any change it makes reaches the emitter
    // over the direct connection.
    guarded("saveBackup", [this, &name, replace] { snapshots->saveBackup(fileName, name, replace, jobWriter()); });
}
