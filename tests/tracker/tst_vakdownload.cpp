// The download wizard: its pages, the raw download, the split into jobs and
// the display job files, driven against a simulated display.
#include "downloadorv.h"
#include "interporv.h"
#include "scriptedasker.h"
#include "simdisplay.h"
#include "vakdownload.h"
#include "vaktest.h"
#include "filesizelimit.h"
#include "vakwidgetfour.h"
#include "vakwidgetone.h"
#include "vakwidgetthree.h"
#include "vakwidgettwo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

using namespace VakTest;

namespace {

int toBcd(int v)
{
    return v + 6 * (v / 10);
}

// A display record: pipe number, recorded at the given time (year, month, day,
// hour, minute), the other bytes a pattern, and valid check bytes.
QByteArray orvRecord(int pipe, int year, int month, int day, int hour, int minute, int seed = 0)
{
    QByteArray r(32, '\0');
    for (int i = 7; i < 30; ++i)
        r[i] = char((i * 11 + pipe * 3 + seed * 17) & 0xFF);
    r[0] = char(pipe);
    r[1] = 0;
    r[2] = char(toBcd(month));
    r[3] = char(toBcd(day));
    r[4] = char(toBcd(hour));
    r[5] = char(toBcd(minute));
    r[6] = char(toBcd(year % 100));
    char even = 0, odd = 0;
    for (int i = 0; i < 30; i += 2) {
        even ^= r[i];
        odd ^= r[i + 1];
    }
    r[30] = even;
    r[31] = odd;
    return r;
}

// A job block of 8192 bytes: the records, then an ending record (first byte
// 0) unless the records fill the block; the rest is left over from earlier
// jobs on the display (here 0x5A bytes).
QByteArray jobBlock(const QList<QByteArray> &records, bool ending = true)
{
    QByteArray block;
    for (const QByteArray &r : records)
        block += r;
    if (ending && block.size() < 8192)
        block += QByteArray(32, '\0');
    if (block.size() < 8192)
        block += QByteArray(8192 - block.size(), '\x5A');
    return block.left(8192);
}

// The display job file of the given records.
QByteArray orvFile(const QList<QByteArray> &records)
{
    QByteArray f = hex("000001a1");
    f += streamBytes([&](QDataStream &s) { s << qint32(records.size()); });
    for (const QByteArray &r : records)
        f += hex("00000000 00000020") + r;
    return f;
}

QByteArray contents(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct Told {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// Takes the place of message boxes and the save dialog for the whole test:
// messages are taken, questions and file names answered from the script.
struct Seams {
    ScriptedAsker asker;

    Seams() { asker.takeMessages(); }
    // Messages and questions, in order.
    QList<Told> told() const
    {
        QList<Told> t;
        for (const ScriptedAsker::Call &c : asker.calls)
            if (c.kind == QLatin1String("tell") || c.kind == QLatin1String("ask"))
                t.append({c.icon, c.caption, c.text});
        return t;
    }
    // Where the save dialog started, and its filter: "start|filter".
    QStringList offered() const
    {
        QStringList o;
        for (const ScriptedAsker::Call &c : asker.calls)
            if (c.kind == QLatin1String("save"))
                o << c.dir + QLatin1Char('|') + c.filter;
        return o;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Told &x : told())
            t << x.text;
        return t;
    }
};

// Ten jobs as a display may hold them, with the files the wizard writes.
struct TenJobs {
    QList<QByteArray> blocks;
    QList<QList<QByteArray>> kept;    // the records of each job's file
    QStringList names;                // generated names; empty where the clock decides

    TenJobs()
    {
        for (int k = 1; k <= 10; ++k) {
            QList<QByteArray> records;
            const int count = k == 10 ? 256 : k == 3 ? 0 : k * 3;
            for (int i = 1; i <= count; ++i)
                records << orvRecord(i & 0xFF ? i & 0xFF : 1, 2000 + k, k, 10 + k, 8 + k, 2 * k + i % 3, k);
            blocks << jobBlock(records, k != 10);
            kept << records;
            names << (count ? QStringLiteral("./data/J%1_%2_%3_%4 at %5_%6.orv")
                                  .arg(k, 2, 10, QLatin1Char('0'))
                                  .arg(2000 + k)
                                  .arg(k)
                                  .arg(10 + k)
                                  .arg(8 + k)
                                  .arg(2 * k + 1 % 3)
                            : QString());
        }
    }
    QByteArray bytes(int jobs) const
    {
        QByteArray b;
        for (int k = 0; k < jobs; ++k)
            b += blocks.at(k);
        return b;
    }
};

// The name a job without a usable record time gets: the clock's, read
// between `before` and `after`.
bool clockName(const QString &name, int job, const QDateTime &before, const QDateTime &after)
{
    return name == VakWidgetFour::jobFileName(job, before) || name == VakWidgetFour::jobFileName(job, after);
}

void click(QAbstractButton *b)
{
    QVERIFY(b && b->isEnabled());
    b->click();
}

} // namespace

class TstVakDownload : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pages();
    void downloadFromDisplay_data();
    void downloadFromDisplay();
    void portThatCannotOpen();
    void pageTwoTellsWhichDeviceAPortOpens();
    void pageOneTellsALinuxUser();
    void cancelOnEveryPage_data();
    void cancelOnEveryPage();
    void recordsOfAJob();
    void moreThanTenJobs();
    void jobButtonNames_data();
    void jobButtonNames();
    void existingFileIsReplacedOnlyWhenAsked();
    void filesThatCannotBeWritten_data();
    void filesThatCannotBeWritten();
    void fullDiskKeepsTheOldFiles();
    void wireCannotShapeTheName();

private:
    std::unique_ptr<WorkDir> m_dir;
};

