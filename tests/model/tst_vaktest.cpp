// The shared test helpers: answered dialogs never leave a modal open and no
// test waits forever on one; the simulated display's thread always ends.
//
// Faulty uses of the helpers fail the test that makes them: those run in a
// child process (this program, told which case to play), and the parent
// checks that the child ended in time with the failure it should report.
#include "simdisplay.h"
#include "vaktest.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

namespace {
const char *caseVariable = "VAKTEST_HELPER_CASES";
}

// The cases the child plays; most of them fail on purpose.
class HelperCases : public QObject {
    Q_OBJECT
private slots:
    void answered()
    {
        QDialog d;
        const VakTest::ModalAnswer a = VakTest::acceptNextDialog();
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(a.shown());
    }

    void nestedAnswered()
    {
        // A handler may open a modal of its own, answered by the next handler.
        int inner = -1;
        VakTest::onNextModal([&inner](QWidget *w) {
            VakTest::answerNextMessageBox(QMessageBox::Yes);
            QMessageBox box(QMessageBox::Question, "Sure?", "Sure?", QMessageBox::Yes | QMessageBox::No);
            inner = box.exec();
            static_cast<QDialog *>(w)->accept();
        });
        QDialog d;
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(inner, int(QMessageBox::Yes));
    }

    void checkFailsEarly()
    {
        VakTest::onNextModal([](QWidget *w) {
            QVERIFY(w->windowTitle() == "something else"); // fails before answering
            static_cast<QDialog *>(w)->accept();
        });
        QDialog d;
        d.setWindowTitle("Left");
        d.exec();
    }

    void notAMessageBox()
    {
        VakTest::answerNextMessageBox(QMessageBox::Ok);
        QDialog d;
        d.exec();
    }

    void neverOpens()
    {
        VakTest::rejectNextDialog();
        VakTest::onNextModal([](QWidget *) {}, 200);
        QTest::qWait(100);
        QDialog first;
        QCOMPARE(first.exec(), int(QDialog::Rejected));
        QTest::qWait(500);   // the second handler times out here
        // From then on every modal is closed at once.
        QDialog later;
        later.exec();
    }

    void unanswered()
    {
        // The handler's dialog opens another that nobody answers.
        VakTest::onNextModal([](QWidget *w) {
            QDialog inner;
            inner.setWindowTitle("Inner");
            inner.exec();
            static_cast<QDialog *>(w)->accept();
        });
        QDialog d;
        d.exec();
    }

    void armsButNeverOpens() { VakTest::rejectNextDialog(); }

    void nextTest()
    {
        QTest::qWait(100);
        QDialog d;
        QTimer::singleShot(50, &d, &QDialog::accept);
        d.exec();
    }

    void withdrawn()
    {
        VakTest::ModalAnswer a = VakTest::rejectNextDialog();
        QTest::qWait(50);
        QVERIFY(!a.shown());
        a.cancel();
    }

    void scriptOutlivesFailure()
    {
        VakTest::SimDisplay sim(9);
        QVERIFY(sim.isValid());
        sim.run([](VakTest::SimDisplay &d) {
            while (!d.stopping())
                d.expect(1, 60000);
        });
        QVERIFY2(false, "failed while the script runs");
    }
};

class TstVakTest : public QObject {
    Q_OBJECT
private slots:
    void helperCases_data();
    void helperCases();
    void waitFinishedEndsTheScript();
    void workDirReplaced();
};

void TstVakTest::helperCases_data()
{
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("answered") << QStringList{"answered", "nestedAnswered"} << true << QStringList();
    QTest::newRow("check fails early") << QStringList{"checkFailsEarly"} << false
                                       << QStringList{"FAIL!  : HelperCases::checkFailsEarly()",
                                                      "The handler left QDialog \"Left\" open; closed it"};
    QTest::newRow("not a message box") << QStringList{"notAMessageBox"} << false
                                       << QStringList{"FAIL!  : HelperCases::notAMessageBox()", "QDialog"};
    QTest::newRow("never opens") << QStringList{"neverOpens"} << false
                                 << QStringList{"No dialog opened within 200 ms",
                                                "Closed QDialog \"\", which no test answered"};
    QTest::newRow("unanswered") << QStringList{"unanswered"} << false
                                << QStringList{"QDialog \"Inner\" stayed open with no handler"};
    QTest::newRow("armed, never opened") << QStringList{"armsButNeverOpens", "nextTest"} << false
                                         << QStringList{"FAIL!  : HelperCases::nextTest() A dialog expected in "
                                                        "armsButNeverOpens never opened"};
    QTest::newRow("withdrawn") << QStringList{"withdrawn", "nextTest"} << true << QStringList();
    QTest::newRow("script outlives a failure") << QStringList{"scriptOutlivesFailure"} << false
                                               << QStringList{"failed while the script runs"};
}

void TstVakTest::helperCases()
{
    QFETCH(QStringList, cases);
    QFETCH(bool, passes);
    QFETCH(QStringList, reported);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(caseVariable, "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), cases);
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString out = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(ended, qPrintable(out));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2((child.exitCode() == 0) == passes, qPrintable(out));
    for (const QString &text : reported)
        QVERIFY2(out.contains(text), qPrintable(out));
}

void TstVakTest::waitFinishedEndsTheScript()
{
    VakTest::SimDisplay sim(9);
    QVERIFY(sim.isValid());
    QElapsedTimer clock;
    clock.start();
    sim.run([](VakTest::SimDisplay &d) { d.expect(1, 60000); });
    QVERIFY(!sim.waitFinished(100));
    QVERIFY(sim.finished());
    QVERIFY(clock.elapsed() < 30000);
}

void TstVakTest::workDirReplaced()
{
    const QString start = QDir::currentPath();
    {
        auto dir = std::make_unique<VakTest::WorkDir>();
        QVERIFY(dir->isValid());
        const QString first = dir->path();
        dir = std::make_unique<VakTest::WorkDir>();   // made before the first ends
        QVERIFY(dir->path() != first);
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(dir->path()).canonicalFilePath());
        QVERIFY(QFile::exists(QStringLiteral("vak.cfg")));
    }
    // The last one ends where the first began, though that one's folder is gone.
    QCOMPARE(QDir::currentPath(), start);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(caseVariable)) {
        HelperCases cases;
        return QTest::qExec(&cases, argc, argv);
    }
    TstVakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vaktest.moc"
