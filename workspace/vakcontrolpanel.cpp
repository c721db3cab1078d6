/*
 * Sets up the start-up panel: at construction it writes the version text, paints the splash and
 * enables and shows five buttons, and after a language change it repeats both painting steps. Each
 * task button's slot emits its own signal and then accepts the panel.
 */
#include "vakcontrolpanel.h"

#include "picturewords.h"

VakControlPanel::VakControlPanel(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ControlPanel(parent, name, modal, f)
{
    showVersion();
    showSplash();
    for (QPushButton *b : {btnSettings, btnDownload, btnPlan, btnGuide, bttnCancel}) {
        b->setEnabled(true);
        b->show();
    }
}

VakControlPanel::~VakControlPanel() = default;

void VakControlPanel::showVersion()
{
    lblVersion->setText(QStringLiteral("3.8.1"));
}

// The splash picture is drawn without words; the program's name and what it
// is for are painted here, in the user's language, where the sky leaves room.
void VakControlPanel::showSplash()
{
    using PictureWords::Word;
    // A translucent white copy of the name sits two pixels right of and below the blue one, and
    // the two subtitle lines share this ink.
    const QColor ink(30, 30, 40);
    labelSplash->setPixmap(PictureWords::withWords(
        QPixmap(QStringLiteral(":/startup/splash.png")),
        {{QStringLiteral("Vakmar"), {162, 42}, 44, true, Qt::AlignHCenter, QColor(255, 255, 255, 160)},
         {QStringLiteral("Vakmar"), {160, 40}, 44, true, Qt::AlignHCenter, QColor(20, 50, 120)},
         {tr("Horizontal directional drilling"), {160, 80}, 13, true, Qt::AlignHCenter, ink},
         {tr("Plan • Track • Report"), {160, 100}, 12, false, Qt::AlignHCenter, ink}}));
}

void VakControlPanel::languageChange()
{
    // The base handles the change first; the splash words come from tr(), so they are painted
    // again in the new language.
    ControlPanel::languageChange();
    showVersion();
    showSplash();
}

void VakControlPanel::showSettings()
{
    // The signal goes out before accept(), so directly connected receivers run before the panel
    // closes.
    emit execSettings();
    accept();
}

void VakControlPanel::showDownload()
{
    emit execDownload();
    accept();
}

void VakControlPanel::showPlan()
{
    emit execPlan();
    accept();
}

void VakControlPanel::showGuide()
{
    emit execManual();
    accept();
}
