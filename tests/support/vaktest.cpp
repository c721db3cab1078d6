/*
 * Test helpers for the program: they build and write its configuration record, seed a temporary
 * working directory from the run folder, answer modal dialogs a test expects, check widget
 * properties, let layouts settle, convert bytes to and from hex, and paint layers onto pictures so
 * pixels can be counted or compared. The modal helpers share one watcher object. Each call to
 * onNextModal puts a shared State at the back of the watcher's queue. A 10 ms timer then pairs the
 * front State with the active modal widget and runs its action in a later event, failing the test
 * on time-outs or on modals nobody answers. WorkDir moves the process into its directory, and a
 * file-wide counter decides where the last one to end goes back to.
 */
#include "vaktest.h"
#include "mapwidget.h"
#include "scriptedasker.h"
#include "vakinterface.h"
#include "vakpointexport.h"
#include "vakstream.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QMessageBox>
#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QListWidget>
#include <QTabWidget>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace VakTest {

// Goes through streamBytes, so the stream gets the same VakStream::prepare settings as the
// program's reader. Only language, decimals, imperial, pageSize and landscape come from the
// options; every other field has a fixed value in a fixed order.
QByteArray configBytes(const ConfigOptions &o)
{
    return streamBytes([&](QDataStream &s) {
        VakStream::FontRecord font;
        font.family = QStringLiteral("DejaVu Sans");
        font.pointSizeTenths = 100;
        s << QStringLiteral("qzr") << QStringLiteral("Vakmar") << 1.2 << o.language << font
          << qint32(o.decimals) << qint32(0) << qint32(1) << qint32(2) << qint32(1) << qint32(0)
          << qint32(2) << qint32(o.imperial ? 1 : 0) << QStringLiteral("3.8.1") << QString("")
          << qint32(o.pageSize) << qint32(o.landscape);
    });
}

// Truncates any existing file. Returns true only when the file opened and every byte was written;
// a short write returns false and leaves a partial file behind.
bool writeConfig(const QString &path, const ConfigOptions &o)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray b = configBytes(o);
    return f.write(b) == b.size();
}

// Copies each file under `from` to the same relative path under `to`, creating parent folders as
// needed. Empty folders are not recreated. Returns false if the source is missing or any copy
// fails, and QFile::copy fails when the target already exists.
static bool copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    if (!src.exists())
        return false;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = src.relativeFilePath(file);
        const QString target = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

// Where the process was before the first of the working directories alive.
static int liveWorkDirs = 0;
// Set only when the count goes from zero to one, so nested working directories all keep the
// outermost starting place.
static QString outsideWorkDirs;

