// Loaded into the program with LD_PRELOAD by workspace_tst_runfolder, which
// starts a copy of the run folder and must see it come up. Once the
// application object exists this waits for the first window shown, then
// prints its class and every one of the project's libraries the program has
// loaded (with the path it was found at), and closes the window, which ends
// the program at the control panel. It links Qt only, so it cannot itself
// bring in the project's libraries from anywhere.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include <link.h>

namespace {

int printLibrary(dl_phdr_info *info, size_t, void *)
{
    const char *name = info->dlpi_name;
    const char *base = name ? std::strrchr(name, '/') : nullptr;
    if (base && std::strncmp(base + 1, "libvak", 6) == 0)
        std::printf("library %s\n", name);
    return 0;
}

void watchForWindow()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            timer->stop();
            std::printf("window %s\n", w->metaObject()->className());
            dl_iterate_phdr(printLibrary, nullptr);
            std::fflush(stdout);
            w->close();
            return;
        }
    });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForWindow)