void TstVakDownload::init()
{
    m_dir = std::make_unique<WorkDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(!QFileInfo::exists(QStringLiteral("data")));
}

void TstVakDownload::cleanup()
{
    m_dir.reset();
}

void TstVakDownload::pages()
{
    VakDownload w;
    QCOMPARE(w.objectName(), QStringLiteral("Download"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Download"));
    QVERIFY(w.isSizeGripEnabled());
    QCOMPARE(w.pageStack()->count(), 4);
    QCOMPARE(w.pageStack()->currentWidget(), w.pageOne());
    QCOMPARE(w.pageTwo()->spinComNum->value(), 1);
    QCOMPARE(w.pageTwo()->spinComNum->minimum(), 1);
    QCOMPARE(w.pageTwo()->spinComNum->maximum(), 99);
    QCOMPARE(w.pageTwo()->spinComNum->prefix(), QStringLiteral("Com "));
    QCOMPARE(w.pageOne()->lblPicture->pixmap().size(), QSize(450, 199));
    QCOMPARE(w.pageTwo()->lblPicture->pixmap().size(), QSize(450, 200));
    QCOMPARE(w.pageThree()->lblPicture->pixmap().size(), QSize(457, 202));
    QVERIFY(w.pageThree()->textInstructions->toPlainText().contains(QStringLiteral("\"PC Good\"")));
    for (int k = 1; k <= 10; ++k) {
        QToolButton *b = w.pageFour()->jobButton(k);
        QCOMPARE(b->objectName(), QStringLiteral("tbJob%1").arg(k));
        QCOMPARE(b->text(), QStringLiteral("Job %1").arg(k));
        QVERIFY(!b->isEnabled());
    }
    click(w.pageOne()->bttnContinue);
    QCOMPARE(w.pageStack()->currentWidget(), w.pageTwo());
    QVERIFY(!w.link()->isPolling());
}

void TstVakDownload::downloadFromDisplay_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("1 job") << 1;
    QTest::newRow("10 jobs") << 10;
}

// The user walks the pages; the display sends its jobs; Done saves them.
void TstVakDownload::downloadFromDisplay()
{
    QFETCH(int, jobs);
    Seams seams;
    SimDisplay sim(4);
    QVERIFY(sim.isValid());
    const TenJobs t;
    const QByteArray data = t.bytes(jobs);

    VakDownload w;
    w.show();
    click(w.pageOne()->bttnContinue);
    w.pageTwo()->spinComNum->setValue(4);
    const QDateTime before = QDateTime::currentDateTime();
    click(w.pageTwo()->bttnContinue);
    QCOMPARE(w.pageStack()->currentWidget(), w.pageThree());
    QVERIFY(w.link()->isPolling());

    QByteArray acks;
    sim.run([&](SimDisplay &d) {
        d.send(hex("01 04") + QByteArray(1, char(jobs)));
        acks = d.expect(1);
        d.send(data);
        acks += d.expect(1);
    });
    QVERIFY(sim.waitFinished(20000));
    QTRY_COMPARE(w.pageStack()->currentWidget(), w.pageFour());
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(toHex(acks), toHex(QByteArray(1, '\x01') + QByteArray(1, char(jobs))));
    QVERIFY(!w.link()->isPolling());    // the link closed after the download
    QCOMPARE(seams.texts(), QStringList());

    // The raw file holds what came over the line.
    QVERIFY(contents(QStringLiteral("dataOrv.raw")) == data);
    VakWidgetFour *four = w.pageFour();
    QCOMPARE(four->getJobCount(), jobs);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(four->jobButton(k)->isEnabled(), k <= jobs);

    click(four->bttnDone);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(seams.texts(), QStringList());
    QVERIFY(QFileInfo(QStringLiteral("data")).isDir());
    const QStringList files = QDir(QStringLiteral("data")).entryList(QDir::Files);
    QCOMPARE(files.size(), jobs);
    for (int k = 1; k <= jobs; ++k) {
        const QString name = four->getFileName(k);
        if (t.names.at(k - 1).isEmpty())
            QVERIFY2(clockName(name, k, before, after), qPrintable(name));
        else
            QCOMPARE(name, t.names.at(k - 1));
        QCOMPARE(toHex(contents(name)), toHex(orvFile(t.kept.at(k - 1))));
    }
    if (jobs == 10) {
        QCOMPARE(contents(four->getFileName(3)).size(), 8);        // an empty job
        QCOMPARE(contents(four->getFileName(10)).size(), 10248);   // a full block, no ending
    }
}

void TstVakDownload::portThatCannotOpen()
{
    Seams seams;
    qputenv("VAKMAR_COM7", QFile::encodeName(m_dir->filePath(QStringLiteral("no-such-port"))));
    VakDownload w;
    click(w.pageOne()->bttnContinue);
    w.pageTwo()->spinComNum->setValue(7);
    click(w.pageTwo()->bttnContinue);
    qunsetenv("VAKMAR_COM7");
    QCOMPARE(seams.told().size(), 1);
    QCOMPARE(seams.told().at(0).icon, QMessageBox::Critical);
    QCOMPARE(seams.told().at(0).caption, QStringLiteral("Download"));
    QCOMPARE(seams.told().at(0).text, QStringLiteral("Could not open communications device!"));
    QCOMPARE(w.pageStack()->currentWidget(), w.pageTwo());
    QVERIFY(!w.link()->isPolling());
    QCOMPARE(w.result(), 0);
}

// Page two tells a Linux user how port numbers map to devices, what a USB
// adapter is called, and the group that may open ports; the ports set through
// the environment are named with the devices they open.
void TstVakDownload::pageTwoTellsWhichDeviceAPortOpens()
{
    qunsetenv("VAKMAR_COM1");
    qputenv("VAKMAR_COM3", "/dev/ttyUSB0");
    VakDownload w;
    qunsetenv("VAKMAR_COM3");
    click(w.pageOne()->bttnContinue);
    QCOMPARE(w.pageStack()->currentWidget(), w.pageTwo());
    // Each port beside its device, each command on a line of its own.
    const QString text = w.pageTwo()->textInstructions->toPlainText();
    for (const char *shown : {"Com 1\n/dev/ttyS0\nCom 2\n/dev/ttyS1\nCom n\n/dev/ttyS(n-1)\n",
                              "\n/dev/ttyUSB0\n", "\n/dev/ttyUSB1\n", "\nVAKMAR_COM1=/dev/ttyUSB0 vakmar\n", "dialout",
                              "\nsudo usermod -aG dialout $USER\n", "\nls /dev/ttyS* /dev/ttyUSB*\n",
                              "Set on this computer:\nCom 3\n/dev/ttyUSB0\n", "Click Continue."})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    for (const char *windows : {"Device Manager", "Start menu", "Control Panel"})
        QVERIFY2(!text.contains(QLatin1String(windows)), windows);
    QVERIFY(!text.contains(QLatin1String("Com 1\n/dev/ttyUSB")));

    // Nothing set: no port is named as set on this computer.
    VakDownload plain;
    QVERIFY(!plain.pageTwo()->textInstructions->toPlainText().contains(QLatin1String("Com 3")));
}

// Page one tells what happens on Linux when the cable is plugged in: no
// hardware wizard and no driver, a serial device whose name page two uses.
void TstVakDownload::pageOneTellsALinuxUser()
{
    VakDownload w;
    QCOMPARE(w.pageStack()->currentWidget(), w.pageOne());
    const QString text = w.pageOne()->textInstructions->toPlainText();
    for (const char *shown : {"\n/dev/ttyUSB0\n", "\n/dev/ttyS*\n", "No driver needs to be installed", "next page",
                              "Click Continue."})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    for (const char *windows : {"Found New Hardware", "install the", "USB driver", "communications port"})
        QVERIFY2(!text.contains(QLatin1String(windows)), windows);
}

void TstVakDownload::cancelOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 1;
    QTest::newRow("page 2") << 2;
    QTest::newRow("page 3") << 3;
}

