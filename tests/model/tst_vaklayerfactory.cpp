/*
 * Tests VakLayerFactory, which builds tree rows for layer kinds registered by integer code. It
 * covers registering, replacing and unregistering kinds, and creating rows for known and unknown
 * codes. It also covers newLayer, which uses a given code directly or, for -1, asks the user
 * through the VakNewLayer dialog. KindItem is a test layer kind that records its code and name.
 * The registry lives in static functions, so each code a slot registers is noted in ours and
 * removed again in cleanup.
 */
#include "vakdoc.h"
#include "vaklayerfactory.h"
#include "vaklayeritem.h"
#include "vaknewlayer.h"
#include "vaktest.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class KindDoc : public QObject, public VakDoc {
    Q_OBJECT
public:
    bool reverseLayer(double) override { return false; }

signals:
    void titleChanged();
    void visibilityChanged();
    void dataChanged();

protected:
    void notifyTitleChanged() override { emit titleChanged(); }
    void notifyVisibilityChanged() override { emit visibilityChanged(); }
};

// A layer kind made up by the test: sets itself up as a real kind does.
class KindItem : public KindDoc, public VakLayerItem {
    Q_OBJECT
public:
    // Builds the document part, joins the list as a row through VakLayerItem, and records the code
    // and name it was made for.
    KindItem(QTreeWidget *list, int code, const QString &name) : KindDoc(), VakLayerItem(list)
    {
        setType(code);
        setName(name);
    }
    void initConnections(QObject *) override {}
};

class TstVakLayerFactory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void codesWithoutKindCreateNothing_data();
    void codesWithoutKindCreateNothing();
    void registeredKindCreatesRow();
    void registrationRules();
    void newLayerWithCodeSkipsDialog();
    void newLayerCancelled();
    void newLayerGasByDoubleClick();
    void newLayerAcceptedRow_data();
    void newLayerAcceptedRow();
    void newLayerAcceptedKindMissing();

private:
    // Codes 0 to 9 are the codes newLayerAcceptedRow expects from rows 0 to 9 of the dialog; -3,
    // -2 and 42 are further codes.
    const QList<int> testCodes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -3, -2, 42};
    // Codes registered by the current slot, removed again in cleanup.
    QList<int> ours;
    void registerTestKind(int code, const QString &name)
    {
        // A failing QVERIFY returns only from this helper, not from the calling slot.
        QVERIFY(VakLayerFactory::registerKind(code, [code, name](QTreeWidget *list) -> VakLayerItem * {
            return new KindItem(list, code, name);
        }));
        // Reached only when registration succeeded, so cleanup unregisters only what was added.
        ours << code;
    }
};

// Runs before each slot and before each data row.
void TstVakLayerFactory::init()
{
    ours.clear();
}

void TstVakLayerFactory::cleanup()
{
    for (int code : ours)
        VakLayerFactory::unregisterKind(code);
}

void TstVakLayerFactory::codesWithoutKindCreateNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("othersRegistered");
    // Codes 10, -4 and -1 must give no row, with or without the test kinds registered.
    for (int code : {10, -4, -1}) {
        QTest::addRow("%d alone", code) << code << false;
        QTest::addRow("%d among kinds", code) << code << true;
    }
}

void TstVakLayerFactory::codesWithoutKindCreateNothing()
{
    QFETCH(int, code);
    QFETCH(bool, othersRegistered);
    if (othersRegistered) {
        registerTestKind(7, QStringLiteral("gas"));
        registerTestKind(-2, QStringLiteral("survey"));
    }
    QTreeWidget list;
    VakLayerFactory factory;
    // createLayer returns null and adds nothing to the list.
    QCOMPARE(factory.createLayer(&list, code), nullptr);
    QCOMPARE(list.topLevelItemCount(), 0);
}

void TstVakLayerFactory::registeredKindCreatesRow()
{
    registerTestKind(7, QStringLiteral("New Obstacle"));
    QTreeWidget list;
    VakLayerFactory factory;
    VakLayerItem *item = factory.createLayer(&list, 7);
    QVERIFY(item);
    QCOMPARE(item->getType(), 7);
    QCOMPARE(list.topLevelItemCount(), 1);
    // The factory adds the row at top level of the list it was given.
    QCOMPARE(list.topLevelItem(0), static_cast<QTreeWidgetItem *>(item));
    QVERIFY(dynamic_cast<VakInterface *>(list.topLevelItem(0)));
    QVERIFY(dynamic_cast<KindItem *>(item));

    // Each call builds a new row.
    VakLayerItem *second = factory.createLayer(&list, 7);
    QVERIFY(second && second != item);
    QCOMPARE(list.topLevelItemCount(), 2);
}