// The counter is raised before the validity check, so the destructor's decrement always balances
// it. Failed copies from the run folder are ignored. Only the config write and the directory
// change decide m_valid.
WorkDir::WorkDir(const ConfigOptions &o)
{
    m_previous = QDir::currentPath();
    if (liveWorkDirs++ == 0)
        outsideWorkDirs = m_previous;
    // Returns before anything is copied and without changing the current directory.
    if (!m_dir.isValid())
        return;
    QString run = qEnvironmentVariable("VAKMAR_RUN_DIR");
    if (run.isEmpty())
        run = QStringLiteral(VAKMAR_RUN_DIR);
    // The libraries and programs built into the run folder are not needed here.
    QDir src(run);
    // The run folder is VAKMAR_RUN_DIR if set, else the compiled-in default. Each subfolder is
    // copied whole and copyTree's result is discarded.
    for (const QString &sub : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(src.filePath(sub), m_dir.filePath(sub));
    for (const QString &file : src.entryList(QDir::Files)) {
        // vak.cfg is skipped because it is written afresh from the options below.
        if (file == QLatin1String("vak.cfg") || QFileInfo(src.filePath(file)).isExecutable())
            continue;
        QFile::copy(src.filePath(file), m_dir.filePath(file));
    }
    // The && order means that if the config cannot be written, the process stays where it was.
    m_valid = writeConfig(m_dir.filePath(QStringLiteral("vak.cfg")), o)
        && QDir::setCurrent(m_dir.path());
}

WorkDir::~WorkDir()
{
    // Only while the process is still here: a working directory made before
    // this one ends (a fixture replaced by the next test's) must not take
    // the process back to where it was, away from its successor.
    --liveWorkDirs;
    // Canonical paths are compared so a symlinked temporary path still matches. For example, if A
    // is made and then B inside it, and A ends first, the process is in B, so A does nothing. When
    // B ends, A's folder is gone, so B falls back to outsideWorkDirs instead of m_previous.
    if (m_valid && QFileInfo(QDir::currentPath()).canonicalFilePath() == QFileInfo(m_dir.path()).canonicalFilePath())
        QDir::setCurrent(QDir(m_previous).exists() ? m_previous : outsideWorkDirs);
}

// Overwrites vak.cfg in this directory; the current directory is not touched.
bool WorkDir::setConfig(const ConfigOptions &o)
{
    return writeConfig(m_dir.filePath(QStringLiteral("vak.cfg")), o);
}

// Shared by the ModalAnswer handle and the watcher's queue through shared_ptr, so it stays alive
// for whichever holds it longer. timeoutMs is counted from the first tick that finds no modal, not
// from arming.
struct ModalAnswer::State {
    std::function<void(QWidget *)> action;
    int timeoutMs = 0;
    QByteArray test;        // the test function (and data row) that armed it
    QElapsedTimer clock;    // started at the first look for the modal
    bool shown = false;
    bool withdrawn = false;
};

namespace {

// Appends the data tag in parentheses for data-driven tests, e.g. "load(empty)". The watcher
// compares this id to spot handlers left over from an earlier test.
QByteArray currentTest()
{
    QByteArray id = QTest::currentTestFunction();
    if (const char *tag = QTest::currentDataTag())
        id += QByteArray("(") + tag + ')';
    return id;
}

// Class name and window title, e.g. QMessageBox "Export", for failure messages.
QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}

// Records a failure against the current test; the reported location is this file, not the test's.
void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

// Closes one modal widget, so that the loop it runs (if any) ends.
void closeModal(QWidget *w)
{
    // The guard is needed because reject or close may delete the widget. If it is still visible
    // afterwards because the close was refused, it is hidden anyway.
    QPointer<QWidget> guard(w);
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
    if (guard && guard->isVisible())
        guard->hide();
}

// Watches for modal widgets while handlers wait, run, or after a time-out.
class ModalWatcher : public QObject {
public:
    // How long one unclaimed modal may stay open while no handler is queued before the test fails.
    static constexpr int strayMs = 5000;

    // Created lazily and parented to qApp. The QPointer lets a new watcher be made if the
    // application object, and with it the old watcher, was destroyed.
    static ModalWatcher *instance()
    {
        static QPointer<ModalWatcher> watcher;
        if (!watcher)
            watcher = new ModalWatcher(qApp);
        return watcher;
    }

    // Handlers are served first in, first out, each taking the next modal seen. The timer is
    // started only if it is stopped.
    void arm(const std::shared_ptr<ModalAnswer::State> &state)
    {
        m_pending.push_back(state);
        if (!m_timer.isActive())
            m_timer.start();
    }

    // Removes every queue entry for this state; a state already taken from the queue is
    // unaffected.
    void withdraw(const std::shared_ptr<ModalAnswer::State> &state)
    {
        state->withdrawn = true;
        m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), state), m_pending.end());
    }

