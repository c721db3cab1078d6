/*
 * Holds the page-size table and the arithmetic that turns a printer's page size, zoom text and
 * canvas size into sheets, and paints the parts of a sheet around the map. The static functions
 * read the table by index, work out the zoom and the sheet count, and run a draw callback once per
 * sheet, either onto the printer or into one-bit preview images. A SheetLayout is built per sheet
 * from a Sheet and the canvas size. Its constructor fixes the map rectangle, which every later
 * query and drawing call reads. drawPage has to come first, as it fills the whole page white.
 */
#include "sheetlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// 300 dots per inch divided by 25.4 mm per inch; an A4 width of 210 mm becomes int(2480.3) = 2480
// dots.
constexpr double DotsPerMm = 11.811023622047244;    // 300 dots per inch
// The same 300 dots per inch per metre, rounded to whole dots, as QImage stores it.
constexpr int DotsPerMetre = 11811;

const QColor Grey(160, 160, 160);

// The printer page sizes in stored order: the text the page-setup dialog
// shows (translated there, in the preferences' context), the printer's page
// size and the paper in whole millimetres (the B sizes are the JIS series, as
// their texts say).
struct PageSizeRow {
    const char *text;
    QPageSize::PageSizeId id;
    int widthMm;
    int heightMm;
};

// The order of rows is the stored index, so a row can only be added at the end without changing
// what saved indices mean.
constexpr PageSizeRow pageSizes[] = {
    {QT_TRANSLATE_NOOP("VakPreferences", "A4 (210x297 mm, 8.26x11.7 inches)"), QPageSize::A4, 210, 297},
    {QT_TRANSLATE_NOOP("VakPreferences", "B5 (182x257 mm, 7.17x10.13 inches)"), QPageSize::JisB5, 182, 257},
    {QT_TRANSLATE_NOOP("VakPreferences", "Letter (8.5x11 inches, 216x279 mm)"), QPageSize::Letter, 216, 279},
    {QT_TRANSLATE_NOOP("VakPreferences", "Legal (8.5x14 inches, 216x356 mm)"), QPageSize::Legal, 216, 356},
    {QT_TRANSLATE_NOOP("VakPreferences", "Executive (7.5x10 inches, 191x254 mm)"), QPageSize::Executive, 191, 254},
    {QT_TRANSLATE_NOOP("VakPreferences", "A0 (841 x 1189 mm)"), QPageSize::A0, 841, 1189},
    {QT_TRANSLATE_NOOP("VakPreferences", "A1 (594 x 841 mm)"), QPageSize::A1, 594, 841},
    {QT_TRANSLATE_NOOP("VakPreferences", "A2 (420 x 594 mm)"), QPageSize::A2, 420, 594},
    {QT_TRANSLATE_NOOP("VakPreferences", "A3 (297 x 420 mm)"), QPageSize::A3, 297, 420},
    {QT_TRANSLATE_NOOP("VakPreferences", "A5 (148 x 210 mm)"), QPageSize::A5, 148, 210},
    {QT_TRANSLATE_NOOP("VakPreferences", "A6 (105 x 148 mm)"), QPageSize::A6, 105, 148},
    {QT_TRANSLATE_NOOP("VakPreferences", "A7 (74 x 105 mm)"), QPageSize::A7, 74, 105},
    {QT_TRANSLATE_NOOP("VakPreferences", "A8 (52 x 74 mm)"), QPageSize::A8, 52, 74},
    {QT_TRANSLATE_NOOP("VakPreferences", "A9 (37 x 52 mm)"), QPageSize::A9, 37, 52},
    {QT_TRANSLATE_NOOP("VakPreferences", "B0 (1030 x 1456 mm)"), QPageSize::JisB0, 1030, 1456},
    {QT_TRANSLATE_NOOP("VakPreferences", "B1 (728 x 1030 mm)"), QPageSize::JisB1, 728, 1030},
    {QT_TRANSLATE_NOOP("VakPreferences", "B10 (32 x 45 mm)"), QPageSize::JisB10, 32, 45},
    {QT_TRANSLATE_NOOP("VakPreferences", "B2 (515 x 728 mm)"), QPageSize::JisB2, 515, 728},
    {QT_TRANSLATE_NOOP("VakPreferences", "B3 (364 x 515 mm)"), QPageSize::JisB3, 364, 515},
    {QT_TRANSLATE_NOOP("VakPreferences", "B4 (257 x 364 mm)"), QPageSize::JisB4, 257, 364},
    {QT_TRANSLATE_NOOP("VakPreferences", "B6 (128 x 182 mm)"), QPageSize::JisB6, 128, 182},
    {QT_TRANSLATE_NOOP("VakPreferences", "B7 (91 x 128 mm)"), QPageSize::JisB7, 91, 128},
    {QT_TRANSLATE_NOOP("VakPreferences", "B8 (64 x 91 mm)"), QPageSize::JisB8, 64, 91},
    {QT_TRANSLATE_NOOP("VakPreferences", "B9 (45 x 64 mm)"), QPageSize::JisB9, 45, 64},
    {QT_TRANSLATE_NOOP("VakPreferences", "C5E (163 x 229 mm)"), QPageSize::C5E, 163, 229},
    {QT_TRANSLATE_NOOP("VakPreferences", "Comm10E (105 x 241 mm, US Common #10 Envelope)"), QPageSize::Comm10E, 105, 241},
    {QT_TRANSLATE_NOOP("VakPreferences", "DLE (110 x 220 mm)"), QPageSize::DLE, 110, 220},
    {QT_TRANSLATE_NOOP("VakPreferences", "Folio (210 x 330 mm)"), QPageSize::Folio, 210, 330},
    {QT_TRANSLATE_NOOP("VakPreferences", "Ledger (432 x 279 mm)"), QPageSize::Ledger, 432, 279},
    {QT_TRANSLATE_NOOP("VakPreferences", "Tabloid (279 x 432 mm)"), QPageSize::Tabloid, 279, 432},
};

