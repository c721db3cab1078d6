#include "vakimportprops.h"

#include <QFileDialog>

namespace {
VakImportProps::FileChooser &chooser()
{
    static VakImportProps::FileChooser c;
    return c;
}
} // namespace

VakImportProps::VakImportProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ImportProps(parent, name, modal, flags)
{
    setMinimumSize(480, 320);
}

VakImportProps::~VakImportProps() = default;

void VakImportProps::setFileChooser(FileChooser c) { chooser() = std::move(c); }

QString VakImportProps::chooseFile(const QString &start, const QString &filter)
{
    if (chooser())
        return chooser()(this, start, filter);
    return QFileDialog::getOpenFileName(this, QString(), start, filter);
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
