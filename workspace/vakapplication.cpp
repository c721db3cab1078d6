#include "vakapplication.h"

#include <QMessageBox>

#include <exception>

VakApplication::VakApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    report = [](const QString &text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Vak"), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
}

VakApplication::~VakApplication() = default;

bool VakApplication::notify(QObject *receiver, QEvent *event)
{
    QString reason;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (const char *text) {
        reason = QString::fromLocal8Bit(text);
    } catch (const QString &text) {
        reason = text;
    } catch (...) {
        reason = tr("An unknown error occurred.");
    }
    if (report)
        report(tr("The command could not be completed:\n%1").arg(reason));
    return false;
}
