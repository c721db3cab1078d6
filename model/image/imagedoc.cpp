/*
 * Stores the picture records as one layer: it loads and saves them under the image tag, reports
 * them as a table and draws them in the top and side views. Both views share drawPictures, which
 * places each picture in screen pixels and asks the record for its pixmap. The record's cached
 * failure state therefore decides when a load is tried again and when a failure is reported.
 */
#include "imagedoc.h"
#include "mapwidget.h"
#include "vakmarks.h"
#include "vakpreferences.h"
#include "vakreport.h"
#include "vaktags.h"

#include <QDate>
#include <QPainter>

#include <algorithm>

ImageDoc::ImageDoc()
{
    title = tr("Image");
    hidden = true;
}

ImageDoc::~ImageDoc() = default;

// --- extents -------------------------------------------------------------

bool ImageDoc::getLowestPoint(double &away, double &lateral, double &elevation)
{
    // A hidden layer adds no lowest point to the extents.
    return !hidden && records.lowest(away, lateral, elevation);
}

// --- files ---------------------------------------------------------------

bool ImageDoc::load(QDataStream &s)
{
    return loadRecord(s, VakTags::Image, RecordVersion, ImageData::MinBlockBytes);
}

void ImageDoc::save(QDataStream &s)
{
    writeHeader(s, VakTags::Image, RecordVersion);
    writeRecords(s);
}

QString ImageDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    for (const auto &r : records.items()) {
        QString cells = VakReport::centredCell(QString::number(++index));
        cells += VakReport::centredCell(prefs.formatLength(r->getAwayMm()));
        cells += VakReport::centredCell(prefs.formatLength(r->getLateralMm()));
        cells += VakReport::centredCell(prefs.formatLength(r->getElevationMm()));
        cells += VakReport::centredCell(VakReport::escape(r->getFileName()));
        rows += VakReport::row(cells);
    }
    const QString headings = VakReport::headings(
        {tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation"), tr("FileName")});
    return VakReport::frame(VakReport::Compact, title, jobName, date, headings, rows);
}

// --- drawing -------------------------------------------------------------

void ImageDoc::drawPictures(QPainter *p, MapWidget *map, bool profile)
{
    if (hidden || !p || !map)
        return;
    // Pictures are placed in screen coordinates so they keep their natural pixel size at any zoom.
    // The only early return comes before this switch, so the map transform is always restored at
    // the end.
    map->useScreenXForm(p);
    for (const auto &r : records.items()) {
        const QPoint pixel = VakMarks::pixelOf(map, *r, profile);
        bool failedNow = false;
        const QPixmap *pic = r->picture(&failedNow);
        // failedNow is true only on the call that tried and failed, so the warning and the signal
        // come once per failure, not on every repaint.
        if (failedNow) {
            qWarning("Picture not loaded: %s", qPrintable(r->loadError()));
            emit imageNotLoaded(r->getFileName(), r->loadError());
        }
        const bool shown = pic && pic->width() != 0;
        // A picture far off the window (its pixel clamped to the int range)
        // is not placed: its corner would not fit in an int.
        if (!VakMarks::touchesWindow(p, pixel, shown ? std::max(pic->width(), pic->height()) : EmptyFrameSize))
            continue;
        if (shown) {
            p->drawPixmap(pixel.x() - pic->width(), pixel.y() - pic->height(), *pic);
        } else {
            // A picture that cannot be loaded shows as an empty frame.
            const QPen previousPen = p->pen();
            const QBrush previousBrush = p->brush();
            p->setPen(QPen(Qt::gray, 1, Qt::SolidLine));
            p->setBrush(Qt::NoBrush);
            // With a one-pixel pen, a width of EmptyFrameSize - 1 outlines exactly EmptyFrameSize
            // pixels. For a point at (100, 100) the frame covers 68 to 99, ending just above and
            // to the left of the point, where a picture's corner would be.
            p->drawRect(pixel.x() - EmptyFrameSize, pixel.y() - EmptyFrameSize, EmptyFrameSize - 1,
                        EmptyFrameSize - 1);
            // The pen and brush are restored so later drawing with this painter is unaffected.
            p->setPen(previousPen);
            p->setBrush(previousBrush);
        }
    }
    map->useMapXForm(p);
}

void ImageDoc::drawProfile(QPainter *p, MapWidget *map)
{
    drawPictures(p, map, true);
}

void ImageDoc::drawBase(QPainter *p, MapWidget *map)
{
    drawPictures(p, map, false);
}
