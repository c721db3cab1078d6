/*
 * Exercises the report window: it shows HTML, prints it through a scripted print dialog to a PDF
 * that poppler tools then inspect, and publishes it as an .htm file with a UTF-8 declaration and
 * an overwrite question. It also sizes and scrolls the view around the laid-out page.
 * ScriptedAsker gives scripted replies to the window's file dialogs, print dialogs and message
 * boxes and gathers its warnings, so the window's code runs without a user. init makes a fresh
 * WorkDir and cleanup drops it, so files from one test never meet another. The helpers build long
 * reports, the expected overwrite question and a reference layout to check the window's
 * measurements against.
 */
#include "vakreportview.h"
#include "filesizelimit.h"
#include "measuredview.h"
#include "programrun.h"
#include "scriptedasker.h"
#include "vaktest.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// A report of `rows` table rows under a heading.
QString longReport(int rows)
{
    // Each row carries the label row<i> and i*3 metres; for example, row 4 shows 12 m. The print
    // test counts the row<i> labels across pages.
    QString html = QStringLiteral("<html>\n<body>\n<h2>Bore Report</h2>\n<table width=100%>");
    for (int i = 0; i < rows; ++i)
        html += QStringLiteral("<tr><td align=center>row%1</td><td align=center>%2 m</td></tr> \n").arg(i).arg(i * 3);
    html += QStringLiteral("</table>\n</body>\n</html>");
    return html;
}

// The exact meta line that publish must put into the written head; the tests compare written files
// against it character by character.
const QString Utf8Meta = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");

// The window's question before a file is replaced, naming `file`.
QString question(const QString &file)
{
    // Built the same way as the window's overwrite question, native separators included, so a
    // scripted click answers only the question about this exact file.
    return QDir::toNativeSeparators(file) + QStringLiteral("\nexists... Overwrite?");
}

// The size of `html` in the window's text view laid out whole, as narrow as
// its cells allow.
QSizeF wholePage(const VakReportView &view, const QString &html)
{
    QTextDocument page;
    // Copying the view's font and style sheet makes this layout measure text the way the window's
    // own document does.
    page.setDefaultFont(view.txtView->document()->defaultFont());
    page.setDefaultStyleSheet(view.txtView->document()->defaultStyleSheet());
    page.setHtml(html);
    // A text width of 1 forces every cell to its minimum, so the width the document then reports
    // is the narrowest the page can be. Laying out again at that width gives the height that goes
    // with it.
    page.setTextWidth(1);
    const qreal least = page.size().width();
    page.setTextWidth(least);
    return QSizeF(least, page.size().height());
}

} // namespace

// The report window: shows a report, prints it page by page with numbers,
// and publishes it as an HTML file.
class TstVakReportView : public QObject {
    Q_OBJECT
    std::unique_ptr<VakTest::WorkDir> dir;
private slots:
    // Each test, and each data row, gets its own empty working directory for the files it writes.
    void init() { dir = std::make_unique<VakTest::WorkDir>(); }
    void cleanup() { dir.reset(); }
    void showsTheText();
    void printsNumberedPages_data();
    void printsNumberedPages();
    void printCancelled();
    void publishNames_data();
    void publishNames();
    void publishCancelled();
    void publishFailureReported();
    void publishDeclaresUtf8_data();
    void publishDeclaresUtf8();
    void publishAsksAboutWrittenName_data();
    void publishAsksAboutWrittenName();
    void publishQuestionNamesWrittenFile();
    void publishFailureKeepsTheOldFile();
    void measuresTheWholePage_data();
    void measuresTheWholePage();
    void takesAnyPage_data();
    void takesAnyPage();
    void textPastTheViewScrolls_data();
    void textPastTheViewScrolls();
};

void TstVakReportView::showsTheText()
{
    VakReportView view(nullptr, "reportView", true);
    // The name passed to the constructor must become the widget's object name.
    QCOMPARE(view.objectName(), QStringLiteral("reportView"));
    view.setText(QStringLiteral("<html><body><b>Main &amp; 5th</b></body></html>"));
    // html() returns the exact string given, entities included, while the text view below shows
    // the decoded text.
    QCOMPARE(view.html(), QStringLiteral("<html><body><b>Main &amp; 5th</b></body></html>"));
    QVERIFY(view.txtView->toPlainText().contains("Main & 5th"));
    // The current directory must be on the view's search path, so relative sources such as
    // ./basemap.png can resolve.
    QVERIFY(view.txtView->searchPaths().contains(QStringLiteral(".")));
}

