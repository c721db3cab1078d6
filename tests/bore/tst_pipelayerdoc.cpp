// What the bore and backream documents share: the layer record's frame. A
// refused record, whichever its kind, leaves the layer as it was; the pipes a
// record brings are made without reading the clock and put their ground
// questions to the document.

#include "boredoc.h"
#include "pipefixtures.h"
#include "reamdoc.h"
#include "reampipe.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace VakTest;

namespace {

enum Kind { Bore, Ream };

// A layer of the kind holding two located pipes (a pass lists its pipes away
// descending), titled "Source": its record's settings and pipe count take
// 12 + 8 + 16 (tag, version, title), 7 settings, 13 columns and the count.
constexpr int SourceHead = 36 + 28 + 52 + 4;
constexpr int PipeBytes = 106;
// Where the diameter, pipe length and bend radius stand in that record.
constexpr int DiameterAt = 40;
constexpr int LengthAt = 44;
constexpr int BendAt = 48;

template <class Doc, class Pipe>
QByteArray sourceRecord(double firstAway, double secondAway)
{
    QuietDoc<Doc> source;
    source.setTitle(QStringLiteral("Source"));
    source.recorded().push_back(manualPipe<Pipe>(firstAway, 0, 99));
    source.recorded().push_back(manualPipe<Pipe>(secondAway, 0, 99));
    return saved(source);
}

// Loads the bytes into a layer titled "Kept" with one pipe of its own and
// checks that the refusal left it unchanged and quiet.
template <class Doc, class Pipe>
void expectRefused(const QByteArray &bytes)
{
    QuietDoc<Doc> target;
    target.setTitle(QStringLiteral("Kept"));
    target.recorded().push_back(manualPipe<Pipe>(5, 0, 90));
    const QByteArray before = saved(target);
    QSignalSpy titles(&target, &Doc::titleChanged);
    QDataStream in(bytes);
    VakStream::prepare(in);
    QVERIFY(!target.load(in));
    QCOMPARE(toHex(saved(target)), toHex(before));
    QCOMPARE(titles.count(), 0);
}

template <class Doc>
bool takes(const QByteArray &bytes)
{
    QuietDoc<Doc> doc;
    QDataStream in(bytes);
    VakStream::prepare(in);
    return doc.load(in) && in.atEnd();
}

// A quiet document that notes how each of its pipes was asked to be made.
template <class Doc>
class StampNotingDoc : public QuietDoc<Doc> {
public:
    mutable QList<TLessData::Stamp> stamps;

protected:
    std::unique_ptr<TLessData> makePipe(TLessData::Stamp stamp) const override
    {
        stamps << stamp;
        return Doc::makePipe(stamp);
    }
};

template <class Doc, class Pipe>
void checkReadPipes()
{
    QuietDoc<Doc> source;
    source.recorded().push_back(manualPipe<Pipe>(1, 0, 99));
    source.recorded().push_back(manualPipe<Pipe>(2, 0, 99));
    source.dropped().push_back(manualPipe<Pipe>(3, 0, 99));
    const QByteArray bytes = saved(source);

    StampNotingDoc<Doc> doc;
    doc.ground = 40.0;
    QDataStream in(bytes);
    VakStream::prepare(in);
    QVERIFY(doc.load(in));
    // Every field of a read pipe comes from the record: none reads the clock.
    QCOMPARE(doc.stamps, QList<TLessData::Stamp>(3, TLessData::Stamp::Unset));
    QCOMPARE(toHex(saved(doc)), toHex(bytes));

    // The recorded pipes ask the document for the ground; the deleted one
    // asks nobody.
    for (auto &p : doc.recorded()) {
        p->setDepthMm(1500);
        QCOMPARE(elevationOf(p.get()), 38.5);
    }
    doc.dropped().front()->setDepthMm(1500);
    QCOMPARE(elevationOf(doc.dropped().front().get()), -1.5);
    QCOMPARE(doc.stamps.size(), 3);
}

} // namespace

