#pragma once
// Hand-made job files for the workspace tests: topography and plan records,
// and the job file frame around a layer list.

#include "plandata.h"
#include "plandoc.h"
#include "topodata.h"
#include "vaktags.h"
#include "vaktest.h"

#include <QDataStream>
#include <QList>
#include <QPointF>

namespace {

// A TOPO record with the given (away, elevation) points, lateral 0.
QByteArray topoRecord(const QList<QPointF> &points, const QString &title = QStringLiteral("Ground"))
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Topo << 3.02 << title << qint32(0) << qint32(0) << qint32(points.size());
        for (const QPointF &p : points)
            TopoData(p.x(), 0.0, p.y()).write(s);
    });
}

QByteArray planRecord(const QList<QPointF> &points)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Plan << PlanDoc::RecordVersion << QStringLiteral("Plan") << qint32(0) << qint32(points.size());
        for (const QPointF &p : points)
            PlanData(p.x(), 0.0, p.y()).write(s);
        s << qint32(1);
    });
}

// A job file: header fields by version, then a layer list of topography and plan.
QByteArray jobFile(qint32 version, const QByteArray &layers, qint32 scale = 80, double away = 12.5,
                   double lateral = -2.0, double elevation = 3.25, qint32 grid = 5000,
                   const QString &name = QStringLiteral("River crossing"))
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("Vak") << version;
        if (version >= 2050)
            s << scale << away << lateral << elevation;
        if (version >= 2049)
            s << grid;
        s << name;
        s.writeRawData(layers.constData(), int(layers.size()));
    });
}

[[maybe_unused]] QByteArray twoLayers(const QList<QPointF> &topo = {}, const QList<QPointF> &plan = {})
{
    QByteArray out = VakTest::streamBytes([](QDataStream &s) { s << qint32(2) << qint32(VakLayerCode::Plan); });
    out += planRecord(plan);
    out += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    out += topoRecord(topo);
    return out;
}

} // namespace
