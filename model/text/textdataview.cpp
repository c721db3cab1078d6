/*
 * Fills in the slots that the TextEdit form connects. The preferences are loaded once in the
 * constructor and decide whether the three position boxes show metres or feet and inches;
 * positions go in and out as whole millimetres. Colour and font are held in this object, not in
 * controls, and the preview tab renders the html that buildHtml makes from the current caption and
 * colour.
 */
#include "textdataview.h"
#include "asker.h"
#include "spinlength.h"
#include "textdata.h"
#include "vaklayerprops.h"
#include "vakpreferences.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QShowEvent>

TextDataView::TextDataView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : TextEdit(parent, name, modal, flags)
    , preferences(std::make_unique<VakPreferences>())
{
    // init runs here, after preferences exists; the base constructor does not call it.
    init();
}

TextDataView::~TextDataView() = default;

void TextDataView::chooseColor()
{
    QColorDialog dialog(this);
    dialog.setCurrentColor(textColor);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    const QColor c = dialog.selectedColor();
    // An invalid selection keeps the previous colour.
    if (c.isValid())
        textColor = c;
}

void TextDataView::chooseFont()
{
    QFontDialog dialog(this);
    dialog.setCurrentFont(textFont);
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        textFont = dialog.selectedFont();
}

void TextDataView::init()
{
    preferences->load();
    const int mode = preferences->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *spin : {spinAway, spinLateral, spinElevation}) {
        spin->setUnits(mode);
        // The boxes start at zero until the caller sets the note's position.
        spin->setValue(0);
    }
}

void TextDataView::setAway(int mm)
{
    spinAway->setValue(mm);
}

void TextDataView::setElevation(int mm)
{
    spinElevation->setValue(mm);
}

void TextDataView::setLateral(int mm)
{
    spinLateral->setValue(mm);
}

void TextDataView::setTextColor(QColor &color)
{
    textColor = color;
}

void TextDataView::setTextFont(QFont &font)
{
    textFont = font;
}

void TextDataView::setTextNote(QString note)
{
    editView->setPlainText(note);
}

void TextDataView::updateValues(QWidget *page)
{
    // Only the preview tab is rebuilt; switching to any other tab does nothing.
    if (page != tabPreview)
        return;
    sampleView->setFont(textFont);
    sampleView->document()->setDefaultFont(textFont);
    sampleView->setHtml(buildHtml());
}

int TextDataView::getAway() const
{
    return spinAway->value();
}

int TextDataView::getLateral() const
{
    return spinLateral->value();
}

int TextDataView::getElevation() const
{
    return spinElevation->value();
}

QColor TextDataView::getTextColor() const
{
    return textColor;
}

QFont TextDataView::getTextFont() const
{
    return textFont;
}

QString TextDataView::getTextNote() const
{
    return editView->toPlainText();
}

QString TextDataView::buildHtml() const
{
    return TextData::buildHtml(getTextNote(), textColor);
}

void TextDataView::showEvent(QShowEvent *event)
{
    TextEdit::showEvent(event);
    // A number typed as the dialog opens goes to the away box.
    VakLayerProps::focusFirstNumber(event, spinAway);
}
