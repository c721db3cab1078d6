// The program: the application object runs it (installation check, job on
// the command line in its job window, control panel).

#include "vak.h"
#include "vakapplication.h"

#include <csignal>

int main(int argc, char **argv)
{
    // A write past the file-size limit fails with "File too large", as a full
    // disk does, and the save says so; by default the signal would end the
    // program with its unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
    VakApplication app(argc, argv);
    Vak vak;
    return vak.runWithJobWindows(&app, app.arguments());
}
