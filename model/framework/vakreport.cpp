/*
 * Builds a layer's HTML data report as plain string concatenation. Callers make heading cells with
 * headings() and data rows from centredCell(), positionCells() and row(), then pass them to
 * frame(), which wraps them in the head table and the data table. Only frame() escapes anything,
 * and only the title and job name. Any text a caller puts into a cell must already have been
 * passed through escape().
 */
#include "vakreport.h"
#include "vakdata.h"
#include "vakpreferences.h"

QString VakReport::escape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString VakReport::headings(const QStringList &headings)
{
    QString out;
    for (const QString &h : headings)
        out += QLatin1String("<th>") + h + QLatin1String("</th>");
    return out;
}

QString VakReport::centredCell(const QString &value)
{
    return QLatin1String("<td align=center>") + value + QLatin1String("</td>");
}

// Example: index 3 gives "<td align=center>3</td>" first, then three centred cells with the
// point's away, lateral and elevation in millimetres, each formatted by prefs.formatLength.
QString VakReport::positionCells(int index, const VakData &point, const VakPreferences &prefs)
{
    return centredCell(QString::number(index)) + centredCell(prefs.formatLength(point.getAwayMm()))
        + centredCell(prefs.formatLength(point.getLateralMm()))
        + centredCell(prefs.formatLength(point.getElevationMm()));
}

QString VakReport::row(const QString &cells)
{
    // The blank before the line feed matches the spaced frame's own tag endings.
    return QLatin1String("<tr>") + cells + QLatin1String("</tr> \n");
}

QString VakReport::sizeBlock(const QString &diameterLabel, const QString &diameter,
                             const QString &zoneLabel, const QString &zone)
{
    QString out = QStringLiteral("<br> \n<table width=100%>\n");
    out += QLatin1String("<tr><td align=center>") + diameterLabel
        + QLatin1String("</td><td align=left>") + diameter + QLatin1String("</td></tr>\n");
    out += QLatin1String("<tr><td align=center>") + zoneLabel
        + QLatin1String("</td><td align=left>") + zone + QLatin1String("</td></tr>\n");
    out += QLatin1String("</table>\n");
    return out;
}

QString VakReport::frame(Frame frame, const QString &title, const QString &jobName,
                         const QString &date, const QString &headingCells, const QString &rows,
                         const QString &sizeBlock)
{
    // The date is inserted unescaped, like the heading cells and rows.
    const QString t = escape(title);
    const QString j = escape(jobName);
    QString out;
    // Only the compact branch places the sizeBlock argument; the spaced frame leaves it out even
    // when it is given.
    if (frame == Spaced) {
        out += QLatin1String("<html> \n<body> \n<table width=100%> \n<tr> \n");
        out += QLatin1String("<td align=left><b>") + t + QLatin1String("</b></td> \n");
        out += QLatin1String("<td align=center>") + j + QLatin1String("</td> \n");
        out += QLatin1String("<td align=right>") + date + QLatin1String("</td> \n");
        out += QLatin1String("</tr> \n</table>\n<hr>\n");
        out += QLatin1String("<table width=100%> \n<tr>") + headingCells + QLatin1String("</tr> \n");
    } else {
        out += QLatin1String("<html>\n<body>\n<table width=100%><tr>");
        out += QLatin1String("<td align=left>") + t + QLatin1String("</td>");
        out += QLatin1String("<td align=center>") + j + QLatin1String("</td>");
        out += QLatin1String("<td align=right>") + date + QLatin1String("</td>");
        out += QLatin1String("</tr></table>\n");
        out += sizeBlock;
        out += QLatin1String("<hr>\n");
        out += QLatin1String("<table width=100%><tr>") + headingCells + QLatin1String("</tr>\n");
    }
    // The rows go straight after the heading row inside the open table, so each must be a complete
    // "<tr>" element such as row() makes.
    out += rows;
    out += QLatin1String("</table> <hr> \n</body>\n</html>");
    return out;
}