constexpr int PageSizeCount = int(std::size(pageSizes));

} // namespace

// --- page sizes ----------------------------------------------------------

QStringList SheetLayout::pageSizeNames()
{
    QStringList names;
    for (const PageSizeRow &row : pageSizes)
        names << QString::fromLatin1(row.text);
    return names;
}

QStringList SheetLayout::pageSizeTexts()
{
    QStringList texts;
    for (const PageSizeRow &row : pageSizes)
        texts << QCoreApplication::translate("VakPreferences", row.text);
    return texts;
}

QPageSize::PageSizeId SheetLayout::pageSizeId(int index)
{
    if (index < 0 || index >= PageSizeCount)
        return QPageSize::Letter;
    return pageSizes[index].id;
}

int SheetLayout::pageSizeIndex(QPageSize::PageSizeId id)
{
    for (int i = 0; i < PageSizeCount; ++i)
        if (pageSizes[i].id == id)
            return i;
    // One past the last index, so pageSizeId of the answer falls back to Letter.
    return PageSizeCount;
}

bool SheetLayout::pageSizeMm(int index, int &widthMm, int &heightMm)
{
    widthMm = 0;
    heightMm = 0;
    if (index < 0 || index >= PageSizeCount)
        return false;
    widthMm = pageSizes[index].widthMm;
    heightMm = pageSizes[index].heightMm;
    return true;
}

void SheetLayout::paperSize(int index, int orientation, int &width, int &height)
{
    width = 0;
    height = 0;
    int widthMm = 0, heightMm = 0;
    if (!pageSizeMm(index, widthMm, heightMm))
        return;
    // Truncated, not rounded: 297 mm gives int(3507.9) = 3507 dots.
    const int w = int(widthMm * DotsPerMm);
    const int h = int(heightMm * DotsPerMm);
    // Orientation is compared with QPageLayout's values; any other value leaves 0 x 0.
    if (orientation == QPageLayout::Portrait) {
        width = w;
        height = h;
    } else if (orientation == QPageLayout::Landscape) {
        width = h;
        height = w;
    }
}

// --- zoom and sheets -----------------------------------------------------

double SheetLayout::zoomOf(const QString &percentText, bool wholePercent)
{
    // The zoom comes as text from whoever set up the printer: anything that is
    // not a number, or is out of range, is bounded before it sizes anything.
    const QString text = percentText.trimmed();
    double value = wholePercent ? double(text.toInt()) : text.toDouble();
    if (!std::isfinite(value))
        value = 0;
    value = std::min(value, double(MaxZoomPercent));
    // "250" gives 2.5, while "100", "50" or "-3" give 1.0.
    return value > 100 ? value * 0.01 : 1.0;
}