private:
    explicit ModalWatcher(QObject *parent) : QObject(parent)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::tick);
    }

    // The topmost modal widget that no handler is working on.
    QWidget *openModal() const
    {
        // Only the active modal widget counts. One a handler is still working on is ignored, so it
        // is neither answered twice nor treated as a stray, while a modal the handler itself opens
        // becomes the active one and is seen.
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || m_claimed.contains(w))
            return nullptr;
        return w;
    }

    void closeAll()
    {
        // Capped at 100 rounds so a modal that reopens or will not close cannot loop forever.
        for (int i = 0; i < 100; ++i) {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            closeModal(w);
        }
    }

    // Sets m_closing, after which any modal with no handler is closed at first sight, with a
    // failure, instead of waiting strayMs.
    void timedOut(const QString &message)
    {
        fail(message);
        m_closing = true;
        closeAll();
    }

    // Each tick first drops handlers from earlier tests, then serves the front handler or starts
    // or checks its clock. With nothing queued, it watches for a stray modal.
    void tick()
    {
        // A handler armed in a test function that has ended never saw its dialog.
        const QByteArray test = currentTest();
        // Only the front is examined; entries are popped until the front belongs to the running
        // test.
        while (!m_pending.empty() && m_pending.front()->test != test) {
            const auto stale = m_pending.front();
            m_pending.pop_front();
            fail(QStringLiteral("A dialog expected in %1 never opened").arg(QString::fromLatin1(stale->test)));
        }

        QWidget *w = openModal();
        if (!m_pending.empty()) {
            const auto next = m_pending.front();
            if (w) {
                m_pending.pop_front();
                answer(next, w);
            } else if (!next->clock.isValid()) {
                next->clock.start();
            } else if (next->clock.elapsed() > next->timeoutMs) {
                m_pending.pop_front();
                timedOut(QStringLiteral("No dialog opened within %1 ms").arg(next->timeoutMs));
            }
        } else if (w) {
            // A new modal seen with no handler restarts the stray clock; the same widget still
            // open after 5000 ms fails the test.
            if (m_closing) {
                fail(QStringLiteral("Closed %1, which no test answered").arg(describe(w)));
                closeModal(w);
            } else if (m_stray != w) {
                m_stray = w;
                m_straySince.start();
            } else if (m_straySince.elapsed() > strayMs) {
                m_stray = nullptr;
                timedOut(QStringLiteral("%1 stayed open with no handler").arg(describe(w)));
            }
        }
        // Stops only when nothing is queued, claimed or being closed and no modal is open; arm and
        // answer start it again.
        if (m_pending.empty() && m_claimed.isEmpty() && !m_closing && !openModal())
            m_timer.stop();
    }

    // Runs the handler outside this timer's own call, so that modals it opens
    // in turn are seen; closes the dialog if the handler left it open.
    void answer(const std::shared_ptr<ModalAnswer::State> &state, QWidget *w)
    {
        state->shown = true;
        m_claimed.append(w);
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, this, [this, state, guard] {
            if (guard) {
                try {
                    state->action(guard);
                } catch (const std::exception &e) {
                    fail(QStringLiteral("The dialog handler threw: %1").arg(QString::fromLocal8Bit(e.what())));
                } catch (...) {
                    fail(QStringLiteral("The dialog handler threw"));
                }
            }
            // Also drops entries whose widgets have been destroyed, which are now null pointers.
            m_claimed.removeAll(guard);
            m_claimed.removeAll(nullptr);
            if (guard && guard->isVisible() && guard->isModal()) {
                fail(QStringLiteral("The handler left %1 open; closed it").arg(describe(guard)));
                closeModal(guard);
            }
            // Restarted so the next modal, or one the handler opened, is looked for.
            if (!m_timer.isActive())
                m_timer.start();
        });
    }

    QTimer m_timer;
    std::deque<std::shared_ptr<ModalAnswer::State>> m_pending;
    QList<QPointer<QWidget>> m_claimed;
    QPointer<QWidget> m_stray;
    QElapsedTimer m_straySince;
    bool m_closing = false;   // after a time-out: close every modal that shows up
};

} // namespace

