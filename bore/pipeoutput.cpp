/*
 * Builds a layer's HTML report, point export and drawing polyline from lists of pipes. Report rows
 * and export points are built per pipe in list order. In the report, the columns flag array
 * decides both which headings appear and which cells each row gets, so headings and cells stay
 * aligned. The export's extra fields are written in the same order as the exportHeaders names.
 */
#include "pipeoutput.h"

#include "vakpreferences.h"
#include "vakreport.h"

#include <QDate>
#include <QTextStream>

namespace {
void positionOf(const TLessData &pipe, double &away, double &lateral, double &elevation)
{
    // The qualified calls use the VakData versions of these getters and skip any override a
    // TLessData subclass may have.
    pipe.VakData::getAway(away);
    pipe.VakData::getLateral(lateral);
    pipe.VakData::getElevation(elevation);
}
} // namespace

QStringList PipeOutput::reportCells(const TLessData &pipe, const Columns &columns, VakPreferences &prefs)
{
    QStringList cells;
    // A cell is added only when its column is switched on, so the list holds the enabled columns
    // in column order.
    auto add = [&](int column, const QString &value) {
        if (columns[size_t(column)])
            cells << value;
    };
    add(ColAway, prefs.formatLength(pipe.getAwayMm()));
    add(ColLateral, prefs.formatLength(pipe.getLateralMm()));
    add(ColElevation, prefs.formatLength(pipe.getElevationMm()));
    add(ColDepth, prefs.formatLength(pipe.getDepthMm()));
    add(ColPitchPercent, prefs.formatPercent(pipe.getPitchGrade()));
    add(ColPitchDegrees, prefs.formatDegrees(pipe.getPitchGrade()));
    add(ColDeflection, prefs.formatPercent(pipe.getYawGrade()));
    add(ColRoll, QString::number(pipe.getRoll()));
    add(ColBattery, QString::number(pipe.getBattery()));
    add(ColTemperature, QString::number(pipe.getTemperature()));
    add(ColDate, prefs.formatDate(pipe.getDate()));
    add(ColTime, prefs.formatTime(pipe.getTime()));
    const int bend = pipe.getBendMm();
    // A bend outside 1 to 3199999 mm shows as " - " rather than a length; for example, 0 for a
    // straight pipe gives " - ".
    add(ColBendRadius, bend < 1 || bend > 3199999 ? QStringLiteral(" - ") : prefs.formatLength(bend));
    add(ColLength, prefs.formatLength(pipe.getLengthMm()));
    return cells;
}

QString PipeOutput::report(const ReportOptions &options, const Pipes &string, const Pipes &deleted)
{
    // The preferences are read fresh for each report, so the date and length formats follow the
    // user's latest settings.
    VakPreferences prefs;
    prefs.load();
    const Columns &columns = options.columns;
    QString out = QStringLiteral("<html>\n<body>\n<table width=100%><tr><td align=left> <b>")
        + VakReport::escape(options.title) + QStringLiteral("</b></td><td align=center>")
        + VakReport::escape(options.jobName) + QStringLiteral("</td><td align=right>")
        + prefs.formatDate(QDate::currentDate()) + QStringLiteral("</td></tr></table>\n<hr>\n");

    // Indexed by column number, so this array must keep the order of the Column enum; the two
    // Pitch titles are the percent and degree columns.
    const QString titles[ColumnCount] = {tr("Away"),  tr("Lateral"), tr("Elev."), tr("Depth"),  tr("Pitch"),
                                         tr("Pitch"), tr("Defl."),   tr("Roll"),  tr("Batt."),  tr("Temp."),
                                         tr("Date"),  tr("Time"),    tr("Bend Radius"), tr("Length")};
    // The Index heading is always first, matching the index cell that rowOf always puts first.
    QStringList headings{tr("Index")};
    for (int c = 0; c < ColumnCount; ++c)
        if (columns[size_t(c)])
            headings << titles[c];
    out += QStringLiteral("<table width=100%><tr>") + VakReport::headings(headings) + QStringLiteral("</tr>\n");

    // Wraps the index cell and each value cell in the same open and close markup; for example, a
    // tight pipe's cells all become red italic.
    auto rowOf = [&](const QString &index, const QStringList &values, const char *open, const char *close) {
        QString cells = VakReport::centredCell(QLatin1String(open) + index + QLatin1String(close));
        for (const QString &v : values)
            cells += VakReport::centredCell(QLatin1String(open) + v + QLatin1String(close));
        return VakReport::row(cells);
    };
    for (const TLessData *pipe : string) {
        QString index = QString::number(pipe->getRod());
        // Projected pipes show their number in braces, such as {12}, and modified ones get a
        // trailing [*].
        if (pipe->isProjected())
            index = QLatin1Char('{') + index + QLatin1Char('}');
        if (pipe->isModified())
            index += QLatin1String("[*]");
        const int bend = pipe->getBendMm();
        // With minBend 40000, a bend of 30000 mm is marked red, while a bend of 0 is never marked,
        // because only positive bends count.
        const bool tight = bend > 0 && bend < options.minBend;
        out += tight ? rowOf(index, reportCells(*pipe, columns, prefs), "<font color=#FF0000> <em>", "</em></font>")
                     : rowOf(index, reportCells(*pipe, columns, prefs), "", "");
    }
    out += QStringLiteral("<tr><th>") + tr("Deleted pipes:") + QStringLiteral("</th></tr>\n");
    // Deleted pipes show in grey italic with just their number, without the projected or modified
    // marks.
    for (const TLessData *pipe : deleted)
        out += rowOf(QString::number(pipe->getRod()), reportCells(*pipe, columns, prefs),
                     "<font color=#1F1F1F> <em>", "</em></font>");
    out += QStringLiteral("</table> <hr> \n</body>\n</html>");
    return out;
}