class TstPipeLayerDoc : public QObject {
    Q_OBJECT
private slots:
    void recordRefused_data();
    void recordRefused();
    void readPipes();
    void storedLengthsTaken_data();
    void storedLengthsTaken();
    void loadAddsToPipesThere_data();
    void loadAddsToPipesThere();
};

void TstPipeLayerDoc::recordRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("patchAt");
    QTest::addColumn<QByteArray>("patch");
    const QByteArray boreTag = hex("00 00 00 08 00 42 00 4f 00 52 00 45");
    const QByteArray reamTag = hex("00 00 00 08 00 52 00 45 00 41 00 4d");
    const QByteArray newer = hex("40 08 00 00 00 00 00 01");
    const struct {
        Kind kind;
        const char *name;
        QByteArray ownTag;
    } kinds[] = {{Bore, "bore", boreTag}, {Ream, "backream", reamTag}};
    for (const auto &k : kinds) {
        auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s: %s", k.name, what); };
        row("newer version") << int(k.kind) << -1 << 0 << k.ownTag + newer;
        row("cut in the settings") << int(k.kind) << 40 << 0 << QByteArray();
        row("cut in a pipe") << int(k.kind) << SourceHead + 50 << 0 << QByteArray();
        row("cut before the deleted count") << int(k.kind) << SourceHead + 2 * PipeBytes << 0 << QByteArray();
        row("negative pipe count") << int(k.kind) << -2 << 0 << QByteArray();
        // Lengths beyond 5 km either way (a pipe given such a length
        // would not read back).
        row("diameter past the limit") << int(k.kind) << -1 << DiameterAt << hex("00 4c 4b 41");
        row("pipe length past the limit") << int(k.kind) << -1 << LengthAt << hex("00 4c 4b 41");
        row("pipe length below the negative limit") << int(k.kind) << -1 << LengthAt << hex("ff b3 b4 bf");
        row("bend radius below the negative limit") << int(k.kind) << -1 << BendAt << hex("ff b3 b4 bf");
        row("most negative bend radius") << int(k.kind) << -1 << BendAt << hex("80 00 00 00");
    }
    QTest::newRow("bore: plan record") << int(Bore) << -1 << 0 << hex("00 00 00 08 00 50 00 4c 00 41 00 4e");
    QTest::newRow("bore: backream record") << int(Bore) << -1 << 0 << reamTag;
    QTest::newRow("backream: bore record") << int(Ream) << -1 << 0 << boreTag;
}

void TstPipeLayerDoc::recordRefused()
{
    QFETCH(int, kind);
    QFETCH(int, cut);
    QFETCH(int, patchAt);
    QFETCH(QByteArray, patch);
    QByteArray bytes = kind == Bore ? sourceRecord<BoreDoc, TLessData>(1, 2) : sourceRecord<ReamDoc, ReamPipe>(2, 1);
    // The untouched record is taken: each refusal is the damage's doing.
    QVERIFY(kind == Bore ? takes<BoreDoc>(bytes) : takes<ReamDoc>(bytes));
    if (cut >= 0)
        bytes.truncate(cut);
    if (cut == -2)
        bytes.replace(SourceHead - 4, 4, hex("ff ff ff fe"));
    if (!patch.isEmpty())
        bytes.replace(patchAt, patch.size(), patch);
    if (kind == Bore)
        expectRefused<BoreDoc, TLessData>(bytes);
    else
        expectRefused<ReamDoc, ReamPipe>(bytes);
}

void TstPipeLayerDoc::readPipes()
{
    checkReadPipes<BoreDoc, TLessData>();
    checkReadPipes<ReamDoc, ReamPipe>();
}

void TstPipeLayerDoc::storedLengthsTaken_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint32>("mm");
    const struct {
        Kind kind;
        const char *name;
    } kinds[] = {{Bore, "bore"}, {Ream, "backream"}};
    for (const auto &k : kinds) {
        // What the properties dialog gives, and what older wizards and other
        // programs wrote: zero and negative lengths.
        QTest::addRow("%s: 1 mm", k.name) << int(k.kind) << 1;
        QTest::addRow("%s: 5 km", k.name) << int(k.kind) << 5000000;
        QTest::addRow("%s: zero", k.name) << int(k.kind) << 0;
        QTest::addRow("%s: -1 mm", k.name) << int(k.kind) << -1;
        QTest::addRow("%s: -3.048 m", k.name) << int(k.kind) << -3048;
        QTest::addRow("%s: -5 km", k.name) << int(k.kind) << -5000000;
    }
}

