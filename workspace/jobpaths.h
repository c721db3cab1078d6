#pragma once
// The rules the main window and its undo steps follow for the names of the
// files they write: extensions, names already taken, two names of one file.

#include <QString>

class JobPaths
{
public:
    // name with ".ext" appended unless its last extension already is ext.
    // Only the file-name part counts: a dot in a folder name is no extension.
    static QString withExtension(const QString &name, const QString &ext);
    // Whether anything at all is at that path (a dangling link included).
    static bool taken(const QString &name);
    // Whether a and b name the same file: the same absolute path, or, for a
    // file that is there, the same file after links are followed.
    static bool same(const QString &a, const QString &b);
};