void TstVakLayerFactory::registrationRules()
{
    // -1 always means "ask the user": it is never a kind.
    QVERIFY(!VakLayerFactory::registerKind(-1, [](QTreeWidget *l) -> VakLayerItem * {
        return new KindItem(l, -1, QStringLiteral("x"));
    }));
    QVERIFY(!VakLayerFactory::hasKind(-1));
    // A registration with an empty creator is refused too.
    QVERIFY(!VakLayerFactory::registerKind(42, {}));
    QVERIFY(!VakLayerFactory::hasKind(42));

    registerTestKind(42, QStringLiteral("first"));
    registerTestKind(42, QStringLiteral("second")); // replaces
    QTreeWidget list;
    VakLayerFactory factory;
    VakLayerItem *item = factory.createLayer(&list, 42);
    QVERIFY(item);
    // The later registration wins.
    QCOMPARE(item->getName(), QStringLiteral("second"));

    QVERIFY(VakLayerFactory::unregisterKind(42));
    // A second unregister reports false. After that, code 42 creates nothing and the row made
    // earlier stays.
    QVERIFY(!VakLayerFactory::unregisterKind(42));
    QCOMPARE(factory.createLayer(&list, 42), nullptr);
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakLayerFactory::newLayerWithCodeSkipsDialog()
{
    registerTestKind(3, QStringLiteral("Line Feature"));
    QTreeWidget list;
    VakLayerFactory factory;
    // No dialog is answered: a dialog showing up here would block until the
    // test times out.
    VakLayerItem *item = factory.newLayer(&list, 3);
    QVERIFY(item);
    QCOMPARE(item->getType(), 3);
    // A code with no kind returns null, again without a dialog.
    QCOMPARE(factory.newLayer(&list, 10), nullptr);
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakLayerFactory::newLayerCancelled()
{
    // Every code the dialog could return has a kind, so a cancel that was ignored would still
    // create a row and fail the test.
    for (int code : testCodes)
        if (!VakLayerFactory::hasKind(code))
            registerTestKind(code, QStringLiteral("kind %1").arg(code));
    QTreeWidget list;
    VakLayerFactory factory;
    bool asked = false;
    VakTest::onNextModal([&asked](QWidget *w) {
        auto *d = qobject_cast<VakNewLayer *>(w);
        // Any other dialog is rejected so it cannot block the test.
        asked = d != nullptr;
        if (d) {
            d->lstLayerTypes->setCurrentRow(7); // chosen, then cancelled
            d->buttonCancel->click();
        } else if (auto *other = qobject_cast<QDialog *>(w)) {
            other->reject();
        }
    });
    QCOMPARE(factory.newLayer(&list, -1), nullptr);
    QVERIFY(asked);
    QCOMPARE(list.topLevelItemCount(), 0);
}

void TstVakLayerFactory::newLayerGasByDoubleClick()
{
    registerTestKind(7, QStringLiteral("New Obstacle"));
    QTreeWidget list;
    list.show();
    VakLayerFactory factory;
    bool parentIsList = false;
    VakTest::onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<VakNewLayer *>(w);
        if (!d) {
            if (auto *other = qobject_cast<QDialog *>(w))
                other->reject();
            return;
        }
        // Checked while open: the dialog's parent is the list, and it is modal.
        parentIsList = d->parentWidget() == &list && d->isModal();
        QListWidget *lst = d->lstLayerTypes;
        QListWidgetItem *gas = lst->item(7);
        // Row 7 of the dialog is labelled Gas Obst., matching code 7 registered above.
        QCOMPARE(gas->text(), QStringLiteral("Gas Obst."));
        const QPoint at = lst->visualItemRect(gas).center();
        // The click selects the row; the double click is then expected to accept the dialog.
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, at);
        if (d->isVisible()) // the double click did not close it: fail, don't hang
            d->reject();
    });
    VakLayerItem *item = factory.newLayer(&list, -1);
    QVERIFY(parentIsList);
    QVERIFY(item);
    QCOMPARE(item->getType(), 7);
    QCOMPARE(list.topLevelItemCount(), 1);
}

void TstVakLayerFactory::newLayerAcceptedRow_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < 10; ++row)
        QTest::addRow("row %d", row) << row;
}

void TstVakLayerFactory::newLayerAcceptedRow()
{
    QFETCH(int, row);
    for (int code : testCodes)
        if (!VakLayerFactory::hasKind(code))
            registerTestKind(code, QStringLiteral("kind %1").arg(code));
    QTreeWidget list;
    VakLayerFactory factory;
    // The handler picks the row before the dialog is accepted; the new layer's type must equal the
    // row number.
    VakTest::acceptNextDialog([row](QDialog *d) {
        if (auto *n = qobject_cast<VakNewLayer *>(d))
            n->lstLayerTypes->setCurrentRow(row);
    });
    VakLayerItem *item = factory.newLayer(&list, -1);
    QVERIFY(item);
    QCOMPARE(item->getType(), row);
}

void TstVakLayerFactory::newLayerAcceptedKindMissing()
{
    // The user picks a kind that this build has no layer for: nothing is made.
    VakLayerFactory::unregisterKind(9);
    QTreeWidget list;
    VakLayerFactory factory;
    VakTest::acceptNextDialog([](QDialog *d) {
        if (auto *n = qobject_cast<VakNewLayer *>(d))
            n->lstLayerTypes->setCurrentRow(9);
    });
    // Accepting a row whose code has no kind gives null and leaves the list empty.
    QCOMPARE(factory.newLayer(&list, -1), nullptr);
    QCOMPARE(list.topLevelItemCount(), 0);
}

QTEST_MAIN(TstVakLayerFactory)
#include "tst_vaklayerfactory.moc"
