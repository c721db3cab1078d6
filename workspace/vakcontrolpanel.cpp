#include "vakcontrolpanel.h"

VakControlPanel::VakControlPanel(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : ControlPanel(parent, name, modal, f)
{
    showVersion();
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

void VakControlPanel::languageChange()
{
    ControlPanel::languageChange();
    showVersion();
}

void VakControlPanel::showSettings()
{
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
