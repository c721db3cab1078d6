#include "vakprinting.h"

#include "asker.h"
#include "atomicfile.h"
#include "mapwidget.h"
#include "startfolder.h"
#include "vakchooser.h"
#include "vakpreferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

bool VakPrinting::setup(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return Asker::user().run(&dialog) == QDialog::Accepted;
}

void VakPrinting::warning(QWidget *parent, const QString &text)
{
    Asker::user().tell(parent, QMessageBox::Warning, QCoreApplication::translate("VakPrinting", "Print"), text);
}

int VakPrinting::pagesForZoom(int zoomPercent)
{
    const int zoom = std::clamp(zoomPercent, 100, MapWidget::MaxZoomPercent);
    return zoom / 100 + (zoom % 100 ? 1 : 0);
}

void VakPrinting::prepare(QPrinter *printer, int zoomPercent, bool withPageSize)
{
    const int pages = pagesForZoom(zoomPercent);
    printer->setCreator(QString::number(uint(std::clamp(zoomPercent, 0, MapWidget::MaxZoomPercent))));
    printer->setFromTo(1, pages);
    VakPreferences prefs;
    prefs.load();
    printer->setPageOrientation(prefs.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (withPageSize) {
        const QPageSize::PageSizeId id = MapWidget::pageSizeForCode(prefs.getPageSize());
        if (id != QPageSize::Custom)
            printer->setPageSize(QPageSize(id));
    }
}

bool VakPrinting::hasOutput(const QPrinter *printer)
{
    return !printer->printerName().isEmpty() || !printer->outputFileName().isEmpty();
}

QString VakPrinting::publishedName(const QString &fileName)
{
    if (QFileInfo(fileName).suffix() != QLatin1String("htm"))
        return fileName + QStringLiteral(".htm");
    return fileName;
}

QString VakPrinting::folderAmong(const QStringList &fileNames)
{
    for (const QString &name : fileNames)
        if (QFileInfo(name).isDir())
            return name;
    return QString();
}

QStringList VakPrinting::existingAmong(const QStringList &fileNames)
{
    QStringList existing;
    for (const QString &name : fileNames)
        if (QFileInfo::exists(name))
            existing << name;
    return existing;
}

bool VakPrinting::askToReplace(QWidget *parent, const QStringList &existing)
{
    if (existing.isEmpty())
        return true;
    // The program's own question about replacing a file (or both), run as a dialog.
    const auto box = VakChooser::overwriteQuestion(parent, QDir::toNativeSeparators(existing.first()),
                                                   existing.size() > 1 ? QDir::toNativeSeparators(existing.at(1))
                                                                       : QString());
    Asker::user().run(box.get());
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

QString VakPrinting::besidePage(const QString &page, const QString &picture)
{
    return QFileInfo(page).absolutePath() + QLatin1Char('/') + QFileInfo(picture).fileName();
}

QString VakPrinting::choosePublishedName(QWidget *parent, const QString &startName, const QString &picture)
{
    // The name may still gain ".htm": the file chooser does not ask about
    // replacing a file, the question below does, about the file written.
    const QString chosen = Asker::user().saveFileName(
        parent, QString(), StartFolder::filePath(startName), QCoreApplication::translate("VakPrinting", "HTML Files (*.htm *.html)"),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return QString();
    const QString name = publishedName(chosen);
    QStringList written{name};
    // A picture published where it already lies is not asked about.
    if (!picture.isEmpty() && QFileInfo(besidePage(name, picture)) != QFileInfo(picture))
        written << besidePage(name, picture);
    if (const QString folder = folderAmong(written); !folder.isEmpty()) {
        // Nothing can replace a folder: the user hears so, and no question
        // offers it.
        warning(parent, QCoreApplication::translate("VakPrinting", "%1 is a folder, so the page was not published.")
                            .arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    return askToReplace(parent, existingAmong(written)) ? name : QString();
}

QByteArray VakPrinting::publishedBytes(const QString &html)
{
    static const QString meta
        = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    const QRegularExpressionMatch head
        = QRegularExpression(QStringLiteral("<head(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption).match(html);
    if (head.hasMatch())
        return QString(html).insert(head.capturedEnd(), meta).toUtf8();
    const QString block = QStringLiteral("<head>") + meta + QStringLiteral("</head>\n");
    const QRegularExpressionMatch top
        = QRegularExpression(QStringLiteral("<html(\\s[^>]*)?>\\n?"), QRegularExpression::CaseInsensitiveOption).match(html);
    if (top.hasMatch())
        return QString(html).insert(top.capturedEnd(), block).toUtf8();
    return (block + html).toUtf8();
}

bool VakPrinting::publishPage(QWidget *parent, const QString &html, const QString &picture)
{
    const QFileInfo source(picture);
    // The page shows the view's picture, as it was written for the page, byte
    // for byte: without it there is nothing to publish, and the user hears
    // why before choosing a name.
    QFile file(picture);
    QByteArray bytes;
    bool read = !picture.isEmpty() && file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
        file.close();
    }
    if (!read) {
        warning(parent, QCoreApplication::translate("VakPrinting", "The picture of the view could not be written, "
                                                                   "so the page was not published."));
        return false;
    }

    const QString name = choosePublishedName(parent, source.completeBaseName() + QStringLiteral(".htm"), picture);
    if (name.isEmpty())
        return false;
    // The page refers to its picture by its bare name, so the picture goes
    // beside it. Both are written whole before either replaces a file there:
    // an earlier page's picture is replaced only when the page lands too.
    const QString target = besidePage(name, picture);
    AtomicFile::Together save;
    if (QFileInfo(target) != source)
        save.stage(target, bytes);
    save.stage(name, publishedBytes(html));
    if (!save.commit()) {
        warning(parent, QCoreApplication::translate("VakPrinting", "Could not write %1:\n%2\nThe page was not published.")
                            .arg(QDir::toNativeSeparators(save.failedFile()), save.errorString()));
        return false;
    }
    return true;
}
