// Loaded into the program with LD_PRELOAD by workspace_tst_runfolder, which
// starts a copy of the run folder and must see it come up. Once the
// application object exists this watches for windows: each one shown is
// reported with its class, then every one of the project's libraries the
// program has loaded (with the path it was found at), and the window is
// closed, as the user closing it would; closing the control panel ends the
// program. It links Qt only, so it cannot itself bring in the project's
// libraries from anywhere.

#include <QApplication>
#include <QList>
#include <QPointer>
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

void watchForWindows()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    auto *seen = new QList<QPointer<QWidget>>;
    QObject::connect(timer, &QTimer::timeout, timer, [seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || seen->contains(w))
                continue;
            seen->append(w);
            std::printf("window %s\n", w->metaObject()->className());
            dl_iterate_phdr(printLibrary, nullptr);
            std::fflush(stdout);
            // Later, so that a modal window's own loop is running to end.
            QTimer::singleShot(0, w, &QWidget::close);
        }
    });
    QObject::connect(timer, &QObject::destroyed, [seen] { delete seen; });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForWindows)
