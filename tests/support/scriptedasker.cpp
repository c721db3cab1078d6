/*
 * Stands in for the program's user dialogs during a test, answering each call from a queue of
 * scripted steps. The constructor installs this asker and the destructor puts back the one it
 * replaced. Each call is first recorded in calls and log. It is then either passed on to the
 * replaced asker (passes), or matched against the front step (nextFits). A matching step is
 * consumed (next); a mismatch fails the current test and leaves the step in place. Builder methods
 * append steps through push and return the asker, so they chain.
 */
#include "scriptedasker.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTest>

namespace VakTest {

namespace {
const char *kindName(int kind)
{
    // The order follows the Kind enum (Tell, Ask, Open, Save, Run, Popup), since int(kind) indexes
    // it.
    static const char *names[] = {"a message", "a question", "a file to open", "a file to save", "a dialog",
                                  "a popup menu"};
    return names[kind];
}

QString withoutAmpersands(QString text)
{
    // Mnemonic markers are dropped so "&Delete" and "Delete" compare equal.
    return text.remove(QLatin1Char('&'));
}

ScriptedAsker::Call fileCall(const QString &kind, QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QFileDialog::Options options)
{
    ScriptedAsker::Call call;
    call.kind = kind;
    call.parent = parent;
    call.caption = caption;
    call.dir = dir;
    call.filter = filter;
    call.options = options;
    return call;
}
} // namespace

ScriptedAsker::ScriptedAsker()
{
    // install returns the asker that was in place; it is kept so the destructor can restore it and
    // passOn can forward to it.
    m_previous = Asker::install(this);
}

ScriptedAsker::~ScriptedAsker()
{
    Asker::install(m_previous);
    // Leftover steps are reported only when the test has not already failed, so the first failure
    // stays the one shown.
    if (!m_steps.empty() && !QTest::currentTestFailed()) {
        const Step &s = m_steps.front();
        QTest::qFail(qPrintable(QStringLiteral("%1 step(s) of the asker's script unused; the first: %2 \"%3\"")
                                    .arg(m_steps.size())
                                    .arg(QLatin1String(kindName(int(s.kind))), s.text)),
                     __FILE__, __LINE__);
    }
}

ScriptedAsker &ScriptedAsker::takeMessages(bool take)
{
    m_takeMessages = take;
    return *this;
}

ScriptedAsker &ScriptedAsker::passOn(bool pass)
{
    m_passOn = pass;
    return *this;
}

Asker &ScriptedAsker::previous()
{
    // With no earlier asker, a plain Asker receives the calls that are passed on.
    static Asker qtDialogs;
    return m_previous ? *m_previous : qtDialogs;
}

bool ScriptedAsker::passes(Kind kind, const QString &what, const QString &line)
{
    // A call is passed on only when passOn is set and the front step does not fit it. The log line
    // then carries " (passed on)" and no step is consumed.
    if (!m_passOn || nextFits(kind, what))
        return false;
    log << line + QStringLiteral(" (passed on)");
    return true;
}

ScriptedAsker &ScriptedAsker::push(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

ScriptedAsker &ScriptedAsker::push(Kind kind, const QString &text, const QString &filter)
{
    Step s;
    s.kind = kind;
    s.text = text;
    s.filter = filter;
    return push(std::move(s));
}

ScriptedAsker &ScriptedAsker::message(const QString &containing)
{
    return push(Kind::Tell, containing);
}

ScriptedAsker &ScriptedAsker::answer(QMessageBox::StandardButton button, const QString &containing)
{
    Step s;
    s.kind = Kind::Ask;
    s.text = containing;
    s.button = button;
    return push(std::move(s));
}

ScriptedAsker &ScriptedAsker::openFile(const QString &fileName, const QString &selectedFilter)
{
    return push(Kind::Open, fileName, selectedFilter);
}

ScriptedAsker &ScriptedAsker::saveFile(const QString &fileName, const QString &selectedFilter)
{
    return push(Kind::Save, fileName, selectedFilter);
}

ScriptedAsker &ScriptedAsker::dialog(std::function<int(QDialog &)> answer)
{
    // An empty class name makes the step fit a dialog of any class (see nextFits).
    return dialogOf("", std::move(answer));
}

ScriptedAsker &ScriptedAsker::dialogOf(const char *className, std::function<int(QDialog &)> answer)
{
    Step s;
    s.kind = Kind::Run;
    s.className = QString::fromLatin1(className);
    s.fill = std::move(answer);
    return push(std::move(s));
}

ScriptedAsker &ScriptedAsker::click(QMessageBox::StandardButton button, const QString &containing)
{
    // This is a Run step bound to QMessageBox's class name, so it fits only a message box the
    // program runs itself through run().
    return dialogOf(QMessageBox::staticMetaObject.className(), [button, containing](QDialog &d) {
        auto &box = static_cast<QMessageBox &>(d);
        const QString shown = box.windowTitle() + QStringLiteral(": ") + box.text();
        QAbstractButton *b = box.button(button);
        // A box whose text does not match, or that lacks the button, fails the test and counts as
        // rejected.
        if (!shown.contains(containing) || !b) {
            QTest::qFail(qPrintable(QStringLiteral("The message box is not the one the script expects "
                                                   "(\"%1\" with that button): %2")
                                        .arg(containing, shown)),
                         __FILE__, __LINE__);
            return int(QDialog::Rejected);
        }
        b->click();
        // The result the click left on the box is what run() returns and stores on the dialog.
        return box.result();
    });
}

ScriptedAsker &ScriptedAsker::popupEntry(const QString &entry)
{
    return push(Kind::Popup, entry);
}

bool ScriptedAsker::nextFits(Kind kind, const QString &what) const
{
    // Run steps match the exact class name, or any class when theirs is empty. Tell and Ask steps
    // match when `what` contains their text, and an empty text is contained in anything. Open,
    // Save and Popup steps match on kind alone.
    return !m_steps.empty() && m_steps.front().kind == kind
        && (kind == Kind::Run ? m_steps.front().className.isEmpty() || m_steps.front().className == what
            : kind == Kind::Tell || kind == Kind::Ask ? what.contains(m_steps.front().text)
                                                      : true);
}

bool ScriptedAsker::next(Kind kind, const QString &what, const QString &line, Step &step)
{
    // The line is logged before matching, so unexpected calls show in the log too.
    log << line;
    if (!nextFits(kind, what)) {
        const QString expected = m_steps.empty()
            ? QStringLiteral("nothing")
            : QStringLiteral("%1 \"%2\"").arg(QLatin1String(kindName(int(m_steps.front().kind))),
                                               m_steps.front().kind == Kind::Run ? m_steps.front().className
                                                                                  : m_steps.front().text);
        QTest::qFail(qPrintable(QStringLiteral("The program asked the user something the script did not "
                                               "expect: %1 (expected %2)")
                                    .arg(line, expected)),
                     __FILE__, __LINE__);
        // A mismatch leaves the front step in the queue, where it is still unused at destruction.
        return false;
    }
    step = std::move(m_steps.front());
    m_steps.pop_front();
    return true;
}

void ScriptedAsker::tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    Call call;
    call.kind = QStringLiteral("tell");
    call.parent = parent;
    call.icon = icon;
    call.caption = caption;
    call.text = text;
    calls << call;
    const QString told = caption + QStringLiteral(": ") + text;
    messages << told;
    // A message is taken without a step only while the front step is not a message step. A
    // scripted message step therefore is still used in its turn.
    if (m_takeMessages && (m_steps.empty() || m_steps.front().kind != Kind::Tell)) {
        log << QStringLiteral("tell: ") + told;
        return;
    }
    if (passes(Kind::Tell, told, QStringLiteral("tell: ") + told)) {
        previous().tell(parent, icon, caption, text);
        return;
    }
    Step step;
    // tell returns nothing, so a failed match needs no fallback answer.
    next(Kind::Tell, told, QStringLiteral("tell: ") + told, step);
}

QMessageBox::StandardButton ScriptedAsker::ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                                               const QString &text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    Call call;
    call.kind = QStringLiteral("ask");
    call.parent = parent;
    call.icon = icon;
    call.caption = caption;
    call.text = text;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    calls << call;
    if (passes(Kind::Ask, caption + QStringLiteral(": ") + text, QStringLiteral("ask: %1: %2").arg(caption, text)))
        return previous().ask(parent, icon, caption, text, buttons, defaultButton);
    Step step;
    if (next(Kind::Ask, caption + QStringLiteral(": ") + text,
             QStringLiteral("ask: %1: %2").arg(caption, text), step)) {
        // A button the question does not offer fails the test but is still returned as scripted.
        if (!buttons.testFlag(step.button))
            QTest::qFail(qPrintable(QStringLiteral("The script answers a button the question does not offer: %1")
                                        .arg(text)),
                         __FILE__, __LINE__);
        return step.button;
    }
    // The safe answer: whichever of Cancel, No, Abort, OK is offered.
    for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Ok})
        if (buttons.testFlag(b))
            return b;
    // When none of the four buttons is offered, the call is answered with no button.
    return QMessageBox::NoButton;
}

