#pragma once
// The real main window for the workspace tests, its questions and file
// choices answered by the asker's script and its messages kept. The manual
// never opens a browser and the autosave timer is stopped; at its end the
// window's question about unsaved changes is answered No.

#include "gui.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace VakTest {

struct ScriptedWindow {
    ScriptedAsker asker;
    GUI gui{QStringLiteral("Vak")};

    ScriptedWindow()
    {
        asker.takeMessages();
        gui.openManual = [](const QUrl &) { return true; };
        gui.getAutosaveTimer()->stop();
    }
    ~ScriptedWindow()
    {
        if (gui.undoCount() > 0) {
            // Asked in the language the test runs in.
            const QString ask = QCoreApplication::translate("GUI", "Save changes to %1").section(QStringLiteral("%1"), 0, 0);
            asker.answer(QMessageBox::No, QStringLiteral("Vak: ") + ask);
        }
    }
    ScriptedWindow(const ScriptedWindow &) = delete;
    ScriptedWindow &operator=(const ScriptedWindow &) = delete;

    // Shows the window at 1000 x 700, opens the job file `path` and makes
    // the layer named `layer` the current one.
    void openWithLayer(const QString &path, const QString &layer)
    {
        gui.resize(1000, 700);
        gui.show();
        (void)QTest::qWaitForWindowExposed(&gui);
        QVERIFY(gui.load(path));
        QCoreApplication::processEvents();
        auto *list = gui.getWorkspace()->getToolbox()->findChild<QTreeWidget *>();
        QVERIFY(list);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == layer)
                list->setCurrentItem(list->topLevelItem(i));
        QVERIFY(list->currentItem() && list->currentItem()->text(0) == layer);
    }

    // Runs the main window's command of that name.
    void trigger(const char *name)
    {
        QAction *a = gui.command(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }
};

// A dialog of the asker's script shown for real: `look` runs once it is on
// the screen, then the dialog is closed (rejected).
inline std::function<int(QDialog &)> shownThen(const std::function<void(QDialog &)> &look)
{
    return [look](QDialog &d) {
        QTimer::singleShot(50, &d, [&d, look] {
            look(d);
            d.reject();
        });
        return d.exec();
    };
}

} // namespace VakTest
