/*
 * Owns one dlopen handle: load closes any earlier library first and records an error text on
 * failure, and symbol gives null while nothing is loaded.
 */
#include "dynamiclibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

DynamicLibrary::~DynamicLibrary() { unload(); }

bool DynamicLibrary::load(const QString &absolutePath)
{
    unload();
    if (absolutePath.isEmpty() || !QDir::isAbsolutePath(absolutePath)) {
        error = QCoreApplication::translate("DynamicLibrary", "not an absolute library path: %1").arg(absolutePath);
        return false;
    }
    // RTLD_NOW resolves every symbol now, so an unresolved one fails the load instead of a later
    // call.
    handle = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *e = dlerror();
        error = e ? QString::fromLocal8Bit(e) : QCoreApplication::translate("DynamicLibrary", "cannot load %1").arg(absolutePath);
        return false;
    }
    error.clear();
    return true;
}

void DynamicLibrary::unload()
{
    if (handle) {
        dlclose(handle);
        handle = nullptr;
    }
}

void *DynamicLibrary::symbol(const char *name) const
{
    return handle ? dlsym(handle, name) : nullptr;
}
