#pragma once
// What the print command, the previews and publishing share: the printer made
// from the preferences, and the few calls through which every dialog of
// printing runs; each asks through the asker in place (Asker::user()).

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

class VakPrinting
{
public:
    // The printer set-up (the print dialog); false when it was cancelled.
    static bool setup(QPrinter *printer, QWidget *parent);
    // Tells the user why printing could not go on (a warning box, "Print").
    static void warning(QWidget *parent, const QString &text);

    // Pages for a zoom percentage: zoom / 100, one more for a remainder; at
    // least one, the zoom bounded first.
    static int pagesForZoom(int zoomPercent);
    // Zoom in the creator text, pages as the range; orientation and, when
    // withPageSize, the page size from the preferences.
    static void prepare(QPrinter *printer, int zoomPercent, bool withPageSize);

    // Publishing a page as an HTML file, shared by the report window and the
    // screen previews.
    // The file a chosen name is published to: ".htm" is appended unless the
    // name already ends in it (case matters).
    static QString publishedName(const QString &fileName);
    // Asks for the file to publish to, starting at `startName`, and, when the
    // file that will be written exists (the name with ".htm" appended), asks
    // about replacing that file; with `picture`, a file that goes beside the
    // page under its own name, the one question names both where both exist
    // (below). The name to write; empty when the user cancelled or kept the
    // files, or a folder is in the way.
    static QString choosePublishedName(QWidget *parent, const QString &startName, const QString &picture = QString());
    // Where a picture the page refers to by its bare name goes: beside the page.
    static QString besidePage(const QString &page, const QString &picture);
    // The bytes of a published page: the HTML in UTF-8, declared as such, so
    // that a job name with accents or umlauts reads as typed in a browser.
    static QByteArray publishedBytes(const QString &html);
    // The first of the names that is a folder, which no file can replace;
    // empty when none is.
    static QString folderAmong(const QStringList &fileNames);
    // Those of the names under which something exists, in the order given.
    static QStringList existingAmong(const QStringList &fileNames);
    // Asks whether the existing files may be replaced, one question naming
    // them all (one or two); true when there are none or the user said Yes.
    static bool askToReplace(QWidget *parent, const QStringList &existing);
    // Saves an HTML page under a chosen name (published as above) and copies
    // the picture `picture` (a file the page refers to by its bare name)
    // beside it. Page and picture land together or not at all: both are
    // written whole first, and an older picture there is replaced only when
    // the page is put in place too; when either cannot be, both files there
    // stay as they were, and the user is told why. A picture that is missing
    // or cannot be read is reported before any name is asked, and nothing is
    // written. Answers false when cancelled or when nothing was published.
    static bool publishPage(QWidget *parent, const QString &html, const QString &picture);
    // True when the printer can take output: a named printer or a file.
    static bool hasOutput(const QPrinter *printer);
};
