#pragma once
// InterpOrv: the serial protocol of the Orv and Quen displays (9600 baud).
// The display sends the sync byte 01 and a command: 00 ping, 01 delete the
// last pipe, 02 store a pipe (a 32-byte record follows), 03 query the next
// pipe, 04 download its jobs (a job count, then 8192 bytes per job).

#include "dataorv.h"
#include "downloadorv.h"
#include "interp.h"

#include <memory>

class QProgressDialog;

class InterpOrv : public Interp {
    Q_OBJECT
public:
    static constexpr unsigned char Sync = 0x01;
    // Sent to the display when the user cancels a download.
    static constexpr unsigned char DownloadCancelled = 0x00;

    InterpOrv();
    ~InterpOrv() override;

public slots:
    void resetState();

signals:
    void sendPing();
    void sendStore(DataOrv *record);
    void sendDelete(DataOrv *record);
    void sendQuery(DataOrv *record);
    void sendDownload(DownloadOrv *download);

protected:
    void process() override;
    void dropStep() override;

private:
    void openProgress();
    void updateProgress();
    void closeProgress();

    DataOrv m_record;
    unsigned char m_jobs = 0;
    std::unique_ptr<DownloadOrv> m_download;
    QProgressDialog *m_progress = nullptr;
};
