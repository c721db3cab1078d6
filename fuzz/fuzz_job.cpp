// The whole job file ("Vak"): every kind of layer record in one list, read by
// the workspace, drawn in both views at the widest and the closest zoom,
// saved, read back and saved again (the two saves must agree).
#include "fakeserial.h"
#include "fuzzsupport.h"
#include "mainwidget.h"
#include "maptransform.h"
#include "mapview.h"
#include "basemap.h"
#include "mapwidget.h"
#include "profilemap.h"
#include "vaklayerkinds.h"
#include "vakmapframe.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<MainWidget> openJob(const QByteArray &bytes)
{
    const QString path = QStringLiteral("fuzz.vak");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fuzz::fail("job file not written");
    f.close();
    auto w = std::make_unique<MainWidget>();
    w->beep = [] {};
    w->resize(640, 480);
    try {
        w->load(path);
    } catch (const char *) {
        return nullptr;
    }
    return w;
}

void drawViews(MainWidget &w)
{
    MapView *view = w.getMapView();
    for (int zoom : {MapTransform::ZeroScaleNumber, 1}) {
        view->setScale(zoom);
        for (VakMapFrame *frame : {static_cast<VakMapFrame *>(view->topMap()),
                                   static_cast<VakMapFrame *>(view->sideMap())}) {
            MapWidget *map = frame->mapCanvas();
            QImage img(320, 240, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setClipRect(0, 0, 320, 240);
            map->useMapXForm(&p);
            if (frame->isSide())
                w.onDrawProfile(&p, map);
            else
                w.onDrawBase(&p, map);
            p.end();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    static const bool registered = (VakLayerKinds::registerAll(), true);
    Q_UNUSED(registered);
    // A bore or backream record may ask for the display link: a port in memory.
    static VakTest::FakeSerialFactory port;
    struct Settle {
        ~Settle() { Fuzz::settle(); }
    } settleAfter;
    auto w = openJob(Fuzz::bytes(data, size));
    if (!w)
        return 0;
    drawViews(*w);
    const QByteArray saved = w->jobBytes();
    Fuzz::keepSaved(saved);
    auto back = openJob(saved);
    if (!back)
        Fuzz::fail("a saved job is not read back");
    const QByteArray again = back->jobBytes();
    if (again != saved) {
        qsizetype at = 0;
        while (at < saved.size() && at < again.size() && saved[at] == again[at])
            ++at;
        std::fprintf(stderr, "vakfuzz: first difference at byte %lld of %lld\n  %s\n  %s\n", qlonglong(at),
                     qlonglong(saved.size()), saved.mid(std::max<qsizetype>(0, at - 16), 48).toHex(' ').constData(),
                     again.mid(std::max<qsizetype>(0, at - 16), 48).toHex(' ').constData());
        Fuzz::fail("a job read back saves differently");
    }
    return 0;
}
