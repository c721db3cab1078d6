/*
 * Tests the default behaviour of VakDoc through small subclasses. PlainDoc fills in reverseLayer
 * and turns the two notify hooks into Qt signals. DrawingDoc adds base and profile drawing, and
 * DocEntry is also a tree row. Through these the slots check the defaults seen through
 * VakInterface, and that load and save move no bytes. They also check that printing renders the
 * same pixels as drawing, the fixed cursors, and the title and hidden notifications. The last
 * checks cover casting a tree row to the interface and the tag strings.
 */
#include "vakdoc.h"
#include "vakstream.h"
#include "vaktags.h"
#include "vaktest.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

// A document that overrides nothing but what every document must have.
class PlainDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    // No slot here calls this override.
    bool reverseLayer(double) override { return true; }

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();

protected:
    // These hooks turn VakDoc's change notifications into signals that QSignalSpy can count.
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
};

// A document that draws, but leaves printing to the defaults.
class DrawingDoc : public PlainDoc {
    Q_OBJECT
public:
    void drawBase(QPainter *p, MapWidget *) override
    {
        // Draws inside the 32 by 18 test image, so the result differs from a blank one.
        p->fillRect(2, 3, 10, 5, Qt::red);
        p->drawLine(0, 0, 31, 17);
    }
    void drawProfile(QPainter *p, MapWidget *) override
    {
        p->setPen(Qt::blue);
        p->drawEllipse(4, 4, 20, 9);
    }
};

// A list entry that is also a document (the layer items are built this way).
class DocEntry : public PlainDoc, public QTreeWidgetItem {
    Q_OBJECT
public:
    using QTreeWidgetItem::QTreeWidgetItem;
};

class TstVakDoc : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void loadReadsNothingSaveWritesNothing();
    void printingDrawsWhatDrawingDraws_data();
    void printingDrawsWhatDrawingDraws();
    void cursors();
    void titleAndHiddenAnnounceChanges();
    void listEntryCastsToInterface();
    void tags();
};

