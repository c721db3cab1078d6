#pragma once
// One row of the toolbox's layer list: the layer's icon and name (column 0), a
// "Visible" mark (column 1), a "Connected" mark (column 2, a bore or backream
// layer linked to the tracker display), a pop-up menu and the layer type code.
//
// Every concrete layer item derives from its document class and from
// VakLayerItem, so the row and the layer are one object; the toolbox reaches the
// layer with dynamic_cast<VakInterface*>(row). QTreeWidgetItem brings an
// isHidden()/setHidden() of its own: call the layer's as VakDoc::isHidden().

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>

class QMenu;
class QObject;
class QTreeWidget;

class VakLayerItem : public QTreeWidgetItem {
    Q_DECLARE_TR_FUNCTIONS(VakLayerItem)

public:
    // Entries of the pop-up menu, as popupMenu() answers them.
    enum MenuId { MenuNone = -1, MenuAddItem = 0, MenuProperties = 2 };

    // Enters the item as a new top-level row of list.
    explicit VakLayerItem(QTreeWidget *list);
    ~VakLayerItem() override;
    VakLayerItem(const VakLayerItem &) = delete;
    VakLayerItem &operator=(const VakLayerItem &) = delete;

    // Ties the document's signals to the toolbox.
    virtual void initConnections(QObject *toolbox) = 0;

    virtual void setType(int code);
    virtual int getType();
    // Text of column 0.
    virtual void setName(QString name);
    virtual QString getName();
    // The name column answers its whole text as its tool tip, so a name wider
    // than the list shows stays readable; it follows every rename.
    QVariant data(int column, int role) const override;
    // Column 1 shows the mark when visible, else the blank picture.
    virtual void setVisible(bool on);
    virtual bool isVisible();
    // Bore and backream: the flags option.
    virtual void setFlags(bool on);
    virtual bool getFlags();
    // Column 2 shows the mark when connected, else the blank picture.
    virtual void setConnected(bool on);
    virtual bool isConnected();
    // Plan: automatic punch-out.
    virtual void setPunchout(bool on);
    virtual bool getPunchout();
    // Topography: the reference bearing in whole degrees.
    virtual void setBearing(int degrees);
    virtual int getBearing();

    // The item flags of the row itself stay reachable next to setFlags(bool).
    using QTreeWidgetItem::setFlags;

    // Runs the pop-up menu at the mouse and answers the chosen MenuId, or
    // MenuNone when the menu is dismissed.
    int popupMenu();

    // The list sorts character by character on the sort column's text, case
    // sensitive, independent of the locale.
    bool operator<(const QTreeWidgetItem &other) const override;

    // The pictures of the mark columns.
    const QPixmap &markPixmap() const { return markPicture; }
    const QPixmap &blankPixmap() const { return blankPicture; }

protected:
    // Loads the layer's list icon from a file and shows it in column 0.
    void loadIcon(const QString &fileName);

    QPixmap iconPicture;
    QPixmap markPicture;  // 30 x 30, white with a small black X in the middle
    QPixmap blankPicture; // 30 x 30, all white
    bool connected = false;
    bool visible = true;
    bool flagsOption = true;
    bool punchout = true;
    int typeCode = -1;
    double bearing = 0.0;
    QPointer<QMenu> popup; // owned; parented to the list so it may go first
};
