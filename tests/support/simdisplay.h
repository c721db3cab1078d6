#pragma once
// A simulated tracker display on a pseudo-terminal. The program's side opens
// the slave through $VAKMAR_COMn like a real port; the test speaks the
// display's side of the protocol on the master, usually from a script that
// runs in a thread of its own while the test's event loop polls the link.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

namespace VakTest {

class SimDisplay {
public:
    // Opens a pseudo-terminal and points $VAKMAR_COM<port> at its slave.
    explicit SimDisplay(int port = 1);
    ~SimDisplay();
    SimDisplay(const SimDisplay &) = delete;
    SimDisplay &operator=(const SimDisplay &) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slave; }

    // The display's side; callable from any one thread at a time.
    void send(const QByteArray &bytes);
    // Sends at the given rate (bytes per second), as a real line would.
    void sendPaced(const QByteArray &bytes, int bytesPerSecond);
    // Reads until count bytes arrived or timeoutMs passed; returns what came.
    QByteArray expect(int count, int timeoutMs = 3000);
    // Reads whatever arrives until the line has been quiet for quietMs.
    QByteArray drain(int quietMs = 100);
    // Ends the display: closes the master, so the port hangs up.
    void hangUp();

    // Runs a script of the display in its own thread.
    void run(std::function<void(SimDisplay &)> script);
    bool finished() const { return m_finished; }
    void join();
    // Asks the script to end and joins its thread: send, expect and drain
    // return at once from then on, and a script's own waiting loops must
    // check stopping(). The destructor stops too, so a test that returns
    // early (a failed check) leaves no thread behind.
    void stop();
    bool stopping() const { return m_stop; }
    // Runs the calling thread's event loop (the link polls in it) until the
    // script has finished or timeoutMs passed. True when it finished; either
    // way the script's thread has ended on return.
    bool waitFinished(int timeoutMs = 10000, int checkMs = 5);

private:
    int m_master = -1;
    int m_port;
    QString m_slave;
    std::thread m_thread;
    std::atomic<bool> m_finished{true};
    std::atomic<bool> m_stop{false};
};

} // namespace VakTest
