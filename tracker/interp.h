#pragma once
// Interp: the base of the display protocols. It owns the serial port, a
// receive buffer and the poll loop that gathers the bytes of one protocol
// step (the expected count) and then lets the protocol's process() act.
//
// The loop polls when bytes arrive at the port (a notifier on its descriptor,
// with a slow timer as a safety net) rather than spinning; a pass never runs
// while another pass's step is still under way (a handler in a modal dialog),
// and nothing a step throws leaves the pass: it is reported through
// sendMessage and the step is dropped without a reply.

#include "comm.h"

#include <QObject>
#include <QString>
#include <vector>

class QSocketNotifier;
class RawData;
class QTimer;

class Interp : public QObject {
    Q_OBJECT
public:
    // Room for the largest step of the live protocols; a download step grows
    // the buffer to what it announces.
    static constexpr int BufferSize = 102400;

    Interp();
    ~Interp() override;

    bool isPolling() const;
    int receivedCount() const { return m_received; }
    int expectedCount() const { return m_expected; }
    // Where the protocol stands in its command: 0 waits for the sync byte,
    // the other numbers are each protocol's own.
    int state() const { return m_state; }

public slots:
    virtual void Connect(int port, int baud);
    virtual void Connect();
    virtual void Disconnect();
    virtual void Transmit(unsigned char *data, unsigned int count);
    virtual void Transmit(QString text);
    void Poll();

signals:
    void sendMessage(QString text);
    void sendData(unsigned char *data, unsigned int count);

protected:
    // The protocol step, run after every pass that found bytes waiting.
    virtual void process();
    // Abandons the step under way after it failed; the protocol returns to
    // waiting for the start of the next command.
    virtual void dropStep();

    unsigned char *buffer() { return m_buffer.data(); }
    // Makes count the expected count of the next step (received count 0),
    // growing the buffer when the step needs more room.
    void nextStep(int count);
    void transmitByte(unsigned char byte);
    // Back to waiting for the sync byte of the next command.
    void toSync();
    // The reply word of a store or delete: the record's status, low byte first.
    void sendWord(const RawData &record);

    Comm m_comm;
    int m_received = 0;
    int m_expected = 1;
    unsigned char m_state = 0;

private:
    void startPolling();
    void stopPolling();
    void setNotifierEnabled(bool enabled);
    void runStep();
    void portLost(unsigned long error);
    void report(const QString &text);

    std::vector<unsigned char> m_buffer;
    QTimer *m_timer;
    QSocketNotifier *m_notifier = nullptr;
    bool m_busy = false;
};