void TstVakDownload::cancelOnEveryPage()
{
    QFETCH(int, page);
    Seams seams;
    SimDisplay sim(5);
    VakDownload w;
    w.show();
    if (page >= 2)
        click(w.pageOne()->bttnContinue);
    if (page >= 3) {
        w.pageTwo()->spinComNum->setValue(5);
        click(w.pageTwo()->bttnContinue);
        QVERIFY(w.link()->isPolling());
    }
    QPushButton *cancel = page == 1 ? w.pageOne()->bttnCancel
        : page == 2                 ? w.pageTwo()->bttnCancel
                                    : w.pageThree()->bttnCancel;
    click(cancel);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.link()->isPolling());
    QVERIFY(!QFileInfo::exists(QStringLiteral("dataOrv.raw")));
    QCOMPARE(seams.told().size(), 0);
}

// Ending records, full blocks, bad check bytes and the names they give.
void TstVakDownload::recordsOfAJob()
{
    Seams seams;
    QList<QByteArray> job1{orvRecord(1, 2009, 5, 14, 9, 7), orvRecord(2, 2009, 5, 14, 9, 9),
                           orvRecord(3, 2009, 5, 14, 9, 12)};
    QByteArray damaged = job1.at(1);
    damaged[9] = char(damaged[9] ^ 0x40);
    QList<QByteArray> sent = job1;
    sent[1] = damaged;
    QByteArray bytes = jobBlock(sent);
    // Job 2: an ending record straight away, with records after it.
    bytes += jobBlock({QByteArray(32, '\0'), orvRecord(1, 2010, 1, 1, 1, 1)}, false);

    VakWidgetFour page;
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 2);
    const QDateTime before = QDateTime::currentDateTime();
    page.takeDownload(&download);
    const QDateTime after = QDateTime::currentDateTime();

    // One message for the damaged record, which becomes a zero record in its place.
    QCOMPARE(seams.told().size(), 1);
    QCOMPARE(seams.told().at(0).icon, QMessageBox::Critical);
    QCOMPARE(seams.told().at(0).caption, QStringLiteral("Vakmar"));
    QCOMPARE(seams.told().at(0).text, QStringLiteral("Checksum Failed"));
    QCOMPARE(page.getFileName(1), QStringLiteral("./data/J01_2009_5_14 at 9_7.orv"));
    QVERIFY2(clockName(page.getFileName(2), 2, before, after), qPrintable(page.getFileName(2)));
    QVERIFY(page.jobButton(1)->isEnabled() && page.jobButton(2)->isEnabled());
    QVERIFY(!page.jobButton(3)->isEnabled());

    QVERIFY(page.saveAll());
    QList<QByteArray> kept = job1;
    kept[1] = QByteArray(32, '\0');
    QCOMPARE(toHex(contents(page.getFileName(1))),
             toHex(hex("000001a1 00000003") + hex("00000000 00000020") + job1.at(0)
                   + hex("00000000 00000020") + QByteArray(32, '\0') + hex("00000000 00000020") + job1.at(2)));
    QCOMPARE(toHex(contents(page.getFileName(2))), QStringLiteral("00 00 01 a1 00 00 00 00"));
    QCOMPARE(seams.told().size(), 1);
}

