/*
 * Turns the six public fields into an HTML page. The pipe length goes in a list, then a table
 * holds position, depth, pitch and yaw, each formatted by the loaded preferences. The fields must
 * be set before createReport(), which rebuilds the whole page each time and keeps it, so
 * reportText() returns the text the view shows.
 */
#include "vaktlessdata.h"

#include "vakpreferences.h"

VakTLessData::VakTLessData(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : TLessDataView(parent, name, modal, f)
    , prefs(new VakPreferences)
{
    prefs->load();
}

// prefs is created without a parent, so the view deletes it here.
VakTLessData::~VakTLessData()
{
    delete prefs;
}

void VakTLessData::createReport()
{
    // Each call gives one table row, with the label aligned right and the value centred.
    const auto row = [](const QString &label, const QString &value) {
        return QStringLiteral("<tr><td align=right>") + label
            + QStringLiteral("</td><td align=center>") + value
            + QStringLiteral("</td></tr> \n");
    };

    QString s;
    s += QStringLiteral("<html>\n<body>\n");
    s += QStringLiteral("<h3>") + tr("Pipe Properties") + QStringLiteral("</h3> \n");
    s += QStringLiteral("<ul><li>") + tr("Pipe length = ") + prefs->formatLength(lengthMm)
        + QStringLiteral("</li> \n</ul> \n");
    s += QStringLiteral("<hr> \n");
    s += QStringLiteral("<h3>") + tr("Data") + QStringLiteral("</h3> \n");
    s += QStringLiteral("<table width=100%><tr><th>") + tr("Property")
        + QStringLiteral("</th><th>") + tr("Value") + QStringLiteral("</th></tr> \n");
    s += row(tr("Away"), prefs->formatLength(awayMm));
    s += row(tr("Lateral"), prefs->formatLength(lateralMm));
    s += row(tr("Depth"), prefs->formatLength(depthMm));
    s += row(tr("Pitch"), prefs->formatPercent(pitchGrade));
    s += row(tr("Deflection"), prefs->formatPercent(yawGrade));
    s += QStringLiteral("</table></body>\n</html>");
    page = s;
    pipeView->setHtml(page);
}
