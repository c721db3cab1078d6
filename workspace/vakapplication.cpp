/*
 * Catches any exception that escapes event delivery in notify, turns it into a reason text and
 * shows it in a critical box, so the program goes on.
 */
#include "vakapplication.h"

#include <exception>

#include "asker.h"
#include "reasonof.h"

VakApplication::VakApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

VakApplication::~VakApplication() = default;

bool VakApplication::notify(QObject *receiver, QEvent *event)
{
    QString reason;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reason = reasonOf(std::current_exception());
    }
    // The box is shown once the catch block has ended, and the event is then reported as not
    // handled.
    Asker::user().tell(nullptr, QMessageBox::Critical, QStringLiteral("Vak"),
                       tr("The command could not be completed:\n%1").arg(reason));
    return false;
}