void TstVakReportView::printsNumberedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("short: one page") << 5 << 1;
    // Zero means more than one page, because the exact count depends on the paper size and the
    // font.
    QTest::newRow("long: several pages") << 160 << 0;   // 0: more than one
}

void TstVakReportView::printsNumberedPages()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    // The printed pages are read with poppler, which the set-up installs.
    const QString missing = VakTest::missingPrograms(
        {QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")});
    // A missing tool makes the test fail rather than skip, so a set-up without poppler cannot pass
    // unnoticed.
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("missing: ") + missing));
    VakReportView view(nullptr, "reportView", true);
    view.setText(longReport(rows));
    const QString pdf = dir->filePath("report.pdf");
    bool asked = false;
    bool fullPage = false;
    VakTest::ScriptedAsker asker;
    // The scripted dialog records that it appeared and whether the printer was in full-page mode
    // when it did. It then sends the output to a PDF in the work directory and accepts.
    asker.dialog<QPrintDialog>([&](QPrintDialog &d) {
        asked = true;
        fullPage = d.printer()->fullPage();
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    view.print();
    QVERIFY(asked);
    QVERIFY(fullPage);   // no printer-side margins
    QVERIFY(QFile::exists(pdf));
    const QString info = VakTest::runProgram(QStringLiteral("pdfinfo"), {pdf}).out;
    // The page count is taken from pdfinfo's Pages line; the check below prints the whole output
    // if that line is not found.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    const int count = m.captured(1).toInt();
    if (pages > 0)
        QCOMPARE(count, pages);
    else
        QVERIFY(count > 1);
    // Each page carries its number at the bottom, under the body; every row is printed once.
    int seen = 0;
    // Each page is extracted on its own with -layout. After blank lines are dropped, its last line
    // must be just the page number, which shows the number is printed below the body.
    for (int page = 1; page <= count; ++page) {
        const QString text = VakTest::runProgram(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(page), "-l",
                                                                              QString::number(page), pdf, "-"})
                                 .out;
        QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last().trimmed(), QString::number(page));
        // Summing the row\d+ matches over all pages gives every row exactly once, so a row lost or
        // repeated at a page break changes the total.
        seen += text.count(QRegularExpression(QStringLiteral("row\\d+")));
        if (page == 1)
            QVERIFY(text.contains("Bore Report"));
    }
    QCOMPARE(seen, rows);
    // The first page's body starts one inch below the top edge.
    VakTest::runProgram(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, dir->filePath("page")});
    // pdftoppm pads page numbers to the width of the page count, so page 1 of a PDF with ten or
    // more pages is saved as page-01.png.
    const QImage img(dir->filePath(count > 9 ? "page-01.png" : "page-1.png"));
    QVERIFY(!img.isNull());
    // Only the top 45 of the 50 margin rows are checked, which leaves 5 pixels above the body.
    // Every pixel there must be near white, with a lightness above 200.
    for (int y = 0; y < 45; ++y)   // 50 dpi: the margin is 50 pixels high
        for (int x = 0; x < img.width(); ++x)
            QVERIFY2(img.pixelColor(x, y).lightness() > 200, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TstVakReportView::printCancelled()
{
    VakReportView view;
    view.setText(longReport(3));
    const QString pdf = dir->filePath("never.pdf");
    VakTest::ScriptedAsker asker;
    asker.dialog<QPrintDialog>([&](QPrintDialog &d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(pdf);
        // Rejecting the dialog must end printing before any output is made, so the file named in
        // the dialog never appears.
        return int(QDialog::Rejected);
    });
    view.print();
    QVERIFY(!QFile::exists(pdf));
}

void TstVakReportView::publishNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("htm kept") << "index.htm" << "index.htm";
    // Only a lower-case .htm ending is kept; any other name gets .htm appended. For example,
    // report.html becomes report.html.htm and REPORT.HTM becomes REPORT.HTM.htm.
    QTest::newRow("html gets .htm") << "report.html" << "report.html.htm";
    QTest::newRow("upper-case HTM gets .htm") << "REPORT.HTM" << "REPORT.HTM.htm";
    QTest::newRow("no extension") << "report" << "report.htm";
}

