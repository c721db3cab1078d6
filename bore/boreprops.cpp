/*
 * Sets up the bore properties dialog. The generated form supplies the widgets. The constructor
 * draws pictures for the three display-model buttons, sets how the rig and report tree headers
 * behave, and connects the buttons, port spin box, connect check box and rig selection to the
 * dialog's slots. languageChange() puts the form's translated texts back.
 */
#include "boreprops.h"

#include "layoutfloor.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

namespace {

// The 32 x 32 picture of a tracker display model: a display case with its
// screen and the model's name.
QPixmap displayPicture(const QString &label, const QColor &screen)
{
    // The picture starts transparent so that only the rounded case shows on the button. With a
    // 1-pixel pen, the half-pixel offsets put the outline and the screen edges on whole pixels
    // under antialiasing.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(225, 200, 40));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    p.setBrush(screen);
    p.drawRect(QRectF(5.5, 5.5, 21, 12));
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    // The model name goes in the strip below the screen, from y 19 to 30, centred across the full
    // 32-pixel width.
    p.drawText(QRectF(0, 19, 32, 11), Qt::AlignCenter, label);
    return pixmap;
}

} // namespace

BoreProps::BoreProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    LayoutFloor::keep(this);
    // Without a name, the object name stays as setupUi left it.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);

    tbOrvd->setIcon(displayPicture(QStringLiteral("Orv"), QColor(150, 200, 150)));
    tbQuend->setIcon(displayPicture(QStringLiteral("Quen"), QColor(150, 180, 220)));
    tbTevd->setIcon(displayPicture(QStringLiteral("Tev"), QColor(220, 170, 150)));

    // Clicks on the headers of both trees are turned off, so a click on a column title does
    // nothing. The report columns also keep fixed widths that the user cannot drag.
    drillUnit->header()->setSectionsClickable(false);
    listReport->header()->setSectionsClickable(false);
    listReport->header()->setSectionResizeMode(QHeaderView::Fixed);

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(spinPort, &QSpinBox::valueChanged, this, &BoreProps::setComPort);
    // Each of the four widgets gets its own connection from the check box. Checking it disables
    // the port and all three model buttons, and unchecking enables them again.
    for (QWidget *w : {static_cast<QWidget *>(spinPort), static_cast<QWidget *>(tbTevd),
                       static_cast<QWidget *>(tbOrvd), static_cast<QWidget *>(tbQuend)})
        connect(chkConnect, &QCheckBox::toggled, w, &QWidget::setDisabled);
    connect(bttnSelect, &QPushButton::clicked, this, &BoreProps::onReportSet);
    connect(bttnClear, &QPushButton::clicked, this, &BoreProps::onReportClear);
    connect(tbOrvd, &QToolButton::toggled, this, &BoreProps::setOrvd);
    connect(tbTevd, &QToolButton::toggled, this, &BoreProps::setTevd);
    connect(tbQuend, &QToolButton::toggled, this, &BoreProps::setQuend);
    // A newly selected rig row; a cleared selection passes no row.
    connect(drillUnit, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem *> selected = drillUnit->selectedItems();
        // When several rows are selected, only the first one is passed.
        initHDDSystem(selected.isEmpty() ? nullptr : selected.first());
    });
}

BoreProps::~BoreProps() = default;

void BoreProps::init()
{
    qWarning("BoreProps::init(): Not implemented yet!");
}

void BoreProps::initHDDSystem(QTreeWidgetItem *)
{
    qWarning("BoreProps::initHDDSystem(QTreeWidgetItem*): Not implemented yet!");
}

void BoreProps::onReportClear()
{
    qWarning("BoreProps::onReportClear(): Not implemented yet!");
}

void BoreProps::onReportSet()
{
    qWarning("BoreProps::onReportSet(): Not implemented yet!");
}

void BoreProps::remoteConnect(bool)
{
    qWarning("BoreProps::remoteConnect(bool): Not implemented yet!");
}

void BoreProps::setOrvd(bool)
{
    qWarning("BoreProps::setOrvd(bool): Not implemented yet!");
}

void BoreProps::setQuend(bool)
{
    qWarning("BoreProps::setQuend(bool): Not implemented yet!");
}

void BoreProps::setTevd(bool)
{
    qWarning("BoreProps::setTevd(bool): Not implemented yet!");
}

void BoreProps::setComPort(int)
{
    qWarning("BoreProps::setComPort(int): Not implemented yet!");
}

void BoreProps::languageChange()
{
    // Only texts change here; the drawn pictures carry fixed model names and are not redrawn.
    retranslateUi(this);
}
