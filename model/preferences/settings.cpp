/*
 * Sets up the generated settings form, sets its object name only when a name is given, sets its
 * modality and connects the font button to changeFont. Here changeFont only logs a warning.
 */
#include "settings.h"

#include <QtGlobal>

Settings::Settings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    connect(btnFontChange, &QPushButton::clicked, this, &Settings::changeFont);
}

Settings::~Settings() = default;

void Settings::changeFont()
{
    qWarning("Settings::changeFont(): Not implemented yet!");
}

void Settings::languageChange()
{
    retranslateUi(this);
}
