#pragma once
// The printed sheet of a map view, all but the map itself: the table of
// printer page sizes with the paper of each, the zoom a print job asks for
// and the number of sheets it takes, and the layout of one sheet on its
// page. A sheet has a border round the page, the title block at its top, the
// map's frame in the middle with a grey shadow, and, when the map spreads
// over several sheets, a row of numbered boxes under the frame in which the
// box of this sheet is filled.
//
// The canvas draws the map into mapRect() between drawMapGround() and
// drawFrame(); everything else on the page comes from here.

#include <QList>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QImage;
class QPainter;
class QPixmap;
class QPrinter;

class SheetLayout {
public:
    // One sheet of a print: its page, its title block, the zoom and its
    // place among the sheets, and the view the print started from.
    struct Sheet {
        QSize page;          // device units
        QString header;      // the title block, HTML (see titleBlock)
        double zoom = 1.0;   // 1.0 is 100 %
        int index = 1;       // this sheet, counted from 1
        int count = 1;       // the sheets in all
        // The view as it stood when the print began: its map scale, the x of
        // its map origin and the map x of its left and right edges.
        double mapScale = 1.0;
        int originX = 0;
        int left = 0;
        int right = 0;
    };

    // A box of the row of sheet numbers under the map.
    struct NumberBox {
        QRect rect;
        int number = 0;
        bool current = false;    // the box of the sheet it is drawn on
    };

    // --- Page sizes ---------------------------------------------------------
    // The 30 printer page sizes in stored order (0 A4, 1 B5, 2 Letter ...
    // 29 Tabloid), as written in the table, and as the page-setup dialog
    // shows them (translated).
    static QStringList pageSizeNames();
    static QStringList pageSizeTexts();
    // The page size of a stored index; Letter for an index out of range.
    static QPageSize::PageSizeId pageSizeId(int index);
    // The stored index of a printer page size; the count of sizes (30) for a
    // size that is not among them.
    static int pageSizeIndex(QPageSize::PageSizeId id);
    // The paper of a stored index in whole millimetres, portrait; false (and
    // 0 x 0) for an index out of range.
    static bool pageSizeMm(int index, int &widthMm, int &heightMm);
    // The paper of a stored index in dots at 300 per inch, turned for the
    // orientation (0 portrait, 1 landscape); 0 x 0 for an index or an
    // orientation out of range.
    static void paperSize(int index, int orientation, int &width, int &height);

    // --- Zoom and sheets ----------------------------------------------------
    // The largest zoom percentage a print takes; more is read as this.
    static constexpr int MaxZoomPercent = 32750;
    // The zoom factor of the percentage a print job carries as text (1.0 is
    // 100 %). `wholePercent` reads a whole number only (the print command);
    // otherwise a decimal is read (the preview). A text that does not read,
    // is not finite or is 100 or less gives 1.0; more than MaxZoomPercent
    // counts as MaxZoomPercent.
    static double zoomOf(const QString &percentText, bool wholePercent);
    // Number of sheets for a zoom factor (1.0 = 100 %): 2.5 gives 3, 3.0 gives 3.
    static int sheetCount(double zoom);
    // The title block: `caption` on the left, `date` on the right, and the
    // title (as plain text) as the heading below them.
    static QString titleBlock(const QString &caption, const QString &date, const QString &title);

    // --- One sheet ----------------------------------------------------------
    // The layout of `sheet` for a canvas of `canvas` pixels (each side at least 1).
    SheetLayout(const Sheet &sheet, const QSize &canvas);

    QRect page() const { return QRect(QPoint(0, 0), m_sheet.page); }
    // The map's frame: the canvas's proportions at the largest size that
    // fits 90 % of the page's width and 75 % of its height, centred.
    QRect mapRect() const { return m_mapRect; }
    // The map's shadow, offset down and to the right.
    QRect shadowRect() const { return m_mapRect.translated(100, 100); }
    // The x of the map origin that shows this sheet's part of the map: one
    // view's width (scaled down by the zoom) further right per sheet.
    int sheetOriginX() const;
    // The row of sheet numbers under the map: empty for a zoom of 100 % or
    // less. It holds as many boxes as fit the map's width, and shows the run
    // of numbers that this sheet's number falls in.
    QList<NumberBox> numberBoxes() const;

    // Sets window and viewport to the page, whitens it, draws its border
    // and the title block.
    void drawPage(QPainter &p) const;
    // The shadow and the white ground of the map.
    void drawMapGround(QPainter &p) const;
    // The map's frame and the row of sheet numbers, clipped to the page;
    // clipping is off afterwards.
    void drawFrame(QPainter &p) const;

    // --- Runs of sheets --------------------------------------------------------
    // Draws sheets 1 .. count on the printer's painter, `draw` making sheet i,
    // with a new page between sheets. `continued`: the painter's document
    // already has pages, so a new page comes before the first sheet as well.
    // `ranged`: only the sheets within the printer's page range (all of them
    // when it has none).
    static void printSheets(QPrinter &printer, QPainter &painter, int count, bool continued, bool ranged,
                            const std::function<void(QPainter &, int)> &draw);
    // The pictures of sheets 1 .. count on pages of `page` dots, each as a
    // black-and-white printer prints it and scaled to `width` pixels across,
    // appended to `pages` (the caller owns them). A sheet that cannot be
    // made is a blank picture.
    static void previewSheets(const QSize &page, int count, int width,
                              const std::function<void(QPainter &, int)> &draw, QList<QPixmap *> &pages);

private:
    // A sheet as a black-and-white printer prints it: a page of `size` dots
    // at 300 per inch, drawn in grey by `draw` and brought to one bit by
    // error diffusion, so that light colours (the grid, the shadow, a yellow
    // line) stay as dots where a threshold at mid-grey would drop them.
    // Everything drawn is first made twice as dark, so that a light colour
    // still leaves at least every other dot of its line black; white paper
    // stays white. A blank page when it cannot be drawn; a null image when
    // not even that can be made.
    static QImage printedPage(const QSize &size, const std::function<void(QPainter &)> &draw);

    Sheet m_sheet;
    QRect m_mapRect;
};
