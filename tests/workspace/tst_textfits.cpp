// The main window shows each of its texts whole in every language the
// program speaks, in metric and in feet and inches: the layer list with a
// layer of every kind, its header, the button beside it, the menus, the tool
// bars and the views' tabs. A layer added through the Layer menu with a long
// name widens the list as far as the map allows; beyond that the list scrolls
// across, and a text reached by scrolling counts as whole.

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include "gui.h"
#include "languagerows.h"
#include "mainwidget.h"
#include "scriptedasker.h"
#include "textfits.h"
#include "vak.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakobstprops.h"
#include "vaktest.h"
#include "vaktoolbox.h"

class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { languages.start(); }
    void cleanupTestCase() { languages.end(); }
    void mainWindow_data() { VakTest::LanguageRows::addRows(); }
    void mainWindow();

private:
    VakTest::LanguageRows languages;
};

void TestTextFits::mainWindow()
{
    const QString language = languages.configure();
    QVERIFY(!language.isEmpty());
    // The language, its catalogues and the font, as the program starts.
    Vak vak;
    vak.init(qApp);

    // A new job from the template ("Plan", "Topography"), and a layer of
    // every other kind under the name it is given in this language.
    // Asked when the window closes whether to save the job.
    VakTest::ScriptedAsker closing;
    GUI g;
    g.getAutosaveTimer()->stop();
    const VakTest::AtScopeEnd noSave([&] {
        if (g.undoCount() > 0)
            closing.answer(QMessageBox::No);
    });
    QVERIFY(g.newJob(languages.work().filePath(QStringLiteral("job.vak")), QStringLiteral("template.kx")));
    VakToolbox *toolbox = g.getWorkspace()->getToolbox();
    VakLayerFactory factory;
    for (int code : {VakLayerCode::Bore, VakLayerCode::Ream, VakLayerCode::Text, VakLayerCode::Line,
                     VakLayerCode::Image, VakLayerCode::Comm, VakLayerCode::Elec, VakLayerCode::Gas,
                     VakLayerCode::Sewer, VakLayerCode::Water}) {
        VakLayerItem *item = factory.createLayer(toolbox->listLayer, code);
        QVERIFY(item);
        item->initConnections(toolbox);
    }
    QCOMPARE(toolbox->listLayer->topLevelItemCount(), 12);
    // As the program opens it: maximised on the screen.
    g.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    g.showMaximized();
    QStringList cuts = VakTest::cutTexts(&g);
    QVERIFY2(cuts.isEmpty(), qPrintable(language + u'\n' + cuts.join(u'\n')));

    // A layer the user adds, with a name longer than any so far.
    const QString name = QStringLiteral("Water main, Long Street 12-48 (north side)");
    {
        VakTest::ScriptedAsker asker;
        asker.dialog<VakNewLayer>([](VakNewLayer &d) {
                 d.lstLayerTypes->setCurrentRow(VakLayerCode::Water);
                 d.accept();
                 return d.result();
             })
            .dialog<VakObstProps>([&name](VakObstProps &d) {
                d.show();
                QTest::keyClick(d.editName, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(d.editName, name);
                d.accept();
                return d.result();
            });
        g.command(QStringLiteral("layerAdd"))->trigger();
    }
    QCOMPARE(toolbox->listLayer->topLevelItemCount(), 13);
    QVERIFY(!toolbox->listLayer->findItems(name, Qt::MatchExactly).isEmpty());
    cuts = VakTest::cutTexts(&g);
    QVERIFY2(cuts.isEmpty(), qPrintable(language + u'\n' + cuts.join(u'\n')));
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
