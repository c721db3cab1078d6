#pragma once
// The frame of a layer's HTML data report: a head table with layer title, job
// name and date, an optional size block, and a table of data rows.
//
// The layer title and the job name are plain text and are escaped here. Headings
// and data cells go in as they are given: a caller that puts plain text into a
// cell escapes it with escape(); only rich-text captions pass as markup.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class VakData;
class VakPreferences;

class VakReport {
    Q_DECLARE_TR_FUNCTIONS(VakReport)
public:
    enum Frame {
        Spaced,     // blanks and line feeds after most tags, title in bold
        Compact,    // tight head table, optional size block under it
    };

    static QString escape(const QString &text);

    // "<th>" heading "</th>" for each heading.
    static QString headings(const QStringList &headings);
    // "<td align=center>" value "</td>"
    static QString centredCell(const QString &value);
    // The first four cells of a point's row: its index (a plain number), then
    // away, lateral and elevation in whole millimetres through formatLength.
    static QString positionCells(int index, const VakData &point, const VakPreferences &prefs);
    // "<tr>" cells "</tr> " and a line feed.
    static QString row(const QString &cells);
    // The obstacle size block of the compact frame.
    static QString sizeBlock(const QString &diameterLabel, const QString &diameter,
                             const QString &zoneLabel, const QString &zone);

    // The whole report around the given heading and data rows.
    static QString frame(Frame frame, const QString &title, const QString &jobName,
                         const QString &date, const QString &headingCells, const QString &rows,
                         const QString &sizeBlock = QString());
};
