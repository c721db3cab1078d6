// Display job files written by the download wizard import back into a bore
// with the very pipes the display recorded.
#include "boredoc.h"
#include "dataorv.h"
#include "downloadorv.h"
#include "tlessdata.h"
#include "vaktest.h"
#include "vakwidgetfour.h"

#include <QtTest>

#include <cstring>

using namespace VakTest;

namespace {

class QuietBore : public BoreDoc {
public:
    QStringList messages;
    QuietBore()
    {
        connect(this, &BoreDoc::getElevation, this, [](double, double &e) { e = 50.0; });
    }

protected:
    void inform(const QString &text) override { messages << text; }
    void alert(const QString &text) override { messages << text; }
};

// The display's record of pipe `rod` of job `job`.
DataOrv displayRecord(int job, int rod)
{
    TLessData t;
    t.setRod(rod);
    t.setDepthMm(800 + 37 * rod + 5 * job);
    t.setPitchGrade(-12000 + 450 * rod);
    t.setYawGrade(job % 2 ? 300 * rod : -200 * rod);
    t.setRoll(1 + (rod + job) % 11);
    t.setDate(QDate(2009, job, 10 + rod % 15));
    t.setTime(QTime(8 + rod % 10, (7 * rod) % 60));
    t.setLengthMm(3048);
    DataOrv r;
    t.encodeOrv(&r);
    return r;
}

QByteArray saved(BoreDoc &doc)
{
    return streamBytes([&](QDataStream &s) { doc.save(s); });
}

} // namespace

class TstDownloadImport : public QObject {
    Q_OBJECT
private slots:
    void jobsImportWithTheSamePipes_data();
    void jobsImportWithTheSamePipes();
};

void TstDownloadImport::jobsImportWithTheSamePipes_data()
{
    QTest::addColumn<QList<int>>("pipesPerJob");
    QTest::newRow("one job") << QList<int>{12};
    QTest::newRow("three jobs, one empty, one full") << QList<int>{5, 0, 256};
}

void TstDownloadImport::jobsImportWithTheSamePipes()
{
    QFETCH(QList<int>, pipesPerJob);
    WorkDir dir;
    VakWidgetFour::setAnswerer([](QWidget *, QMessageBox::Icon, const QString &, const QString &text,
                                  QMessageBox::StandardButtons) {
        qWarning("unexpected message: %s", qPrintable(text));
        return QMessageBox::No;
    });
    const int jobs = int(pipesPerJob.size());
    QByteArray bytes(jobs * DownloadOrv::JobSize, '\0');
    std::vector<std::vector<DataOrv>> sent(static_cast<std::size_t>(jobs));
    for (int k = 1; k <= jobs; ++k) {
        for (int i = 0; i < pipesPerJob.at(k - 1); ++i) {
            DataOrv r = displayRecord(k, i % 255 + 1);
            sent[std::size_t(k - 1)].push_back(r);
            std::memcpy(bytes.data() + (k - 1) * DownloadOrv::JobSize + i * 32, r.data(), 32);
        }
    }
    VakWidgetFour page;
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), jobs);
    page.takeDownload(&download);
    QVERIFY(page.saveAll());
    VakWidgetFour::setAnswerer({});

    for (int k = 1; k <= jobs; ++k) {
        // The bore the display's records make when added one by one ...
        QuietBore expected;
        for (DataOrv &r : sent[std::size_t(k - 1)])
            expected.addPipe(&r);
        // ... and the bore that imports the job's file.
        QuietBore imported;
        QVERIFY2(imported.importDisplayFile(page.getFileName(k)), qPrintable(imported.messages.join('\n')));
        QCOMPARE(imported.messages, QStringList());
        QCOMPARE(int(imported.recordedPipes().size()), pipesPerJob.at(k - 1));
        QCOMPARE(toHex(saved(imported)), toHex(saved(expected)));
    }
}

QTEST_MAIN(TstDownloadImport)
#include "tst_downloadimport.moc"