// True once the watcher paired a modal with this handler, which happens before the action runs.
bool ModalAnswer::shown() const { return m_state && m_state->shown; }

// Has an effect only before a modal was paired; a handle with no state does nothing.
void ModalAnswer::cancel()
{
    if (m_state && !m_state->shown)
        ModalWatcher::instance()->withdraw(m_state);
}

// The test id is taken at arming, so a handler still queued when another test is running fails as
// never having seen its dialog.
ModalAnswer onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    auto state = std::make_shared<ModalAnswer::State>();
    state->action = std::move(action);
    state->timeoutMs = timeoutMs;
    state->test = currentTest();
    ModalWatcher::instance()->arm(state);
    return ModalAnswer(state);
}

// If the modal is not a QDialog, QVERIFY2 returns before fill and accept, so the widget stays open
// and the watcher closes it with a second failure.
ModalAnswer acceptNextDialog(std::function<void(QDialog *)> fill)
{
    return onNextModal([fill](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        QVERIFY2(d, qPrintable(describe(w)));
        if (fill)
            fill(d);
        d->accept();
    });
}

ModalAnswer rejectNextDialog()
{
    return onNextModal([](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        QVERIFY2(d, qPrintable(describe(w)));
        d->reject();
    });
}

// The int is cast to QMessageBox::StandardButton; clicking the button lets the box finish as if
// the user had pressed it.
ModalAnswer answerNextMessageBox(int standardButton)
{
    return onNextModal([standardButton](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY2(box, qPrintable(describe(w)));
        QAbstractButton *b = box->button(QMessageBox::StandardButton(standardButton));
        QVERIFY2(b, "the message box has no such button");
        b->click();
    });
}

namespace {

// The point export's file choice and warnings, told apart from the rest by
// their caption; the rest is passed on.
class ExportAsker : public ScriptedAsker {
public:
    ExportAsker(ExportChoice &choice, const QString &fileName) : m_choice(choice), m_fileName(fileName)
    {
        passOn();
    }

    // Only a caption equal to the translated "Export" is intercepted. It counts the ask, records
    // caption and filter, and returns the preset name; other captions go to the base class.
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter, QFileDialog::Options options) override
    {
        if (caption != VakPointExport::tr("Export"))
            return ScriptedAsker::saveFileName(parent, caption, dir, filter, selectedFilter, options);
        ++m_choice.asked;
        m_choice.caption = caption;
        m_choice.filter = filter;
        return m_fileName;
    }

    // With the export caption, the text is collected in warnings instead of being shown, and the
    // icon is ignored.
    void tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text) override
    {
        if (caption != VakPointExport::tr("Export")) {
            ScriptedAsker::tell(parent, icon, caption, text);
            return;
        }
        m_choice.warnings << text;
    }

private:
    ExportChoice &m_choice;
    QString m_fileName;
};

} // namespace

// The asker keeps a reference to this object. The destructor is defined out of line here because
// ExportAsker is known only in this file.
ExportChoice::ExportChoice(const QString &fileName) : m_asker(std::make_unique<ExportAsker>(*this, fileName))
{
}

ExportChoice::~ExportChoice() = default;

