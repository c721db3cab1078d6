// The program: checks the installation, then hands over to the application object.

#include <QDialog>
#include <QMessageBox>
#include <QScreen>

#include "gui.h"
#include "vak.h"
#include "vakapplication.h"
#include "vaklayerkinds.h"

namespace {

// Opens a job in a main window and runs until the window closes.
bool runJobWindow(QApplication &app, const QString &caption, const QString &fileName)
{
    GUI window(caption);
    if (!window.load(fileName))
        return false;    // the window has told the user
    // Without a window manager (or with one that ignores it) a maximised
    // window keeps its normal size: make that the screen's free area too.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    app.exec();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    VakApplication app(argc, argv);
    if (!Vak::isInstalled()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Faulty Installation"),
                        QStringLiteral("Vakmar is not properly installed."), QMessageBox::Abort);
        box.setDefaultButton(QMessageBox::Abort);
        box.exec();
        return 1;
    }
    VakLayerKinds::registerAll();
    Vak vak;
    vak.openJob = [&](const QString &fileName) { return runJobWindow(app, vak.getName(), fileName); };
    vak.init(&app);
    vak.runCommandLine(&app);
    while (vak.step(&app)) {
    }
    return vak.getExitCode();
}
