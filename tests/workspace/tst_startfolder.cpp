// Where the file choosers of the main window start: in the open job's
// folder, or in the user's home folder for a job not yet saved; never in the
// program's own folder (the working folder), which is not the user's.
#include "gui.h"

#include "casefolders.h"
#include "jobfixtures.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "topolayeritem.h"
#include "toolbox.h"
#include "vaklayerkinds.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Makes the survey the current layer, as a click on it in the list does.
void pickSurvey(GUI &g)
{
    VakToolbox *toolbox = g.getWorkspace()->getToolbox();
    toolbox->listLayer->setCurrentItem(toolbox->topoLayerItem());
    QCOMPARE(toolbox->currentLayer(), static_cast<VakInterface *>(toolbox->topoLayerItem()));
}

} // namespace

class TstStartFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { dir = cases.next(QStringLiteral("jobs")); }
    void cleanup() { cases.clear(); }
    void choosersStartAtTheJob_data();
    void choosersStartAtTheJob();
    void saveAsMovesTheStart();

private:
    VakTest::CaseFolders cases;
    QString dir;
};

void TstStartFolder::initTestCase()
{
    cases.start();
    // A home of the test's own, apart from the working folder.
    QVERIFY(QDir().mkpath(cases.work().filePath(QStringLiteral("home"))));
    qputenv("HOME", QFile::encodeName(cases.work().filePath(QStringLiteral("home"))));
}

void TstStartFolder::choosersStartAtTheJob_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saved");
    for (const char *command : {"fileNew", "fileOpen", "fileSaveAs", "fileExport", "layerExport"}) {
        QTest::addRow("%s, job in a folder", command) << QString::fromLatin1(command) << true;
        QTest::addRow("%s, job not yet saved", command) << QString::fromLatin1(command) << false;
    }
}

// Each command's chooser is given the folder it starts in: the open job's,
// or home while the job has no file of its own.
void TstStartFolder::choosersStartAtTheJob()
{
    QFETCH(QString, command);
    QFETCH(bool, saved);
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(VakTest::writeWholeFile(site, jobFile(2050, twoLayers({{0.0, 100.0}, {30.0, 101.0}}))));
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    {
        GUI g;
        g.getAutosaveTimer()->stop();
        g.openManual = [](const QUrl &) { return true; };
        if (saved)
            QVERIFY(g.load(site));
        if (command == QLatin1String("layerExport"))
            pickSurvey(g);
        if (command == QLatin1String("fileOpen"))
            asker.openFile(QString());
        else
            asker.saveFile(QString());
        const int before = int(asker.calls.size());
        g.command(command)->trigger();
        QCOMPARE(asker.pending(), 0);
        QList<VakTest::ScriptedAsker::Call> choices;
        for (int i = before; i < asker.calls.size(); ++i)
            if (asker.calls.at(i).kind == QLatin1String("open") || asker.calls.at(i).kind == QLatin1String("save"))
                choices << asker.calls.at(i);
        QCOMPARE(choices.size(), 1);
        const QString expected = saved ? QFileInfo(dir).absoluteFilePath() : QDir::homePath();
        QCOMPARE(QFileInfo(choices.first().dir).absoluteFilePath(), expected);
        QVERIFY(choices.first().dir != QDir::currentPath());
        if (g.undoCount() > 0)
            asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
    }
    QCOMPARE(asker.messages, QStringList());
}

// A job saved under another name in another folder: the choosers start there
// from then on.
void TstStartFolder::saveAsMovesTheStart()
{
    const QString site = dir + QStringLiteral("/site.vak");
    QVERIFY(VakTest::writeWholeFile(site, jobFile(2050, twoLayers())));
    const QString elsewhere = QFileInfo(dir + QStringLiteral("/../elsewhere")).absoluteFilePath();
    QVERIFY(QDir().mkpath(elsewhere));
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    GUI g;
    g.getAutosaveTimer()->stop();
    QVERIFY(g.load(site));
    asker.saveFile(elsewhere + QStringLiteral("/copy"), QStringLiteral("Vakmar file (*.vak)"));
    g.command(QStringLiteral("fileSaveAs"))->trigger();
    QCOMPARE(g.getFileName(), elsewhere + QStringLiteral("/copy.vak"));
    asker.saveFile(QString());
    g.command(QStringLiteral("fileExport"))->trigger();
    QCOMPARE(asker.calls.last().kind, QStringLiteral("save"));
    QCOMPARE(asker.calls.last().dir, elsewhere);
    pickSurvey(g);
    asker.saveFile(QString());
    g.command(QStringLiteral("layerExport"))->trigger();
    QCOMPARE(asker.calls.last().dir, elsewhere);
    QCOMPARE(asker.pending(), 0);
    QCOMPARE(asker.messages, QStringList());
    if (g.undoCount() > 0)
        asker.answer(QMessageBox::No, QStringLiteral("Save changes to"));
}

QTEST_MAIN(TstStartFolder)
#include "tst_startfolder.moc"
