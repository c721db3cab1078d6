#include "vakprinting.h"

#include "asker.h"
#include "atomicfile.h"
#include "mapwidget.h"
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

bool VakPrinting::publishPage(QWidget *parent, const QString &html, const QString &base)
{
    const QImage picture(base + QStringLiteral(".png"));
    QString name = Asker::user().saveFileName(parent, QString(), base + QStringLiteral(".htm"),
                                                QCoreApplication::translate("VakPrinting", "HTML Files (*.htm *.html)"));
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix() != QLatin1String("htm"))
        name += QStringLiteral(".htm");
    bool ok = AtomicFile::write(name, html.toUtf8());
    if (!ok)
        warning(parent, QCoreApplication::translate("VakPrinting", "Could not write %1").arg(name));
    if (!picture.isNull()) {
        const QString target = QFileInfo(name).absolutePath() + QLatin1Char('/') + base + QStringLiteral(".png");
        const bool saved = AtomicFile::write(target, [&picture](QIODevice *device) {
            return picture.save(device, "PNG", 100);
        });
        if (!saved) {
            warning(parent, QCoreApplication::translate("VakPrinting", "Could not write %1").arg(target));
            ok = false;
        }
    }
    return ok;
}
