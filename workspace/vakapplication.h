#pragma once
// The program's application object: an exception thrown by an event handler
// or a slot is caught here, shown to the user (a critical message through the
// asker in place), and the program goes on.

#include <QApplication>

class VakApplication : public QApplication
{
    Q_OBJECT

public:
    VakApplication(int &argc, char **argv);
    ~VakApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
