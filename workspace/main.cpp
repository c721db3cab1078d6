// The program: checks the installation, then hands over to the application object.

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>

#include "mainwidget.h"
#include "vak.h"
#include "vakapplication.h"
#include "vaklayerkinds.h"

namespace {

// Opens a job in a main window and runs until the window closes.
bool runJobWindow(QApplication &app, const QString &caption, const QString &fileName)
{
    QMainWindow window;
    auto *workspace = new MainWidget(&window);
    try {
        workspace->load(fileName);
    } catch (...) {
        QMessageBox box(QMessageBox::Critical, caption, QObject::tr("Could not load %1").arg(fileName),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    window.setCentralWidget(workspace);
    window.setWindowTitle(caption + QStringLiteral(" - ") + fileName);
    window.showMaximized();
    app.exec();
    workspace->save(fileName);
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
