/*
 * Sets up the first wizard page: the form, a picture sized to its label's minimum, the instruction
 * list, and Continue and Cancel wired to virtual slots that a subclass overrides.
 */
#include "wdgtone.h"

#include "devicetext.h"
#include "downloadpictures.h"

wdgtOne::wdgtOne(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("wdgtOne"));
    lblPicture->setPixmap(DownloadPictures::pagePicture(1, lblPicture->minimumWidth(), lblPicture->minimumHeight()));
    // languageChange() needs the widgets that setupUi() made, so it runs after it.
    languageChange();
    connect(bttnContinue, &QPushButton::clicked, this, &wdgtOne::onContinue);
    connect(bttnCancel, &QPushButton::clicked, this, &wdgtOne::onCancel);
}

wdgtOne::~wdgtOne() = default;

void wdgtOne::languageChange()
{
    retranslateUi(this);
    // The third step gathers three texts: the driver note, the device examples for a USB cable and
    // a serial port, and a pointer to the next page.
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1</li><li>%2</li><li>%3%4<p>%5</p></li><li>%6</li></ol>")
            .arg(tr("Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit's operator station."),
                 tr("Plug Orv/Quen Display cable into serial or USB port of your computer."),
                 tr("No driver needs to be installed: the computer shows the cable as a serial device."),
                 DeviceText::devices({{tr("For a USB cable or adapter"), QStringLiteral("/dev/ttyUSB0")},
                                      {tr("For a serial port, one of"), QStringLiteral("/dev/ttyS*")}}),
                 tr("The next page tells how to choose it."), tr("Click Continue.")));
}

void wdgtOne::onContinue()
{
    qWarning("wdgtOne::onContinue(): Not implemented yet!");
}

void wdgtOne::onCancel()
{
    qWarning("wdgtOne::onCancel(): Not implemented yet!");
}
