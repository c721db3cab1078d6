#include "wdgttwo.h"

#include "downloadpictures.h"

wdgtTwo::wdgtTwo(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("wdgtTwo"));
    lblPicture->setPixmap(DownloadPictures::pagePicture(2, lblPicture->minimumWidth(), lblPicture->minimumHeight()));
    languageChange();
    connect(bttnContinue, &QPushButton::clicked, this, &wdgtTwo::onContinue);
    connect(bttnCancel, &QPushButton::clicked, this, &wdgtTwo::onCancel);
}

wdgtTwo::~wdgtTwo() = default;

void wdgtTwo::languageChange()
{
    retranslateUi(this);
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1<p>%2</p><p>%3</p><ul><li>%4</li><li>%5</li><li>%6</li></ul><p>%7 %8</p></li>"
                       "<li>%9</li></ol>")
            .arg(tr("Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports."),
                 tr("To determine which communications ports are available, you must first open the Device Manager."),
                 tr("To open the Device Manager:"),
                 tr("From the Start menu, select Settings, and then point to Control Panel and click."),
                 tr("From the Control Panel, select System, and then point to the Device Manager tab and click."),
                 tr("From the Device Manager, point to Ports and double-click."),
                 tr("Look for ports described as Communications Port or COM."),
                 tr("Ports with this description are available for your use."),
                 tr("Click Continue.")));
}

void wdgtTwo::onContinue()
{
    qWarning("wdgtTwo::onContinue(): Not implemented yet!");
}

void wdgtTwo::onCancel()
{
    qWarning("wdgtTwo::onCancel(): Not implemented yet!");
}
