#pragma once
// Opens the user's manual (the HTML file of the chosen language) in the
// user's browser. When the file is missing, or nothing on this system can
// show it (no browser launcher is installed), the user is told so, with the
// path of the file to open by hand.

#include <QCoreApplication>
#include <QString>

#include <functional>

class QUrl;
class QWidget;

class UserManual
{
    Q_DECLARE_TR_FUNCTIONS(UserManual)

public:
    // Hands a URL to a program that shows it; false when none could.
    using Launcher = std::function<bool(const QUrl &url)>;
    // The system's own launcher (the desktop's URL handler).
    static bool launch(const QUrl &url);

    // Opens the manual for `language` with `launcher`. False when it could
    // not be opened; the user has been told then (a box with `caption`).
    static bool show(QWidget *parent, const QString &caption, const QString &language, const Launcher &launcher);
};
