/*
 * Opens a file dialog for the kind of job file the user chose and records that kind in the public
 * flags. The dialog is then accepted even when the file dialog was cancelled, which leaves an
 * empty file name.
 */
#include "vakimportprops.h"
#include "asker.h"

VakImportProps::VakImportProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ImportProps(parent, name, modal, flags)
{
    setMinimumSize(480, 320);
}

VakImportProps::~VakImportProps() = default;

QString VakImportProps::chooseFile(const QString &start, const QString &filter)
{
    return Asker::user().openFileName(this, QString(), start, filter);
}

void VakImportProps::selectOrvFileName()
{
    orvKind = true;
    converterKind = false;
    fileName = chooseFile(tr("file.orv"), QStringLiteral("*.orv"));
    accept();
}

void VakImportProps::selectVak2FileName()
{
    converterKind = true;
    orvKind = false;
    fileName = chooseFile(tr("file.trk"), QStringLiteral("*.trk"));
    accept();
}
