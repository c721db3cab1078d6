/*
 * Sets up the port page from its form and writes its instructions. They cover how the port number
 * in the box maps to a serial device, how to use a USB adapter through an environment variable,
 * how to list devices, and how to join the group allowed to open them. When any such variable is
 * set, the text also lists those ports with the device path serialDevicePath() gives for them.
 */
#include "wdgttwo.h"

#include "devicetext.h"
#include "downloadpictures.h"
#include "serialdevice.h"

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
    using DeviceText::code;
    using DeviceText::line;
    // A port as the box below names it.
    const auto port = [this](const QString &number) { return spinComNum->prefix() + number; };
    // The ports whose device was set through the environment, as the link
    // will open them.
    QList<QPair<QString, QString>> set;
    // Every number the box allows is checked, because the loop follows the spin box's maximum. A
    // port is listed only when its VAKMAR_COMn variable exists and serialDevicePath() gives a
    // non-empty path for it.
    for (int n = 1; n <= spinComNum->maximum(); ++n)
        if (qEnvironmentVariableIsSet(QStringLiteral("VAKMAR_COM%1").arg(n).toLatin1().constData())
            && !serialDevicePath(n).isEmpty())
            set.append({port(QString::number(n)), serialDevicePath(n)});
    // With no such port, this text is empty and adds nothing to the first step.
    const QString chosen = set.isEmpty()
        ? QString()
        : QStringLiteral("<p>%1</p>%2").arg(tr("Set on this computer:"), DeviceText::devices(set));
    const QString ports =
        QStringLiteral("<p>%1</p>%2")
            .arg(tr("Each port is a serial device of this computer:"),
                 DeviceText::devices({{port(QStringLiteral("1")), QStringLiteral("/dev/ttyS0")},
                                      {port(QStringLiteral("2")), QStringLiteral("/dev/ttyS1")},
                                      {port(QStringLiteral("n")), QStringLiteral("/dev/ttyS(n-1)")}}));
    const QString adapter =
        QStringLiteral("<p>%1</p>%2<p>%3</p>%4<p>%5</p>")
            .arg(tr("A USB serial adapter shows up as a device of its own:"),
                 DeviceText::devices({{tr("The first adapter"), QStringLiteral("/dev/ttyUSB0")},
                                      {tr("A second adapter"), QStringLiteral("/dev/ttyUSB1")}}),
                 tr("To use it, set the environment variable %1 (%2 for Com 1, and so on) to its device before "
                    "starting the program, for example:")
                     .arg(code(QStringLiteral("VAKMAR_COMn")), code(QStringLiteral("VAKMAR_COM1"))),
                 line(QStringLiteral("VAKMAR_COM1=/dev/ttyUSB0 vakmar")), tr("Then choose Com 1."));
    const QString listing = QStringLiteral("<p>%1</p>%2<p>%3</p>")
                                .arg(tr("To see which serial devices the computer has, type in a terminal:"),
                                     line(QStringLiteral("ls /dev/ttyS* /dev/ttyUSB*")),
                                     tr("An adapter's device appears when it is plugged in."));
    const QString group =
        QStringLiteral("<p>%1</p>%2<p>%3</p>")
            .arg(tr("Only members of the %1 group may open a serial port. To join it, type in a terminal:")
                     .arg(code(QStringLiteral("dialout"))),
                 line(QStringLiteral("sudo usermod -aG dialout $USER")), tr("Then log out and in again."));
    // All the device notes sit inside the first step, with the ports set on this computer last,
    // after the group advice.
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1%2%3%4%5%6</li><li>%7</li></ol>")
            .arg(tr("Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports."),
                 ports, adapter, listing, group, chosen, tr("Click Continue.")));
}

void wdgtTwo::onContinue()
{
    qWarning("wdgtTwo::onContinue(): Not implemented yet!");
}

void wdgtTwo::onCancel()
{
    qWarning("wdgtTwo::onCancel(): Not implemented yet!");
}
