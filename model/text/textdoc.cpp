/*
 * The text layer: loads and saves its notes as the "TEXT" record, builds an HTML report of them
 * and draws each note's rich text at its point. Drawing lays each note out in a fresh document,
 * then paints it in screen units from the note's pixel, clipped to the laid-out size. Report
 * captions go through reportCaption, so only a short list of formatting tags reaches the report as
 * markup.
 */
#include "textdoc.h"
#include "mapwidget.h"
#include "vakmarks.h"
#include "vakpreferences.h"
#include "vakreport.h"
#include "vaktags.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

// A note's rich text as laid out for drawing. Markup in a note never reaches
// outside the note: images and style sheets it names are not loaded.
class NoteDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

TextDoc::TextDoc()
{
    title = tr("Text");
}

TextDoc::~TextDoc() = default;

// --- files ---------------------------------------------------------------

bool TextDoc::load(QDataStream &s)
{
    return loadRecord(s, VakTags::Text, RecordVersion, TextData::MinBlockBytes);
}

void TextDoc::save(QDataStream &s)
{
    writeHeader(s, VakTags::Text, RecordVersion);
    writeRecords(s);
}

QString TextDoc::reportCaption(const QString &caption)
{
    static const QSet<QString> plainTags = {
        QStringLiteral("b"),     QStringLiteral("i"),      QStringLiteral("u"),    QStringLiteral("s"),
        QStringLiteral("em"),    QStringLiteral("strong"), QStringLiteral("big"),  QStringLiteral("small"),
        QStringLiteral("sub"),   QStringLiteral("sup"),    QStringLiteral("tt"),   QStringLiteral("code"),
        QStringLiteral("font"),  QStringLiteral("br"),     QStringLiteral("nobr"), QStringLiteral("p"),
        QStringLiteral("center"), QStringLiteral("pre"),   QStringLiteral("h1"),   QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),     QStringLiteral("strike"),
    };
    static const QSet<QString> plainAttributes = {QStringLiteral("color"), QStringLiteral("size"),
                                                  QStringLiteral("face"), QStringLiteral("align")};
    // A tag is "<", an optional "/", a name, attributes with optional quoted or bare values and an
    // optional closing "/". A "<" that does not fit this pattern stays in the text and is escaped.
    static const QRegularExpression tagPattern(
        QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)((?:\\s+[^\\s<>=/]+(?:\\s*=\\s*(?:\"[^\"<>]*\"|'[^'<>]*'|[^\\s\"'<>=`]+))?)*)\\s*/?>"));
    static const QRegularExpression attrPattern(
        QStringLiteral("([^\\s<>=/]+)(?:\\s*=\\s*(\"[^\"<>]*\"|'[^'<>]*'|[^\\s\"'<>=`]+))?"));
    // Attribute values may hold only letters, digits, '#', '.', ',', space, '+' and '-',
    // optionally quoted; an attribute with no value passes on its name alone.
    static const QRegularExpression safeValue(QStringLiteral("^[\"']?[A-Za-z0-9#., +-]*[\"']?$"));

    auto escapeText = [](const QString &text) {
        QString out = text;
        out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
        out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        return out;
    };

    QString out;
    qsizetype pos = 0;
    auto it = tagPattern.globalMatch(caption);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += escapeText(caption.mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        // Names are compared lower-cased, and a tag is kept only when its name is listed and each
        // attribute is both listed and safe: "<font color=red>" passes, while "<font color=red
        // onclick=x>" and "<a href=y>" come out as "&lt;...&gt;" text.
        bool keep = plainTags.contains(m.captured(2).toLower());
        auto attrs = attrPattern.globalMatch(m.captured(3));
        while (keep && attrs.hasNext()) {
            const QRegularExpressionMatch a = attrs.next();
            keep = plainAttributes.contains(a.captured(1).toLower()) && safeValue.match(a.captured(2)).hasMatch();
        }
        out += keep ? m.captured(0) : escapeText(m.captured(0));
    }
    // Text after the last tag, or the whole caption when it has none, is escaped too.
    out += escapeText(caption.mid(pos));
    return out;
}

QString TextDoc::createReport(QString jobName)
{
    VakPreferences prefs;
    // load() runs the settings dialog when there is no preferences file.
    prefs.load();
    const QString date = prefs.formatDate(QDate::currentDate());
    QString rows;
    int index = 0;
    for (const auto &n : records.items()) {
        // Rows are numbered from 1 in list order; coordinates are the notes' whole millimetres in
        // the user's units.
        QString cells = VakReport::centredCell(QString::number(++index));
        cells += VakReport::centredCell(prefs.formatLength(n->getAwayMm()));
        cells += VakReport::centredCell(prefs.formatLength(n->getLateralMm()));
        cells += VakReport::centredCell(prefs.formatLength(n->getElevationMm()));
        cells += VakReport::centredCell(reportCaption(n->getCaption()));
        rows += VakReport::row(cells);
    }
    const QString headings = VakReport::headings(
        {tr("Index"), tr("Away"), tr("Lateral"), tr("Elevation"), tr("Caption")});
    return VakReport::frame(VakReport::Compact, title, jobName, date, headings, rows);
}

// --- drawing -------------------------------------------------------------

void TextDoc::drawNotes(QPainter *p, MapWidget *map, bool profile)
{
    // A hidden layer, or a missing painter or map, draws nothing.
    if (hidden || !p || !map)
        return;
    const QPen previous = p->pen();
    for (const auto &n : records.items()) {
        // save and restore around each note keep its transform, clip, font and pen from reaching
        // the next note.
        p->save();
        const QPoint pixel = VakMarks::pixelOf(map, *n, profile);
        NoteDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(n->getFont());
        doc.setHtml(n->getHtml());
        // Laid out first with the map's width as the wrapping limit, then narrowed to the widest
        // line, so the clip below fits the text.
        doc.setTextWidth(map->width());
        doc.setTextWidth(doc.idealWidth());
        const QSizeF used = doc.size();
        // One unit of the text is one pixel of the screen, whatever the zoom.
        map->useScreenXForm(p);
        // The note's top-left corner goes to the point's pixel.
        p->setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()));
        p->setWorldMatrixEnabled(true);
        p->setFont(n->getFont());
        p->setPen(QPen(n->getColor()));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, n->getColor());
        context.palette.setColor(QPalette::Link, Qt::blue);
        context.clip = QRectF(QPointF(0, 0), used);
        // Intersected with any clip already set, so a note never paints past its own laid-out
        // area.
        p->setClipRect(context.clip, Qt::IntersectClip);
        doc.documentLayout()->draw(p, context);
        p->restore();
    }
    p->setPen(previous);
    map->useMapXForm(p);
}

void TextDoc::drawProfile(QPainter *p, MapWidget *map)
{
    drawNotes(p, map, true);
}

void TextDoc::printProfile(QPainter *p, MapWidget *map)
{
    // Printing draws the same as the screen's side view.
    drawProfile(p, map);
}

void TextDoc::drawBase(QPainter *p, MapWidget *map)
{
    drawNotes(p, map, false);
}
