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
    // Saves an HTML page under a chosen name (".htm" appended unless that is
    // its extension) and the picture "<base>.png" from the working directory
    // beside it. Answers false when cancelled or when nothing could be
    // written; a page that cannot be written is reported.
    static bool publishPage(QWidget *parent, const QString &html, const QString &base);
    // True when the printer can take output: a named printer or a file.
    static bool hasOutput(const QPrinter *printer);
};
