/*
 * Sets up the control panel from its generated form and connects each of the four buttons
 * (settings, download, plan, guide) to its own slot. The Plan button gets the keyboard focus at
 * start. languageChange only translates the form again.
 */
#include "controlpanel.h"

#include <QtDebug>

ControlPanel::ControlPanel(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    // The pictures of the start-up dialogs are compiled into the workspace library.
    Q_INIT_RESOURCE(startup);
    setupUi(this);
    // Without a name, the object is called "ControlPanel".
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ControlPanel"));
    setModal(modal);
    connect(btnSettings, &QPushButton::clicked, this, &ControlPanel::showSettings);
    connect(btnDownload, &QPushButton::clicked, this, &ControlPanel::showDownload);
    connect(btnPlan, &QPushButton::clicked, this, &ControlPanel::showPlan);
    connect(btnGuide, &QPushButton::clicked, this, &ControlPanel::showGuide);
    // Plan holds the keyboard focus when the panel opens, so a key press with no mouse use acts on
    // Plan first.
    btnPlan->setFocus();
}

ControlPanel::~ControlPanel() = default;

void ControlPanel::showSettings()
{
    qWarning("ControlPanel::showSettings(): Not implemented yet!");
}

void ControlPanel::showDownload()
{
    qWarning("ControlPanel::showDownload(): Not implemented yet!");
}

void ControlPanel::showPlan()
{
    qWarning("ControlPanel::showPlan(): Not implemented yet!");
}

void ControlPanel::showGuide()
{
    qWarning("ControlPanel::showGuide(): Not implemented yet!");
}

void ControlPanel::languageChange()
{
    // Only the generated form's texts are translated again, since this panel sets no text of its
    // own.
    retranslateUi(this);
}
