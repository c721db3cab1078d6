#include "wdgttwo.h"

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
    const auto code = [](const QString &text) {
        return QStringLiteral("<code>") + text.toHtmlEscaped() + QStringLiteral("</code>");
    };
    // The ports whose device was set through the environment, as the link
    // will open them.
    QString chosen;
    for (int port = 1; port <= spinComNum->maximum(); ++port)
        if (qEnvironmentVariableIsSet(QStringLiteral("VAKMAR_COM%1").arg(port).toLatin1().constData())
            && !serialDevicePath(port).isEmpty())
            chosen += QStringLiteral("<li>%1</li>")
                          .arg(tr("Com %1 corresponds to %2.").arg(QString::number(port), code(serialDevicePath(port))));
    if (!chosen.isEmpty())
        chosen = QStringLiteral("<p>%1</p><ul>%2</ul>").arg(tr("Set on this computer:"), chosen);
    textInstructions->setHtml(
        QStringLiteral("<ol><li>%1<p>%2</p><p>%3</p><p>%4</p><p>%5</p>%6</li><li>%7</li></ol>")
            .arg(tr("Select a communications port from the list below. Click on the up and down arrows to scroll through available communication ports."),
                 tr("Each port is a serial device of this computer: Com 1 corresponds to %1, Com 2 to %2, and so "
                    "on; Com n corresponds to /dev/ttyS(n-1).")
                     .arg(code(QStringLiteral("/dev/ttyS0")), code(QStringLiteral("/dev/ttyS1"))),
                 tr("A USB serial adapter shows up as %1 (a second one as %2). To use it, set the environment "
                    "variable %3 (%4 for Com 1, and so on) to its device before starting the program, for "
                    "example %5, and choose Com 1.")
                     .arg(code(QStringLiteral("/dev/ttyUSB0")), code(QStringLiteral("/dev/ttyUSB1")),
                          code(QStringLiteral("VAKMAR_COMn")), code(QStringLiteral("VAKMAR_COM1")),
                          code(QStringLiteral("VAKMAR_COM1=/dev/ttyUSB0 vakmar"))),
                 tr("To see which serial devices the computer has, type %1 in a terminal; an adapter's device "
                    "appears when it is plugged in.")
                     .arg(code(QStringLiteral("ls /dev/ttyS* /dev/ttyUSB*"))),
                 tr("Only members of the %1 group may open a serial port. To join it, type %2 in a terminal, "
                    "then log out and in again.")
                     .arg(code(QStringLiteral("dialout")), code(QStringLiteral("sudo usermod -aG dialout $USER"))),
                 chosen, tr("Click Continue.")));
}

void wdgtTwo::onContinue()
{
    qWarning("wdgtTwo::onContinue(): Not implemented yet!");
}

void wdgtTwo::onCancel()
{
    qWarning("wdgtTwo::onCancel(): Not implemented yet!");
}
