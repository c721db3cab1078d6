/*
 * Sets up a dialog that offers two file sources, each on a tool button whose icon is painted here
 * at run time. It fills the dialog's help view with HTML built from translated strings.
 * languageChange redoes both the form's texts and the help, so calling it again renews every
 * visible text.
 */
#include "importprops.h"

#include "layoutfloor.h"

#include <QPainter>
#include <QPixmap>

namespace {
// A display with a screen and keys.
QPixmap displayPicture()
{
    // A 32 by 32 picture, transparent outside the body so that only the drawing shows on the
    // button.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(QColor(230, 180, 40));
    g.drawRoundedRect(3, 1, 25, 29, 3, 3);
    g.setBrush(QColor(170, 210, 170));
    g.drawRect(7, 5, 17, 11);
    g.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i)
        g.drawEllipse(QPoint(10 + i * 6, 23), 2, 2);
    return p;
}

// A folder.
QPixmap folderPicture()
{
    QPixmap p(24, 23);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(QColor(240, 210, 100));
    g.drawRect(1, 6, 21, 15);
    // The tab sits on the body's top edge, running from y = 3 down to y = 6.
    g.drawRect(1, 3, 8, 3);
    return p;
}
} // namespace

ImportProps::ImportProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ImportProps"));
    setModal(modal);
    tbNew->setIcon(displayPicture());
    tbExisting->setIcon(folderPicture());
    languageChange();
    connect(tbNew, &QToolButton::clicked, this, &ImportProps::selectOrvFileName);
    connect(tbExisting, &QToolButton::clicked, this, &ImportProps::selectVak2FileName);
}

ImportProps::~ImportProps() = default;

void ImportProps::languageChange()
{
    retranslateUi(this);
    // Each %n is filled from the arguments in order. %3 and %4 appear in both lists, so the two
    // shared steps are translated once and shown twice.
    TextView1->setHtml(
        QStringLiteral("<h3>%1</h3><ol><li>%2</li><li>%3</li><li>%4</li></ol><p>%5</p><hr>"
                       "<h3>%6</h3><ol><li>%7</li><li>%3</li><li>%4</li></ol><p>%8</p>")
            .arg(tr("Import Orv data"), tr("Click Orv Data File button."), tr("Select Job or File."),
                 tr("Click OK."),
                 tr("Pipe information from the Orv Data file will be added to the end of the existing drill string."),
                 tr("Import Vak 2.1 data"), tr("Click Vak 2.1 File button."),
                 tr("Pipe information from the Vak 2.1 file will be added to the end of the existing drill string.")));
}

void ImportProps::selectOrvFileName()
{
    qWarning("ImportProps::selectOrvFileName(): Not implemented yet!");
}

void ImportProps::selectVak2FileName()
{
    qWarning("ImportProps::selectVak2FileName(): Not implemented yet!");
}
