/*
 * Sets up one process for all the fuzz targets and holds the steps they share. init must run
 * first: it starts an offscreen QApplication, moves into a temporary folder holding a written
 * vak.cfg and a data folder, installs the quiet asker and starts a zero-interval timer that
 * dismisses modal widgets. openStream and saveBytes both prepare their QDataStream with
 * VakStream::prepare, so bytes saved by one read back through the other. drawViews paints a layer
 * through two map widgets that are made once and kept. keepSaved and keepReport write files only
 * when their environment variable is set, and fail prints a message and aborts.
 */
#include "fuzzsupport.h"

#include "asker.h"
#include "mapwidget.h"
#include "maptransform.h"
#include "vakinterface.h"
#include "vakstream.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

namespace {

// A metric configuration: decimals 3, no other product's name.
bool writeConfig(const QString &path)
{
    // The fields go through a stream prepared by VakStream::prepare, as the job file streams are.
    // The result is false when the file cannot be opened or the stream reports an error, and init
    // then aborts.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream s(&f);
    VakStream::prepare(s);
    VakStream::FontRecord font;
    font.family = QStringLiteral("DejaVu Sans");
    font.pointSizeTenths = 100;
    s << QStringLiteral("qzr") << QStringLiteral("Vakmar") << 1.2 << QStringLiteral("en") << font
      << qint32(2) << qint32(0) << qint32(1) << qint32(2) << qint32(1) << qint32(0) << qint32(2)
      << qint32(0) << QStringLiteral("3.8.1") << QString("") << qint32(2) << qint32(1);
    return s.status() == QDataStream::Ok;
}

// Messages go nowhere, questions are answered the safe way, no file is
// chosen; dialogs and menus open (and the closer closes them).
class QuietAsker : public Asker {
public:
    void tell(QWidget *, QMessageBox::Icon, const QString &, const QString &) override {}
    QMessageBox::StandardButton ask(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        // Returns the first offered button of Cancel, No, Abort and Ok, in that order: Yes|No
        // gives No, Ok|Cancel gives Cancel, and Yes alone gives NoButton.
        for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Ok})
            if (buttons.testFlag(b))
                return b;
        return QMessageBox::NoButton;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &, QString *,
                         QFileDialog::Options) override
    {
        // An empty name, so any reader asking for a file to open finds none chosen.
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, QString *,
                         QFileDialog::Options) override
    {
        return {};
    }
};

} // namespace

void init()
{
    // Each target calls init for every input; the flag makes every call after the first return at
    // once.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Set before the QApplication is built, because the application reads it to pick a platform
    // that needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "vakfuzz";
    static char *argv[] = {name, nullptr};
    // Never deleted: the application lives for the whole run.
    new QApplication(argc, argv);
    // Static, so the folder and what is put in it last until the process exits. Once it is the
    // current folder, it also holds the relative data folder made below.
    static QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !writeConfig(dir.filePath("vak.cfg"))) {
        std::fprintf(stderr, "vakfuzz: no working folder\n");
        std::abort();
    }
    QDir().mkpath(QStringLiteral("data"));
    // Static: the asker is installed by pointer and must outlive every call made to it.
    static QuietAsker quiet;
    Asker::install(&quiet);
    // Any dialog a reader opens (a message, an editor) is closed as soon as
    // its event loop runs, as if the user pressed Escape.
    auto *closer = new QTimer(qApp);
    // An interval of 0 fires whenever the event loop is idle. A modal dialog's exec() runs its own
    // loop, so the timer fires inside it and ends it.
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // A QDialog is rejected, so exec() returns Rejected; any other modal widget is only
            // closed.
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
    });
    closer->start();
}

