#pragma once
// The job file's layer list and the header in front of it. A job file holds
//   "Vak" (a QString), the version (qint32),
//   since 2050 the view: scale number (qint32) and centre (away, lateral,
//     elevation: doubles),
//   since 2049 the grid spacing in mm (qint32),
//   the job name (QString),
// then the layer list: the layer count (qint32) and, per row of the layer
// list in list order, the layer's type code (qint32) and its own record.
// It is always written in the newest version.
//
// A layer list is read into a fresh set of layers; they take the place of the
// rows of the list only when the whole list was read, so a list that is
// refused leaves the job as it was.

#include <QPointer>
#include <QString>

class PlanLayerItem;
class QDataStream;
class QObject;
class QTreeWidget;
class TopoLayerItem;
class VakLayerFactory;

class JobLayers
{
public:
    // The job file's first word and the versions it is written in and read from.
    static const QString Magic;
    static constexpr int Version = 2050;
    static constexpr int OldestVersion = 2048;

    // What the header keeps besides magic and version.
    struct Header {
        qint32 scale = 0;
        double away = 0.0;
        double lateral = 0.0;
        double elevation = 0.0;
        qint32 grid = 0;
        QString name;
    };

    // Writes the header in the newest version.
    static void writeHeader(QDataStream &s, const Header &header);
    // Reads a header. Fields an older version lacks keep what `header` held;
    // nothing of `header` changes unless the whole header was read. Answers
    // null when it was read, else why not (a foreign file, a version it does
    // not read, a header cut short, a view centre that is not a number), as the
    // job reader throws it: a text marked for translation in the MainWidget
    // context.
    static const char *readHeader(QDataStream &s, Header &header);
    // Why a layer list was refused, in the same form.
    static const char *listRefused();

    // The layer list shown in `list`; layers read are made by `factory` and
    // tied to `toolbox` (initConnections).
    JobLayers(QTreeWidget *list, const VakLayerFactory &factory, QObject *toolbox);

    // Writes the layer count, then per row its type code and record; a row
    // that is no layer is written as type code -1 alone.
    void save(QDataStream &s) const;
    // Reads a layer list and puts it in place of the rows of the list only when
    // the whole list was read: an unknown type code, a record a layer refuses,
    // a second topography or plan layer, a bad count or a stream that breaks
    // off leave the list as it was and answer false.
    bool load(QDataStream &s);
    // The topography and plan layer of the list last read; null when it held none.
    TopoLayerItem *topoLayer() const;
    PlanLayerItem *planLayer() const;

private:
    QTreeWidget *list;
    const VakLayerFactory &factory;
    QObject *toolbox;
    QPointer<TopoLayerItem> topo;
    QPointer<PlanLayerItem> plan;
};
