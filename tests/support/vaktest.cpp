#include "vaktest.h"
#include "vakstream.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>

namespace VakTest {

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

bool writeConfig(const QString &path, const ConfigOptions &o)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray b = configBytes(o);
    return f.write(b) == b.size();
}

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

WorkDir::WorkDir(const ConfigOptions &o)
{
    m_previous = QDir::currentPath();
    if (!m_dir.isValid())
        return;
    QString run = qEnvironmentVariable("VAKMAR_RUN_DIR");
    if (run.isEmpty())
        run = QStringLiteral(VAKMAR_RUN_DIR);
    // The libraries and programs built into the run folder are not needed here.
    QDir src(run);
    for (const QString &sub : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(src.filePath(sub), m_dir.filePath(sub));
    for (const QString &file : src.entryList(QDir::Files)) {
        if (file == QLatin1String("vak.cfg") || QFileInfo(src.filePath(file)).isExecutable())
            continue;
        QFile::copy(src.filePath(file), m_dir.filePath(file));
    }
    m_valid = writeConfig(m_dir.filePath(QStringLiteral("vak.cfg")), o)
        && QDir::setCurrent(m_dir.path());
}

WorkDir::~WorkDir() { QDir::setCurrent(m_previous); }

bool WorkDir::setConfig(const ConfigOptions &o)
{
    return writeConfig(m_dir.filePath(QStringLiteral("vak.cfg")), o);
}

void onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs]() {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(w);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

void acceptNextDialog(std::function<void(QDialog *)> fill)
{
    onNextModal([fill](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w)) {
            if (fill)
                fill(d);
            d->accept();
        }
    });
}

void rejectNextDialog()
{
    onNextModal([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    });
}

void answerNextMessageBox(int standardButton)
{
    onNextModal([standardButton](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(QMessageBox::StandardButton(standardButton)))
                b->click();
            else
                box->reject();
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            d->reject();
        }
    });
}

QByteArray hex(const char *text)
{
    QByteArray compact;
    for (const char *p = text; *p; ++p)
        if (!QChar::isSpace(uchar(*p)))
            compact.append(*p);
    return QByteArray::fromHex(compact);
}

QString toHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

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

} // namespace VakTest
