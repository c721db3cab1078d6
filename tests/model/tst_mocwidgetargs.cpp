// A slot taking a QWidget *, reached through the meta-object as Qt does for
// a queued call: the build runs moc without Qt's headers (tools/moc-own-headers),
// so moc does not know QWidget is a QObject and leaves out its own registration
// of the argument type; the type must come from the table of argument types.
// TextDataView's updateValues(QWidget *) fills the preview when given the
// preview page.

#include "textdataview.h"
#include "vaktest.h"

#include <QMetaMethod>
#include <QTextEdit>
#include <QtTest>

namespace {

// Hands a page on through a signal with a QWidget * argument (its moc code is
// made the same way).
class PageSender : public QObject {
    Q_OBJECT
signals:
    void pageShown(QWidget *page);
};

QMetaMethod updateValues(const TextDataView &view)
{
    const QMetaObject *meta = view.metaObject();
    return meta->method(meta->indexOfSlot("updateValues(QWidget*)"));
}

} // namespace

class TstMocWidgetArgs : public QObject {
    Q_OBJECT
private slots:
    void queuedWidgetArgument_data();
    void queuedWidgetArgument();
};

void TstMocWidgetArgs::queuedWidgetArgument_data()
{
    QTest::addColumn<bool>("throughConnection");
    QTest::newRow("queued connection") << true;
    QTest::newRow("QMetaMethod::invoke, queued") << false;
}

void TstMocWidgetArgs::queuedWidgetArgument()
{
    QFETCH(bool, throughConnection);
    VakTest::WorkDir dir;
    QVERIFY(dir.isValid());
    TextDataView view;
    view.setTextNote(QStringLiteral("Bore pit"));
    const QMetaMethod slot = updateValues(view);
    QVERIFY(slot.isValid());
    QCOMPARE(slot.parameterMetaType(0), QMetaType::fromType<QWidget *>());
    QVERIFY(view.sampleView->toPlainText().isEmpty());

    PageSender sender;
    if (throughConnection) {
        QVERIFY(QObject::connect(&sender, SIGNAL(pageShown(QWidget*)), &view, SLOT(updateValues(QWidget*)),
                                 Qt::QueuedConnection));
        emit sender.pageShown(view.tabPreview);
    } else {
        QVERIFY(slot.invoke(&view, Qt::QueuedConnection, Q_ARG(QWidget *, view.tabPreview)));
    }
    // Queued: nothing yet, then the page arrives with the events.
    QVERIFY(view.sampleView->toPlainText().isEmpty());
    QTRY_VERIFY(!view.sampleView->toPlainText().isEmpty());
    QCOMPARE(view.sampleView->toPlainText().trimmed(), QStringLiteral("Bore pit"));
}

QTEST_MAIN(TstMocWidgetArgs)
#include "tst_mocwidgetargs.moc"