void TstVakReportView::publishNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    VakReportView view;
    const QString html = QStringLiteral("<html><body>Job \xC3\xA9 <img src=\"./basemap.png\"></body></html>");
    view.setText(html);
    VakTest::ScriptedAsker asker;
    // The window's warnings are gathered into asker.messages, which the test reads after
    // publishing.
    asker.takeMessages();
    // The question names the file written, which the first save had made.
    asker.saveFile(dir->filePath(answer)).click(QMessageBox::Yes, question(dir->filePath(written)));
    // publishTo writes under the same adjusted name without a dialog. The publish that follows
    // therefore finds that file and asks the scripted question, which is answered Yes.
    QVERIFY(view.publishTo(dir->filePath(answer)));
    view.publish();
    // No scripted reply is left unused, so both the save dialog and the question were reached.
    QCOMPARE(asker.pending(), 0);
    const QStringList &warnings = asker.messages;
    QFile f(dir->filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file is the report with the head and meta inserted right after the six characters of
    // <html>; nothing else is changed, the image reference included.
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QString(html).insert(6, QStringLiteral("<head>") + Utf8Meta + QStringLiteral("</head>\n")));
    QVERIFY(warnings.isEmpty());
    // When a suffix was added, no file is created under the typed name itself.
    if (answer != written)
        QVERIFY(!QFile::exists(dir->filePath(answer)));
}

void TstVakReportView::publishCancelled()
{
    VakReportView view;
    view.setText(QStringLiteral("<p>x</p>"));
    VakTest::ScriptedAsker asker;
    // An empty name from the save dialog counts as a cancel, so the directory listing must stay
    // exactly as it was.
    asker.saveFile(QString());
    const QStringList before = QDir(dir->path()).entryList(QDir::Files);
    view.publish();
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), before);
}

void TstVakReportView::publishFailureReported()
{
    // A plain file called plain sits where a directory would have to be, so any write to
    // plain/index.htm fails.
    QFile blocker(dir->filePath("plain"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    VakReportView view;
    view.setText(QStringLiteral("<p>x</p>"));
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    const QStringList &warnings = asker.messages;
    // A failed publishTo returns false and gives exactly one warning that names the target path.
    QVERIFY(!view.publishTo(dir->filePath("plain/index.htm")));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.front().contains("plain/index.htm"));
    asker.saveFile(dir->filePath("plain/other"));
    view.publish();
    // A failure through the dialog path is reported the same way, as a second warning.
    QCOMPARE(warnings.size(), 2);
}

void TstVakReportView::publishDeclaresUtf8_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("written");
    const QString head = QStringLiteral("<head>") + Utf8Meta + QStringLiteral("</head>\n");
    // A layer report as the layers write it: no head.
    QTest::newRow("layer report") << QStringLiteral("<html>\n<body>\nJob Zürich Café\n</body>\n</html>")
                                  << QStringLiteral("<html>\n") + head + QStringLiteral("<body>\nJob Zürich Café\n</body>\n</html>");
    // An existing head, in any letter case, gets the meta inserted just inside its opening tag
    // instead of a second head being added.
    QTest::newRow("report with a head") << QStringLiteral("<HTML><HEAD><title>Zürich</title></HEAD><body>é</body></HTML>")
                                        << QStringLiteral("<HTML><HEAD>") + Utf8Meta
            + QStringLiteral("<title>Zürich</title></HEAD><body>é</body></HTML>");
    // With no <html> tag at all, the head and meta go at the very start.
    QTest::newRow("bare text") << QStringLiteral("<p>Müller</p>") << head + QStringLiteral("<p>Müller</p>");
}

void TstVakReportView::publishDeclaresUtf8()
{
    QFETCH(QString, html);
    QFETCH(QString, written);
    VakReportView view;
    view.setText(html);
    VakTest::ScriptedAsker asker;
    asker.saveFile(dir->filePath("job.htm"));
    view.publish();
    const QByteArray bytes = VakTest::readWholeFile(dir->filePath("job.htm"));
    QCOMPARE(QString::fromUtf8(bytes), written);
    // A browser reading the page finds the encoding in it and reads the names
    // as typed.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    QVERIFY(decoder.isValid());
    QCOMPARE(QString::fromLatin1(decoder.name()).toUpper(), QStringLiteral("UTF-8"));
    const QString read = decoder(bytes);
    // At least one non-ASCII letter must survive the decode, so the round trip is not passing on
    // plain ASCII alone.
    QVERIFY(read.contains(QStringLiteral("ü")) || read.contains(QStringLiteral("é")));
    QCOMPARE(read, written);
    // The window keeps showing the report as it was given.
    QCOMPARE(view.html(), html);
}

