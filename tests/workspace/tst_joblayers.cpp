// The job file's header and layer list, read and written by JobLayers on a
// list of its own: byte for byte as the file holds them, and a file that
// cannot be read whole changes nothing of the job it was read into.
#include "joblayers.h"

#include "planlayeritem.h"
#include "topolayeritem.h"
#include "vaklayerfactory.h"
#include "vakstream.h"
#include "vaktags.h"
#include "vaktest.h"
#include "vaktoolbox.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A job file: a header of version 2050 (scale 80, centre 12.5 / -2 / 3.25,
// grid 5000 mm, "Bore 7") and a list of one survey layer "Ground" (bearing
// 45, one point at 10 / 1 / 98).
const char *const HeaderHex =
    "00 00 00 06 00 56 00 61 00 6b"                          // "Vak"
    "00 00 08 02"                                            // version 2050
    "00 00 00 50"                                            // scale 80
    "40 29 00 00 00 00 00 00  c0 00 00 00 00 00 00 00"       // away 12.5, lateral -2
    "40 0a 00 00 00 00 00 00"                                // elevation 3.25
    "00 00 13 88"                                            // grid 5000 mm
    "00 00 00 0c 00 42 00 6f 00 72 00 65 00 20 00 37";       // "Bore 7"
const char *const ListHex =
    "00 00 00 01  ff ff ff fe"                               // one layer, topography
    "00 00 00 08 00 54 00 4f 00 50 00 4f"                    // "TOPO"
    "40 08 28 f5 c2 8f 5c 29"                                // record version 3.02
    "00 00 00 0c 00 47 00 72 00 6f 00 75 00 6e 00 64"        // "Ground"
    "00 00 00 00  00 00 00 2d  00 00 00 01"                  // shown, bearing 45, one point
    "40 24 00 00 00 00 00 00  3f f0 00 00 00 00 00 00  40 58 80 00 00 00 00 00";   // 10, 1, 98

QByteArray jobHex()
{
    return VakTest::hex(HeaderHex) + VakTest::hex(ListHex);
}

// A job as the workspace holds it: the header fields and the layer list.
struct Job {
    VakToolbox owner;   // the layers are tied to it
    QTreeWidget list;
    VakLayerFactory factory;
    JobLayers layers{&list, factory, &owner};
    JobLayers::Header header;

    // Reads a whole file as the main window does, the header kept only with
    // the layer list; null when it was read, else why not.
    const char *read(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream s(&buffer);
        VakStream::prepare(s);
        const JobLayers::Header kept = header;
        if (const char *reason = JobLayers::readHeader(s, header))
            return reason;   // the header as it was
        if (!layers.load(s)) {
            header = kept;
            return JobLayers::listRefused();
        }
        return nullptr;
    }
    QByteArray bytes() const
    {
        return VakTest::streamBytes([this](QDataStream &s) {
            JobLayers::writeHeader(s, header);
            layers.save(s);
        });
    }
};

} // namespace

class TstJobLayers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void jobRoundTripsByteForByte();
    void refusedFileLeavesJobAsItWas_data();
    void refusedFileLeavesJobAsItWas();
    void rowThatIsNoLayerIsNotReadBack();

private:
    std::unique_ptr<VakTest::WorkDir> work;
};

void TstJobLayers::initTestCase()
{
    work = std::make_unique<VakTest::WorkDir>();
    QVERIFY(work->isValid());
    VakToolbox registers;   // enters the program's layer kinds
}

void TstJobLayers::jobRoundTripsByteForByte()
{
    Job job;
    QCOMPARE(QString::fromLatin1(job.read(jobHex())), QString());
    QCOMPARE(job.header.scale, 80);
    QCOMPARE(job.header.away, 12.5);
    QCOMPARE(job.header.lateral, -2.0);
    QCOMPARE(job.header.elevation, 3.25);
    QCOMPARE(job.header.grid, 5000);
    QCOMPARE(job.header.name, QStringLiteral("Bore 7"));
    QCOMPARE(job.list.topLevelItemCount(), 1);
    TopoLayerItem *topo = job.layers.topoLayer();
    QVERIFY(topo);
    QCOMPARE(job.list.topLevelItem(0), static_cast<QTreeWidgetItem *>(topo));
    QVERIFY(!job.layers.planLayer());
    QCOMPARE(topo->getTitle(), QStringLiteral("Ground"));
    QCOMPARE(topo->TopoDoc::getBearing(), 45);
    QCOMPARE(topo->count(), 1);
    QCOMPARE(topo->point(0).getElevationMm(), 98000);
    // The layer read is tied to the toolbox: a change of the ground reaches it.
    QSignalSpy grounds(&job.owner, &VakToolbox::updateTopo);
    emit topo->dataChanged();
    QCOMPARE(grounds.count(), 1);

    QCOMPARE(VakTest::toHex(job.bytes()), VakTest::toHex(jobHex()));
}

