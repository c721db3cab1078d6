#include "interporv.h"

#include <QProgressDialog>

#include <cstring>

InterpOrv::InterpOrv() = default;

InterpOrv::~InterpOrv()
{
    delete m_progress;
}

void InterpOrv::process()
{
    switch (m_state) {
    case 0: // sync
        if (m_received != m_expected)
            return;
        m_state = buffer()[0] == Sync ? 1 : 0;
        nextStep(1);
        return;
    case 1: // command
        if (m_received != m_expected)
            return;
        switch (buffer()[0]) {
        case 0x00: // ping
            toSync();
            transmitByte(0x01);
            emit sendPing();
            return;
        case 0x01: // delete the last pipe
            toSync();
            emit sendDelete(&m_record);
            sendWord(m_record);
            return;
        case 0x02: // store: the record follows
            m_state = 3;
            nextStep(DataOrv::RecordSize);
            return;
        case 0x03: // query the next pipe
            toSync();
            emit sendQuery(&m_record);
            Transmit(m_record.data(), DataOrv::RecordSize);
            return;
        case 0x04: // download: the job count follows
            m_state = 7;
            nextStep(1);
            return;
        default:
            toSync();
            return;
        }
    case 3: // the record to store
        if (m_received != m_expected)
            return;
        std::memcpy(m_record.data(), buffer(), DataOrv::RecordSize);
        toSync();
        m_record.setRefused(false);
        emit sendStore(&m_record);
        if (!m_record.isRefused())
            sendWord(m_record);
        return;
    case 7: // job count
        if (m_received != m_expected)
            return;
        m_jobs = buffer()[0];
        transmitByte(0x01);
        m_state = 6;
        // The buffer grows to the whole announced download.
        nextStep(int(m_jobs) * DownloadOrv::JobSize);
        openProgress();
        return;
    case 6: // job data
        if (m_received != m_expected) {
            updateProgress();
            return;
        }
        transmitByte(m_jobs);
        updateProgress();
        m_download = std::make_unique<DownloadOrv>(buffer(), int(m_jobs));
        // The window goes before the handlers run: a cancel now would come
        // after the display has been told the download arrived.
        closeProgress();
        toSync();
        emit sendDownload(m_download.get());
        m_download.reset();
        return;
    default:
        toSync();
        return;
    }
}

void InterpOrv::openProgress()
{
    closeProgress();
    const int total = int(m_jobs) * DownloadOrv::JobSize;
    m_progress = new QProgressDialog(tr("Downloading: %1 of %2 bytes").arg(0).arg(total), tr("Cancel"), 0, total);
    m_progress->setWindowTitle(tr("Downloading %1 jobs").arg(m_jobs));
    m_progress->setModal(false);
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    connect(m_progress, &QProgressDialog::canceled, this, &InterpOrv::resetState);
    m_progress->setValue(0);
    m_progress->show();
}

void InterpOrv::updateProgress()
{
    if (!m_progress)
        return;
    m_progress->setLabelText(tr("Downloading: %1 of %2 bytes").arg(m_received).arg(m_expected));
    m_progress->setValue(m_received);
}

void InterpOrv::closeProgress()
{
    if (!m_progress)
        return;
    QProgressDialog *progress = m_progress;
    m_progress = nullptr;
    // It may be closing from within its own canceled() signal: release it
    // only once that has returned.
    disconnect(progress, nullptr, this, nullptr);
    progress->hide();
    progress->deleteLater();
}

void InterpOrv::resetState()
{
    const bool downloading = m_progress != nullptr;
    toSync();
    if (!downloading)
        return;
    try {
        transmitByte(DownloadCancelled);
    } catch (unsigned long error) {
        emit sendMessage(QStringLiteral("Error in InterpOrv::resetState~")
                         + QString::fromLocal8Bit(std::strerror(int(error))));
    }
    closeProgress();
}

void InterpOrv::dropStep()
{
    m_download.reset();
    closeProgress();
    toSync();
}
