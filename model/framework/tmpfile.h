#pragma once
// One undo snapshot of the job: names the numbered file next to the job file
// and owns it on disk. Dropping a TmpFile removes its file.

#include <QString>

class TmpFile {
public:
    // base: the job file name; without one the snapshot is named after "vak".
    // The file itself is written by the caller under getFileName().
    TmpFile(const QString &base, int number);
    virtual ~TmpFile();
    TmpFile(const TmpFile &) = delete;
    TmpFile &operator=(const TmpFile &) = delete;

    QString getFileName() const;

private:
    QString fileName; // base + "." + number
    QString base;     // the job file the snapshot belongs to
};