void TstJobLayers::refusedFileLeavesJobAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = jobHex();
    const QByteArray header = VakTest::hex(HeaderHex);
    const auto withVersion = [&](const char *version) {
        QByteArray b = good;
        b.replace(10, 4, VakTest::hex(version));
        return b;
    };
    QTest::newRow("foreign file") << QByteArray("PK\x03\x04 a zip archive") << "Unknown version";
    QTest::newRow("other magic") << QByteArray(good).replace(9, 1, "x") << "Unknown version";
    QTest::newRow("version 2051") << withVersion("00 00 08 03") << "Unknown version";
    QTest::newRow("version 2047") << withVersion("00 00 07 ff") << "Unknown version";
    QTest::newRow("empty file") << QByteArray() << "Unknown version";
    QTest::newRow("cut in the centre") << good.left(30) << "The job file is cut short";
    QTest::newRow("cut in the name") << header.left(header.size() - 1) << "The job file is cut short";
    QTest::newRow("centre not a number")   // the lateral
        << QByteArray(good).replace(26, 8, VakTest::hex("7f f8 00 00 00 00 00 00"))
        << "The job file holds a view centre that is not a number";
    QTest::newRow("no layer list") << header << "The layers of the job file could not be read";
    QTest::newRow("cut in the layer record") << good.left(good.size() - 3)
                                             << "The layers of the job file could not be read";
    QTest::newRow("unknown layer type")
        << header + VakTest::hex("00 00 00 02") + VakTest::hex(ListHex).mid(4) + VakTest::hex("00 00 00 2a")
        << "The layers of the job file could not be read";
    QTest::newRow("two topographies")
        << header + VakTest::hex("00 00 00 02") + VakTest::hex(ListHex).mid(4) + VakTest::hex(ListHex).mid(4)
        << "The layers of the job file could not be read";
}

void TstJobLayers::refusedFileLeavesJobAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // A job with a survey and a plan of its own.
    Job job;
    QVERIFY(!job.read(jobHex()));
    auto *plan = new PlanLayerItem(&job.list);
    QVERIFY(plan->addPoint(false, 5, 0, 90));
    job.header.name = QStringLiteral("Elm Street");
    const QByteArray before = job.bytes();
    TopoLayerItem *topo = job.layers.topoLayer();

    const char *why = job.read(bytes);
    QVERIFY(why);
    QCOMPARE(QString::fromLatin1(why), reason);
    QCOMPARE(VakTest::toHex(job.bytes()), VakTest::toHex(before));
    QCOMPARE(job.list.topLevelItemCount(), 2);
    QCOMPARE(job.layers.topoLayer(), topo);
}

void TstJobLayers::rowThatIsNoLayerIsNotReadBack()
{
    // A row that is no layer is written as type code -1 alone, which no
    // reader takes.
    Job job;
    new QTreeWidgetItem(&job.list, QStringList{QStringLiteral("note")});
    const QByteArray list = VakTest::streamBytes([&](QDataStream &s) { job.layers.save(s); });
    QCOMPARE(VakTest::toHex(list), QStringLiteral("00 00 00 01 ff ff ff ff"));
    Job other;
    QCOMPARE(QString::fromLatin1(other.read(VakTest::hex(HeaderHex) + list)),
             QString::fromLatin1(JobLayers::listRefused()));
    QCOMPARE(other.list.topLevelItemCount(), 0);
}

QTEST_MAIN(TstJobLayers)
#include "tst_joblayers.moc"
