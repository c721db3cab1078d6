#pragma once
// The main window of one job: menu bar, tool bars, status bar and, as central
// widget, the job workspace. It owns the name of the open job file and the
// undo stack of snapshot files, saves the job on every change and every 42 s,
// and carries the file commands (new, open, save, save as, export, page
// setup, print, exit). Everything else is handed to the workspace, the layer
// toolbox or a dialog.
//
// A workspace is never reused: opening, starting a new job and undoing each
// build a fresh one and drop the old one only once the new one is in place.
//
// Saves, snapshots and backups are written whole or not at all. A save that
// fails is shown in the status bar and, once until a save succeeds again, in a
// message box; the open job stays open and the next save tries again. A save
// on the way out of a job (Exit, New, Open, the close box) that fails is told
// every time, and the job stays open with its changes and undo steps.
//
// Every message, question, file choice and dialog goes through the asker
// (Asker::user()); the undo snapshots and their backups are UndoSnapshots'.

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>

class MainWidget;
class QAction;
class QApplication;
class QCloseEvent;
class QDialog;
class QFrame;
class QMenu;
class QSpinBox;
class QTimer;
class QToolBar;
class QToolButton;
class UndoSnapshots;
class VakToolbox;

class GUI : public QMainWindow
{
    Q_OBJECT

public:
    // The autosave period.
    static constexpr int AutosaveInterval = 42000;
    // The job file a new window names before a job is loaded or saved.
    static constexpr QLatin1String DefaultFileName{"newfile.vak"};
    // The delay of the rescale after a load, a new job and an open.
    static constexpr int RescaleDelay = 500;
    // How often a catch-up write held back by a dialog looks again.
    static constexpr int CatchUpRetry = 100;    // UndoSnapshots::CatchUpRetry

    // captionBase: the program's name, the first word of the caption.
    explicit GUI(const QString &captionBase = QStringLiteral("Vak"));
    ~GUI() override;

    // The program's job window: opens fileName in a main window of its own,
    // shows it maximised over the screen's free area and runs app until the
    // window closes. False when the job could not be loaded (the window has
    // told the user).
    static bool runJob(QApplication &app, const QString &captionBase, const QString &fileName);

    // Opens a job file in a fresh workspace. On failure tells the user
    // "Could not load ..." and keeps the job that was open; false then.
    bool load(const QString &fileName);
    // The job-properties dialog for the job's name.
    void jobProperties();
    // Makes fileName the job's file and saves there; clearUndo drops the undo
    // snapshots. False when the save failed (the user has been told).
    bool setFileAndSave(const QString &fileName, bool clearUndo);
    // A new job file from a template job: the template is read (a missing one
    // gives an empty job), then saved under fileName with no undo steps.
    bool newJob(const QString &fileName, const QString &templateFile);
    // Writes the whole-job DXF drawing; ".dxf" is appended when missing.
    bool exportDXF(QString fileName);

    // --- state, for the program and for tests
    QString getFileName() const { return fileName; }
    QString getCaptionBase() const { return captionBase; }
    MainWidget *getWorkspace() const { return workspace; }
    QSpinBox *getScaleBox() const { return scaleBox; }
    QTimer *getAutosaveTimer() const { return autosaveTimer; }
    int undoCount() const;
    // The snapshot files on the undo stack, oldest first.
    QStringList snapshotNames() const;
    // A menu or tool-bar command by its object name ("fileNew", "editUndo", ...).
    QAction *command(const QString &name) const;
    QToolButton *toolButton(const QString &name) const;

    // --- seam
    // Opens the manual (the file URL of a local HTML file) in the user's
    // browser; false when nothing could show it. Default: the system's launcher.
    std::function<bool(const QUrl &url)> openManual;

public slots:
    bool saveDoc();
    void saveAsDoc();
    void newDoc();
    void openDoc();
    void closeDoc();
    void exportAs();
    void pageSetup();
    void print();
    void OnSelectClicked();
    void OnQueryClicked();
    void OnDrawClicked();
    void OnDeleteClicked();
    void OnRulerClicked();
    void resetToolbar();
    void enableAll();
    void enableNone();
    void enableSelDel();
    void toggleGrid(bool on);
    void toggleGrid();
    void showMessage(QString text);
    void showPosition(double away, double y);
    void onZoomFactor();
    void reZoomFactor(int f);
    void zoomFactor(int &f);
    void zoomScale(int &z);
    void onZoomIn();
    void onZoomOut();
    void onZoomLayer();
    void onFitWidth();
    void onGoTo();
    void onEditGrid();
    void OnEditProperties();
    void onSelectUnits();
    void showManual();
    void about();
    void aboutQt();