void TstVakDownload::moreThanTenJobs()
{
    Seams seams;
    TenJobs t;
    const QByteArray bytes = t.bytes(10) + t.blocks.at(0);
    VakDownload w;
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 11);
    w.onDownload(&download);
    QCOMPARE(w.pageStack()->currentWidget(), w.pageFour());
    QVERIFY(contents(QStringLiteral("dataOrv.raw")) == bytes);
    for (int k = 1; k <= 10; ++k)
        QVERIFY(!w.pageFour()->jobButton(k)->isEnabled());
    click(w.pageFour()->bttnDone);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!QFileInfo::exists(QStringLiteral("data")));
    QCOMPARE(seams.told().size(), 0);
}

void TstVakDownload::jobButtonNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "site" << "site.orv";
    QTest::newRow("upper-case extension") << "site.ORV" << "site.ORV.orv";
    QTest::newRow("with extension") << "site.orv" << "site.orv";
    QTest::newRow("cancelled") << "" << "./data/J01_2009_5_14 at 9_7.orv";
}

void TstVakDownload::jobButtonNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Seams seams;
    seams.asker.saveFile(typed);
    const QList<QByteArray> records{orvRecord(1, 2009, 5, 14, 9, 7)};
    const QByteArray bytes = jobBlock(records);
    VakDownload w;
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 1);
    w.onDownload(&download);
    click(w.pageFour()->tbJob1);
    QCOMPARE(seams.offered(), QStringList{QStringLiteral("./data/J01_2009_5_14 at 9_7.orv|*.orv")});
    QCOMPARE(w.pageFour()->getFileName(1), saved);
    QCOMPARE(toHex(contents(saved)), toHex(orvFile(records)));
    // Done writes it again under that name, without asking: this wizard wrote it.
    QVERIFY(QFile::remove(saved));
    QVERIFY(QFile(saved).open(QIODevice::WriteOnly));
    click(w.pageFour()->bttnDone);
    QCOMPARE(seams.told().size(), 0);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(toHex(contents(saved)), toHex(orvFile(records)));
}

