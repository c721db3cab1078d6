#include "mappageview.h"

#include "vakprinting.h"

#include <QDir>
#include <QImageReader>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cmath>

MapPageView::MapPageView(const QString &picture, QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ReportView(parent, name, modal, f), pictureName(picture)
{
    // The page refers to its picture by a relative name: it is found in the
    // window's own folder, never in the working directory.
    txtView->setSearchPaths(folder.isValid() ? QStringList{folder.path()} : QStringList{});
}

MapPageView::~MapPageView() = default;

QString MapPageView::pictureFolder() const
{
    return folder.isValid() ? folder.path() : QString();
}

QString MapPageView::picturePath() const
{
    return folder.isValid() ? folder.filePath(pictureName) : QString();
}

void MapPageView::setText(QString html)
{
    shownHtml = html;
    txtView->setLineWrapMode(QTextEdit::WidgetWidth);
    txtView->setHtml(html);
    sizeToContent(layOutPage());
}

QSize MapPageView::layOutPage()
{
    QTextDocument *doc = txtView->document();
    // The rich-text reader takes a picture that follows a heading into the
    // heading's line and cannot size it as a share of the width: each picture
    // gets a centred line of its own and its own size in pixels.
    QList<int> pictures;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                for (int k = 0; k < fragment.length(); ++k)
                    pictures << fragment.position() + k;
        }
    int widest = 0;
    for (auto at = pictures.crbegin(); at != pictures.crend(); ++at) {
        QTextCursor cursor(doc);
        cursor.setPosition(*at);
        cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
        QTextImageFormat image = cursor.charFormat().toImageFormat();
        const QSize size = folder.isValid() ? QImageReader(QDir(folder.path()).filePath(image.name())).size() : QSize();
        if (size.isValid() && !size.isEmpty()) {
            image.setWidth(size.width());
            image.setHeight(size.height());
            cursor.setCharFormat(image);
            widest = std::max(widest, size.width());
        }
        if (cursor.block().position() != *at) {
            QTextBlockFormat line;
            line.setAlignment(Qt::AlignHCenter);
            QTextCursor split(doc);
            split.setPosition(*at);
            split.insertBlock(line, QTextCharFormat());
        }
    }
    if (widest > 0) {
        // The page is as wide as its picture: narrower windows scroll it.
        const int width = widest + int(std::ceil(2 * doc->documentMargin())) + 2;
        txtView->setLineWrapMode(QTextEdit::FixedPixelWidth);
        txtView->setLineWrapColumnOrWidth(width);
        doc->setTextWidth(width);
        return QSize(width, int(std::ceil(doc->size().height())));
    }
    return contentSize(shownHtml);
}

void MapPageView::print()
{
    accept();
}

void MapPageView::publish()
{
    VakPrinting::publishPage(this, shownHtml, picturePath());
}
