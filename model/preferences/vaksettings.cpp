/*
 * Fills and reads back the settings dialog's controls: a caller sets language, font, time and date
 * order, units and decimals, runs the dialog, then reads the values out. Language codes map to
 * fixed combo positions, so the list filled in the constructor and the two language methods must
 * keep the same order. The chosen font is held in this object, not in a control; the label only
 * shows its family.
 */
#include "vaksettings.h"
#include "asker.h"

#include <QFontDialog>

VakSettings::VakSettings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : Settings(parent, name, modal, f)
{
    // These positions are the indices that setLanguage and getLanguage translate: German is 0 and
    // English 1.
    comboLanguage->addItem(tr("German"));
    comboLanguage->addItem(tr("English"));
    comboLanguage->addItem(tr("Spanish"));
    comboLanguage->addItem(tr("French"));
    comboLanguage->addItem(tr("Italian"));
    comboLanguage->addItem(tr("Chinese"));
    comboLanguage->addItem(tr("Russian"));
    labelFontValue->setText(font.family());
}

VakSettings::~VakSettings() = default;

void VakSettings::changeFont()
{
    QFontDialog dialog(this);
    dialog.setCurrentFont(font);
    // A cancelled chooser leaves the font and its label as they were.
    if (Asker::user().run(&dialog) == QDialog::Accepted)
        setSelectedFont(dialog.selectedFont());
}

QFont VakSettings::getFont() const
{
    return font;
}

void VakSettings::setSelectedFont(const QFont &f)
{
    font = f;
    labelFontValue->setText(font.family());
}

void VakSettings::setLanguage(const QString &code)
{
    // Any code not listed, an empty one included, selects English: "pt" shows index 1 and reads
    // back as "en".
    int index = 1;
    if (code == QLatin1String("de"))
        index = 0;
    else if (code == QLatin1String("es"))
        index = 2;
    else if (code == QLatin1String("fr"))
        index = 3;
    else if (code == QLatin1String("it"))
        index = 4;
    else if (code == QLatin1String("zh"))
        index = 5;
    else if (code == QLatin1String("ru"))
        index = 6;
    comboLanguage->setCurrentIndex(index);
}

void VakSettings::getLanguage(QString &code) const
{
    // Index 1, and any index without a case such as -1 when no item is current, give "en".
    switch (comboLanguage->currentIndex()) {
    case 0: code = QStringLiteral("de"); break;
    case 2: code = QStringLiteral("es"); break;
    case 3: code = QStringLiteral("fr"); break;
    case 4: code = QStringLiteral("it"); break;
    case 5: code = QStringLiteral("zh"); break;
    case 6: code = QStringLiteral("ru"); break;
    default: code = QStringLiteral("en"); break;
    }
}

void VakSettings::setTimeOrder(int first, int second, int third)
{
    cmboTime1->setCurrentIndex(first);
    cmboTime2->setCurrentIndex(second);
    cmboTime3->setCurrentIndex(third);
}

void VakSettings::getTimeOrder(int &first, int &second, int &third) const
{
    first = cmboTime1->currentIndex();
    second = cmboTime2->currentIndex();
    third = cmboTime3->currentIndex();
}

void VakSettings::setDateOrder(int first, int second, int third)
{
    cmboDate1->setCurrentIndex(first);
    cmboDate2->setCurrentIndex(second);
    cmboDate3->setCurrentIndex(third);
}

void VakSettings::getDateOrder(int &first, int &second, int &third) const
{
    first = cmboDate1->currentIndex();
    second = cmboDate2->currentIndex();
    third = cmboDate3->currentIndex();
}

void VakSettings::setUnits(int units)
{
    cmboLength->setCurrentIndex(units);
}

int VakSettings::getUnits() const
{
    return cmboLength->currentIndex();
}

void VakSettings::setPrecision(int decimals)
{
    spinPrecision->setValue(decimals);
}

int VakSettings::getPrecision() const
{
    return spinPrecision->value();
}
