#pragma once
// One drilling rig in a rig list: its name in column 0, the length of one of
// its drill pipes and the minimum bend radius of the pipe, both in millimetres.
// The bore properties dialog and the planning wizard offer the fixed rig table
// (fillList) and copy an entry's two values into their length fields.

#include <QCoreApplication>
#include <QString>
#include <QTreeWidgetItem>

class QTreeWidget;

class HDDrill : public QTreeWidgetItem
{
    Q_DECLARE_TR_FUNCTIONS(HDDrill)

public:
    // A new entry at the end of the list: name " ", 1000 mm pipes, 30000 mm bend radius.
    explicit HDDrill(QTreeWidget *list);

    virtual void setName(const QString &name);
    virtual QString getName() const;
    virtual void setPipeLength(int millimetres);
    virtual int getPipeLength() const;
    virtual void setBendRadius(int millimetres);
    virtual int getBendRadius() const;

    // One row of the rig table.
    struct Rig {
        const char *name;
        int pipeLength;     // mm
        int bendRadius;     // mm
        bool translated;    // "Other" is a word; the model names stay as they are
    };
    static const Rig rigTable[];
    static const int rigCount;

    // Adds one entry per rig in table order, "Other" last; the list's sorting is
    // turned off so that the order stays.
    static void fillList(QTreeWidget *list);

    // The rig behind a list entry; null for an entry that is no rig.
    static const HDDrill *fromItem(const QTreeWidgetItem *item);

private:
    int m_pipeLength = 1000;
    int m_bendRadius = 30000;
};
