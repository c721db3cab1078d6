#pragma once
// Support shared by every test: a prepared working directory, answering modal
// dialogs, and hex fixtures for byte-exact stream tests.

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

class MapWidget;
class QImage;
class VakInterface;

class QDialog;
class QObject;
class QSize;
class QWidget;

namespace VakTest {

class ScriptedAsker;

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
// Replacing one by the next (a fixture made anew for every test) leaves the
// process in the newer one.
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

// Answering modal dialogs. Prefer a seam (an injectable chooser) to a modal
// loop; where a modal must be answered, arm a handler before the code that
// opens it. Handlers run in order, one per modal widget, from the event loop.
//
// Nothing is left waiting: a handler that returns with its dialog still open
// fails the test and the dialog is closed; a handler whose dialog does not
// show up within timeoutMs (counted from the first turn of the event loop
// after arming it) fails the test, closes every open modal and from then on
// every modal that shows up; a modal that nobody answers is closed after a
// few seconds with a failure; a handler armed in one test function and not
// used there fails the next one.
class ModalAnswer {
public:
    struct State;
    explicit ModalAnswer(std::shared_ptr<State> state = {}) : m_state(std::move(state)) {}
    // The handler ran on a modal widget.
    bool shown() const;
    // Withdraws the handler if it has not run yet.
    void cancel();

private:
    std::shared_ptr<State> m_state;
};

ModalAnswer onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 10000);
ModalAnswer acceptNextDialog(std::function<void(QDialog *)> fill = {});
ModalAnswer rejectNextDialog();
// Clicks the message box button with the given standard role (QMessageBox::StandardButton).
ModalAnswer answerNextMessageBox(int standardButton);

// Lets the widgets finish what a change set going: the layout requests
// posted, then the events they post in turn, `rounds` times over, with a
// pause of pauseMs between rounds for the work widgets put off a moment (a
// list's column widths, a pane fitted to its names).
void settleLayouts(int rounds = 5, int pauseMs = 5);
// Shows `window` and waits until it is exposed and what it posted as it
// opened (layout steps, scroll bars, the paint) has been handled.
void showAndSettle(QWidget &window);

// Runs `f` when the scope ends (resets a test hook on every path).
class AtScopeEnd {
public:
    explicit AtScopeEnd(std::function<void()> f) : m_f(std::move(f)) {}
    ~AtScopeEnd()
    {
        if (m_f)
            m_f();
    }
    AtScopeEnd(const AtScopeEnd &) = delete;
    AtScopeEnd &operator=(const AtScopeEnd &) = delete;

private:
    std::function<void()> m_f;
};

// Answers every point-export file choice with `fileName` (empty: cancelled)
// and every export warning without a box, for the object's lifetime; keeps
// what was asked. A scripted asker put in place for it; whatever else is
// asked meanwhile goes on to the asker it replaced.
class ExportChoice {
public:
    explicit ExportChoice(const QString &fileName);
    ~ExportChoice();
    ExportChoice(const ExportChoice &) = delete;
    ExportChoice &operator=(const ExportChoice &) = delete;

    int asked = 0;          // file choices
    QString caption;
    QString filter;
    QStringList warnings;   // texts of the warnings shown

private:
    std::unique_ptr<ScriptedAsker> m_asker;
};

// One expected property of a generated form, for a table per dialog: the
// object by its names from the form down ("Frame4/labelLanguage"; "" is the
// form itself), a Qt property or "items" (the texts of a combo box or list)
// or "tabs" (a tab widget's tab texts), and the value.
struct FormRow {
    const char *path;
    const char *property;
    QVariant value;
};
// Reports every row that does not hold as a failure of the running test.
void checkForm(const QObject *form, const QList<FormRow> &rows);

// "00 01 ff" (spaces and newlines ignored) -> bytes; bytes -> "00 01 ff".
QByteArray hex(const char *text);
QString toHex(const QByteArray &bytes);

// A file's whole content ("<unreadable>" when it cannot be read), and a file
// written with exactly these bytes.
QByteArray readWholeFile(const QString &path);
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Offscreen, a test program's screen is 800 x 800 unless told otherwise: run
// before the application is made (QTEST_MAIN_WRAPPER), this tells it of one
// screen of `size` at 96 dots an inch. Answers what to say should the program
// find another screen: why it could not be told, or where the screen it was
// told of is described.
QString useOffscreenScreen(const QSize &size);

// Bytes written by `write` through a stream prepared for the job-file form.
QByteArray streamBytes(const std::function<void(QDataStream &)> &write);
// Reads one layer record from bytes through a stream prepared the same way.
bool loadRecord(VakInterface &layer, const QByteArray &bytes);

// Where two pictures differ: their sizes, or the first pixel (row by row)
// with both values; empty when they are alike pixel for pixel.
QString firstDifference(const QImage &a, const QImage &b);

// Paints a layer's side view (drawProfile, drawProfileSelection) or top view
// (drawBase, drawBaseSelection) onto `picture`, first filled white, through
// the canvas's map transform; with `grid` the canvas's grid goes under it.
void paintView(VakInterface &layer, MapWidget &canvas, bool side, QImage &picture, bool grid = false);
// Sets a full-HD canvas (1920 x 1080) as a view shows aways 0 to `away`
// (2.5 % more before the start) and, at the top edge, lateral minY (top view)
// or elevation maxY (side view); the grid at 3048 mm.
void fullHdCanvas(MapWidget &canvas, bool side, double away, double minY, double maxY);

// Draws a layer (lines, then selection marks) in the side or the top view at
// the closest zoom, on a 200 x 150 window centred on the origin, and answers
// how many pixels it painted.
int paintedPixels(VakInterface &layer, bool side);

// The report picture the canvas saves to `file` with one view of a layer on
// it (side: drawProfile, drawProfileSelection; top: drawBase,
// drawBaseSelection); a null picture when it could not be saved.
QImage viewPicture(VakInterface &layer, MapWidget &canvas, bool side, const QString &file);
// Saves the canvas's report picture to `file` with all of a layer's drawing on
// it (both views with their selections, and the printed forms too when
// `printed`), and answers how many pixels inside its 2-pixel frame are not
// white; -1 when the picture could not be saved.
int reportInk(VakInterface &layer, MapWidget &canvas, const QString &file, bool printed = false);

} // namespace VakTest
