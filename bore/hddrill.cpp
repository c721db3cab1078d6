/*
 * Supplies the fixed rig table and the list entries that show it. Each entry keeps a rig's name in
 * column 0 and its pipe length and bend radius in members. fillList turns the table into entries
 * of a tree widget, and fromItem gets the rig back from an entry.
 */
#include "hddrill.h"

#include <QTreeWidget>

// Only the last row is marked for translation; its name passes through tr when the list is filled.
const HDDrill::Rig HDDrill::rigTable[] = {
    {"Tarn-01", 1500, 21336, false}, {"Tarn-02", 2000, 25908, false}, {"Tarn-03", 2000, 30480, false},
    {"Tarn-04", 2000, 32004, false}, {"Tarn-05", 3000, 30480, false}, {"Tarn-06", 2000, 32004, false},
    {"Tarn-07", 2000, 32004, false}, {"Tarn-08", 1829, 32004, false}, {"Tarn-09", 3048, 32004, false},
    {"Tarn-10", 3000, 39624, false}, {"Tarn-11", 3048, 39624, false}, {"Tarn-12", 3000, 48768, false},
    {"Tarn-13", 3000, 39624, false}, {"Tarn-14", 3000, 53340, false}, {"Tarn-15", 2850, 53340, false},
    {"Tarn-16", 2850, 68580, false}, {"Tarn-17", 3000, 53340, false}, {"Tarn-18", 2850, 53340, false},
    {"Tarn-19", 2850, 68580, false}, {"Tarn-20", 4500, 53340, false}, {"Tarn-21", 4500, 57912, false},
    {"Tarn-22", 4346, 91440, false}, {"Tarn-23", 4500, 70104, false}, {"Tarn-24", 4500, 70104, false},
    {"Tarn-25", 4500, 70104, false}, {QT_TR_NOOP("Other"), 3048, 30480, true},
};
// Counted from the array itself, so a row can be added without another change.
const int HDDrill::rigCount = int(sizeof(rigTable) / sizeof(rigTable[0]));

HDDrill::HDDrill(QTreeWidget *list)
    : QTreeWidgetItem(list)
{
    setText(0, QStringLiteral(" "));
}

void HDDrill::setName(const QString &name)
{
    setText(0, name);
}

QString HDDrill::getName() const
{
    return text(0);
}

void HDDrill::setPipeLength(int millimetres)
{
    m_pipeLength = millimetres;
}

int HDDrill::getPipeLength() const
{
    return m_pipeLength;
}

void HDDrill::setBendRadius(int millimetres)
{
    m_bendRadius = millimetres;
}

int HDDrill::getBendRadius() const
{
    return m_bendRadius;
}

void HDDrill::fillList(QTreeWidget *list)
{
    if (!list)
        return;
    // Sorting is switched off before the rows go in; with sorting on, the widget would reorder
    // them as they arrive.
    list->setSortingEnabled(false);
    for (int i = 0; i < rigCount; ++i) {
        const Rig &rig = rigTable[i];
        auto *item = new HDDrill(list);
        item->setName(rig.translated ? tr(rig.name) : QString::fromLatin1(rig.name));
        item->setPipeLength(rig.pipeLength);
        item->setBendRadius(rig.bendRadius);
    }
}

const HDDrill *HDDrill::fromItem(const QTreeWidgetItem *item)
{
    // dynamic_cast gives null both for a null item and for an item of another type.
    return dynamic_cast<const HDDrill *>(item);
}
