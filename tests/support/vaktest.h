#pragma once
// Support shared by every test: a prepared working directory, answering modal
// dialogs, and hex fixtures for byte-exact stream tests.

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace VakTest {

struct ConfigOptions {
    bool imperial = false;
    int decimals = 2;
    QString language = QStringLiteral("en");
    int pageSize = 2;
    int landscape = 1;
};

// The bytes of a version-1.2 "vak.cfg" with the given options.
QByteArray configBytes(const ConfigOptions &o = {});
bool writeConfig(const QString &path, const ConfigOptions &o = {});

// A temporary working directory holding the run-time files and a prepared
// "vak.cfg" (metric, 2 decimals unless told otherwise), made current for the
// object's lifetime so that nothing opens the settings dialog by surprise.
class WorkDir {
public:
    explicit WorkDir(const ConfigOptions &o = {});
    ~WorkDir();
    WorkDir(const WorkDir &) = delete;
    WorkDir &operator=(const WorkDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_valid; }
    // Rewrites vak.cfg with other options.
    bool setConfig(const ConfigOptions &o);

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};

// Runs `action` on the next modal widget (dialog or message box) that shows up
// within timeoutMs, from the event loop. Call it before the code that opens it.
void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 5000);
void acceptNextDialog(std::function<void(QDialog *)> fill = {});
void rejectNextDialog();
// Clicks the message box button with the given standard role (QMessageBox::StandardButton).
void answerNextMessageBox(int standardButton);

// "00 01 ff" (spaces and newlines ignored) -> bytes; bytes -> "00 01 ff".
QByteArray hex(const char *text);
QString toHex(const QByteArray &bytes);

// Bytes written by `write` through a stream prepared for the job-file form.
QByteArray streamBytes(const std::function<void(QDataStream &)> &write);

} // namespace VakTest