// Every length within 5 km either way is read as stored, written back
// byte for byte, and the drill string built from it stays finite.
template <class Doc, class Pipe>
void expectLengths(qint32 mm)
{
    QByteArray bytes = sourceRecord<Doc, Pipe>(2, 1);
    for (int at : {DiameterAt, LengthAt, BendAt})
        bytes.replace(at, 4, streamBytes([&](QDataStream &s) { s << mm; }));
    QuietDoc<Doc> doc;
    QDataStream in(bytes);
    VakStream::prepare(in);
    QVERIFY(doc.load(in));
    QVERIFY(in.atEnd());
    QCOMPARE(doc.getDiameter(), int(mm));
    QCOMPARE(doc.getPipeLength(), int(mm));
    QCOMPARE(doc.getBendRadius(), int(mm));
    QCOMPARE(int(doc.recordedPipes().size()), 2);
    QCOMPARE(toHex(saved(doc)), toHex(bytes));
    doc.updateDrillString();
    QVERIFY(!doc.displayList().empty());
    for (const TLessData *p : doc.displayList()) {
        QVERIFY(std::isfinite(awayOf(p)));
        QVERIFY(std::isfinite(elevationOf(p)));
        QVERIFY(p->isInRange());
    }
    // What the drill string made of it reads back too.
    const QByteArray worked = saved(doc);
    QVERIFY(takes<Doc>(worked));
}

void TstPipeLayerDoc::storedLengthsTaken()
{
    QFETCH(int, kind);
    QFETCH(qint32, mm);
    if (kind == Bore)
        expectLengths<BoreDoc, TLessData>(mm);
    else
        expectLengths<ReamDoc, ReamPipe>(mm);
}

void TstPipeLayerDoc::loadAddsToPipesThere_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bore") << int(Bore);
    QTest::newRow("backream") << int(Ream);
}

// The record's recorded and deleted pipes are added after those already in
// the layer; nothing there is dropped.
template <class Doc, class Pipe>
void expectAdded()
{
    QuietDoc<Doc> source;
    source.recorded().push_back(manualPipe<Pipe>(1, 0, 99));
    source.recorded().push_back(manualPipe<Pipe>(2, 0, 98));
    source.dropped().push_back(manualPipe<Pipe>(3, 0, 97));
    const QByteArray bytes = saved(source);
    QuietDoc<Doc> target;
    target.recorded().push_back(manualPipe<Pipe>(7, 0, 90));
    target.dropped().push_back(manualPipe<Pipe>(8, 0, 91));
    TLessData *ownRecorded = target.recordedPipes().front().get();
    TLessData *ownDeleted = target.deletedPipes().front().get();
    QDataStream in(bytes);
    VakStream::prepare(in);
    QVERIFY(target.load(in));
    QList<double> recorded, deleted;
    for (const auto &p : target.recordedPipes())
        recorded << awayOf(p.get());
    for (const auto &p : target.deletedPipes())
        deleted << awayOf(p.get());
    QCOMPARE(recorded, QList<double>({7, 1, 2}));
    QCOMPARE(deleted, QList<double>({8, 3}));
    QCOMPARE(target.recordedPipes().front().get(), ownRecorded);
    QCOMPARE(target.deletedPipes().front().get(), ownDeleted);
}

void TstPipeLayerDoc::loadAddsToPipesThere()
{
    QFETCH(int, kind);
    if (kind == Bore)
        expectAdded<BoreDoc, TLessData>();
    else
        expectAdded<ReamDoc, ReamPipe>();
}

QTEST_MAIN(TstPipeLayerDoc)
#include "tst_pipelayerdoc.moc"
