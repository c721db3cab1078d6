#include "devicetext.h"

namespace DeviceText {

namespace {

// A paragraph (or cell) style that keeps its text on one line: the toolkit
// honours "white-space" on blocks, not on words or spans inside them.
constexpr auto Whole = "white-space:pre";

} // namespace

QString code(const QString &name)
{
    return QStringLiteral("<code>%1</code>").arg(name.toHtmlEscaped());
}

QString line(const QString &command)
{
    return QStringLiteral("<p style=\"%1; margin-left:16px\">%2</p>").arg(QLatin1String(Whole), code(command));
}

QString devices(const QList<QPair<QString, QString>> &rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-left:16px\">");
    for (const auto &row : rows)
        html += QStringLiteral("<tr><td>%1</td><td style=\"%2; padding-left:12px\">%3</td></tr>")
                    .arg(row.first.toHtmlEscaped(), QLatin1String(Whole), code(row.second));
    return html + QStringLiteral("</table>");
}

} // namespace DeviceText
