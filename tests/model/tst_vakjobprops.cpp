/*
 * Tests the job properties dialog. It checks the JobProps form's layout, and that OK accepts and
 * Cancel rejects. It also runs the edit-name round trip through editJobName. Those tests arm a
 * handler for the next modal dialog before calling editJobName, whose exec blocks until the
 * handler closes the dialog.
 */
#include "vakjobprops.h"
#include "vaktest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace VakTest;

namespace {
// The main window's use of the dialog: a modal dialog without parent, filled
// with the job name, which takes the edited name only when accepted.
QString editJobName(const QString &name)
{
    // No parent and no name; the third argument makes the dialog modal, as the form slot checks
    // with isModal.
    auto dialog = std::make_unique<VakJobProps>(nullptr, nullptr, true);
    dialog->editName->setText(name);
    // The edited name is taken only on Accepted; any other result returns the name passed in.
    if (dialog->exec() == QDialog::Accepted)
        return dialog->editName->text();
    return name;
}
} // namespace

class TstVakJobProps : public QObject {
    Q_OBJECT
private slots:
    void form();
    void buttons();
    void acceptTakesName_data();
    void acceptTakesName();
    void cancelKeepsName();
};

void TstVakJobProps::form()
{
    // The name argument becomes the objectName.
    VakJobProps dialog(nullptr, "props", true);
    QCOMPARE(dialog.objectName(), QStringLiteral("props"));
    QVERIFY(dialog.isModal());
    JobProps form;
    checkForm(&form, {
        {"", "objectName", "JobProps"},
        {"", "windowTitle", "Job Properties"},
        {"", "size", QSize(288, 335)},
        {"tabWidget", "tabs", QStringList{"Job Properties"}},
        {"tabWidget/wgtBore/lblName", "text", "Job Name"},
        {"tabWidget/wgtBore/editName", "text", "New Location"},
        {"buttonOk", "text", "&OK"},
        {"buttonOk", "default", true},
        {"buttonCancel", "text", "&Cancel"},
        {"buttonCancel", "default", false},
    });
}

void TstVakJobProps::buttons()
{
    VakJobProps accepting;
    accepting.show();
    QTest::mouseClick(accepting.buttonOk, Qt::LeftButton);
    QCOMPARE(accepting.result(), int(QDialog::Accepted));
    VakJobProps rejecting;
    rejecting.show();
    QTest::mouseClick(rejecting.buttonCancel, Qt::LeftButton);
    QCOMPARE(rejecting.result(), int(QDialog::Rejected));
}

void TstVakJobProps::acceptTakesName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("new name") << QStringLiteral("Route 9 river crossing");
    // An accepted empty name replaces the old one too.
    QTest::newRow("empty name") << QString();
}

void TstVakJobProps::acceptTakesName()
{
    QFETCH(QString, typed);
    onNextModal([typed](QWidget *w) {
        auto *dialog = qobject_cast<VakJobProps *>(w);
        QVERIFY(dialog);
        // The dialog opens holding the name passed in; select all and Delete clear it before
        // typing.
        QCOMPARE(dialog->editName->text(), QStringLiteral("Old Job"));
        dialog->editName->selectAll();
        QTest::keyClick(dialog->editName, Qt::Key_Delete);
        QTest::keyClicks(dialog->editName, typed);
        QTest::mouseClick(dialog->buttonOk, Qt::LeftButton);
    });
    QCOMPARE(editJobName(QStringLiteral("Old Job")), typed);
}

void TstVakJobProps::cancelKeepsName()
{
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<VakJobProps *>(w);
        QVERIFY(dialog);
        // Even text set directly must be discarded by Cancel.
        dialog->editName->setText(QStringLiteral("Changed"));
        QTest::mouseClick(dialog->buttonCancel, Qt::LeftButton);
    });
    QCOMPARE(editJobName(QStringLiteral("Old Job")), QStringLiteral("Old Job"));
}

QTEST_MAIN(TstVakJobProps)
#include "tst_vakjobprops.moc"
