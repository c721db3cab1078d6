// Loaded into the program with LD_PRELOAD by a test that starts the real
// program and must see what it tells the user. Once the application object
// exists this watches for windows: each message box shown is reported with
// its text (one line, "\n" for its line breaks) and the windows open beside
// it, then closed as the user closing it would (No where it asks). Every
// other window is reported by its class when it shows, and closed once the
// program has told the user something and no box is open any more, so that
// the program runs until then and ends afterwards (closing the control panel
// ends it).

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

struct Seen {
    QList<QPointer<QWidget>> windows;
    QList<QPointer<QWidget>> closed;
    bool told = false;
};

void report(const char *what, const QString &text)
{
    std::printf("%s %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

void closeLater(QWidget *w)
{
    // Later, so that a modal window's own loop is running to end.
    QTimer::singleShot(0, w, &QWidget::close);
}

void watchForMessages()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    auto *seen = new Seen;
    QObject::connect(timer, &QTimer::timeout, timer, [seen] {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (!w->isVisible() || seen->windows.contains(w))
                continue;
            seen->windows.append(w);
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                report("window", QString::fromLatin1(w->metaObject()->className()));
                continue;
            }
            report("message", box->text().replace(QLatin1Char('\n'), QStringLiteral("\\n")));
            for (QWidget *other : windows)
                if (other != w && other->isVisible() && !qobject_cast<QMessageBox *>(other))
                    report("open", QString::fromLatin1(other->metaObject()->className()));
            seen->told = true;
            closeLater(w);
        }
        // As the user would: not while a box is open.
        const auto boxOpen = [](QWidget *w) { return w->isVisible() && qobject_cast<QMessageBox *>(w); };
        if (!seen->told || std::any_of(windows.cbegin(), windows.cend(), boxOpen))
            return;
        for (QWidget *w : windows) {
            if (w->isVisible() && !qobject_cast<QMessageBox *>(w) && !seen->closed.contains(w)) {
                seen->closed.append(w);
                closeLater(w);
            }
        }
    });
    QObject::connect(timer, &QObject::destroyed, [seen] { delete seen; });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForMessages)
