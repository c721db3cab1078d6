#pragma once
// The page preview: the map sheets as pictures, one at a time, chosen with
// the page number box; its print button accepts the dialog (the caller then
// prints), Done rejects it.

#include <QDialog>
#include <QList>
#include <QPixmap>

#include "ui_printpreview.h"

class PrintPreview : public QDialog, public Ui::PrintPreview
{
    Q_OBJECT

public:
    explicit PrintPreview(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags f = {});
    ~PrintPreview() override;

public slots:
    // Remembers the pages (owned by the caller) and shows the first.
    virtual void setImages(QList<QPixmap *> pages);
    // Shows page n, counted from 1, when it exists.
    virtual void setImage(int page);
    virtual void print();

protected slots:
    virtual void languageChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The window size for a page picture: the picture's, made smaller (same
    // shape) where it would not fit on the screen.
    QSize fittedSize(const QSize &picture) const;

    QList<QPixmap *> images;
};
