/*
 * Shows report HTML and keeps the last text given in shownHtml, from which both printing and
 * publishing work. Printing lays the HTML out as a QTextDocument cut into page-sized slices inside
 * a one-inch margin, with a number under each page; publishing writes the page as UTF-8 in one
 * atomic step.
 */
#include "vakreportview.h"

#include "atomicfile.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QUrl>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "asker.h"
#include "vakprinting.h"

VakReportView::VakReportView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ReportView(parent, name, modal, f)
{
    // Relative image names in the report, such as "./basemap.png", are looked up in the current
    // folder.
    txtView->setSearchPaths({QStringLiteral(".")});
}

VakReportView::~VakReportView() = default;

void VakReportView::setText(QString html)
{
    shownHtml = html;
    setPageUnlaid(html);
    // Wide enough for the report's tables where the screen allows.
    sizeToContent(contentSize(html));
}

int VakReportView::printHtml(QPrinter *printer, const QString &html, int firstPage)
{
    if (!printer)
        return firstPage;
    QPainter p;
    if (!p.begin(printer))
        return firstPage;
    // continued is false because begin() has already opened the first sheet.
    const int next = printHtml(&p, printer, html, firstPage, false);
    p.end();
    return next;
}

int VakReportView::printHtml(QPainter *painter, QPrinter *printer, const QString &html, int firstPage,
                             bool continued)
{
    if (!painter || !printer || !painter->isActive())
        return firstPage;
    QPainter &p = *painter;
    const int dpiX = printer->logicalDpiX();
    const int dpiY = printer->logicalDpiY();
    // dpi × 72 / 72 equals the dpi itself, a margin of one inch: 1200 device pixels at 1200 dpi.
    const int mx = dpiX * 72 / 72;
    const int my = dpiY * 72 / 72;
    const QRect body(mx, my, printer->width() - 2 * mx, printer->height() - 2 * my);
    if (body.width() <= 0 || body.height() <= 0)
        return firstPage;

    QTextDocument doc;
    // Laid out for the printer, so fonts are measured at its resolution.
    doc.documentLayout()->setPaintDevice(printer);
    doc.setDefaultFont(QApplication::font());
    doc.setBaseUrl(QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/')));
    doc.setHtml(html);
    doc.setPageSize(QSizeF(body.width(), body.height()));

    const QFont numberFont = QApplication::font();
    // At least one page, so an empty report still prints a numbered sheet.
    const int pages = std::max(1, doc.pageCount());
    int page = firstPage;
    for (int k = 0; k < pages; ++k) {
        if (k > 0 || continued)
            printer->newPage();
        // Page k is the slice of the document k body heights down: with a body 9000 high, page 2
        // shows y 18000 to 27000, moved up to the body's top.
        const double top = double(k) * body.height();
        p.save();
        p.translate(body.left(), body.top() - top);
        doc.drawContents(&p, QRectF(0, top, body.width(), body.height()));
        p.restore();
        p.setFont(numberFont);
        const QFontMetrics fm(numberFont, printer);
        const QString number = QString::number(page);
        // The number is right-aligned to the body, with its top five device pixels below the
        // body's bottom edge, inside the margin.
        const int baseline = body.bottom() + 1 + fm.ascent() + 5;
        p.drawText(body.right() + 1 - fm.horizontalAdvance(number), baseline, number);
        ++page;
    }
    // The next free number: starting from 1, a three-page report answers 4.
    return page;
}

void VakReportView::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Full page, so coordinates start at the paper's edge and the margin set in printHtml is the
    // only one.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    printHtml(&printer, shownHtml, 1);
}

void VakReportView::publish()
{
    const QString name = VakPrinting::choosePublishedName(this, QStringLiteral("index.htm"));
    if (!name.isEmpty())
        publishTo(name);
}

bool VakReportView::publishTo(QString name)
{
    // ".htm" is added only when missing, so a name already returned by choosePublishedName stays
    // as it is.
    name = VakPrinting::publishedName(name);
    QString why;
    const bool written = AtomicFile::write(name, VakPrinting::publishedBytes(shownHtml), &why);
    if (!written) {
        Asker::user().tell(this, QMessageBox::Warning, tr("Report"),
                           tr("Could not write the report to %1:\n%2").arg(QDir::toNativeSeparators(name), why));
    }
    return written;
}
