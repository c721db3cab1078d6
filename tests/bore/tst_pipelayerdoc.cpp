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

using namespace VakTest;

namespace {

enum Kind { Bore, Ream };

// A layer of the kind holding two located pipes (a pass lists its pipes away
// descending), titled "Source": its record's settings and pipe count take
// 12 + 8 + 16 (tag, version, title), 7 settings, 13 columns and the count.
constexpr int SourceHead = 36 + 28 + 52 + 4;
constexpr int PipeBytes = 106;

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
};

void TstPipeLayerDoc::recordRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QByteArray>("replaceHead");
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
        row("newer version") << int(k.kind) << -1 << k.ownTag + newer;
        row("cut in the settings") << int(k.kind) << 40 << QByteArray();
        row("cut in a pipe") << int(k.kind) << SourceHead + 50 << QByteArray();
        row("cut before the deleted count") << int(k.kind) << SourceHead + 2 * PipeBytes << QByteArray();
        row("negative pipe count") << int(k.kind) << -2 << QByteArray();
    }
    QTest::newRow("bore: plan record") << int(Bore) << -1 << hex("00 00 00 08 00 50 00 4c 00 41 00 4e");
    QTest::newRow("bore: backream record") << int(Bore) << -1 << reamTag;
    QTest::newRow("backream: bore record") << int(Ream) << -1 << boreTag;
}

void TstPipeLayerDoc::recordRefused()
{
    QFETCH(int, kind);
    QFETCH(int, cut);
    QFETCH(QByteArray, replaceHead);
    QByteArray bytes = kind == Bore ? sourceRecord<BoreDoc, TLessData>(1, 2) : sourceRecord<ReamDoc, ReamPipe>(2, 1);
    // The untouched record is taken: each refusal is the damage's doing.
    QVERIFY(kind == Bore ? takes<BoreDoc>(bytes) : takes<ReamDoc>(bytes));
    if (cut >= 0)
        bytes.truncate(cut);
    if (cut == -2)
        bytes.replace(SourceHead - 4, 4, hex("ff ff ff fe"));
    if (!replaceHead.isEmpty())
        bytes.replace(0, replaceHead.size(), replaceHead);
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

QTEST_MAIN(TstPipeLayerDoc)
#include "tst_pipelayerdoc.moc"
