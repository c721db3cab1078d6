// The program: the application object runs it (installation check, job on
// the command line in its job window, control panel).

#include "vak.h"
#include "vakapplication.h"

int main(int argc, char **argv)
{
    VakApplication app(argc, argv);
    Vak vak;
    return vak.runWithJobWindows(&app, app.arguments());
}
