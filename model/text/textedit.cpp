/*
 * The note dialog's base form: it builds the designed widgets, wires the font and colour buttons
 * and the tab change to virtual slots, and sets the texts. Its slot bodies only print a warning;
 * TextDataView overrides each one.
 */
#include "textedit.h"

#include "layoutfloor.h"

TextEdit::TextEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // A null name gives the object name "TextEdit".
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("TextEdit"));
    setModal(modal);
    // The lambdas call the virtual slots, so a subclass's overrides run.
    connect(btnFontChange, &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(bttnColor, &QPushButton::clicked, this, [this] { chooseColor(); });
    // The slot gets the newly shown page widget, which TextDataView compares with its preview tab.
    connect(tabCaption, &QTabWidget::currentChanged, this, [this](int index) { updateValues(tabCaption->widget(index)); });
    languageChange();
}

TextEdit::~TextEdit() = default;

void TextEdit::languageChange()
{
    retranslateUi(this);
}

void TextEdit::chooseColor()
{
    qWarning("TextEdit::chooseColor(): Not implemented yet!");
}

void TextEdit::chooseFont()
{
    qWarning("TextEdit::chooseFont(): Not implemented yet!");
}

void TextEdit::init()
{
    qWarning("TextEdit::init(): Not implemented yet!");
}

void TextEdit::setAway(int)
{
    qWarning("TextEdit::setAway(int): Not implemented yet!");
}

void TextEdit::setElevation(int)
{
    qWarning("TextEdit::setElevation(int): Not implemented yet!");
}

void TextEdit::setLateral(int)
{
    qWarning("TextEdit::setLateral(int): Not implemented yet!");
}

void TextEdit::setTextColor(QColor &)
{
    qWarning("TextEdit::setTextColor(QColor &): Not implemented yet!");
}

void TextEdit::setTextFont(QFont &)
{
    qWarning("TextEdit::setTextFont(QFont &): Not implemented yet!");
}

void TextEdit::setTextNote(QString)
{
    qWarning("TextEdit::setTextNote(QString): Not implemented yet!");
}

void TextEdit::updateValues(QWidget *)
{
    qWarning("TextEdit::updateValues(QWidget*): Not implemented yet!");
}
