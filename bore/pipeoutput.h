#pragma once
// What the bore and backream documents hand on: the HTML report of their
// pipes, the CSV and DXF point exports, and their polylines in the whole-job
// DXF drawing. Works on plain lists of pipes and a few options, so both
// documents share it.

#include "tlessdata.h"
#include "vakpointexport.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QTextStream;
class QWidget;
class VakPreferences;

class PipeOutput {
    Q_DECLARE_TR_FUNCTIONS(PipeOutput)
public:
    using Pipes = std::vector<TLessData *>;

    // Columns of the HTML report, in report order.
    enum Column {
        ColAway,
        ColLateral,
        ColElevation,
        ColDepth,
        ColPitchPercent,
        ColPitchDegrees,
        ColDeflection,
        ColRoll,
        ColBattery,
        ColTemperature,
        ColDate,
        ColTime,
        ColBendRadius,
        ColLength,
        ColumnCount
    };
    using Columns = std::array<bool, ColumnCount>;

    struct ReportOptions {
        QString title;     // the layer name (plain text)
        QString jobName;   // plain text
        int minBend = 0;   // mm: pipes bent tighter are shown red
        Columns columns{};
    };

    // The pointers of an owning list, in its order.
    template <class List>
    static Pipes pointers(const List &list)
    {
        Pipes out;
        out.reserve(list.size());
        for (const auto &p : list)
            out.push_back(&*p);
        return out;
    }

    // The report: one row per pipe of the string, then the deleted pipes in
    // grey. Units, numbers, dates and times follow the user's preferences.
    static QString report(const ReportOptions &options, const Pipes &string, const Pipes &deleted);
    // The chosen columns of one pipe, formatted.
    static QStringList reportCells(const TLessData &pipe, const Columns &columns, VakPreferences &prefs);

    // The pipes an export writes: the recorded ones, or the whole string when
    // none is recorded.
    static Pipes exportedPipes(const Pipes &recorded, const Pipes &string);
    // The export points of the pipes with their CSV columns, and the headers
    // of those columns.
    static QList<VakPointExport::Point> exportPoints(const Pipes &pipes);
    static QStringList exportHeaders();
    // Writes the point file the name asks for ("dxf": POINT DXF, else CSV);
    // a file that cannot be written is reported to the user. False then.
    static bool writeExport(const QString &fileName, const QString &title, const Pipes &pipes,
                            QWidget *parent = nullptr);
    // The export dialog, then writeExport; false when cancelled or not written.
    static bool exportPipes(const QString &title, const Pipes &pipes, QWidget *parent = nullptr);

    // One polyline of the whole-job DXF on the given layer, a vertex per pipe
    // (10 away, 20 elevation, 30 -lateral).
    static void writePolyline(QTextStream &s, const QString &layer, const Pipes &pipes);
};