int SheetLayout::sheetCount(double zoom)
{
    // Written as !(zoom > 1.0) so that NaN counts as one sheet too.
    if (!(zoom > 1.0))
        return 1;
    zoom = std::min(zoom, MaxZoomPercent / 100.0);
    const int whole = int(zoom);
    // Any fraction above a whole number adds a sheet: 2.5 gives whole 2 and 250 != 200, so 3; 3.0
    // gives 300 == 300, so 3.
    return int(zoom * 100) != whole * 100 ? whole + 1 : whole;
}

QString SheetLayout::titleBlock(const QString &caption, const QString &date, const QString &title)
{
    // Caption and date go into the HTML as they are, so markup in them is rendered; only the title
    // is escaped.
    return QStringLiteral("<table width=100%><tr><td align=left>") + caption + QStringLiteral("</td><td align=right>")
        + date + QStringLiteral("</td></tr></table><center><h1>") + title.toHtmlEscaped()
        + QStringLiteral("</h1></center>");
}

// --- one sheet -----------------------------------------------------------

SheetLayout::SheetLayout(const Sheet &sheet, const QSize &canvas)
    : m_sheet(sheet)
{
    const int pw = sheet.page.width(), ph = sheet.page.height();
    // A canvas side of 0 is taken as 1, so the division below has a divisor.
    const int w = std::max(1, canvas.width()), h = std::max(1, canvas.height());
    // Page 2480 x 3508 and canvas 800 x 600: factors 2.79 and 4.385, so f is 2.79. The frame is
    // 2232 x 1674 at (124, 917).
    const double f = std::min(pw * 0.9 / w, ph * 0.75 / h);
    const int picW = int(w * f), picH = int(h * f);
    m_mapRect = QRect((pw - picW) / 2, (ph - picH) / 2, picW, picH);
}

int SheetLayout::sheetOriginX() const
{
    // With left 0, right 1000 and zoom 2.5, each sheet moves 400 further; sheet 3 starts at
    // originX + 800, and sheet 1 at originX itself.
    return int((m_sheet.right - m_sheet.left) / m_sheet.zoom * (m_sheet.index - 1) + m_sheet.originX);
}

QList<SheetLayout::NumberBox> SheetLayout::numberBoxes() const
{
    QList<NumberBox> boxes;
    if (!(m_sheet.zoom > 1.0))
        return boxes;
    const int ph = m_sheet.page.height();
    // Boxes are 5 % of the page height square and 6.5 % apart, so neighbours leave a gap of 1.5 %.
    const int side = int(ph * 0.05);
    const double pitch = ph * 0.065;
    const int per = pitch > 0 ? int(m_mapRect.width() / pitch) : 0;
    if (per <= 0)
        return boxes;
    // For a 3508-dot page and a 2232-wide frame, pitch is 228 and 9 boxes fit. Sheet 12 then
    // starts its run after 9 and shows 10 to 18, or fewer if count is smaller.
    const int first = per * ((m_sheet.index - 1) / per);
    // The row starts 201 dots under the frame, past the shadow, which reaches 100 dots below it.
    const int y = m_mapRect.bottom() + 1 + 201;
    for (int k = 0, number = first + 1; number <= std::min(first + per, m_sheet.count); ++k, ++number)
        boxes.append({QRect(m_mapRect.left() + int(k * pitch), y, side, side), number, number == m_sheet.index});
    return boxes;
}

void SheetLayout::drawPage(QPainter &p) const
{
    const QRect whole = page();
    // Window, viewport and a disabled world matrix make one unit one device dot, whatever
    // transform the caller left set.
    p.setWindow(whole);
    p.setViewport(whole);
    p.setWorldMatrixEnabled(false);
    p.fillRect(whole, Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole);

    QTextDocument doc;
    // The text is laid out with the painter's device, so its font metrics match the printer's or
    // image's resolution.
    doc.documentLayout()->setPaintDevice(p.device());
    doc.setDefaultFont(QApplication::font());
    doc.setHtml(m_sheet.header);
    doc.setTextWidth(whole.width());
    doc.drawContents(&p, QRectF(whole));
}

