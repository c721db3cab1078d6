// The layout of a printed sheet: the map's frame on the page, the part of the
// map each sheet shows, the row of sheet numbers, and the zoom a print job
// carries as text.
#include "sheetlayout.h"

#include <QtTest>

namespace {

// A4 and Letter at 300 dots per inch.
const QSize A4(2480, 3508);
const QSize Letter(2551, 3295);

SheetLayout::Sheet sheetOf(QSize page, double zoom, int index, int count)
{
    SheetLayout::Sheet s;
    s.page = page;
    s.zoom = zoom;
    s.index = index;
    s.count = count;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TstSheetLayout : public QObject {
    Q_OBJECT
private slots:
    void mapFrame_data();
    void mapFrame();
    void sheetNumbers_data();
    void sheetNumbers();
    void eachSheetShowsTheNextPart();
    void zoomOfText_data();
    void zoomOfText();
    void titleBlockEscapesTheTitle();
};

void TstSheetLayout::mapFrame_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRect>("frame");
    // The width limits (90 % of it), the frame centred up and down.
    QTest::newRow("A4 portrait") << A4 << QSize(640, 480) << QRect(124, 917, 2232, 1674);
    // The height limits (75 % of it), the frame centred across.
    QTest::newRow("A4 landscape") << A4.transposed() << QSize(640, 480) << QRect(514, 310, 2480, 1860);
    QTest::newRow("Letter portrait, tall canvas") << Letter << QSize(300, 600) << QRect(658, 412, 1235, 2471);
    QTest::newRow("Letter landscape") << Letter.transposed() << QSize(1000, 700) << QRect(281, 319, 2733, 1913);
    // An empty canvas counts as one pixel each way.
    QTest::newRow("empty canvas") << A4 << QSize(0, 0) << QRect(124, 638, 2232, 2232);
}

void TstSheetLayout::mapFrame()
{
    QFETCH(QSize, page);
    QFETCH(QSize, canvas);
    QFETCH(QRect, frame);
    const SheetLayout layout(sheetOf(page, 1.0, 1, 1), canvas);
    QCOMPARE(layout.page(), QRect(QPoint(0, 0), page));
    QCOMPARE(layout.mapRect(), frame);
    QCOMPARE(layout.shadowRect(), frame.translated(100, 100));
}

void TstSheetLayout::sheetNumbers_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("current");
    QTest::addColumn<QRect>("firstBox");
    // On A4 upright the frame is 2232 wide and a box takes 228.02: nine boxes.
    QTest::newRow("no zoom, no row") << A4 << 1.0 << 1 << 1 << QList<int>{} << 0 << QRect();
    QTest::newRow("three sheets, the second")
        << A4 << 2.5 << 2 << 3 << QList<int>{1, 2, 3} << 2 << QRect(124, 2792, 175, 175);
    QTest::newRow("twenty sheets, the twelfth: the second run of nine")
        << A4 << 20.0 << 12 << 20 << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18} << 12
        << QRect(124, 2792, 175, 175);
    QTest::newRow("twenty sheets, the last run") << A4 << 20.0 << 20 << 20 << QList<int>{19, 20} << 20
                                                 << QRect(124, 2792, 175, 175);
    // Across, the frame is 2480 wide and a box takes 161.2: fifteen boxes.
    QTest::newRow("landscape, sixteen sheets, the first")
        << A4.transposed() << 16.0 << 1 << 16
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 1 << QRect(514, 2371, 124, 124);
}

void TstSheetLayout::sheetNumbers()
{
    QFETCH(QSize, page);
    QFETCH(double, zoom);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QList<int>, numbers);
    QFETCH(int, current);
    QFETCH(QRect, firstBox);
    const SheetLayout layout(sheetOf(page, zoom, index, count), QSize(640, 480));
    const QList<SheetLayout::NumberBox> boxes = layout.numberBoxes();
    QList<int> shown;
    int marked = 0;
    for (const SheetLayout::NumberBox &box : boxes) {
        shown << box.number;
        if (box.current)
            marked = box.number;
        // A row under the frame, boxes side by side in the same pitch.
        QCOMPARE(box.rect.top(), firstBox.top());
        QCOMPARE(box.rect.size(), firstBox.size());
        QVERIFY(box.rect.top() > layout.mapRect().bottom());
        QVERIFY(box.rect.right() <= layout.mapRect().right());
    }
    QCOMPARE(shown, numbers);
    QCOMPARE(marked, current);
    if (!boxes.isEmpty())
        QCOMPARE(boxes.first().rect, firstBox);
    if (boxes.size() > 2)
        QCOMPARE(boxes.at(2).rect.left() - boxes.first().rect.left(), int(2 * page.height() * 0.065));
}

// Each sheet shows the view's width, narrowed by the zoom, further right.
void TstSheetLayout::eachSheetShowsTheNextPart()
{
    SheetLayout::Sheet sheet = sheetOf(A4, 2.5, 1, 3);
    sheet.originX = -1000;
    sheet.left = -1000;
    sheet.right = 31000;
    QList<int> origins;
    for (int i = 1; i <= 3; ++i) {
        sheet.index = i;
        origins << SheetLayout(sheet, QSize(640, 480)).sheetOriginX();
    }
    QCOMPARE(origins, (QList<int>{-1000, 11800, 24600}));
}

void TstSheetLayout::zoomOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholePercent");
    QTest::addColumn<double>("zoom");
    QTest::newRow("whole") << "250" << true << 2.5;
    QTest::newRow("blanks round it") << " 250 " << true << 2.5;
    QTest::newRow("a decimal where a whole number is read") << "250.5" << true << 1.0;
    QTest::newRow("a decimal read") << "250.5" << false << 2.505;
    QTest::newRow("just over 100") << "101" << true << 1.01;
    QTest::newRow("100") << "100" << true << 1.0;
    QTest::newRow("less than 100") << "99" << false << 1.0;
    QTest::newRow("negative") << "-400" << true << 1.0;
    QTest::newRow("empty") << "" << true << 1.0;
    QTest::newRow("not a number") << "abc" << false << 1.0;
    QTest::newRow("endless") << "inf" << false << 1.0;
    QTest::newRow("NaN") << "nan" << false << 1.0;
    QTest::newRow("the largest") << "32750" << true << 327.5;
    QTest::newRow("beyond the largest") << "99999" << true << 327.5;
    QTest::newRow("far beyond, decimal") << "1e300" << false << 327.5;
}

void TstSheetLayout::zoomOfText()
{
    QFETCH(QString, text);
    QFETCH(bool, wholePercent);
    QFETCH(double, zoom);
    QCOMPARE(SheetLayout::zoomOf(text, wholePercent), zoom);
}

void TstSheetLayout::titleBlockEscapesTheTitle()
{
    const QString block = SheetLayout::titleBlock(QStringLiteral("Top View (250%)"), QStringLiteral("4/2/2001"),
                                                  QStringLiteral("Main <St> & 5th"));
    QVERIFY2(block.contains(QStringLiteral("<h1>Main &lt;St&gt; &amp; 5th</h1>")), qPrintable(block));
    QVERIFY(block.contains(QStringLiteral(">Top View (250%)<")));
    QVERIFY(block.contains(QStringLiteral(">4/2/2001<")));
}

QTEST_MAIN(TstSheetLayout)
#include "tst_sheetlayout.moc"
