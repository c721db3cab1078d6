#include "revone.h"

#include <QPixmap>

RevOne::RevOne(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("RevOne"));
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(bttnNext, &QPushButton::clicked, this, [this] { onNext(); });
    RevWiz->setPixmap(QPixmap(QStringLiteral("clipart/reverse.jpg")));
}

RevOne::~RevOne() = default;

void RevOne::languageChange()
{
    retranslateUi(this);
    helpText->setHtml(
        tr("<p>Welcome to the <b>Vakmar Entry-Reversing Wizard</b>.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current <b>Exit</b> point into the new <b>Entry</b> point (and vice versa) while also reversing the horizontal (<b>Away</b>) coordinates (based on a new origin point.)</p>\n <p>Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.</p>\n <p>Note: This wizard is designed to work only with Vak files that have a single &quot;Bore Layer&quot;.</p>\n <p><em>IMPORTANT: </em> Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. </p>"));
    revText->setText(tr("Reversing all layers will swap the proposed <b>Entry</b> and <b>Exit</b> points and reset the map origin."));
}

void RevOne::onCancel()
{
    qWarning("RevOne::onCancel(): Not implemented yet!");
}

void RevOne::onNext()
{
    qWarning("RevOne::onNext(): Not implemented yet!");
}