// A display job file the wizard did not write is replaced only after a Yes;
// after a No it stays as it was and the wizard stays open on its last page.
void TstVakDownload::existingFileIsReplacedOnlyWhenAsked()
{
    Seams seams;
    const QList<QByteArray> records{orvRecord(1, 2009, 5, 14, 9, 7)};
    const QByteArray bytes = jobBlock(records);
    const QString name = QStringLiteral("./data/J01_2009_5_14 at 9_7.orv");
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier job");
    }
    VakDownload w;
    w.show();
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 1);
    w.onDownload(&download);

    seams.asker.answer(QMessageBox::No);
    click(w.pageFour()->bttnDone);
    QCOMPARE(seams.told().size(), 1);
    QCOMPARE(seams.told().at(0).icon, QMessageBox::Warning);
    QVERIFY2(seams.told().at(0).text.contains(name), qPrintable(seams.told().at(0).text));
    QCOMPARE(contents(name), QByteArray("an earlier job"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.result(), 0);

    seams.asker.answer(QMessageBox::Yes);
    click(w.pageFour()->bttnDone);
    QCOMPARE(seams.told().size(), 2);
    QCOMPARE(toHex(contents(name)), toHex(orvFile(records)));
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void TstVakDownload::filesThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("reported");
    // A regular file where the data folder should be: no folder, no job file.
    QTest::newRow("job file") << "data" << "./data/J01_2009_5_14 at 9_7.orv";
    // A folder where the raw file should be.
    QTest::newRow("raw file") << "dataOrv.raw" << "dataOrv.raw";
}

