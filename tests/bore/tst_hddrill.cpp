/*
 * Checks HDDrill, a tree list entry that carries a rig's name, pipe length and bend radius.
 * Constructing one on a QTreeWidget adds it as a top-level item with default values. fillList adds
 * the fixed rig table, and fromItem turns a list item back into its rig, or gives null for
 * anything else. The table must keep its own order even in a list that sorts.
 */
#include <QtTest>
#include <QTreeWidget>

#include "hddrill.h"

class TestHDDrill : public QObject
{
    Q_OBJECT

private slots:
    void freshEntry();
    void rigTable_data();
    void rigTable();
    void tableOrderSurvivesASortingList();
    void onlyRigEntriesAnswer();
};

// A new entry shows a single space as its name in column 0, with pipe length 1000 and bend radius
// 30000.
void TestHDDrill::freshEntry()
{
    QTreeWidget list;
    auto *rig = new HDDrill(&list);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(rig->getName(), QStringLiteral(" "));
    QCOMPARE(rig->text(0), QStringLiteral(" "));
    QCOMPARE(rig->getPipeLength(), 1000);
    QCOMPARE(rig->getBendRadius(), 30000);

    // The setters only store, whatever the value.
    rig->setName(QStringLiteral("Rig"));
    rig->setPipeLength(-5);
    rig->setBendRadius(0);
    QCOMPARE(rig->text(0), QStringLiteral("Rig"));
    QCOMPARE(rig->getPipeLength(), -5);
    QCOMPARE(rig->getBendRadius(), 0);
}

void TestHDDrill::rigTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pipeLength");
    QTest::addColumn<int>("bendRadius");

    // Expected table in fill order; each row's position is its index among the list's top-level
    // items.
    const struct {
        const char *name;
        int pipe, bend;
    } rows[] = {
        {"Tarn-01", 1500, 21336}, {"Tarn-02", 2000, 25908}, {"Tarn-03", 2000, 30480},
        {"Tarn-04", 2000, 32004}, {"Tarn-05", 3000, 30480}, {"Tarn-06", 2000, 32004},
        {"Tarn-07", 2000, 32004}, {"Tarn-08", 1829, 32004}, {"Tarn-09", 3048, 32004},
        {"Tarn-10", 3000, 39624}, {"Tarn-11", 3048, 39624}, {"Tarn-12", 3000, 48768},
        {"Tarn-13", 3000, 39624}, {"Tarn-14", 3000, 53340}, {"Tarn-15", 2850, 53340},
        {"Tarn-16", 2850, 68580}, {"Tarn-17", 3000, 53340}, {"Tarn-18", 2850, 53340},
        {"Tarn-19", 2850, 68580}, {"Tarn-20", 4500, 53340}, {"Tarn-21", 4500, 57912},
        {"Tarn-22", 4346, 91440}, {"Tarn-23", 4500, 70104}, {"Tarn-24", 4500, 70104},
        {"Tarn-25", 4500, 70104}, {"Other", 3048, 30480},
    };
    int row = 0;
    for (const auto &r : rows) {
        QTest::newRow(r.name) << row << QString::fromLatin1(r.name) << r.pipe << r.bend;
        ++row;
    }
}

void TestHDDrill::rigTable()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, pipeLength);
    QFETCH(int, bendRadius);

    QTreeWidget list;
    HDDrill::fillList(&list);
    QCOMPARE(list.topLevelItemCount(), 26);
    const HDDrill *rig = HDDrill::fromItem(list.topLevelItem(row));
    QVERIFY(rig);
    QCOMPARE(rig->getName(), name);
    QCOMPARE(rig->getPipeLength(), pipeLength);
    QCOMPARE(rig->getBendRadius(), bendRadius);
}

void TestHDDrill::tableOrderSurvivesASortingList()
{
    // "Other" would sort first; the rig list keeps the table order.
    QTreeWidget list;
    // Sorting is switched on before filling, so entries are added to a list that would reorder
    // them by column 0.
    list.setSortingEnabled(true);
    list.sortByColumn(0, Qt::AscendingOrder);
    HDDrill::fillList(&list);
    QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("Tarn-01"));
    QCOMPARE(list.topLevelItem(25)->text(0), QStringLiteral("Other"));

    // The largest bend radius of the table belongs to Tarn-22.
    int largest = 0;
    QString owner;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const HDDrill *rig = HDDrill::fromItem(list.topLevelItem(i));
        if (rig->getBendRadius() > largest) {
            largest = rig->getBendRadius();
            owner = rig->getName();
        }
    }
    QCOMPARE(owner, QStringLiteral("Tarn-22"));
    QCOMPARE(largest, 91440);
}

void TestHDDrill::onlyRigEntriesAnswer()
{
    QTreeWidget list;
    // A plain item carrying a rig's text is still not a rig.
    auto *plain = new QTreeWidgetItem(&list, QStringList{QStringLiteral("Tarn-01")});
    QVERIFY(!HDDrill::fromItem(plain));
    QVERIFY(!HDDrill::fromItem(nullptr));
    // Passes if filling a null list returns without crashing.
    HDDrill::fillList(nullptr); // nothing to fill, nothing happens
}

QTEST_MAIN(TestHDDrill)
#include "tst_hddrill.moc"
