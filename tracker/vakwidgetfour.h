#pragma once
// Page 4 of the download wizard: the downloaded jobs, split from the
// display's blocks, each saved as a display job file (".orv").
//
// Display job file, big-endian: Q_INT32 format 417, Q_INT32 record count n
// (0..256), then n records as RawData::write gives them (Q_INT32 reply word 0,
// Q_INT32 byte count 32, the 32 record bytes). The raw download goes to
// "dataOrv.raw" in the working folder exactly as received.
//
// Nothing is lost silently: a file that cannot be written is reported, the
// data folder is made when it is missing, and a display job file that this
// page did not write itself is replaced only when the user agrees.

#include "dataorv.h"
#include "wdgtfour.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

struct DownloadOrv;

class VakWidgetFour : public wdgtFour {
    Q_OBJECT
public:
    static constexpr int MaxJobs = 10;

    explicit VakWidgetFour(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags flags = {});
    ~VakWidgetFour() override;

    // Writes the raw download and splits its jobs (at most 10) for saving.
    void takeDownload(DownloadOrv *download);
    // Writes jobs N, N - 1 ... 1; false when one of them was not written.
    bool saveAll();
    // Asks for a job's file name (through the asker) starting at `current`;
    // ".orv" is added to a name without that extension; cancelling keeps
    // `current`.
    QString askJobFileName(QString current);
    // Writes job `job` (1..N) under its file name; false when it was not.
    bool writeJob(int job);

    int getJobCount() const { return jobCount; }
    QString getFileName(int job) const;
    const std::vector<std::unique_ptr<DataOrv>> &getJobRecords(int job) const;

    // The generated name of job `job` recorded at `when`:
    // "./data/J03_2009_5_14 at 9_7.orv".
    static QString jobFileName(int job, const QDateTime &when);
    static QString rawFileName() { return QStringLiteral("dataOrv.raw"); }

signals:
    void acceptPage();

public slots:
    void onDone() override;
    void saveJob1() override;
    void saveJob2() override;
    void saveJob3() override;
    void saveJob4() override;
    void saveJob5() override;
    void saveJob6() override;
    void saveJob7() override;
    void saveJob8() override;
    void saveJob9() override;
    void saveJob10() override;

private:
    void saveJob(int job);
    void splitJob(int job, const unsigned char *block);
    bool writeRaw(const DownloadOrv &download);
    void reportNotWritten(const QString &fileName);

    QString fileNames[MaxJobs];
    int jobCount = 0;
    std::vector<std::unique_ptr<DataOrv>> jobs[MaxJobs];
    int recordSize = DataOrv::RecordSize;
    int recordsPerJob = 256;
    int formatNumber = 417;
    // The files this page wrote: saving them again needs no question.
    QSet<QString> written;
};
