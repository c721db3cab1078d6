#pragma once
// The program's application object: an exception thrown by an event handler
// or a slot is caught here, shown to the user, and the program goes on.

#include <QApplication>

#include <functional>

class VakApplication : public QApplication
{
    Q_OBJECT

public:
    VakApplication(int &argc, char **argv);
    ~VakApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Tells the user about a caught exception. Default: a critical message box.
    std::function<void(const QString &text)> report;
};