void TstVakReportView::publishAsksAboutWrittenName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("asked");     // "" when no question
    QTest::addColumn<QStringList>("replaced");
    QTest::newRow("html.htm exists: kept on no") << "x.html" << QStringList{"x.html.htm"} << false << "x.html.htm"
                                              << QStringList{};
    QTest::newRow("html.htm exists: replaced on yes") << "x.html" << QStringList{"x.html.htm"} << true << "x.html.htm"
                                                   << QStringList{"x.html.htm"};
    // The question concerns only the name actually written: an existing x.html draws no question,
    // because x.html.htm is the file that gets written.
    QTest::newRow("only the typed name exists: no question") << "x.html" << QStringList{"x.html"} << false << ""
                                                          << QStringList{"x.html.htm"};
    QTest::newRow("typed htm exists: kept on no") << "x.htm" << QStringList{"x.htm"} << false << "x.htm"
                                               << QStringList{};
    // A name nobody has used draws no question, and the file is written with .htm appended.
    QTest::newRow("new name: no question") << "new" << QStringList{} << false << "" << QStringList{"new.htm"};
}

void TstVakReportView::publishAsksAboutWrittenName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(bool, answer);
    QFETCH(QString, asked);
    QFETCH(QStringList, replaced);
    for (const QString &name : existing)
        QVERIFY(VakTest::writeWholeFile(dir->filePath(name), "old"));
    VakReportView view;
    view.setText(QStringLiteral("<html>\n<body>\nnew\n</body>\n</html>"));
    VakTest::ScriptedAsker asker;
    asker.saveFile(dir->filePath(typed));
    // The question, when there is one, names the file it is about.
    if (!asked.isEmpty())
        asker.click(answer ? QMessageBox::Yes : QMessageBox::No, question(dir->filePath(asked)));
    view.publish();
    // The asker's log must show exactly one message box when a question was scripted, and none
    // otherwise.
    QCOMPARE(asker.log.filter(QStringLiteral("run: QMessageBox")).size(), asked.isEmpty() ? 0 : 1);
    // Files not meant to be replaced must still hold old, and replaced ones must hold the new
    // report.
    for (const QString &name : existing)
        if (!replaced.contains(name))
            QCOMPARE(VakTest::readWholeFile(dir->filePath(name)), QByteArray("old"));
    for (const QString &name : replaced)
        QVERIFY(VakTest::readWholeFile(dir->filePath(name)).contains("new"));
}

void TstVakReportView::publishQuestionNamesWrittenFile()
{
    // The window's own question: it names the file that would be replaced,
    // and No leaves that file as it was.
    QVERIFY(VakTest::writeWholeFile(dir->filePath("x.html.htm"), "old"));
    VakReportView view;
    view.setText(QStringLiteral("<p>new</p>"));
    // The file name scripted, the question shown as Qt shows it.
    struct FilesScripted : VakTest::ScriptedAsker {
        // run hands the dialog to Asker::run, so the message box is really shown and onNextModal
        // can reach it, while the save-file answer stays scripted.
        int run(QDialog *dialog) override { return Asker::run(dialog); }
    } asker;
    asker.saveFile(dir->filePath("x.html"));
    QString text;
    // The callback fires on the next modal widget: it must be a QMessageBox, its text is captured,
    // and No is clicked.
    const VakTest::ModalAnswer answered = VakTest::onNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    view.publish();
    // Confirms the message box was actually shown, so the checks below are not passing on an empty
    // captured text.
    QVERIFY(answered.shown());
    QVERIFY2(text.contains(QDir::toNativeSeparators(dir->filePath("x.html.htm"))), qPrintable(text));
    QCOMPARE(VakTest::readWholeFile(dir->filePath("x.html.htm")), QByteArray("old"));
}

