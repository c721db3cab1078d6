#pragma once
// One picture on the site: a point and the name of an image file. The image is
// loaded when first drawn and kept until the file name changes; it is drawn at
// its natural pixel size with its lower-right corner on the point.
//
// The file name is only ever opened as an image file. A name written with
// backslashes (older jobs) is opened with '/' separators relative to the working
// directory. Files that are not regular files, larger than MaxFileBytes or whose
// image would take more than MaxImageBytes are not decoded; a failed load is
// tried again only once the file has changed.

#include "vakdata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <memory>

class ImageData : public VakData {
    Q_DECLARE_TR_FUNCTIONS(ImageData)

public:
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;
    static constexpr qint64 MaxImageBytes = qint64(256) << 20;

    ImageData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    ~ImageData() override;
    ImageData(const ImageData &) = delete;
    ImageData &operator=(const ImageData &) = delete;

    using VakData::copy;
    // Copies position and file name (not the loaded picture).
    virtual void copy(const ImageData &other);
    virtual QString getFileName() const;
    // Stores the name and drops the loaded picture: the next drawing loads anew.
    virtual void setFileName(QString fileName);

    // Away, lateral, elevation, file name. A short read or a coordinate that is
    // not a finite number leaves the record unchanged and the stream failed.
    QDataStream &read(QDataStream &s) override;
    QDataStream &write(QDataStream &s) const override;

    // The picture dialog on the record's own position (whole millimetres, half up).
    bool editItem() override;
    // The picture dialog at a clicked top-view point (millimetres truncated).
    bool editBase(double away, double lateral) override;
    // The picture dialog at a clicked side-view point (millimetres truncated).
    bool editProfile(double away, double elevation) override;

    // The loaded picture, loading it first when it is still empty; null when the
    // file cannot be loaded. `failedNow` is set when this call tried and failed.
    const QPixmap *picture(bool *failedNow = nullptr);
    // Why the last load failed (empty after a success or before any load).
    QString loadError() const { return error; }

    // The path a stored file name is opened under.
    static QString localPath(const QString &fileName);
    // Loads an image file safely; a null picture and the reason when it cannot.
    static QPixmap loadPicture(const QString &fileName, QString *reason = nullptr);

    // The smallest number of bytes a record takes in a stream.
    static constexpr int MinBlockBytes = 3 * 8 + 4;

private:
    bool runDialog(int awayMm, int lateralMm, int elevationMm);

    std::unique_ptr<QPixmap> pict;
    QString fileName;
    QString error;
    // The file as it was at the last failed load; unchanged files are not read again.
    QDateTime failedModified;
    qint64 failedSize = -1;
    bool failed = false;
};