QString ScriptedAsker::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    return fileName(Kind::Open, parent, caption, dir, filter, selectedFilter, options);
}

QString ScriptedAsker::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    return fileName(Kind::Save, parent, caption, dir, filter, selectedFilter, options);
}

QString ScriptedAsker::fileName(Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                                const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    const bool open = kind == Kind::Open;
    const QString name = open ? QStringLiteral("open") : QStringLiteral("save");
    calls << fileCall(name, parent, caption, dir, filter, options);
    if (passes(kind, caption, name + QStringLiteral(": ") + caption))
        return open ? previous().openFileName(parent, caption, dir, filter, selectedFilter, options)
                    : previous().saveFileName(parent, caption, dir, filter, selectedFilter, options);
    Step step;
    // On a mismatch no file is chosen: an empty name, with selectedFilter left untouched.
    if (!next(kind, caption, name + QStringLiteral(": ") + caption, step))
        return {};
    // The caller's filter is overwritten only when it asked for one and the step names one.
    if (selectedFilter && !step.filter.isEmpty())
        *selectedFilter = step.filter;
    return step.text;
}

int ScriptedAsker::run(QDialog *dialog)
{
    // A null dialog is still recorded and logged, with an empty class name. It is rejected without
    // consuming a step.
    const QString name = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
    Call call;
    call.kind = QStringLiteral("run");
    call.parent = dialog ? dialog->parentWidget() : nullptr;
    call.caption = name;
    calls << call;
    if (dialog && passes(Kind::Run, name, QStringLiteral("run: ") + name))
        return previous().run(dialog);
    Step step;
    // A matched step without a fill function also rejects the dialog.
    if (!dialog || !next(Kind::Run, name, QStringLiteral("run: ") + name, step) || !step.fill)
        return QDialog::Rejected;
    const int result = step.fill(*dialog);
    // Storing the result lets code that reads dialog->result() afterwards see the scripted answer.
    dialog->setResult(result);
    return result;
}

QAction *ScriptedAsker::popup(QMenu *menu, const QPoint &at)
{
    const QString title = menu ? menu->title() : QString();
    Call call;
    call.kind = QStringLiteral("popup");
    call.parent = menu ? menu->parentWidget() : nullptr;
    call.caption = title;
    calls << call;
    if (menu && passes(Kind::Popup, title, QStringLiteral("popup: ") + title))
        return previous().popup(menu, at);
    Step step;
    // A step with an empty entry closes the menu without a choice, returning no action.
    if (!menu || !next(Kind::Popup, title, QStringLiteral("popup: ") + title, step) || step.text.isEmpty())
        return nullptr;
    // The first action whose text matches without ampersands is chosen, e.g. "Sa&ve" for the entry
    // "Save".
    for (QAction *a : menu->actions())
        if (withoutAmpersands(a->text()) == withoutAmpersands(step.text))
            return a;
    QTest::qFail(qPrintable(QStringLiteral("The popup menu has no entry \"%1\"").arg(step.text)), __FILE__,
                 __LINE__);
    return nullptr;
}

} // namespace VakTest