QDataStream *openStream(const QByteArray &data)
{
    // All three are static and reused. Each call replaces the previous stream, so a pointer from
    // an earlier call must not be used after the next call.
    static QByteArray held;
    static QBuffer buffer;
    static std::unique_ptr<QDataStream> s;
    // QBuffer::setBuffer does nothing on an open buffer, so the buffer is closed first. held keeps
    // its own copy of the bytes while the stream reads them.
    buffer.close();
    held = data;
    buffer.setBuffer(&held);
    buffer.open(QIODevice::ReadOnly);
    s = std::make_unique<QDataStream>(&buffer);
    VakStream::prepare(*s);
    return s.get();
}

void drawViews(VakInterface &layer)
{
    // Created on first use and kept: 0 is the top view, 1 the side view with a negated y scale.
    static MapWidget *views[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        if (!views[side]) {
            views[side] = new MapWidget;
            views[side]->resize(320, 240);
            views[side]->setModelOrigin(0, 0);
            views[side]->setModelScale(1000, side ? -1000 : 1000);
            views[side]->setGridSize(3048);
            views[side]->setGridShown(false);
        }
        MapWidget &map = *views[side];
        double away = 0, lateral = 0, elevation = 0;
        layer.currentPosition(away, lateral, elevation);
        // The top view centres on away and lateral, the side view on away and elevation.
        const double other = side ? elevation : lateral;
        // The widest zoom, at ZeroScaleNumber map units per pixel, comes first, then the closest,
        // at 1.
        for (int zoom : {MapTransform::ZeroScaleNumber, 1}) {
            map.setMapScale(MapTransform::mapScaleForNumber(zoom));
            for (int centred = 0; centred < 2; ++centred) {
                // The view is centred as far as a view can be scrolled: the
                // canvas takes map origins within a quarter of the int range.
                int mx = 0, my = 0;
                if (centred)
                    map.modelToMap(away, other, mx, my);
                const int reach = 1 << 29;
                mx = std::clamp(mx, -reach, reach);
                my = std::clamp(my, -reach, reach);
                // Subtracts half the 320 by 240 image in map units. At zoom 2000 the origin moves
                // back by 320000 and 240000, which puts the centre point at pixel (160, 120).
                // Clamping first keeps this subtraction inside the int range.
                map.setMapOrigin(mx - 160 * zoom, my - 120 * zoom);
                QImage img(320, 240, QImage::Format_RGB32);
                img.fill(Qt::white);
                QPainter p(&img);
                // The clip is set while the world transform is still the identity, so it covers
                // exactly the image's pixels.
                p.setClipRect(0, 0, 320, 240);
                map.useMapXForm(&p);
                if (side) {
                    layer.drawProfile(&p, &map);
                    layer.drawProfileSelection(&p, &map);
                } else {
                    layer.drawBase(&p, &map);
                    layer.drawBaseSelection(&p, &map);
                }
                // The painter is ended before the image is destroyed at the end of the iteration.
                p.end();
            }
        }
    }
}

QByteArray saveBytes(VakInterface &layer)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QDataStream s(&b);
    // Prepared as in openStream, so openStream can read these bytes back.
    VakStream::prepare(s);
    layer.save(s);
    return out;
}

void keepSaved(const QByteArray &record)
{
    // When the variable is unset or empty, nothing is written. Otherwise the file is truncated, so
    // it holds only the record of the latest input.
    const QString path = qEnvironmentVariable("VAKFUZZ_SAVE");
    if (path.isEmpty())
        return;
    QFile f(path);
    // A file that cannot be opened, or a short write, stops the run.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(record) != record.size())
        fail("seed not written");
}

void keepReport(const QString &html)
{
    const QString path = qEnvironmentVariable("VAKFUZZ_REPORT");
    if (path.isEmpty())
        return;
    // Written as UTF-8, the encoding the report target decodes its input with.
    const QByteArray bytes = html.toUtf8();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("report not written");
}

void settle()
{
    // Only deferred deletions are delivered; other posted events stay in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void fail(const char *what)
{
    // The message goes to stderr before abort(), which libFuzzer reports as a crash.
    std::fprintf(stderr, "vakfuzz: %s\n", what);
    std::abort();
}

} // namespace Fuzz
