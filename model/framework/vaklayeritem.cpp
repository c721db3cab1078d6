/*
 * Builds one layer row. The constructor draws the mark and blank pictures, fills the three
 * columns, and makes a pop-up menu whose actions carry MenuId values as their data, which
 * popupMenu reads back. The option setters only store their value, except setVisible and
 * setConnected, which also swap the picture in their column. The name tool tip and the sort order
 * come from overrides of QTreeWidgetItem.
 */
#include "vaklayeritem.h"
#include "asker.h"

#include "asker.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>

namespace {

constexpr int MarkSize = 30;

QPixmap blankMark()
{
    QImage img(MarkSize, MarkSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    return QPixmap::fromImage(img);
}

QPixmap crossMark()
{
    QImage img(MarkSize, MarkSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    // The two diagonals, (11,11)-(18,18) and (11,18)-(18,11), cross at the centre of the 30-pixel
    // image.
    p.drawLine(11, 11, 18, 18);
    p.drawLine(11, 18, 18, 11);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

VakLayerItem::VakLayerItem(QTreeWidget *list)
    : QTreeWidgetItem(list),
      markPicture(crossMark()),
      blankPicture(blankMark())
{
    // The menu is parented to the list, so Qt deletes it along with the list. popup is a QPointer,
    // so if the list goes first the destructor's delete gets null, and deleting null does nothing.
    popup = new QMenu(list);
    popup->setObjectName(QStringLiteral("popup"));
    popup->addAction(tr("Add Item"))->setData(int(MenuAddItem));
    popup->addSeparator();
    popup->addAction(tr("Properties"))->setData(int(MenuProperties));

    setData(0, Qt::DecorationRole, iconPicture);
    setText(0, QStringLiteral(" "));
    setData(1, Qt::DecorationRole, markPicture);
    setData(2, Qt::DecorationRole, blankPicture);
}

VakLayerItem::~VakLayerItem()
{
    delete popup.data();
}

void VakLayerItem::setType(int code)
{
    typeCode = code;
}

int VakLayerItem::getType()
{
    return typeCode;
}

void VakLayerItem::setName(QString name)
{
    setText(0, name);
}

QString VakLayerItem::getName()
{
    return text(0);
}

QVariant VakLayerItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::ToolTipRole) {
        const QString name = text(0);
        // A blank or spaces-only name, such as the " " the constructor sets, gives no tool tip at
        // all.
        return name.trimmed().isEmpty() ? QVariant() : QVariant(name);
    }
    return QTreeWidgetItem::data(column, role);
}

void VakLayerItem::setVisible(bool on)
{
    visible = on;
    setData(1, Qt::DecorationRole, on ? markPicture : blankPicture);
}

bool VakLayerItem::isVisible()
{
    return visible;
}

void VakLayerItem::setFlags(bool on)
{
    flagsOption = on;
}

bool VakLayerItem::getFlags()
{
    return flagsOption;
}

void VakLayerItem::setConnected(bool on)
{
    connected = on;
    setData(2, Qt::DecorationRole, on ? markPicture : blankPicture);
}

bool VakLayerItem::isConnected()
{
    return connected;
}

void VakLayerItem::setPunchout(bool on)
{
    punchout = on;
}

bool VakLayerItem::getPunchout()
{
    return punchout;
}

void VakLayerItem::setBearing(int degrees)
{
    bearing = degrees;
}

int VakLayerItem::getBearing()
{
    return int(bearing); // truncates toward zero
}

int VakLayerItem::popupMenu()
{
    if (!popup)
        return MenuNone;
    QAction *chosen = Asker::user().popup(popup, QCursor::pos());
    if (!chosen)
        return MenuNone;
    bool ok = false;
    const int id = chosen->data().toInt(&ok);
    // An action whose data is not an int answers MenuNone. A plain toInt() would give 0 there,
    // which reads as MenuAddItem.
    return ok ? id : int(MenuNone);
}

bool VakLayerItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    // With no tree, or with sorting off (sortColumn -1), column 0 is compared.
    const int column = list && list->sortColumn() >= 0 ? list->sortColumn() : 0;
    // Plain UTF-16 code-unit order: "B" < "Zeta" < "a" < "alpha".
    return QString::compare(text(column), other.text(column), Qt::CaseSensitive) < 0;
}

void VakLayerItem::loadIcon(const QString &fileName)
{
    // A missing or unreadable file gives a null pixmap, so column 0 then shows no icon.
    iconPicture = QPixmap(fileName);
    setData(0, Qt::DecorationRole, iconPicture);
}