// A report that cannot be written whole (a full disk) leaves the one published
// before as it was, and says so.
void TstVakReportView::publishFailureKeepsTheOldFile()
{
    const QString name = dir->filePath("index.htm");
    const QByteArray old(5000, 'o');
    QVERIFY(VakTest::writeWholeFile(name, old));
    VakReportView view;
    view.setText(QStringLiteral("<p>") + QString(2000, QLatin1Char('x')) + QStringLiteral("</p>"));
    VakTest::ScriptedAsker asker;
    asker.takeMessages();
    asker.saveFile(name).click(QMessageBox::Yes, question(name));
    const QStringList &warnings = asker.messages;
    {
        // The size limit stays in force only inside these braces. The 64-byte cap makes the
        // roughly 2000-byte report fail with EFBIG, and ok confirms the limit was applied.
        VakTest::FileSizeLimit limit(64);
        QVERIFY(limit.ok);
        view.publish();
    }
    // Exactly one warning is expected, naming the file and the system's text for EFBIG.
    QCOMPARE(warnings, QStringList{QStringLiteral("Report: Could not write the report to %1:\n%2")
                                       .arg(name, QString::fromLocal8Bit(std::strerror(EFBIG)))});
    // The old 5000 bytes must be intact, so the failed write never truncated or overwrote the
    // published file.
    QCOMPARE(VakTest::readWholeFile(name), old);
    // Matching index.htm*, hidden files included, must find only the original, so no partial or
    // temporary file is left behind.
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("index.htm*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("index.htm")});
}

void TstVakReportView::measuresTheWholePage_data()
{
    QTest::addColumn<int>("rows");
    // -1 means no row gets the wide cells.
    QTest::addColumn<int>("longAt");   // the row of the widest cells; -1: none
    QTest::addColumn<QString>("extra");  // after the long table
    const QString note = QStringLiteral("<table width=100%><tr><th>Deleted pipes:</th></tr>"
                                        "<tr><td>Gauge lost &amp; found again at the north bank</td></tr></table>");
    QTest::newRow("short table") << 20 << 7 << QString();
    QTest::newRow("long table, widest cells first") << 600 << 0 << QString();
    QTest::newRow("long table, widest cells in the middle") << 600 << 377 << QString();
    QTest::newRow("long table, widest cells last") << 600 << 599 << QString();
    // A table after the long one, with a line wider than any row, so the page width comes from
    // outside the long table.
    QTest::newRow("long table, a wider table after it") << 600 << -1 << note;
    // caps upper-cases the whole page, tags included, so the measuring must not depend on tags
    // being in lower case.
    QTest::newRow("long table in capitals, widest cells last") << 600 << 599 << QStringLiteral("caps");
}

// The window takes its size from a copy of the page with its long tables cut
// short: as wide as the whole page needs, and about as high (the rows left
// out take their share), whichever row holds the widest cells.
void TstVakReportView::measuresTheWholePage()
{
    QFETCH(int, rows);
    QFETCH(int, longAt);
    QFETCH(QString, extra);
    QString html = QStringLiteral("<html>\n<body>\n<table width=100%><tr><td align=left><b>Bore</b></td>"
                                  "<td align=right>12/15/2026</td></tr></table>\n<hr>\n"
                                  "<table width=100%><tr><th>Index</th><th>Away</th><th>Note</th><th>Date</th></tr>\n");
    for (int i = 0; i < rows; ++i) {
        // The chosen row gets longer text in three cells, so it sets the width of the table's
        // columns.
        const bool wide = i == longAt;
        html += QStringLiteral("<tr><td align=center>%1</td><td align=center>%2 m</td><td align=center>%3</td>"
                               "<td align=center>%4</td></tr> \n")
                    .arg(i + 1)
                    .arg(wide ? QStringLiteral("-123456789.00") : QString::number(3.0 * i, 'f', 2))
                    .arg(wide ? QStringLiteral("<font color=#FF0000> <em>steered around a boulder</em></font>")
                              : QStringLiteral("ok"))
                    .arg(wide ? QStringLiteral("12/15/2026 11:42:07") : QStringLiteral("12/15/2026"));
    }
    html += QStringLiteral("</table> <hr> \n");
    if (extra == QStringLiteral("caps"))
        html = html.toUpper();
    else
        html += extra;
    html += QStringLiteral("</body>\n</html>");

    MeasuredView view;
    const QSizeF whole = wholePage(view, html);
    const QSize measured = view.contentSize(html);
    // The width must equal the whole page's width rounded up. The height may differ by the larger
    // of 4 pixels and 2 percent; for example, a 3000-pixel page may be off by up to 60.
    QCOMPARE(measured.width(), int(std::ceil(whole.width())));
    QVERIFY2(std::abs(measured.height() - whole.height()) <= std::max(4.0, whole.height() * 0.02),
             qPrintable(QStringLiteral("%1 against %2").arg(measured.height()).arg(whole.height())));
    // What the window shows: the page it was given, whole.
    view.setText(html);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The shown HTML must hold as many <tr tags as the input has in any letter case, so the view
    // displays every row even though the measuring used a shortened copy.
    QCOMPARE(view.txtView->toHtml().count(QStringLiteral("<tr")), html.count(QStringLiteral("<tr"), Qt::CaseInsensitive));
    // Either the viewport is wide enough for the page, or horizontal scrolling reaches the rest of
    // it.
    QVERIFY(view.txtView->viewport()->width() >= whole.width() || view.txtView->horizontalScrollBar()->maximum() > 0);
}

void TstVakReportView::takesAnyPage_data()
{
    QTest::addColumn<QString>("html");
    QString rows;
    for (int i = 0; i < 60; ++i)
        rows += QStringLiteral("<tr><td>row %1</td><td>%2 m</td></tr>\n").arg(i).arg(i * 3);
    QString cellsWithoutEnd;
    // 20000 copies of a tag opener whose attribute is never terminated, making a large input in
    // which no tag ever closes.
    for (int i = 0; i < 20000; ++i)
        cellsWithoutEnd += QStringLiteral("<tr <td title=\"no end ");
    QTest::newRow("empty") << QString();
    QTest::newRow("text only") << QStringLiteral("Gauge lost & found");
    QTest::newRow("cell before the first row") << QStringLiteral("<table><td>x</td><tr><td>y</td></tr></table>");
    QTest::newRow("cell before 60 rows") << QStringLiteral("<table><td>x</td>") + rows + QStringLiteral("</table>");
    QTest::newRow("cells outside rows") << QStringLiteral("<table>") + QString(rows).remove(QStringLiteral("<tr>"))
                                               .remove(QStringLiteral("</tr>")) + QStringLiteral("</table>");
    QTest::newRow("rows outside a table") << rows;
    QTest::newRow("table never closed") << QStringLiteral("<table>") + rows;
    QTest::newRow("closing tags with no opening") << QStringLiteral("</td></tr></table>x</table>") + rows
                                                         + QStringLiteral("</table></table>");
    QTest::newRow("table in a table") << QStringLiteral("<table><tr><td><table><tr><td>in</td></tr></table></td></tr>")
                                             + rows + QStringLiteral("</table>");
    QTest::newRow("tag cut off at the end") << QStringLiteral("<table>") + rows + QStringLiteral("</tab");
    QTest::newRow("cell tag cut off at the end") << QStringLiteral("<table>") + rows + QStringLiteral("<tr><td");
    // A single attribute of 200000 characters ahead of the rows, to test input of extreme length.
    QTest::newRow("huge attribute") << QStringLiteral("<table><tr><td title=\"") + QString(200000, QLatin1Char('x'))
                                           + QStringLiteral("\">wide</td></tr>") + rows + QStringLiteral("</table>");
    QTest::newRow("cell tags never ended") << QStringLiteral("<table>") + cellsWithoutEnd + QStringLiteral("</table>");
}

// Whatever the page, the window measures it (a size as large as the page
// laid out whole, at most) and shows it whole.
void TstVakReportView::takesAnyPage()
{
    QFETCH(QString, html);
    MeasuredView view;
    const QSize measured = view.contentSize(html);
    const QSizeF whole = wholePage(view, html);
    // The measured size must be positive and must not exceed the whole page: the width at most its
    // rounded-up width, the height at most 10 percent plus 4 pixels over.
    QVERIFY2(measured.width() > 0 && measured.height() > 0 && measured.width() <= std::ceil(whole.width())
                 && measured.height() <= whole.height() * 1.1 + 4,
             qPrintable(QStringLiteral("%1 x %2 against %3 x %4").arg(measured.width()).arg(measured.height())
                            .arg(whole.width()).arg(whole.height())));
    view.setText(html);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // A plain QTextDocument given the same HTML supplies the text the view must show, so nothing
    // is cut from a malformed page.
    QTextDocument shown;
    shown.setHtml(html);
    QCOMPARE(view.txtView->toPlainText(), shown.toPlainText());
    // However small the page, the window is never smaller than 600 by 338.
    QVERIFY(view.width() >= 600 && view.height() >= 338);
}

void TstVakReportView::textPastTheViewScrolls_data()
{
    QTest::addColumn<qreal>("past");   // where the word ends, past the view's right edge
    QTest::addColumn<bool>("bar");
    // A table beside the text gives the page a blank edge a pixel or two
    // wide past the view; a word outside the table that ends there is not
    // blank, however little of it lies past the view.
    QTest::newRow("word ends 1 px past the view") << 1.0 << true;
    QTest::newRow("word ends 2 px past the view") << 2.0 << true;
    QTest::newRow("word ends 5 px past the view") << 5.0 << true;
    // Even a quarter pixel of word past the edge must bring up the bar.
    QTest::newRow("word ends a quarter pixel past the view") << 0.25 << true;
    // A word ending exactly at the edge needs no scrolling, so no bar appears.
    QTest::newRow("word ends at the view's edge") << 0.0 << false;
    QTest::newRow("word ends 3 px inside the view") << -3.0 << false;
}

void TstVakReportView::textPastTheViewScrolls()
{
    QFETCH(qreal, past);
    QFETCH(bool, bar);
    const QString html = QStringLiteral("<html><body><table width=100%><tr><td>Index</td><td>Away</td></tr>"
                                        "<tr><td>1</td><td>12 m</td></tr></table>"
                                        "<pre>GAS MAIN 600 mm - DO NOT DRILL HERE NOR ANYWHERE NEAR IT, GAS MAIN 600 mm - DO NOT DRILL</pre>"
                                        "</body></html>");
    VakReportView view;
    view.setText(html);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Where the word ends on the page as laid out.
    QTextDocument *page = view.txtView->document();
    const QTextBlock word = page->lastBlock();
    QVERIFY(word.text().startsWith(QStringLiteral("GAS MAIN")));
    // The right end of the block's first line in page coordinates: the layout's position plus the
    // line's offset plus its natural width.
    const auto wordEnd = [&] {
        const QTextLayout *lines = word.layout();
        const QTextLine line = lines->lineAt(0);
        return lines->position().x() + line.x() + line.naturalTextWidth();
    };
    // The case is built from the word as measured, whatever the font: the
    // view a whole number of pixels wide, and the line moved right by the
    // fraction that makes it end exactly `past` pixels beyond the view (a
    // line that does not wrap keeps its width whatever the view's).
    const int viewWanted = int(std::ceil(wordEnd() - past));
    QTextBlockFormat moved = word.blockFormat();
    // For example, if the word ends at 812.4 and past is 1, the view is made 812 wide and the
    // margin grows by 812 + 1 − 812.4 = 0.6, so the word ends at 813.
    moved.setLeftMargin(moved.leftMargin() + viewWanted + past - wordEnd());
    QTextCursor(word).setBlockFormat(moved);
    // The window's frame takes up part of its width, so each round resizes the window by the
    // difference still left in the viewport and lets layouts settle. Four rounds bound the loop.
    for (int round = 0; round < 4; ++round) {
        const int change = viewWanted - view.txtView->viewport()->width();
        if (change == 0)
            break;
        view.resize(view.width() + change, view.height());
        VakTest::settleLayouts();
    }
    const int viewWidth = view.txtView->viewport()->width();
    QScrollBar *across = view.txtView->horizontalScrollBar();
    const QString state = QStringLiteral("word ends at %1, view %2 wide, page %3, bar %4 with maximum %5")
                              .arg(wordEnd()).arg(viewWidth).arg(page->size().width())
                              .arg(across->isVisible() ? "shown" : "hidden").arg(across->maximum());
    QCOMPARE(viewWidth, viewWanted);
    // The word must end within 1/128 of a pixel of the intended point, or the row would not be
    // testing what it claims.
    QVERIFY2(std::abs(wordEnd() - viewWidth - past) < 1.0 / 128, qPrintable(state));
    QVERIFY2(across->isVisible() == bar, qPrintable(state));
    // The bar scrolls by the page's overflow rounded up: the page's right
    // edge, and so the whole word, can be scrolled to.
    const int range = bar ? int(std::ceil(page->size().width() - viewWidth)) : 0;
    // For example, a page 813.6 wide in an 812-pixel view gives a maximum of ceil(1.6) = 2.
    QVERIFY2(across->maximum() == range, qPrintable(state));
    QVERIFY2(!bar || across->maximum() + viewWidth >= wordEnd(), qPrintable(state));
}

QTEST_MAIN(TstVakReportView)
#include "tst_vakreportview.moc"
