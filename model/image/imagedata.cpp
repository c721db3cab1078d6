/*
 * Holds a picture record's position and image file name, loads the image on demand and runs the
 * picture dialog. setFileName resets the cached pixmap and the failure state, so any name change,
 * whether from read, copy or the dialog, forces a fresh load. picture() caches the decoded pixmap
 * and, after a failure, remembers the file's size and time so an unchanged file is not read again.
 * All three edit entry points go through runDialog.
 */
#include "imagedata.h"
#include "asker.h"
#include "imagedataview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

ImageData::ImageData(double away, double lateral, double elevation)
    : VakData(away, lateral, elevation)
{
}

ImageData::~ImageData() = default;

void ImageData::copy(const ImageData &other)
{
    VakData::copy(other);
    // Uses setFileName rather than plain assignment, so the copy loads its own picture.
    setFileName(other.fileName);
}

QString ImageData::getFileName() const
{
    return fileName;
}

void ImageData::setFileName(QString name)
{
    fileName = name;
    pict.reset();
    error.clear();
    failed = false;
    failedSize = -1;
    failedModified = QDateTime();
}

QDataStream &ImageData::read(QDataStream &s)
{
    // Values are read into locals, so a short or corrupt read leaves the record as it was.
    double a = 0, l = 0, e = 0;
    QString name;
    s >> a >> l >> e >> name;
    if (s.status() != QDataStream::Ok)
        return s;
    if (!std::isfinite(a) || !std::isfinite(l) || !std::isfinite(e)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    away = a;
    lateral = l;
    elevation = e;
    setFileName(name);
    return s;
}

QDataStream &ImageData::write(QDataStream &s) const
{
    s << away << lateral << elevation << fileName;
    return s;
}

QString ImageData::localPath(const QString &name)
{
    // Example: C:\img\a.png becomes C:/img/a.png, then loses C: and the leading slash, and opens
    // as img/a.png. A name without backslashes is used as it stands.
    if (!name.contains(QLatin1Char('\\')))
        return name;
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive letter or a leading separator would point outside the working
    // directory on this system; the rest of the path is taken from there.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        path.remove(0, 2);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QPixmap ImageData::loadPicture(const QString &name, QString *reason)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return QPixmap();
    };
    if (name.isEmpty())
        return fail(tr("No image file"));
    const QString path = localPath(name);
    const QFileInfo info(path);
    // Only a plain file is opened: a pipe or device could block the program.
    if (!info.exists())
        return fail(tr("%1 does not exist").arg(path));
    if (!info.isFile())
        return fail(tr("%1 is not a file").arg(path));
    if (info.size() > MaxFileBytes)
        return fail(tr("%1 is too large").arg(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The limit is given in megabytes: 256 MiB shifted right by 20 gives 256.
    reader.setAllocationLimit(int(MaxImageBytes >> 20));
    const QSize size = reader.size();
    // The header size is checked before decoding, at four bytes a pixel and in 64-bit arithmetic.
    // An 8000 x 8000 image needs 256,000,000 bytes and passes; a 10000 x 8000 image needs
    // 320,000,000 bytes and is refused.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > MaxImageBytes)
        return fail(tr("%1 is too large to show (%2 x %3 pixels)").arg(path).arg(size.width()).arg(size.height()));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(tr("%1 could not be read: %2").arg(path, reader.errorString()));
    if (reason)
        reason->clear();
    return QPixmap::fromImage(image);
}

const QPixmap *ImageData::picture(bool *failedNow)
{
    if (failedNow)
        *failedNow = false;
    if (pict && !pict->isNull())
        return pict.get();
    if (!pict)
        pict = std::make_unique<QPixmap>();
    if (failed) {
        // Tried before: only a file that has changed since is read again.
        const QFileInfo info(localPath(fileName));
        // A missing file, or one unchanged since the failure, returns null without setting
        // failedNow. A file that was missing at the failure stored size -1, so it is tried again
        // as soon as it appears.
        if (!info.exists() || (info.size() == failedSize && info.lastModified() == failedModified))
            return nullptr;
    }
    QString why;
    *pict = loadPicture(fileName, &why);
    if (!pict->isNull()) {
        failed = false;
        error.clear();
        return pict.get();
    }
    const QFileInfo info(localPath(fileName));
    failed = true;
    failedSize = info.exists() ? info.size() : -1;
    failedModified = info.exists() ? info.lastModified() : QDateTime();
    error = why;
    if (failedNow)
        *failedNow = true;
    return nullptr;
}

bool ImageData::runDialog(int awayMm, int lateralMm, int elevationMm)
{
    auto dlg = std::make_unique<ImageDataView>(nullptr, "ImageEdit", true);
    dlg->setAway(awayMm);
    dlg->setLateral(lateralMm);
    dlg->setElevation(elevationMm);
    dlg->setImageFile(fileName);
    // Only an accepted dialog changes the record; cancelling returns false.
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    setAwayMm(dlg->getAway());
    setLateralMm(dlg->getLateral());
    setElevationMm(dlg->getElevation());
    setFileName(dlg->getImageFileName());
    return true;
}

bool ImageData::editItem()
{
    return runDialog(getAwayMm(), getLateralMm(), getElevationMm());
}

bool ImageData::editBase(double a, double l)
{
    return runDialog(truncateMm(a), truncateMm(l), getElevationMm());
}

bool ImageData::editProfile(double a, double e)
{
    return runDialog(truncateMm(a), getLateralMm(), truncateMm(e));
}
