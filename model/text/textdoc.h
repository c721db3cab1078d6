#pragma once
// The text note layer: free notes placed on the site, each a point with a
// caption drawn as rich text whose top-left corner lies on the point and whose
// size on the screen does not change with the zoom. Stored as the "TEXT" record.

#include "textdata.h"
#include "vakpointlayer.h"

#include <QObject>

class TextDoc : public QObject, public VakPointLayer<TextData> {
    Q_OBJECT
public:
    // Version of the "TEXT" record this program writes; every version up to it is read.
    static constexpr double RecordVersion = 3.0;

    TextDoc();
    ~TextDoc() override;

    // The notes in list order (count() and currentIndex() in VakPointLayer).
    const TextData &note(int index) const { return records.at(std::size_t(index)); }

    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    QString createReport(QString jobName) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void printProfile(QPainter *p, MapWidget *map) override;

    // Report cell of a caption: its markup is kept, but only plain formatting
    // tags (bold, italic, font colours and the like) pass as markup; anything
    // else is written as text.
    static QString reportCaption(const QString &caption);

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
    void notifyDataChanged() override { emit dataChanged(); }

private:
    void drawNotes(QPainter *p, MapWidget *map, bool profile);
};
