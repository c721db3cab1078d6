// The program: the application object runs it (installation check, job on
// the command line, control panel); job windows open here.

#include <QScreen>

#include "gui.h"
#include "vak.h"
#include "vakapplication.h"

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
    Vak vak;
    vak.openJob = [&](const QString &fileName) { return runJobWindow(app, vak.getName(), fileName); };
    return vak.run(&app, app.arguments());
}