// Whatever cannot be written is reported by name; the jobs stay on the page.
void TstVakDownload::filesThatCannotBeWritten()
{
    QFETCH(QString, blocked);
    QFETCH(QString, reported);
    Seams seams;
    if (blocked == QLatin1String("data")) {
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkdir(blocked));
    }
    const QList<QByteArray> records{orvRecord(1, 2009, 5, 14, 9, 7)};
    const QByteArray bytes = jobBlock(records);
    VakDownload w;
    w.show();
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 1);
    w.onDownload(&download);
    click(w.pageFour()->bttnDone);
    QVERIFY(!seams.told().isEmpty());
    QCOMPARE(seams.told().at(0).icon, QMessageBox::Critical);
    QCOMPARE(seams.told().at(0).text, QStringLiteral("Could not write %1.").arg(reported));
    if (blocked == QLatin1String("data")) {
        QCOMPARE(seams.told().size(), 1);
        QCOMPARE(w.result(), 0);
        QVERIFY(w.isVisible());
    } else {
        QCOMPARE(seams.told().size(), 1);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(toHex(contents(w.pageFour()->getFileName(1))), toHex(orvFile(records)));
    }
}

// Files that cannot be written whole (a full disk) stay as they were: the raw
// download and a display job file the user agreed to replace. Each failure is
// reported by name and the wizard stays open.
void TstVakDownload::fullDiskKeepsTheOldFiles()
{
    Seams seams;
    const QList<QByteArray> records{orvRecord(1, 2009, 5, 14, 9, 7)};
    const QByteArray bytes = jobBlock(records);
    const QString name = QStringLiteral("./data/J01_2009_5_14 at 9_7.orv");
    const QString raw = QStringLiteral("dataOrv.raw");
    const QByteArray oldJob(3000, 'j'), oldRaw(20000, 'r');
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    QVERIFY(writeWholeFile(name, oldJob));
    QVERIFY(writeWholeFile(raw, oldRaw));
    VakDownload w;
    w.show();
    DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 1);
    {
        // Below the job file's 48 bytes and the raw download's 8192.
        FileSizeLimit limit(16);
        QVERIFY(limit.ok);
        w.onDownload(&download);
        seams.asker.answer(QMessageBox::Yes);
        click(w.pageFour()->bttnDone);
    }
    QCOMPARE(seams.texts(), QStringList({QStringLiteral("Could not write %1.").arg(raw),
                                         QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(name),
                                         QStringLiteral("Could not write %1.").arg(name)}));
    QCOMPARE(contents(name), oldJob);
    QCOMPARE(contents(raw), oldRaw);
    QCOMPARE(QDir(QStringLiteral("data")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(name).fileName()});
    QVERIFY(w.isVisible());
    QCOMPARE(w.result(), 0);
}

// The digits of a record's time are all the name takes from the line: any
// byte values give a name of numbers in the data folder.
void TstVakDownload::wireCannotShapeTheName()
{
    Seams seams;
    QByteArray odd = orvRecord(1, 2009, 5, 14, 9, 7);
    const char values[] = {'\x2f', '\x2e', '\x5c', '\xff', '\x00', '\x3a'};
    const QRegularExpression shape(QStringLiteral("^\\./data/J01_\\d{4}_\\d{1,2}_\\d{1,2} at \\d{1,2}_\\d{1,2}\\.orv$"));
    for (char v : values) {
        for (int at = 2; at <= 6; ++at) {
            QByteArray r = odd;
            r[at] = v;
            char even = 0, oddCheck = 0;
            for (int i = 0; i < 30; i += 2) {
                even ^= r[i];
                oddCheck ^= r[i + 1];
            }
            r[30] = even;
            r[31] = oddCheck;
            const QByteArray bytes = jobBlock({r});
            VakWidgetFour page;
            DownloadOrv download(reinterpret_cast<const unsigned char *>(bytes.constData()), 1);
            page.takeDownload(&download);
            QVERIFY2(shape.match(page.getFileName(1)).hasMatch(), qPrintable(page.getFileName(1)));
        }
    }
    QCOMPARE(seams.told().size(), 0);
}

QTEST_MAIN(TstVakDownload)
#include "tst_vakdownload.moc"
