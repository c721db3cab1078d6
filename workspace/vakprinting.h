#pragma once
// What the print command, the previews and publishing share: the printer made
// from the preferences, and the few calls through which every dialog of
// printing runs; each asks through the asker in place (Asker::user()).

#include <QString>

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
    // about replacing that file. The name to write; empty when the user
    // cancelled or kept the file.
    static QString choosePublishedName(QWidget *parent, const QString &startName);
    // The bytes of a published page: the HTML in UTF-8, declared as such, so
    // that a job name with accents or umlauts reads as typed in a browser.
    static QByteArray publishedBytes(const QString &html);
    // True when fileName may be written: it does not exist, or the user
    // answered Yes to the question about replacing it.
    static bool mayReplace(QWidget *parent, const QString &fileName);
    // Saves an HTML page under a chosen name (published as above) and copies
    // the picture `picture` (a file the page refers to by its bare name)
    // beside it, first. A picture of that name already there is replaced
    // only after the same question as the page; No keeps it and publishes
    // nothing. A picture that is missing or cannot be read is reported
    // before any name is asked, and nothing is written. Answers false when
    // cancelled or when something could not be written; what cannot be
    // written is reported.
    static bool publishPage(QWidget *parent, const QString &html, const QString &picture);
    // True when the printer can take output: a named printer or a file.
    static bool hasOutput(const QPrinter *printer);
};
