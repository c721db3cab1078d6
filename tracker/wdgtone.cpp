#include "wdgtone.h"

#include "downloadpictures.h"

wdgtOne::wdgtOne(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("wdgtOne"));
    lblPicture->setPixmap(DownloadPictures::pagePicture(1, lblPicture->minimumWidth(), lblPicture->minimumHeight()));
    languageChange();
    connect(bttnContinue, &QPushButton::clicked, this, &wdgtOne::onContinue);
    connect(bttnCancel, &QPushButton::clicked, this, &wdgtOne::onCancel);
}

wdgtOne::~wdgtOne() = default;

void wdgtOne::languageChange()
{
    retranslateUi(this);
    const auto code = [](const QString &text) {
        return QStringLiteral("<code>") + text.toHtmlEscaped() + QStringLiteral("</code>");
    };
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1</li><li>%2</li><li>%3</li><li>%4</li></ol>")
            .arg(tr("Plug Orv/Quen Display cable into the download connection port located on or near the Velmo unit's operator station."),
                 tr("Plug Orv/Quen Display cable into serial or USB port of your computer."),
                 tr("No driver needs to be installed: the computer shows the cable as a serial device, %1 for a "
                    "USB cable or adapter, one of %2 for a serial port. The next page tells how to choose it.")
                     .arg(code(QStringLiteral("/dev/ttyUSB0")), code(QStringLiteral("/dev/ttyS*"))),
                 tr("Click Continue.")));
}

void wdgtOne::onContinue()
{
    qWarning("wdgtOne::onContinue(): Not implemented yet!");
}

void wdgtOne::onCancel()
{
    qWarning("wdgtOne::onCancel(): Not implemented yet!");
}
