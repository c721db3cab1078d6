#pragma once
// What both screen previews share: the view's report page, shown as a page
// (the title above the map picture at its own size, the whole page reached
// by scrolling), with the picture in a folder of the window's own that goes
// with the window. Print accepts the window (the caller then prints the
// visible map); publishing saves the page and copies the picture beside it.

#include "reportview.h"

#include <QTemporaryDir>

class MapPageView : public ReportView
{
    Q_OBJECT

public:
    // `picture`: the file name of the view's picture ("basemap.png").
    MapPageView(const QString &picture, QWidget *parent, const char *name, bool modal, Qt::WindowFlags f);
    ~MapPageView() override;

    QString html() const { return shownHtml; }
    // The folder the page's picture is written into; empty when no folder
    // could be made.
    QString pictureFolder() const;
    // The picture's path in that folder.
    QString picturePath() const;

public slots:
    void setText(QString html) override;
    void print() override;
    void publish() override;

private:
    // Puts every picture of the shown page on a line of its own, at its own
    // size, and lays the page out as wide as its widest picture; answers the
    // page's size.
    QSize layOutPage();

    QString pictureName;
    QTemporaryDir folder;
    QString shownHtml;
};
