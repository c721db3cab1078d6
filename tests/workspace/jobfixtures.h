#pragma once
// Hand-made job files for the workspace tests (and the benches that time the
// same windows): topography and plan records, the job file frame around a
// layer list, and a job with a bore of recorded pipes.

#include "plandata.h"
#include "plandoc.h"
#include "tlessdata.h"
#include "topodata.h"
#include "vaktags.h"
#include "vaktest.h"

#include <QDataStream>
#include <QDate>
#include <QList>
#include <QPointF>
#include <QTime>

#include <functional>

namespace {

// A TOPO record with the given (away, elevation) points, lateral 0.
inline QByteArray topoRecord(const QList<QPointF> &points, const QString &title = QStringLiteral("Ground"))
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Topo << 3.02 << title << qint32(0) << qint32(0) << qint32(points.size());
        for (const QPointF &p : points)
            TopoData(p.x(), 0.0, p.y()).write(s);
    });
}

inline QByteArray planRecord(const QList<QPointF> &points)
{
    return VakTest::streamBytes([&](QDataStream &s) {
        s << VakTags::Plan << PlanDoc::RecordVersion << QStringLiteral("Plan") << qint32(0) << qint32(points.size());
        for (const QPointF &p : points)
            PlanData(p.x(), 0.0, p.y()).write(s);
        s << qint32(1);
    });
}

// A job file: header fields by version, then a layer list of topography and plan.
inline QByteArray jobFile(qint32 version, const QByteArray &layers, qint32 scale = 80, double away = 12.5,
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

inline QByteArray twoLayers(const QList<QPointF> &topo = {}, const QList<QPointF> &plan = {})
{
    QByteArray out = VakTest::streamBytes([](QDataStream &s) { s << qint32(2) << qint32(VakLayerCode::Plan); });
    out += planRecord(plan);
    out += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    out += topoRecord(topo);
    return out;
}

// A job of a plan, a survey level at 100 m and a bore ("Drill", 3 m pipes)
// of recorded pipes.
struct BoreJob {
    int pipes = 0;
    QString name = QStringLiteral("River crossing");
    // Every report column on, or only the first four.
    bool everyColumn = true;
    QList<QPointF> plan = {};
    // Where the survey ends, metres away.
    double groundTo = 60;
    // The i-th pipe (from 0), whose rod, away and length are set: by default
    // each 0.1 m deeper than the one before, pitch -0.05, all recorded at
    // 11:42:07 on 15 December 2026.
    std::function<void(int, TLessData &)> pipe = [](int i, TLessData &p) {
        p.setDepth(1.0 + 0.1 * i);
        p.setPitch(-0.05);
        p.setDate(QDate(2026, 12, 15));
        p.setTime(QTime(11, 42, 7));
    };
};

inline QByteArray boreJob(const BoreJob &job)
{
    QByteArray layers = VakTest::streamBytes([](QDataStream &s) { s << qint32(3) << qint32(VakLayerCode::Plan); });
    layers += planRecord(job.plan);
    layers += VakTest::streamBytes([](QDataStream &s) { s << qint32(VakLayerCode::Topo); });
    layers += topoRecord({{0, 100}, {job.groundTo, 100}});
    layers += VakTest::streamBytes([&](QDataStream &s) {
        s << qint32(VakLayerCode::Bore) << QStringLiteral("BORE") << 3.0 << QStringLiteral("Drill") << qint32(0)
          << qint32(100) << qint32(3000) << qint32(40000) << qint32(0) << qint32(1) << qint32(1);
        for (int c = 0; c < 4 + 1 + 8; ++c)
            s << qint32(job.everyColumn || c < 4 ? 1 : 0);
        s << qint32(job.pipes);
        for (int i = 0; i < job.pipes; ++i) {
            TLessData pipe;
            pipe.setRod(i + 1);
            pipe.setAway(3.0 * (i + 1));
            pipe.setLengthMm(3000);
            job.pipe(i, pipe);
            pipe.write(s);
        }
        s << qint32(0);
    });
    return jobFile(2050, layers, 80, 12.5, -2.0, 3.25, 5000, job.name);
}

} // namespace
