#pragma once
// A 400 x 300 canvas at 50 mm a pixel for the pipe drawing tests: the top
// view, or the side view with the elevation upwards. It draws a pipe layer
// with its selection marks into an image and finds the pixel of a point.

#include "mapwidget.h"
#include "pipelayerdoc.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPoint>
#include <QString>

class PipeCanvas {
public:
    // `leftAway` is the map away (millimetres) at the left edge.
    PipeCanvas(bool side, int leftAway) : side(side)
    {
        canvas.resize(400, 300);
        canvas.setModelOrigin(0, 0);
        canvas.setModelScale(1000, side ? -1000 : 1000);
        canvas.setMapScale(0.02);
        canvas.setMapOrigin(leftAway, side ? -102000 : -5000);
        canvas.setGridShown(false);
    }

    // Draws the layer and its selection into the image file and reads it
    // back; a null image when it could not be saved.
    QImage draw(PipeLayerDoc &doc, const QString &file)
    {
        const QMetaObject::Connection tie =
            QObject::connect(&canvas, &MapWidget::onDraw, &doc, [&](QPainter *painter, MapWidget *m) {
                if (side) {
                    doc.drawProfile(painter, m);
                    doc.drawProfileSelection(painter, m);
                } else {
                    doc.drawBase(painter, m);
                    doc.drawBaseSelection(painter, m);
                }
            });
        const bool saved = canvas.saveReportImage(file, 1);
        QObject::disconnect(tie);
        return saved ? QImage(file) : QImage();
    }

    QPoint pixelOf(double away, double other)
    {
        int mx = 0, my = 0, x = 0, y = 0;
        canvas.modelToMap(away, other, mx, my);
        canvas.mapToScreen(mx, my, x, y);
        return QPoint(x, y);
    }

private:
    MapWidget canvas;
    const bool side;
};
