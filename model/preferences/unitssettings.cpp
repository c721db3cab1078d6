/*
 * Sets up the generated units form, names it only when a name is given, and sets its modality.
 */
#include "unitssettings.h"

UnitsSettings::UnitsSettings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

UnitsSettings::~UnitsSettings() = default;

void UnitsSettings::languageChange()
{
    retranslateUi(this);
}
