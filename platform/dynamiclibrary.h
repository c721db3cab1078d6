#pragma once
// A shared library loaded by absolute path (dlopen), and its symbols.

#include <QString>

class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;

    // Loads the library at an absolute path; a bare or relative name is refused
    // so that the working directory can never supply the library.
    bool load(const QString &absolutePath);
    void unload();
    bool isLoaded() const { return handle != nullptr; }
    void *symbol(const char *name) const;
    QString errorString() const { return error; }

private:
    void *handle = nullptr;
    QString error;
};
