/*
 * Finds the manual file for a language and tells the user, through the asker, when it is missing.
 * Otherwise it hands the file's URL to the given launcher; launch, the default, passes it to the
 * desktop's URL handler. When the launcher fails, the user gets a box with the path to open by
 * hand.
 */
#include "usermanual.h"

#include "asker.h"
#include "vaklanguage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool UserManual::launch(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool UserManual::show(QWidget *parent, const QString &caption, const QString &language, const Launcher &launcher)
{
    const QString path = VakLanguage::manualPath(language);
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        Asker::user().tell(parent, QMessageBox::Warning, caption,
                           tr("The user's manual could not be found. It should be this file:\n%1").arg(shown));
        return false;
    }
    // An empty launcher counts as one that failed, so the user still gets the path.
    if (launcher && launcher(QUrl::fromLocalFile(path)))
        return true;
    Asker::user().tell(parent, QMessageBox::Warning, caption,
                       tr("The user's manual could not be opened: no program to show it was found on this "
                          "system.\n\nOpen this file in a web browser:\n%1")
                           .arg(shown));
    return false;
}
