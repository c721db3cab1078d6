/*
 * Turns a download into saved job files. takeDownload() clears all ten job slots and writes the
 * raw bytes, then cuts each job into records and gives it a generated name and an enabled button.
 * saveAll() and the job buttons both end in writeJob(). writeJob() asks before replacing a file
 * this page did not write, makes the folder and writes the file atomically. The written set keeps
 * each path it wrote, so saving that path again asks nothing.
 */
#include "vakwidgetfour.h"

#include "asker.h"
#include "atomicfile.h"
#include "downloadorv.h"
#include "vakstream.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

#include <cstring>

namespace {
const QString DataFolder = QStringLiteral("./data");
} // namespace

VakWidgetFour::VakWidgetFour(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : wdgtFour(parent, name, flags)
{
}

VakWidgetFour::~VakWidgetFour() = default;

QString VakWidgetFour::getFileName(int job) const
{
    return job >= 1 && job <= MaxJobs ? fileNames[job - 1] : QString();
}

const std::vector<std::unique_ptr<DataOrv>> &VakWidgetFour::getJobRecords(int job) const
{
    static const std::vector<std::unique_ptr<DataOrv>> none;
    return job >= 1 && job <= MaxJobs ? jobs[job - 1] : none;
}

QString VakWidgetFour::jobFileName(int job, const QDateTime &when)
{
    // Numbers only: nothing that came over the line can add a folder or a
    // separator to the name.
    const QDate d = when.date();
    const QTime t = when.time();
    return DataFolder + QStringLiteral("/J%1_%2_%3_%4 at %5_%6.orv")
                            .arg(job, 2, 10, QLatin1Char('0'))
                            .arg(d.year())
                            .arg(d.month())
                            .arg(d.day())
                            .arg(t.hour())
                            .arg(t.minute());
}

void VakWidgetFour::takeDownload(DownloadOrv *download)
{
    for (int k = 1; k <= MaxJobs; ++k) {
        jobs[k - 1].clear();
        fileNames[k - 1].clear();
        jobButton(k)->setEnabled(false);
    }
    jobCount = 0;
    if (!download)
        return;
    // Only the low byte of count is used: a count of 0x10B reads as 11, which is above MaxJobs, so
    // the raw file is still written but every job button stays disabled.
    jobCount = download->count & 0xFF;
    writeRaw(*download);
    if (jobCount < 1 || jobCount > MaxJobs)
        return;
    for (int k = jobCount; k >= 1; --k) {
        splitJob(k, download->job(k));
        jobButton(k)->setEnabled(true);
    }
}

void VakWidgetFour::splitJob(int job, const unsigned char *block)
{
    auto &records = jobs[job - 1];
    for (int i = 0; i < recordsPerJob; ++i) {
        const unsigned char *bytes = block + std::size_t(i) * std::size_t(recordSize);
        auto record = std::make_unique<DataOrv>();
        std::memcpy(record->data(), bytes, std::size_t(recordSize));
        // A record that fails its check is reported and replaced by a blank record, but the
        // end-of-job test below still reads the received bytes.
        if (!record->isValid()) {
            Asker::user().tell(nullptr, QMessageBox::Critical, tr("Vakmar"), tr("Checksum Failed"));
            record = std::make_unique<DataOrv>();
        }
        // A zero first byte ends the job without keeping that record, so a job whose first record
        // starts with zero has no records and is named from the clock.
        if (bytes[0] == 0)
            break;    // the end of the job
        records.push_back(std::move(record));
    }

    // The name comes from the first record's date and time; what it lacks
    // comes from the clock.
    const QDateTime now = QDateTime::currentDateTime();
    QDate date = now.date();
    QTime time = now.time();
    if (!records.empty()) {
        const QDate recorded = records.front()->date();
        const QTime recordedTime = records.front()->time();
        // Date and time are taken separately: a valid recorded date with an invalid time still
        // gets the clock's time.
        if (recorded.isValid())
            date = recorded;
        if (recordedTime.isValid())
            time = recordedTime;
    }
    fileNames[job - 1] = jobFileName(job, QDateTime(date, time));
}

bool VakWidgetFour::writeRaw(const DownloadOrv &download)
{
    const QByteArray bytes(reinterpret_cast<const char *>(download.bytes.data()), qsizetype(download.bytes.size()));
    const bool ok = AtomicFile::write(rawFileName(), bytes);
    if (!ok)
        reportNotWritten(rawFileName());
    return ok;
}

bool VakWidgetFour::writeJob(int job)
{
    // A job outside 1..jobCount, or above 10, writes nothing and returns false.
    if (job < 1 || job > jobCount || job > MaxJobs)
        return false;
    const QString name = fileNames[job - 1];
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    const QString key = info.absoluteFilePath();
    // The check uses the absolute path, so one file reached by a relative name and by an absolute
    // name is asked about only once.
    if (info.exists() && !written.contains(key)) {
        const auto answer = Asker::user().ask(this, QMessageBox::Warning, tr("Vakmar"),
                                              tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                              QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // mkpath also returns true when the folder already exists.
    bool ok = QDir().mkpath(info.absolutePath());
    if (ok) {
        const auto &records = jobs[job - 1];
        // The lambda returns false when any record leaves the stream in error, so that case counts
        // as not written.
        ok = AtomicFile::write(name, [&](QIODevice *device) {
            QDataStream s(device);
            VakStream::prepare(s);
            s << qint32(formatNumber) << qint32(records.size());
            for (const auto &r : records)
                r->write(s);
            return s.status() == QDataStream::Ok;
        });
    }
    if (!ok) {
        reportNotWritten(name);
        return false;
    }
    written.insert(key);
    return true;
}

void VakWidgetFour::reportNotWritten(const QString &fileName)
{
    Asker::user().tell(this, QMessageBox::Critical, tr("Vakmar"), tr("Could not write %1.").arg(fileName));
}

bool VakWidgetFour::saveAll()
{
    if (jobCount < 1 || jobCount > MaxJobs)
        return true;
    bool all = true;
    // writeJob() comes first in the && so every job is tried even after one fails; all ends false
    // if any failed.
    for (int k = jobCount; k >= 1; --k)
        all = writeJob(k) && all;
    return all;
}

QString VakWidgetFour::askJobFileName(QString current)
{
    const QString filter = QStringLiteral("*.orv");
    QString name = Asker::user().saveFileName(this, QString(), current, filter, nullptr,
                                              QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return current;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The extension test is case-sensitive: "job.ORV" becomes "job.ORV.orv".
    if (dot < 0 || name.mid(dot + 1) != QLatin1String("orv"))
        name += QStringLiteral(".orv");
    return name;
}

void VakWidgetFour::saveJob(int job)
{
    if (job < 1 || job > jobCount || job > MaxJobs)
        return;
    // A cancelled dialog keeps the old name, and the job is still written under it.
    fileNames[job - 1] = askJobFileName(fileNames[job - 1]);
    writeJob(job);
}

void VakWidgetFour::onDone()
{
    emit acceptPage();
}

void VakWidgetFour::saveJob1() { saveJob(1); }
void VakWidgetFour::saveJob2() { saveJob(2); }
void VakWidgetFour::saveJob3() { saveJob(3); }
void VakWidgetFour::saveJob4() { saveJob(4); }
void VakWidgetFour::saveJob5() { saveJob(5); }
void VakWidgetFour::saveJob6() { saveJob(6); }
void VakWidgetFour::saveJob7() { saveJob(7); }
void VakWidgetFour::saveJob8() { saveJob(8); }
void VakWidgetFour::saveJob9() { saveJob(9); }
void VakWidgetFour::saveJob10() { saveJob(10); }
