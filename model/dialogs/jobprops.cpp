/*
 * Builds the job properties form from its generated form and sets its name only when one is given.
 */
#include "jobprops.h"

JobProps::JobProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
}

JobProps::~JobProps() = default;

void JobProps::languageChange()
{
    retranslateUi(this);
}
