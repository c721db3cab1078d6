// The tests lay text out with one of the project's own font sets
// (tests/fonts), whatever else the machine holds and whatever the user has
// set: the faces offered are exactly the set's, every family asked for comes
// to one of them, and the hinting is the set's own.
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

namespace {

struct FontSet {
    QString sans, serif, mono;
    // Full hinting puts every glyph's advance on a whole pixel.
    bool wholePixelAdvances;
};

// The set the test runs under, by the name of its configuration file; a
// set with no faces when the tests run without one of the project's.
FontSet fontSet()
{
    const QString file = QFileInfo(qEnvironmentVariable("FONTCONFIG_FILE")).fileName();
    if (file == QStringLiteral("dejavu.conf"))
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"), false};
    if (file == QStringLiteral("liberation.conf"))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
                true};
    return {};
}

const QString Chinese = QStringLiteral("燃气主管道");

// The family of the first glyphs `text` is drawn with in `font`.
QString drawnWith(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

} // namespace

class TstTestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void offersOnlyTheSet();
    void familiesComeToTheSet_data();
    void familiesComeToTheSet();
    void hintingIsTheSets();
};

void TstTestFonts::initTestCase()
{
    QVERIFY2(!fontSet().sans.isEmpty(),
             qPrintable(QStringLiteral("FONTCONFIG_FILE is \"%1\", not one of the project's font sets (tests/fonts)")
                            .arg(qEnvironmentVariable("FONTCONFIG_FILE"))));
}

void TstTestFonts::offersOnlyTheSet()
{
    const FontSet set = fontSet();
    QStringList offered;
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            offered << family;
    // Qt adds its own names for the generic families.
    offered.removeAll(QStringLiteral("Sans Serif"));
    offered.removeAll(QStringLiteral("Serif"));
    offered.removeAll(QStringLiteral("Monospace"));
    offered.sort();
    QStringList wanted{set.sans, set.serif, set.mono, QStringLiteral("WenQuanYi Micro Hei"),
                       QStringLiteral("WenQuanYi Micro Hei Mono")};
    wanted.sort();
    QVERIFY2(offered == wanted, qPrintable(QStringLiteral("offered: %1; the set: %2")
                                               .arg(offered.join(QStringLiteral(", ")), wanted.join(QStringLiteral(", ")))));
}

void TstTestFonts::familiesComeToTheSet_data()
{
    const FontSet set = fontSet();
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::newRow("the program's own font") << QApplication::font() << QStringLiteral("Bore") << set.sans;
    QTest::newRow("the fixed font") << QFontDatabase::systemFont(QFontDatabase::FixedFont) << QStringLiteral("Bore")
                                    << set.mono;
    QTextDocument report;
    report.setHtml(QStringLiteral("<pre>GAS MAIN</pre>"));
    QTest::newRow("a report's <pre> line") << report.firstBlock().charFormat().font() << QStringLiteral("GAS MAIN")
                                           << set.mono;
    QTest::newRow("Courier") << QFont(QStringLiteral("Courier")) << QStringLiteral("Bore") << set.mono;
    QTest::newRow("Times") << QFont(QStringLiteral("Times")) << QStringLiteral("Bore") << set.serif;
    QTest::newRow("a face installed beside the set") << QFont(QStringLiteral("Noto Mono")) << QStringLiteral("Bore")
                                                     << set.sans;
    QTest::newRow("a DejaVu face outside the set") << QFont(QStringLiteral("DejaVu Sans Condensed"))
                                                   << QStringLiteral("Bore") << set.sans;
    QTest::newRow("Chinese") << QApplication::font() << Chinese << QStringLiteral("WenQuanYi Micro Hei");
}

void TstTestFonts::familiesComeToTheSet()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QCOMPARE(drawnWith(font, text), family);
}

void TstTestFonts::hintingIsTheSets()
{
    const FontSet set = fontSet();
    // Characters whose design advances at the program's size are not whole
    // pixels in either set's faces.
    const QFontMetricsF metrics(QApplication::font());
    bool whole = true;
    for (const QChar c : QStringLiteral("aeimoswADW0123"))
        whole = whole && metrics.horizontalAdvance(c) == std::round(metrics.horizontalAdvance(c));
    QCOMPARE(whole, set.wholePixelAdvances);
}

QTEST_MAIN(TstTestFonts)
#include "tst_testfonts.moc"
