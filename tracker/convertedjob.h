#pragma once
// One conversion of an older job file, run in a private temporary folder so that
// files of the same names in the user's folders are never written or removed.
// The converted text files disappear with the object.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ConvertedJob {
public:
    // The seven text files the converter writes, with the prefix "kx".
    static const QStringList &fileNames();

    // Runs the conversion of trkPath with the library at libraryPath (empty:
    // the program's own folder). result() then holds the converter's answer.
    explicit ConvertedJob(const QString &trkPath, const QString &libraryPath = QString());
    ~ConvertedJob();

    // 0 done, -1 converter library missing, anything else a failed conversion.
    int result() const { return code; }
    // Path of a converted file such as "kx_bore.txt".
    QString filePath(const QString &name) const;

private:
    QTemporaryDir dir;
    int code = -1;
};
