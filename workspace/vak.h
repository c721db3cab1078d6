#pragma once
// The application object: loads the preferences, the message catalogue and the
// application font, opens a job named on the command line, and runs the small
// state machine behind the control panel (settings, download, a job, the
// manual) until the user ends the program.
//
// Every dialog and window is made, run and dropped by the operation that
// needs it. Dialogs and messages go through the asker in place (Asker::user());
// the program's flow (a job window, a new job, the manual) through the
// std::function seams below, which tests put answers in place of. A command
// that throws is caught, shown to the user and the program goes on with the
// control panel.

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QApplication;
class QTranslator;
class QUrl;
class VakChooser;
class VakControlPanel;
class VakDownload;
class VakPreferences;

class Vak : public QObject
{
    Q_OBJECT

public:
    // The job template a new job starts from; only ever read.
    static const QString TemplateFile;
    // The file whose presence says the program is installed.
    static const QString InstallMark;

    Vak();
    ~Vak() override;

    // The program's own name: the caption base and the catalogue's first part.
    QString getName() const { return name; }
    QString getLanguage() const { return language; }
    int getState() const { return state; }
    int getExitCode() const { return exitCode; }
    QFont getFont() const { return font; }
    QTranslator *getTranslator() const { return translator; }
    // The toolkit's own catalogue (the texts of its standard dialogs and
    // buttons), switched together with the program's.
    QTranslator *getQtTranslator() const { return qtTranslator; }
    // Whether the installation mark is in the working directory.
    static bool isInstalled();

    // The program as main() runs it: the installation check (1 when it
    // fails, after telling the user), the layer kinds, init, the job named
    // on the command line (arguments as the application's: the program
    // first), then the state machine until it stops; the exit code.
    int run(QApplication *app, const QStringList &arguments);
    // main(): run() with every job opened in the program's job window
    // (GUI::runJob, captioned with the program's name) until it closes.
    int runWithJobWindows(QApplication *app, const QStringList &arguments);

    void init(QApplication *app);
    // Opens the job named by the first argument after the program's name;
    // the arguments are given (main() passes the application's), so what it
    // does never depends on how the calling process was started.
    void runCommandLine(const QStringList &arguments);
    bool step(QApplication *app);
    bool runControlPanel();
    void runSettings(QApplication *app);
    void runDownload();
    // Runs the job chooser; a new job is made there and then, and when it
    // cannot be written the chooser comes back. True when a job was chosen
    // (and, when new, written), with its file in fileName.
    bool chooseJob(QString &fileName);
    void runJob(QApplication *app, QString fileName);
    void runManual();
    // The default of newJob: the template is read into a workspace of its
    // own (a missing or unreadable one gives an empty job), the user names the
    // job in the job-properties dialog, and it is written under fileName.
    bool createJob(const QString &fileName, const QString &templateFile);

    // --- seams
    // Opens a job in a main window, shows it maximised and runs until the
    // window closes. False when it could not be loaded (the user has been told).
    std::function<bool(const QString &fileName)> openJob;
    // Makes fileName a new job from the template: read, named by the user in
    // the job-properties dialog and saved under fileName. The template file
    // is never written. False when the job could not be written; the user
    // has been told then, and the chooser is shown again.
    std::function<bool(const QString &fileName, const QString &templateFile)> newJob;
    // Opens a URL (the manual) in the user's browser.
    std::function<bool(const QUrl &url)> openUrl;
    // Where the toolkit's own catalogues are looked for. Default: the
    // toolkit's translations folder.
    QString qtCatalogueDir;

public slots:
    void stateSettings();
    void stateDownload();
    void statePlan();
    void stateManual();
    void stateExit();

private:
    // Loads the catalogue of `language` into t; true when it loaded.
    bool loadCatalogue(QTranslator *t) const;
    // Loads the toolkit's catalogue of `language` into t, from the toolkit's
    // translations folder; true when it loaded. Missing is no error.
    bool loadQtCatalogue(QTranslator *t) const;
    void takePreferences(const VakPreferences &prefs);
    // Runs f; an exception is shown instead of leaving the step.
    void guarded(const QString &what, const std::function<void()> &f);

    QString name = QStringLiteral("Vak");
    QString language = QStringLiteral("en");
    int state = 0;
    int exitCode = -1;
    VakControlPanel *controlPanel = nullptr;
    QTranslator *translator = nullptr;
    QTranslator *qtTranslator = nullptr;
    QFont font;
    VakDownload *download = nullptr;
    VakChooser *chooser = nullptr;
};