// "items" and "tabs" are read from the widget's entries rather than from Qt properties. A widget
// of the wrong type yields an invalid QVariant, which checkForm reports as a missing property.
static QVariant formValue(const QObject *o, const char *property)
{
    if (qstrcmp(property, "items") == 0) {
        QStringList texts;
        if (auto *box = qobject_cast<const QComboBox *>(o)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        } else if (auto *list = qobject_cast<const QListWidget *>(o)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        } else {
            return {};
        }
        return texts;
    }
    if (qstrcmp(property, "tabs") == 0) {
        auto *tabs = qobject_cast<const QTabWidget *>(o);
        if (!tabs)
            return {};
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    return o->property(property);
}

static QString shown(const QVariant &v)
{
    QString out;
    QDebug(&out).nospace() << v;
    return out;
}

// Each path is split on '/', and each name is found with findChild (which searches all
// descendants) under the previous object; an empty path means the form itself. Every failing row
// is reported, and the loop goes on.
void checkForm(const QObject *form, const QList<FormRow> &rows)
{
    for (const FormRow &row : rows) {
        const QObject *o = form;
        const QString path = QString::fromLatin1(row.path);
        for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // Once a name is not found, o stays null for the remaining names.
            o = o ? o->findChild<QObject *>(name) : nullptr;
        }
        QString problem;
        if (!o) {
            problem = QStringLiteral("%1: no such object").arg(path);
        } else {
            QVariant actual = formValue(o, row.property);
            if (!actual.isValid()) {
                problem = QStringLiteral("%1: no property %2").arg(path, QString::fromLatin1(row.property));
            } else {
                // Converts the actual value to the expected type when they differ, so an int 3
                // compares equal to the string "3".
                if (actual.metaType() != row.value.metaType() && actual.canConvert(row.value.metaType()))
                    actual.convert(row.value.metaType());
                if (actual != row.value)
                    problem = QStringLiteral("%1.%2 is %3, expected %4")
                                  .arg(path.isEmpty() ? form->objectName() : path, QString::fromLatin1(row.property),
                                       shown(actual), shown(row.value));
            }
        }
        if (!problem.isEmpty())
            QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
    }
}

// Each round delivers pending layout requests and then other events; several rounds are needed
// because one layout pass can post new requests for nested layouts.
void settleLayouts(int rounds, int pauseMs)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
    }
}

// The expose result is ignored; three rounds without pauses follow.
void showAndSettle(QWidget &window)
{
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    settleLayouts(3, 0);
}

// Whitespace is stripped first, so "0a 1b\n2c" gives the three bytes 0x0a, 0x1b, 0x2c.
QByteArray hex(const char *text)
{
    QByteArray compact;
    for (const char *p = text; *p; ++p)
        if (!QChar::isSpace(uchar(*p)))
            compact.append(*p);
    return QByteArray::fromHex(compact);
}

// Lower-case pairs separated by spaces, e.g. 0x0a, 0xff becomes "0a ff"; hex reads this back.
QString toHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The stream is prepared like the program's own, so the bytes match what loadRecord and the
// program read.
QByteArray streamBytes(const std::function<void(QDataStream &)> &write)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QDataStream s(&buf);
    VakStream::prepare(s);
    write(s);
    return out;
}

bool loadRecord(VakInterface &layer, const QByteArray &bytes)
{
    QDataStream s(bytes);
    VakStream::prepare(s);
    return layer.load(s);
}

QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

namespace {

// How many pixels of a picture are not white.
int inkOf(const QImage &img)
{
    // Counts pixels whose ARGB value differs from opaque white.
    int painted = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            painted += img.pixel(x, y) != QColor(Qt::white).rgb();
    return painted;
}

} // namespace

// An empty result means equal. The scan is row by row, so the first difference is the topmost and
// then leftmost; colours are given as eight-digit ARGB hex.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 x %2 and %3 x %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3 against %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16, QLatin1Char('0')).arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

// Setting the painter window to the canvas size maps canvas coordinates onto the whole picture; a
// 200 x 150 canvas on a 400 x 300 image is scaled by 2. The grid is drawn before the map
// transform, and each selection after its layer.
void paintView(VakInterface &layer, MapWidget &canvas, bool side, QImage &picture, bool grid)
{
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setWindow(0, 0, canvas.width(), canvas.height());
    p.setClipRect(0, 0, canvas.width(), canvas.height());
    if (grid)
        canvas.drawGrid(&p);
    canvas.useMapXForm(&p);
    if (side) {
        layer.drawProfile(&p, &canvas);
        layer.drawProfileSelection(&p, &canvas);
    } else {
        layer.drawBase(&p, &canvas);
        layer.drawBaseSelection(&p, &canvas);
    }
}

