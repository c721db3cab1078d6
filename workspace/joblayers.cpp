/*
 * Reads and writes a job file's header and layer list on a QDataStream the caller has already
 * prepared. The header functions are static and keep no state. A JobLayers object holds three
 * things: the tree widget whose top-level rows are the layers, the factory that turns type codes
 * into layers, and the object each new layer connects to. load builds every layer away from the
 * list, and only a complete read replaces the rows and the topography and plan pointers that
 * topoLayer and planLayer answer. save walks the rows in list order, which load restores because
 * it appends in read order.
 */
#include "joblayers.h"

#include "planlayeritem.h"
#include "topolayeritem.h"
#include "vakinterface.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaktags.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QTreeWidget>

#include <cmath>
#include <memory>
#include <vector>

const QString JobLayers::Magic = QStringLiteral("Vak");

void JobLayers::writeHeader(QDataStream &s, const Header &header)
{
    // The field order and types here are exactly what readHeader expects for the newest version:
    // scale and grid go out as qint32 and the centre as doubles, so changing a type changes the
    // file format.
    s << Magic << qint32(Version) << header.scale << header.away << header.lateral << header.elevation
      << header.grid << header.name;
}

// The reasons are thrown by the main window's job reader and translated
// there, so they keep its context.
const char *JobLayers::readHeader(QDataStream &s, Header &header)
{
    // Works on a copy: a failure part way leaves the caller's header untouched, and fields an
    // older version lacks keep the caller's values because the copy starts from them.
    Header read = header;
    QString magic;
    s >> magic;
    // A stream that already failed and a different first string both count as an unknown version.
    if (s.status() != QDataStream::Ok || magic != Magic)
        return QT_TRANSLATE_NOOP("MainWidget", "Unknown version");
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok || version < OldestVersion || version > Version)
        return QT_TRANSLATE_NOOP("MainWidget", "Unknown version");
    // A 2048 file carries neither view nor grid, and a 2049 file carries only the grid, so a 2049
    // file keeps the caller's scale and centre.
    if (version >= 2050)
        s >> read.scale >> read.away >> read.lateral >> read.elevation;
    if (version >= 2049)
        s >> read.grid;
    s >> read.name;
    // A read past the end anywhere in the fields above leaves the status not Ok, so one check
    // after the last field catches a header cut short.
    if (s.status() != QDataStream::Ok)
        return QT_TRANSLATE_NOOP("MainWidget", "The job file is cut short");
    // NaN or infinity in the centre is refused here, before anything can pan to it.
    if (!std::isfinite(read.away) || !std::isfinite(read.lateral) || !std::isfinite(read.elevation))
        return QT_TRANSLATE_NOOP("MainWidget", "The job file holds a view centre that is not a number");
    header = read;
    return nullptr;
}

const char *JobLayers::listRefused()
{
    return QT_TRANSLATE_NOOP("MainWidget", "The layers of the job file could not be read");
}

JobLayers::JobLayers(QTreeWidget *list, const VakLayerFactory &factory, QObject *toolbox)
    : list(list)
    , factory(factory)
    , toolbox(toolbox)
{
}

TopoLayerItem *JobLayers::topoLayer() const
{
    // A QPointer turns null once its layer object is destroyed, so a layer deleted after loading
    // never leaves a dangling pointer here.
    return topo.data();
}

PlanLayerItem *JobLayers::planLayer() const
{
    return plan.data();
}

void JobLayers::save(QDataStream &s) const
{
    // The count counts every row, including rows that turn out not to be layers, so each row
    // writes one code.
    const int n = list->topLevelItemCount();
    s << qint32(n);
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        auto *item = dynamic_cast<VakLayerItem *>(row);
        auto *layer = dynamic_cast<VakInterface *>(row);
        // Such a row has no record after its code, so the next qint32 in the stream is the next
        // row's code.
        if (!item || !layer) {
            s << qint32(VakLayerCode::Ask);
            continue;
        }
        s << qint32(item->getType());
        layer->save(s);
    }
}

bool JobLayers::load(QDataStream &s)
{
    // Layers read so far, in no list yet: they reach the list only when the
    // whole list has been read.
    std::vector<std::unique_ptr<VakLayerItem>> fresh;
    // Kept apart from fresh so that a second topography or plan layer can be refused, and so that
    // topo and plan change only together with the list.
    TopoLayerItem *readTopo = nullptr;
    PlanLayerItem *readPlan = nullptr;
    try {
        qint32 count = 0;
        s >> count;
        // A negative count is refused at once.
        if (s.status() != QDataStream::Ok || count < 0)
            return false;
        // Every layer takes at least its four-byte type code.
        if (QIODevice *d = s.device(); d && !d->isSequential() && qint64(count) > d->bytesAvailable() / 4)
            return false;
        // For example, with 100 bytes left a count of up to 25 passes the test above and 26 is
        // refused before any layer is made; sequential devices skip the test because their
        // bytesAvailable need not cover the rest of the stream.
        for (qint32 i = 0; i < count; ++i) {
            qint32 code = 0;
            s >> code;
            if (s.status() != QDataStream::Ok)
                return false;
            // The factory answers null for a code it does not make, and that ends the read.
            VakLayerItem *item = factory.createLayer(nullptr, code);
            if (!item)
                return false;
            // Handed to fresh before anything else can fail, so the unique_ptr deletes the layer
            // on every early return below.
            fresh.emplace_back(item);
            item->initConnections(toolbox);
            auto *layer = dynamic_cast<VakInterface *>(item);
            // The status test also catches a layer whose load answered true although the stream
            // broke off inside its record.
            if (!layer || !layer->load(s) || s.status() != QDataStream::Ok)
                return false;
            if (code == VakLayerCode::Topo) {
                auto *t = dynamic_cast<TopoLayerItem *>(item);
                // A code that names a topography layer but yields some other type, or a second
                // such layer, refuses the whole list; the plan case below works the same way.
                if (!t || readTopo)
                    return false;
                readTopo = t;
            } else if (code == VakLayerCode::Plan) {
                auto *p = dynamic_cast<PlanLayerItem *>(item);
                if (!p || readPlan)
                    return false;
                readPlan = p;
            }
        }
    } catch (...) {
        // An exception from the factory or from a layer's load also refuses the list, and fresh
        // still deletes every layer made so far.
        return false;
    }

    // From here on nothing can fail: clear deletes the old rows, and release hands each new layer
    // to the list as its owner.
    list->clear();
    for (auto &item : fresh)
        list->addTopLevelItem(item.release());
    // A list without a topography or plan layer sets the matching pointer to null.
    topo = readTopo;
    plan = readPlan;
    return true;
}
