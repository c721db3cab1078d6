#pragma once
// An asker for tests: put in place for its lifetime, it answers what the
// program asks of the user from a script, in order, and fails the running
// test on anything it was not told to expect (answering it the safe way:
// OK, No or Cancel, no file, a rejected dialog, no menu entry). Steps left
// unused when it goes fail the test too.
//
//   VakTest::ScriptedAsker asker;
//   asker.answer(QMessageBox::Yes, "Overwrite")          // a question
//        .saveFile(dir.filePath("job.vak"))             // a file chooser
//        .dialog<VakObstProps>([](VakObstProps &d) {    // a dialog of this class
//            d.editName->setText("Fence");
//            return QDialog::Accepted;
//        })
//        .message("could not be written")                // a message box
//        .click(QMessageBox::No, "exists");              // a box the program built
//
// Texts given to steps are parts the question, message or caption must
// contain (empty: anything). Every call is logged in `log`, one line each
// ("tell: <caption>: <text>", "ask: ...", "open: <caption>", "save: ...",
// "run: <class name>", "popup: <menu title>"), and kept in `calls` with what
// it was given (icon, buttons, start folder, filter...).
//
// A test that answers some of what is asked through real dialogs
// (VakTest::onNextModal) calls passOn(): a call the next step is not for
// then goes to the asker this one replaced.
#include "asker.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace VakTest {

class ScriptedAsker : public Asker {
public:
    ScriptedAsker();
    ~ScriptedAsker() override;

    // Every message box (tell) is taken without a step and kept in
    // `messages`; without this, a message needs a step of its own.
    ScriptedAsker &takeMessages(bool take = true);
    // A call the next step is not for (none left, a step of another kind, a
    // dialog of another class, a text not contained) goes to the asker this
    // one replaced (Qt's dialogs unless another was in place) instead of
    // failing the test. Messages taken stay taken.
    ScriptedAsker &passOn(bool pass = true);

    ScriptedAsker &message(const QString &containing = {});
    ScriptedAsker &answer(QMessageBox::StandardButton button, const QString &containing = {});
    ScriptedAsker &openFile(const QString &fileName, const QString &selectedFilter = {});
    ScriptedAsker &saveFile(const QString &fileName, const QString &selectedFilter = {});
    // A dialog of any class: `answer` fills it (or shows it and types into it)
    // and gives its result; to go through the dialog's own OK, it calls
    // accept() and gives result().
    ScriptedAsker &dialog(std::function<int(QDialog &)> answer);
    // A dialog of class T (checked): `answer` fills it and gives its result.
    template <class T>
    ScriptedAsker &dialog(std::function<int(T &)> answer)
    {
        return dialogOf(T::staticMetaObject.className(), [answer](QDialog &d) {
            return answer(static_cast<T &>(d));
        });
    }
    // A message box the program built itself and runs as a dialog (run()):
    // `button` is clicked in it. Its "<caption>: <text>" must contain
    // `containing` (empty: anything).
    ScriptedAsker &click(QMessageBox::StandardButton button, const QString &containing = {});
    // A popup menu: the entry whose text (ampersands left out) is `entry`;
    // empty: the menu is closed without a choice.
    ScriptedAsker &popupEntry(const QString &entry);

    // Steps not yet used.
    int pending() const { return int(m_steps.size()); }
    // What was told (tell): "<caption>: <text>" each.
    QStringList messages;
    // Every call, one line each (see above).
    QStringList log;
    // Every call with what it was given, in order.
    struct Call {
        QString kind;          // "tell", "ask", "open", "save", "run", "popup"
        QWidget *parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;          // tell, ask
        QString caption;       // run: the dialog's class name; popup: the menu's title
        QString text;          // tell, ask
        QString dir, filter;   // open, save
        QMessageBox::StandardButtons buttons;                  // ask
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QFileDialog::Options options;                          // open, save
    };
    QList<Call> calls;

    void tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text) override;
    QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter, QFileDialog::Options options) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter, QFileDialog::Options options) override;
    int run(QDialog *dialog) override;
    QAction *popup(QMenu *menu, const QPoint &at) override;

private:
    enum class Kind { Tell, Ask, Open, Save, Run, Popup };
    struct Step {
        Kind kind = Kind::Tell;
        QString text;            // the part to contain; the file name; the entry
        QString filter;          // the filter chosen (open, save)
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString className;       // run: the class expected, empty for any
        std::function<int(QDialog &)> fill;
    };
    ScriptedAsker &dialogOf(const char *className, std::function<int(QDialog &)> answer);
    ScriptedAsker &push(Step step);
    // A step of this kind with its text (and filter, for open and save).
    ScriptedAsker &push(Kind kind, const QString &text, const QString &filter = {});
    // The next step when it is of this kind and matches `what`; else fails the test.
    bool next(Kind kind, const QString &what, const QString &line, Step &step);
    // The next step is for this call: of its kind, and matching `what`.
    bool nextFits(Kind kind, const QString &what) const;
    // The call goes to the asker replaced (passOn, and the next step is not for it).
    bool passes(Kind kind, const QString &what, const QString &line);
    Asker &previous();
    // A file to open or to save, answered from the script.
    QString fileName(Kind kind, QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QString *selectedFilter, QFileDialog::Options options);

    std::deque<Step> m_steps;
    bool m_takeMessages = false;
    bool m_passOn = false;
    Asker *m_previous = nullptr;
};

} // namespace VakTest
