#include "vak.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

#include <exception>

#include "asker.h"
#include "gui.h"
#include "reasonof.h"
#include "usermanual.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "mainwidget.h"
#include "vakdownload.h"
#include "vakjobprops.h"
#include "vaklanguage.h"
#include "vaklayerkinds.h"
#include "vakpreferences.h"

const QString Vak::TemplateFile = QStringLiteral("template.kx");
const QString Vak::InstallMark = QStringLiteral("vakmar.hlp");

namespace {

// Modal top-level dialogs with a title bar and a maximise button.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

Vak::Vak()
    : qtCatalogueDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
    , translator(new QTranslator(this))
    , qtTranslator(new QTranslator(this))
{
    openUrl = &UserManual::launch;
    openJob = [](const QString &) { return false; };
    newJob = [this](const QString &fileName, const QString &templateFile) {
        return createJob(fileName, templateFile);
    };
}

Vak::~Vak()
{
    delete download;
    delete controlPanel;
    delete chooser;
    delete translator;
    delete qtTranslator;
}

bool Vak::isInstalled()
{
    return QFileInfo(QDir::current().filePath(InstallMark)).isFile();
}

bool Vak::loadCatalogue(QTranslator *t) const
{
    if (language == QLatin1String("en"))
        return false;    // the program's own texts are English
    return t->load(name + u'_' + language, QDir::currentPath());
}

bool Vak::loadQtCatalogue(QTranslator *t) const
{
    if (language == QLatin1String("en"))
        return false;    // the toolkit's own texts are English
    return !qtCatalogueDir.isEmpty() && t->load(VakLanguage::qtCatalogueName(language), qtCatalogueDir);
}

void Vak::takePreferences(const VakPreferences &prefs)
{
    language = VakLanguage::plain(prefs.getLanguage());
    font = prefs.getFont();
}

void Vak::init(QApplication *app)
{
    VakPreferences prefs;
    prefs.load();
    takePreferences(prefs);
    auto *fresh = new QTranslator(this);
    if (loadCatalogue(fresh)) {
        app->removeTranslator(translator);
        delete translator;
        translator = fresh;
        app->installTranslator(translator);
        // The toolkit's texts (standard buttons and dialogs) follow the
        // program's catalogue, and only when that loaded.
        auto *freshQt = new QTranslator(this);
        app->removeTranslator(qtTranslator);
        delete qtTranslator;
        qtTranslator = freshQt;
        if (loadQtCatalogue(qtTranslator))
            app->installTranslator(qtTranslator);
    } else {
        delete fresh;
    }
    QApplication::setFont(font);
}

int Vak::run(QApplication *app, const QStringList &arguments)
{
    if (!isInstalled()) {
        // Told before any catalogue is loaded: the box has only Abort, which
        // is also its default.
        Asker::user().ask(nullptr, QMessageBox::Critical, QStringLiteral("Faulty Installation"),
                          QStringLiteral("Vakmar is not properly installed."), QMessageBox::Abort,
                          QMessageBox::Abort);
        return 1;
    }
    VakLayerKinds::registerAll();
    init(app);
    runCommandLine(arguments);
    while (step(app)) {
    }
    return exitCode;
}

int Vak::runWithJobWindows(QApplication *app, const QStringList &arguments)
{
    openJob = [this, app](const QString &fileName) { return GUI::runJob(*app, name, fileName); };
    return run(app, arguments);
}

void Vak::runCommandLine(const QStringList &args)
{
    if (args.size() > 1) {
        const QString fileName = args.at(1);
        guarded(tr("Opening the job"), [&] { openJob(fileName); });
    }
}

bool Vak::step(QApplication *app)
{
    switch (state) {
    case 0: {
        state = -1;
        bool pressed = false;
        guarded(tr("Control panel"), [&] { pressed = runControlPanel(); });
        return pressed;
    }
    case 1:
        state = 0;
        guarded(tr("Settings"), [&] { runSettings(app); });
        return true;
    case 2:
        state = 0;
        guarded(tr("Download"), [&] { runDownload(); });
        return true;
    case 3: {
        QString fileName;
        bool chosen = false;
        guarded(tr("Plan"), [&] { chosen = chooseJob(fileName); });
        if (!chosen) {
            state = 0;
            return true;
        }
        guarded(tr("Plan"), [&] { runJob(app, fileName); });
        state = -1;
        return false;
    }
    case 4:
        guarded(tr("User's Manual"), [&] { runManual(); });
        state = 0;
        return true;
    default:
        return false;
    }
}

bool Vak::runControlPanel()
{
    controlPanel = new VakControlPanel(nullptr, "VakControlPanel", true);
    connect(controlPanel, &VakControlPanel::execSettings, this, &Vak::stateSettings);
    connect(controlPanel, &VakControlPanel::execDownload, this, &Vak::stateDownload);
    connect(controlPanel, &VakControlPanel::execPlan, this, &Vak::statePlan);
    connect(controlPanel, &VakControlPanel::execManual, this, &Vak::stateManual);
    int result = QDialog::Rejected;
    try {
        result = Asker::user().run(controlPanel);
    } catch (...) {
        delete controlPanel;
        controlPanel = nullptr;
        throw;
    }
    delete controlPanel;
    controlPanel = nullptr;
    return result == QDialog::Accepted;
}

void Vak::runSettings(QApplication *app)
{
    VakPreferences prefs;
    // The settings dialog; it writes "vak.cfg" when accepted.
    prefs.showProperties();
    takePreferences(prefs);
    // Installed once only: taken out first, so a second install does not
    // leave it twice in the application's list.
    app->removeTranslator(translator);
    app->removeTranslator(qtTranslator);
    if (loadCatalogue(translator)) {
        app->installTranslator(translator);
        if (loadQtCatalogue(qtTranslator))
            app->installTranslator(qtTranslator);
    }
    // Otherwise English, or a catalogue that is missing: the program's own
    // texts and the toolkit's, both untranslated.
    QApplication::setFont(font);
}

void Vak::runDownload()
{
    download = new VakDownload(nullptr, "VakDownload", true, kDialogFlags);
    try {
        Asker::user().run(download);
    } catch (...) {
        delete download;
        download = nullptr;
        throw;
    }
    delete download;
    download = nullptr;
}

bool Vak::chooseJob(QString &fileName)
{
    chooser = new VakChooser(nullptr, "VakChooser", true, kDialogFlags);
    struct Drop {
        VakChooser *&c;
        ~Drop()
        {
            delete c;
            c = nullptr;
        }
    } drop{chooser};
    for (;;) {
        if (Asker::user().run(chooser) != QDialog::Accepted)
            return false;
        fileName = chooser->getChosenFile();
        if (!chooser->getIsNew() || fileName.isNull())
            return true;
        if (newJob(fileName, chooser->getUseTemplate() ? QDir::current().filePath(TemplateFile) : QString()))
            return true;
        // The new job could not be written (the user has been told): no file
        // is opened in its place, whatever is at that name; the chooser asks
        // again.
        fileName.clear();
    }
}

void Vak::runJob(QApplication *, QString fileName)
{
    openJob(fileName);
}

bool Vak::createJob(const QString &fileName, const QString &templateFile)
{
    // The template is only read: the job gets its own workspace with no
    // timers, and the one file written is fileName.
    MainWidget workspace;
    if (!templateFile.isEmpty()) {
        try {
            workspace.load(templateFile);
        } catch (...) {
            // An unreadable template leaves the new job empty, as a missing one does.
        }
    }
    VakJobProps dialog(nullptr, "jobprops", true);
    dialog.editName->setText(workspace.getJobName());
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        workspace.setJobName(dialog.editName->text());
    if (workspace.save(fileName))
        return true;
    Asker::user().tell(nullptr, QMessageBox::Critical, name,
                       tr("Could not save %1:\n%2").arg(fileName, workspace.errorString()));
    return false;
}

void Vak::runManual()
{
    UserManual::show(nullptr, name, language, openUrl);
}

void Vak::guarded(const QString &what, const std::function<void()> &f)
{
    try {
        f();
    } catch (...) {
        const QString reason = reasonOf(std::current_exception());
        Asker::user().tell(nullptr, QMessageBox::Critical, name,
                           tr("%1 could not be completed:\n%2").arg(what, reason));
    }
}

void Vak::stateSettings()
{
    state = 1;
}

void Vak::stateDownload()
{
    state = 2;
}

void Vak::statePlan()
{
    state = 3;
}

void Vak::stateManual()
{
    state = 4;
}

void Vak::stateExit()
{
    state = -1;
}
