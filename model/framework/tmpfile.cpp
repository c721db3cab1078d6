#include "tmpfile.h"

#include <QFile>

TmpFile::TmpFile(const QString &b, int number)
    : base(b.isEmpty() ? QStringLiteral("vak") : b)
{
    fileName = base + QLatin1Char('.') + QString::number(number);
}

TmpFile::~TmpFile()
{
    // A snapshot that was never written, or is already gone, leaves nothing to do;
    // a removal that fails is not worth a word at this point.
    if (QFile::exists(fileName))
        QFile::remove(fileName);
}

QString TmpFile::getFileName() const
{
    return fileName;
}
