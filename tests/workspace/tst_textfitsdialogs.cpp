// Every dialog and wizard of the program shows each of its texts whole, on
// every page, in every language the program speaks, in metric and in feet
// and inches: labels, buttons, list items, tabs, and each box with the
// widest value it takes and its unit.

#include <QApplication>
#include <QtTest>

#include <functional>

#include "dlgprint.h"
#include "imagedataview.h"
#include "pagesetup.h"
#include "textdataview.h"
#include "textfits.h"
#include "vak.h"
#include "vakabout.h"
#include "vakboreprops.h"
#include "vakchooser.h"
#include "vakcontrolpanel.h"
#include "vakdataview.h"
#include "vakdownload.h"
#include "vakfeatprops.h"
#include "vakgridprops.h"
#include "vakimageprops.h"
#include "vakimportprops.h"
#include "vakjobprops.h"
#include "vaklayerkinds.h"
#include "vaknewlayer.h"
#include "vakobstedit.h"
#include "vakobstprops.h"
#include "vakplanedit.h"
#include "vakplanner.h"
#include "vakplanprops.h"
#include "vakreverser.h"
#include "vaksettings.h"
#include "vaktest.h"
#include "vaktextprops.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vakunitsettings.h"

namespace {

struct Window {
    const char *name;
    std::function<QWidget *()> make;
};

template <class D>
Window dialog(const char *name)
{
    return {name, [] { return new D(nullptr, "dialog", true); }};
}

// The dialogs as the program builds them; each reads the units from vak.cfg.
// (The report window and the page preview show pictures and are left out.)
const QList<Window> &windows()
{
    static const QList<Window> all = {
        {"print", [] { return new dlgPrint(nullptr, QStringLiteral("Vakmar")); }},
        dialog<VakControlPanel>("control panel"),
        dialog<VakChooser>("job chooser"),
        dialog<VakAbout>("about"),
        dialog<VakSettings>("settings"),
        dialog<VakUnitSettings>("units"),
        dialog<PageSetup>("page setup"),
        dialog<VakJobProps>("job properties"),
        dialog<VakNewLayer>("new layer"),
        dialog<VakDataView>("go to"),
        dialog<VakGridProps>("grid"),
        dialog<VakTopoProps>("topography properties"),
        dialog<VakTopoEdit>("topography point"),
        dialog<VakObstProps>("obstacle properties"),
        dialog<VakObstEdit>("obstacle point"),
        dialog<VakTextProps>("text properties"),
        dialog<TextDataView>("text note"),
        dialog<VakImageProps>("picture properties"),
        dialog<ImageDataView>("picture"),
        dialog<VakFeatProps>("line properties"),
        dialog<VakPlanProps>("plan properties"),
        dialog<VakPlanEdit>("plan point"),
        dialog<VakBoreProps>("bore properties"),
        dialog<VakTLessEdit>("pipe"),
        dialog<VakTLessData>("pipe data"),
        dialog<VakPlanner>("planning wizard"),
        dialog<VakReverser>("reversing wizard"),
        dialog<VakDownload>("download wizard"),
        dialog<VakImportProps>("import"),
    };
    return all;
}

} // namespace

class TestTextFitsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { dir.reset(); }
    void everyDialog_data();
    void everyDialog();

private:
    std::unique_ptr<VakTest::WorkDir> dir;
};

void TestTextFitsDialogs::initTestCase()
{
    VakLayerKinds::registerAll();
    dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(dir->isValid());
}

void TestTextFitsDialogs::everyDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("imperial");
    for (const char *l : {"en", "de", "es", "fr", "it", "zh", "ru"}) {
        QTest::addRow("%s, metric", l) << QString::fromLatin1(l) << false;
        QTest::addRow("%s, feet and inches", l) << QString::fromLatin1(l) << true;
    }
}

void TestTextFitsDialogs::everyDialog()
{
    QFETCH(QString, language);
    QFETCH(bool, imperial);
    VakTest::ConfigOptions o;
    o.language = language;
    o.imperial = imperial;
    QVERIFY(dir->setConfig(o));
    // The language, its catalogues (the program's and the toolkit's) and the
    // font, as the program starts.
    Vak vak;
    vak.init(qApp);
    QStringList cuts;
    for (const Window &w : windows()) {
        std::unique_ptr<QWidget> window(w.make());
        QVERIFY(window);
        for (const QString &c : VakTest::cutTextsOnEveryPage(window.get()))
            cuts << QString::fromLatin1(w.name) + QStringLiteral(": ") + c;
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(language + u'\n' + cuts.join(u'\n')));
}

QTEST_MAIN(TestTextFitsDialogs)
#include "tst_textfitsdialogs.moc"
