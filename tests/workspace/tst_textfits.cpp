// The main window shows each of its texts whole in every language the
// program speaks, in metric and in feet and inches: the layer list with a
// layer of every kind, its header, the button beside it, the menus, the tool
// bars and the views' tabs. A layer added through the Layer menu with a long
// name widens the list as far as the map allows; beyond that the list scrolls
// across, and a text reached by scrolling counts as whole. The checker
// itself tells a path broken between two lines from prose broken after a
// slash.

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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
    void pathBrokenBetweenLines_data();
    void pathBrokenBetweenLines();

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

void TestTextFits::pathBrokenBetweenLines_data()
{
    QTest::addColumn<bool>("view");        // a text view, else a word-wrapped label
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstLine"); // as wide as this, and not one character more; empty: all of it
    QTest::addColumn<QStringList>("reported");

    const QString device = QStringLiteral("The computer shows the cable as one of /dev/ttyS0 for a port");
    const QString command = QStringLiteral("Before starting the program type VAKMAR_COM1=/dev/ttyUSB0 vakmar");
    const QString prose = QStringLiteral("Plug the Orv/Quen display cable in and/or the USB adapter");
    for (const bool view : {false, true}) {
        const char *kind = view ? "text view" : "label";
        QTest::addRow("%s, path after its first slash", kind)
            << view << device << QStringLiteral("The computer shows the cable as one of /")
            << QStringList{QStringLiteral("path \"/dev/ttyS0\": broken between lines as \"/\" | \"dev/ttyS0\"")};
        QTest::addRow("%s, path inside", kind)
            << view << device << QStringLiteral("The computer shows the cable as one of /dev/")
            << QStringList{QStringLiteral("path \"/dev/ttyS0\": broken between lines as \"/dev/\" | \"ttyS0\"")};
        QTest::addRow("%s, the same wide", kind) << view << device << QString() << QStringList{};
        QTest::addRow("%s, variable set to a path", kind)
            << view << command << QStringLiteral("Before starting the program type VAKMAR_COM1=/")
            << QStringList{QStringLiteral("path \"VAKMAR_COM1=/dev/ttyUSB0\": broken between lines as "
                                          "\"VAKMAR_COM1=/\" | \"dev/ttyUSB0\"")};
        QTest::addRow("%s, command broken at its space", kind)
            << view << command << QStringLiteral("Before starting the program type VAKMAR_COM1=/dev/ttyUSB0")
            << QStringList{};
        QTest::addRow("%s, prose after a slash", kind)
            << view << prose << QStringLiteral("Plug the Orv/") << QStringList{};
        QTest::addRow("%s, prose after another slash", kind)
            << view << prose << QStringLiteral("Plug the Orv/Quen display cable in and/") << QStringList{};
    }
}

// A text laid out so narrow that its first line holds `firstLine` and not
// the character after it: the checker reports the paths and commands broken
// between lines, with the pieces, and nothing of prose that the toolkit
// breaks after a slash as well.
void TestTextFits::pathBrokenBetweenLines()
{
    QFETCH(bool, view);
    QFETCH(QString, text);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, reported);

    std::unique_ptr<QWidget> window;
    QTextDocument *doc = nullptr;
    const QFontMetricsF fm(QApplication::font());
    // Room for the first line, less than a character more.
    const int width =
        int(std::ceil(fm.horizontalAdvance(firstLine.isEmpty() ? text : firstLine))) + (firstLine.isEmpty() ? 8 : 1);
    if (view) {
        auto *browser = new QTextBrowser;
        window.reset(browser);
        browser->setPlainText(text);
        browser->setLineWrapMode(QTextEdit::FixedPixelWidth);
        browser->setLineWrapColumnOrWidth(width + 2 * int(browser->document()->documentMargin()));
        browser->resize(width + 200, 300);
        doc = browser->document();
    } else {
        auto *label = new QLabel(text);
        window.reset(label);
        label->setWordWrap(true);
        label->setFixedSize(width, 300);
    }
    const QStringList cuts = VakTest::cutTexts(window.get());
    QStringList paths;
    for (const QString &c : cuts)
        if (c.contains(QLatin1String(" path ")))
            paths << c.mid(c.indexOf(QLatin1String("path \"")));
    // Only a broken path is reported: the text is laid out where the
    // toolkit may break it, nothing is cut.
    QCOMPARE(paths, reported);
    QCOMPARE(cuts.size(), reported.size());
    if (doc) {
        // The row lays the text out as it says.
        const QTextLayout *layout = doc->firstBlock().layout();
        QCOMPARE(layout->lineCount() > 1, !firstLine.isEmpty());
        if (!firstLine.isEmpty())
            QCOMPARE(text.left(layout->lineAt(0).textLength()).trimmed(), firstLine);
    }
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
