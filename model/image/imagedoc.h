#pragma once
// The picture layer: image files placed on the site, each at a point, drawn at
// their natural pixel size with the lower-right corner on the point. A new
// picture layer starts hidden. Stored as the "IMAGE" record; no image file is
// opened while loading.

#include "imagedata.h"
#include "vakpointlayer.h"

#include <QObject>

class ImageDoc : public QObject, public VakPointLayer<ImageData> {
    Q_OBJECT
public:
    // Version of the "IMAGE" record this program writes; every version up to it is read.
    static constexpr double RecordVersion = 3.0;
    // Side of the empty frame drawn where a picture cannot be loaded, in pixels.
    static constexpr int EmptyFrameSize = 32;

    ImageDoc();
    ~ImageDoc() override;

    const ImageData &picture(int index) const { return records.at(std::size_t(index)); }
    ImageData &picture(int index) { return records.at(std::size_t(index)); }

    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    QString createReport(QString jobName) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();
    // A picture's file could not be loaded while drawing (once per failure).
    void imageNotLoaded(const QString &fileName, const QString &reason);

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
    void notifyDataChanged() override { emit dataChanged(); }

private:
    void drawPictures(QPainter *p, MapWidget *map, bool profile);
};