void TstVakDoc::defaults()
{
    PlainDoc doc;
    VakInterface &d = doc;

    // Filled with -1 so the test can tell that the getter wrote every slot; the default extent is
    // three zeros, then three hundreds.
    double v[6] = {-1, -1, -1, -1, -1, -1};
    d.getExtent(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(QList<double>(v, v + 6), (QList<double>{0, 0, 0, 100, 100, 100}));

    // getStrictExtent and getLowestPoint return false by default.
    QVERIFY(!d.getStrictExtent(v[0], v[1], v[2], v[3], v[4], v[5]));
    double a = 7, l = 7, e = 7;
    QVERIFY(!d.getLowestPoint(a, l, e));
    // The default report is a single space.
    QCOMPARE(d.createReport(QStringLiteral("job")), QStringLiteral(" "));
    // currentPosition writes zeros over the 7s.
    d.currentPosition(a, l, e);
    QCOMPARE(a, 0.0);
    QCOMPARE(l, 0.0);
    QCOMPARE(e, 0.0);

    // Pitches start at 9 to show that the getters write 0. setExitPitch has no effect by default,
    // so the exit pitch stays 0.
    double pitch = 9;
    d.getEntryPitch(pitch);
    QCOMPARE(pitch, 0.0);
    pitch = 9;
    d.getExitPitch(pitch);
    QCOMPARE(pitch, 0.0);
    d.setExitPitch(3.0);
    d.getExitPitch(pitch);
    QCOMPARE(pitch, 0.0);

    // editProperties reports success by default, while each editing, selection, import and pitch
    // action listed after it reports false.
    QVERIFY(d.editProperties());
    QVERIFY(!d.addItem());
    QVERIFY(!d.addItemAt(1, 2, 3));
    QVERIFY(!d.deleteItem());
    QVERIFY(!d.selectBase(1, 2));
    QVERIFY(!d.selectProfile(1, 2));
    QVERIFY(!d.selectNext());
    QVERIFY(!d.selectPrev());
    QVERIFY(!d.editBase(1, 2));
    QVERIFY(!d.editProfile(1, 2));
    QVERIFY(!d.editItem());
    QVERIFY(!d.moveBase(1, 2));
    QVERIFY(!d.moveProfile(1, 2));
    QVERIFY(!d.canImport());
    QVERIFY(!d.canExport());
    QVERIFY(!d.calcEntryPitch());
    QVERIFY(!d.estimateExitPitch());
    QVERIFY(!d.isReversible());

    QCOMPARE(doc.getTitle(), QString());
    QVERIFY(!doc.isHidden());
}

void TstVakDoc::loadReadsNothingSaveWritesNothing()
{
    PlainDoc doc;
    QByteArray bytes = VakTest::hex("00 00 00 08 00 54 00 4f 00 50 00 4f");
    QDataStream in(bytes);
    VakStream::prepare(in);
    // The default load must return true without reading: the position stays at 0 and the status
    // stays Ok.
    QVERIFY(doc.load(in));
    QCOMPARE(in.device()->pos(), 0);
    QCOMPARE(in.status(), QDataStream::Ok);

    // The default save writes no bytes, and saveDXF adds no text.
    QCOMPARE(VakTest::streamBytes([&doc](QDataStream &s) { doc.save(s); }), QByteArray());

    QString dxf;
    QTextStream ts(&dxf);
    doc.saveDXF(ts, 5);
    ts.flush();
    QVERIFY(dxf.isEmpty());
}

void TstVakDoc::printingDrawsWhatDrawingDraws_data()
{
    QTest::addColumn<bool>("base");
    QTest::newRow("top view") << true;
    QTest::newRow("side view") << false;
}

void TstVakDoc::printingDrawsWhatDrawingDraws()
{
    QFETCH(bool, base);
    DrawingDoc doc;
    // Renders into a fresh white image through either draw or print, so the two results can be
    // compared pixel for pixel.
    auto render = [&doc, base](bool print) {
        QImage img(32, 18, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        if (base)
            print ? doc.printBase(&p, nullptr) : doc.drawBase(&p, nullptr);
        else
            print ? doc.printProfile(&p, nullptr) : doc.drawProfile(&p, nullptr);
        p.end();
        return img;
    };
    QImage drawn = render(false);
    QImage printed = render(true);
    QImage blank(32, 18, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    // Drawing must change the image first, or the comparison with printing would pass trivially.
    QVERIFY(drawn != blank);
    QCOMPARE(printed, drawn);

    // A document that draws nothing prints nothing.
    PlainDoc plain;
    QImage img = blank.copy();
    QPainter p(&img);
    base ? plain.printBase(&p, nullptr) : plain.printProfile(&p, nullptr);
    p.end();
    QCOMPARE(img, blank);
}

void TstVakDoc::cursors()
{
    PlainDoc doc;
    QCOMPARE(doc.getDrawCursor().shape(), Qt::CrossCursor);
    QCOMPARE(doc.getEraseCursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(doc.getSelectCursor().shape(), Qt::ArrowCursor);
    QCOMPARE(doc.getMoveCursor().shape(), Qt::SizeAllCursor);
    // The same cursor object every time: callers may hold on to it.
    QCOMPARE(&doc.getDrawCursor(), &doc.getDrawCursor());
}

void TstVakDoc::titleAndHiddenAnnounceChanges()
{
    PlainDoc doc;
    QSignalSpy title(&doc, &PlainDoc::titleChanged);
    QSignalSpy visibility(&doc, &PlainDoc::visibilityChanged);

    // The value is stored before the signal goes out.
    QString seenTitle;
    bool seenHidden = false;
    connect(&doc, &PlainDoc::titleChanged, [&] { seenTitle = doc.getTitle(); });
    connect(&doc, &PlainDoc::visibilityChanged, [&] { seenHidden = doc.isHidden(); });

    doc.setTitle(QStringLiteral("North ditch"));
    QCOMPARE(title.count(), 1);
    QCOMPARE(seenTitle, QStringLiteral("North ditch"));
    QCOMPARE(doc.getTitle(), QStringLiteral("North ditch"));

    doc.setHidden(true);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(seenHidden);
    QVERIFY(doc.isHidden());
    // Changing visibility does not emit titleChanged, so the title count stays at 1.
    QCOMPARE(title.count(), 1);
}

void TstVakDoc::listEntryCastsToInterface()
{
    QTreeWidget list;
    auto *plainRow = new QTreeWidgetItem(&list);
    auto *layerRow = new DocEntry(&list);
    QTreeWidgetItem *rows[] = {plainRow, layerRow};

    // A plain row has no VakInterface base, so the dynamic_cast gives null. The layer row casts to
    // the same address a static_cast gives.
    QCOMPARE(dynamic_cast<VakInterface *>(rows[0]), nullptr);
    VakInterface *layer = dynamic_cast<VakInterface *>(rows[1]);
    QVERIFY(layer);
    QCOMPARE(layer, static_cast<VakInterface *>(layerRow));

    // The document's hidden flag and the row's own are two different things.
    layerRow->VakDoc::setHidden(true);
    QVERIFY(layerRow->VakDoc::isHidden());
    QVERIFY(!layerRow->QTreeWidgetItem::isHidden());

    // Deleting the row through the interface deletes the whole entry.
    delete layer;
    // Only the plain row remains, so the delete through the interface pointer removed the DocEntry
    // row from the tree.
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakDoc::tags()
{
    const QStringList tags{VakTags::Job, VakTags::Topo, VakTags::Plan, VakTags::Bore, VakTags::Ream,
                           VakTags::Obst, VakTags::Text, VakTags::Image, VakTags::Line};
    // Pins the exact spelling and case of each tag string.
    QCOMPARE(tags, (QStringList{"Vak", "TOPO", "PLAN", "BORE", "REAM", "Obst", "TEXT", "IMAGE", "LINE"}));
}

QTEST_MAIN(TstVakDoc)
#include "tst_vakdoc.moc"
