#pragma once
// Printing in the workspace tests: the printer set-up answered with a PDF
// file, File > Print in the real main window to such a file, and the map's
// frame found on a rendered sheet.

#include "dlgprint.h"
#include "scriptedasker.h"
#include "scriptedwindow.h"

#include <QImage>
#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace VakTest {

// The printer set-up: the printer writes a PDF to `pdf` (and has no name).
inline void printerWritesPdf(ScriptedAsker &asker, const QString &pdf, bool unnamed = false)
{
    asker.dialog<QPrintDialog>([pdf, unnamed](QPrintDialog &d) {
        if (unnamed)
            d.printer()->setPrinterName(QString());
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
}

// File > Print in the main window: the pages `choose` sets in the print
// dialog, Print pressed, and the printer writing a PDF to `pdf`.
inline void printToPdf(ScriptedWindow &w, const QString &pdf, const std::function<void(dlgPrint &)> &choose)
{
    w.asker.dialog<dlgPrint>([choose](dlgPrint &d) {
        choose(d);
        d.onPrint();
        return d.result();
    });
    printerWritesPdf(w.asker, pdf);
    w.trigger("filePrint");
}

// The map's frame on a sheet: its top edge is the first row whose longest
// run of `ink` is long but shorter than the page border (which runs across
// nearly the whole page); its bottom edge the last such row starting where
// the top edge starts (the shadow below the frame starts further right).
inline QRect mapFrame(const QImage &page, bool (*ink)(QRgb))
{
    QList<int> best(page.height(), 0), start(page.height(), 0);
    for (int y = 0; y < page.height(); ++y) {
        int length = 0;
        for (int x = 0; x < page.width(); ++x) {
            length = ink(page.pixel(x, y)) ? length + 1 : 0;
            if (length > best[y]) {
                best[y] = length;
                start[y] = x - length + 1;
            }
        }
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        if (best[y] > page.width() * 0.3 && best[y] < page.width() * 0.95
            && (top < 0 || std::abs(start[y] - start[top]) <= 2)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    if (top < 0)
        return QRect();
    return QRect(QPoint(start[top], top), QPoint(start[top] + best[top] - 1, bottom));
}

} // namespace VakTest
