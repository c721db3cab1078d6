#pragma once
// One text note: a point with a caption of one or more lines, a font and a
// colour, and the formatted text (html) that is drawn. The html is built by the
// note dialog when the user confirms a note and is kept as stored otherwise.

#include "vakdata.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class TextData : public QObject, public VakData {
    Q_OBJECT
public:
    TextData(double away = 0.0, double lateral = 0.0, double elevation = 0.0);
    ~TextData() override;

    using VakData::copy;
    // Copies position, font, colour, caption and html.
    virtual void copy(const TextData &other);
    virtual const QFont &getFont() const;
    virtual const QColor &getColor() const;
    virtual QString getCaption() const;
    virtual void setFont(QFont font);
    virtual void setColor(QColor color);
    virtual void setCaption(QString caption);
    virtual QString getHtml() const;

    // The note block of the "TEXT" record: away, lateral, elevation, font,
    // colour, caption, html. A short read or a coordinate that is not a finite
    // number leaves the note unchanged and the stream failed.
    QDataStream &read(QDataStream &s) override;
    QDataStream &write(QDataStream &s) const override;

    // The note dialog on the note's own position (whole millimetres, half up).
    bool editItem() override;
    // The note dialog at a clicked top-view point (millimetres truncated).
    bool editBase(double away, double lateral) override;
    // The note dialog at a clicked side-view point (millimetres truncated).
    bool editProfile(double away, double elevation) override;

    // The drawn form of a caption: an opening font tag naming the colour, one
    // "<nobr>" line "</nobr> <br>" group per caption line (markup typed by the
    // user passes through), then "</font>".
    static QString buildHtml(const QString &caption, const QColor &color);

    // The smallest number of bytes a note block takes in a stream.
    static constexpr int MinBlockBytes = 3 * 8 + 4 + 2 + 4 * 1 + 4 + 4 + 4;

private:
    bool runDialog(int awayMm, int lateralMm, int elevationMm);

    QFont font;
    QColor color;
    QString caption;
    QString html;
};
