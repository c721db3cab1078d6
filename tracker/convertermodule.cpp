/*
 * Loads the converter library from a given path or from the program folder, and looks up its
 * exports. When loading fails the function pointers stay null, so convertTrkToDest answers -1
 * instead of calling anything.
 */
#include "convertermodule.h"

#include <QCoreApplication>
#include <QDir>

ConverterModule::ConverterModule() { open(defaultLibraryPath()); }

ConverterModule::ConverterModule(const QString &libraryPath) { open(libraryPath); }

ConverterModule::~ConverterModule() = default;

QString ConverterModule::defaultLibraryPath()
{
    // Without an application object there is no program folder, and the empty path makes the load
    // fail.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        return QString();
    return QDir(dir).filePath(QStringLiteral("libplexcon.so"));
}

void ConverterModule::open(const QString &path)
{
    if (!library.load(path))
        return;
    convertTrk = reinterpret_cast<ConvertTrkFn>(library.symbol("ConvertTrk"));
    convertTrkToDestFn = reinterpret_cast<ConvertTrkToDestFn>(library.symbol("ConvertTrkToDest"));
}

int ConverterModule::convertTrkToDest(char *sourcePath, const char *prefix)
{
    if (!convertTrkToDestFn)
        return -1;
    return convertTrkToDestFn(sourcePath, prefix);
}
