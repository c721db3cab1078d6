/*
 * A text note's data: the position from VakData plus font, colour, caption and html, with stream
 * reading and writing and the note dialog that edits them. read takes the fields in the same order
 * write puts them, and assigns nothing until every field has come in and the coordinates are
 * finite. The three edit entries differ only in where the dialog's position starts; each confirmed
 * dialog replaces font, colour, caption and html together, the html rebuilt from the new caption.
 */
#include "textdata.h"
#include "asker.h"
#include "textdataview.h"
#include "vakstream.h"

#include <cmath>
#include <memory>

TextData::TextData(double away, double lateral, double elevation)
    : VakData(away, lateral, elevation)
    , color(0x46, 0x82, 0xb4)    // steelblue
    , html(QStringLiteral(" "))
{
}

TextData::~TextData() = default;

void TextData::copy(const TextData &other)
{
    VakData::copy(other);
    font = other.font;
    color = other.color;
    caption = other.caption;
    html = other.html;
}

const QFont &TextData::getFont() const
{
    return font;
}

const QColor &TextData::getColor() const
{
    return color;
}

QString TextData::getCaption() const
{
    return caption;
}

void TextData::setFont(QFont f)
{
    font = f;
}

void TextData::setColor(QColor c)
{
    color = c;
}

void TextData::setCaption(QString c)
{
    caption = c;
}

QString TextData::getHtml() const
{
    return html;
}

QDataStream &TextData::read(QDataStream &s)
{
    // Everything is read into locals first, so a failed or corrupt block leaves the note as it
    // was.
    double a = 0, l = 0, e = 0;
    s >> a >> l >> e;
    const QFont f = VakStream::readFont(s);
    const QColor c = VakStream::readColor(s);
    QString cap, h;
    s >> cap >> h;
    if (s.status() != QDataStream::Ok)
        return s;
    // A NaN or infinite coordinate sets the stream's status to corrupt data, so it fails just as a
    // short read does.
    if (!std::isfinite(a) || !std::isfinite(l) || !std::isfinite(e)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    away = a;
    lateral = l;
    elevation = e;
    font = f;
    color = c;
    caption = cap;
    html = h;
    return s;
}

QDataStream &TextData::write(QDataStream &s) const
{
    s << away << lateral << elevation;
    VakStream::writeFont(s, font);
    VakStream::writeColor(s, color);
    s << caption << html;
    return s;
}

QString TextData::buildHtml(const QString &caption, const QColor &color)
{
    QString out = QLatin1String("<font ") + QLatin1String("color=") + color.name() + QLatin1String(">");
    qsizetype start = 0;
    while (start < caption.size()) {
        // Each pass takes one line, dropping a "\r" before the "\n": "A\r\nB" gives
        // "<nobr>A</nobr> <br><nobr>B</nobr> <br>". An empty caption gives only the font tags, and
        // a trailing "\n" adds no empty line.
        qsizetype end = caption.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? caption.size() : end + 1;
        if (end < 0)
            end = caption.size();
        qsizetype stop = end;
        if (end < caption.size() && stop > start && caption.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        out += QLatin1String("<nobr>") + caption.mid(start, stop - start) + QLatin1String("</nobr> <br>");
        start = next;
    }
    out += QLatin1String("</font>");
    return out;
}

bool TextData::runDialog(int awayMm, int lateralMm, int elevationMm)
{
    auto dlg = std::make_unique<TextDataView>(nullptr, "TextEdit", true);
    dlg->setAway(awayMm);
    dlg->setLateral(lateralMm);
    dlg->setElevation(elevationMm);
    // Copies, because the dialog's setters take non-const references.
    QFont f = font;
    QColor c = color;
    dlg->setTextFont(f);
    dlg->setTextColor(c);
    dlg->setTextNote(caption);
    // A cancelled dialog returns false with the note untouched.
    if (Asker::user().run(dlg.get()) != QDialog::Accepted)
        return false;
    setAwayMm(dlg->getAway());
    setLateralMm(dlg->getLateral());
    setElevationMm(dlg->getElevation());
    font = dlg->getTextFont();
    color = dlg->getTextColor();
    caption = dlg->getTextNote();
    html = dlg->buildHtml();
    return true;
}

bool TextData::editItem()
{
    return runDialog(getAwayMm(), getLateralMm(), getElevationMm());
}

bool TextData::editBase(double a, double l)
{
    return runDialog(truncateMm(a), truncateMm(l), getElevationMm());
}

bool TextData::editProfile(double a, double e)
{
    return runDialog(truncateMm(a), getLateralMm(), truncateMm(e));
}
