#pragma once
// Loads the converter library for older job files (".trk") for the time of one
// conversion, calls it, and frees it again.

#include "dynamiclibrary.h"
#include <QString>

class ConverterModule {
public:
    // The library is looked for in the program's own folder only.
    ConverterModule();
    explicit ConverterModule(const QString &libraryPath);
    ~ConverterModule();
    ConverterModule(const ConverterModule &) = delete;
    ConverterModule &operator=(const ConverterModule &) = delete;

    static QString defaultLibraryPath();

    // Converts sourcePath into the text files prefix + "_bore.txt" and so on.
    // Answers the library's result (0 done, other values failures), or -1 when
    // the library or its export is missing.
    int convertTrkToDest(char *sourcePath, const char *prefix);

    bool isLoaded() const { return library.isLoaded(); }

private:
    using ConvertTrkFn = int (*)(char *);
    using ConvertTrkToDestFn = int (*)(char *, const char *);

    void open(const QString &path);

    ConvertTrkFn convertTrk = nullptr;
    ConvertTrkToDestFn convertTrkToDestFn = nullptr;
    DynamicLibrary library;
};