// The map scale makes away × 1000 × 1.05 model units span 1920 pixels. With the origin at −0.025 ×
// away, x from −0.025 × away to 1.025 × away is shown. The side view flips y and anchors at maxY,
// the base view at minY.
void fullHdCanvas(MapWidget &canvas, bool side, double away, double minY, double maxY)
{
    canvas.resize(1920, 1080);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, side ? -1000 : 1000);
    canvas.setGridSize(3048);
    canvas.setMapScale(1920.0 / (away * 1000.0 * 1.05));
    int mx = 0, my = 0;
    canvas.modelToMap(-away * 0.025, side ? maxY : minY, mx, my);
    canvas.setMapOrigin(mx, my);
}

// Returns the count of non-white pixels in a 200 x 150 picture; 0 means the layer drew nothing
// there.
int paintedPixels(VakInterface &layer, bool side)
{
    MapWidget canvas;
    canvas.resize(200, 150);
    canvas.setModelOrigin(0, 0);
    canvas.setModelScale(1000, side ? -1000 : 1000);
    canvas.setMapScale(1.0);
    canvas.setMapOrigin(-100, -75);
    QImage img(200, 150, QImage::Format_RGB32);
    paintView(layer, canvas, side, img);
    return inkOf(img);
}

namespace {

// The report picture the canvas saves to `file` while `draw` paints on it;
// a null picture when it could not be saved.
QImage savedPicture(MapWidget &canvas, const QString &file, const std::function<void(QPainter *, MapWidget *)> &draw)
{
    // The connection lasts only for this save, so later draws on the canvas never call `draw`,
    // whose captures are references.
    const QMetaObject::Connection drawing = QObject::connect(&canvas, &MapWidget::onDraw, &canvas, draw);
    const bool saved = canvas.saveReportImage(file, 1);
    QObject::disconnect(drawing);
    return saved ? QImage(file) : QImage();
}

} // namespace

QImage viewPicture(VakInterface &layer, MapWidget &canvas, bool side, const QString &file)
{
    return savedPicture(canvas, file, [&](QPainter *p, MapWidget *m) {
        if (side) {
            layer.drawProfile(p, m);
            layer.drawProfileSelection(p, m);
        } else {
            layer.drawBase(p, m);
            layer.drawBaseSelection(p, m);
        }
    });
}

// Every path returns a non-empty message. On success it is the text to report if the platform
// later ignores the screen file. QT_QPA_PLATFORM is read when the application starts, so this must
// run before that. The static directory keeps the file until the program ends.
QString useOffscreenScreen(const QSize &size)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform != "offscreen")
        return QStringLiteral("the test sets up its screen on the offscreen platform only, run it with "
                              "QT_QPA_PLATFORM=offscreen (it is \"%1\")")
            .arg(QString::fromLocal8Bit(platform));
    static QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return QStringLiteral("the screen's description could not be written to ") + config;
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return QStringLiteral("the platform did not take the screen described in ") + config;
}

// Returns −1 if the picture could not be saved. It counts ink inside a 2-pixel frame, e.g. 800 x
// 600 is cut to 796 x 596 starting at (2, 2).
int reportInk(VakInterface &layer, MapWidget &canvas, const QString &file, bool printed)
{
    const QImage whole = savedPicture(canvas, file, [&](QPainter *p, MapWidget *m) {
        layer.drawProfile(p, m);
        layer.drawProfileSelection(p, m);
        layer.drawBase(p, m);
        layer.drawBaseSelection(p, m);
        if (printed) {
            layer.printProfile(p, m);
            layer.printBase(p, m);
        }
    });
    if (whole.isNull())
        return -1;
    return inkOf(whole.copy(2, 2, whole.width() - 4, whole.height() - 4));
}

} // namespace VakTest
