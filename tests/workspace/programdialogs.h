#pragma once
// The program's dialogs and wizards as it builds them, for the tests that
// open every one of them in turn. Each reads the units from vak.cfg.

#include <QList>
#include <QWidget>

#include <functional>

#include "imagedataview.h"
#include "pagesetup.h"
#include "textdataview.h"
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
#include "vaknewlayer.h"
#include "vakobstedit.h"
#include "vakobstprops.h"
#include "vakplanedit.h"
#include "vakplanner.h"
#include "vakplanprops.h"
#include "vakreverser.h"
#include "vaksettings.h"
#include "vaktextprops.h"
#include "vaktlessdata.h"
#include "vaktlessedit.h"
#include "vaktopoedit.h"
#include "vaktopoprops.h"
#include "vakunitsettings.h"

namespace VakTest {

// A window of the program by a name for the test's rows, and how to make it.
struct ProgramWindow {
    const char *name;
    std::function<QWidget *()> make;
};

// The dialog D made as the program makes it, named `objectName`.
template <class D>
ProgramWindow programDialog(const char *name, const char *objectName)
{
    return {name, [objectName] { return new D(nullptr, objectName, true); }};
}

// The dialogs and wizards that take the program's usual (parent, name,
// modal) arguments, each named `objectName`; the print dialog, the main
// window, the report window and the page preview are not among them.
inline QList<ProgramWindow> programDialogs(const char *objectName)
{
    return {
        programDialog<VakControlPanel>("control panel", objectName),
        programDialog<VakChooser>("job chooser", objectName),
        programDialog<VakAbout>("about", objectName),
        programDialog<VakSettings>("settings", objectName),
        programDialog<VakUnitSettings>("units", objectName),
        programDialog<PageSetup>("page setup", objectName),
        programDialog<VakJobProps>("job properties", objectName),
        programDialog<VakNewLayer>("new layer", objectName),
        programDialog<VakDataView>("go to", objectName),
        programDialog<VakGridProps>("grid", objectName),
        programDialog<VakTopoProps>("topography properties", objectName),
        programDialog<VakTopoEdit>("topography point", objectName),
        programDialog<VakObstProps>("obstacle properties", objectName),
        programDialog<VakObstEdit>("obstacle point", objectName),
        programDialog<VakTextProps>("text properties", objectName),
        programDialog<TextDataView>("text note", objectName),
        programDialog<VakImageProps>("picture properties", objectName),
        programDialog<ImageDataView>("picture", objectName),
        programDialog<VakFeatProps>("line properties", objectName),
        programDialog<VakPlanProps>("plan properties", objectName),
        programDialog<VakPlanEdit>("plan point", objectName),
        programDialog<VakBoreProps>("bore properties", objectName),
        programDialog<VakTLessEdit>("pipe", objectName),
        programDialog<VakTLessData>("pipe data", objectName),
        programDialog<VakPlanner>("planning wizard", objectName),
        programDialog<VakReverser>("reversing wizard", objectName),
        programDialog<VakDownload>("download wizard", objectName),
        programDialog<VakImportProps>("import", objectName),
    };
}

} // namespace VakTest
