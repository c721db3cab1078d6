/*
 * Builds the print dialog by hand, with no generated form. On the left is a flat list of three
 * checkable pages with Select All and Clear All under it. On the right are Preview, Print, a zoom
 * spin box and Cancel. Preview and Print both accept the dialog and differ only in the preview
 * flag, which the caller reads with isPreview after exec, together with the page checks and
 * getScale. Cancel rejects. The accessors hand out the inner widgets so callers can reach them
 * directly.
 */
#include "dlgprint.h"

#include "icons.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidgetItem *checkItem(QTreeWidget *list, const QString &text)
{
    // Each page item is user-checkable and starts unchecked, so a new dialog selects no page until
    // the user picks one.
    auto *item = new QTreeWidgetItem(list, {text});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

} // namespace

dlgPrint::dlgPrint(QWidget *parent, const QString &caption)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrint"));
    // Modal, so the caller gets the choices only after the dialog is closed.
    setModal(true);
    setWindowTitle(caption);

    // The dialog's own layout has two columns: the page list with its buttons on the left, and the
    // actions and zoom on the right.
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(15, 15, 15, 15);
    top->setSpacing(15);
    auto *leftCol = new QVBoxLayout;
    leftCol->setSpacing(0);
    auto *rightCol = new QVBoxLayout;
    rightCol->setSpacing(15);
    top->addLayout(leftCol);
    top->addLayout(rightCol);

    list = new QTreeWidget(this);
    list->setColumnCount(1);
    list->setHeaderLabels({tr("Click pages to print:")});
    // The column and the list are as wide as the header and the longest
    // page name in the language shown.
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Minimum horizontally: the list never becomes narrower than its size hint, which follows the
    // longest page name.
    list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    list->setSortingEnabled(false);
    // No root decoration, since the pages form a flat list, not a tree.
    list->setRootIsDecorated(false);
    itemMap = checkItem(list, tr("Map (at zoom level)"));
    itemScreen = checkItem(list, tr("Screen (visible map)"));
    itemReport = checkItem(list, tr("Report (selected layer)"));
    // Stretch 10 gives the list the spare height of the left column, above the Select All row.
    leftCol->addWidget(list, 10);

    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *selectAll = new QPushButton(tr("Select All"), row);
    auto *clearAllButton = new QPushButton(tr("Clear All"), row);
    // Enter prints, the dialog's own action (a focused Preview or Cancel
    // takes it itself); these two never take it.
    selectAll->setAutoDefault(false);
    clearAllButton->setAutoDefault(false);
    rowLayout->addWidget(selectAll);
    rowLayout->addWidget(clearAllButton);
    leftCol->addWidget(row);
    connect(selectAll, &QPushButton::clicked, this, &dlgPrint::setAll);
    connect(clearAllButton, &QPushButton::clicked, this, &dlgPrint::clearAll);

    bttnPreview = new QPushButton(this);
    bttnPreview->setIcon(QIcon(Icons::preview()));
    bttnPreview->setMinimumSize(32, 32);
    bttnPreview->setToolTip(tr("Preview Screen"));
    connect(bttnPreview, &QPushButton::clicked, this, &dlgPrint::onPreview);
    rightCol->addWidget(bttnPreview);

    bttnPrint = new QPushButton(this);
    bttnPrint->setIcon(QIcon(Icons::printer()));
    bttnPrint->setMinimumSize(32, 32);
    bttnPrint->setToolTip(tr("Print"));
    // Print is the default button, so Enter prints unless a focused autoDefault button takes the
    // key.
    bttnPrint->setDefault(true);
    connect(bttnPrint, &QPushButton::clicked, this, &dlgPrint::onPrint);
    rightCol->addWidget(bttnPrint);

    scale = new QGroupBox(tr("Zoom Level"), this);
    scale->setObjectName(QStringLiteral("scale"));
    auto *scaleLayout = new QHBoxLayout(scale);
    spin = new QSpinBox(scale);
    spin->setObjectName(QStringLiteral("spin"));
    // Zoom runs from 100% to 32750% in steps of 50; QSpinBox clamps a value outside that range, so
    // setScale(50) shows 100%.
    spin->setRange(100, 32750);
    spin->setSingleStep(50);
    spin->setSuffix(QStringLiteral("%"));
    spin->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    scaleLayout->addWidget(spin);
    rightCol->addWidget(scale);
    // Three quarters of the zoom box at least, and room for the widest zoom.
    spin->setMinimumWidth(qMax(scale->width() * 3 / 4, spin->sizeHint().width()));

    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    rightCol->addWidget(cancel);
    // The empty widget with stretch 10 takes the spare height, which keeps the buttons and zoom
    // box together at the top.
    rightCol->addWidget(new QWidget(this), 10);

    // The starting size; the layouts may grow it to fit the list and the buttons.
    resize(320, 400);
}

dlgPrint::~dlgPrint() = default;

// True only for a full check; any other check state counts as not chosen.
bool dlgPrint::mapChecked() const { return itemMap->checkState(0) == Qt::Checked; }
bool dlgPrint::screenChecked() const { return itemScreen->checkState(0) == Qt::Checked; }
bool dlgPrint::reportChecked() const { return itemReport->checkState(0) == Qt::Checked; }
// Falls back to 100% when there is no spin box.
int dlgPrint::getScale() const { return spin ? spin->value() : 100; }

void dlgPrint::setAll()
{
    itemMap->setCheckState(0, Qt::Checked);
    itemReport->setCheckState(0, Qt::Checked);
}

void dlgPrint::clearAll()
{
    itemMap->setCheckState(0, Qt::Unchecked);
    itemReport->setCheckState(0, Qt::Unchecked);
}

void dlgPrint::onPreview()
{
    // Both buttons end the dialog with Accepted, and isPreview tells which one was pressed; the
    // flag keeps its last value until the next press.
    preview = true;
    accept();
}

void dlgPrint::onPrint()
{
    preview = false;
    accept();
}

// The value is clamped to the spin box range, so 40000 becomes 32750.
void dlgPrint::setScale(int percent)
{
    spin->setValue(percent);
}