    void onEditAdd();
    void onEditDelete();
    void onEditQuery();
    void onEditNext();
    void onEditPrev();
    void onLayerAdd();
    void onLayerDelete();
    void onLayerEdit();
    void onLayerView();
    void onLayerNext();
    void onLayerPrev();
    void onLayerImport();
    void onLayerExport();
    void onPlanWizard();
    void onReverseWizard();

    // Autosave, undo and backups.
    void reScale();
    void autoSave();
    void onUndo();
    // Writes the job to a backup file. An existing file is replaced only when
    // `replace` says the user agreed to it, and never in place of a name that
    // ".vak" had to be appended to.
    void saveBackup(QString &name, bool replace);
    void getUnusedBackupFilename(QString base, QString &name);

signals:
    // The rescale a load, a new job or an open schedules (RescaleDelay
    // later) has run.
    void rescaled();
    void showGrid(bool on);
    void writeData(QString text);
    void readData(QString text);

protected:
    // The close box asks as File > Exit does, and keeps the window when the
    // job could not be saved.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolBars();
    void buildMenus();
    QAction *addCommand(QMenu *menu, const QString &name, const QString &text, const QString &keyText,
                        void (GUI::*slot)());
    // A fresh workspace, connected to this window; autoSave() only when asked.
    MainWidget *makeWorkspace(bool connectAutoSave);
    void connectAutoSave(MainWidget *w);
    // Disconnects w from this window and deletes it.
    void dropWorkspace(MainWidget *w);
    // Puts w in place as the central widget, deletes the one before and sets
    // the tool bar from w.
    void replaceWorkspace(MainWidget *w);
    void setCaption();
    void setCaptionText(const QString &name);
    void setEditButton(QToolButton *on);
    void enableUndo();
    void clearUndo();
    // Asks "Save changes to ..." when there are undo steps, then drops them.
    // False when the user said Yes and the save failed: the job, its changes
    // and its undo steps stay, and the caller goes no further.
    bool askSaveAndClearUndo();
    // How a failed save is told: in a box only until a save works again
    // (the periodic and change saves), every time, or every time with the
    // advice for a job the user is about to leave (Exit, New, Open).
    enum class Tell { Once, Always, Leaving };
    // Writes the workspace to name; on failure shows why in the status bar
    // and in a box as `tell` says.
    bool writeJob(const QString &name, Tell tell);
    // saveDoc with the failure told as `tell` says.
    bool saveJob(Tell tell);
    // Whether the user agrees to replace name (asked only when it exists):
    // a warning box, No the default.
    bool mayReplace(const QString &name);
    // "Save changes to ..." in an information box, Yes the default; true for Yes.
    bool askSaveChanges();
    // A file name to write (empty: cancelled). filter lists the choices
    // (";;" between them); selectedFilter gets the one chosen.
    QString saveFileName(const QString &startDir, const QString &filter, QString *selectedFilter);
    // The open job's file when the user has one for it (empty for the name a
    // window starts with), and the folder the file choosers start in: that
    // file's, or the user's home folder.
    QString jobOnDisk() const;
    QString startFolder() const;
    // Runs f; an exception is shown to the user instead of leaving the slot.
    void guarded(const char *what, const std::function<void()> &f);
    void scheduleRescale();
    // Writes the workspace's job to a file, for snapshots and backups.
    std::function<bool(const QString &fileName, QString *reason)> jobWriter();
    void itemCommand(bool (VakToolbox::*op)());
    bool workspaceCanPrint() const;

    QString fileName;
    QString captionBase;
    MainWidget *workspace = nullptr;
    QSpinBox *scaleBox = nullptr;
    QTimer *autosaveTimer = nullptr;
    UndoSnapshots *snapshots = nullptr;
    QAction *undoItem = nullptr;
    QAction *gridItem = nullptr;
    QAction *printItem = nullptr;
    QToolButton *saveButton = nullptr;
    QToolButton *printButton = nullptr;
    QToolButton *selectButton = nullptr;
    QToolButton *moveButton = nullptr;
    QToolButton *addButton = nullptr;
    QToolButton *delButton = nullptr;
    QToolButton *rulerButton = nullptr;
    QToolButton *layerAddButton = nullptr;
    QToolButton *layerDelButton = nullptr;
    QToolButton *layerViewButton = nullptr;
    QToolButton *importButton = nullptr;
    QToolButton *exportButton = nullptr;
    QToolButton *wizardButton = nullptr;
    QToolButton *gridButton = nullptr;
    QToolButton *factorButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *fitButton = nullptr;
    QFrame *layerFrame = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *layerMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QPixmap factorIcons[3];
    // A failed save has been told in a box; cleared by the next good save.
    bool saveFailureTold = false;
};
