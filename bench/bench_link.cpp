// The display link against a simulated display paced at the real line rate:
// the cost of an open, idle link, and the rate a 10-job download achieves at
// 9600 baud (960 bytes/s on the line). Run by hand:
//   (cd build/run && QT_QPA_PLATFORM=offscreen ../bench/bench_link)

#include "interporv.h"
#include "simdisplay.h"
#include "vaktest.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <ctime>

using namespace VakTest;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr int LineRate = 960; // bytes per second at 9600 baud, 8N1

} // namespace

class BenchLink : public QObject {
    Q_OBJECT
private slots:
    void idleLink();
    void download10Jobs();
};

void BenchLink::idleLink()
{
    SimDisplay sim(1);
    InterpOrv link;
    link.Connect(1, 9600);
    QVERIFY(link.isPolling());
    const double cpu0 = cpuSeconds();
    const double wall0 = wallSeconds();
    // A plain event loop: QTest::qWait would wake every 10 ms on its own.
    QEventLoop loop;
    QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = wallSeconds() - wall0;
    const double percent = 100.0 * cpu / wall;
    qInfo("idle link: %.3f s CPU over %.2f s = %.3f %% of one core (target < 2 %%)", cpu, wall, percent);
    QVERIFY2(percent < 2.0, "idle link uses too much CPU");
}

void BenchLink::download10Jobs()
{
    SimDisplay sim(1);
    InterpOrv link;
    int count = -1;
    QObject::connect(&link, &InterpOrv::sendDownload, [&](DownloadOrv *d) { count = d->count; });
    link.Connect(1, 9600);

    QByteArray data(10 * 8192, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 31 + 7) & 0xFF);
    double start = 0, end = 0;
    QByteArray replies;
    sim.run([&](SimDisplay &d) {
        start = wallSeconds();
        d.sendPaced(QByteArray::fromHex("01040a"), LineRate);
        replies = d.expect(1);
        d.sendPaced(data, LineRate);
        replies += d.expect(1, 10000);
        end = wallSeconds();
    });
    const double cpu0 = cpuSeconds();
    const double wall0 = wallSeconds();
    QVERIFY(sim.waitFinished(200000, 100));
    const double cpu = cpuSeconds() - cpu0;
    const double wall = wallSeconds() - wall0;
    QCOMPARE(replies.toHex(' '), QByteArray("01 0a"));
    QCOMPARE(count, 10);
    const double bytes = 3 + 1 + data.size() + 1; // everything on the line, both ways
    const double rate = bytes / (end - start);
    qInfo("10-job download: %.0f bytes in %.2f s = %.1f bytes/s, %.2f %% of the line's %d bytes/s (target >= 98 %%)",
          bytes, end - start, rate, 100.0 * rate / LineRate, LineRate);
    qInfo("CPU during the download: %.3f s over %.2f s = %.2f %% of one core (display thread included)", cpu, wall,
          100.0 * cpu / wall);
    QVERIFY2(rate >= 0.98 * LineRate, "download slower than the line");
}

QTEST_MAIN(BenchLink)
#include "bench_link.moc"