PipeOutput::Pipes PipeOutput::exportedPipes(const Pipes &recorded, const Pipes &string)
{
    // When no pipe was recorded, the shown string is exported instead, for example a planned
    // bore's predicted pipes.
    return recorded.empty() ? string : recorded;
}

QList<VakPointExport::Point> PipeOutput::exportPoints(const Pipes &pipes)
{
    const auto fixed = [](double v) { return VakPointExport::formatNumber(v, VakPointExport::FixedThree); };
    QList<VakPointExport::Point> points;
    for (const TLessData *pipe : pipes) {
        VakPointExport::Point pt;
        positionOf(*pipe, pt.away, pt.lateral, pt.elevation);
        // Bend and length are converted from millimetres to metres; for example, 40000 mm is
        // written as 40.000. Date and time are quoted text.
        pt.extra << fixed(pipe->getDepth()) << fixed(pipe->getPitch()) << fixed(pipe->getYaw())
                 << QString::number(pipe->getRoll()) << QString::number(pipe->getBattery())
                 << QString::number(pipe->getTemperature()) << fixed(pipe->getBendMm() / 1000.0)
                 << fixed(pipe->getLengthMm() / 1000.0)
                 << QLatin1Char('"') + pipe->getDate().toString() + QLatin1Char('"')
                 << QLatin1Char('"') + pipe->getTime().toString() + QLatin1Char('"');
        points << pt;
    }
    return points;
}

QStringList PipeOutput::exportHeaders()
{
    static const QStringList headers{
        QStringLiteral("\"Depth_m\""),  QStringLiteral("\"Pitch_rad\""),   QStringLiteral("\"Yaw_rad\""),
        QStringLiteral("\"Roll\""),     QStringLiteral("\"Battery\""),     QStringLiteral("\"Temperature\""),
        QStringLiteral("\"Bend_m\""),   QStringLiteral("\"Length_m\""),    QStringLiteral("\"Date\""),
        QStringLiteral("\"Time\"")};
    return headers;
}

bool PipeOutput::writeExport(const QString &fileName, const QString &title, const Pipes &pipes, QWidget *parent)
{
    return VakPointExport::writeFile(fileName, title, exportPoints(pipes), VakPointExport::FixedThree,
                                     exportHeaders(), parent);
}

bool PipeOutput::exportPipes(const QString &title, const Pipes &pipes, QWidget *parent)
{
    return VakPointExport::exportPoints(title, exportPoints(pipes), VakPointExport::FixedThree, exportHeaders(),
                                        parent);
}

void PipeOutput::writePolyline(QTextStream &s, const QString &layer, const Pipes &list)
{
    // A DXF POLYLINE header on the given layer: group 66 says vertices follow, and flag 8 marks it
    // as a 3D polyline.
    s << " 0 \nPOLYLINE\n 8 \n" << layer << "\n 66 \n1\n 10 \n0.0\n 20 \n0.0\n 30 \n0.0\n 70 \n8\n";
    for (const TLessData *pipe : list) {
        double a, l, e;
        positionOf(*pipe, a, l, e);
        // The axes are remapped: x is away, y is elevation and z is negated lateral. Flag 32 marks
        // each point as a 3D polyline vertex.
        s << " 0 \nVERTEX\n 8 \n" << layer << "\n 10 \n" << a << "\n 20 \n" << e << "\n 30 \n" << -l
          << "\n 70 \n32\n";
    }
    // SEQEND closes the vertex sequence. It is written even for an empty list, so the polyline is
    // still well formed.
    s << " 0 \nSEQEND\n 8 \n" << layer << "\n";
}
