/*
 * Builds the text properties form: generated widgets, LayoutFloor::keep, an object name defaulting
 * to "TextProps", the requested modality and translated texts.
 */
#include "textprops.h"

#include "layoutfloor.h"

TextProps::TextProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TextProps"));
    setModal(modal);
    // Called in the constructor, this reaches only TextProps::languageChange, never a subclass
    // override.
    languageChange();
}

TextProps::~TextProps() = default;

void TextProps::languageChange()
{
    retranslateUi(this);
}

void TextProps::chooseColor()
{
    qWarning("TextProps::chooseColor(): Not implemented yet!");
}

void TextProps::chooseFont()
{
    qWarning("TextProps::chooseFont(): Not implemented yet!");
}

void TextProps::init()
{
    qWarning("TextProps::init(): Not implemented yet!");
}
