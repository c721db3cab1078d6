/*
 * Checks the HTML that VakReport builds for a report page. frame joins a heading line of title,
 * job name and date, an optional size block, a heading row and data rows into one page. The Spaced
 * layout puts a space before most newlines and shows the title in bold; the Compact layout packs
 * the top table onto one line. Whole pages are compared, so any change of whitespace in the
 * builders fails these tests. The last test also parses a page with QTextDocument to check that
 * escaped text reads back as typed.
 */
#include "vakreport.h"

#include <QTextDocument>
#include <QtTest>

class TstVakReport : public QObject {
    Q_OBJECT
private slots:
    void spacedFrameBytes();
    void compactFrameWithSizeBlock();
    void compactFrameWithoutSizeBlock();
    void titleAndJobNameAreEscaped();
};

void TstVakReport::spacedFrameBytes()
{
    // row wraps the joined cells in one tr, and centredCell gives each a td with align=center, as
    // the expected data line shows.
    const QString rows = VakReport::row(VakReport::centredCell("1") + VakReport::centredCell("2.00 m"));
    // Arguments run layout, title, job name, date, heading row, data rows; the date is passed as
    // text and copied through unchanged.
    const QString html = VakReport::frame(VakReport::Spaced, "Topography", "Job 7", "2/4/2001",
                                          VakReport::headings({"Index", "Away"}), rows);
    QCOMPARE(html, QStringLiteral(
        "<html> \n"
        "<body> \n"
        "<table width=100%> \n"
        "<tr> \n"
        "<td align=left><b>Topography</b></td> \n"
        "<td align=center>Job 7</td> \n"
        "<td align=right>2/4/2001</td> \n"
        "</tr> \n"
        "</table>\n"
        "<hr>\n"
        "<table width=100%> \n"
        "<tr><th>Index</th><th>Away</th></tr> \n"
        "<tr><td align=center>1</td><td align=center>2.00 m</td></tr> \n"
        "</table> <hr> \n"
        "</body>\n"
        "</html>"));
}

void TstVakReport::compactFrameWithSizeBlock()
{
    // Each label and value pair becomes one table row, with the label centred and the value
    // left-aligned.
    const QString block = VakReport::sizeBlock("Diameter = ", "0.10 m", "Minimum Clearance Zone = ", "0.50 m");
    // An empty rows string leaves the data part empty, and the size block lands between the top
    // table's br and the hr.
    const QString html = VakReport::frame(VakReport::Compact, "Gas", "J", "1/1/2020",
                                          VakReport::headings({"Index"}), QString(), block);
    QCOMPARE(html, QStringLiteral(
        "<html>\n"
        "<body>\n"
        "<table width=100%><tr><td align=left>Gas</td><td align=center>J</td>"
        "<td align=right>1/1/2020</td></tr></table>\n"
        "<br> \n"
        "<table width=100%>\n"
        "<tr><td align=center>Diameter = </td><td align=left>0.10 m</td></tr>\n"
        "<tr><td align=center>Minimum Clearance Zone = </td><td align=left>0.50 m</td></tr>\n"
        "</table>\n"
        "<hr>\n"
        "<table width=100%><tr><th>Index</th></tr>\n"
        "</table> <hr> \n"
        "</body>\n"
        "</html>"));
}

void TstVakReport::compactFrameWithoutSizeBlock()
{
    // With no headings and no block, the heading table still gets an empty tr, and the hr follows
    // the top table directly.
    const QString html = VakReport::frame(VakReport::Compact, "L", "J", "d", QString(), QString());
    QVERIFY(html.contains("</tr></table>\n<hr>\n<table width=100%><tr></tr>\n</table> <hr> \n"));
}

void TstVakReport::titleAndJobNameAreEscaped()
{
    // Both layouts must escape, since each builds its heading line separately.
    for (auto frame : {VakReport::Spaced, VakReport::Compact}) {
        // The title carries less-than, greater-than and ampersand, and the job name carries double
        // quotes, so every entity replacement is exercised.
        const QString html = VakReport::frame(frame, "Pipe <A> & B", "\"Main\" <St>", "d",
                                              VakReport::headings({"Index"}), QString());
        QVERIFY(html.contains("Pipe &lt;A&gt; &amp; B"));
        QVERIFY(html.contains("&quot;Main&quot; &lt;St&gt;"));
        // The page still parses into the text that was meant.
        QTextDocument doc;
        doc.setHtml(html);
        QVERIFY(doc.toPlainText().contains("Pipe <A> & B"));
        QVERIFY(doc.toPlainText().contains("\"Main\" <St>"));
        QVERIFY(doc.toPlainText().contains("Index"));
    }
}

QTEST_MAIN(TstVakReport)
#include "tst_vakreport.moc"