void SheetLayout::drawMapGround(QPainter &p) const
{
    p.fillRect(shadowRect(), Grey);
    p.fillRect(m_mapRect, Qt::white);
}

void SheetLayout::drawFrame(QPainter &p) const
{
    // Clipping keeps the row of boxes from running off a small page; it is switched off again at
    // the end.
    p.setClipRect(page());
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_mapRect);

    const QPen greyPen(Grey, 2);
    for (const NumberBox &box : numberBoxes()) {
        p.setPen(greyPen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.rect);
        // The current sheet's box is filled grey and numbered in black; the others keep the grey
        // pen for their number.
        if (box.current) {
            p.fillRect(box.rect, Grey);
            p.setPen(QPen(Qt::black, 2));
        }
        p.drawText(box.rect, Qt::AlignCenter, QString::number(box.number));
    }
    p.setClipping(false);
}

// --- runs of sheets ------------------------------------------------------

void SheetLayout::printSheets(QPrinter &printer, QPainter &painter, int count, bool continued, bool ranged,
                              const std::function<void(QPainter &, int)> &draw)
{
    // A page number of 0 means the printer has no range, so the range is all sheets.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? printer.toPage() : count;
    // When `continued`, `started` is false and the first sheet printed is preceded by a new page.
    bool started = !continued;
    for (int i = 1; i <= count; ++i) {
        if (ranged && (i < from || i > to))
            continue;
        if (!started)
            printer.newPage();
        started = true;
        draw(painter, i);
        // In a range, a new page follows each sheet but the last one printed: from 2 to 4, sheets
        // 2 and 3 get one and 4 does not.
        if (ranged && i < std::min(to, count))
            printer.newPage();
    }
}

void SheetLayout::previewSheets(const QSize &page, int count, int width,
                                const std::function<void(QPainter &, int)> &draw, QList<QPixmap *> &pages)
{
    for (int i = 1; i <= count; ++i) {
        const QImage sheet = printedPage(page, [&](QPainter &p) { draw(p, i); });
        QPixmap *picture = nullptr;
        if (!sheet.isNull()) {
            const int w = std::max(1, width);
            // The height keeps the page's proportions, worked in 64 bits: 200 across on a 2480 x
            // 3508 page gives 200 * 3508 / 2480 = 282.
            const QImage small = sheet.convertToFormat(QImage::Format_RGB32)
                                     .scaled(w, std::max(1, int(qint64(w) * page.height() / page.width())),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture = new QPixmap(QPixmap::fromImage(small));
        }
        // A page that cannot be made is shown blank.
        pages.append(picture ? picture : new QPixmap());
    }
}

QImage SheetLayout::printedPage(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    // The one-bit fallback, returned as it is when the grey canvas cannot be allocated.
    QImage page(size, QImage::Format_Mono);
    if (page.isNull())
        return page;
    page.setDotsPerMeterX(DotsPerMetre);
    page.setDotsPerMeterY(DotsPerMetre);
    page.fill(1);
    QImage grey(size, QImage::Format_Grayscale8);
    if (grey.isNull())
        return page;
    grey.setDotsPerMeterX(DotsPerMetre);
    grey.setDotsPerMeterY(DotsPerMetre);
    grey.fill(Qt::white);
    QPainter p(&grey);
    draw(p);
    p.end();
    // A light colour dithered as it is leaves few dots: a thin yellow line
    // keeps hardly any, a thin red one every other. Made twice as dark, every
    // line keeps at least every other dot, and a red one nearly all; paper
    // stays white.
    uchar level[256];
    // Each grey is halved except pure white: 254 becomes 127, 200 becomes 100, 255 stays 255.
    for (int g = 0; g < 256; ++g)
        level[g] = uchar(g == 255 ? 255 : g / 2);
    for (int y = 0; y < grey.height(); ++y) {
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            line[x] = level[line[x]];
    }
    // Error diffusion spreads each grey over nearby dots, so a level of 127 turns about every
    // other dot black.
    return grey.convertToFormat(QImage::Format_Mono, Qt::DiffuseDither);
}
