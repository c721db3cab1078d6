#pragma once
// The report window: shows an HTML report (a layer's data report or a view
// report page), prints it with page numbers and saves it as an HTML file.
// Relative references in the report (pictures such as "./basemap.png") are
// looked up in the working directory. The printer set-up, the file name and
// the question before a file is replaced are asked through the asker in place.

#include "reportview.h"

class QPainter;
class QPrinter;

class VakReportView : public ReportView
{
    Q_OBJECT

public:
    explicit VakReportView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                           Qt::WindowFlags f = {});
    ~VakReportView() override;

    // The HTML that setText() received.
    QString html() const { return shownHtml; }

    // Prints HTML on the printer with a one-inch margin, numbering the pages
    // from firstPage at the bottom right below the body; answers the number
    // after the last page. A printer that cannot be opened prints nothing.
    static int printHtml(QPrinter *printer, const QString &html, int firstPage);
    // The same with a painter already active on the printer, after a new page
    // when `continued`.
    static int printHtml(QPainter *painter, QPrinter *printer, const QString &html, int firstPage, bool continued);

    // Saves the shown HTML under the published name (VakPrinting), declared
    // as UTF-8. A file that cannot be written is reported (a warning that
    // gives the system's reason) and answers false.
    bool publishTo(QString fileName);

public slots:
    void setText(QString html) override;
    void print() override;
    void publish() override;

private:
    QString shownHtml;
};
